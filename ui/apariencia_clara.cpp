/*
 * Gives a window a fixed light look that does not follow the desktop's theme. PonerAparienciaClara
 * puts one shared Fusion style on the window and on each control it has at that moment, then sets
 * the palette built from the table. It should run once the controls exist, since one added later
 * does not get the style.
 */
#include "apariencia_clara.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace {

struct Papel
{
    QPalette::ColorRole papel;
    QRgb normal;      // active and inactive
    QRgb desactivado; // disabled
};

// Colours are 0xAARRGGBB, so the placeholder's 0x80 makes it half transparent; this is why they
// are read with fromRgba, which keeps the alpha.
constexpr Papel kPapeles[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},   {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},         {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},         {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},   {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},       {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},         {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7}, {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},  {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

// One Fusion style for every control, owned by the application; none when
// the application's style is Fusion already.
QStyle* Fusion()
{
    // The pointer turns null when the application destroys the style, so it cannot dangle.
    static QPointer<QStyle> fusion;
    if (QApplication::style()->name() == QLatin1String("fusion"))
        return nullptr;
    if (!fusion) {
        fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        // QWidget::setStyle takes no ownership, so the style needs a parent to delete it.
        fusion->setParent(qApp);
    }
    return fusion;
}

} // namespace

QPalette PaletaClara()
{
    QPalette paleta;
    for (const Papel& papel : kPapeles) {
        for (const QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive})
            paleta.setColor(grupo, papel.papel, QColor::fromRgba(papel.normal));
        paleta.setColor(QPalette::Disabled, papel.papel, QColor::fromRgba(papel.desactivado));
    }
    return paleta;
}

void PonerAparienciaClara(QWidget* ventana)
{
    // A style is the control's own: its children do not inherit it.
    if (QStyle* fusion = Fusion()) {
        ventana->setStyle(fusion);
        for (QWidget* control : ventana->findChildren<QWidget*>())
            control->setStyle(fusion);
    }
    // Unlike the style, the palette passes down to the child controls, so setting it on the window
    // is enough.
    ventana->setPalette(PaletaClara());
}
