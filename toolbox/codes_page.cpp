// SPDX-License-Identifier: GPL-3.0-or-later
#include "codes_page.h"

#include "page_parts.h"
#include "widgets/band_strip.h"

#include "codes/capacitor_markings.h"
#include "codes/e_series.h"
#include "codes/inductor_markings.h"
#include "codes/marking_readings.h"
#include "codes/number_text.h"
#include "codes/part_value.h"
#include "codes/resistor_bands.h"
#include "codes/value_codes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSettings>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace toolbox {

namespace {

using codes::PartKind;

// The choices of part kind, in the order of the list; "Her biri" reads the text as every kind.
struct KindChoice {
    const char *text;
    std::optional<PartKind> kind;
};
const KindChoice kKinds[] = {
    {"Her biri", std::nullopt},
    {"Direnç", PartKind::Resistor},
    {"Kondansatör", PartKind::Capacitor},
    {"Bobin", PartKind::Inductor},
};

const char *const kNone = "—";

QString readingLine(const codes::MarkingReading &r) {
    if (r.how == codes::MarkingKind::VoltageCode)
        return qs(codes::partKindText(r.part)) + QStringLiteral(", ") +
               qs(codes::markingKindText(r.how)) + QStringLiteral(": ") +
               qs(codes::commaText(*r.volts)) + QStringLiteral(" V");
    QString line = qs(codes::partKindText(r.part)) + QStringLiteral(" (") +
                   qs(codes::markingKindText(r.how)) + QStringLiteral("): ") +
                   qs(codes::partValueText(r.value, r.part));
    if (r.tolerancePercent)
        line += QString::fromUtf8(" ± %") + qs(codes::commaText(*r.tolerancePercent));
    if (r.volts)
        line += QStringLiteral(" ") + qs(codes::commaText(*r.volts)) + QStringLiteral(" V");
    if (r.bands)
        line += QStringLiteral(" — ") + widgets::bandNamesText(r.bands->bands);
    return line + QStringLiteral(" · ") + qs(codes::seriesText(r.value, codes::unitOf(r.part)));
}

// The code that carries the value, or the nearest value one carries. Capacitor codes count in
// picofarads, the rest in the part's own unit.
QString codeText(const codes::CodeFor &c, PartKind kind) {
    if (!c.code.empty())
        return qs(c.code);
    const int unitExponent = kind == PartKind::Capacitor ? -12 : 0;
    if (c.nearest)
        if (const auto nearest = codes::multiply(*c.nearest, codes::Decimal{1, unitExponent}))
            return QString::fromUtf8("yok; en yakın ") + qs(codes::partValueText(*nearest, kind)) +
                   QStringLiteral(": ") + qs(c.nearestCode);
    return QString::fromUtf8(kNone);
}

} // namespace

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
    for (const KindChoice &k : kKinds)
        m_kind->addItem(QString::fromUtf8(k.text));
    addFormRow(input, QString::fromUtf8("&Parça türü:"), m_kind);
    layout->addLayout(input);

    auto *readingsBox = new QGroupBox(QString::fromUtf8("Okumalar"), this);
    auto *readingsLayout = new QVBoxLayout(readingsBox);
    m_readings = new AnswerLabel("readingsText", QString::fromUtf8("Okumalar"), readingsBox);
    readingsLayout->addWidget(m_readings);
    layout->addWidget(readingsBox);

    auto *codesBox = new QGroupBox(QString::fromUtf8("Öbür yönde kodlar (ilk okuma)"), this);
    auto *codes = new QFormLayout(codesBox);
    const auto answer = [&](const char *objectName, const char *caption) {
        auto *label = new AnswerLabel(objectName, QString::fromUtf8(caption), codesBox);
        addFormRow(codes, QString::fromUtf8(caption), label);
        return label;
    };
    m_threeDigit = answer("threeDigitText", "Üç haneli SMD kodu:");
    m_fourDigit = answer("fourDigitText", "Dört haneli SMD kodu:");
    m_eia96 = answer("eia96Text", "EIA-96 kodu:");
    m_capacitor = answer("capacitorCodeText", "Kondansatör kodu:");
    m_twoCharacter = answer("twoCharacterText", "SMD kondansatör kodu:");
    m_inductor = answer("inductorCodeText", "Bobin kodu:");
    const auto strip = [&](const char *objectName, const char *namesName, const char *caption,
                           AnswerLabel *&names) {
        auto *box = new QWidget(codesBox);
        auto *column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        auto *bands = new widgets::BandStrip(box);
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

    connect(m_marking, &QLineEdit::textChanged, this, &CodesPage::showReadings);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &CodesPage::showReadings);
    showReadings();
}

