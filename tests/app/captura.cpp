// Test helper: saves a picture of one X11 window (on Windows, of one window;
// 0: the screen) as PNG, or PPM for a name ending in .ppm, and prints the colour
// of the given points of it (window coordinates), one "#rrggbb" a line; or,
// with --buscar, the first point of the given colour, row by row, outside
// the rectangles FUERA if any are given, as "X Y LARGO", LARGO being how many
// pixels of that colour run to the right from it, at least MINIMO if given
// (exit code 1 if there is no such point); or, with --recorte, a picture of only that rectangle of
// the window.
//   captura VENTANA ARCHIVO.png [X,Y ...]
//   captura --buscar '#rrggbb[,MINIMO]' VENTANA ARCHIVO.png [X,Y,ANCHO,ALTO ...]
//   captura --recorte X,Y,ANCHO,ALTO VENTANA ARCHIVO.png
#include <algorithm>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication aplicacion(argc, argv);
    QStringList argumentos = QCoreApplication::arguments();
    QTextStream error(stderr);
    QColor buscado;
    int minimo = 1;
    if (argumentos.value(1) == QLatin1String("--buscar")) {
        const QStringList busqueda = argumentos.value(2).split(u',');
        buscado = QColor::fromString(busqueda.value(0));
        minimo = busqueda.size() > 1 ? busqueda.at(1).toInt() : 1;
        argumentos.remove(1, 2);
    }
    QStringList recorte = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("-1")};
    const bool recortada = argumentos.value(1) == QLatin1String("--recorte");
    if (recortada) {
        recorte = argumentos.value(2).split(u',');
        argumentos.remove(1, 2);
    }
    if (argumentos.size() < 3 || recorte.size() != 4 || (recortada && argumentos.size() > 3)) {
        error << "uso: captura VENTANA ARCHIVO.png [X,Y ...] | captura --buscar '#rrggbb[,MINIMO]' VENTANA ARCHIVO.png [X,Y,ANCHO,ALTO ...]"
                 " | captura --recorte X,Y,ANCHO,ALTO VENTANA ARCHIVO.png\n";
        return 2;
    }
    bool valida = false;
    const WId ventana = argumentos.at(1).toULongLong(&valida, 0);
    if (!valida) {
        error << "not a window id: " << argumentos.at(1) << '\n';
        return 2;
    }
    const QImage imagen = QGuiApplication::primaryScreen()
                              ->grabWindow(ventana, recorte[0].toInt(), recorte[1].toInt(), recorte[2].toInt(),
                                           recorte[3].toInt())
                              .toImage();
    if (imagen.isNull() || !imagen.save(argumentos.at(2))) {
        error << "could not grab window " << argumentos.at(1) << " into " << argumentos.at(2) << '\n';
        return 1;
    }
    QTextStream salida(stdout);
    if (buscado.isValid()) {
        QList<QRect> excluidos;
        for (qsizetype i = 3; i < argumentos.size(); ++i) {
            const QStringList fuera = argumentos.at(i).split(u',');
            if (fuera.size() != 4) {
                error << "not a rectangle: " << argumentos.at(i) << '\n';
                return 2;
            }
            excluidos.append(QRect(fuera[0].toInt(), fuera[1].toInt(), fuera[2].toInt(), fuera[3].toInt()));
        }
        auto es = [&](int x, int y) { return imagen.pixelColor(x, y).rgb() == buscado.rgb(); };
        auto excluido = [&](int x, int y) {
            return std::any_of(excluidos.cbegin(), excluidos.cend(), [x, y](const QRect& r) { return r.contains(x, y); });
        };
        for (int y = 0; y < imagen.height(); ++y) {
            for (int x = 0; x < imagen.width(); ++x) {
                if (es(x, y) && !excluido(x, y)) {
                    int largo = 1;
                    while (x + largo < imagen.width() && es(x + largo, y))
                        ++largo;
                    if (largo >= minimo) {
                        salida << x << ' ' << y << ' ' << largo << '\n';
                        return 0;
                    }
                    x += largo - 1;
                }
            }
        }
        return 1;
    }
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
