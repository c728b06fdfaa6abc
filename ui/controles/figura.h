// A shape on a form: a plain rectangle filled with the brush colour and
// outlined inside its edges by a pen of the given width. With mouse
// tracking on it reports mouse moves, which reach it only where no later
// control covers it.
#pragma once

#include <QColor>
#include <QWidget>

class Figura : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor relleno READ relleno WRITE setRelleno)
    Q_PROPERTY(QColor lapiz READ lapiz WRITE setLapiz)
    Q_PROPERTY(int anchoLapiz READ anchoLapiz WRITE setAnchoLapiz)

public:
    explicit Figura(QWidget* parent = nullptr);

    QColor relleno() const { return relleno_; }
    void setRelleno(const QColor& color);
    QColor lapiz() const { return lapiz_; }
    void setLapiz(const QColor& color);
    int anchoLapiz() const { return anchoLapiz_; }
    void setAnchoLapiz(int ancho);

signals:
    void ratonMovido();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    QColor relleno_ = Qt::white;
    QColor lapiz_ = Qt::black;
    int anchoLapiz_ = 1;
};
