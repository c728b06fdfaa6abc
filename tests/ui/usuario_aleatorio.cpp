/*
 * Draws random user input from a seed and plays it on the main window. EventosAleatorios builds
 * the whole list without touching any window, so a run can be repeated from its seed; Describir
 * puts an event into words, and Realizar plays one and waits until its effects have landed.
 * Realizar needs FormBrenmora to exist with its window created, and it acts on whichever control
 * has the focus, so the effect of an event depends on those before it. The result says whether the
 * event was played and, for the information window, whether it opened and stayed open.
 */
#include "usuario_aleatorio.h"

#include <cstdio>
#include <random>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include "UnidadAcercaDe.h"
#include "UnidadBrenmora.h"
#include "ventanas.h"

namespace {

using Azar = std::mt19937_64;

// Evento::control is an index into this table or the next, depending on the action. The draws use
// the fixed range 0 to 3, so a change in the size of either table must be made there too.
constexpr const char* kCampos[] = {"EditI1", "EditI2", "EditD", "EditL"};
constexpr const char* kOpciones[] = {"RadioButtonA", "RadioButtonKA", "RadioButtonm", "RadioButtoncm"};
constexpr int kLargoDeTextoLargo = 40000;
constexpr int kAnchoDeCampo = 145;
// Upper limit only: the wait ends as soon as the button is up.
constexpr int kEsperaDeUnClicAnimadoMs = 2000;

int Entre(Azar& azar, int desde, int hasta)
{
    // Both ends are included, so Entre(azar, 0, 3) == 0 holds one time in four. The standard
    // leaves the distribution's algorithm open, so a seed gives the same events only with the same
    // standard library.
    return std::uniform_int_distribution<int>(desde, hasta)(azar);
}

// Index drawn with the given weights.
template <std::size_t N>
int Elegir(Azar& azar, const int (&pesos)[N])
{
    // The weights are relative and need not add up to 100. Those in TeclaEnCampo total 77, so the
    // main Enter, with weight 10, comes up in about 13% of keys.
    return std::discrete_distribution<int>(std::begin(pesos), std::end(pesos))(azar);
}

// The action is not set here, so key events rely on the default of Evento::accion being
// Accion::Tecla. A character of 0 means that the key code is what counts.
Evento Tecla(Qt::Key tecla, char caracter, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    Evento evento;
    evento.tecla = tecla;
    evento.caracter = caracter;
    evento.modificadores = modificadores;
    return evento;
}

Evento Caracter(char c)
{
    // The key code is a filler: Teclear sends the character whenever there is one.
    return Tecla(Qt::Key_unknown, c);
}

Evento TeclaEnCampo(Azar& azar)
{
    // Without e and E, which have a weight of their own because they can start an exponent.
    static constexpr char kLetras[] = "abcdfghijklmnopqrstuvwxyzABCDFGHIJKLMNOPQRSTUVWXYZ";
    // digit, letter, e, ".", ",", "+", "-", Enter, keypad Enter, Tab, Shift+Tab, Backspace
    const int pesos[] = {30, 6, 5, 5, 2, 2, 3, 10, 2, 4, 3, 5};
    switch (Elegir(azar, pesos)) {
    case 0:
        return Caracter(char('0' + Entre(azar, 0, 9)));
    case 1:
        // sizeof counts the terminating null, so the last letter is at sizeof - 2: 51 - 2 = 49 for
        // these 50 letters.
        return Caracter(kLetras[Entre(azar, 0, int(sizeof kLetras) - 2)]);
    case 2:
        return Caracter(Entre(azar, 0, 1) ? 'e' : 'E');
    case 3:
        return Caracter('.');
    case 4:
        return Caracter(',');
    case 5:
        return Caracter('+');
    case 6:
        return Caracter('-');
    case 7:
        return Tecla(Qt::Key_Return, 0);
    case 8:
        return Tecla(Qt::Key_Enter, 0, Qt::KeypadModifier);
    case 9:
        return Tecla(Qt::Key_Tab, 0);
    case 10:
        return Tecla(Qt::Key_Backtab, 0, Qt::ShiftModifier);
    default:
        return Tecla(Qt::Key_Backspace, 0);
    }
}

// --- Texts for the clipboard ------------------------------------------------

QString Cifras(Azar& azar, int cuantas)
{
    QString cifras;
    cifras.reserve(cuantas);
    for (int i = 0; i < cuantas; ++i)
        cifras += QLatin1Char(char('0' + Entre(azar, 0, 9)));
    return cifras;
}

QString NumeroCorriente(Azar& azar)
{
    // Besides ordinary values, these include malformed numbers and ones on both sides of the range
    // of a double: 1e308 fits, 1e400 is too large and 1e-400 too small.
    static constexpr const char* kNumeros[] = {
        "250",   "100",    "1",       "0.5",    "12.5",   "12,5",   "-7",      "0",       "1.5e3",  "2.5e-7",
        "1e306", "1e308",  "1e-320",  "1e-400", "1e400",  "2e4932", "1e4932",  "+INF",    "-INF",   "+NAN",
        "-NAN",  "INF",    "+inf",    ".",      "5.",     "00.50",  "1.2.3",   "1e+",     "0x1A",   "- 5",
        "  .5",  "250 A",  "1E15",    "4.94065645841247E-324", "1.79769313486232E308", "9.99E-04",
    };
    // One time in four the number is made up instead. With no decimals drawn it ends in its point,
    // as in "250.".
    if (Entre(azar, 0, 3) == 0)
        return QString::number(Entre(azar, 1, 1000000)) + QLatin1Char('.') + Cifras(azar, Entre(azar, 0, 6));
    return QString::fromLatin1(kNumeros[Entre(azar, 0, int(std::size(kNumeros)) - 1)]);
}

// Hundreds or thousands of digits, with or without a point and an exponent.
QString NumeroLargo(Azar& azar)
{
    // Every part is optional, so the result can be an empty string or a lone point. The longest
    // has 1 + 3000 + 2000 + 1 + 2000 + 6 = 7010 characters. Exponents reach 6000 either way, so a
    // long run of digits can be scaled back into the range of a double or far out of it.
    QString numero;
    if (Entre(azar, 0, 3) == 0)
        numero += QLatin1Char(Entre(azar, 0, 1) ? '-' : '+');
    if (Entre(azar, 0, 3) == 0)
        numero += QString(Entre(azar, 1, 3000), QLatin1Char('0'));
    numero += Cifras(azar, Entre(azar, 0, 2000));
    if (Entre(azar, 0, 1))
        numero += QLatin1Char('.') + Cifras(azar, Entre(azar, 0, 2000));
    if (Entre(azar, 0, 2) == 0)
        numero += QStringLiteral("e%1%2").arg(Entre(azar, 0, 1) ? '-' : '+').arg(Entre(azar, 0, 6000));
    return numero;
}

QString BytesAleatorios(Azar& azar)
{
    QString texto;
    // The length is drawn once, when the loop starts; 0 is possible and gives an empty paste. Each
    // code from 0 to 255 is one UTF-16 unit.
    for (int i = Entre(azar, 0, 64); i > 0; --i)
        texto += QChar(char16_t(Entre(azar, 0, 255)));
    return texto;
}

QString LetrasLatin1(Azar& azar)
{
    QString texto;
    for (int i = Entre(azar, 1, 24); i > 0; --i) {
        // One character in four is a digit, so some of these texts begin with a readable number
        // followed by letters.
        if (Entre(azar, 0, 3) == 0)
            texto += QLatin1Char(char('0' + Entre(azar, 0, 9)));
        else
            texto += QChar(char16_t(Entre(azar, 0xC0, 0xFF)));
    }
    return texto;
}

// Parts of numbers among characters that look like them or are invisible:
// other digits and minus signs, spaces, control characters, surrogates.
QString Hostil(Azar& azar)
{
    static constexpr char16_t kRaros[] = {
        0x0000, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x001C, 0x001F, 0x007F, 0x0080, 0x0085,
        0x00A0, 0x00AD, 0x00B2, 0x00B9, 0x00BD, 0x2212, 0x2070, 0x2075, 0x0665, 0x06F5, 0xFF10,
        0xFF15, 0xFF0E, 0xFEFF, 0x200B, 0x2028, 0xFFFD, 0xFFFF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF,
    };
    static constexpr char kDeNumero[] = "0123456789.eE+-INFA ";
    QString texto;
    for (int i = Entre(azar, 1, 32); i > 0; --i) {
        // Values 2 and 3 both reach the default, so about half of the characters are parts of
        // numbers. The other half come from the table or from the full range of UTF-16 units, lone
        // surrogates included.
        switch (Entre(azar, 0, 3)) {
        case 0:
            texto += QChar(kRaros[Entre(azar, 0, int(std::size(kRaros)) - 1)]);
            break;
        case 1:
            texto += QChar(char16_t(Entre(azar, 0, 0xFFFF)));
            break;
        default:
            texto += QLatin1Char(kDeNumero[Entre(azar, 0, int(sizeof kDeNumero) - 2)]);
            break;
        }
    }
    return texto;
}

QString TextoLargo(Azar& azar)
{
    // Each form has exactly n characters: the subtractions make room for the fixed part, as in
    // 39,996 spaces plus the four of "12.5". The last form overshoots in pieces of up to 64 and is
    // then cut.
    const int n = kLargoDeTextoLargo;
    switch (Entre(azar, 0, 5)) {
    case 0:
        return Cifras(azar, n);
    case 1:
        return QString(n - 4, QLatin1Char(' ')) + QStringLiteral("12.5");
    case 2:
        return QLatin1Char('1') + QString(n - 1, QLatin1Char('0'));
    case 3:
        return QStringLiteral("0.") + QString(n - 3, QLatin1Char('0')) + QLatin1Char('5');
    case 4:
        return QStringLiteral("7") + QString(n - 1, QChar(char16_t(0xD800)));
    default: {
        QString texto;
        while (texto.size() < n)
            texto += BytesAleatorios(azar);
        return texto.left(n);
    }
    }
}

Evento Pegar(Azar& azar)
{
    Evento evento;
    evento.accion = Accion::Pegar;
    // ordinary number, long number, random bytes, hostile, Latin-1 letters, 40,000 characters
    const int pesos[] = {25, 15, 15, 20, 14, 1};
    switch (Elegir(azar, pesos)) {
    case 0:
        evento.texto = NumeroCorriente(azar);
        break;
    case 1:
        evento.texto = NumeroLargo(azar);
        break;
    case 2:
        evento.texto = BytesAleatorios(azar);
        break;
    case 3:
        evento.texto = Hostil(azar);
        break;
    case 4:
        evento.texto = LetrasLatin1(azar);
        break;
    default:
        evento.texto = TextoLargo(azar);
        break;
    }
    return evento;
}

// For actions that need at most a control index; the other fields keep their defaults.
Evento Simple(Accion accion, int control = 0)
{
    Evento evento;
    evento.accion = accion;
    evento.control = control;
    return evento;
}

// While the information window is open: keys in it, Escape and Enter
// included, and clicks on the main window, which must not reach it.
Evento Informacion(Azar& azar)
{
    // Only keys and clicks may go into this list. VisitarInformacion hands whatever is not a key
    // to Clic, where an action it does not know ends as a click on BNuevosDatos, so a paste added
    // here would be played as that click.
    Evento evento = Simple(Accion::Informacion);
    for (int i = Entre(azar, 0, 3); i > 0; --i) {
        switch (Entre(azar, 0, 6)) {
        case 0:
            evento.dentro.push_back(Tecla(Qt::Key_Escape, 0));
            break;
        case 1:
            evento.dentro.push_back(Tecla(Qt::Key_Return, 0));
            break;
        case 2:
            evento.dentro.push_back(Caracter('n'));
            break;
        case 3:
            evento.dentro.push_back(Tecla(Qt::Key_N, 0, Qt::AltModifier));
            break;
        case 4:
            evento.dentro.push_back(Caracter('5'));
            break;
        case 5:
            evento.dentro.push_back(Simple(Accion::ClicEnNuevosDatos));
            break;
        default:
            evento.dentro.push_back(Simple(Accion::ClicEnCampo, Entre(azar, 0, 3)));
            break;
        }
    }
    return evento;
}

Evento EventoAleatorio(Azar& azar)
{
    // Per thousand: key, paste, click in a field, unit button, "Nuevos Datos",
    // Alt+N (whose click lands 100 ms later), information window.
    const int pesos[] = {790, 90, 70, 25, 12, 3, 10};
    switch (Elegir(azar, pesos)) {
    case 0:
        return TeclaEnCampo(azar);
    case 1:
        return Pegar(azar);
    case 2: {
        Evento evento = Simple(Accion::ClicEnCampo, Entre(azar, 0, 3));
        // From 2 to 142, which keeps the click at least two pixels inside either edge of the
        // field.
        evento.donde = Entre(azar, 2, kAnchoDeCampo - 3);
        return evento;
    }
    case 3:
        return Simple(Accion::ClicEnOpcion, Entre(azar, 0, 3));
    case 4:
        return Simple(Accion::ClicEnNuevosDatos);
    case 5:
        return Simple(Accion::AltN);
    default:
        return Informacion(azar);
    }
}

// --- Descriptions --------------------------------------------------------------

std::string Vista(const QString& texto)
{
    constexpr qsizetype kMostrados = 32;
    std::string vista = "\"";
    for (qsizetype i = 0; i < texto.size() && i < kMostrados; ++i) {
        const char16_t c = texto[i].unicode();
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            vista += char(c);
            continue;
        }
        // The longest escape is a backslash, u and four digits: six characters and the null.
        char escape[8];
        std::snprintf(escape, sizeof escape, c <= 0xFF ? "\\x%02X" : "\\u%04X", unsigned(c));
        vista += escape;
    }
    vista += texto.size() > kMostrados ? "\"..." : "\"";
    return vista;
}

