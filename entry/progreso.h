// The progress bar and its status text: one step of the bar per confirmed
// field, and the share of the four fields as the text beside it.
#pragma once

#include "ventana_entrada.h"

enum class Progreso { Inicio, PrimeraIntensidad, SegundaIntensidad, Separacion, Fuerza };

inline const char* TextoDeProgreso(Progreso progreso)
{
    static constexpr const char* textos[] = {"0%", "25%", "50%", "75%", "100%"};
    return textos[static_cast<int>(progreso)];
}

// Every step that moves the bar writes it first and its text after.
inline void MostrarProgreso(VentanaEntrada& ventana, Progreso progreso)
{
    ventana.PonerPosicionBarra(static_cast<int>(progreso));
    ventana.PonerRotulo(Etiqueta::LabelBar, TextoDeProgreso(progreso));
}
