// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_page.h"

#include "label_print_preview.h"

#include "codes/decimal.h"
#include "codes/designer_values.h"
#include "codes/e_series.h"
#include "codes/typed_numbers.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPromise>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace toolbox {

namespace {

// The page's texts, each in one place.
namespace text {
const char *const kValues = "Değerler";
const char *const kSource = "K&aynak:";
const char *const kKind = "Parça &cinsi:";
const char *const kSeries = "Se&ri:";
const char *const kFrom = "En kü&çük:";
const char *const kTo = "En b&üyük:";
const char *const kTyped = "Değe&rler:";
const char *const kPartsList = "Parça listesi:";
const char *const kNoPartsList = "açık liste yok";
const char *const kOpenList = "Parça listesi a&ç…";
const char *const kUnreadLead = "Okunamayan: ";
const char *const kSheet = "Etiket kâğıdı";
const char *const kPreset = "&Hazır kâğıt:";
const char *const kCustom = "Özel";
const char *const kPaper = "Kâğıt b&oyu:";
const char *const kColumns = "Sü&tun:";
const char *const kRows = "Sat&ır:";
const char *const kLabelWidth = "Etiket &genişliği (mm):";
const char *const kLabelHeight = "Etiket boy&u (mm):";
const char *const kColumnPitch = "Yatay adı&m (mm):";
const char *const kColumnPitchTip = "Bir etiketin sol kenarından yanındakinin sol kenarına";
const char *const kRowPitch = "&Dikey adım (mm):";
const char *const kRowPitchTip = "Bir etiketin üst kenarından altındakinin üst kenarına";
const char *const kTop = "Üst kenar boşlu&ğu (mm):";
const char *const kLeft = "&Sol kenar boşluğu (mm):";
const char *const kSafeMargin = "Gü&venli kenar payı (mm):";
const char *const kSafeMarginTip =
    "Yazıcının basamadığı kenar: buraya bir şey basılmaz, taşan etiketin yazısı içeri alınır";
const char *const kSkip = "Kullanılmı&ş etiket:";
const char *const kSpaces = "Kalan boşluklar";
const char *const kBottomSpace = "alt ";
const char *const kRightSpace = " · sağ ";
const char *const kColumnGap = " · sütun arası ";
const char *const kRowGap = " · satır arası ";
const char *const kMm = " mm";
const char *const kNoPrintable = "güvenli kenar payı etiketlere yer bırakmıyor";
const char *const kPreview = "Önizleme";
const char *const kPreviewPage = "Öni&zlenen sayfa:";
const char *const kSummary = "Etiketler";
const char *const kPrintPreview = "Baskı ö&nizleme…";
const char *const kPrint = "Yazdır…";
const char *const kPdf = "&PDF olarak kaydet…";
const char *const kAlignment = "Hizalama say&fası…";
const char *const kAlignmentTip = "Yalnız etiket çerçeveleri ve cetvel: kâğıdın yazıcıda nereye "
                                  "düştüğünü etiket yaprağına tutarak görün";
const char *const kPdfTitle = "PDF olarak kaydet";
const char *const kPdfFilter = "PDF dosyası (*.pdf)";
const char *const kPdfDefault = "etiketler.pdf";
const char *const kPdfFailed = "PDF dosyası yazılamadı: ";
const char *const kPrinting = "Etiket sayfaları hazırlanıyor…";
const char *const kCancel = "Vazgeç";
const char *const kPrintFailed = "Etiketler yazdırılamadı.";
const char *const kNoPrinter = "Yazıcı bulunamadı: etiketleri PDF olarak kaydedebilirsiniz.";
const char *const kListTitle = "Parça listesi aç";
const char *const kListFilter = "Parça listeleri (*.csv *.txt *.tsv);;Tüm dosyalar (*)";
const char *const kListFailed = "Parça listesi okunamadı: ";
const char *const kLabels = " etiket, ";
const char *const kPages = " sayfa";
const char *const kStatus = "Durum";
const char *const kSaved = "Kaydedildi: ";
const char *const kPrinted = "Yazıcıya gönderildi: ";
const char *const kStopped = "Durduruldu.";
} // namespace text

QString tr8(const char *t) { return QString::fromUtf8(t); }

// The sources, in the order of the list and of the stacked inputs.
enum Source { SeriesSource, TypedSource, PartsListSource, SourceCount };
const char *const kSourceTexts[SourceCount] = {"Standart seri", "Yazılan liste", "Parça listesi"};

// The parts labels are made for, in the order of the list: the range a series is offered over
// (a power of ten each, from the lowest), the range chosen at first, and what a typed list looks
// like.
} // namespace

