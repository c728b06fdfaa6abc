// The hints of one window. A control's hint is its tool tip; a control with
// none shows the hint of the control it lies in (a radio button shows its
// group box's), and controls without any show nothing. A hint shows 500 ms
// after the mouse comes to rest on its control; while one is showing,
// moving straight onto another control with a hint shows that one at once.
// A hint hides after 2500 ms and stays hidden until the mouse moves onto
// another control. Qt's own tool-tip timing (700 ms, 20 ms, 10 s) is kept
// away from the window.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class QWidget;

class Pistas : public QObject
{
    Q_OBJECT

public:
    explicit Pistas(QWidget* ventana);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void RatonSobre(QWidget* control, QPoint posicion);
    void Mostrar();
    void Ocultar();
    QWidget* ControlConPista(QWidget* bajoElRaton) const;

    QWidget* ventana_;
    QPointer<QWidget> control_;  // the control whose hint the mouse is on
    QPoint posicion_;            // the mouse, in global coordinates
    bool mostrada_ = false;      // control_'s hint has shown since the mouse came
    QTimer espera_;
    QTimer duracion_;
};
