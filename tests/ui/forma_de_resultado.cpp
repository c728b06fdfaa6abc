/*
 * Checks result texts by matching them against regular expressions made from the separators in
 * force. EsTextoDeResultado lets the three fixed words through first, then tries the two-decimal
 * form, the large exponents and the small ones. The two-decimal pattern fixes only the grouping
 * and the places, so ConDosDecimales goes on to count digits in what it captured. The patterns
 * depend on the global separators and are rebuilt when a call finds these changed.
 */
#include "forma_de_resultado.h"

#include <QRegularExpression>

#include "numeros.h"

namespace {

constexpr int kCifrasSignificativas = 6;

QString Escapado(char separador)
{
    // Unescaped, a "." separator would match any character in the patterns.
    return QRegularExpression::escape(QString(QChar(static_cast<unsigned char>(separador))));
}

QRegularExpression Completa(const QString& forma)
{
    // The group keeps the anchors around all the alternatives: without it, "^a|b$" would anchor
    // each end of only one.
    return QRegularExpression(QStringLiteral("^(?:") + forma + QStringLiteral(")$"));
}

// The forms for one pair of separators, built once per pair.
struct Formas
{
    char decimal = 0;
    char miles = 0;
    QRegularExpression conDosDecimales; // captures the sign, the integer part, the decimals
    QRegularExpression cientifica;
    QRegularExpression bajoUnMilesimo;
};

const Formas& FormasVigentes()
{
    static Formas formas;
    if (formas.decimal == SeparadorDecimal && formas.miles == SeparadorMiles)
        return formas;
    const QString decimal = Escapado(SeparadorDecimal);
    const QString miles = Escapado(SeparadorMiles);
    formas.decimal = SeparadorDecimal;
    formas.miles = SeparadorMiles;
    formas.conDosDecimales =
        Completa(QStringLiteral("(-?)(0|[1-9][0-9]{0,2}(?:") + miles + QStringLiteral("[0-9]{3})?)") + decimal
                 + QStringLiteral("([0-9]{2})"));
    formas.cientifica = Completa(QStringLiteral("-?[1-9](?:") + decimal
                                 + QStringLiteral("[0-9]{0,4}[1-9])?E(?:[6-9]|[1-9][0-9]|[12][0-9]{2}|30[0-8])"));
    formas.bajoUnMilesimo = Completa(
        QStringLiteral("0") + decimal + QStringLiteral("00E\\+00|-?1") + decimal + QStringLiteral("00E-03|-?[1-9]")
        + decimal + QStringLiteral("[0-9]{2}E-(?:0[4-9]|[1-9][0-9]|[12][0-9]{2}|3[01][0-9]|32[0-4])"));
    return formas;
}

// Two decimals: at most six significant digits before the zeros, and no
// sign on a text that shows zero.
bool ConDosDecimales(const QString& texto, const QRegularExpression& forma)
{
    const QRegularExpressionMatch partes = forma.match(texto);
    if (!partes.hasMatch())
        return false;
    QString cifras;
    for (const QChar c : partes.captured(2) + partes.captured(3)) {
        // Thousands separators and leading zeros are not significant: "0.05" leaves "5", and
        // "0.00" leaves nothing.
        if (c.isDigit() && !(cifras.isEmpty() && c == QLatin1Char('0')))
            cifras += c;
    }
    if (!partes.captured(1).isEmpty() && cifras.isEmpty())
        return false;
    // "123,457.00" gives 12345700 and passes, its seventh and eighth digits being zeros;
    // "123,456.70" gives 12345670 and fails on the 7.
    for (qsizetype i = kCifrasSignificativas; i < cifras.size(); ++i) {
        if (cifras[i] != QLatin1Char('0'))
            return false;
    }
    return true;
}

} // namespace

bool EsTextoDeResultado(const QString& texto)
{
    if (texto == QLatin1String("INF") || texto == QLatin1String("-INF") || texto == QLatin1String("NAN"))
        return true;
    const Formas& formas = FormasVigentes();
    return ConDosDecimales(texto, formas.conDosDecimales) || formas.cientifica.match(texto).hasMatch()
           || formas.bajoUnMilesimo.match(texto).hasMatch();
}
