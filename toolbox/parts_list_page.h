// SPDX-License-Identifier: GPL-3.0-or-later
// Liste: a KiCad parts list or schematic opened from a file, dropped on the page or pasted; every
// group of parts with its reading and verdict, problems marked, "only problems", copy and CSV
// export. Each value is checked by the rule its tolerance calls for, against the series the
// board is built from, or against a stock file: the choice, the series and the file are kept.
#pragma once

#include "page_parts.h"
#include "tool_page.h"

#include <QByteArray>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace codes {
struct CheckedPartsList;
struct Stock;
} // namespace codes

namespace toolbox {

class PartsListModel;
class ProblemsFilter;

class PartsListPage final : public ToolPage {
    Q_OBJECT
public:
    explicit PartsListPage(QWidget *parent = nullptr);

    void saveInputs(QSettings &settings) const override;
    void restoreInputs(const QSettings &settings) override;

    PartsListModel *model() const { return m_model; }
    ProblemsFilter *filter() const { return m_filter; }

    // What each value is checked against: the rule its tolerance calls for, the board's series,
    // or the values in stock. The order of the items in checkChoice.
    enum class Check { Tolerance, Series, Stock };
    ~PartsListPage() override;

    // Reads and checks a list; false, with the reason shown, when the file cannot be read.
    bool openFile(const QString &path);
    // Reads a stock file and checks the list shown against it; false, with the reason shown, when
    // the file cannot be read or holds no values.
    bool openStockFile(const QString &path);
    void loadText(const QString &text, const QString &source);
    // The rows shown (all, or only the problems) as CSV; false when the file cannot be written.
    bool writeCsv(const QString &path, QChar separator = QLatin1Char(',')) const;
    // Where "CSV olarak kaydet" starts: beside the list, named after it.
    QString suggestedCsvPath() const;
    // The selected rows shown, or all of them, to the clipboard, separated by tabs.
    void copyRows() const;

signals:
    // A list was read and checked: its name and text, for the label sheets to offer.
    void listLoaded(const QString &name, const QByteArray &text);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // A checked list or schematic shown; `listText` is what the label sheets are offered.
    void show(const codes::CheckedPartsList &list, const QString &source,
              const QByteArray &listText);
    // The list last read, checked again by the choice made; what the status line says of it.
    void recheck();
    Check check() const;
    void showCheckControls();
    void chooseStockFile();
    // Reads a stock file into m_stock, its error kept there; says nothing.
    void loadStock(const QString &path);
    void say(const QString &text);
    void loadBytes(const QByteArray &bytes, const QString &source);
    void chooseFile();
    void paste();
    void exportCsv();
    QList<int> shownRows(bool selectedOnly) const;

    QPushButton *m_open = nullptr;      // openButton
    QPushButton *m_paste = nullptr;     // pasteButton
    QCheckBox *m_only = nullptr;        // onlyProblems
    QPushButton *m_copy = nullptr;      // copyButton
    QPushButton *m_export = nullptr;    // exportButton
    QComboBox *m_check = nullptr;       // checkChoice
    QComboBox *m_series = nullptr;      // boardSeries
    QPushButton *m_stockOpen = nullptr; // stockButton
    QLabel *m_stockName = nullptr;      // stockFile
    AnswerLabel *m_status = nullptr;    // partsListStatus
    QTableView *m_table = nullptr;      // partsTable
    PartsListModel *m_model = nullptr;
    ProblemsFilter *m_filter = nullptr;
    QString m_lastFile;
    // The list as read, before the series or stock check; its name and its text for the labels.
    std::unique_ptr<codes::CheckedPartsList> m_list;
    QString m_source;
    QByteArray m_listText;
    QString m_stockPath;
    std::unique_ptr<codes::Stock> m_stock; // as last read from m_stockPath
};

} // namespace toolbox
