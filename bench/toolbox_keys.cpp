// SPDX-License-Identifier: GPL-3.0-or-later
// From a keystroke on each page of the tools window to the answer on screen: the key event, the
// answer worked out (Birleşim's search in its worker, waited for) and the page painted at once.
#include "toolbox/tools_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// What a page is given before the keys, and where its answer shows while a worker is busy.
struct Page {
    const char *name;
    const char *control;              // takes the keys
    const char *given = nullptr;      // "objectName=text", a line edit filled first
    const char *source = nullptr;     // "objectName=index", a choice made first
    const char *busyStatus = nullptr; // a label that says kBusy until the answer is in
};

// Birleşim's status while its worker searches.
const char *const kBusy = "Aranıyor…";

// A parts list of 400 resistors and capacitors in 200 lines, for Liste's checks.
QString writePartsList(const QTemporaryDir &dir) {
    const QString path = dir.filePath(QStringLiteral("board.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    const struct {
        char kind;
        const char *value;
    } rows[] = {{'R', "10k"}, {'R', "4k7"},    {'R', "5k"}, {'C', "100n"},
                {'C', "22p"}, {'R', "80k 1%"}, {'C', "1u"}, {'R', "330"}};
    file.write("Reference;Value\n");
    for (int i = 0; i < 200; ++i) {
        const auto &row = rows[static_cast<std::size_t>(i) % std::size(rows)];
        file.write(QStringLiteral("%1%2,%1%3;%4\n")
                       .arg(QChar::fromLatin1(row.kind))
                       .arg(2 * i + 1)
                       .arg(2 * i + 2)
                       .arg(QLatin1String(row.value))
                       .toUtf8());
    }
    return path;
}

class Window {
public:
    explicit Window(const Page &p) {
        m_window.show();
        (void)QTest::qWaitForWindowExposed(&m_window);
        m_page = m_window.findChild<QWidget *>(QLatin1String(p.name));
        if (std::strcmp(p.name, "partsListPage") == 0)
            m_window.openPartsList(writePartsList(m_dir));
        m_window.findChild<QTabWidget *>(QStringLiteral("pages"))->setCurrentWidget(m_page);
        if (p.source) {
            const QList<QByteArray> nameAndIndex = QByteArray(p.source).split('=');
            m_window.findChild<QComboBox *>(QLatin1String(nameAndIndex[0]))
                ->setCurrentIndex(nameAndIndex[1].toInt());
        }
        if (p.given) {
            const QList<QByteArray> nameAndText = QByteArray(p.given).split('=');
            m_window.findChild<QWidget *>(QLatin1String(nameAndText[0]))
                ->setProperty("text", QString::fromUtf8(nameAndText[1]));
        }
        m_control = m_window.findChild<QWidget *>(QLatin1String(p.control));
        if (p.busyStatus)
            m_busy = m_window.findChild<QLabel *>(QLatin1String(p.busyStatus));
        if (!m_page || !m_control || (p.busyStatus && !m_busy))
            qFatal("no %s or %s on the tools window", p.name, p.control);
        m_control->setFocus();
    }
    QWidget *control() const { return m_control; }
    // Waits for a worker's answer, then paints the page.
    void answer() {
        while (m_busy && m_busy->text() == QString::fromUtf8(kBusy))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        m_page->repaint();
    }

private:
    QTemporaryDir m_dir;
    toolbox::ToolsWindow m_window;
    QWidget *m_page = nullptr;
    QWidget *m_control = nullptr;
    QLabel *m_busy = nullptr;
};

// Types text into the page's box one key at a time, then takes it back.
void typing(benchmark::State &state, Page page, const char *text) {
    Window window(page);
    const QByteArray keys(text);
    qsizetype at = 0;
    bool forward = true;
    for (auto _ : state) {
        if (forward)
            QTest::keyClick(window.control(), keys[at]);
        else
            QTest::keyClick(window.control(), Qt::Key_Backspace);
        window.answer();
        at += forward ? 1 : -1;
        if (at == keys.size() || at == 0)
            forward = !forward;
    }
}

// Steps a closed drop-down list down and back up, each step a new answer.
void stepping(benchmark::State &state, Page page) {
    Window window(page);
    bool down = true;
    for (auto _ : state) {
        QTest::keyClick(window.control(), down ? Qt::Key_Down : Qt::Key_Up);
        window.answer();
        down = !down;
    }
}

} // namespace

BENCHMARK_CAPTURE(typing, kodlar_smd_code, Page{"codesPage", "markingEdit"}, "472")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(typing, kodlar_colours, Page{"codesPage", "markingEdit"},
                  "sari mor kirmizi altin")
    ->Unit(benchmark::kMillisecond);
// Birleşim searches in a worker: the time includes the search of E24, two parts, and the table,
// and the CPU time the worker's.
BENCHMARK_CAPTURE(typing, birlesim,
                  Page{.name = "combinationsPage",
                       .control = "targetEdit",
                       .busyStatus = "combinationStatus"},
                  "9k1")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
// Bölücü answers on the GUI thread: ten pairs from E24 with their ranges, powers and drawing.
BENCHMARK_CAPTURE(typing, bolucu,
                  Page{.name = "dividerPage", .control = "voutEdit", .given = "vinEdit=12"}, "3,3")
    ->Unit(benchmark::kMillisecond);
// Liste checks 400 parts again by another rule at each step of Denetim.
BENCHMARK_CAPTURE(stepping, liste, Page{"partsListPage", "checkChoice"})
    ->Unit(benchmark::kMillisecond);
// Etiket lays out a typed list again and paints its preview at each key.
BENCHMARK_CAPTURE(typing, etiket,
                  Page{.name = "labelPage", .control = "valuesEdit", .source = "sourceChoice=1"},
                  "4k7 10k 100 1M 2k2")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    toolbox::prepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