struct KindRow {
    const char *text;
    codes::PartKind kind;
    const char *unit;
    int lowestDecade, highestDecade;
    int fromDecade, toDecade;
    const char *typedHint;
};
namespace {

constexpr KindRow kKinds[] = {
    {"Direnç", codes::PartKind::Resistor, "Ω", -1, 7, 1, 6,
     "4k7 10k 220R 1M; boşluk, satır ya da ; ile ayrılır"},
    {"Kondansatör", codes::PartKind::Capacitor, "F", -12, -2, -11, -5,
     "100n 4n7 22p 10µ; boşluk, satır ya da ; ile ayrılır"},
    {"Bobin", codes::PartKind::Inductor, "H", -9, 0, -6, -2,
     "4µ7 100µ 1m; boşluk, satır ya da ; ile ayrılır"},
};

const char *const kPaperTexts[] = {"A4", "Letter"};

// A length in millimetres, written and read with the decimal comma through codes/ as every
// number of Vakro is, whatever the system's locale says.
class MillimetreBox final : public QDoubleSpinBox {
public:
    explicit MillimetreBox(QWidget *parent) : QDoubleSpinBox(parent) {
        setRange(0, 100);
        setDecimals(4);
        setSingleStep(0.5);
        setAccelerated(true);
    }

protected:
    QString textFromValue(double value) const override {
        return qs(codes::commaText(codes::roundedDecimal(value, 6)));
    }
    double valueFromText(const QString &typed) const override {
        const auto v = codes::readMillimetres(utf8(typed)).value;
        return v ? v->toDouble() : 0;
    }
    QValidator::State validate(QString &typed, int &) const override {
        const QString t = typed.trimmed();
        if (t.isEmpty())
            return QValidator::Intermediate;
        const auto v = codes::readMillimetres(utf8(t)).value;
        if (v && v->toDouble() <= maximum())
            return QValidator::Acceptable;
        // A number still being typed: "12," before its decimals, "12 m" before its unit.
        static const QRegularExpression kPartial(QStringLiteral("^[0-9]+[,.]?[0-9]* *[mM]?$"));
        return kPartial.match(t).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
    }
};

// Sheets kept before the maker's figures were asked for: four margins (top, bottom, left, right)
// and two gaps (between columns, between rows), the labels taking what is left.
LabelGrid gridFromOlderSettings(LabelGrid grid, const QVariantList &margins,
                                const QVariantList &gaps) {
    const auto at = [](const QVariantList &list, int i) {
        return i < list.size() ? list[i].toDouble() : 0.0;
    };
    const QSizeF paper = paperSizeMm(grid.paper);
    const int columns = std::max(1, grid.columns), rows = std::max(1, grid.rows);
    grid.topMm = at(margins, 0);
    grid.leftMm = at(margins, 2);
    grid.labelWidthMm =
        (paper.width() - grid.leftMm - at(margins, 3) - (columns - 1) * at(gaps, 0)) / columns;
    grid.labelHeightMm =
        (paper.height() - grid.topMm - at(margins, 1) - (rows - 1) * at(gaps, 1)) / rows;
    grid.columnPitchMm = grid.labelWidthMm + at(gaps, 0);
    grid.rowPitchMm = grid.labelHeightMm + at(gaps, 1);
    return grid;
}

// To a thousandth of a millimetre, as the figures are given.
QString millimetres(double mm) {
    return qs(codes::commaText(codes::roundedDecimal(std::round(mm * 1000) / 1000, 6)));
}

} // namespace

// A page of the sheet drawn small, as the paper with its labels' outlines and the labels painted
// by the same routine as the printout.
class LabelPreview final : public QWidget {
public:
    explicit LabelPreview(QWidget *parent) : QWidget(parent) {
        setMinimumSize(160, 200);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    void setPage(const LabelSheet *sheet, int page) {
        m_sheet = sheet;
        m_page = page;
        update();
    }
    QSize sizeHint() const override { return {300, 400}; }

protected:
    void paintEvent(QPaintEvent *) override {
        if (!m_sheet)
            return;
        QPainter painter(this);
        const QSizeF paper = paperSizeMm(m_sheet->grid.paper);
        const QRectF room = QRectF(rect()).adjusted(6, 6, -6, -6);
        const double scale = std::min(room.width() / paper.width(), room.height() / paper.height());
        const QSizeF shown = paper * scale;
        const QPointF corner(room.center().x() - shown.width() / 2,
                             room.center().y() - shown.height() / 2);
        painter.fillRect(QRectF(corner + QPointF(3, 3), shown), palette().color(QPalette::Dark));
        painter.fillRect(QRectF(corner, shown), Qt::white);
        painter.translate(corner);
        painter.scale(scale, scale);
        // The edge the printer leaves blank, shaded.
        const double m = m_sheet->safeMarginMm;
        QPainterPath edge;
        edge.addRect(QRectF(QPointF(0, 0), paper));
        edge.addRect(QRectF(QPointF(0, 0), paper).adjusted(m, m, -m, -m));
        painter.fillPath(edge, QColor(0xE4, 0xE4, 0xE4));
        // The cut lines of the sheet, which the printout leaves to the label paper.
        painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0));
        for (int cell = 0; cell < labelsPerPage(m_sheet->grid); ++cell)
            painter.drawRect(labelRectMm(m_sheet->grid, cell));
        paintLabelPage(painter, *m_sheet, m_page);
    }

