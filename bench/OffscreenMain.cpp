// The main of the benchmarks that need widgets: a headless application
// object around Google Benchmark's run. A modal box that a benchmark would
// open, with nobody to answer it, ends the run with its text.
#include "platform/widgets/Application.h"

#include "common/ModalWatchdog.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Painted as the program paints.
    RepaintWithoutCoveredAreas();
    QApplication application(argc, argv);
    const TModalWatchdog watchdog;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
