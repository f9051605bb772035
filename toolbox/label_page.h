// SPDX-License-Identifier: GPL-3.0-or-later
// Etiket: label sheets for parts drawers and bags. Where the values come from (a series between
// two decades, a typed list, or a parts list), how the labels lie on the sheet (a preset or rows,
// columns, margins and gaps), a small preview of a page, and print preview, printing and PDF.
#pragma once

#include "label_sheet.h"
#include "page_parts.h"
#include "tool_page.h"

#include <QFutureWatcher>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPagedPaintDevice;
class QPrinter;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace toolbox {

class LabelPreview;
struct KindRow;

// The pages a printer's dialog chose: all, or "from – to".
PageRange chosenPages(const QPrinter &printer);

class LabelPage final : public ToolPage {
    Q_OBJECT
public:
    // Makes the device a run paints on, in the worker that paints.
    using DeviceMaker = std::function<std::shared_ptr<QPagedPaintDevice>()>;

    explicit LabelPage(QWidget *parent = nullptr);
    // Stops a print or PDF run still under way and waits for it; its unfinished file is removed.
    ~LabelPage() override;

    void saveInputs(QSettings &settings) const override;
    void restoreInputs(const QSettings &settings) override;

    // A parts list to take the resistors from, and the name it is shown by. The source is set to
    // it when chosen here; a list opened on another page is only offered, so a sheet being laid
    // out from a series is not swapped under the user.
    enum class ListUse { Select, Offer };
    void setPartsList(const QString &name, std::string_view text, ListUse use = ListUse::Select);
    // Reads a parts list file into setPartsList; false, with nothing changed, when it cannot.
    bool openPartsList(const QString &path);

    const LabelSheet &sheet() const { return m_sheet; }
    // The outline page of the sheet chosen, as writePdf writes the labels.
    void writeAlignmentPdf(const QString &path);
    // Writes every page into a PDF file off the GUI thread, with a progress dialog that can
    // cancel once it takes longer than a blink; printFinished says how it ended, and a file left
    // unfinished is removed.
    void writePdf(const QString &path);

    // Reads every input again and shows the sheet; what each change does.
    void showSheet();

signals:
    // A PDF or a print run ended: every page done, or stopped by a failure or the user.
    void printFinished(bool done);

private:
    void printInBackground(const LabelSheet &sheet, const DeviceMaker &makeDevice,
                           const QString &file, const QString &failure, PageRange range = {});
    // The kind of part chosen, and the decades its series are offered over.
    const KindRow &kindRow() const;
    codes::Decimal decade(int index) const;
    void fillDecades();
    void choosePreset(int index);
    void setGrid(const LabelGrid &grid);
    LabelGrid gridFromControls() const;
    void choosePartsListFile();
    void printPreview();
    void print();
    // The label outlines and a ruler, to hold against a sheet of labels before printing on one.
    void printAlignmentPage();
    // The printer's own dialog, offering the sheet's pages; null when the user cancels it.
    std::shared_ptr<QPrinter> choosePrinter(const LabelSheet &sheet);
    void savePdfAs();
    // Print, preview and PDF are offered for a sheet that fits, and not while a run is under way.
    void enableOutput();

    QComboBox *m_source = nullptr;           // sourceChoice
    QComboBox *m_kind = nullptr;             // partKindChoice
    QStackedWidget *m_sourcePages = nullptr; // sourceInputs
    QComboBox *m_series = nullptr;           // seriesChoice
    QComboBox *m_from = nullptr;             // fromChoice
    QComboBox *m_to = nullptr;               // toChoice
    QPlainTextEdit *m_typed = nullptr;       // valuesEdit
    AnswerLabel *m_partsListName = nullptr;  // partsListText
    QPushButton *m_openList = nullptr;       // openListButton
    QLabel *m_unread = nullptr;              // unreadText

    QComboBox *m_preset = nullptr;           // presetChoice
    QComboBox *m_paper = nullptr;            // paperChoice
    QSpinBox *m_columns = nullptr;           // columnsBox
    QSpinBox *m_rows = nullptr;              // rowsBox
    QDoubleSpinBox *m_labelWidth = nullptr;  // labelWidthBox
    QDoubleSpinBox *m_labelHeight = nullptr; // labelHeightBox
    QDoubleSpinBox *m_columnPitch = nullptr; // columnPitchBox
    QDoubleSpinBox *m_rowPitch = nullptr;    // rowPitchBox
    QDoubleSpinBox *m_top = nullptr;         // topMarginBox
    QDoubleSpinBox *m_left = nullptr;        // leftMarginBox
    QDoubleSpinBox *m_safeMargin = nullptr;  // safeMarginBox
    QSpinBox *m_skip = nullptr;              // skipBox
    AnswerLabel *m_spaces = nullptr;         // spacesText: what the figures leave, or why no labels

    LabelPreview *m_preview = nullptr;        // preview
    QSpinBox *m_previewPage = nullptr;        // previewPageBox
    AnswerLabel *m_summary = nullptr;         // summaryText
    QPushButton *m_previewButton = nullptr;   // printPreviewButton
    QPushButton *m_printButton = nullptr;     // printButton
    QPushButton *m_pdfButton = nullptr;       // pdfButton
    QPushButton *m_alignmentButton = nullptr; // alignmentButton
    AnswerLabel *m_status = nullptr;          // labelStatus: how the last print or PDF ended

    LabelSheet m_sheet;
    QString m_partsListTitle;
    LabelValues m_partsListValues;
    bool m_settingGrid = false;            // a preset is filling the grid's boxes
    bool m_printable = false;              // the sheet has labels and they fit
    QFutureWatcher<bool> *m_job = nullptr; // the print or PDF run under way
    QString m_jobFile;                     // the file it writes, or empty for a printer
};

} // namespace toolbox
