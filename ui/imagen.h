// A picture on a form. It draws at its natural size at the top-left corner,
// neither stretched nor centred, and the control keeps its own size; the
// transparent parts of an icon show what lies beneath. It reports a click
// (left button pressed and released over it) and mouse moves (with mouse
// tracking on) to whoever binds them.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>

class Imagen : public QWidget
{
    Q_OBJECT
    // A picture file shown as it is.
    Q_PROPERTY(QPixmap imagen READ imagen WRITE setImagen)
    // An icon file with several images shows its 32 x 32 one, the standard
    // icon size.
    Q_PROPERTY(QIcon icono READ icono WRITE setIcono)

public:
    explicit Imagen(QWidget* parent = nullptr);

    QPixmap imagen() const { return imagen_; }
    void setImagen(const QPixmap& imagen);
    QIcon icono() const { return icono_; }
    void setIcono(const QIcon& icono);

signals:
    void clic();
    void ratonMovido();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    QPixmap imagen_;
    QIcon icono_;
    bool pulsada_ = false;
};