void CodesPage::showReadings() {
    const auto &choice = kKinds[static_cast<std::size_t>(std::max(0, m_kind->currentIndex()))];
    std::string text = utf8(m_marking->text());
    // A ceramic dielectric, alone or after a value ("X7R", "100n X7R"), says a capacitor.
    std::optional<PartKind> kind = choice.kind;
    std::optional<codes::Dielectric> dielectric;
    if (kind != PartKind::Resistor && kind != PartKind::Inductor) {
        const std::string_view trimmed = codes::trimmed(text);
        const std::size_t blank = trimmed.find_last_of(" \t");
        const std::size_t start = blank == std::string_view::npos ? 0 : blank + 1;
        dielectric = codes::dielectricNamed(trimmed.substr(start));
        if (dielectric) {
            kind = PartKind::Capacitor;
            text = codes::trimmed(trimmed.substr(0, start));
        }
    }
    codes::MarkingReadings found;
    if (!text.empty() || !dielectric) {
        found = codes::readMarking(text, kind);
    } else if (const std::string &c = dielectric->code;
               (c.front() == 'N' || c.front() == 'P') && codes::allDigits(c.substr(1))) {
        // A sign and digits alone are a printed value as well ("n47" is 470 pF, "p5" 0,5 pF):
        // both are shown, the value first.
        found = codes::readMarking(utf8(m_marking->text()), choice.kind);
        found.error.clear();
    }
    const bool valueBeforeDielectric = dielectric && !text.empty();

    QStringList lines;
    for (const codes::MarkingReading &r : found.readings)
        lines << readingLine(r);
    if (lines.isEmpty() && !found.error.empty())
        lines << qs(found.error);
    if (dielectric) {
        std::optional<codes::Decimal> pf;
        if (valueBeforeDielectric && !found.readings.empty())
            pf = codes::multiply(found.readings.front().value, codes::Decimal{1, 12});
        QStringList said;
        for (const std::string &line : codes::dielectricLines(*dielectric, pf))
            said << qs(line);
        lines << QString::fromUtf8("Dielektrik %1: ").arg(qs(dielectric->code)) +
                     said.join(QStringLiteral("; "));
    }
    m_readings->setAnswer(lines.join(QLatin1Char('\n')));

    const auto set = [](AnswerLabel *label, const QString &t) { label->setAnswer(t); };
    const QString none = QString::fromUtf8(kNone);
    QString three = none, four = none, eia = none, cap = none, two = none, coil = none, fourNames,
            fiveNames;
    codes::Bands fourBands, fiveBands;
    // The codes of the first reading with a value: a voltage code alone has none.
    const auto valued = std::ranges::find_if(found.readings, [](const codes::MarkingReading &r) {
        return r.how != codes::MarkingKind::VoltageCode;
    });
    if (valued != found.readings.end()) {
        const codes::MarkingReading &first = *valued;
        const auto bandsOf = [&](int count, codes::Bands &bands, QString &names) {
            // Inductors carry microhenries in the bands, resistors ohms.
            codes::Decimal value = first.value;
            if (first.part == PartKind::Inductor)
                value = *codes::multiply(value, codes::Decimal{1, 6});
            const codes::BandResult r = codes::encodeBands({.ohms = value, .bandCount = count});
            if (r.reading) {
                bands = r.reading->bands;
                names = widgets::bandNamesText(bands);
            } else {
                names = qs(r.error);
            }
        };
        switch (first.part) {
        case PartKind::Resistor: {
            const codes::SmdCodes smd = codes::smdCodesFor(first.value);
            three = codeText(smd.threeDigit, first.part);
            four = codeText(smd.fourDigit, first.part);
            eia = codeText(smd.eia96, first.part);
            bandsOf(4, fourBands, fourNames);
            bandsOf(5, fiveBands, fiveNames);
            break;
        }
        case PartKind::Capacitor:
            if (const auto pf = codes::multiply(first.value, codes::Decimal{1, 12})) {
                cap = codeText(
                    withToleranceLetter(codes::capacitorCodeFor(*pf), first.toleranceLetter),
                    first.part);
                two = codeText(codes::twoCharacterCodeFor(*pf), first.part);
            }
            break;
        case PartKind::Inductor:
            coil = codeText(
                withToleranceLetter(codes::inductorCodeFor(first.value), first.toleranceLetter),
                first.part);
            bandsOf(4, fourBands, fourNames);
            break;
        }
    }
    set(m_threeDigit, three);
    set(m_fourDigit, four);
    set(m_eia96, eia);
    set(m_capacitor, cap);
    set(m_twoCharacter, two);
    set(m_inductor, coil);
    m_fourBands->setBands(fourBands);
    set(m_fourNames, fourNames);
    m_fiveBands->setBands(fiveBands);
    set(m_fiveNames, fiveNames);

    // What is said when the typing pauses: the first reading, how many there are, and the
    // dielectric.
    QString spoken;
    const qsizetype count = static_cast<qsizetype>(found.readings.size());
    if (count > 0) {
        spoken = lines.first();
        if (count > 1)
            spoken += QStringLiteral("; ") + QString::number(count) + QString::fromUtf8(" okuma");
        if (dielectric)
            spoken += QStringLiteral("; ") + lines.last();
    } else {
        spoken = lines.join(QStringLiteral("; "));
    }
    emit answerChanged(spoken);
}

void CodesPage::saveInputs(QSettings &settings) const {
    settings.setValue(QStringLiteral("marking"), m_marking->text());
    settings.setValue(QStringLiteral("kind"), m_kind->currentIndex());
}

void CodesPage::restoreInputs(const QSettings &settings) {
    m_kind->setCurrentIndex(std::clamp(settings.value(QStringLiteral("kind"), 0).toInt(), 0,
                                       static_cast<int>(std::size(kKinds)) - 1));
    m_marking->setText(settings.value(QStringLiteral("marking")).toString());
}

} // namespace toolbox