std::string DescribirTecla(const Evento& evento)
{
    // The character goes first, as in Teclear, because character events carry Key_unknown.
    if (evento.caracter)
        return std::string("key '") + evento.caracter + "'";
    switch (evento.tecla) {
    case Qt::Key_Return:
        return "Enter";
    case Qt::Key_Enter:
        return "keypad Enter";
    case Qt::Key_Tab:
        return "Tab";
    case Qt::Key_Backtab:
        return "Shift+Tab";
    case Qt::Key_Backspace:
        return "Backspace";
    case Qt::Key_Escape:
        return "Escape";
    case Qt::Key_N:
        return "Alt+N";
    default:
        return "key " + std::to_string(evento.tecla);
    }
}

// --- Playing ---------------------------------------------------------------------

template <typename Control>
Control* Hijo(const char* nombre)
{
    // Gives null when no child has both that name and that type. The callers use the result
    // unchecked, so a control that is renamed must be renamed here as well.
    return FormBrenmora->findChild<Control*>(QString::fromLatin1(nombre));
}

void Teclear(QWindow* ventana, const Evento& evento)
{
    // Sent to the window and not to a control, so the key goes to whatever has the focus, as with
    // a real keyboard.
    if (evento.caracter)
        QTest::keyClick(ventana, evento.caracter, evento.modificadores);
    else
        QTest::keyClick(ventana, evento.tecla, evento.modificadores);
}

