// Accelerators of a window's push buttons, the letter marked with "&" in the
// caption. Alt plus the letter clicks the button from anywhere in the window
// (Qt's mnemonics do this, with an animated click that lands about 100 ms
// later). While a button or a radio button has the focus the letter alone
// does the same, since those controls take no letters; in an entry field it
// is only typed.
#pragma once

#include <QList>
#include <QObject>

class QPushButton;
class QWidget;

class Aceleradores : public QObject
{
    Q_OBJECT

public:
    explicit Aceleradores(QWidget* ventana);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QList<QPushButton*> botones_;
};
