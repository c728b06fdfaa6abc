#include "ventanas.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "icono_del_programa.h"
#include "lectura_de_imagenes.h"

void Ventanas::SetUp()
{
    // The program gives its icon to every window (arranque.h).
    QGuiApplication::setWindowIcon(LeerIcono(QString::fromLatin1(kIconoDelPrograma)));
    FormBrenmora = new TFormBrenmora;
    FormAcercaDe = new TFormAcercaDe;
    FormBrenmora->show();
    FormBrenmora->activateWindow(); // for an X server without a window manager
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormBrenmora));
}

void Ventanas::TearDown()
{
    delete FormAcercaDe;
    FormAcercaDe = nullptr;
    delete FormBrenmora;
    FormBrenmora = nullptr;
}

QString Ventanas::Texto(const char* etiqueta) const
{
    return Buscar<QLabel>(etiqueta)->text();
}

QLabel* Ventanas::LineaDeAyuda() const
{
    QLabel* sinNombre = nullptr;
    for (QLabel* etiqueta : FormBrenmora->findChildren<QLabel*>()) {
        if (etiqueta->objectName().isEmpty()) {
            EXPECT_EQ(sinNombre, nullptr) << "more than one label without a name";
            sinNombre = etiqueta;
        }
    }
    EXPECT_NE(sinNombre, nullptr);
    return sinNombre;
}

void Ventanas::Pulsar(Qt::Key tecla, Qt::KeyboardModifiers modificadores)
{
    QTest::keyClick(FormBrenmora->windowHandle(), tecla, modificadores);
}

void Ventanas::Escribir(const char* texto)
{
    for (const char* c = texto; *c; ++c)
        QTest::keyClick(FormBrenmora->windowHandle(), *c);
}

void Ventanas::Confirmar(const char* texto)
{
    Escribir(texto);
    Pulsar(Qt::Key_Return);
}

void Ventanas::Clic(QWidget* control, QPoint donde)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, donde);
}

void Ventanas::MoverRaton(QWidget* control, QPoint donde)
{
    QTest::mouseMove(control, donde);
}

VigiaDeCajas::VigiaDeCajas()
{
    qApp->installEventFilter(this);
}

bool VigiaDeCajas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::Show)
        return false;
    if (auto* caja = qobject_cast<QMessageBox*>(objeto)) {
        // Its loop starts once it is shown: pressing OK before would leave it
        // waiting for a press that has already happened.
        QTimer::singleShot(0, this, [this, caja = QPointer<QMessageBox>(caja)] { Atender(caja); });
    }
    return false;
}

void VigiaDeCajas::Atender(QMessageBox* caja)
{
    if (!caja || !caja->isVisible())
        return;
    ++cuantas_;
    vista_ = CajaVista{caja->windowTitle(), caja->text(), caja->icon(), caja->standardButtons(),
                       caja->windowModality(), caja->textFormat()};
    if (QAbstractButton* ok = caja->button(QMessageBox::Ok))
        ok->click();
    else
        caja->reject();
}

void Pegar(const QString& texto)
{
    QGuiApplication::clipboard()->setText(texto);
    QTest::keyClick(FormBrenmora->windowHandle(), Qt::Key_V, Qt::ControlModifier);
}

void AlAbrirseAcercaDe(std::function<void()> accion)
{
    QTimer::singleShot(0, [accion] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(FormAcercaDe));
        accion();
        if (FormAcercaDe->isVisible())
            FormAcercaDe->close();
    });
}