// Enter on "Salir", or its letter on any button, would press it.
bool PulsariaSalir(const Evento& evento)
{
    // Radio buttons are QAbstractButton too, and a bare letter works as an accelerator from them.
    // In a field the cast gives null, so an "s" there is typed as text.
    auto* boton = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (!boton)
        return false;
    if (boton == Hijo<QPushButton>("BSalir") && EsIntro(evento))
        return true;
    return evento.caracter == 's' || evento.caracter == 'S';
}

void Clic(const Evento& evento)
{
    switch (evento.accion) {
    case Accion::ClicEnCampo: {
        QLineEdit* campo = Hijo<QLineEdit>(kCampos[evento.control]);
        QTest::mouseClick(campo, Qt::LeftButton, Qt::NoModifier, QPoint(evento.donde, campo->height() / 2));
        return;
    }
    case Accion::ClicEnOpcion:
        QTest::mouseClick(Hijo<QRadioButton>(kOpciones[evento.control]), Qt::LeftButton);
        return;
    default:
        QTest::mouseClick(Hijo<QPushButton>("BNuevosDatos"), Qt::LeftButton);
        return;
    }
}

Realizacion VisitarInformacion(const Evento& evento)
{
    Realizacion realizacion;
    // Set before the click that opens the window. The callback refers to realizacion and evento by
    // reference, so it has to run before this function returns.
    AlAbrirseAcercaDe([&] {
        realizacion.informacionAbierta = true;
        for (const Evento& dentro : evento.dentro) {
            if (dentro.accion == Accion::Tecla)
                Teclear(FormAcercaDe->windowHandle(), dentro);
            else
                Clic(dentro);
            // Once false it stays false, so a window that closed after any of the inner events is
            // reported even if the later ones pass.
            realizacion.informacionAguanto = realizacion.informacionAguanto && FormAcercaDe->isVisible();
        }
        FormAcercaDe->windowHandle()->close(); // what its close box does
    });
    QTest::mouseClick(Hijo<QWidget>("Image1"), Qt::LeftButton);
    return realizacion;
}

} // namespace

