/*
 * Holds back the accessibility events sent while a step runs and sends them when it ends,
 * rearranged round the last focus change. The outermost AnunciosRetenidos installs Retener as Qt's
 * update handler, and Retener stores a copy of each event it can hold in the shared Retencion. The
 * destructor restores the former handler, asks OrdenDeSalida for the order and sends the copies.
 * That shared state has no lock, so holds belong on a single thread.
 */
#include "anuncios_retenidos.h"

#include <memory>
#include <utility>

#include <QApplication>
#include <QWidget>

namespace {

bool EsDeTexto(QAccessible::Event tipo)
{
    switch (tipo) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        return true;
    default:
        return false;
    }
}

// A copy of a text event keeps the caret where the original had it.
template <typename Evento, typename... Datos>
std::unique_ptr<QAccessibleEvent> CopiaDeTexto(const QAccessibleTextCursorEvent* original, Datos&&... datos)
{
    auto copia = std::make_unique<Evento>(std::forward<Datos>(datos)...);
    // The event constructors work out a caret of their own. A selection from 2 to 5 would get its
    // caret at 5, even if the user had selected backwards and the caret stood at 2.
    copia->setCursorPosition(original->cursorPosition());
    return copia;
}

// Qt's events live on the stack of whoever sends them: a held one is a copy,
// made against the control's interface so that it can go out later.
std::unique_ptr<QAccessibleEvent> Copia(QAccessibleEvent* evento, QAccessibleInterface* control)
{
    // The type alone decides the cast, so each case must name the class Qt uses for it. An event
    // class with data of its own needs a case here, since the default copies only the control and
    // the type.
    switch (evento->type()) {
    case QAccessible::ValueChanged:
        return std::make_unique<QAccessibleValueChangeEvent>(
            control, static_cast<QAccessibleValueChangeEvent*>(evento)->value());
    case QAccessible::StateChanged:
        return std::make_unique<QAccessibleStateChangeEvent>(
            control, static_cast<QAccessibleStateChangeEvent*>(evento)->changedStates());
    case QAccessible::TextCaretMoved:
        return std::make_unique<QAccessibleTextCursorEvent>(
            control, static_cast<QAccessibleTextCursorEvent*>(evento)->cursorPosition());
    case QAccessible::TextSelectionChanged: {
        const auto* e = static_cast<QAccessibleTextSelectionEvent*>(evento);
        return CopiaDeTexto<QAccessibleTextSelectionEvent>(e, control, e->selectionStart(), e->selectionEnd());
    }
    case QAccessible::TextInserted: {
        const auto* e = static_cast<QAccessibleTextInsertEvent*>(evento);
        return CopiaDeTexto<QAccessibleTextInsertEvent>(e, control, e->changePosition(), e->textInserted());
    }
    case QAccessible::TextRemoved: {
        const auto* e = static_cast<QAccessibleTextRemoveEvent*>(evento);
        return CopiaDeTexto<QAccessibleTextRemoveEvent>(e, control, e->changePosition(), e->textRemoved());
    }
    case QAccessible::TextUpdated: {
        const auto* e = static_cast<QAccessibleTextUpdateEvent*>(evento);
        return CopiaDeTexto<QAccessibleTextUpdateEvent>(e, control, e->changePosition(), e->textRemoved(),
                                                        e->textInserted());
    }
    case QAccessible::TableModelChanged:
        return nullptr; // no tables in these windows: such an event is not held
    default:
        return std::make_unique<QAccessibleEvent>(control, evento->type());
    }
}

// The held events of the running step. Qt's update handler is a plain
// function, so the hold is the program's one: steps run one at a time.
struct Retencion
{
    // Counts nested holds; only the outermost one installs the handler and sends the events.
    int profundidad = 0;
    // Tells a real hold from one opened while accessibility was inactive, when only the depth is
    // counted.
    bool reteniendo = false;
    QAccessible::UpdateHandler anterior = nullptr;
    QAccessible::Id pierdeElFoco = 0;
    // The two lists run in parallel: entry i here describes event i below, so they must grow and
    // be emptied together.
    std::vector<AnuncioRetenido> anuncios;
    std::vector<std::unique_ptr<QAccessibleEvent>> eventos;
};

Retencion& LaRetencion()
{
    static Retencion retencion;
    return retencion;
}

