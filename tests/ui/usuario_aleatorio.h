// A user at the main window, drawn at random from a seed: keys in the
// fields, texts pasted from the clipboard, clicks on the fields, the unit
// buttons and "Nuevos Datos", Alt+N, and visits to the information window.
// Escape is never drawn for the main window, and a key that would press
// "Salir" is left out when its turn comes, so the program keeps running.
//
// The draw depends on the seed alone, never on the screen, so a sequence
// can be replayed, and shortened, on a fresh window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QString>
#include <Qt>

enum class Accion { Tecla, Pegar, ClicEnCampo, ClicEnOpcion, ClicEnNuevosDatos, AltN, Informacion };

struct Evento
{
    Accion accion = Accion::Tecla;
    Qt::Key tecla = Qt::Key_unknown;     // Tecla
    Qt::KeyboardModifiers modificadores; // Tecla
    char caracter = 0;                   // Tecla: the character it types, 0 for Enter, Tab...
    QString texto;                       // Pegar
    int control = 0;                     // ClicEnCampo: EditI1, EditI2, EditD, EditL;
                                         // ClicEnOpcion: A, KA, m, cm
    int donde = 0;                       // ClicEnCampo: pixels from the field's left edge
    std::vector<Evento> dentro;          // Informacion: what the user does while it is
                                         // open (keys in it, clicks on the main window),
                                         // before closing it with its close box
};

std::vector<Evento> EventosAleatorios(std::uint64_t semilla, int cuantos);

// One line, e.g. `key '5'`, `keypad Enter`, `paste 40000 chars "1111"...`,
// `click EditL`, `information window: key Escape; click BNuevosDatos`.
std::string Describir(const Evento& evento);

bool EsIntro(const Evento& evento);

struct Realizacion
{
    bool realizado = true;             // false: left out, it would have ended the program
    bool informacionAbierta = false;   // the information window opened
    bool informacionAguanto = true;    // and stayed open until its close box
};

// Plays the event on FormBrenmora (and FormAcercaDe) and waits until it has
// been handled and the main window is active again.
Realizacion Realizar(const Evento& evento);