std::vector<Evento> EventosAleatorios(std::uint64_t semilla, int cuantos)
{
    // The generator is local and starts from the seed on each call, so no state passes from one
    // list to the next.
    Azar azar(semilla);
    std::vector<Evento> eventos;
    eventos.reserve(static_cast<std::size_t>(cuantos));
    for (int i = 0; i < cuantos; ++i)
        eventos.push_back(EventoAleatorio(azar));
    return eventos;
}

std::string Describir(const Evento& evento)
{
    switch (evento.accion) {
    case Accion::Tecla:
        return DescribirTecla(evento);
    case Accion::Pegar:
        return "paste " + std::to_string(evento.texto.size()) + " chars " + Vista(evento.texto);
    case Accion::ClicEnCampo:
        return std::string("click ") + kCampos[evento.control] + " at x=" + std::to_string(evento.donde);
    case Accion::ClicEnOpcion:
        return std::string("click ") + kOpciones[evento.control];
    case Accion::ClicEnNuevosDatos:
        return "click BNuevosDatos";
    case Accion::AltN:
        return "Alt+N";
    case Accion::Informacion: {
        std::string descripcion = "information window:";
        for (const Evento& dentro : evento.dentro) {
            descripcion += ' ';
            // The inner events are keys and clicks, which have no list of their own, so the
            // recursion goes one level deep.
            descripcion += Describir(dentro);
            descripcion += ';';
        }
        return descripcion + " its close box";
    }
    }
    return "?";
}

