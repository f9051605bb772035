// SPDX-License-Identifier: GPL-3.0-or-later
#include "divider_page.h"

#include "divider_model.h"
#include "network_drawing.h"
#include "value_source_box.h"

#include "codes/designer_values.h"
#include "codes/divider.h"
#include "codes/marking_readings.h"
#include "codes/typed_numbers.h"
#include "widgets/accessibility.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>

namespace toolbox {

namespace {

// Turns two voltages or a ratio into ranked dividers, solved afresh on the GUI thread at each
// change of an input. showDividers shows the form rows the mode needs, reads them, and either
// fills m_model or empties it with a message; both ways then redraw the picture and emit
// answerChanged. showDrawing also runs by itself when the table's current row changes. The picture
// and the spoken answer take their words from the model's cells, so they agree with the table.
constexpr int kShown = 10;

} // namespace

DividerPage::DividerPage(QWidget *parent) : ToolPage(parent) {
    setObjectName(QStringLiteral("dividerPage"));
    auto *layout = new QVBoxLayout(this);
    m_form = new QFormLayout;
    m_mode = new QComboBox(this);
    name(m_mode, "dividerMode", QString::fromUtf8("Ne verilir"));
    // The order matters: byVoltages takes index 0 for the voltages, and the index is also what
    // saveInputs stores.
    m_mode->addItem(QString::fromUtf8("Giriş ve çıkış gerilimi"));
    m_mode->addItem(QString::fromUtf8("Oran (R1/R2)"));
    addFormRow(m_form, QString::fromUtf8("&Ne verilir:"), m_mode);
    // Each call also appends its row to the form, so the order of the calls is the order on
    // screen; that is why the total is made after the value source.
    const auto edit = [this](const char *objectName, const char *caption, const char *example) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(objectName));
        e->setPlaceholderText(QString::fromUtf8(example));
        addFormRow(m_form, QString::fromUtf8(caption), e);
        return e;
    };
    m_vin = edit("vinEdit", "&Giriş gerilimi (V):", "5");
    m_vout = edit("voutEdit", "&Çıkış gerilimi (V):", "1,2");
    m_ratio = edit("ratioEdit", "&Oran R1/R2:", "3,17");
    m_source = new ValueSourceBox("divider", QStringLiteral("E24"), this);
    addFormRow(m_form, QString::fromUtf8("&Değerler:"), m_source, m_source->seriesChoice());
    addFormRow(m_form, QString::fromUtf8("Toleran&s:"), m_source->toleranceChoice());
    m_total = edit("totalEdit", "&Toplam direnç R1 + R2 (isteğe bağlı):", "10k");
    layout->addLayout(m_form);

    m_status = new AnswerLabel("dividerStatus", QString::fromUtf8("Sonuç"), this);
    layout->addWidget(m_status);
    auto *row = new QHBoxLayout;
    m_model = new DividerModel(this);
    m_table = new QTableView(this);
    name(m_table, "dividerTable", QString::fromUtf8("Bölücüler"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With a single selection, showDrawing can take the first selected row as the chosen one.
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false);
    enterOnFirstRow(m_table);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    row->addWidget(m_table, 1);
    m_drawing = new QLabel(this);
    name(m_drawing, "dividerDrawing", QString::fromUtf8("Seçilen bölücünün çizimi"));
    // A picture to a reader, not a text it would read out on entering the page.
    widgets::setAccessibleRole(m_drawing, QAccessible::Graphic);
    m_drawing->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The width is kept even with no picture, so the table does not change size when the inputs
    // stop making a divider.
    m_drawing->setMinimumWidth(m_drawing->fontMetrics().height() * 12);
    row->addWidget(m_drawing);
    layout->addLayout(row, 1);

    connect(m_mode, &QComboBox::currentIndexChanged, this, &DividerPage::showDividers);
    for (QLineEdit *e : {m_vin, m_vout, m_ratio, m_total})
        connect(e, &QLineEdit::textChanged, this, &DividerPage::showDividers);
    connect(m_source, &ValueSourceBox::changed, this, &DividerPage::showDividers);
    // setModel gives the table a new selection model, so connecting any earlier would listen to
    // the wrong one.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DividerPage::showDrawing);
    // Called once by hand because no signal has fired yet: it hides the ratio row for the starting
    // mode. It uses the form, model, table and drawing, so it has to come last.
    showDividers();
}

