// A locale change announced to the application reads the separators again:
// the next echo follows the new region, while texts already on screen stay.
#include <cstdlib>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "UnidadBrenmora.h"
#include "cambio_de_region.h"
#include "crear_ventana.h"
#include "numeros.h"
#include "region_de_prueba.h"
#include "separadores_de_prueba.h"

namespace {

// Each test starts in C.UTF-8; the locale variables and the separators are
// restored afterwards.
class CambioDeRegionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("LC_ALL", "C.UTF-8", 1);
        LeerSeparadores();
        qApp->installEventFilter(&cambioDeRegion_);
        CrearVentana<TFormBrenmora>(FormBrenmora);
    }
    void TearDown() override
    {
        DestruirVentana(FormBrenmora);
    }
    static QLineEdit* Campo(const char* nombre) { return FormBrenmora->findChild<QLineEdit*>(nombre); }
    static void Confirmar(const char* nombre, const char* texto)
    {
        QLineEdit* campo = Campo(nombre);
        campo->clear();
        QTest::keyClicks(campo, QString::fromLatin1(texto));
        QTest::keyClick(campo, Qt::Key_Return);
    }

private:
    RegionDePrueba region_;
    SeparadoresDePrueba separadores_;
    CambioDeRegion cambioDeRegion_;
};

TEST_F(CambioDeRegionTest, LaSiguienteCifraSigueALaRegionNueva)
{
    Confirmar("EditI1", "1.5");
    ASSERT_EQ(Campo("EditI1")->text(), QStringLiteral("1.5 A"));

    ASSERT_TRUE(RegionDePrueba::Instalada("de_DE.UTF-8"));
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    QEvent cambio(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &cambio);

    EXPECT_EQ(Campo("EditI1")->text(), QStringLiteral("1.5 A")); // what is on screen stays
    Confirmar("EditI2", "2.5");
    EXPECT_EQ(Campo("EditI2")->text(), QStringLiteral("2,5 A"));
}

TEST_F(CambioDeRegionTest, OtrosEventosNoLeenLosSeparadores)
{
    ASSERT_TRUE(RegionDePrueba::Instalada("de_DE.UTF-8"));
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    QEvent otro(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &otro);
    Confirmar("EditI1", "2.5");
    EXPECT_EQ(Campo("EditI1")->text(), QStringLiteral("2.5 A"));
}

} // namespace