bool EsIntro(const Evento& evento)
{
    // Looks at the key code, so it covers the main and the keypad Enter but not an event that
    // carries a character.
    return evento.accion == Accion::Tecla && (evento.tecla == Qt::Key_Return || evento.tecla == Qt::Key_Enter);
}

Realizacion Realizar(const Evento& evento)
{
    Realizacion realizacion;
    QWindow* ventana = FormBrenmora->windowHandle();
    switch (evento.accion) {
    case Accion::Tecla:
        // Pressing "Salir" would close the main window and end the run. The event is skipped and
        // reported as not played, so that the caller does not expect an effect from it.
        if (PulsariaSalir(evento)) {
            realizacion.realizado = false;
            return realizacion;
        }
        Teclear(ventana, evento);
        break;
    case Accion::Pegar:
        Pegar(evento.texto);
        break;
    case Accion::ClicEnCampo:
    case Accion::ClicEnOpcion:
    case Accion::ClicEnNuevosDatos:
        Clic(evento);
        break;
    case Accion::AltN:
        QTest::keyClick(ventana, Qt::Key_N, Qt::AltModifier);
        break;
    case Accion::Informacion:
        // Replaces the whole result, so nothing set in it before this point would be kept.
        realizacion = VisitarInformacion(evento);
        break;
    }
    // An accelerator presses its button about 100 ms later: the event ends
    // when the press has landed, and with the main window active again.
    auto* nuevos = Hijo<QPushButton>("BNuevosDatos");
    (void)QTest::qWaitFor([nuevos] { return !nuevos->isDown(); }, kEsperaDeUnClicAnimadoMs);
    // Closing the information window can leave the main one inactive for a moment, and the next
    // event needs its focus control.
    if (QApplication::activeWindow() != FormBrenmora)
        (void)QTest::qWaitForWindowActive(FormBrenmora);
    return realizacion;
}
