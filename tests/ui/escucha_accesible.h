// Accessibility switched on in the test program as an assistive technology
// switches it on: through the platform's accessibility, as Qt's own
// accessibility tests do. The public QAccessible::setActive does not reach it,
// and on the offscreen platform QAccessible::isActive() stays false without
// it. Every event that would reach the platform is recorded, with what it
// carries, since Qt's events live only while they are sent.
#pragma once

#include <vector>

#include <QAccessible>
#include <QString>

struct EventoOido
{
    QString control; // the object name of the control it is about
    QAccessible::Event tipo;
    QString texto; // a text event's inserted text, or removed for a removal
};

bool EsDeTexto(QAccessible::Event tipo);

// Listens from its construction to its destruction, then switches
// accessibility off and puts back the update handler it found.
class EscuchaAccesible
{
public:
    EscuchaAccesible();
    ~EscuchaAccesible();
    EscuchaAccesible(const EscuchaAccesible&) = delete;
    EscuchaAccesible& operator=(const EscuchaAccesible&) = delete;

    const std::vector<EventoOido>& oidos() const;
    void Olvidar();
    // The handler that records, to compare with the one installed.
    static QAccessible::UpdateHandler Manejador();

private:
    QAccessible::UpdateHandler anterior_;
};
