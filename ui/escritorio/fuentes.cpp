#include "fuentes.h"

#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QWidget>

#include "holgura_de_etiquetas.h"
#include "seguimiento_de_escala.h"

namespace {

const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
const QString kTahoma = QStringLiteral("Tahoma");
const QString kSustitutoSinSerifa = QStringLiteral("DejaVu Sans");
const QString kComicSansMs = QStringLiteral("Comic Sans MS");
const QString kComicNeue = QStringLiteral("Comic Neue");
constexpr char kMsSansSerifDeWine[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr char kTahomaDeWine[] = "/usr/share/wine/fonts/tahoma.ttf";
constexpr double kPixelesPorPunto = 96.0 / 72.0;
// Windows has the faces the forms name: MS Sans Serif, Tahoma and, mostly,
// Comic Sans MS.
#ifdef Q_OS_WIN
constexpr bool kCarasDelSistema = true;
#else
constexpr bool kCarasDelSistema = false;
#endif

bool Registrar(const char* archivo)
{
    return QFontDatabase::addApplicationFont(QString::fromLatin1(archivo)) >= 0;
}

void PonerPixeles(QWidget* control)
{
    QFont fuente = control->font();
    if (fuente.pointSizeF() > 0) {
        fuente.setPixelSize(static_cast<int>(std::lround(fuente.pointSizeF() * kPixelesPorPunto)));
        control->setFont(fuente);
    }
}

// Read on the first screen of a scale other than 1, as a screen of scale 1
// has no use for it.
void PrepararTahoma()
{
    [[maybe_unused]] static const bool preparada = [] {
        if (!Registrar(kTahomaDeWine))
            QFont::insertSubstitution(kTahoma, kSustitutoSinSerifa);
        return true;
    }();
}

// Text in MS Sans Serif's two faces, the ones chosen by the scale.
bool EnUnaCaraDeMsSansSerif(const QFont& fuente)
{
    return fuente.family() == kMsSansSerif || fuente.family() == kTahoma;
}

// Whether Qt draws MS Sans Serif at the font's pixel height. Qt 6.4's GDI
// font database (the Windows Qt we build with) lists the system's bitmap
// sizes by their line height, 13 pixels at 8 points, then asks GDI for that
// as the letters' height and gets the 10-point face, a quarter wider.
bool MsSansSerifALaAltura(const QFont& fuente)
{
    QFont msSansSerif(kMsSansSerif);
    msSansSerif.setPixelSize(fuente.pixelSize());
    return QFontInfo(msSansSerif).pixelSize() == fuente.pixelSize();
}

// Regular text the form sets in MS Sans Serif is in one of its two faces by
// now, and bold or italic text in the third: on Windows Tahoma, whose bold
// is the system's own. Where Qt cannot draw the system's MS Sans Serif at
// the form's height, Tahoma, the face Windows itself gives dialogs in its
// place, draws regular text too.
void ElegirCara(QWidget* control, qreal escala)
{
    QFont fuente = control->font();
    if (!EnUnaCaraDeMsSansSerif(fuente))
        return;
    QString cara = kCarasDelSistema ? kTahoma : kSustitutoSinSerifa;
    if (!fuente.bold() && !fuente.italic())
        cara = escala == 1 && (!kCarasDelSistema || MsSansSerifALaAltura(fuente)) ? kMsSansSerif : kTahoma;
    if (cara == kTahoma && !kCarasDelSistema)
        PrepararTahoma();
    if (fuente.family() == cara)
        return;
    fuente.setFamily(cara);
    control->setFont(fuente);
}

void ElegirCaras(QWidget* ventana, bool ajustarEtiquetas)
{
    const qreal escala = ventana->devicePixelRatioF();
    ElegirCara(ventana, escala);
    for (QWidget* control : ventana->findChildren<QWidget*>()) {
        if (control->testAttribute(Qt::WA_SetFont))
            ElegirCara(control, escala);
    }
    // Only the faces that follow the scale change the widths the form
    // stores; measuring the others would load their faces before the window
    // is shown, for nothing. The system's faces on Windows are not those the
    // widths were measured with: there every label is fitted, from the start.
    if (ajustarEtiquetas || escala != 1 || kCarasDelSistema) {
        for (QLabel* etiqueta : ventana->findChildren<QLabel*>()) {
            if (EnUnaCaraDeMsSansSerif(etiqueta->font()) || kCarasDelSistema)
                AjustarConHolgura(etiqueta);
        }
    }
}

} // namespace

void PrepararFuentes()
{
    [[maybe_unused]] static const bool preparadas = [] {
        if (kCarasDelSistema) {
            // Comic Sans MS may be missing (Wine has none): then Comic Neue,
            // from the program's own folder of faces or installed.
            if (!QFontDatabase::hasFamily(kComicSansMs)) {
                const QDir carpeta(QCoreApplication::applicationDirPath() + QStringLiteral("/fuentes"));
                for (const QString& archivo : carpeta.entryList({QStringLiteral("*.otf")}, QDir::Files))
                    QFontDatabase::addApplicationFont(carpeta.filePath(archivo));
                QFont::insertSubstitution(kComicSansMs, kComicNeue);
            }
            for (const QString& cara : {kMsSansSerif, kTahoma}) {
                if (!QFontDatabase::hasFamily(cara))
                    QFont::insertSubstitution(cara, kSustitutoSinSerifa);
            }
        } else if (!Registrar(kMsSansSerifDeWine)) {
            QFont::insertSubstitution(kMsSansSerif, kSustitutoSinSerifa);
        }
        return true;
    }();
}

void AjustarFuentes(QWidget* ventana)
{
    PonerPixeles(ventana);
    for (QWidget* control : ventana->findChildren<QWidget*>()) {
        if (control->testAttribute(Qt::WA_SetFont))
            PonerPixeles(control);
    }
    RecordarDiseno(ventana);
    ElegirCaras(ventana, false);
    SeguirLaEscala(ventana, [ventana] { ElegirCaras(ventana, true); });
}
