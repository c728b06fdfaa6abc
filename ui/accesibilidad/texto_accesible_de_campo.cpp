/*
 * Answers a screen reader's questions about an entry field, and carries out its changes, straight
 * on the QLineEdit, with no copy of the text kept. The character count, the substrings and the
 * character boxes all read through TextoLegible, so their offsets agree and a hidden text counts
 * as empty. Fabrica gives this view only to line edits that bear the object name of an entry
 * field, so the name must be set before Qt first asks for the view.
 */
#include "texto_accesible_de_campo.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

#include "ventana_entrada.h"

CampoAccesible::CampoAccesible(QLineEdit* campo) : QAccessibleWidget(campo, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* CampoAccesible::campo() const
{
    return static_cast<QLineEdit*>(widget());
}

QString CampoAccesible::TextoLegible() const
{
    return campo()->echoMode() == QLineEdit::Normal ? campo()->text() : QString();
}

QString CampoAccesible::text(QAccessible::Text que) const
{
    if (que == QAccessible::Value && !TextoLegible().isEmpty())
        return TextoLegible();
    QString texto = QAccessibleWidget::text(que);
    // An empty field still tells what it expects: its placeholder stands in when Qt has no
    // description.
    if (texto.isEmpty() && que == QAccessible::Description)
        texto = campo()->placeholderText();
    return texto;
}

// A value the field's validator would refuse from the keyboard is refused
// here too.
void CampoAccesible::setText(QAccessible::Text que, const QString& texto)
{
    if (que != QAccessible::Value) {
        QAccessibleWidget::setText(que, texto);
        return;
    }
    QString nuevo = texto;
    int posicion = 0;
    // The validator may rewrite nuevo, and the rewritten text is what goes in. Only Acceptable
    // passes: an Intermediate value is refused too, and the field keeps its old text.
    if (campo()->validator() && campo()->validator()->validate(nuevo, posicion) != QValidator::Acceptable)
        return;
    campo()->setText(nuevo);
}

QAccessible::State CampoAccesible::state() const
{
    QAccessible::State estado = QAccessibleWidget::state();
    estado.editable = true;
    estado.readOnly = campo()->isReadOnly();
    estado.passwordEdit = campo()->echoMode() != QLineEdit::Normal;
    estado.selectableText = true;
    return estado;
}

// The casts matter: each base sits at its own address inside the object, so handing out plain this
// as void* would give the caller the wrong base.
void* CampoAccesible::interface_cast(QAccessible::InterfaceType tipo)
{
    if (tipo == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (tipo == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(tipo);
}

void CampoAccesible::selection(int indice, int* inicio, int* fin) const
{
    *inicio = *fin = 0;
    if (indice != 0 || !campo()->hasSelectedText())
        return;
    *inicio = campo()->selectionStart();
    *fin = campo()->selectionEnd();
}

int CampoAccesible::selectionCount() const
{
    return campo()->hasSelectedText() ? 1 : 0;
}

// A line edit holds one selection at most.
void CampoAccesible::addSelection(int inicio, int fin)
{
    // A new selection replaces the old one instead of joining it.
    setSelection(0, inicio, fin);
}

void CampoAccesible::removeSelection(int indice)
{
    if (indice == 0)
        campo()->deselect();
}

void CampoAccesible::setSelection(int indice, int inicio, int fin)
{
    // QLineEdit takes a start and a length, the interface a start and an end: 2 and 5 select three
    // characters from offset 2.
    if (indice == 0)
        campo()->setSelection(inicio, fin - inicio);
}

int CampoAccesible::cursorPosition() const
{
    return campo()->cursorPosition();
}

void CampoAccesible::setCursorPosition(int posicion)
{
    campo()->setCursorPosition(posicion);
}

// The end is exclusive: 1 and 3 in "12345" give "23".
QString CampoAccesible::text(int inicio, int fin) const
{
    return TextoLegible().mid(inicio, fin - inicio);
}

// The caret's place is asked for as -2.
QString CampoAccesible::textBeforeOffset(int posicion, QAccessible::TextBoundaryType limite, int* inicio,
                                         int* fin) const
{
    if (posicion == -2)
        posicion = cursorPosition();
    // Qt's default finds the boundaries through text() and characterCount(), so it works on the
    // legible text; it is given a real offset, not the caret's mark.
    return QAccessibleTextInterface::textBeforeOffset(posicion, limite, inicio, fin);
}

QString CampoAccesible::textAfterOffset(int posicion, QAccessible::TextBoundaryType limite, int* inicio,
                                        int* fin) const
{
    if (posicion == -2)
        posicion = cursorPosition();
    return QAccessibleTextInterface::textAfterOffset(posicion, limite, inicio, fin);
}

QString CampoAccesible::textAtOffset(int posicion, QAccessible::TextBoundaryType limite, int* inicio,
                                     int* fin) const
{
    if (posicion == -2)
        posicion = cursorPosition();
    return QAccessibleTextInterface::textAtOffset(posicion, limite, inicio, fin);
}

int CampoAccesible::characterCount() const
{
    return static_cast<int>(TextoLegible().size());
}

// Measured from the caret, which Qt places with the field's scrolling and
// margins already applied; the caret stands in the middle of the box Qt
// gives it.
QRect CampoAccesible::characterRect(int posicion) const
{
    const QString texto = TextoLegible();
    // The offset just past the last character has no box, though the caret may stand there.
    if (posicion < 0 || posicion >= texto.size())
        return {};
    const QFontMetrics medidas(campo()->font());
    const QRect cursor = campo()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Steps back from the caret to where the text starts, then forward to the character. With the
    // caret's middle at 41, five characters before it and 8 pixels to a character, the text starts
    // at 1 and character 2 at 17.
    const int x = cursor.x() + cursor.width() / 2 - medidas.horizontalAdvance(texto.left(campo()->cursorPosition()))
                + medidas.horizontalAdvance(texto.left(posicion));
    const QRect caracter(x, cursor.y(), medidas.horizontalAdvance(texto.at(posicion)), cursor.height());
    // The box was worked out in the field's own coordinates; the interface wants the screen's.
    return caracter.translated(campo()->mapToGlobal(QPoint()));
}

int CampoAccesible::offsetAtPoint(const QPoint& punto) const
{
    return campo()->cursorPositionAt(campo()->mapFromGlobal(punto));
}

// A line edit keeps its caret in view, so the last move brings the start of the range into sight;
// the caret stays there.
void CampoAccesible::scrollToSubstring(int inicio, int fin)
{
    campo()->setCursorPosition(fin);
    campo()->setCursorPosition(inicio);
}

// One run of no attributes over the whole text, wherever it is asked.
QString CampoAccesible::attributes(int, int* inicio, int* fin) const
{
    *inicio = 0;
    *fin = characterCount();
    return {};
}

void CampoAccesible::deleteText(int inicio, int fin)
{
    // The new text is built whole and then set: deleting from 1 to 3 in "1234" leaves "14".
    campo()->setText(campo()->text().remove(inicio, fin - inicio));
}

void CampoAccesible::insertText(int posicion, const QString& texto)
{
    campo()->setText(campo()->text().insert(posicion, texto));
}

void CampoAccesible::replaceText(int inicio, int fin, const QString& texto)
{
    campo()->setText(campo()->text().replace(inicio, fin - inicio, texto));
}

namespace {

// Goes by object name alone, so a line edit elsewhere keeps Qt's view unless it has the name of an
// entry field.
bool EsCampoDeEntrada(const QObject* objeto)
{
    for (const Campo campo : kCadaCampo) {
        if (objeto->objectName() == QLatin1String(Nombre(campo)))
            return true;
    }
    return false;
}

QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto)
{
    if (clase == QLatin1String(QLineEdit::staticMetaObject.className()) && EsCampoDeEntrada(objeto))
        return new CampoAccesible(static_cast<QLineEdit*>(objeto));
    return nullptr;
}

} // namespace

void PrepararTextoAccesibleDeCampos()
{
    QAccessible::installFactory(Fabrica);
}
