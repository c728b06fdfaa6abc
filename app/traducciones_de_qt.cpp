/*
 * Looks for a Qt base catalogue that suits the region, then for the Spanish one, and installs the
 * first that loads.
 */
#include "traducciones_de_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* CargarTraduccionesDeQt(QCoreApplication& aplicacion, const QLocale& region)
{
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString catalogo = QStringLiteral("qtbase");
    const QString separador = QStringLiteral("_");
    auto* traductor = new QTranslator(&aplicacion);
    if (!traductor->load(region, catalogo, separador, carpeta)
        && !traductor->load(QLocale(QLocale::Spanish), catalogo, separador, carpeta)) {
        // Deleting it also takes it off the application's list of children, so it is not destroyed
        // twice.
        delete traductor;
        return nullptr;
    }
    QCoreApplication::installTranslator(traductor);
    return traductor;
}
