// SPDX-License-Identifier: GPL-3.0-or-later
#include "codes_page.h"

#include "page_parts.h"
#include "widgets/band_strip.h"

#include "codes/marking_answer.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSettings>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace toolbox {

// Turns whatever is typed in one box, read as the kind of part chosen beside it, into a list of
// readings and a set of codes and colour bands. The constructor builds all the widgets, connects
// both inputs to showReadings and calls it once for the starting state. From then on each change
// of text or kind recomputes the whole answer through codes::answerMarking and hands its spoken
// form on with answerChanged. Reading lines are labels that are reused and hidden rather than
// deleted, and readings() relies on that. Only the two inputs are saved, since the answers follow
// from them.
CodesPage::CodesPage(QWidget *parent) : ToolPage(parent) {
    setObjectName(QStringLiteral("codesPage"));
    auto *layout = new QVBoxLayout(this);

    auto *input = new QFormLayout;
    m_marking = new QLineEdit(this);
    name(m_marking, "markingEdit", QString::fromUtf8("İşaret ya da değer"));
    m_marking->setPlaceholderText(QString::fromUtf8("472, 4k7, 104K, sarı mor kırmızı altın…"));
    addClearButton(m_marking);
    addFormRow(input, QString::fromUtf8("İşaret ya da &değer:"), m_marking);
    m_kind = new QComboBox(this);
    name(m_kind, "kindChoice", QString::fromUtf8("Parça türü"));
    // Items are added in table order, so the combo box's index is also the index into
    // MarkingKindChoices; showReadings and the saved settings depend on that.
    for (const codes::MarkingKindChoice &k : codes::MarkingKindChoices)
        m_kind->addItem(qs(k.text));
    addFormRow(input, QString::fromUtf8("&Parça türü:"), m_kind);
    layout->addLayout(input);

    // One line a reading, so that a reader walking the answers hears them one by one.
    auto *readingsBox = new QGroupBox(QString::fromUtf8("Okumalar"), this);
    m_readings = new QVBoxLayout(readingsBox);
    m_readings->setObjectName(QStringLiteral("readingsText"));
    layout->addWidget(readingsBox);

    auto *codesBox = new QGroupBox(QString::fromUtf8("Öbür yönde kodlar (ilk okuma)"), this);
    auto *codes = new QFormLayout(codesBox);
    const auto answer = [&](const char *objectName, const char *caption) {
        auto *label = new AnswerLabel(objectName, QString::fromUtf8(caption), codesBox);
        addAnswerRow(codes, QString::fromUtf8(caption), label);
        return label;
    };
    m_threeDigit = answer("threeDigitText", "Üç haneli SMD kodu:");
    m_fourDigit = answer("fourDigitText", "Dört haneli SMD kodu:");
    m_eia96 = answer("eia96Text", "EIA-96 kodu:");
    m_capacitor = answer("capacitorCodeText", "Kondansatör kodu:");
    m_twoCharacter = answer("twoCharacterText", "SMD kondansatör kodu:");
    m_inductor = answer("inductorCodeText", "Bobin kodu:");
    // Makes two widgets: the strip is returned, and the label with the colour names is handed back
    // through the reference, straight into the caller's member.
    const auto strip = [&](const char *objectName, const char *namesName, const char *caption,
                           AnswerLabel *&names) {
        auto *box = new QWidget(codesBox);
        auto *column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        auto *bands = new widgets::BandStrip(box);
        // The caption's colon is dropped from this name: "Dört bant:" becomes "Dört bant".
        name(bands, objectName, QString::fromUtf8(caption).remove(QLatin1Char(':')));
        names = new AnswerLabel(namesName, QString::fromUtf8(caption), box);
        column->addWidget(bands);
        column->addWidget(names);
        // The names label the drawn bands: so tied, they are no stray text that a reader
        // entering the page would read out of its place.
        names->setBuddy(bands);
        codes->addRow(new QLabel(QString::fromUtf8(caption), codesBox), box);
        return bands;
    };
    m_fourBands = strip("fourBands", "fourBandNames", "Dört bant:", m_fourNames);
    m_fiveBands = strip("fiveBands", "fiveBandNames", "Beş bant:", m_fiveNames);
    layout->addWidget(codesBox);
    layout->addStretch(1);

    // Connected only after all the answer labels exist, because showReadings writes to every one
    // of them without a null check.
    connect(m_marking, &QLineEdit::textChanged, this, &CodesPage::showReadings);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &CodesPage::showReadings);
    showReadings();
}