bool DividerPage::byVoltages() const { return m_mode->currentIndex() == 0; }

void DividerPage::showDividers() {
    const bool voltages = byVoltages();
    // Done before any input is read, so the rows fit the mode even when the inputs fail. A hidden
    // field keeps its text, which is ignored until its mode returns.
    m_form->setRowVisible(m_vin, voltages);
    m_form->setRowVisible(m_vout, voltages);
    m_form->setRowVisible(m_ratio, !voltages);

    // The model is emptied before showDrawing, which clears the picture only when it finds no row
    // to draw.
    const auto fail = [this](const QString &why) {
        m_model->setResults({}, {}, {});
        m_status->setAnswer(why);
        showDrawing();
        emit answerChanged(why);
    };
    codes::DividerRequest request;
    std::optional<codes::Decimal> vin, vout;
    if (voltages) {
        // With one voltage still missing the user is not done typing, so the answer is cleared
        // without a message.
        if (m_vin->text().trimmed().isEmpty() || m_vout->text().trimmed().isEmpty())
            return fail({});
        const codes::NumberResult in = codes::readVoltage(utf8(m_vin->text()));
        const codes::NumberResult out = codes::readVoltage(utf8(m_vout->text()));
        // If both voltages are unreadable, the message is about the input voltage.
        if (!in.value || !out.value)
            return fail(qs(in.value ? out.error : in.error));
        vin = in.value;
        vout = out.value;
        // 5 V in and 1,2 V out ask for R1/R2 = 3,8 / 1,2 = 3,1666…, which no finite decimal holds,
        // so the ratio travels as a numerator and a denominator.
        const auto ratio = codes::dividerRatio(*vin, *vout);
        if (!ratio)
            return fail(
                QString::fromUtf8("Çıkış girişten küçük olmalı (bölücü gerilimi yükseltmez)"));
        request.numerator = ratio->first;
        request.denominator = ratio->second;
        request.byOutput = true;
    } else {
        if (m_ratio->text().trimmed().isEmpty())
            return fail({});
        const codes::NumberResult ratio = codes::readRatio(utf8(m_ratio->text()));
        if (!ratio.value)
            return fail(qs(ratio.error));
        request.numerator = *ratio.value;
        // A typed ratio uses the same two fields: 3,17 is passed on as 3,17 over 1.
        request.denominator = codes::Decimal{1, 0};
    }
    // A blank total leaves request.total at its default. One that is unreadable or zero rejects
    // the whole request instead of being passed over.
    if (!m_total->text().trimmed().isEmpty()) {
        const auto total =
            codes::readDesignerValue(utf8(m_total->text()), codes::PartKind::Resistor);
        if (!total || total->isZero())
            return fail(QString::fromUtf8("Toplam direnç sıfırdan büyük bir direnç olmalı (10k)"));
        request.total = total->toDouble();
    }
    codes::ValueList values = m_source->values();
    if (!values.error.empty())
        return fail(qs(values.error));
    request.values = std::move(values.values);
    request.count = kShown;
    const codes::Decimal tolerance = m_source->tolerancePercent();
    request.tolerancePercent = tolerance.toDouble();
    // In ratio mode both voltages are still empty here, which is what turns the model to R1/R2
    // texts.
    m_model->setResults(codes::bestDividers(request), vin, vout);
    // No row is made current here: Qt tells a screen reader of a table's new current row as of
    // a new focus, even while the focus stays in the box being typed in, and the reader would
    // leave that box to read the table. The first pair is drawn until the user picks another.
    const QString toleranceText = qs(codes::toleranceText(tolerance));
    QString status = m_source->sourceName() + QStringLiteral(", ") + toleranceText +
                     QString::fromUtf8("; R1 girişten çıkışa, R2 çıkıştan toprağa");
    // The label keeps the source, the tolerance and which resistor goes where; the announced text
    // is replaced below by the best pair, if there is one.
    m_status->setAnswer(status);
    // The model reset drops the table's current row without a currentRowChanged signal, so the
    // picture has to be refreshed by hand.
    showDrawing();
    if (m_model->rowCount() > 0) {
        const auto cell = [this](int column) {
            return m_model->index(0, column).data().toString();
        };
        status = QStringLiteral("R1 ") + cell(DividerModel::Upper) + QStringLiteral(", R2 ") +
                 cell(DividerModel::Lower) + QStringLiteral(": ") + cell(DividerModel::Result) +
                 QStringLiteral(", ") + cell(DividerModel::Deviation) + QStringLiteral("; ") +
                 toleranceText + QStringLiteral(" ile ") + cell(DividerModel::Range);
    }
    emit answerChanged(status);
}

