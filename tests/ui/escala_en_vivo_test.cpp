// A window whose scale changes while it is shown looks exactly as a window
// started at that scale: the same faces, the same fitted labels, the same
// pictures and control frames, pixel for pixel; and it is never drawn at
// the new scale in the old faces. The scale is changed under the running
// windows as an X desktop changes it, through the screen's logical dots per
// inch (Xft.dpi through XSETTINGS), which the offscreen platform announces
// as X11's does. Qt 6.6 and later then announce the window's new ratio and
// draw it again at once; Qt 6.4 announces nothing to the window, which
// follows at its next drawing, asked for here.
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QStyleHints>
#include <QVersionNumber>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

#include "ventanas.h"

namespace {

// The offscreen platform's configuration: its screens and their settings.
using LeerConfiguracion = QJsonObject (*)(QPlatformNativeInterface*);
using PonerConfiguracion = void (*)(const QJsonObject&, QPlatformNativeInterface*);

template <typename Funcion>
Funcion DelPlataforma(const char* nombre)
{
    return reinterpret_cast<Funcion>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration(nombre));
}

// Every screen at the logical dots per inch of the given scale, 96 at 1.
void PonerEscalaDeLasPantallas(qreal escala)
{
    QPlatformNativeInterface* plataforma = QGuiApplication::platformNativeInterface();
    QJsonObject configuracion = DelPlataforma<LeerConfiguracion>("configuration")(plataforma);
    QJsonArray pantallas = configuracion[QStringLiteral("screens")].toArray();
    for (auto pantalla = pantallas.begin(); pantalla != pantallas.end(); ++pantalla) {
        QJsonObject ajustes = pantalla->toObject();
        ajustes[QStringLiteral("logicalDpi")] = qRound(96 * escala);
        *pantalla = ajustes;
    }
    configuracion[QStringLiteral("screens")] = pantallas;
    DelPlataforma<PonerConfiguracion>("setConfiguration")(configuracion, plataforma);
}

// The face and the ratio a label is painted in, each time it is painted;
// lives as long as the label.
class Pinturas : public QObject
{
public:
    explicit Pinturas(QLabel* etiqueta) : QObject(etiqueta), etiqueta_(etiqueta) { etiqueta->installEventFilter(this); }

    // The face of the first painting at the given ratio; empty if none.
    QString PrimeraCaraA(qreal escala) const
    {
        for (const auto& [razon, cara] : vistas_) {
            if (razon == escala)
                return cara;
        }
        return {};
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == etiqueta_ && evento->type() == QEvent::Paint)
            vistas_.emplace_back(etiqueta_->devicePixelRatioF(), etiqueta_->font().family());
        return false;
    }

private:
    QLabel* etiqueta_;
    std::vector<std::pair<qreal, QString>> vistas_;
};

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
            PonerEscalaDeLasPantallas(1);
        QGuiApplication::styleHints()->setCursorFlashTime(parpadeo_);
    }

    void CambiarEscala(qreal escala)
    {
        cambiada_ = true;
        PonerEscalaDeLasPantallas(escala);
        QWindowSystemInterface::flushWindowSystemEvents();
        if (QLibraryInfo::version() < QVersionNumber(6, 6))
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
    if (QGuiApplication::platformName() != u"offscreen")
        GTEST_SKIP() << "changes the scale through the offscreen platform";
    if (FormBrenmora->devicePixelRatioF() != 1)
        GTEST_SKIP() << "starts from a screen of scale 1";
    // From a fresh start at each scale to the next.
    for (const qreal escala : {2.0, 1.5, 1.25, 1.0}) {
        // The status caption, in the face of the scale once the window has
        // followed it.
        const QString cara = escala == 1 ? QStringLiteral("MS Sans Serif") : QStringLiteral("Tahoma");
        QLabel* estado = Buscar<QLabel>("Label6");
        const Pinturas* pinturas = new Pinturas(estado);
        CambiarEscala(escala);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pinturas->PrimeraCaraA(escala).isEmpty(); }))
            << "not painted at " << escala;
        EXPECT_EQ(pinturas->PrimeraCaraA(escala), cara) << "first painted at " << escala;
        ASSERT_EQ(estado->font().family(), cara) << "at " << escala;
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