private:
    const LabelSheet *m_sheet = nullptr;
    int m_page = 0;
};

LabelPage::LabelPage(QWidget *parent) : ToolPage(parent) {
    setObjectName(QStringLiteral("labelPage"));
    auto *layout = new QHBoxLayout(this);
    auto *inputs = new QVBoxLayout;
    layout->addLayout(inputs, 0);

    // ---- Values ----
    auto *valuesBox = new QGroupBox(tr8(text::kValues), this);
    auto *valuesLayout = new QVBoxLayout(valuesBox);
    auto *sourceForm = new QFormLayout;
    m_source = new QComboBox(valuesBox);
    name(m_source, "sourceChoice", tr8("Değerlerin kaynağı"));
    for (const char *s : kSourceTexts)
        m_source->addItem(tr8(s));
    addFormRow(sourceForm, tr8(text::kSource), m_source);
    m_kind = new QComboBox(valuesBox);
    m_kind->setObjectName(QStringLiteral("partKindChoice"));
    for (const KindRow &k : kKinds)
        m_kind->addItem(tr8(k.text));
    addFormRow(sourceForm, tr8(text::kKind), m_kind);
    valuesLayout->addLayout(sourceForm);

    m_sourcePages = new QStackedWidget(valuesBox);
    m_sourcePages->setObjectName(QStringLiteral("sourceInputs"));
    valuesLayout->addWidget(m_sourcePages);

    auto *seriesPage = new QWidget(m_sourcePages);
    auto *seriesForm = new QFormLayout(seriesPage);
    seriesForm->setContentsMargins(0, 0, 0, 0);
    m_series = new QComboBox(seriesPage);
    m_series->setObjectName(QStringLiteral("seriesChoice"));
    for (const codes::ESeries &s : codes::kESeries)
        m_series->addItem(qs(s.name));
    m_series->setCurrentIndex(2); // E12, the drawer set most people keep
    addFormRow(seriesForm, tr8(text::kSeries), m_series);
    m_from = new QComboBox(seriesPage);
    m_from->setObjectName(QStringLiteral("fromChoice"));
    m_to = new QComboBox(seriesPage);
    m_to->setObjectName(QStringLiteral("toChoice"));
    fillDecades();
    addFormRow(seriesForm, tr8(text::kFrom), m_from);
    addFormRow(seriesForm, tr8(text::kTo), m_to);
    m_sourcePages->addWidget(seriesPage);

    auto *typedPage = new QWidget(m_sourcePages);
    auto *typedForm = new QFormLayout(typedPage);
    typedForm->setContentsMargins(0, 0, 0, 0);
    m_typed = new QPlainTextEdit(typedPage);
    m_typed->setObjectName(QStringLiteral("valuesEdit"));
    m_typed->setPlaceholderText(tr8(kKinds[0].typedHint));
    m_typed->setTabChangesFocus(true);
    m_typed->setMaximumHeight(m_typed->fontMetrics().lineSpacing() * 6);
    addFormRow(typedForm, tr8(text::kTyped), m_typed);
    m_sourcePages->addWidget(typedPage);

    auto *listPage = new QWidget(m_sourcePages);
    auto *listForm = new QFormLayout(listPage);
    listForm->setContentsMargins(0, 0, 0, 0);
    m_partsListName = new AnswerLabel("partsListText", tr8(text::kPartsList), listPage);
    addAnswerRow(listForm, tr8(text::kPartsList), m_partsListName);
    m_openList = new QPushButton(tr8(text::kOpenList), listPage);
    m_openList->setObjectName(QStringLiteral("openListButton"));
    listForm->addRow(m_openList);
    m_sourcePages->addWidget(listPage);

    // Its text says what it is: no caption beside it.
    m_unread = new QLabel(valuesBox);
    m_unread->setObjectName(QStringLiteral("unreadText"));
    m_unread->setTextFormat(Qt::PlainText);
    m_unread->setWordWrap(true);
    m_unread->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    valuesLayout->addWidget(m_unread);
    inputs->addWidget(valuesBox);

    // ---- The sheet ----
    auto *sheetBox = new QGroupBox(tr8(text::kSheet), this);
    auto *sheetForm = new QFormLayout(sheetBox);
    m_preset = new QComboBox(sheetBox);
    m_preset->setObjectName(QStringLiteral("presetChoice"));
    m_preset->addItem(tr8(text::kCustom));
    for (const LabelPreset &p : kLabelPresets)
        m_preset->addItem(tr8(p.name));
    addFormRow(sheetForm, tr8(text::kPreset), m_preset);
    m_paper = new QComboBox(sheetBox);
    m_paper->setObjectName(QStringLiteral("paperChoice"));
    for (const char *p : kPaperTexts)
        m_paper->addItem(tr8(p));
    addFormRow(sheetForm, tr8(text::kPaper), m_paper);
    const auto count = [&](const char *objectName, const char *caption, int most) {
        auto *box = new QSpinBox(sheetBox);
        box->setObjectName(QLatin1String(objectName));
        box->setRange(1, most);
        addFormRow(sheetForm, tr8(caption), box);
        return box;
    };
    m_columns = count("columnsBox", text::kColumns, 10);
    m_rows = count("rowsBox", text::kRows, 40);
    const auto length = [&](const char *objectName, const char *caption,
                            const char *tip = nullptr) {
        auto *box = new MillimetreBox(sheetBox);
        box->setObjectName(QLatin1String(objectName));
        if (tip)
            box->setToolTip(tr8(tip));
        addFormRow(sheetForm, tr8(caption), box);
        return box;
    };
    m_labelWidth = length("labelWidthBox", text::kLabelWidth);
    m_labelHeight = length("labelHeightBox", text::kLabelHeight);
    m_columnPitch = length("columnPitchBox", text::kColumnPitch, text::kColumnPitchTip);
    m_rowPitch = length("rowPitchBox", text::kRowPitch, text::kRowPitchTip);
    m_top = length("topMarginBox", text::kTop);
    m_left = length("leftMarginBox", text::kLeft);
    for (QDoubleSpinBox *box : {m_labelWidth, m_labelHeight, m_columnPitch, m_rowPitch})
        box->setMaximum(paperSizeMm(Paper::Letter).height());
    m_spaces = new AnswerLabel("spacesText", tr8(text::kSpaces), sheetBox);
    m_spaces->setWordWrap(true);
    addAnswerRow(sheetForm, tr8(text::kSpaces) + QLatin1Char(':'), m_spaces);
    m_safeMargin = length("safeMarginBox", text::kSafeMargin, text::kSafeMarginTip);
    m_safeMargin->setMaximum(30);
    m_safeMargin->setValue(kDefaultSafeMarginMm);
    m_skip = new QSpinBox(sheetBox);
    m_skip->setObjectName(QStringLiteral("skipBox"));
    addFormRow(sheetForm, tr8(text::kSkip), m_skip);
    inputs->addWidget(sheetBox);
    inputs->addStretch(1);

    // ---- Preview and output ----
    auto *output = new QVBoxLayout;
    layout->addLayout(output, 1);
    m_preview = new LabelPreview(this);
    name(m_preview, "preview", tr8(text::kPreview));
    output->addWidget(m_preview, 1);
    auto *previewForm = new QFormLayout;
    m_previewPage = new QSpinBox(this);
    m_previewPage->setObjectName(QStringLiteral("previewPageBox"));
    m_previewPage->setRange(1, 1);
    addFormRow(previewForm, tr8(text::kPreviewPage), m_previewPage);
    m_summary = new AnswerLabel("summaryText", tr8(text::kSummary), this);
    addAnswerRow(previewForm, tr8(text::kSummary) + QLatin1Char(':'), m_summary);
    output->addLayout(previewForm);
    auto *buttons = new QHBoxLayout;
    const auto button = [&](const char *objectName, const char *caption) {
        auto *b = new QPushButton(tr8(caption), this);
        name(b, objectName, tr8(caption).remove(QLatin1Char('&')).remove(QChar(0x2026)));
        buttons->addWidget(b);
        return b;
    };
    m_previewButton = button("printPreviewButton", text::kPrintPreview);
    m_printButton = button("printButton", text::kPrint);
    // The page has more captions than letters: printing takes the desktop's key instead.
    m_printButton->setShortcut(QKeySequence::Print);
    m_printButton->setToolTip(m_printButton->shortcut().toString(QKeySequence::NativeText));
    m_pdfButton = button("pdfButton", text::kPdf);
    m_alignmentButton = button("alignmentButton", text::kAlignment);
    m_alignmentButton->setToolTip(tr8(text::kAlignmentTip));
    output->addLayout(buttons);
    m_status = new AnswerLabel("labelStatus", tr8(text::kStatus), this);
    output->addWidget(m_status);

    m_preset->setCurrentIndex(1);
    setGrid(kLabelPresets[0].grid);

    connect(m_source, &QComboBox::currentIndexChanged, m_sourcePages,
            &QStackedWidget::setCurrentIndex);
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] {
        fillDecades();
        showSheet();
    });
    for (QComboBox *c : {m_source, m_series, m_from, m_to, m_paper})
        connect(c, &QComboBox::currentIndexChanged, this, &LabelPage::showSheet);
    connect(m_typed, &QPlainTextEdit::textChanged, this, &LabelPage::showSheet);
    connect(m_preset, &QComboBox::currentIndexChanged, this, &LabelPage::choosePreset);
    for (QSpinBox *s : {m_columns, m_rows, m_skip})
        connect(s, &QSpinBox::valueChanged, this, &LabelPage::showSheet);
    for (QDoubleSpinBox *s :
         {m_labelWidth, m_labelHeight, m_columnPitch, m_rowPitch, m_top, m_left, m_safeMargin})
        connect(s, &QDoubleSpinBox::valueChanged, this, &LabelPage::showSheet);
    connect(m_previewPage, &QSpinBox::valueChanged, this,
            [this](int page) { m_preview->setPage(&m_sheet, page - 1); });
    connect(m_openList, &QPushButton::clicked, this, &LabelPage::choosePartsListFile);
    connect(m_previewButton, &QPushButton::clicked, this, &LabelPage::printPreview);
    connect(m_printButton, &QPushButton::clicked, this, &LabelPage::print);
    connect(m_pdfButton, &QPushButton::clicked, this, &LabelPage::savePdfAs);
    connect(m_alignmentButton, &QPushButton::clicked, this, &LabelPage::printAlignmentPage);
    m_partsListName->setAnswer(tr8(text::kNoPartsList));
    showSheet();
}

