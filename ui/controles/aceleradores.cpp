/*
 * Filters the key presses of the window's buttons and turns a bare letter into a click on the push
 * button that has it as accelerator. Buttons are gathered once, at construction, but their
 * captions are read again at each press.
 */
#include "aceleradores.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QWidget>

namespace {

// The key of a caption's accelerator, without the Alt that Qt adds.
Qt::Key LetraDe(const QAbstractButton* boton)
{
    // For "&Borrar" the sequence is Alt+B and the result Key_B.
    const QKeySequence acelerador = QKeySequence::mnemonic(boton->text());
    return acelerador.isEmpty() ? Qt::Key_unknown : acelerador[0].key();
}

} // namespace

Aceleradores::Aceleradores(QWidget* ventana) : QObject(ventana)
{
    for (QAbstractButton* boton : ventana->findChildren<QAbstractButton*>()) {
        boton->installEventFilter(this);
        if (auto* pulsador = qobject_cast<QPushButton*>(boton); pulsador && LetraDe(pulsador) != Qt::Key_unknown)
            botones_.append(pulsador);
    }
}

bool Aceleradores::eventFilter(QObject*, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Shift is let through; with Alt, Ctrl or Meta the press goes on to Qt.
    if (tecla->modifiers() & ~Qt::ShiftModifier)
        return false;
    for (QPushButton* boton : std::as_const(botones_)) {
        if (LetraDe(boton) == tecla->key()) {
            boton->animateClick();
            return true;
        }
    }
    return false;
}
