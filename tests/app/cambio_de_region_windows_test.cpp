// Windows announces changed regional settings with WM_SETTINGCHANGE: the
// thread's locale goes back to the user's default and the separators are
// read again, so the next number follows the user's new settings while texts
// already on screen stay.
//
// Wine hands a running process no such announcement when the settings
// change, so the test changes the user's settings itself (SetLocaleInfoW,
// which the running process sees at once) and gives the message to the
// application's native event filters as Qt's Windows platform gives every
// message a window receives.
#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "UnidadBrenmora.h"
#include "cambio_de_region.h"
#include "crear_ventana.h"
#include "numeros.h"
#include "ajustes_del_usuario_windows.h"
#include "separadores_de_prueba.h"

namespace {

constexpr LCID kAleman = 0x0407;

// The user's symbols set as Windows' own settings set them (SetLocaleInfoW,
// which this process sees at once), and the thread's locale, put back as they
// were when the test ends; the registry then as it was (a setting the user
// never made stays unmade).
class AjustesVistos {
public:
    AjustesVistos()
    {
        for (std::size_t i = 0; i < kAjustes.size(); ++i)
            vistos_[i] = Leer(kAjustes[i]);
    }
    ~AjustesVistos()
    {
        for (std::size_t i = 0; i < kAjustes.size(); ++i)
            SetLocaleInfoW(LOCALE_USER_DEFAULT, kAjustes[i], vistos_[i].c_str());
        SetThreadLocale(hilo_);
    }
    AjustesVistos(const AjustesVistos&) = delete;
    AjustesVistos& operator=(const AjustesVistos&) = delete;

    static bool Poner(const wchar_t* decimal, const wchar_t* miles)
    {
        return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal)
            && SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, miles);
    }

private:
    static constexpr std::array<LCTYPE, 2> kAjustes = {LOCALE_SDECIMAL, LOCALE_STHOUSAND};

    static std::wstring Leer(LCTYPE ajuste)
    {
        wchar_t texto[80] = {};
        GetLocaleInfoW(LOCALE_USER_DEFAULT, ajuste, texto, 80);
        return texto;
    }

    // First made, last put back.
    AjustesDelUsuario registro_;
    const LCID hilo_ = GetThreadLocale();
    std::array<std::wstring, 2> vistos_;
};

// The main window as the program runs it, both filters in place, on a thread
// whose locale is German (",", "."), not the user's: the locale a thread may
// still have after the user chose another.
class CambioDeRegionEnWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SetThreadLocale(kAleman));
        LeerSeparadores();
        qApp->installEventFilter(&cambioDeRegion_);
        qApp->installNativeEventFilter(&cambioDeRegionEnWindows_);
        CrearVentana<TFormBrenmora>(FormBrenmora);
    }
    void TearDown() override
    {
        DestruirVentana(FormBrenmora);
    }
    // A message as a top-level window of the program receives it.
    static void Recibir(UINT mensaje, LPARAM parametro)
    {
        MSG msg{};
        msg.message = mensaje;
        msg.lParam = parametro;
        qintptr resultado = 0;
        EXPECT_FALSE(QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &msg, &resultado));
    }
    static QString Texto(const char* nombre) { return FormBrenmora->findChild<QWidget*>(nombre)->property("text").toString(); }
    static void Confirmar(const char* nombre, const char* texto)
    {
        auto* campo = FormBrenmora->findChild<QLineEdit*>(nombre);
        campo->clear();
        QTest::keyClicks(campo, QString::fromLatin1(texto));
        QTest::keyClick(campo, Qt::Key_Return);
    }

private:
    AjustesVistos ajustes_;
    SeparadoresDePrueba separadores_;
    CambioDeRegion cambioDeRegion_;
    CambioDeRegionEnWindows cambioDeRegionEnWindows_;
};

TEST_F(CambioDeRegionEnWindowsTest, LaSiguienteCifraSigueALosAjustesNuevosDelUsuario)
{
    Confirmar("EditI1", "2.5");
    ASSERT_EQ(Texto("EditI1"), QStringLiteral("2,5 A"));

    ASSERT_TRUE(AjustesVistos::Poner(L";", L"'"));
    Recibir(WM_SETTINGCHANGE, reinterpret_cast<LPARAM>(L"intl"));

    EXPECT_EQ(Texto("EditI1"), QStringLiteral("2,5 A")); // what is on screen stays
    Confirmar("EditI2", "4000");
    Confirmar("EditD", "0.001");
    Confirmar("EditL", "1000");
    EXPECT_EQ(Texto("EditD"), QStringLiteral("0;001 m"));
    EXPECT_EQ(Texto("LabelFuerzaN"), QStringLiteral("2'000;00 N"));
    EXPECT_EQ(Texto("LabelFuerzaKgf"), QStringLiteral("204;08 Kgf"));
}

TEST_F(CambioDeRegionEnWindowsTest, OtrosMensajesNoLeenLosAjustes)
{
    ASSERT_TRUE(AjustesVistos::Poner(L";", L"'"));
    Recibir(WM_TIMECHANGE, 0);
    Confirmar("EditI1", "2.5");
    EXPECT_EQ(Texto("EditI1"), QStringLiteral("2,5 A"));
}

} // namespace