const KindRow &LabelPage::kindRow() const {
    return kKinds[std::clamp(m_kind->currentIndex(), 0, static_cast<int>(std::size(kKinds)) - 1)];
}

codes::Decimal LabelPage::decade(int index) const { return {1, kindRow().lowestDecade + index}; }

// The decades offered for the kind chosen, and its range chosen at first.
void LabelPage::fillDecades() {
    const KindRow &k = kindRow();
    const QSignalBlocker quietFrom(m_from), quietTo(m_to);
    m_from->clear();
    m_to->clear();
    for (int i = 0; i <= k.highestDecade - k.lowestDecade; ++i) {
        const QString text = qs(codes::prefixedText(decade(i), k.unit));
        m_from->addItem(text);
        m_to->addItem(text);
    }
    m_from->setCurrentIndex(k.fromDecade - k.lowestDecade);
    m_to->setCurrentIndex(k.toDecade - k.lowestDecade);
    if (m_typed)
        m_typed->setPlaceholderText(tr8(k.typedHint));
}

void LabelPage::setGrid(const LabelGrid &grid) {
    m_settingGrid = true;
    m_paper->setCurrentIndex(grid.paper == Paper::A4 ? 0 : 1);
    m_columns->setValue(grid.columns);
    m_rows->setValue(grid.rows);
    m_labelWidth->setValue(grid.labelWidthMm);
    m_labelHeight->setValue(grid.labelHeightMm);
    m_columnPitch->setValue(grid.columnPitchMm);
    m_rowPitch->setValue(grid.rowPitchMm);
    m_top->setValue(grid.topMm);
    m_left->setValue(grid.leftMm);
    m_settingGrid = false;
    showSheet();
}

