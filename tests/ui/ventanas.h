// The two windows as the program has them, driven by real key and mouse
// events, and what the tests need to watch them.
#pragma once

#include <functional>
#include <optional>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "UnidadAcercaDe.h"
#include "UnidadBrenmora.h"

// Both windows built, the main one shown and active with the focus in EditI1.
class Ventanas : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    template <typename Control>
    Control* Buscar(const char* nombre) const
    {
        auto* control = FormBrenmora->findChild<Control*>(QString::fromLatin1(nombre));
        EXPECT_NE(control, nullptr) << nombre;
        return control;
    }
    QLineEdit* Campo(const char* nombre) const { return Buscar<QLineEdit>(nombre); }
    QString Texto(const char* etiqueta) const;
    // The keyboard hint line, the one label without a name.
    QLabel* LineaDeAyuda() const;
    QWidget* Foco() const { return QApplication::focusWidget(); }

    // Keys go to the window, which hands them to its focused control.
    void Pulsar(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
    void Escribir(const char* texto);
    // Types the text in the focused field and confirms it with Enter.
    void Confirmar(const char* texto);
    void Clic(QWidget* control, QPoint donde = QPoint());
    void MoverRaton(QWidget* control, QPoint donde = QPoint());
};

// What an error box showed.
struct CajaVista
{
    QString titulo;
    QString texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QMessageBox::StandardButtons botones;
    Qt::WindowModality modalidad = Qt::NonModal;
    Qt::TextFormat formato = Qt::AutoText;
};

// Watches for message boxes while it lives; when one opens, notes what it
// shows and presses its OK button from the box's own loop.
class VigiaDeCajas : public QObject
{
public:
    VigiaDeCajas();
    const std::optional<CajaVista>& vista() const { return vista_; }
    int cuantas() const { return cuantas_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Atender(QMessageBox* caja);

    std::optional<CajaVista> vista_;
    int cuantas_ = 0;
};

// Sets the clipboard's text and pastes it with Ctrl+V into the focused control.
void Pegar(const QString& texto);

// Runs accion once the information window is shown and active, within
// its modal loop; the window is closed afterwards if accion left it open.
void AlAbrirseAcercaDe(std::function<void()> accion);
