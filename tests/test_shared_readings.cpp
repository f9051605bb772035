// SPDX-License-Identifier: GPL-3.0-or-later
// The readings of tests/shared_readings.json on the window and the tools window's Kodlar page.
// The web app's tests run the same table on its pages, so both front ends show the same
// characters for the same input.
#include "fixture.h"
#include "toolbox/codes_page.h"
#include "widgets/calculator_page.h"
#include "widgets/colour_panel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

namespace {

// The document has to be an object with a "rows" array. qFatal stops the run if it cannot be
// opened, but text that is not valid JSON yields an empty array, because each step of the chain
// below falls back to an empty value.
QJsonArray sharedRows() {
    QFile file(QStringLiteral(VAKRO_SHARED_READINGS));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", VAKRO_SHARED_READINGS);
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("rows")).toArray();
}

// Joins a row's "page" to the number showPage takes and to the object names its input goes
// through. A null is handed on as it is, so rows for polyester and trimer must have no "typed",
// and rows for trimer must name no bands.
struct PageOf {
    const char *page;
    int index;
    const char *grid;   // the group box holding the colour panels
    const char *finder; // the value box, where there is one
};
const PageOf kPages[] = {
    {"dort", 0, "bsSkinGroupBox2", "EditOhm"},
    {"bes", 1, "bsSkinGroupBox5", "ohm5"},
    {"polyester", 2, "bsSkinGroupBox15", nullptr},
    {"trimer", 3, nullptr, nullptr},
};

} // namespace

// Each row of the table becomes one run of readings(), which puts the input in through the real
// controls and compares the texts they then show. A "kodlar" row needs only a CodesPage; the
// others build a whole Window for themselves, so no state passes from row to row.
class SharedReadings : public QObject {
    Q_OBJECT
private slots:
    void readings_data() {
        QTest::addColumn<QJsonObject>("row");
        for (const QJsonValue &row : sharedRows())
            QTest::newRow(row[QStringLiteral("name")].toString().toUtf8().constData())
                << row.toObject();
    }
    void readings() {
        QFETCH(QJsonObject, row);
        const QString page = row[QStringLiteral("page")].toString();
        const QJsonObject shown = row[QStringLiteral("shown")].toObject();
        if (page == QStringLiteral("kodlar")) {
            toolbox::CodesPage codes;
            codes.findChild<QComboBox *>(QStringLiteral("kindChoice"))
                ->setCurrentText(row[QStringLiteral("kind")].toString());
            codes.findChild<QLineEdit *>(QStringLiteral("markingEdit"))
                ->setText(row[QStringLiteral("typed")].toString());
            // The keys of "shown" are object names of labels, so renaming a label in the page
            // means changing the table too. The name is the failure message when no such label
            // exists.
            for (auto it = shown.begin(); it != shown.end(); ++it) {
                auto *label = codes.findChild<QLabel *>(it.key());
                QVERIFY2(label, qPrintable(it.key()));
                QCOMPARE(label->text(), it.value().toString());
            }
            return;
        }
        const auto at = std::find_if(std::begin(kPages), std::end(kPages), [&](const PageOf &p) {
            return page == QLatin1String(p.page);
        });
        QVERIFY2(at != std::end(kPages), qPrintable(page));
        Window m;
        m.showPage(at->index);
        // What a screen reader is told, as the page shown tells it (a hidden page may tell its
        // own reading at start).
        QString spoken;
        // Connected after showPage and before the first click, so that spoken ends up holding the
        // last reading the input brought.
        for (auto *p : m.window().findChildren<widgets::CalculatorPage *>())
            connect(p, &widgets::CalculatorPage::readingChanged, &m.window(),
                    [&spoken, p](const QString &s) {
                        if (!p->isHidden())
                            spoken = s;
                    });
        const QJsonArray bands = row[QStringLiteral("bands")].toArray();
        // The array counts from 0 and band() from 1. An empty name leaves its band alone: with
        // "Sarı", "", "Kırmızı" only bands 1 and 3 are clicked.
        for (qsizetype b = 0; b < bands.size(); ++b) {
            const QString name = bands[b].toString();
            if (name.isEmpty())
                continue;
            widgets::ColourPanel *panel = nullptr;
            // A panel is found by band and colour name together, since the same colour can stand
            // in several bands. The name is passed with its length, not as a null-terminated
            // string.
            for (auto *p : m.get(at->grid)->findChildren<widgets::ColourPanel *>())
                if (p->band() == b + 1 &&
                    QString::fromUtf8(codes::ColourTable[p->colour()].name.data(),
                                      static_cast<qsizetype>(
                                          codes::ColourTable[p->colour()].name.size())) == name)
                    panel = p;
            QVERIFY2(panel, qPrintable(QStringLiteral("band %1: %2").arg(b + 1).arg(name)));
            QTest::mouseClick(panel, Qt::LeftButton);
        }
        if (row.contains(QStringLiteral("typed")))
            m.type(at->finder, row[QStringLiteral("typed")].toString());
        // "type" is a different key from "typed" above. A row that has it needs "colour" as well,
        // since a missing one is read as empty text.
        if (row.contains(QStringLiteral("type"))) {
            m.choose("ComboBox1", row[QStringLiteral("type")].toString());
            m.get<QComboBox>("combobox2")->setCurrentText(row[QStringLiteral("colour")].toString());
        }
        // Has to come after all the input, since the texts are compared at once with no waiting.
        m.tick();
        for (auto it = shown.begin(); it != shown.end(); ++it)
            QCOMPARE(m.text(it.key().toLatin1().constData()), it.value().toString());
        // Rows without "spoken" are not checked for speech. An empty "spoken" demands that nothing
        // was said, or that the last reading said was empty.
        if (row.contains(QStringLiteral("spoken")))
            QCOMPARE(spoken, row[QStringLiteral("spoken")].toString());
    }
};

QTEST_MAIN(SharedReadings)
#include "test_shared_readings.moc"