LabelGrid LabelPage::gridFromControls() const {
    return {.paper = m_paper->currentIndex() == 1 ? Paper::Letter : Paper::A4,
            .columns = m_columns->value(),
            .rows = m_rows->value(),
            .labelWidthMm = m_labelWidth->value(),
            .labelHeightMm = m_labelHeight->value(),
            .columnPitchMm = m_columnPitch->value(),
            .rowPitchMm = m_rowPitch->value(),
            .topMm = m_top->value(),
            .leftMm = m_left->value()};
}

void LabelPage::choosePreset(int index) {
    if (index > 0)
        setGrid(kLabelPresets[static_cast<std::size_t>(index - 1)].grid);
}

void LabelPage::showSheet() {
    if (m_settingGrid)
        return;
    LabelValues values;
    switch (m_source->currentIndex()) {
    case SeriesSource:
        for (const codes::Decimal &v : seriesLabelValues(
                 codes::kESeries[static_cast<std::size_t>(std::max(0, m_series->currentIndex()))],
                 decade(m_from->currentIndex()), decade(m_to->currentIndex())))
            values.values.emplace_back(v, kindRow().kind);
        break;
    case TypedSource:
        values = typedLabelValues(utf8(m_typed->toPlainText()), kindRow().kind);
        break;
    case PartsListSource:
        values = m_partsListValues;
        break;
    }
    QStringList unread;
    for (const std::string &u : values.unread)
        unread << qs(u);
    if (!values.error.empty())
        unread.prepend(qs(values.error));
    const QString unreadText =
        unread.isEmpty() ? QString() : tr8(text::kUnreadLead) + unread.join(QStringLiteral(", "));
    m_unread->setText(unreadText);
    m_unread->setAccessibleName(unreadText);
    m_unread->setHidden(unread.isEmpty());

    const LabelGrid grid = gridFromControls();
    // The preset's name stays while the boxes say what it says; any change makes it one's own.
    const int preset = m_preset->currentIndex();
    if (preset > 0 && !(kLabelPresets[static_cast<std::size_t>(preset - 1)].grid == grid)) {
        const QSignalBlocker quiet(m_preset);
        m_preset->setCurrentIndex(0);
    }
    const int perPage = labelsPerPage(grid);
    {
        // A smaller sheet lowers what can be skipped; that is part of this change, not another.
        const QSignalBlocker quiet(m_skip);
        m_skip->setMaximum(std::max(0, perPage - 1));
    }
    m_sheet = {.values = std::move(values.values),
               .grid = grid,
               .skipLabels = m_skip->value(),
               .safeMarginMm = m_safeMargin->value()};
    const std::string problem = gridProblem(grid);
    const SheetSpaces spaces = sheetSpaces(grid);
    // A gap of a thousandth below nothing is none.
    const auto mm = [](double length) { return millimetres(std::max(0.0, length)); };
    const int printable = printableLabelsPerPage(m_sheet);
    const QString spacesText =
        !problem.empty() ? qs(problem)
        : printable == 0 ? tr8(text::kNoPrintable)
                         : tr8(text::kBottomSpace) + mm(spaces.bottom) + tr8(text::kRightSpace) +
                               mm(spaces.right) + tr8(text::kColumnGap) + mm(spaces.columnGap) +
                               tr8(text::kRowGap) + mm(spaces.rowGap) + tr8(text::kMm);
    m_spaces->setAnswer(spacesText);

    const int pages = pageCount(m_sheet);
    m_previewPage->setMaximum(pages);
    const QString summary = QString::number(m_sheet.values.size()) + tr8(text::kLabels) +
                            QString::number(printable == 0 ? 0 : pages) + tr8(text::kPages);
    m_summary->setAnswer(summary);
    m_preview->setAccessibleDescription(summary);
    m_preview->setPage(&m_sheet, m_previewPage->value() - 1);
    m_printable = printable > 0 && !m_sheet.values.empty();
    enableOutput();
    // What cannot be labelled is said first: it is what the typing just got wrong.
    const QString answer = printable == 0 ? spacesText : summary;
    emit answerChanged(unreadText.isEmpty() ? answer : unreadText + QStringLiteral("; ") + answer);
}