void Retener(QAccessibleEvent* evento)
{
    Retencion& retencion = LaRetencion();
    QAccessibleInterface* control = evento->accessibleInterface();
    std::unique_ptr<QAccessibleEvent> copia = control ? Copia(evento, control) : nullptr;
    // Retener has to be uninstalled for this call, or updateAccessibility would lead straight back
    // into it without end. An event sent this way overtakes those already held.
    if (!copia) {
        // What cannot be held goes out at once, by the way it came.
        QAccessible::installUpdateHandler(retencion.anterior);
        QAccessible::updateAccessibility(evento);
        QAccessible::installUpdateHandler(Retener);
        return;
    }
    // The id is kept, not the interface pointer, so the destructor can ask later whether the
    // control still exists.
    retencion.anuncios.push_back({QAccessible::uniqueId(control), evento->type()});
    retencion.eventos.push_back(std::move(copia));
}

QAccessible::Id ControlConFoco()
{
    QWidget* foco = QApplication::focusWidget();
    QAccessibleInterface* control = foco ? QAccessible::queryAccessibleInterface(foco) : nullptr;
    // An id of 0 stands for no focused control or one without an interface.
    return control ? QAccessible::uniqueId(control) : 0;
}

} // namespace

std::vector<std::size_t> OrdenDeSalida(const std::vector<AnuncioRetenido>& anuncios, QAccessible::Id pierdeElFoco)
{
    // The size of the list means that no focus event was found. With several, the last one wins,
    // as it shows where the focus ended up.
    std::size_t foco = anuncios.size();
    for (std::size_t i = 0; i < anuncios.size(); ++i) {
        if (anuncios[i].tipo == QAccessible::Focus)
            foco = i;
    }
    std::vector<std::size_t> orden;
    orden.reserve(anuncios.size());
    if (foco == anuncios.size()) {
        for (std::size_t i = 0; i < anuncios.size(); ++i)
            orden.push_back(i);
        return orden;
    }
    const QAccessible::Id recibeElFoco = anuncios[foco].control;
    std::vector<std::size_t> despues;
    for (std::size_t i = 0; i < foco; ++i) {
        const AnuncioRetenido& anuncio = anuncios[i];
        // Before the focus event, what concerns the control losing focus waits, and so do text
        // events of the control gaining it. Say A loses focus to B and the events are A value, C
        // state, B text, B focus, A state: the order becomes 1, 3, 0, 2, 4.
        const bool esperan = anuncio.control == pierdeElFoco ||
                             (anuncio.control == recibeElFoco && EsDeTexto(anuncio.tipo));
        (esperan ? despues : orden).push_back(i);
    }
    orden.push_back(foco);
    orden.insert(orden.end(), despues.begin(), despues.end());
    for (std::size_t i = foco + 1; i < anuncios.size(); ++i)
        orden.push_back(i);
    return orden;
}

AnunciosRetenidos::AnunciosRetenidos()
{
    Retencion& retencion = LaRetencion();
    // The depth is raised even when accessibility is inactive, because the destructor lowers it in
    // every case.
    if (retencion.profundidad++ > 0 || !QAccessible::isActive())
        return;
    retencion.reteniendo = true;
    // The focus must be noted before the step runs, since the step may move it.
    retencion.pierdeElFoco = ControlConFoco();
    retencion.anterior = QAccessible::installUpdateHandler(Retener);
}

AnunciosRetenidos::~AnunciosRetenidos()
{
    Retencion& retencion = LaRetencion();
    if (--retencion.profundidad > 0 || !retencion.reteniendo)
        return;
    retencion.reteniendo = false;
    // Restoring the handler comes before sending; otherwise Retener would catch the copies and
    // hold them again.
    QAccessible::installUpdateHandler(retencion.anterior);
    // The lists are taken out of the shared state first, so a hold opened while these events are
    // being sent starts with empty ones.
    const std::vector<AnuncioRetenido> anuncios = std::move(retencion.anuncios);
    const std::vector<std::unique_ptr<QAccessibleEvent>> eventos = std::move(retencion.eventos);
    retencion.anuncios.clear();
    retencion.eventos.clear();
    for (std::size_t i : OrdenDeSalida(anuncios, retencion.pierdeElFoco)) {
        // A control destroyed meanwhile has nothing more to say.
        if (QAccessible::accessibleInterface(anuncios[i].control))
            QAccessible::updateAccessibility(eventos[i].get());
    }
}
