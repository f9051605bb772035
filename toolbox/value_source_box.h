// SPDX-License-Identifier: GPL-3.0-or-later
// Where a designer's page takes its resistors from: a standard series across the decades, or a
// stock list typed, pasted or opened from a stock file, one value a line; and the parts'
// tolerance, the series' own unless another is chosen.
#pragma once

#include <QWidget>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QSettings;

// Forward only: moc 6.4 cannot parse libstdc++'s <concepts>, which the codes bring in first.
namespace codes {
struct Decimal;
struct ValueList;
} // namespace codes

namespace toolbox {

class ValueSourceBox final : public QWidget {
    Q_OBJECT
public:
    // prefix starts the object names: "combination" gives combinationSeries, combinationStock
    // and combinationTolerance. The tolerance choice is the parent's, for a form row of its own.
    ValueSourceBox(const char *prefix, const QString &seriesByDefault, QWidget *parent);

    // The values, or why there are none.
    codes::ValueList values() const;
    // "E24" or "stok listesi".
    QString sourceName() const;

    QWidget *seriesChoice() const;
    QComboBox *toleranceChoice() const { return m_tolerance; }
    // The chosen tolerance in percent, or the series' own, or a stock list's.
    codes::Decimal tolerancePercent() const;

    // Puts a stock file's resistors into the stock list, read as vakro-kod liste --stok reads it
    // (its capacitors and inductors left out, said in a remark); false when the file cannot be
    // read, values() then saying why until the list is edited.
    bool openStockFile(const QString &path);

    void save(QSettings &settings) const;
    void restore(const QSettings &settings);

signals:
    void changed();

private:
    bool stockChosen() const;
    codes::Decimal toleranceByDefault() const;
    void showToleranceByDefault();

    QComboBox *m_series = nullptr;
    QPlainTextEdit *m_stock = nullptr;
    QPushButton *m_stockOpen = nullptr; // prefix + "StockOpen"
    QString m_fileProblem;              // why the stock file last opened was not read
    QComboBox *m_tolerance = nullptr;
    QString m_seriesByDefault;
};

} // namespace toolbox
