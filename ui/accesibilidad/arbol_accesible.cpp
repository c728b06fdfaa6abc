/*
 * Supplies Qt with the accessible views of registered windows and of pictures. A registration
 * records a class and its role in one shared list and installs Fabrica; when Qt later asks for a
 * control's view, Fabrica looks the class name up in that list. A window's view filters Qt's own
 * child list, and the test that drops pictures uses the same name that a picture's view reports,
 * so a picture left in the tree has a name.
 */
#include "arbol_accesible.h"

#include <vector>

#include <QAccessibleWidget>
#include <QFrame>
#include <QMetaObject>

#include "figura.h"
#include "imagen.h"

namespace {

QString NombreDeImagen(const Imagen* imagen)
{
    const QString nombre = imagen->accessibleName();
    return nombre.isEmpty() ? imagen->toolTip() : nombre;
}

// The last test compares the exact class, not its descendants: a QLabel is a QFrame too, but it
// has a meta-object of its own and stays.
bool EsDecoracion(const QObject* control)
{
    if (qobject_cast<const Figura*>(control))
        return true;
    if (const auto* imagen = qobject_cast<const Imagen*>(control))
        return NombreDeImagen(imagen).isEmpty();
    // A frame of no kind of its own, with no caption: a divider.
    return control->metaObject() == &QFrame::staticMetaObject;
}

// A window whose children are Qt's, less the decoration.
class VentanaAccesible : public QAccessibleWidget
{
public:
    VentanaAccesible(QWidget* ventana, QAccessible::Role papel) : QAccessibleWidget(ventana, papel) {}

    int childCount() const override { return static_cast<int>(Hijos().size()); }

    QAccessibleInterface* child(int indice) const override
    {
        const QList<QAccessibleInterface*> hijos = Hijos();
        return indice >= 0 && indice < hijos.size() ? hijos.at(indice) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* hijo) const override
    {
        return static_cast<int>(Hijos().indexOf(const_cast<QAccessibleInterface*>(hijo)));
    }

private:
    // Built afresh on each call, so the answers follow the present children. Indexes are those of
    // the filtered list: with a shape, a label and a field, childCount() is 2, child(0) is the
    // label and child(2) is null.
    QList<QAccessibleInterface*> Hijos() const
    {
        QList<QAccessibleInterface*> hijos;
        const int todos = QAccessibleWidget::childCount();
        for (int i = 0; i < todos; ++i) {
            QAccessibleInterface* hijo = QAccessibleWidget::child(i);
            if (hijo && !EsDecoracion(hijo->object()))
                hijos.append(hijo);
        }
        return hijos;
    }
};

class ImagenAccesible : public QAccessibleWidget
{
public:
    explicit ImagenAccesible(Imagen* imagen) : QAccessibleWidget(imagen, QAccessible::Graphic) {}

    QString text(QAccessible::Text que) const override
    {
        switch (que) {
        case QAccessible::Name:
            return NombreDeImagen(imagen());
        case QAccessible::Description:
            // Qt would repeat the hint that already names the picture.
            return imagen()->accessibleDescription();
        default:
            return QAccessibleWidget::text(que);
        }
    }

    QStringList actionNames() const override
    {
        QStringList acciones = QAccessibleWidget::actionNames();
        if (imagen()->pulsable())
            acciones.prepend(pressAction());
        return acciones;
    }

    void doAction(const QString& accion) override
    {
        if (accion != pressAction() || !imagen()->pulsable()) {
            QAccessibleWidget::doAction(accion);
            return;
        }
        // Later, as Qt's buttons press: the click may open a modal window,
        // and the caller waits for its answer until this returns.
        QMetaObject::invokeMethod(imagen(), &Imagen::clic, Qt::QueuedConnection);
    }

private:
    Imagen* imagen() const { return static_cast<Imagen*>(widget()); }
};

struct VentanaRegistrada
{
    // Held as a pointer, so the meta-object must outlive the list; a class's staticMetaObject
    // does.
    const QMetaObject* clase;
    QAccessible::Role papel;
};

std::vector<VentanaRegistrada>& VentanasRegistradas()
{
    static std::vector<VentanaRegistrada> ventanas;
    return ventanas;
}

// Qt asks with the object's own class name first and then with those of its bases, so a class
// derived from a registered one gets that view too. Null leaves the control to other factories and
// to Qt's own view.
QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto)
{
    for (const VentanaRegistrada& ventana : VentanasRegistradas()) {
        if (clase == QLatin1String(ventana.clase->className()))
            return new VentanaAccesible(static_cast<QWidget*>(objeto), ventana.papel);
    }
    if (clase == QLatin1String(Imagen::staticMetaObject.className()))
        return new ImagenAccesible(static_cast<Imagen*>(objeto));
    return nullptr;
}

} // namespace

void RegistrarVentanaAccesible(const QMetaObject& clase, QAccessible::Role papel)
{
    std::vector<VentanaRegistrada>& ventanas = VentanasRegistradas();
    for (const VentanaRegistrada& ventana : ventanas) {
        // The first registration of a class wins: a later one with another role is ignored.
        if (ventana.clase == &clase)
            return;
    }
    ventanas.push_back({&clase, papel});
    QAccessible::installFactory(Fabrica);
}
