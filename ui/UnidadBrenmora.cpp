/*
 * Runs the main window as a thin shell round an entry controller. Signals connected in the
 * constructor reach the handlers, which mostly pass them to controlador_ inside DarPaso. The
 * controller works on the window through operations such as Texto, PonerTexto and DarFoco, which
 * translate its enumerations into the widgets of ui. The information picture and the hover colour
 * bypass the controller. FormCreate, the controller's first step, has to come after the widgets
 * exist and are connected.
 */
#include "UnidadBrenmora.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolTip>

#include "UnidadAcercaDe.h"
#include "aceleradores.h"
#include "ajuste_de_etiquetas.h"
#include "anuncios_retenidos.h"
#include "arbol_accesible.h"
#include "aspecto_claro.h"
#include "descripcion_de_resultados.h"
#include "fuentes.h"
#include "grupo_de_opciones.h"
#include "informe_de_errores.h"
#include "marco_en_wayland.h"
#include "pistas.h"
#include "seleccion_automatica.h"
#include "tecla_de_campo.h"
#include "textos_latin1.h"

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
    // The palette is read at each call, so a change of tooltip colours is picked up the next time
    // the mouse moves over the picture.
    return QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase);
}

// A step of the entry controller. A screen reader hears of what it writes
// once the focus it moves has moved (anuncios_retenidos.h).
template <typename Paso>
void DarPaso(Paso&& paso)
{
    // The step is captured by reference, so this relies on Despachar running the function before
    // DarPaso returns. The hold is declared ahead of the call and ends just after it, when its
    // destructor sends what the step announced.
    Despachar([&paso] {
        const AnunciosRetenidos retenidos;
        paso();
    });
}

} // namespace

TFormBrenmora::TFormBrenmora(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    CargarImagenes();
    PrepararFuentes();
    PrepararArbolAccesible();
    // The widgets are created here; the look, the font adjustment and the connections below all
    // need them.
    ui.setupUi(this);
    PonerAspectoClaro(this);
    AjustarFuentes(this);
    AdaptarAlMarcoDeWayland(this);
    // Centring uses size(), so it comes after the fonts and the frame have been dealt with. The
    // available geometry leaves out areas such as taskbars.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    QGuiApplication::primaryScreen()->availableGeometry()));

    for (QLineEdit* campo : {ui.EditI1, ui.EditI2, ui.EditD, ui.EditL})
        OcultarSeleccionSinFoco(campo);
    new GrupoDeOpciones(ui.GroupBox1);
    new GrupoDeOpciones(ui.GroupBox2);
    new Aceleradores(this);
    new Pistas(this);

    connect(new TeclaDeCampo(ui.EditI1), &TeclaDeCampo::teclaPulsada, this, &TFormBrenmora::EditI1KeyPress);
    connect(new TeclaDeCampo(ui.EditI2), &TeclaDeCampo::teclaPulsada, this, &TFormBrenmora::EditI2KeyPress);
    connect(new TeclaDeCampo(ui.EditD), &TeclaDeCampo::teclaPulsada, this, &TFormBrenmora::EditDKeyPress);
    connect(new TeclaDeCampo(ui.EditL), &TeclaDeCampo::teclaPulsada, this, &TFormBrenmora::EditLKeyPress);
    connect(ui.BNuevosDatos, &QPushButton::clicked, this, &TFormBrenmora::BNuevosDatosClick);
    connect(ui.BSalir, &QPushButton::clicked, this, &TFormBrenmora::BSalirClick);
    // The radio buttons go through AlMarcarse because toggled also fires for the button that loses
    // its mark.
    AlMarcarse(ui.RadioButtonA, &TFormBrenmora::RadioButtonAClick);
    AlMarcarse(ui.RadioButtonKA, &TFormBrenmora::RadioButtonKAClick);
    AlMarcarse(ui.RadioButtonm, &TFormBrenmora::RadioButtonmClick);
    AlMarcarse(ui.RadioButtoncm, &TFormBrenmora::RadioButtoncmClick);
    connect(ui.Image1, &Imagen::clic, this, &TFormBrenmora::Image1Click);
    // F1, the usual key for help and information, opens it from the keyboard.
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this, &TFormBrenmora::Image1Click);
    connect(ui.Image1, &Imagen::ratonMovido, this, &TFormBrenmora::Image1MouseMove);
    connect(ui.Shape2, &Figura::ratonMovido, this, &TFormBrenmora::Shape2MouseMove);

    // This comes last because the controller may read or write the controls as soon as it starts.
    FormCreate();
}

void TFormBrenmora::AlMarcarse(QRadioButton* opcion, void (TFormBrenmora::*manejador)())
{
    // Choosing cm while m is marked makes both buttons emit toggled, with false from m and true
    // from cm; the test lets only cm's handler run. Unlike clicked, toggled also fires when code
    // changes the mark.
    connect(opcion, &QRadioButton::toggled, this, [this, manejador](bool marcado) {
        if (marcado)
            (this->*manejador)();
    });
}

// The seven window operations of the entry controller.

std::string TFormBrenmora::Texto(Campo campo) const
{
    return ALatin1(CampoDe(campo)->text());
}

void TFormBrenmora::PonerTexto(Campo campo, const std::string& texto)
{
    CampoDe(campo)->setText(DeLatin1(texto));
}

void TFormBrenmora::PonerRotulo(Etiqueta etiqueta, const std::string& rotulo)
{
    QLabel* control = EtiquetaDe(etiqueta);
    control->setText(DeLatin1(rotulo));
    // The adjustment follows setText because it has to work with the new text.
    AjustarAlTexto(control);
    // The description of the results is renewed only when one of the two force labels changes, and
    // after its new text is in place.
    if (control == ui.LabelFuerzaN || control == ui.LabelFuerzaKgf)
        DescribirResultados(ui);
}

