// SPDX-License-Identifier: GPL-3.0-or-later
// Label sheets without the window: which values get a label, where the labels lie on the sheets
// people buy, and what the painted page holds, read back from a PDF by poppler's own tools.
#include "toolbox/label_sheet.h"

#include "toolbox/label_page.h"
#include "toolbox/label_print_preview.h"
#include "toolbox/tools_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "codes/designer_values.h"
#include "codes/iec60062.h"
#include "codes/number_scan.h"

using codes::Decimal;

namespace {

const bool kOffscreenByDefault = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

Decimal value(const char *text) { return *codes::scanNumber(text); }

QStringList shortTexts(const std::vector<Decimal> &values) {
    QStringList out;
    for (const Decimal &v : values)
        out << QString::fromStdString(codes::shortOhmsText(v));
    return out;
}
QStringList shortTexts(const std::vector<toolbox::PartLabel> &labels) {
    QStringList out;
    for (const toolbox::PartLabel &label : labels)
        out << QString::fromStdString(toolbox::labelValueText(label));
    return out;
}

toolbox::PartLabel part(const char *text, codes::PartKind kind) {
    return {*codes::readDesignerValue(text, kind), kind};
}

// One of poppler's tools: from VAKRO_POPPLER's folder when that is set (under Wine, Linux's own
// tools in Z:/usr/bin, which Wine starts as it starts Windows programs), else from the PATH.
QString popplerTool(const QString &tool) {
    const QString folder = qEnvironmentVariable("VAKRO_POPPLER");
    if (folder.isEmpty())
        return QStandardPaths::findExecutable(tool);
    const QString path = folder + QLatin1Char('/') + tool;
    return QFileInfo(path).isFile() ? path : QString();
}

#ifdef Q_OS_WIN
// Under Wine, the Unix name of a Windows path, which Linux's tools need; the path itself on a
// real Windows.
QString unixPath(const QString &path) {
    using Convert = char *(CDECL *)(LPCWSTR);
    static const auto convert = reinterpret_cast<Convert>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert)
        return path;
    const QString native = QDir::toNativeSeparators(path);
    char *name = convert(reinterpret_cast<LPCWSTR>(native.utf16()));
    if (!name)
        return path;
    const QString result = QString::fromUtf8(name);
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}
#endif

// Runs one of poppler's tools; the test is skipped where it is not installed.
QByteArray poppler(const QString &tool, QStringList arguments) {
    const QString program = popplerTool(tool);
    if (program.isEmpty())
        return {};
#ifdef Q_OS_WIN
    if (!qEnvironmentVariableIsEmpty("VAKRO_POPPLER")) {
        // Wine starts a Linux program but cannot wait for it or read its output: a shell runs it
        // into a file and tells that it ended by renaming the file, which the test waits for.
        static const QRegularExpression drivePath(QStringLiteral("^[A-Za-z]:[/\\\\]"));
        for (QString &argument : arguments)
            if (drivePath.match(argument).hasMatch())
                argument = unixPath(argument);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out"));
        // Watched before the shell starts, so that the rename cannot come first.
        QFileSystemWatcher watcher({dir.path()});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
        const QString script = QStringLiteral("out=$1; shift; \"$@\" >\"$out.part\"; echo $? "
                                              ">\"$out.rc\"; mv \"$out.part\" \"$out\"");
        if (!QProcess::startDetached(unixPath(qEnvironmentVariable("VAKRO_POPPLER")) +
                                         QStringLiteral("/sh"),
                                     QStringList{QStringLiteral("-c"), script, QStringLiteral("sh"),
                                                 unixPath(out), unixPath(program)} +
                                         arguments))
            return {};
        QDeadlineTimer deadline(60000);
        while (!QFile::exists(out) && !deadline.hasExpired())
            changed.wait(int(deadline.remainingTime()));
        QFile rc(out + QStringLiteral(".rc")), text(out);
        if (!rc.open(QIODevice::ReadOnly) || rc.readAll().trimmed() != "0" ||
            !text.open(QIODevice::ReadOnly))
            qWarning("%s failed", qPrintable(tool));
        return text.readAll();
    }
#endif
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

template <class T = QWidget> T *only(QWidget *parent, const char *name) {
    const auto found = parent->findChildren<T *>(QString::fromLatin1(name));
    if (found.size() != 1)
        qFatal("%d controls named %s", int(found.size()), name);
    return found.first();
}

// The pixels within `mm` of the paper's edge that are not paper white; a pixel astride the line
// may hold ink from its inner side.
int inkNearEdge(const QImage &page, double mm, int dpi) {
    const int border = static_cast<int>(std::floor(mm * dpi / 25.4)) - 1;
    int ink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const bool nearEdge = x < border || y < border || x >= page.width() - border ||
                                  y >= page.height() - border;
            if (nearEdge && page.pixel(x, y) != qRgb(255, 255, 255))
                ++ink;
        }
    return ink;
}

// Where dark lines cross a row (or a column) of pixels, in millimetres from the paper's edge: the
// middle of each run of dark pixels.
QList<double> linesAcross(const QImage &page, int dpi, bool alongRow, int at) {
    QList<double> lines;
    const int length = alongRow ? page.width() : page.height();
    int runStart = -1;
    for (int i = 0; i <= length; ++i) {
        const bool dark =
            i < length && qGray(alongRow ? page.pixel(i, at) : page.pixel(at, i)) < 128;
        if (dark && runStart < 0)
            runStart = i;
        if (!dark && runStart >= 0) {
            lines << (runStart + i) / 2.0 * 25.4 / dpi;
            runStart = -1;
        }
    }
    return lines;
}

bool hasLineNear(const QList<double> &lines, double mm, double within) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](double line) { return std::abs(line - mm) <= within; });
}

QString summaryOf(QWidget *page) { return only<QLabel>(page, "summaryText")->text(); }

const char *const kPartsList = "\"Reference\",\"Value\",\"Footprint\"\n"
                               "\"R1,R2\",\"10k\",\"R_0603\"\n"
                               "\"C1\",\"100nF\",\"C_0603\"\n"
                               "\"R3\",\"4k7 1%\",\"R_0603\"\n"
                               "\"R4\",\"10k\",\"R_0805\"\n"
                               "\"R5\",\"DNP\",\"R_0603\"\n"
                               "\"R6\",\"ten k\",\"R_0603\"\n"
                               "\"U1\",\"NE555\",\"DIP-8\"\n";

} // namespace