void LabelPage::enableOutput() {
    // The button that started a job keeps the focus through it (a second press does nothing):
    // disabled, it would hand the focus on to the tab row, where the next keys would land.
    const QWidget *focused = window()->focusWidget();
    for (QPushButton *b : {m_previewButton, m_printButton, m_pdfButton})
        b->setEnabled(m_printable && (!m_job || b == focused));
    m_alignmentButton->setEnabled(labelsPerPage(m_sheet.grid) > 0 &&
                                  (!m_job || m_alignmentButton == focused));
}

void LabelPage::setPartsList(const QString &title, std::string_view listText, ListUse use) {
    m_partsListTitle = title;
    m_partsListValues = partsListLabelValues(listText);
    m_partsListName->setAnswer(title);
    if (m_source->currentIndex() == PartsListSource)
        showSheet();
    else if (use == ListUse::Select)
        m_source->setCurrentIndex(PartsListSource);
}

bool LabelPage::openPartsList(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    setPartsList(QFileInfo(path).fileName(), std::string_view(bytes.constData(), bytes.size()));
    return true;
}

void LabelPage::choosePartsListFile() {
    const QString path =
        QFileDialog::getOpenFileName(this, tr8(text::kListTitle), {}, tr8(text::kListFilter));
    if (!path.isEmpty() && !openPartsList(path))
        QMessageBox::warning(this, tr8(text::kListTitle), tr8(text::kListFailed) + path);
}

namespace {

LabelPage::DeviceMaker pdfWriter(const QString &path) {
    return [path] {
        auto writer = std::make_shared<QPdfWriter>(path);
        writer->setCreator(QStringLiteral("Vakro Araçları"));
        writer->setResolution(600);
        return writer;
    };
}

LabelSheet alignmentSheet(const LabelSheet &labels) {
    LabelSheet sheet = labels;
    sheet.values.clear();
    sheet.content = SheetContent::Alignment;
    return sheet;
}

} // namespace