void TFormBrenmora::PonerPosicionBarra(int posicion)
{
    // QProgressBar ignores a value outside its range, so such a position leaves the bar as it was.
    ui.ProgressBar1->setValue(posicion);
}

bool TFormBrenmora::Marcado(Opcion opcion) const
{
    return OpcionDe(opcion)->isChecked();
}

void TFormBrenmora::DarFoco(Foco destino)
{
    // The text fields share a helper that takes the focus and selects, while the button has no
    // text to select and just takes the focus. A new Foco value without a case would silently do
    // nothing.
    switch (destino) {
    case Foco::EditI1:
        EnfocarYSeleccionar(ui.EditI1);
        return;
    case Foco::EditI2:
        EnfocarYSeleccionar(ui.EditI2);
        return;
    case Foco::EditD:
        EnfocarYSeleccionar(ui.EditD);
        return;
    case Foco::EditL:
        EnfocarYSeleccionar(ui.EditL);
        return;
    case Foco::BNuevosDatos:
        ui.BNuevosDatos->setFocus(Qt::OtherFocusReason);
        return;
    }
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

void TFormBrenmora::EditI1KeyPress(char Key)
{
    // Key is the handler's own copy, so if the controller alters it, the change does not reach the
    // sender of the signal.
    DarPaso([this, &Key] { controlador_.EditI1KeyPress(Key); });
}

void TFormBrenmora::EditI2KeyPress(char Key)
{
    DarPaso([this, &Key] { controlador_.EditI2KeyPress(Key); });
}

void TFormBrenmora::EditDKeyPress(char Key)
{
    DarPaso([this, &Key] { controlador_.EditDKeyPress(Key); });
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
    // This uses Despachar without DarPaso: MostrarModal stays in exec() until the dialog closes,
    // and a hold around it would keep accessibility events back all that time. With no dialog
    // created yet, the click does nothing.
    Despachar([this] {
        if (FormAcercaDe)
            FormAcercaDe->MostrarModal(this);
    });
}

void TFormBrenmora::Image1MouseMove()
{
    // The picture and the shape work as a pair: moving over the picture gives the cue the tooltip
    // background colour, and moving over the shape turns it black again.
    Despachar([this] { PonerColorAcercaDe(clInfoBk()); });
}

void TFormBrenmora::Shape2MouseMove()
{
    Despachar([this] { PonerColorAcercaDe(clBlack); });
}

void TFormBrenmora::EditLKeyPress(char Key)
{
    DarPaso([this, &Key] { controlador_.EditLKeyPress(Key); });
}

void TFormBrenmora::RadioButtonAClick()
{
    DarPaso([this] { controlador_.RadioButtonAClick(); });
}

void TFormBrenmora::RadioButtonKAClick()
{
    DarPaso([this] { controlador_.RadioButtonKAClick(); });
}

void TFormBrenmora::RadioButtonmClick()
{
    DarPaso([this] { controlador_.RadioButtonmClick(); });
}

void TFormBrenmora::RadioButtoncmClick()
{
    DarPaso([this] { controlador_.RadioButtoncmClick(); });
}

// The "[i]" cue repaints only when its colour actually changes.
void TFormBrenmora::PonerColorAcercaDe(const QColor& color)
{
    // Work is done on a copy of the label's palette, so its other colours are kept when it is set
    // back.
    QPalette paleta = ui.LabelAcercaDe->palette();
    if (paleta.color(QPalette::WindowText) == color)
        return;
    paleta.setColor(QPalette::WindowText, color);
    ui.LabelAcercaDe->setPalette(paleta);
}

QLineEdit* TFormBrenmora::CampoDe(Campo campo) const
{
    switch (campo) {
    case Campo::EditI1:
        return ui.EditI1;
    case Campo::EditI2:
        return ui.EditI2;
    case Campo::EditD:
        return ui.EditD;
    case Campo::EditL:
        return ui.EditL;
    }
    // Getting here is undefined behaviour, not a null result, so a new Campo value needs its case
    // above before anyone passes it.
    Q_UNREACHABLE();
}

// PonerRotulo can reach only the labels listed here; as in CampoDe, a value without a case must
// not arrive.
QLabel* TFormBrenmora::EtiquetaDe(Etiqueta etiqueta) const
{
    switch (etiqueta) {
    case Etiqueta::Label1:
        return ui.Label1;
    case Etiqueta::Label2:
        return ui.Label2;
    case Etiqueta::Label3:
        return ui.Label3;
    case Etiqueta::LabelFuerzaN:
        return ui.LabelFuerzaN;
    case Etiqueta::LabelFuerzaKgf:
        return ui.LabelFuerzaKgf;
    case Etiqueta::LabelBar:
        return ui.LabelBar;
    }
    Q_UNREACHABLE();
}

// Marcado dereferences the result without a test, which holds because each case returns a button
// created by setupUi.
QRadioButton* TFormBrenmora::OpcionDe(Opcion opcion) const
{
    switch (opcion) {
    case Opcion::RadioButtonA:
        return ui.RadioButtonA;
    case Opcion::RadioButtonKA:
        return ui.RadioButtonKA;
    case Opcion::RadioButtonm:
        return ui.RadioButtonm;
    case Opcion::RadioButtoncm:
        return ui.RadioButtoncm;
    }
    Q_UNREACHABLE();
}