class TestLabels : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // A sheet written through the one painting routine into a PDF file.
    QString writePdf(const toolbox::LabelSheet &sheet) {
        const QString path = m_dir.filePath(QStringLiteral("labels.pdf"));
        QPdfWriter writer(path);
        writer.setResolution(600);
        if (!toolbox::printLabelSheet(sheet, writer))
            qFatal("the sheet could not be painted");
        return path;
    }

    static bool havePdftoppm() { return !popplerTool(QStringLiteral("pdftoppm")).isEmpty(); }
    // The first page of a PDF as poppler rasterises it.
    QImage firstPageImage(const QString &pdf, int dpi) {
        const QString stem = m_dir.filePath(QStringLiteral("page"));
        QFile::remove(stem + QStringLiteral(".png"));
        poppler(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                 QStringLiteral("-singlefile"), pdf, stem});
        return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<toolbox::LabelPage> m_page;

    // The page alone, as the window holds it; any warning while it is built fails the test.
    toolbox::LabelPage &openPage() {
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("^(?!This plugin does not support).*")));
        m_page = std::make_unique<toolbox::LabelPage>();
        m_page->show();
        return *m_page;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        toolbox::prepareApplication();
    }
    void cleanup() { m_page.reset(); }

    // The standard values of IEC 60063 between two values, both ends included.
    void seriesValues_data() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("begins");
        QTest::addColumn<QString>("last");

        QTest::newRow("E3 over two decades, the upper end included")
            << "E3"
            << "1"
            << "100" << 7 << QStringList{"1", "2R2", "4R7", "10", "22", "47"} << "100";
        QTest::newRow("E12 over one decade of kilohms")
            << "E12"
            << "1k"
            << "10k" << 13 << QStringList{"1k", "1k2", "1k5", "1k8", "2k2"} << "10k";
        QTest::newRow("E6 below one ohm")
            << "E6"
            << "0,1"
            << "1" << 7 << QStringList{"0R1", "0R15", "0R22", "0R33"} << "1";
        QTest::newRow("E24 from 10 ohms to 1 megohm: five decades and the top")
            << "E24"
            << "10"
            << "1M" << 121 << QStringList{"10", "11", "12", "13", "15", "16"} << "1M";
        QTest::newRow("E192 keeps 920 where the formula gives 919")
            << "E192"
            << "909"
            << "1k" << 9 << QStringList{"909", "920", "931", "942", "953", "965", "976", "988"}
            << "1k";
        QTest::newRow("a range between two members starts at the next one")
            << "E12"
            << "4k"
            << "6k" << 2 << QStringList{"4k7", "5k6"} << "5k6";
        QTest::newRow("the whole range, 0,1 ohm to 10 megohms")
            << "E3"
            << "0,1"
            << "10M" << 25 << QStringList{"0R1", "0R22", "0R47", "1"} << "10M";
        QTest::newRow("a range upside down is empty") << "E12"
                                                      << "10k"
                                                      << "1k" << 0 << QStringList{} << "";
    }
    void seriesValues() {
        QFETCH(QString, series);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, count);
        QFETCH(QStringList, begins);
        QFETCH(QString, last);
        const auto values = toolbox::seriesLabelValues(*codes::seriesNamed(series.toStdString()),
                                                       value(from.toUtf8().constData()),
                                                       value(to.toUtf8().constData()));
        const QStringList texts = shortTexts(values);
        QCOMPARE(texts.size(), count);
        QCOMPARE(texts.mid(0, begins.size()), begins);
        QCOMPARE(texts.isEmpty() ? QString() : texts.last(), last);
    }

    void typedList_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("unread");

        QTest::newRow("blanks, line breaks and semicolons part the values")
            << "4k7 10k;220R\n1M\t\t2R2" << QStringList{"4k7", "10k", "220", "1M", "2R2"}
            << QStringList{};
        QTest::newRow("a decimal comma is no separator")
            << "4,7 0,47 4,7k" << QStringList{"4R7", "0R47", "4k7"} << QStringList{};
        QTest::newRow("units and spellings as designers write them")
            << "10kΩ 1meg 330 Ohm" << QStringList{"10k", "1M", "330"} << QStringList{"Ohm"};
        QTest::newRow("a repeat is a second label, in the order typed")
            << "10k 1k 10k" << QStringList{"10k", "1k", "10k"} << QStringList{};
        QTest::newRow("words that are no resistor value are set aside")
            << "4k7 kırmızı 100nF 1k" << QStringList{"4k7", "1k"}
            << QStringList{"kırmızı", "100nF"};
        QTest::newRow("nothing typed") << "  ; \n" << QStringList{} << QStringList{};
    }
    void typedList() {
        QFETCH(QString, typed);
        QFETCH(QStringList, values);
        QFETCH(QStringList, unread);
        const toolbox::LabelValues read = toolbox::typedLabelValues(typed.toStdString());
        QCOMPARE(shortTexts(read.values), values);
        QStringList unreadTexts;
        for (const std::string &u : read.unread)
            unreadTexts << QString::fromStdString(u);
        QCOMPARE(unreadTexts, unread);
    }

    // A drawer a value: each resistor and capacitor value of a KiCad list once, rising; no label
    // for a part not fitted (DNP) nor for an IC.
    void partsList() {
        const toolbox::LabelValues read = toolbox::partsListLabelValues(kPartsList);
        QVERIFY(read.error.empty());
        QCOMPARE(shortTexts(read.values), (QStringList{"4k7", "10k", "100n"}));
        QCOMPARE(read.unread, std::vector<std::string>{"ten k"});

        QVERIFY(!toolbox::partsListLabelValues("\"Reference\",\"Footprint\"\n\"R1\",\"R_0603\"\n")
                     .error.empty());
    }

    // Capacitors and inductors typed as designers write them, and the zero-ohm link, which a
    // resistor drawer holds too; a capacitor of no value cannot be labelled.
    void otherKinds_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("unread");

        QTest::newRow("capacitors, the prefix for the point")
            << int(codes::PartKind::Capacitor) << "100n 4,7n 2u2 1000p 22pF 0"
            << QStringList{"100n", "4n7", "2µ2", "1n", "22p"} << QStringList{"0"};
        QTest::newRow("inductors") << int(codes::PartKind::Inductor) << "4u7 100uH 1m 10n"
                                   << QStringList{"4µ7", "100µ", "1m", "10n"} << QStringList{};
        QTest::newRow("zero-ohm links") << int(codes::PartKind::Resistor) << "0R 0 4k7"
                                        << QStringList{"0R", "0R", "4k7"} << QStringList{};
    }
    void otherKinds() {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QStringList, values);
        QFETCH(QStringList, unread);
        const toolbox::LabelValues read =
            toolbox::typedLabelValues(typed.toStdString(), static_cast<codes::PartKind>(kind));
        QCOMPARE(shortTexts(read.values), values);
        for (const toolbox::PartLabel &label : read.values)
            QCOMPARE(int(label.kind), kind);
        QStringList unreadTexts;
        for (const std::string &u : read.unread)
            unreadTexts << QString::fromStdString(u);
        QCOMPARE(unreadTexts, unread);
    }

    // A parts list labels each kind's drawers, resistors first: the zero-ohm link included, a
    // capacitor whose value cannot be read listed as unread, a ferrite bead on an L neither.
    void partsListKinds() {
        const toolbox::LabelValues read = toolbox::partsListLabelValues("Reference;Value\n"
                                                                        "R1;10k\n"
                                                                        "R2;0R\n"
                                                                        "C1;100nF\n"
                                                                        "C2;4n7\n"
                                                                        "C3;100nF\n"
                                                                        "L1;10uH\n"
                                                                        "L2;FB0805/600R/2A\n"
                                                                        "C4;big\n");
        QVERIFY2(read.error.empty(), read.error.c_str());
        QCOMPARE(shortTexts(read.values), (QStringList{"0R", "10k", "4n7", "100n", "10µ"}));
        QCOMPARE(read.values.back().kind, codes::PartKind::Inductor);
        QCOMPARE(read.unread, std::vector<std::string>{"big"});
    }

    // What a capacitor's, an inductor's and a zero-ohm link's label says, as poppler reads it:
    // the value both ways, the printed code (5,1 nF has 512; 4,7 µH 4R7) and the series.
    void pdfOtherKinds() {
        const toolbox::LabelSheet sheet{.values = {part("100n", codes::PartKind::Capacitor),
                                                   part("5n1", codes::PartKind::Capacitor),
                                                   part("4u7", codes::PartKind::Inductor),
                                                   part("0R", codes::PartKind::Resistor)},
                                        .grid = toolbox::kLabelPresets[0].grid};
        // In the order painted: poppler's default reading joins a line of one-letter words
        // ("0 Ω") as if its gaps were letter spacing, though the gap is printed.
        const QString text = QString::fromUtf8(poppler(QStringLiteral("pdftotext"),
                                                       {QStringLiteral("-raw"), writePdf(sheet),
                                                        QStringLiteral("-")}))
                                 .simplified();
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        for (const char *expected :
             {"100n", "100 nF", "Kod 104", "Seri E3", "5n1", "5,1 nF", "Kod 512", "Seri E24", "4µ7",
              "4,7 µH", "Kod 4R7", "0R", "0 Ω", "Siyah: tek bant, sıfır ohm", "SMD"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("yazılamaz")));
    }

    // Each word printed lies inside its own label, whatever face the system has: the long colour
    // names of five bands, a capacitor's and an inductor's lines and the smallest preset's labels,
    // measured where poppler finds each word on the page.
    void textInsideItsLabel_data() {
        QTest::addColumn<int>("preset");
        for (int i = 0; i < int(toolbox::kLabelPresets.size()); ++i)
            QTest::newRow(toolbox::kLabelPresets[std::size_t(i)].name) << i;
    }
    void textInsideItsLabel() {
        QFETCH(int, preset);
        toolbox::LabelSheet sheet{.values = {},
                                  .grid = toolbox::kLabelPresets[std::size_t(preset)].grid};
        for (const char *v : {"4k7", "10M", "0,47", "178k", "1k96", "33,2"})
            sheet.values.push_back(value(v));
        for (const char *v : {"100n", "4n7", "2200u"})
            sheet.values.push_back(part(v, codes::PartKind::Capacitor));
        sheet.values.push_back(part("4u7", codes::PartKind::Inductor));
        sheet.values.push_back(part("0R", codes::PartKind::Resistor));
        const QString boxes = QString::fromUtf8(
            poppler(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), writePdf(sheet), QStringLiteral("-")}));
        if (boxes.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const double pt = 72 / 25.4; // poppler's boxes are in points from the top left
        const QRegularExpression word(QStringLiteral(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        QStringList outside;
        int words = 0;
        for (const QRegularExpressionMatch &m : word.globalMatch(boxes)) {
            ++words;
            const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
            bool inside = false;
            for (int cell = 0; cell < toolbox::labelsPerPage(sheet.grid) && !inside; ++cell) {
                const QRectF label = toolbox::labelRectMm(sheet.grid, cell);
                const QRectF points(label.topLeft() * pt, label.size() * pt);
                // Half a point for the rounding of poppler's figures.
                inside = points.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box);
            }
            if (!inside)
                outside << m.captured(5);
        }
        QVERIFY(words > 30);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char(' '))));
    }

    // What the maker's figures leave around and between the labels, and the figures that give
    // no labels, each said why.
    void sheetSpaces_data() {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<double>>("spaces"); // bottom, right, column gap, row gap
        QTest::addColumn<QString>("problem");

        QTest::newRow("A4 3 × 7: the same margin all round, 2,54 mm between the columns")
            << 1 << "" << QList<double>{15.15, 7.21, 2.54, 0} << "";
        QTest::newRow("A4 3 × 8 without margins: 1 mm left at the foot")
            << 0 << "" << QList<double>{1, 0, 0, 0} << "";
        QTest::newRow("a pitch shorter than the label")
            << 1 << "pitch 60" << QList<double>{}
            << "etiketler üst üste biniyor: aralık etiketten küçük";
        QTest::newRow("one row too many for the paper")
            << 1 << "rows 8" << QList<double>{} << "etiketler sayfaya sığmıyor";
        QTest::newRow("a label too small for a value")
            << 1 << "height 5" << QList<double>{} << "etiket değer yazılamayacak kadar küçük";
    }
    void sheetSpaces() {
        QFETCH(int, preset);
        QFETCH(QString, change);
        QFETCH(QList<double>, spaces);
        QFETCH(QString, problem);
        toolbox::LabelGrid grid = toolbox::kLabelPresets[static_cast<std::size_t>(preset)].grid;
        if (change == "pitch 60")
            grid.columnPitchMm = 60;
        else if (change == "rows 8")
            grid.rows = 8;
        else if (change == "height 5")
            grid.labelHeightMm = grid.rowPitchMm = 5;
        QCOMPARE(QString::fromStdString(toolbox::gridProblem(grid)), problem);
        QCOMPARE(toolbox::labelsPerPage(grid) == 0, !problem.isEmpty());
        if (spaces.isEmpty())
            return;
        const toolbox::SheetSpaces got = toolbox::sheetSpaces(grid);
        const QList<double> gotList{got.bottom, got.right, got.columnGap, got.rowGap};
        for (int i = 0; i < spaces.size(); ++i)
            QVERIFY2(std::abs(gotList[i] - spaces[i]) < 0.005,
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(gotList[i])));
    }

    void pages_data() {
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");

        QTest::newRow("no value still gives a page to preview") << 0 << 0 << 8 << 1;
        QTest::newRow("a full sheet") << 24 << 0 << 8 << 1;
        QTest::newRow("one more starts a second") << 25 << 0 << 8 << 2;
        QTest::newRow("labels used before push the rest on") << 22 << 3 << 8 << 2;
        QTest::newRow("no more can be skipped than a sheet less one") << 1 << 500 << 8 << 1;
        QTest::newRow("labels too small to read are no grid") << 10 << 0 << 60 << 1;
    }
    void pages() {
        QFETCH(int, values);
        QFETCH(int, skip);
        QFETCH(int, rows);
        QFETCH(int, pages);
        toolbox::LabelSheet sheet{.values = std::vector<toolbox::PartLabel>(
                                      static_cast<std::size_t>(values), value("1k")),
                                  .grid = toolbox::kLabelPresets[0].grid,
                                  .skipLabels = skip};
        sheet.grid.rows = rows;
        QCOMPARE(toolbox::pageCount(sheet), pages);
    }

    // What a printout says, as poppler reads the PDF: each value as people write it and in full,
    // its bands by name and its SMD codes (4,7 kΩ: yellow violet red gold, 472 and 4701; 10 kΩ:
    // 01C in EIA-96), on as many pages as the values need.
    void pdfText() {
        toolbox::LabelSheet sheet{.values = {value("4k7"), value("10k"), value("0,47")},
                                  .grid = toolbox::kLabelPresets[0].grid};
        for (int i = 0; i < 24; ++i)
            sheet.values.push_back(value("100"));
        const QString text = QString::fromUtf8(
            poppler(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), writePdf(sheet), QStringLiteral("-")}));
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        for (const char *expected :
             {"4k7", "4,7 kΩ", "Sarı Mor Kırmızı Altın", "472 · 4701", "10k",
              "Kahverengi Siyah Turuncu Altın", "103 · 1002 · EIA-96 01C", "0R47", "470 mΩ",
              "Sarı Mor Gümüş Altın", "R47 · R470", "Kahverengi Siyah Kahverengi Altın"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // Five bands at 1 %: 4k7 is yellow violet black brown brown, the names wrapped where
        // the line is short.
        const QString flat = text.simplified();
        for (const char *name : {"Sarı", "Mor", "Siyah", "Kahverengi"})
            QVERIFY2(flat.contains(QString::fromUtf8(name)), name);
        QCOMPARE(text.count(QLatin1Char('\f')), 2);
    }

    // The bands are painted in their colours where the layout puts them: pdftoppm's pixels at the
    // top of each swatch of the first label, 4,7 kΩ, yellow, violet, red and gold.
    void pdfBandPixels() {
        const toolbox::LabelSheet sheet{.values = {value("4k7")},
                                        .grid = toolbox::kLabelPresets[5].grid};
        const int dpi = 100;
        if (!havePdftoppm())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        const QImage page = firstPageImage(writePdf(sheet), dpi);
        QVERIFY(!page.isNull());
        // Letter at 100 dpi: 850 × 1100 pixels.
        QCOMPARE(page.size(), QSize(850, 1100));

        const QRectF line = toolbox::labelLayout(toolbox::printableRectMm(sheet, 0)).fourBands;
        const codes::Colour expected[] = {codes::Sari, codes::Mor, codes::Kirmizi, codes::Altin};
        for (int band = 0; band < 4; ++band) {
            const QRectF swatch = toolbox::bandSwatch(line, band, 4);
            // Above the initials, inside the outline.
            const QPointF at(swatch.center().x(), swatch.top() + 0.15 * swatch.height());
            const QColor got = page.pixelColor((at * dpi / 25.4).toPoint());
            const QColor want =
                QColor::fromRgb(static_cast<QRgb>(codes::bandPaint(expected[band]).fillRgb));
            const bool close = std::abs(got.red() - want.red()) < 12 &&
                               std::abs(got.green() - want.green()) < 12 &&
                               std::abs(got.blue() - want.blue()) < 12;
            QVERIFY2(close, qPrintable(QStringLiteral("band %1: %2, not %3")
                                           .arg(band + 1)
                                           .arg(got.name(), want.name())));
        }
        // Between the third band and the set-apart tolerance band: the paper.
        const QRectF third = toolbox::bandSwatch(line, 2, 4);
        const QRectF fourth = toolbox::bandSwatch(line, 3, 4);
        const QPointF between((third.right() + fourth.left()) / 2, third.center().y());
        QCOMPARE(page.pixelColor((between * dpi / 25.4).toPoint()), QColor(Qt::white));
    }

    // Nothing is printed within the printer's safe margin: labels that reach the paper's edge
    // have their contents inset, shrunk where little is left, never cut. Without the margin the
    // same sheet prints up to the edge, so the check sees ink where there is some.
    void safeMargin_data() {
        QTest::addColumn<double>("margin");
        QTest::addColumn<bool>("inkWithin4mm");
        QTest::newRow("no margin: the labels' text reaches the edge") << 0.0 << true;
        QTest::newRow("the 4 mm most printers need") << 4.0 << false;
        QTest::newRow("a wide margin: the edge labels shrink") << 12.0 << false;
    }
    void safeMargin() {
        QFETCH(double, margin);
        QFETCH(bool, inkWithin4mm);
        if (!havePdftoppm())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        // The sheet without margins: its labels touch the paper's edge on three sides.
        toolbox::LabelSheet sheet{
            .values = {}, .grid = toolbox::kLabelPresets[0].grid, .safeMarginMm = margin};
        for (const char *v : {"4k7", "10M", "0,47", "1k", "220k", "33", "6k8", "1M"})
            for (int i = 0; i < 3; ++i)
                sheet.values.push_back(value(v));
        QCOMPARE(toolbox::pageCount(sheet), 1);
        const QString pdf = writePdf(sheet);
        const int dpi = 100;
        const QImage page = firstPageImage(pdf, dpi);
        QCOMPARE(page.size(), QSize(827, 1170)); // A4 at 100 dpi
        QCOMPARE(inkNearEdge(page, 4, dpi) > 0, inkWithin4mm);
        QCOMPARE(inkNearEdge(page, margin, dpi), 0);
        // Every label is whole: the corner labels' values and colours read in full.
        const QString text =
            QString::fromUtf8(poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}))
                .simplified();
        QCOMPARE(text.count(QStringLiteral("4,7 kΩ")), 3);
        QCOMPARE(text.count(QStringLiteral("1 MΩ")), 3);
        QVERIFY(text.contains(QString::fromUtf8("Kahverengi Siyah Yeşil Altın")));
    }

    // The presets' outlines on the alignment page, measured where poppler draws them, lie where
    // the makers' templates put the labels: the second column and row start one pitch from the
    // first (the first may lie in the safe margin) and end one label later.
    void presetPitch_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QList<double>>("figures"); // width, height, pitch across, down, top, left
        const double in = 25.4;
        QTest::newRow("Zweckform 3474") << "3474" << QList<double>{70, 37, 70, 37, 0, 0};
        QTest::newRow("Avery L7160")
            << "L7160" << QList<double>{63.5, 38.1, 66.04, 38.1, 15.15, 7.21};
        QTest::newRow("Avery L7159")
            << "L7159" << QList<double>{63.5, 33.9, 66.04, 33.9, 12.9, 7.21};
        QTest::newRow("Zweckform 3657") << "3657" << QList<double>{48.5, 25.4, 48.5, 25.4, 21.5, 8};
        QTest::newRow("Avery 5161")
            << "5161" << QList<double>{4 * in, in, 4.1875 * in, in, 0.5 * in, 0.15625 * in};
        QTest::newRow("Avery 5160")
            << "5160" << QList<double>{2.625 * in, in, 2.75 * in, in, 0.5 * in, 0.1875 * in};
    }
    void presetPitch() {
        QFETCH(QString, sheet);
        QFETCH(QList<double>, figures);
        const double width = figures[0], height = figures[1], across = figures[2],
                     down = figures[3], top = figures[4], left = figures[5];
        const auto preset =
            std::find_if(toolbox::kLabelPresets.begin(), toolbox::kLabelPresets.end(),
                         [&](const toolbox::LabelPreset &p) {
                             return QString::fromUtf8(p.name).contains(sheet);
                         });
        QVERIFY(preset != toolbox::kLabelPresets.end());
        if (!havePdftoppm())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        const toolbox::LabelSheet outlines{
            .values = {}, .grid = preset->grid, .content = toolbox::SheetContent::Alignment};
        QCOMPARE(toolbox::pageCount(outlines), 1);
        const int dpi = 200;
        const QImage page = firstPageImage(writePdf(outlines), dpi);
        const double pixel = 25.4 / dpi;
        // Across the middle of the second row, and down the middle of the second column.
        const auto row = static_cast<int>((top + down + height / 2) / pixel);
        const auto column = static_cast<int>((left + across + width / 2) / pixel);
        const QList<double> vertical = linesAcross(page, dpi, true, row);
        const QList<double> horizontal = linesAcross(page, dpi, false, column);
        const double within = 0.25;
        for (double x : {left + across, left + across + width})
            QVERIFY2(hasLineNear(vertical, x, within),
                     qPrintable(QStringLiteral("no outline at x = %1 mm").arg(x)));
        for (double y : {top + down, top + down + height})
            QVERIFY2(hasLineNear(horizontal, y, within),
                     qPrintable(QStringLiteral("no outline at y = %1 mm").arg(y)));
        QCOMPARE(inkNearEdge(page, toolbox::kDefaultSafeMarginMm, dpi), 0);
    }

    // A printer's dialog may ask for some pages: those are printed, each as it is on the sheet,
    // and all when it asks for none (the preview's Yazdır… asks for the whole sheet).
    void printedPages_data() {
        QTest::addColumn<int>("from"); // as the dialog counts, from 1; 0 for all
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("printed"); // labels printed
        QTest::addColumn<QStringList>("left");    // labels not printed
        QTest::newRow("all") << 0 << 0 << QStringList{"1k", "24k", "25k", "30k"} << QStringList{};
        QTest::newRow("the second sheet")
            << 2 << 2 << QStringList{"25k", "30k"} << QStringList{"1k", "24k"};
        QTest::newRow("past the last page")
            << 2 << 9 << QStringList{"25k", "30k"} << QStringList{"1k"};
    }
    void printedPages() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, left);
        QPrinter printer(QPrinter::HighResolution);
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        const toolbox::PageRange pages = toolbox::chosenPages(printer);
        QString typed;
        for (int k = 1; k <= 30; ++k)
            typed += QStringLiteral("%1k ").arg(k);
        const toolbox::LabelSheet sheet{.values =
                                            toolbox::typedLabelValues(typed.toStdString()).values,
                                        .grid = toolbox::kLabelPresets[0].grid};
        QCOMPARE(toolbox::pageCount(sheet), 2);
        const QString path = m_dir.filePath(QStringLiteral("range.pdf"));
        {
            QPdfWriter writer(path);
            QVERIFY(toolbox::printLabelSheet(sheet, writer, {}, pages));
        }
        const QString text = QString::fromUtf8(poppler(
            QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}));
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")));
        QCOMPARE(text.count(QLatin1Char('\f')), from > 0 ? 1 : 2);
        for (const QString &label : printed)
            QVERIFY2(words.contains(label), qPrintable(label));
        for (const QString &label : left)
            QVERIFY2(!words.contains(label), qPrintable(label));
    }

    // Pages the sheet does not have print nothing, and say so.
    void noPagesInRange() {
        const toolbox::LabelSheet sheet{.values = {part("4k7", codes::PartKind::Resistor)},
                                        .grid = toolbox::kLabelPresets[0].grid};
        QPdfWriter writer(m_dir.filePath(QStringLiteral("none.pdf")));
        QVERIFY(!toolbox::printLabelSheet(sheet, writer, {}, {3, 5}));
    }

    // The alignment page holds the outlines and a ruler in millimetres from the paper's edge,
    // and nothing else: no label's value.
    void alignmentPage() {
        const toolbox::LabelSheet sheet{.values = {value("4k7")},
                                        .grid = toolbox::kLabelPresets[1].grid,
                                        .content = toolbox::SheetContent::Alignment};
        const QString text = QString::fromUtf8(
            poppler(QStringLiteral("pdftotext"), {writePdf(sheet), QStringLiteral("-")}));
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        for (const char *mark : {"10", "50", "200", "280"})
            QVERIFY2(text.split(QRegularExpression("\\s+")).contains(mark), mark);
        QVERIFY(!text.contains("4k7"));
        QCOMPARE(text.count(QLatin1Char('\f')), 1);
    }

    // The three sources on the page, and what its summary says of each: E12 from 10 Ω to 1 MΩ is
    // five decades and the top, 61 labels on three A4 sheets of 24.
    void pageSources_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("unread");

        QTest::newRow("the series at first") << 0 << ""
                                             << "61 etiket, 3 sayfa"
                                             << "";
        QTest::newRow("a typed list, with a word that is no value") << 1 << "4k7 10k; 1,5 kirmizi"
                                                                    << "3 etiket, 1 sayfa"
                                                                    << "kirmizi";
        QTest::newRow("a parts list's resistors, each value once") << 2 << ""
                                                                   << "3 etiket, 1 sayfa"
                                                                   << "ten k";
    }
    void pageSources() {
        QFETCH(int, source);
        QFETCH(QString, typed);
        QFETCH(QString, summary);
        QFETCH(QString, unread);
        toolbox::LabelPage &page = openPage();
        QSignalSpy answers(&page, &toolbox::ToolPage::answerChanged);
        if (source == 2)
            page.setPartsList(QStringLiteral("devre.csv"), kPartsList);
        else
            only<QComboBox>(&page, "sourceChoice")->setCurrentIndex(source);
        if (!typed.isEmpty())
            QTest::keyClicks(only<QPlainTextEdit>(&page, "valuesEdit"), typed);
        QCOMPARE(only<QComboBox>(&page, "sourceChoice")->currentIndex(), source);
        QCOMPARE(summaryOf(&page), summary);
        QCOMPARE(only<QLabel>(&page, "unreadText")->text(),
                 unread.isEmpty() ? QString() : QString("Okunamayan: ") + unread);
        QCOMPARE(only<QLabel>(&page, "unreadText")->isHidden(), unread.isEmpty());
        // What cannot be labelled is said with the summary, first.
        if (source != 0) {
            QVERIFY(!answers.isEmpty());
            QCOMPARE(answers.last().first().toString(),
                     unread.isEmpty() ? summary
                                      : QString("Okunamayan: ") + unread + "; " + summary);
        }
    }

    // A series range from the choices: E6 from 1 kΩ to 10 kΩ is seven labels.
    void pageSeriesRange() {
        toolbox::LabelPage &page = openPage();
        only<QComboBox>(&page, "seriesChoice")->setCurrentIndex(1);
        only<QComboBox>(&page, "fromChoice")->setCurrentIndex(4);
        only<QComboBox>(&page, "toChoice")->setCurrentIndex(5);
        QCOMPARE(only<QComboBox>(&page, "fromChoice")->currentText(), QString("1 kΩ"));
        QCOMPARE(shortTexts(page.sheet().values),
                 (QStringList{"1k", "1k5", "2k2", "3k3", "4k7", "6k8", "10k"}));
    }

    // The kind of part sets the decades a series is offered over and how a typed list reads: E6
    // capacitors from 1 nF to 10 nF.
    void pageKinds() {
        toolbox::LabelPage &page = openPage();
        auto *kind = only<QComboBox>(&page, "partKindChoice");
        kind->setCurrentIndex(1);
        QCOMPARE(only<QComboBox>(&page, "fromChoice")->currentText(), QString("10 pF"));
        QCOMPARE(only<QComboBox>(&page, "toChoice")->currentText(), QString("10 µF"));
        only<QComboBox>(&page, "seriesChoice")->setCurrentIndex(1);
        only<QComboBox>(&page, "fromChoice")->setCurrentText("1 nF");
        only<QComboBox>(&page, "toChoice")->setCurrentText("10 nF");
        QCOMPARE(shortTexts(page.sheet().values),
                 (QStringList{"1n", "1n5", "2n2", "3n3", "4n7", "6n8", "10n"}));
        only<QComboBox>(&page, "sourceChoice")->setCurrentIndex(1);
        QTest::keyClicks(only<QPlainTextEdit>(&page, "valuesEdit"), "100n 10k");
        QCOMPARE(shortTexts(page.sheet().values), QStringList{"100n"});
        QCOMPARE(only<QLabel>(&page, "unreadText")->text(), QString("Okunamayan: 10k"));
        kind->setCurrentIndex(2);
        QCOMPARE(only<QComboBox>(&page, "fromChoice")->currentText(), QString("1 µH"));
        QCOMPARE(page.sheet().values.front().kind, codes::PartKind::Inductor);
    }

    // A preset fills the maker's figures into the boxes with the decimal comma, and the page
    // says what they leave; changing one makes the sheet the user's own, and figures that give
    // no labels leave nothing to print, saying why.
    void pageGrid() {
        toolbox::LabelPage &page = openPage();
        auto *preset = only<QComboBox>(&page, "presetChoice");
        QCOMPARE(preset->currentIndex(), 1);
        QCOMPARE(only<QLabel>(&page, "spacesText")->text(),
                 QString("alt 1 · sağ 0 · sütun arası 0 · satır arası 0 mm"));
        preset->setCurrentIndex(6);
        QCOMPARE(only<QComboBox>(&page, "paperChoice")->currentText(), QString("Letter"));
        QCOMPARE(only<QSpinBox>(&page, "rowsBox")->value(), 10);
        QCOMPARE(only<QDoubleSpinBox>(&page, "labelWidthBox")->text(), QString("66,675"));
        QCOMPARE(only<QDoubleSpinBox>(&page, "columnPitchBox")->text(), QString("69,85"));
        QCOMPARE(only<QDoubleSpinBox>(&page, "topMarginBox")->text(), QString("12,7"));
        QCOMPARE(only<QDoubleSpinBox>(&page, "leftMarginBox")->text(), QString("4,7625"));
        QCOMPARE(only<QLabel>(&page, "spacesText")->text(),
                 QString("alt 12,7 · sağ 4,763 · sütun arası 3,175 · satır arası 0 mm"));
        QCOMPARE(page.sheet().grid, toolbox::kLabelPresets[5].grid);

        // Typed with the decimal comma, whatever the system's locale.
        auto *top = only<QDoubleSpinBox>(&page, "topMarginBox");
        top->selectAll();
        QTest::keyClicks(top, "10,5");
        QCOMPARE(top->value(), 10.5);
        QCOMPARE(page.sheet().grid.topMm, 10.5);
        QCOMPARE(preset->currentIndex(), 0);
        // The unit may be written; a prefix is no part of a length ("2m" is never 0,002 mm).
        top->selectAll();
        QTest::keyClicks(top, "3 mm");
        QCOMPARE(top->value(), 3.0);
        top->selectAll();
        QTest::keyClicks(top, "2m");
        QCOMPARE(top->value(), 2.0);

        only<QSpinBox>(&page, "rowsBox")->setValue(40);
        QCOMPARE(only<QLabel>(&page, "spacesText")->text(), QString("etiketler sayfaya sığmıyor"));
        for (const char *button :
             {"printPreviewButton", "printButton", "pdfButton", "alignmentButton"})
            QVERIFY(!only<QPushButton>(&page, button)->isEnabled());
        only<QSpinBox>(&page, "rowsBox")->setValue(10);
        QVERIFY(only<QPushButton>(&page, "pdfButton")->isEnabled());

        // A safe margin that leaves no label room to print on.
        only<QDoubleSpinBox>(&page, "safeMarginBox")->setValue(30);
        QCOMPARE(page.sheet().safeMarginMm, 30.0);
        only<QSpinBox>(&page, "rowsBox")->setValue(1);
        only<QDoubleSpinBox>(&page, "topMarginBox")->setValue(0);
        QCOMPARE(only<QLabel>(&page, "spacesText")->text(),
                 QString("güvenli kenar payı etiketlere yer bırakmıyor"));
        QVERIFY(!only<QPushButton>(&page, "pdfButton")->isEnabled());
    }

    // Sheets kept before the maker's figures were asked for (four margins and two gaps) come
    // back as the same sheet.
    void pageReadsOlderSheets() {
        const QString file = m_dir.filePath(QStringLiteral("older.ini"));
        {
            QSettings older(file, QSettings::IniFormat);
            older.setValue("paper", 1);
            older.setValue("columns", 3);
            older.setValue("rows", 10);
            older.setValue("margins", QVariantList{12.7, 12.7, 4.7625, 4.7625});
            older.setValue("gaps", QVariantList{3.175, 0});
        }
        toolbox::LabelPage &page = openPage();
        page.restoreInputs(QSettings(file, QSettings::IniFormat));
        QCOMPARE(page.sheet().grid, toolbox::kLabelPresets[5].grid);
        QCOMPARE(page.sheet().safeMarginMm, toolbox::kDefaultSafeMarginMm);
    }

    // The page's own PDF: what was typed, on the sheet chosen, said in the status line by the
    // file's name and its pages; the labels used before are used up with it.
    void pagePdf() {
        toolbox::LabelPage &page = openPage();
        only<QComboBox>(&page, "sourceChoice")->setCurrentIndex(1);
        QTest::keyClicks(only<QPlainTextEdit>(&page, "valuesEdit"), "4k7");
        only<QSpinBox>(&page, "skipBox")->setValue(23);
        QCOMPARE(summaryOf(&page), QString("1 etiket, 1 sayfa"));
        QTest::keyClicks(only<QPlainTextEdit>(&page, "valuesEdit"), " 1k");
        QCOMPARE(summaryOf(&page), QString("2 etiket, 2 sayfa"));
        const QString path = m_dir.filePath(QStringLiteral("etiketler.pdf"));
        QSignalSpy finished(&page, &toolbox::LabelPage::printFinished);
        QSignalSpy answers(&page, &toolbox::ToolPage::saidNow);
        page.writePdf(path);
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        const QString saved("Kaydedildi: etiketler.pdf, 2 sayfa");
        QCOMPARE(only<QLabel>(&page, "labelStatus")->text(), saved);
        QVERIFY(answers.contains(QVariantList{saved}));
        QCOMPARE(only<QSpinBox>(&page, "skipBox")->value(), 0);
        QCOMPARE(summaryOf(&page), QString("2 etiket, 1 sayfa"));
        const QString text = QString::fromUtf8(poppler(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}));
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY(text.contains(QString::fromUtf8("Sarı Mor Kırmızı Altın")));
        QCOMPARE(text.count(QLatin1Char('\f')), 2);
        // A file that cannot be written is said so, without blocking the window.
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        page.writePdf(m_dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.last().first().toBool(), false);
        QVERIFY(only<QLabel>(&page, "labelStatus")->text().contains("no/such/folder/x.pdf"));
        auto *box = only<QMessageBox>(&page, "printFailedBox");
        QVERIFY(box->text().contains("no/such/folder/x.pdf"));
        box->close();
    }

    // A long sheet is painted off the GUI thread and can be cancelled, leaving no half file: E192
    // from 0,1 Ω to 10 MΩ is 1537 labels on 65 pages.
    void pagePdfCancelled() {
        toolbox::LabelPage &page = openPage();
        only<QComboBox>(&page, "seriesChoice")->setCurrentIndex(6);
        only<QComboBox>(&page, "fromChoice")->setCurrentIndex(0);
        only<QComboBox>(&page, "toChoice")->setCurrentIndex(8);
        QCOMPARE(summaryOf(&page), QString("1537 etiket, 65 sayfa"));
        const QString path = m_dir.filePath(QStringLiteral("long.pdf"));
        QSignalSpy finished(&page, &toolbox::LabelPage::printFinished);
        page.writePdf(path);
        // As the user does: the dialog's button (showing once the run lasts a blink), in a
        // window a reader can name.
        auto *progress = only<QProgressDialog>(&page, "printProgress");
        QVERIFY(!progress->windowTitle().isEmpty());
        progress->findChild<QPushButton *>()->click();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(only<QLabel>(&page, "labelStatus")->text(), QString("Durduruldu."));
        QVERIFY(!QFile::exists(path));
        QTRY_VERIFY(page.findChildren<QProgressDialog *>().isEmpty());
        QVERIFY(only<QPushButton>(&page, "pdfButton")->isEnabled());
    }

    // While a run paints, no second one can be asked for; a page closed meanwhile stops the run
    // and waits for it, leaving a whole PDF or none.
    void pageClosedWhilePainting() {
        toolbox::LabelPage &page = openPage();
        only<QComboBox>(&page, "seriesChoice")->setCurrentIndex(6);
        only<QComboBox>(&page, "fromChoice")->setCurrentIndex(0);
        only<QComboBox>(&page, "toChoice")->setCurrentIndex(8);
        const QString path = m_dir.filePath(QStringLiteral("closed.pdf"));
        page.writePdf(path);
        for (const char *button : {"printPreviewButton", "printButton", "pdfButton"})
            QVERIFY(!only<QPushButton>(&page, button)->isEnabled());
        m_page.reset();
        QFile written(path);
        if (written.open(QIODevice::ReadOnly))
            QVERIFY(written.readAll().trimmed().endsWith("%%EOF"));
    }

    // Print preview shows the sheet's pages, painting those that come into view: of E192's 65
    // pages only the first few at first, the last once scrolled to.
    void pagePrintPreview() {
        toolbox::LabelPage &page = openPage();
        only<QComboBox>(&page, "seriesChoice")->setCurrentIndex(6);
        only<QComboBox>(&page, "fromChoice")->setCurrentIndex(0);
        only<QComboBox>(&page, "toChoice")->setCurrentIndex(8);
        QSignalSpy told(&page, &toolbox::ToolPage::saidNow);
        QTest::mouseClick(only<QPushButton>(&page, "printPreviewButton"), Qt::LeftButton);
        auto *preview = only<toolbox::LabelPrintPreview>(&page, "printPreviewDialog");
        QVERIFY(preview->isModal());
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCOMPARE(preview->pageCount(), 65);
        QCOMPARE(only<QLabel>(preview, "previewPageCount")->text(), QString("Sayfa 1 / 65"));
        QTRY_VERIFY(preview->pagesPainted() > 0);
        QVERIFY2(preview->pagesPainted() <= 3,
                 qPrintable(QString::number(preview->pagesPainted())));
        auto *pages = only<QScrollArea>(preview, "previewPages");
        pages->verticalScrollBar()->setValue(pages->verticalScrollBar()->maximum());
        const auto lastPage = pages->widget()->findChildren<QWidget *>().last();
        QCOMPARE(lastPage->accessibleName(), QString("Sayfa 65"));
        QTRY_VERIFY(!lastPage->visibleRegion().isEmpty());
        QTRY_VERIFY(preview->pagesPainted() >= 2);
        QVERIFY(preview->pagesPainted() <= 6);
        // The page scrolled to is shown and told.
        QCOMPARE(preview->currentPage(), 64);
        QCOMPARE(only<QLabel>(preview, "previewPageCount")->text(), QString("Sayfa 65 / 65"));
        QCOMPARE(told.takeLast().first().toString(), QString("Sayfa 65 / 65"));
        pages->verticalScrollBar()->setValue(0);
        QCOMPARE(preview->currentPage(), 0);
        QCOMPARE(told.takeLast().first().toString(), QString("Sayfa 1 / 65"));

        // The preview's print button closes it and asks for a printer; where Windows has none
        // installed, its print dialog cannot open, and the page says so instead.
#ifdef Q_OS_WIN
        const bool printerToAsk =
            QPrinter(QPrinter::HighResolution).outputFormat() == QPrinter::NativeFormat;
#else
        const bool printerToAsk = true;
#endif
        QString asked;
        QTimer::singleShot(0, this, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                asked = modal->objectName();
                modal->close();
            }
        });
        only<QPushButton>(preview, "previewPrintButton")->click();
        QCOMPARE(asked, printerToAsk ? QString("printDialog") : QString());
        if (!printerToAsk)
            QCOMPARE(told.takeLast().first().toString(),
                     QString("Yazıcı bulunamadı: etiketleri PDF olarak kaydedebilirsiniz."));
        QTRY_VERIFY(page.findChildren<toolbox::LabelPrintPreview *>().isEmpty());
    }

    // Every control a Tab reaches has a name for a screen reader, and Tab reaches each of them.
    void pageKeyboardAndNames() {
        toolbox::LabelPage &page = openPage();
        QList<QWidget *> tabStops;
        for (QWidget *w : page.findChildren<QWidget *>())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&page) && !w->focusProxy() &&
                !qobject_cast<QLineEdit *>(w))
                tabStops << w;
        QVERIFY(tabStops.size() >= 15);
        for (QWidget *w : tabStops)
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        QSet<QWidget *> reached;
        QWidget *w = tabStops.first();
        for (int i = 0; i < 200 && w; ++i) {
            reached << w;
            w = w->nextInFocusChain();
        }
        for (QWidget *stop : tabStops)
            QVERIFY2(reached.contains(stop), qPrintable(stop->objectName()));

        // Every captioned input has an Alt letter of its own, and the letter reaches the box (the
        // sheet's lengths and the safe margin included).
        QApplication::setActiveWindow(&page);
        int captioned = 0;
        for (const QLabel *caption : page.findChildren<QLabel *>()) {
            if (!caption->buddy() || !caption->isVisibleTo(&page) ||
                !tabStops.contains(caption->buddy()))
                continue;
            ++captioned;
            const QKeySequence letter = QKeySequence::mnemonic(caption->text());
            QVERIFY2(!letter.isEmpty(), qPrintable(caption->text()));
            page.setFocus();
            // Sent with its text: QTest spells only ASCII keys itself, and Ş or Ğ is no ASCII.
            QTest::sendKeyEvent(QTest::Click, &page, letter[0].key(),
                                QString(QChar(letter[0].key())).toLower(),
                                letter[0].keyboardModifiers());
            QVERIFY2(caption->buddy()->hasFocus(), qPrintable(caption->text()));
        }
        QVERIFY(captioned >= 15);
    }

    // What the user chose is there again at the next start; the labels used are not, and an open
    // parts list is not, so the source falls back to the series.
    void pageKeepsInputs() {
        const QString file = m_dir.filePath(QStringLiteral("labels.ini"));
        {
            toolbox::LabelPage &page = openPage();
            only<QComboBox>(&page, "sourceChoice")->setCurrentIndex(1);
            QTest::keyClicks(only<QPlainTextEdit>(&page, "valuesEdit"), "4k7 1M");
            only<QComboBox>(&page, "presetChoice")->setCurrentIndex(2);
            only<QSpinBox>(&page, "skipBox")->setValue(5);
            only<QDoubleSpinBox>(&page, "safeMarginBox")->setValue(0);
            QSettings settings(file, QSettings::IniFormat);
            page.saveInputs(settings);
        }
        toolbox::LabelPage &again = openPage();
        again.restoreInputs(QSettings(file, QSettings::IniFormat));
        QCOMPARE(only<QComboBox>(&again, "sourceChoice")->currentIndex(), 1);
        QCOMPARE(shortTexts(again.sheet().values), (QStringList{"4k7", "1M"}));
        QCOMPARE(again.sheet().grid, toolbox::kLabelPresets[1].grid);
        QCOMPARE(only<QComboBox>(&again, "presetChoice")->currentIndex(), 2);
        // Labels used on a sheet printed before are no news for the next one.
        QCOMPARE(again.sheet().skipLabels, 0);
        QCOMPARE(again.sheet().safeMarginMm, 0.0);

        again.setPartsList(QStringLiteral("devre.csv"), kPartsList);
        {
            QSettings settings(file, QSettings::IniFormat);
            again.saveInputs(settings);
        }
        toolbox::LabelPage &third = openPage();
        third.restoreInputs(QSettings(file, QSettings::IniFormat));
        QCOMPARE(only<QComboBox>(&third, "sourceChoice")->currentIndex(), 0);
    }

    // The tools window holds the page under its tab.
    void windowHasThePage() {
        QSettings().clear();
        toolbox::ToolsWindow window;
        auto *page = only<toolbox::LabelPage>(&window, "labelPage");
        auto *tabs = only<QTabWidget>(&window, "pages");
        QCOMPARE(tabs->tabText(tabs->indexOf(page)), QString("&Etiket"));
    }

    // Two letters tell every colour apart where its name has no room.
    void initials() {
        QStringList all;
        for (int c = 0; c < codes::kBandColourCount; ++c)
            all << QString::fromUtf8(codes::colourInitials(static_cast<codes::Colour>(c)));
        QCOMPARE(all, (QStringList{"Si", "Ka", "Kı", "Tu", "Sa", "Ye", "Ma", "Mo", "Gr", "Be", "Al",
                                   "Gü", "Re", "Pe"}));
    }
};

QTEST_MAIN(TestLabels)
#include "test_labels.moc"
