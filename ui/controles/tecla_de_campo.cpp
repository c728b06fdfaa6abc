#include "tecla_de_campo.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "controlador_entrada.h"
#include "textos_latin1.h"

TeclaDeCampo::TeclaDeCampo(QLineEdit* campo) : QObject(campo)
{
    campo->installEventFilter(this);
}

bool TeclaDeCampo::eventFilter(QObject*, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit teclaPulsada(kTeclaEnter);
        return false;
    case Qt::Key_Escape:
        emit teclaPulsada(kTeclaEscape);
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    for (const QChar caracter : tecla->text()) {
        if (caracter.unicode() <= kUltimoLatin1)
            emit teclaPulsada(static_cast<char>(caracter.unicode()));
    }
    return false;
}