void DividerPage::showDrawing() {
    // A table the focus has left keeps no current row, but its chosen row stays selected.
    const QModelIndexList chosen = m_table->selectionModel()->selectedRows();
    // The current row comes first, then the selected one, then the first. In an empty table this
    // gives 0, which the test below catches since 0 is not less than the row count.
    const int row = m_table->currentIndex().isValid() ? m_table->currentIndex().row()
                    : chosen.isEmpty()                ? 0
                                                      : chosen.first().row();
    if (row >= m_model->rowCount()) {
        m_drawing->clear();
        m_drawing->setAccessibleDescription({});
        return;
    }
    const auto cell = [&](int column) { return m_model->index(row, column).data().toString(); };
    const QString upper = QStringLiteral("R1 ") + cell(DividerModel::Upper);
    const QString lower = QStringLiteral("R2 ") + cell(DividerModel::Lower);
    const QString result = cell(DividerModel::Result);
    m_drawing->setPixmap(dividerPicture(
        upper, lower, result, font(), palette().color(QPalette::WindowText), devicePixelRatioF()));
    // The label holds only a picture, so a screen reader gets the same three texts as its
    // description.
    m_drawing->setAccessibleDescription(upper + QStringLiteral(", ") + lower +
                                        QStringLiteral(", ") + result);
}

void DividerPage::saveInputs(QSettings &settings) const {
    settings.setValue(QStringLiteral("mode"), m_mode->currentIndex());
    settings.setValue(QStringLiteral("vin"), m_vin->text());
    settings.setValue(QStringLiteral("vout"), m_vout->text());
    settings.setValue(QStringLiteral("ratio"), m_ratio->text());
    settings.setValue(QStringLiteral("total"), m_total->text());
    m_source->save(settings);
}

void DividerPage::restoreInputs(const QSettings &settings) {
    // Each setter that changes something runs showDividers on half-restored inputs; the last
    // change leaves the answer to the complete set.
    m_source->restore(settings);
    // A stored 7 becomes 1 and a stored -3 becomes 0. Unclamped, such an index would leave the box
    // with no choice, and byVoltages would read that as ratio mode.
    m_mode->setCurrentIndex(std::clamp(settings.value(QStringLiteral("mode"), 0).toInt(), 0, 1));
    m_vin->setText(settings.value(QStringLiteral("vin")).toString());
    m_vout->setText(settings.value(QStringLiteral("vout")).toString());
    m_ratio->setText(settings.value(QStringLiteral("ratio")).toString());
    m_total->setText(settings.value(QStringLiteral("total")).toString());
}

} // namespace toolbox
