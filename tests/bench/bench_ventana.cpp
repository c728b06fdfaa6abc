// Enter in a field of the real main window (offscreen) that holds one
// megabyte of digits: from the key to the echo on screen. Run:
//   build/tests/bench/bench_ventana
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include "UnidadBrenmora.h"
#include "modo_flotante.h"

namespace {

constexpr qsizetype kMega = qsizetype(1) << 20;

QString MegaDeCifras()
{
    QString texto;
    texto.reserve(kMega);
    while (texto.size() < kMega)
        texto += QLatin1String("1234567890");
    texto.truncate(kMega);
    return texto;
}

// Shows the window, waits until it is active and gives back EditI1.
QLineEdit* MostrarConCampo(TFormBrenmora& ventana)
{
    ventana.show();
    ventana.activateWindow();
    (void)QTest::qWaitForWindowActive(&ventana);
    return ventana.findChild<QLineEdit*>(QStringLiteral("EditI1"));
}

// The window shown, the field holding the megabyte and the focus, all
// painted; only the Enter and what it repaints are timed.
void EnterConUnMegaDeCifras(benchmark::State& estado)
{
    TFormBrenmora ventana;
    QLineEdit* campo = MostrarConCampo(ventana);
    const QString mega = MegaDeCifras();
    for (auto _ : estado) {
        estado.PauseTiming();
        campo->setText(mega);
        campo->setFocus();
        QCoreApplication::processEvents();
        estado.ResumeTiming();
        QTest::keyClick(ventana.windowHandle(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    if (campo->text() != QLatin1String("INF A"))
        estado.SkipWithError("the field does not show the echo of the megabyte");
}
BENCHMARK(EnterConUnMegaDeCifras)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// For comparison: the same megabyte pasted into the field with Ctrl+V, all
// of it Qt's own work.
void PegarUnMegaDeCifras(benchmark::State& estado)
{
    TFormBrenmora ventana;
    QLineEdit* campo = MostrarConCampo(ventana);
    QGuiApplication::clipboard()->setText(MegaDeCifras());
    for (auto _ : estado) {
        estado.PauseTiming();
        campo->clear();
        campo->setFocus();
        QCoreApplication::processEvents();
        estado.ResumeTiming();
        QTest::keyClick(ventana.windowHandle(), Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(PegarUnMegaDeCifras)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    EstablecerModoFlotante();
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
