// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_source_box.h"

#include "page_parts.h"

#include "codes/combinations.h"
#include "codes/designer_values.h"
#include "codes/e_series.h"
#include "codes/stock.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace toolbox {

namespace {

// Builds the controls that yield a list of resistor values and a tolerance, from a standard series
// or from the stock text. The series box selects the source: its entries follow the order of
// codes::kESeries with the stock entry last, so its index also picks the series out of that array.
// values() and tolerancePercent() work their results out from the controls at each call, and
// changed() tells when to ask again. A stock file that could not be used leaves m_fileProblem,
// which values() reports instead of the text until that text changes.
const char *const kStockItem = "Stok listesi";
// The tolerances offered besides the values' own, as the reader takes them.
const char *const kTolerances[] = {"0,1", "0,25", "0,5", "1", "2", "5", "10", "20"};

} // namespace

ValueSourceBox::ValueSourceBox(const char *prefix, const QString &seriesByDefault, QWidget *parent)
    : QWidget(parent), m_seriesByDefault(seriesByDefault) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_series = new QComboBox(this);
    name(m_series, (QByteArray(prefix) + "Series").constData(), QString::fromUtf8("Değerler"));
    for (const codes::ESeries &s : codes::kESeries)
        m_series->addItem(qs(s.name));
    // Has to come after all the series: stockChosen() knows this entry by its index, which equals
    // the number of series.
    m_series->addItem(QString::fromUtf8(kStockItem));
    m_series->setCurrentText(seriesByDefault);
    layout->addWidget(m_series);
    m_stock = new QPlainTextEdit(this);
    name(m_stock, (QByteArray(prefix) + "Stock").constData(),
         QString::fromUtf8("Stok listesi, satırda bir değer"));
    m_stock->setPlaceholderText(QString::fromUtf8("Satırda bir değer: 4k7, 330R, 1M…"));
    // Tab moves on to the next control instead of typing a tab character into the list.
    m_stock->setTabChangesFocus(true);
    m_stock->setMaximumHeight(m_stock->fontMetrics().height() * 6);
    m_stock->setVisible(false);
    layout->addWidget(m_stock);
    m_stockOpen = new QPushButton(QString::fromUtf8("Stok dosyası &aç…"), this);
    name(m_stockOpen, (QByteArray(prefix) + "StockOpen").constData(),
         QString::fromUtf8("Stok dosyası aç"));
    m_stockOpen->setVisible(false);
    layout->addWidget(m_stockOpen, 0, Qt::AlignLeft);
    // A child of parent, not of this box, so it is neither laid out nor hidden along with the box.
    m_tolerance = new QComboBox(parent);
    name(m_tolerance, (QByteArray(prefix) + "Tolerance").constData(),
         QString::fromUtf8("Tolerans"));
    // Entry 0 carries no data, which tolerancePercent() takes as the values' own tolerance;
    // showToleranceByDefault() gives it its text.
    m_tolerance->addItem({});
    for (const char *percent : kTolerances)
        m_tolerance->addItem(qs(codes::toleranceText(*codes::readTolerancePercent(percent))),
                             QLatin1String(percent));
    showToleranceByDefault();
    connect(m_series, &QComboBox::currentIndexChanged, this, [this] {
        m_stock->setVisible(stockChosen());
        m_stockOpen->setVisible(stockChosen());
        showToleranceByDefault();
        emit changed();
    });
    connect(m_tolerance, &QComboBox::currentIndexChanged, this, &ValueSourceBox::changed);
    connect(m_stockOpen, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, QString::fromUtf8("Stok dosyası aç"), {},
            QString::fromUtf8("Stok listeleri (*.txt *.csv);;Tüm dosyalar (*)"));
        if (!path.isEmpty())
            openStockFile(path);
    });
    connect(m_stock, &QPlainTextEdit::textChanged, this, [this] {
        // Cleared before changed() goes out, so that a listener calling values() gets the new text
        // and not the old file's problem.
        m_fileProblem.clear();
        if (stockChosen())
            emit changed();
    });
}

QWidget *ValueSourceBox::seriesChoice() const { return m_series; }

bool ValueSourceBox::stockChosen() const {
    return m_series->currentIndex() == static_cast<int>(codes::kESeries.size());
}

