// The radio buttons of one group box as one keyboard stop. Only the checked
// button is a tab stop, and the stop moves with the check; Qt would make each
// button a stop and enter the group at its first button on Tab and at its last
// on Shift+Tab. An arrow key moves the focus to the next or previous button
// of the group, round the end, and then checks it, as a click there would:
// focus first, so that whatever the check runs may move the focus on.
#pragma once

#include <QList>
#include <QObject>

class QGroupBox;
class QRadioButton;

class GrupoDeOpciones : public QObject
{
    Q_OBJECT

public:
    explicit GrupoDeOpciones(QGroupBox* grupo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AjustarParadas();
    void Avanzar(QRadioButton* desde, int paso);

    QList<QRadioButton*> opciones_;
};