void CodesPage::showReadings() {
    // currentIndex() is -1 when nothing is selected; it is raised to 0, the first kind, since -1
    // cast to an unsigned index would point far outside the table.
    const auto &choice =
        codes::MarkingKindChoices[static_cast<std::size_t>(std::max(0, m_kind->currentIndex()))];
    const codes::MarkingAnswer answer = codes::answerMarking(utf8(m_marking->text()), choice.kind);
    QStringList lines;
    for (const std::string &line : answer.lines)
        lines << qs(line);
    showLines(lines);
    m_threeDigit->setAnswer(qs(answer.threeDigit));
    m_fourDigit->setAnswer(qs(answer.fourDigit));
    m_eia96->setAnswer(qs(answer.eia96));
    m_capacitor->setAnswer(qs(answer.capacitorCode));
    m_twoCharacter->setAnswer(qs(answer.twoCharacter));
    m_inductor->setAnswer(qs(answer.inductorCode));
    m_fourBands->setBands(answer.fourBands);
    m_fourNames->setAnswer(qs(answer.fourNames));
    m_fiveBands->setBands(answer.fiveBands);
    m_fiveNames->setAnswer(qs(answer.fiveNames));
    // Emitted last, so whoever receives it finds the page already showing the new answer.
    emit answerChanged(qs(answer.spoken));
}

// The labels grow to the longest list shown so far. After three readings and then one, the second
// and third labels are emptied and hidden, ready for the next longer answer.
void CodesPage::showLines(const QStringList &lines) {
    auto *box = m_readings->parentWidget();
    // Starts at the number of labels already there, so only the missing ones are made, numbered
    // from 1.
    for (qsizetype i = m_readings->count(); i < lines.size(); ++i) {
        auto *line = new AnswerLabel("readingLine", QString::fromUtf8("%1. okuma").arg(i + 1), box);
        m_readings->addWidget(line);
    }
    for (int i = 0; i < m_readings->count(); ++i) {
        // The cast holds because only AnswerLabels are ever added to this layout; another widget
        // or a spacer in it would break this loop.
        auto *line = static_cast<AnswerLabel *>(m_readings->itemAt(i)->widget());
        line->setAnswer(i < lines.size() ? lines[i] : QString());
        line->setHidden(i >= lines.size());
    }
}

QStringList CodesPage::readings() const {
    QStringList lines;
    // Asks isHidden() and not isVisible(): the latter is also false while the page itself is off
    // screen, and every reading would then be lost.
    for (int i = 0; i < m_readings->count(); ++i)
        if (const QWidget *line = m_readings->itemAt(i)->widget(); !line->isHidden())
            lines << static_cast<const QLabel *>(line)->text();
    return lines;
}

void CodesPage::saveInputs(QSettings &settings) const {
    settings.setValue(QStringLiteral("marking"), m_marking->text());
    // The kind is stored as its position, so reordering MarkingKindChoices would change what saved
    // settings mean.
    settings.setValue(QStringLiteral("kind"), m_kind->currentIndex());
}

void CodesPage::restoreInputs(const QSettings &settings) {
    // A missing or non-numeric entry gives 0, and one out of range is pulled back: with five
    // kinds, a stored 99 becomes 4.
    m_kind->setCurrentIndex(std::clamp(settings.value(QStringLiteral("kind"), 0).toInt(), 0,
                                       static_cast<int>(codes::MarkingKindChoices.size()) - 1));
    // Set after the kind, so the recomputation that a changed text sets off already uses the
    // restored kind.
    m_marking->setText(settings.value(QStringLiteral("marking")).toString());
}

} // namespace toolbox