bool ValueSourceBox::openStockFile(const QString &path) {
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    codes::Stock stock;
    if (!file.open(QIODevice::ReadOnly)) {
        stock.error =
            utf8(QString::fromUtf8("açılamadı (") + file.errorString() + QStringLiteral(")"));
    } else {
        const QByteArray bytes = file.readAll();
        stock = codes::readStock(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        if (stock.error.empty() && stock.of(codes::PartKind::Resistor).empty())
            stock.error = "stok dosyasında direnç değeri yok";
    }
    // This emits changed() by itself only when a series was chosen before; the failure branch
    // therefore emits again, once the problem is stored.
    m_series->setCurrentIndex(static_cast<int>(codes::kESeries.size()));
    if (!stock.error.empty()) {
        m_fileProblem = fileName + QStringLiteral(": ") + qs(stock.error);
        emit changed();
        return false;
    }
    QString text = QStringLiteral("# ") + fileName;
    // Three capacitors and two inductors add a note with the figure 5; with neither, the remark is
    // the file name alone.
    if (const std::size_t others = stock.of(codes::PartKind::Capacitor).size() +
                                   stock.of(codes::PartKind::Inductor).size())
        text += QString::fromUtf8(" (%1 kondansatör ya da bobin değeri alınmadı)").arg(others);
    for (const codes::Decimal &ohms : stock.of(codes::PartKind::Resistor))
        text += QLatin1Char('\n') + qs(codes::shortOhmsText(ohms));
    // Setting the text fires textChanged, whose handler drops an earlier file problem and emits
    // changed().
    m_stock->setPlainText(text);
    return true;
}

codes::ValueList ValueSourceBox::values() const {
    if (!stockChosen())
        return {
            // An empty selection has index -1; the max turns it into the first series, where the
            // cast alone would give a huge subscript.
            codes::valuesAcrossDecades(
                codes::kESeries[static_cast<std::size_t>(std::max(0, m_series->currentIndex()))]),
            {}};
    // Checked before the text, since a failed file leaves the earlier list standing in the editor.
    if (!m_fileProblem.isEmpty())
        return {{}, utf8(m_fileProblem)};
    codes::ValueList list =
        codes::readValueLines(utf8(m_stock->toPlainText()), codes::PartKind::Resistor);
    if (list.error.empty() && list.values.empty())
        list.error = "stok listesinde değer yok";
    return list;
}

codes::Decimal ValueSourceBox::toleranceByDefault() const {
    return stockChosen() ? codes::kStockTolerancePercent
                         : codes::seriesTolerance(codes::kESeries[static_cast<std::size_t>(
                               std::max(0, m_series->currentIndex()))]);
}

codes::Decimal ValueSourceBox::tolerancePercent() const {
    const QString chosen = m_tolerance->currentData().toString();
    // The data is one of kTolerances, each already read once by the constructor, so the result is
    // dereferenced unchecked.
    return chosen.isEmpty() ? toleranceByDefault() : *codes::readTolerancePercent(utf8(chosen));
}

// The first item is the values' own tolerance, with its figure.
void ValueSourceBox::showToleranceByDefault() {
    m_tolerance->setItemText(0, QString::fromUtf8("Değerlerinki (") +
                                    qs(codes::toleranceText(toleranceByDefault())) +
                                    QStringLiteral(")"));
}

QString ValueSourceBox::sourceName() const {
    return stockChosen() ? QString::fromUtf8("stok listesi") : m_series->currentText();
}

void ValueSourceBox::save(QSettings &settings) const {
    // Kept by name rather than index, so a series added to the table does not shift the saved
    // choice.
    settings.setValue(QStringLiteral("series"), m_series->currentText());
    settings.setValue(QStringLiteral("stock"), m_stock->toPlainText());
    settings.setValue(QStringLiteral("tolerance"), m_tolerance->currentData().toString());
}

void ValueSourceBox::restore(const QSettings &settings) {
    // Set before the series, so that a switch to the stock entry announces the restored list.
    m_stock->setPlainText(settings.value(QStringLiteral("stock")).toString());
    const int at =
        m_series->findText(settings.value(QStringLiteral("series"), m_seriesByDefault).toString());
    if (at >= 0)
        m_series->setCurrentIndex(at);
    // A missing or unknown tolerance falls back to entry 0, the values' own.
    m_tolerance->setCurrentIndex(
        std::max(0, m_tolerance->findData(settings.value(QStringLiteral("tolerance")).toString())));
}

} // namespace toolbox
