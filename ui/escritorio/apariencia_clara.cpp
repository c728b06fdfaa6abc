#include "apariencia_clara.h"

#include <algorithm>

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace {

struct Papel
{
    QPalette::ColorRole papel;
    QRgb normal;      // active and inactive
    QRgb desactivado; // disabled
};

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

// Fusion draws a group box's frame from a picture in Qt's resources, and
// reading it makes Qt load every image-format plugin it has (a third of a
// megabyte of the program's memory). This frame is drawn instead, to the
// picture's pixels: a line of 10 % black with rounded corners around a fill
// of 1.3 % black, and a line of 3 % black just inside.
class EstiloClaro : public QProxyStyle
{
public:
    EstiloClaro() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
                       const QWidget* control) const override
    {
        if (elemento != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(elemento, opcion, pintor, control);
            return;
        }
        // Fusion's frame starts a pixel below the title and a pixel in from
        // the left, measured from the top of the whole box: Qt 6.4's Fusion
        // hands the frame the whole box, Qt 6.8's only the part below the
        // title's middle.
        constexpr int kMargenSuperior = 3;
        const auto* grupo = qobject_cast<const QGroupBox*>(control);
        int arriba = kMargenSuperior;
        if (!grupo || grupo->isCheckable() || !grupo->title().isEmpty())
            arriba += std::max(pixelMetric(PM_ExclusiveIndicatorHeight, opcion, control),
                               opcion->fontMetrics.height());
        QRect caja = opcion->rect;
        if (grupo)
            caja.setTop(0);
        const QRectF marco = QRectF(caja.adjusted(1, arriba + 1, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5);
        pintor->save();
        pintor->setRenderHint(QPainter::Antialiasing);
        pintor->setPen(QColor(0, 0, 0, 26));
        pintor->setBrush(QColor(0, 0, 0, 3));
        pintor->drawRoundedRect(marco, 2, 2);
        pintor->setPen(QColor(0, 0, 0, 4));
        pintor->setBrush(Qt::NoBrush);
        pintor->drawRoundedRect(marco.adjusted(1, 1, -1, -1), 1, 1);
        pintor->restore();
    }
};

// One style for every control, owned by the application.
QStyle* Estilo()
{
    static QPointer<QStyle> estilo;
    if (!estilo) {
        estilo = new EstiloClaro;
        estilo->setParent(qApp);
    }
    return estilo;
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
    QStyle* estilo = Estilo();
    ventana->setStyle(estilo);
    for (QWidget* control : ventana->findChildren<QWidget*>())
        control->setStyle(estilo);
    ventana->setPalette(PaletaClara());
}
