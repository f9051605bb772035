// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the number texts, of one reading, and of one tick of each timer on a window that
// holds a full reading on every page (a tick that changes nothing).
#include "app/main_window.h"
#include "codes/number_text.h"
#include "codes/resistance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

app::TDirenc *g_window = nullptr;

void BM_GeneralNumberText(benchmark::State &state) {
    double x = 4700;
    for (auto _ : state)
        benchmark::DoNotOptimize(codes::generalNumberText(x));
}
BENCHMARK(BM_GeneralNumberText);

void BM_GroupedNumberText(benchmark::State &state) {
    double x = 0.0000047;
    for (auto _ : state)
        benchmark::DoNotOptimize(codes::groupedNumberText(x));
}
BENCHMARK(BM_GroupedNumberText);

void BM_StripTrailingZeros(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(codes::StripTrailingZeros("99.000,0000000000"));
}
BENCHMARK(BM_StripTrailingZeros);

void BM_ResistanceTexts(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(codes::resistanceTexts("999", "1000000"));
}
BENCHMARK(BM_ResistanceTexts);

template <void (app::TDirenc::*Tick)()> void BM_Tick(benchmark::State &state) {
    for (auto _ : state)
        (g_window->*Tick)();
}
BENCHMARK(BM_Tick<&app::TDirenc::Timer1Timer>)->Name("Timer1Timer (four-band results)");
BENCHMARK(BM_Tick<&app::TDirenc::Timer2Timer>)->Name("Timer2Timer (five-band results)");
BENCHMARK(BM_Tick<&app::TDirenc::Timer5Timer>)->Name("Timer5Timer (polyester results)");
BENCHMARK(BM_Tick<&app::TDirenc::Timer6Timer>)->Name("Timer6Timer (band markers)");
BENCHMARK(BM_Tick<&app::TDirenc::Timer7Timer>)->Name("Timer7Timer (trimmer look-up)");

void click(const char *name) {
    QTest::mouseClick(g_window->findChild<QAbstractButton *>(QString::fromLatin1(name)),
                      Qt::LeftButton);
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app::TDirenc window;
    g_window = &window;
    window.show();
    for (const char *p :
         {"Panel16", "Panel29", "Panel34", "Panel39", "Panel60", "Panel73", "Panel91", "Panel77",
          "Panel86", "Panel241", "Panel254", "Panel257", "Panel262", "Panel264"})
        click(p);
    QTest::qWait(600); // every page shows its results
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
