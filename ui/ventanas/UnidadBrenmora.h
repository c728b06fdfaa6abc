// The main window: the form of UnidadBrenmora.ui bound to the entry
// controller. The window is the controller's adapter: it offers the seven
// window operations, turning Latin-1 texts into Qt's strings at this edge
// (textos_latin1.h), and hands each event of its controls to its handler
// through the one dispatch point that reports errors (informe_de_errores.h).
// The information picture and its "[i]" cue are the window's own.
#pragma once

#include <memory>

#include <QWidget>

#include "controlador_entrada.h"
#include "ventana_entrada.h"

namespace Ui {
class TFormBrenmora;
}

class TFormBrenmora : public QWidget, public VentanaEntrada
{
    Q_OBJECT

public:
    // Builds every control of the form, then runs FormCreate.
    explicit TFormBrenmora(QWidget* parent = nullptr);
    ~TFormBrenmora() override;

    std::string Texto(Campo campo) const override;
    void PonerTexto(Campo campo, const std::string& texto) override;
    void PonerRotulo(Etiqueta etiqueta, const std::string& rotulo) override;
    void PonerPosicionBarra(int posicion) override;
    bool Marcado(Opcion opcion) const override;
    void DarFoco(Foco destino) override;
    void Cerrar() override;

    // The five quantities, as the entry controller holds them.
    const Magnitudes& magnitudes() const { return controlador_.magnitudes(); }

private:
    void BSalirClick();
    void FormCreate();
    void BNuevosDatosClick();
    void Image1Click();
    void Image1MouseMove();
    void Shape2MouseMove();

    void PonerColorAcercaDe(const QColor& color);

    std::unique_ptr<Ui::TFormBrenmora> ui;
    ControladorEntrada controlador_{*this};
};

// The main window, set by the application before it is built.
extern TFormBrenmora* FormBrenmora;
