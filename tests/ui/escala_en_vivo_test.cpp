// A window whose scale changes while it is shown looks exactly as a window
// started at that scale: the same faces, the same fitted labels, the same
// pictures, pixel for pixel. The scale is changed under the running windows
// with Qt's own scaling, which, as an output's new scale under Wayland or a
// new Xft.dpi, sends the window no event of its own.
#include <QtGui/private/qhighdpiscaling_p.h>

#include <QStyleHints>

#include "ventanas.h"

namespace {

class EscalaEnVivo : public Ventanas
{
protected:
    // A steady caret: a blinking one may be drawn in one grab and not in
    // the other, and under emulation the two are seconds apart.
    void SetUp() override
    {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        Ventanas::SetUp();
    }

    // Back to scale 1, where the test starts, for the tests after it.
    void TearDown() override
    {
        Ventanas::TearDown();
        if (cambiada_)
            QHighDpiScaling::setGlobalFactor(1);
        QGuiApplication::styleHints()->setCursorFlashTime(parpadeo_);
    }

    void CambiarEscala(qreal escala)
    {
        cambiada_ = true;
        QHighDpiScaling::setGlobalFactor(escala);
        FormBrenmora->update();
    }

    // The windows built and shown anew, as at a fresh start.
    void Rehacer()
    {
        Ventanas::TearDown();
        Ventanas::SetUp();
    }

    static QImage Captura() { return FormBrenmora->grab().toImage(); }

private:
    bool cambiada_ = false;
    const int parpadeo_ = QGuiApplication::styleHints()->cursorFlashTime();
};

TEST_F(EscalaEnVivo, LaVentanaQuedaComoRecienAbiertaALaNuevaEscala)
{
    if (FormBrenmora->devicePixelRatioF() != 1)
        GTEST_SKIP() << "starts from a screen of scale 1";
    // From a fresh start at each scale to the next.
    for (const qreal escala : {2.0, 1.5, 1.25, 1.0}) {
        CambiarEscala(escala);
        // The status caption is in the face of the scale once the window has
        // followed it.
        const QString cara = escala == 1 ? QStringLiteral("MS Sans Serif") : QStringLiteral("Tahoma");
        ASSERT_TRUE(QTest::qWaitFor([&] { return Buscar<QLabel>("Label6")->font().family() == cara; }))
            << "at " << escala;
        ASSERT_EQ(FormBrenmora->devicePixelRatioF(), escala);
        const QImage enVivo = Captura();
        std::vector<QRect> etiquetasEnVivo;
        for (const QLabel* etiqueta : FormBrenmora->findChildren<QLabel*>())
            etiquetasEnVivo.push_back(etiqueta->geometry());

        Rehacer();
        std::vector<QRect> etiquetas;
        for (const QLabel* etiqueta : FormBrenmora->findChildren<QLabel*>())
            etiquetas.push_back(etiqueta->geometry());
        EXPECT_EQ(etiquetasEnVivo, etiquetas) << "at " << escala;
        EXPECT_TRUE(enVivo == Captura()) << "at " << escala;
    }
}

} // namespace