void LabelPage::writePdf(const QString &path) {
    printInBackground(m_sheet, pdfWriter(path), path, tr8(text::kPdfFailed) + path);
}

void LabelPage::writeAlignmentPdf(const QString &path) {
    printInBackground(alignmentSheet(m_sheet), pdfWriter(path), path, tr8(text::kPdfFailed) + path);
}

void LabelPage::savePdfAs() {
    QString path = QFileDialog::getSaveFileName(this, tr8(text::kPdfTitle), tr8(text::kPdfDefault),
                                                tr8(text::kPdfFilter));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    writePdf(path);
}

// A long sheet (E192 over every decade is 65 pages) takes seconds to paint: the pages are painted
// in a worker on a copy of the sheet, the progress shown once it takes longer than a blink.
void LabelPage::printInBackground(const LabelSheet &sheet, const DeviceMaker &makeDevice,
                                  const QString &file, const QString &failure, PageRange range) {
    if (m_job)
        return;
    range = pagesWithin(sheet, range);
    const int pages = std::max(0, range.last - range.first + 1);
    auto *progress = new QProgressDialog(tr8(text::kPrinting), tr8(text::kCancel), 0, pages, this);
    progress->setObjectName(QStringLiteral("printProgress"));
    // A reader names a window by its title: without one it says only "dialog".
    progress->setWindowTitle(tr8(text::kPrinting));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(100);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    m_job = new QFutureWatcher<bool>(this);
    m_jobFile = file;
    enableOutput();
    connect(m_job, &QFutureWatcherBase::progressValueChanged, progress, &QProgressDialog::setValue);
    connect(progress, &QProgressDialog::canceled, m_job, &QFutureWatcherBase::cancel);
    // The labels used are on the first sheet: printed from another page, it is still to come.
    const bool firstSheetUsed = sheet.content == SheetContent::Labels && range.first == 0;
    connect(m_job, &QFutureWatcherBase::finished, this,
            [this, progress, file, failure, pages, firstSheetUsed] {
                const bool cancelled = m_job->isCanceled();
                const bool done =
                    !cancelled && m_job->future().resultCount() > 0 && m_job->result();
                m_job->deleteLater();
                m_job = nullptr;
                m_jobFile.clear();
                enableOutput();
                progress->deleteLater();
                if (!done && !file.isEmpty())
                    QFile::remove(file);
                if (!done && !cancelled) {
                    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), failure,
                                                QMessageBox::Ok, this);
                    box->setObjectName(QStringLiteral("printFailedBox"));
                    box->setAttribute(Qt::WA_DeleteOnClose);
                    box->open();
                }
                // The labels used are on the sheet just printed: the next sheet starts fresh.
                if (done && firstSheetUsed)
                    m_skip->setValue(0);
                const QString pagesText = QString::number(pages) + tr8(text::kPages);
                const QString said = cancelled ? tr8(text::kStopped)
                                     : !done   ? failure
                                     : file.isEmpty()
                                         ? tr8(text::kPrinted) + pagesText
                                         : tr8(text::kSaved) + QFileInfo(file).fileName() +
                                               QStringLiteral(", ") + pagesText;
                m_status->setAnswer(said);
                // Told at once, and every time: the same file saved again is news again.
                emit saidNow(said);
                emit printFinished(done);
            });
    m_job->setFuture(QtConcurrent::run([sheet, makeDevice, range, pages](QPromise<bool> &promise) {
        promise.setProgressRange(0, pages);
        const std::shared_ptr<QPagedPaintDevice> device = makeDevice();
        promise.addResult(printLabelSheet(
            sheet, *device,
            [&promise](int pagesDone) {
                promise.setProgressValue(pagesDone);
                return !promise.isCanceled();
            },
            range));
    }));
}

LabelPage::~LabelPage() {
    if (!m_job)
        return;
    m_job->disconnect(this);
    m_job->cancel();
    m_job->waitForFinished();
    const bool done = !m_job->isCanceled() && m_job->future().resultCount() > 0 && m_job->result();
    if (!done && !m_jobFile.isEmpty())
        QFile::remove(m_jobFile);
}

