// SPDX-License-Identifier: GPL-3.0-or-later
// From asking for the print preview of a long label sheet (E192 from 0,1 Ω to 10 MΩ: 1537 labels
// on 65 pages) to its first page on screen: Qt's preview dialog, which paints every page before
// it shows one, against the page's own, which paints the pages in view.
#include "toolbox/label_print_preview.h"
#include "toolbox/label_sheet.h"

#include "codes/e_series.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <benchmark/benchmark.h>

namespace {

toolbox::LabelSheet longSheet() {
    toolbox::LabelSheet sheet{.values = {}, .grid = toolbox::kLabelPresets[0].grid};
    for (const codes::Decimal &v : toolbox::seriesLabelValues(
             *codes::seriesNamed("E192"), codes::Decimal{1, -1}, codes::Decimal{1, 7}))
        sheet.values.emplace_back(v);
    return sheet;
}

void qtPreviewDialog(benchmark::State &state) {
    const toolbox::LabelSheet sheet = longSheet();
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewDialog dialog(&printer);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                         [&sheet](QPrinter *p) { toolbox::printLabelSheet(sheet, *p); });
        dialog.resize(720, 900);
        dialog.show();
        benchmark::DoNotOptimize(dialog.grab());
    }
    state.counters["pages"] = toolbox::pageCount(sheet);
}

void pagesInView(benchmark::State &state) {
    const toolbox::LabelSheet sheet = longSheet();
    int painted = 0;
    for (auto _ : state) {
        toolbox::LabelPrintPreview preview(sheet);
        preview.show();
        benchmark::DoNotOptimize(preview.grab());
        painted = preview.pagesPainted();
    }
    state.counters["pages"] = toolbox::pageCount(sheet);
    state.counters["pages_painted"] = painted;
}

} // namespace

BENCHMARK(qtPreviewDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(pagesInView)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
