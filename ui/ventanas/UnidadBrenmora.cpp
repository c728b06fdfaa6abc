#include "UnidadBrenmora.h"

#include <QShortcut>
#include <QToolTip>

#include "UnidadAcercaDe.h"
#include "aceleradores.h"
#include "ajuste_de_etiquetas.h"
#include "anuncios_retenidos.h"
#include "descripcion_de_resultados.h"
#include "grupo_de_opciones.h"
#include "informe_de_errores.h"
#include "montaje_de_ventana.h"
#include "pistas.h"
#include "seleccion_automatica.h"
#include "tecla_de_campo.h"
#include "textos_latin1.h"
#include "ui_UnidadBrenmora.h"

TFormBrenmora* FormBrenmora = nullptr;

// The pictures live in a static library: their resource file must be named
// once to be linked in. Qt wants this outside any namespace.
static void CargarImagenes()
{
    Q_INIT_RESOURCE(imagenes);
}

namespace {

const QColor clBlack(0, 0, 0);

// The tooltip background: hints are shown on it.
QColor clInfoBk()
{
    return QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase);
}

// A step of the entry controller. A screen reader hears of what it writes
// once the focus it moves has moved (anuncios_retenidos.h).
template <typename Paso>
void DarPaso(Paso&& paso)
{
    Despachar([&paso] {
        const AnunciosRetenidos retenidos;
        paso();
    });
}

// The control a value of the controller's enums stands for: the one of the
// same name.
template <class Control, class Valor>
Control* ControlDe(const QWidget* ventana, Valor valor)
{
    return ventana->findChild<Control*>(QLatin1String(Nombre(valor)));
}

} // namespace

TFormBrenmora::TFormBrenmora(QWidget* parent)
    : QWidget(parent, kMarcoFijo | Qt::Window), ui(std::make_unique<Ui::TFormBrenmora>())
{
    CargarImagenes();
    // A window named by its title, not an unnamed pane.
    MontarFormulario(*ui, this, QAccessible::Window);
    Centrar(this);

    for (const Campo campo : kCadaCampo)
        OcultarSeleccionSinFoco(ControlDe<QLineEdit>(this, campo));
    new GrupoDeOpciones(ui->GroupBox1);
    new GrupoDeOpciones(ui->GroupBox2);
    new Aceleradores(this);
    new Pistas(this);

    for (const Campo campo : kCadaCampo) {
        connect(new TeclaDeCampo(ControlDe<QLineEdit>(this, campo)), &TeclaDeCampo::teclaPulsada, this,
                [this, campo](char Key) { DarPaso([this, campo, &Key] { controlador_.TeclaEn(campo, Key); }); });
    }
    connect(ui->BNuevosDatos, &QPushButton::clicked, this, &TFormBrenmora::BNuevosDatosClick);
    connect(ui->BSalir, &QPushButton::clicked, this, &TFormBrenmora::BSalirClick);
    // A radio button's click runs only when the button has just become the
    // checked one; its partner is unchecked by then.
    for (const Opcion opcion : kCadaOpcion) {
        connect(ControlDe<QRadioButton>(this, opcion), &QRadioButton::toggled, this, [this, opcion](bool marcado) {
            if (marcado)
                DarPaso([this, opcion] { controlador_.ClicEn(opcion); });
        });
    }
    connect(ui->Image1, &Imagen::clic, this, &TFormBrenmora::Image1Click);
    // F1, the usual key for help and information, opens it from the keyboard.
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this, &TFormBrenmora::Image1Click);
    connect(ui->Image1, &Imagen::ratonMovido, this, &TFormBrenmora::Image1MouseMove);
    connect(ui->Shape2, &Figura::ratonMovido, this, &TFormBrenmora::Shape2MouseMove);

    FormCreate();
}

TFormBrenmora::~TFormBrenmora() = default;

// The seven window operations of the entry controller.

std::string TFormBrenmora::Texto(Campo campo) const
{
    return ALatin1(ControlDe<QLineEdit>(this, campo)->text());
}

void TFormBrenmora::PonerTexto(Campo campo, const std::string& texto)
{
    ControlDe<QLineEdit>(this, campo)->setText(DeLatin1(texto));
}

void TFormBrenmora::PonerRotulo(Etiqueta etiqueta, const std::string& rotulo)
{
    QLabel* control = ControlDe<QLabel>(this, etiqueta);
    control->setText(DeLatin1(rotulo));
    AjustarAlTexto(control);
    if (etiqueta == Etiqueta::LabelFuerzaN || etiqueta == Etiqueta::LabelFuerzaKgf)
        DescribirResultados(ui->BNuevosDatos, {ui->Label5, ui->LabelFuerzaN}, {ui->Label7, ui->LabelFuerzaKgf});
}

void TFormBrenmora::PonerPosicionBarra(int posicion)
{
    ui->ProgressBar1->setValue(posicion);
}

bool TFormBrenmora::Marcado(Opcion opcion) const
{
    return ControlDe<QRadioButton>(this, opcion)->isChecked();
}

void TFormBrenmora::DarFoco(Foco destino)
{
    QWidget* control = ControlDe<QWidget>(this, destino);
    if (auto* campo = qobject_cast<QLineEdit*>(control))
        EnfocarYSeleccionar(campo);
    else
        control->setFocus(Qt::OtherFocusReason);
}

void TFormBrenmora::Cerrar()
{
    close();
}

// The handlers, bound in the constructor.

void TFormBrenmora::BSalirClick()
{
    DarPaso([this] { controlador_.BSalirClick(); });
}

void TFormBrenmora::FormCreate()
{
    DarPaso([this] { controlador_.FormCreate(); });
}

void TFormBrenmora::BNuevosDatosClick()
{
    DarPaso([this] { controlador_.BNuevosDatosClick(); });
}

void TFormBrenmora::Image1Click()
{
    Despachar([this] {
        if (FormAcercaDe)
            FormAcercaDe->MostrarModal(this);
    });
}

void TFormBrenmora::Image1MouseMove()
{
    Despachar([this] { PonerColorAcercaDe(clInfoBk()); });
}

void TFormBrenmora::Shape2MouseMove()
{
    Despachar([this] { PonerColorAcercaDe(clBlack); });
}

// The "[i]" cue repaints only when its colour actually changes.
void TFormBrenmora::PonerColorAcercaDe(const QColor& color)
{
    QPalette paleta = ui->LabelAcercaDe->palette();
    if (paleta.color(QPalette::WindowText) == color)
        return;
    paleta.setColor(QPalette::WindowText, color);
    ui->LabelAcercaDe->setPalette(paleta);
}