void LabelPage::printPreview() {
    auto *preview = new LabelPrintPreview(m_sheet, this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    connect(preview, &LabelPrintPreview::printRequested, this, &LabelPage::print);
    // Told by the window, not from inside the dialog, where Orca would say the dialog's name
    // before every page.
    connect(preview, &LabelPrintPreview::pageInView, this, &ToolPage::saidNow);
    preview->open();
}

PageRange chosenPages(const QPrinter &printer) {
    if (printer.printRange() != QPrinter::PageRange || printer.fromPage() < 1)
        return {};
    return {printer.fromPage() - 1, std::max(printer.fromPage(), printer.toPage()) - 1};
}

std::shared_ptr<QPrinter> LabelPage::choosePrinter(const LabelSheet &sheet) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
#ifdef Q_OS_WIN
    // Windows' print dialog serves installed printers only: with none, Qt's printer falls back to
    // PDF and the dialog never opens, which would leave the button doing nothing.
    if (printer->outputFormat() != QPrinter::NativeFormat) {
        const QString said = tr8(text::kNoPrinter);
        m_status->setAnswer(said);
        emit saidNow(said);
        return {};
    }
#endif
    QPrintDialog dialog(printer.get(), this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    // Every page of the sheet unless the user asks for some, whichever page the preview showed.
    dialog.setMinMax(1, pageCount(sheet));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return printer;
}

void LabelPage::print() {
    if (auto printer = choosePrinter(m_sheet))
        printInBackground(
            m_sheet, [printer] { return printer; }, {}, tr8(text::kPrintFailed),
            chosenPages(*printer));
}

void LabelPage::printAlignmentPage() {
    const LabelSheet outlines = alignmentSheet(m_sheet);
    if (auto printer = choosePrinter(outlines))
        printInBackground(
            outlines, [printer] { return printer; }, {}, tr8(text::kPrintFailed));
}

void LabelPage::saveInputs(QSettings &settings) const {
    settings.setValue(QStringLiteral("source"), m_source->currentIndex());
    settings.setValue(QStringLiteral("series"), m_series->currentIndex());
    settings.setValue(QStringLiteral("kind"), m_kind->currentIndex());
    settings.setValue(QStringLiteral("from"), m_from->currentIndex());
    settings.setValue(QStringLiteral("to"), m_to->currentIndex());
    settings.setValue(QStringLiteral("typed"), m_typed->toPlainText());
    settings.setValue(QStringLiteral("preset"), m_preset->currentIndex());
    const LabelGrid g = gridFromControls();
    settings.setValue(QStringLiteral("paper"), m_paper->currentIndex());
    settings.setValue(QStringLiteral("columns"), g.columns);
    settings.setValue(QStringLiteral("rows"), g.rows);
    settings.setValue(QStringLiteral("label"), QVariantList{g.labelWidthMm, g.labelHeightMm});
    settings.setValue(QStringLiteral("pitch"), QVariantList{g.columnPitchMm, g.rowPitchMm});
    settings.setValue(QStringLiteral("corner"), QVariantList{g.topMm, g.leftMm});
    settings.setValue(QStringLiteral("safeMargin"), m_safeMargin->value());
}

void LabelPage::restoreInputs(const QSettings &settings) {
    const auto index = [&](const char *key, QComboBox *choice) {
        const int i = settings.value(QLatin1String(key), choice->currentIndex()).toInt();
        choice->setCurrentIndex(std::clamp(i, 0, choice->count() - 1));
    };
    index("series", m_series);
    index("kind", m_kind);
    index("from", m_from);
    index("to", m_to);
    m_typed->setPlainText(settings.value(QStringLiteral("typed")).toString());
    if (settings.contains(QStringLiteral("columns"))) {
        const auto pair = [&](const char *key) {
            const QVariantList list = settings.value(QLatin1String(key)).toList();
            const auto at = [&](int i) { return i < list.size() ? list[i].toDouble() : 0.0; };
            return std::pair{at(0), at(1)};
        };
        LabelGrid grid{.paper = settings.value(QStringLiteral("paper")).toInt() == 1 ? Paper::Letter
                                                                                     : Paper::A4,
                       .columns = settings.value(QStringLiteral("columns")).toInt(),
                       .rows = settings.value(QStringLiteral("rows")).toInt()};
        std::tie(grid.labelWidthMm, grid.labelHeightMm) = pair("label");
        std::tie(grid.columnPitchMm, grid.rowPitchMm) = pair("pitch");
        std::tie(grid.topMm, grid.leftMm) = pair("corner");
        if (!settings.contains(QStringLiteral("label")))
            grid = gridFromOlderSettings(grid, settings.value(QStringLiteral("margins")).toList(),
                                         settings.value(QStringLiteral("gaps")).toList());
        setGrid(grid);
        const QSignalBlocker quiet(m_preset);
        index("preset", m_preset);
    }
    m_safeMargin->setValue(
        settings.value(QStringLiteral("safeMargin"), kDefaultSafeMarginMm).toDouble());
    // An open parts list is not kept: the source falls back to the series without one.
    const int source = settings.value(QStringLiteral("source"), 0).toInt();
    m_source->setCurrentIndex(source == PartsListSource && m_partsListTitle.isEmpty()
                                  ? SeriesSource
                                  : std::clamp(source, 0, SourceCount - 1));
    showSheet();
}

} // namespace toolbox
