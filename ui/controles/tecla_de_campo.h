// A key press in an entry field, handed over as the character it types:
// Return and keypad Enter as 13, Escape as 27, any other key as its Latin-1
// character (a key that types none, or one beyond Latin-1, hands over
// nothing). It is announced before the field handles the key, and the key
// is never swallowed: the field's own handling follows. Tab and Backtab
// move the focus and are not characters of the field.
#pragma once

#include <QObject>

class QLineEdit;

class TeclaDeCampo : public QObject
{
    Q_OBJECT

public:
    explicit TeclaDeCampo(QLineEdit* campo);

signals:
    void teclaPulsada(char Key);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
