// A field holding a megabyte, confirmed with Enter: it reads as the entry
// rule says, looking at no more than 32,767 characters after the leading
// white space, and Enter is handled at once. tests/bench/bench_ventana.cpp
// measures how long it takes; the bound here only catches a hang or a
// pathology, generously.
#include <chrono>
#include <limits>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>

#include "ventanas.h"

namespace {

constexpr qsizetype kMega = qsizetype(1) << 20;
// Emulated under qemu everything runs some twenty times slower.
constexpr std::chrono::milliseconds kCotaGenerosa(BRENMORA_EMULADO ? 300000 : 10000);

QString Repetido(const char* trozo, qsizetype largo)
{
    QString texto;
    texto.reserve(largo);
    while (texto.size() < largo)
        texto += QLatin1String(trozo);
    texto.truncate(largo);
    return texto;
}

struct CasoLargo
{
    const char* nombre;
    QString texto;
    double I1;
    QString eco; // what EditI1 shows after Enter
    int cajas;
};

class EntradaLarga : public Ventanas
{
};

TEST_F(EntradaLarga, UnMegaEnUnCampoSeLeeYSeConfirmaEnSeguida)
{
    const double inf = std::numeric_limits<double>::infinity();
    const QString ceroYPunto = QStringLiteral("0.") + QString(kMega - 3, QLatin1Char('0')) + QLatin1Char('5');
    const QString desbordado = QStringLiteral("2e4932 ") + Repetido("1234567890", kMega - 7);
    const CasoLargo casos[] = {
        {"a megabyte of digits", Repetido("1234567890", kMega), inf, QStringLiteral("INF A"), 0},
        {"white space, then a number", QString(kMega - 4, QLatin1Char(' ')) + QStringLiteral("12.5"), 12.5,
         QStringLiteral("12.5 A"), 0},
        // The 5 lies beyond the first 32,767 characters: only zeros are read.
        {"a point and a megabyte of zeros", ceroYPunto, 0, QString(), 0},
        // The overflow error leaves the text, and the quantity, as they were.
        {"an overflowing number, then digits", desbordado, 0, desbordado, 1},
    };
    for (const CasoLargo& caso : casos) {
        Clic(Buscar<QWidget>("BNuevosDatos"));
        // Pasting a megabyte costs Qt's field more than a second for its undo
        // history; the text is put in place directly.
        Campo("EditI1")->setText(caso.texto);
        QCoreApplication::processEvents();
        VigiaDeCajas vigia;
        QElapsedTimer reloj;
        reloj.start();
        Pulsar(Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_LT(reloj.elapsed(), kCotaGenerosa.count()) << caso.nombre;
        EXPECT_EQ(FormBrenmora->magnitudes().I1, caso.I1) << caso.nombre;
        EXPECT_TRUE(Campo("EditI1")->text() == caso.eco) << caso.nombre;
        EXPECT_EQ(vigia.cuantas(), caso.cajas) << caso.nombre;
    }
}

} // namespace
