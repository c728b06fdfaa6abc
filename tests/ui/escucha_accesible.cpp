/*
 * Records accessibility events while a listener object exists. Its constructor empties the record,
 * activates the platform's accessibility and installs a handler that adds one entry per event; its
 * destructor undoes this. The record is shared by the whole program, so a second listener would
 * empty the first one's.
 */
#include "escucha_accesible.h"

#include <algorithm>
#include <iterator>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// Kept outside the class because the update handler is a plain function with no object to reach.
std::vector<EventoOido>& Oidos()
{
    static std::vector<EventoOido> oidos;
    return oidos;
}

// The event's type decides which subclass the cast may name; a TextUpdated event yields only its
// inserted text.
QString TextoDe(QAccessibleEvent* evento)
{
    switch (evento->type()) {
    case QAccessible::TextInserted:
        return static_cast<QAccessibleTextInsertEvent*>(evento)->textInserted();
    case QAccessible::TextRemoved:
        return static_cast<QAccessibleTextRemoveEvent*>(evento)->textRemoved();
    case QAccessible::TextUpdated:
        return static_cast<QAccessibleTextUpdateEvent*>(evento)->textInserted();
    default:
        return {};
    }
}

void Oir(QAccessibleEvent* evento)
{
    // An event raised for an interface may have no object; if neither gives one, the name stays
    // empty.
    const QObject* control = evento->object();
    if (!control && evento->accessibleInterface())
        control = evento->accessibleInterface()->object();
    Oidos().push_back({control ? control->objectName() : QString(), evento->type(), TextoDe(evento)});
}

QPlatformAccessibility* AccesibilidadDeLaPlataforma()
{
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

} // namespace

bool EsDeTexto(QAccessible::Event tipo)
{
    constexpr QAccessible::Event kDeTexto[] = {QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged,
                                               QAccessible::TextInserted, QAccessible::TextRemoved,
                                               QAccessible::TextUpdated};
    return std::find(std::begin(kDeTexto), std::end(kDeTexto), tipo) != std::end(kDeTexto);
}

EscuchaAccesible::EscuchaAccesible()
{
    Oidos().clear();
    AccesibilidadDeLaPlataforma()->setActive(true);
    anterior_ = QAccessible::installUpdateHandler(Oir);
}

EscuchaAccesible::~EscuchaAccesible()
{
    QAccessible::installUpdateHandler(anterior_);
    AccesibilidadDeLaPlataforma()->setActive(false);
    Oidos().clear();
}

const std::vector<EventoOido>& EscuchaAccesible::oidos() const
{
    // A reference to the live record: Olvidar and the destructor empty it.
    return Oidos();
}

void EscuchaAccesible::Olvidar()
{
    Oidos().clear();
}

QAccessible::UpdateHandler EscuchaAccesible::Manejador()
{
    return Oir;
}
