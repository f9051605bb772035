// SPDX-License-Identifier: GPL-3.0-or-later
// From a keystroke in the Kodlar box to the answer on screen: the key event, every reading and
// code worked out, and the page painted at once.
#include "toolbox/tools_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// Types text into a page's box one key at a time, then takes it back, the page painted after
// each. A box given beforehand ("vinEdit=12") is filled first.
void keystrokes(benchmark::State &state, const char *pageName, const char *editName,
                const char *text, const char *given = nullptr) {
    toolbox::ToolsWindow window;
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    auto *edit = window.findChild<QLineEdit *>(QLatin1String(editName));
    QWidget *page = window.findChild<QWidget *>(QLatin1String(pageName));
    window.findChild<QTabWidget *>(QStringLiteral("pages"))->setCurrentWidget(page);
    if (given) {
        const QList<QByteArray> nameAndText = QByteArray(given).split('=');
        window.findChild<QLineEdit *>(QLatin1String(nameAndText[0]))
            ->setText(QString::fromUtf8(nameAndText[1]));
    }
    const QByteArray keys(text);
    qsizetype at = 0;
    bool typing = true;
    for (auto _ : state) {
        if (typing)
            QTest::keyClick(edit, keys[at]);
        else
            QTest::keyClick(edit, Qt::Key_Backspace);
        page->repaint();
        at += typing ? 1 : -1;
        if (at == keys.size() || at == 0)
            typing = !typing;
    }
}

} // namespace

BENCHMARK_CAPTURE(keystrokes, smd_code, "codesPage", "markingEdit", "472")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokes, colours, "codesPage", "markingEdit", "sari mor kirmizi altin")
    ->Unit(benchmark::kMillisecond);
// Bölücü answers on the GUI thread: ten pairs from E24 with their ranges, powers and drawing.
BENCHMARK_CAPTURE(keystrokes, divider, "dividerPage", "voutEdit", "3,3", "vinEdit=12")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    toolbox::prepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
