// The information window: the form of UnidadAcercaDe.ui, three lines of
// bold text. It has no buttons and no key handling of its own, so Escape
// and Enter do nothing in it (a Qt dialog would close on Escape); it closes
// only by its close box, its system menu or Alt+F4.
#pragma once

#include <memory>

#include <QDialog>

namespace Ui {
class TFormAcercaDe;
}

class TFormAcercaDe : public QDialog
{
    Q_OBJECT

public:
    // Builds the window hidden.
    explicit TFormAcercaDe(QWidget* parent = nullptr);
    ~TFormAcercaDe() override;

    // Shows the window modally over dueno, with dueno's icon and without a
    // taskbar entry of its own, and waits until it closes; dueno is then
    // active again, its focus where it was. The first showing centres the
    // window on the screen; later ones keep the place where it was left.
    void MostrarModal(QWidget* dueno);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    std::unique_ptr<Ui::TFormAcercaDe> ui;
    bool colocada_ = false;
};

// The information window, set by the application before it is built.
extern TFormAcercaDe* FormAcercaDe;
