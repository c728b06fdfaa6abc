/*
 * Registers substitute typefaces and turns a window's point-sized fonts into pixel-sized ones,
 * first the window's own, then those of controls that carry one.
 */
#include "fuentes.h"

#include <cmath>

#include <QFont>
#include <QFontDatabase>
#include <QWidget>

namespace {

const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
const QString kSustitutoSinSerifa = QStringLiteral("DejaVu Sans");
constexpr char kMsSansSerifDeWine[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr double kPixelesPorPunto = 96.0 / 72.0;

void AjustarFuente(QWidget* control)
{
    QFont fuente = control->font();
    // A font already sized in pixels reports a point size of -1, so a second pass leaves its size
    // alone.
    if (fuente.pointSizeF() > 0)
        fuente.setPixelSize(static_cast<int>(std::lround(fuente.pointSizeF() * kPixelesPorPunto)));
    if (fuente.family() == kMsSansSerif && (fuente.bold() || fuente.italic()))
        fuente.setFamily(kSustitutoSinSerifa);
    control->setFont(fuente);
}

} // namespace

void PrepararFuentes()
{
    [[maybe_unused]] static const bool preparadas = [] {
        QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(kMsSansSerifDeWine)) < 0)
            QFont::insertSubstitution(kMsSansSerif, kSustitutoSinSerifa);
        return true;
    }();
}

void AjustarFuentes(QWidget* ventana)
{
    AjustarFuente(ventana);
    for (QWidget* control : ventana->findChildren<QWidget*>()) {
        // The others inherit the window's font; setting one on them would cut them off from its
        // later changes.
        if (control->testAttribute(Qt::WA_SetFont))
            AjustarFuente(control);
    }
}
