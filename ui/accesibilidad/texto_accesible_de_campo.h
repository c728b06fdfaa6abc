// The entry fields' text as a screen reader reads it. Qt's view of a line
// edit, from Qt 6.4 to 6.8 (the last checked), reports each character's
// text attributes as a run of no length, and Orca, which joins the runs to
// split a line by language, then ends the field's line at the start of its
// last character: "1234" for "12345" when the focus comes back with the
// caret at the end. Here the whole text is one run, so every question about
// the field's line is answered with all of it. Everything else is as Qt's
// own view of a line edit answers.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

class CampoAccesible : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface
{
public:
    explicit CampoAccesible(QLineEdit* campo);

    QString text(QAccessible::Text que) const override;
    void setText(QAccessible::Text que, const QString& texto) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType tipo) override;

    // Text.
    void selection(int indice, int* inicio, int* fin) const override;
    int selectionCount() const override;
    void addSelection(int inicio, int fin) override;
    void removeSelection(int indice) override;
    void setSelection(int indice, int inicio, int fin) override;
    int cursorPosition() const override;
    void setCursorPosition(int posicion) override;
    QString text(int inicio, int fin) const override;
    QString textBeforeOffset(int posicion, QAccessible::TextBoundaryType limite, int* inicio, int* fin) const override;
    QString textAfterOffset(int posicion, QAccessible::TextBoundaryType limite, int* inicio, int* fin) const override;
    QString textAtOffset(int posicion, QAccessible::TextBoundaryType limite, int* inicio, int* fin) const override;
    int characterCount() const override;
    QRect characterRect(int posicion) const override;
    int offsetAtPoint(const QPoint& punto) const override;
    void scrollToSubstring(int inicio, int fin) override;
    QString attributes(int posicion, int* inicio, int* fin) const override;

    // Editable text.
    void deleteText(int inicio, int fin) override;
    void insertText(int posicion, const QString& texto) override;
    void replaceText(int inicio, int fin, const QString& texto) override;

private:
    QLineEdit* campo() const;
    // The text as a reader may have it: none of a field that hides it.
    QString TextoLegible() const;
};

// Registers this view for the main window's entry fields, before the first
// window is built (Qt keeps the first view it makes of a control).
void PrepararTextoAccesibleDeCampos();
