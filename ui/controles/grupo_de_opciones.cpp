/*
 * Keeps the tab stop of a group of radio buttons on the checked one and moves through them with
 * the arrow keys. Each toggle, and each loss of focus, sets the focus policies again from the
 * checks.
 */
#include "grupo_de_opciones.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

GrupoDeOpciones::GrupoDeOpciones(QGroupBox* grupo)
    : QObject(grupo), opciones_(grupo->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
{
    for (QRadioButton* opcion : opciones_) {
        opcion->installEventFilter(this);
        connect(opcion, &QRadioButton::toggled, this, &GrupoDeOpciones::AjustarParadas);
    }
    AjustarParadas();
}

void GrupoDeOpciones::AjustarParadas()
{
    for (QRadioButton* opcion : opciones_)
        opcion->setFocusPolicy(opcion->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

bool GrupoDeOpciones::eventFilter(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::FocusOut:
        // Qt gives the focused button the tab stop when it takes the focus,
        // checked or not; once the focus leaves, the check decides again.
        AjustarParadas();
        return false;
    case QEvent::KeyPress: {
        auto* opcion = qobject_cast<QRadioButton*>(objeto);
        switch (static_cast<QKeyEvent*>(evento)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            Avanzar(opcion, -1);
            // The press is consumed, or Qt would act on the arrow as well.
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            Avanzar(opcion, +1);
            return true;
        default:
            return false;
        }
    }
    default:
        return false;
    }
}

void GrupoDeOpciones::Avanzar(QRadioButton* desde, int paso)
{
    const qsizetype cuantas = opciones_.size();
    // Adding the count keeps the remainder from going negative: of three buttons, back from 0
    // gives (0 - 1 + 3) % 3 = 2, and on from 2 gives 0.
    const qsizetype indice = (opciones_.indexOf(desde) + paso + cuantas) % cuantas;
    QRadioButton* destino = opciones_.at(indice);
    destino->setFocus(paso < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    destino->click();
}
