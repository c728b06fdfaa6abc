// Test helper: saves a picture of one X11 window as PNG and prints the colour
// of the given points of it (window coordinates), one "#rrggbb" a line.
//   captura VENTANA ARCHIVO.png [X,Y ...]
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication aplicacion(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    QTextStream error(stderr);
    if (argumentos.size() < 3) {
        error << "uso: captura VENTANA ARCHIVO.png [X,Y ...]\n";
        return 2;
    }
    bool valida = false;
    const WId ventana = argumentos.at(1).toULongLong(&valida, 0);
    if (!valida) {
        error << "not a window id: " << argumentos.at(1) << '\n';
        return 2;
    }
    const QImage imagen = QGuiApplication::primaryScreen()->grabWindow(ventana).toImage();
    if (imagen.isNull() || !imagen.save(argumentos.at(2), "PNG")) {
        error << "could not grab window " << argumentos.at(1) << " into " << argumentos.at(2) << '\n';
        return 1;
    }
    QTextStream salida(stdout);
    for (qsizetype i = 3; i < argumentos.size(); ++i) {
        const QStringList xy = argumentos.at(i).split(u',');
        const int x = xy.value(0).toInt();
        const int y = xy.value(1).toInt();
        if (xy.size() != 2 || !imagen.valid(x, y)) {
            error << "point outside the window: " << argumentos.at(i) << '\n';
            return 2;
        }
        salida << imagen.pixelColor(x, y).name() << '\n';
    }
    return 0;
}
