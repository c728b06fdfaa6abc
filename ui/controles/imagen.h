// A picture on a form. It draws at its natural size at the top-left corner,
// neither stretched nor centred, and the control keeps its own size; the
// transparent parts of an icon show what lies beneath. It shows the
// picture as drawn for the screen's scale: on a screen of twice the density
// its 2x file (lectura_de_imagenes.h).
//
// The file is read when the picture is first needed, normally its first
// painting, so that building a window decodes nothing; controls showing the
// same file at the same scale share one decoded copy.
//
// It reports a click (left button pressed and released over it) and mouse
// moves (with mouse tracking on) to whoever binds them.
#pragma once

#include <QMetaMethod>
#include <QPixmap>
#include <QString>
#include <QWidget>

class Imagen : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString archivo READ archivo WRITE setArchivo)

public:
    explicit Imagen(QWidget* parent = nullptr);

    QString archivo() const { return archivo_; }
    void setArchivo(const QString& archivo);
    // The picture as shown at the control's scale; reads the file the first
    // time, and again when the window moves to a screen of another scale.
    QPixmap imagen() const;
    // Whether a click on it does anything: someone has bound its click.
    bool pulsable() const { return isSignalConnected(QMetaMethod::fromSignal(&Imagen::clic)); }

signals:
    void clic();
    void ratonMovido();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    QString archivo_;
    mutable QPixmap imagen_;
    mutable qreal escala_ = 0;
    bool pulsada_ = false;
};

// The key under which the decoded picture of a file at a scale is shared
// (QPixmapCache).
QString ClaveDeImagen(const QString& archivo, qreal escala);
