// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts_list_page.h"

#include "parts_list_model.h"

#include "codes/e_series.h"
#include "codes/parts_list.h"
#include "codes/schematic.h"
#include "codes/stock.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace toolbox {

namespace {

// The items of checkChoice, in the order of PartsListPage::Check.
const char *const kCheckItems[] = {"Toleransın istediği seri", "Kartın serisi", "Stok"};
// This catches a missing or extra item (3 items, Stock being 2), but not two items swapped:
// check() casts the box's index straight to the enum, so the order must be kept by hand.
static_assert(std::size(kCheckItems) == std::size_t(PartsListPage::Check::Stock) + 1);
const char *const kPrompt =
    "Bir KiCad parça listesi açın, sayfaya sürükleyin ya da yapıştırın (Ctrl+V).";

} // namespace

PartsListPage::PartsListPage(QWidget *parent) : ToolPage(parent) {
    setObjectName(QStringLiteral("partsListPage"));
    setAcceptDrops(true);
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    const auto button = [&](const char *objectName, const char *text, const char *accessible) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        name(b, objectName, QString::fromUtf8(accessible));
        buttons->addWidget(b);
        return b;
    };
    m_open = button("openButton", "&Aç…", "Parça listesi aç");
    m_paste = button("pasteButton", "Yapış&tır", "Panodaki listeyi yapıştır");
    m_only = new QCheckBox(QString::fromUtf8("Yalnız &sorunlar"), this);
    name(m_only, "onlyProblems", QString::fromUtf8("Yalnız sorunlar"));
    buttons->addWidget(m_only);
    buttons->addStretch(1);
    m_copy = button("copyButton", "Ko&pyala", "Satırları kopyala");
    m_export = button("exportButton", "&CSV olarak kaydet…", "CSV olarak kaydet");
    layout->addLayout(buttons);

    // What the values are checked against: a series box or a stock file beside the choice.
    auto *checkRow = new QHBoxLayout;
    auto *checkCaption = new QLabel(QString::fromUtf8("&Denetim:"), this);
    checkRow->addWidget(checkCaption);
    m_check = new QComboBox(this);
    name(m_check, "checkChoice", QString::fromUtf8("Denetim"));
    for (const char *item : kCheckItems)
        m_check->addItem(QString::fromUtf8(item));
    checkCaption->setBuddy(m_check);
    checkRow->addWidget(m_check);
    m_series = new QComboBox(this);
    name(m_series, "boardSeries", QString::fromUtf8("Kartın serisi"));
    // Filled in the order of kESeries, because recheck() uses the box's index as the index into
    // that array.
    for (const codes::ESeries &series : codes::kESeries)
        m_series->addItem(qs(series.name));
    m_series->setCurrentText(QStringLiteral("E24"));
    checkRow->addWidget(m_series);
    m_stockOpen = new QPushButton(QString::fromUtf8("Stok d&osyası aç…"), this);
    name(m_stockOpen, "stockButton", QString::fromUtf8("Stok dosyası aç"));
    checkRow->addWidget(m_stockOpen);
    m_stockName = new QLabel(this);
    name(m_stockName, "stockFile", QString::fromUtf8("Stok dosyası"));
    checkRow->addWidget(m_stockName, 1);
    layout->addLayout(checkRow);
    // Touches m_check, m_series, m_stockOpen and m_stockName, so it can run only once all four
    // exist. It is called by hand because no signal is connected yet.
    showCheckControls();

    m_status = new AnswerLabel("partsListStatus", QString::fromUtf8("Liste"), this);
    // Set on the label directly, not through say(), so building the page emits no answerChanged.
    m_status->setAnswer(QString::fromUtf8(kPrompt));
    layout->addWidget(m_status);

    m_model = new PartsListModel(this);
    m_filter = new ProblemsFilter(this);
    // The table sees only the filter, so its indexes count filtered rows. Whatever reads m_model
    // by row must map them back first, as shownRows() does.
    m_filter->setSourceModel(m_model);
    m_table = new QTableView(this);
    name(m_table, "partsTable", QString::fromUtf8("Parçalar"));
    m_table->setModel(m_filter);
    // shownRows() relies on whole rows being selected: selectedRows() reports a row only when all
    // its columns are selected.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then leaves the table for the next control instead of stepping through each cell.
    m_table->setTabKeyNavigation(false);
    enterOnFirstRow(m_table);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);

    // The connections come last on purpose. Filling a combo box changes its current index and
    // emits currentIndexChanged; connected earlier, that would run recheck() before the status
    // line and the model exist.
    connect(m_open, &QPushButton::clicked, this, &PartsListPage::chooseFile);
    connect(m_paste, &QPushButton::clicked, this, &PartsListPage::paste);
    connect(m_copy, &QPushButton::clicked, this, &PartsListPage::copyRows);
    connect(m_export, &QPushButton::clicked, this, &PartsListPage::exportCsv);
    connect(m_only, &QCheckBox::toggled, m_filter, &ProblemsFilter::setOnlyProblems);
    connect(m_check, &QComboBox::currentIndexChanged, this, [this] {
        showCheckControls();
        recheck();
    });
    // A new series changes the result only while the series check is chosen. Otherwise it just
    // waits in the box until recheck() reads it.
    connect(m_series, &QComboBox::currentIndexChanged, this, [this] {
        if (check() == Check::Series)
            recheck();
    });
    connect(m_stockOpen, &QPushButton::clicked, this, &PartsListPage::chooseStockFile);
    // Ctrl+V anywhere on the page but in a text box pastes a list; Ctrl+C in the table copies.
    auto *pasteKey = new QShortcut(QKeySequence::Paste, this);
    pasteKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(pasteKey, &QShortcut::activated, this, &PartsListPage::paste);
    // Bound to the table alone, so Ctrl+C elsewhere keeps its usual meaning. In the table it goes
    // before the view's own copy, which would take only the current cell.
    auto *copyKey = new QShortcut(QKeySequence::Copy, m_table);
    copyKey->setContext(Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, &PartsListPage::copyRows);
}

// Defaulted here and not in the header, because the unique_ptr members need the full types of
// CheckedPartsList and Stock to delete them, and the header only declares those.
PartsListPage::~PartsListPage() = default;

void PartsListPage::say(const QString &text) {
    m_status->setAnswer(text);
    emit answerChanged(text);
}

PartsListPage::Check PartsListPage::check() const {
    // A combo box without a current item gives -1, which is taken as 0, the tolerance check.
    return static_cast<Check>(std::max(0, m_check->currentIndex()));
}

// Must run after every change of the choice or of m_stockPath, since it also writes the file name.
// loadStock() does not call it; its callers see to that.
void PartsListPage::showCheckControls() {
    m_series->setVisible(check() == Check::Series);
    m_stockOpen->setVisible(check() == Check::Stock);
    m_stockName->setVisible(check() == Check::Stock);
    m_stockName->setText(m_stockPath.isEmpty() ? QString::fromUtf8("stok dosyası seçilmedi")
                                               : QFileInfo(m_stockPath).fileName());
}

void PartsListPage::loadStock(const QString &path) {
    m_stockPath = path;
    // A fresh Stock replaces the old one before the file is opened, so after a failure no drawers
    // of the previous file remain, and recheck() finds the error beside the new path.
    m_stock = std::make_unique<codes::Stock>();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_stock->error =
            utf8(QString::fromUtf8("açılamadı (") + file.errorString() + QStringLiteral(")"));
    } else {
        const QByteArray bytes = file.readAll();
        *m_stock = codes::readStock(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
}

bool PartsListPage::openStockFile(const QString &path) {
    loadStock(path);
    // Choosing a file is choosing to check against it; the change of choice checks again.
    const bool changed = check() != Check::Stock;
    // When the choice really changes, this emits currentIndexChanged, whose handler updates the
    // controls and rechecks. When stock was already chosen there is no signal, so the branch below
    // does both by hand; doing both always would check and announce twice.
    m_check->setCurrentIndex(static_cast<int>(Check::Stock));
    if (!changed) {
        showCheckControls();
        recheck();
    }
    // With no list loaded, recheck() has just shown the opening prompt, so the count of values
    // takes its place. With a list, its summary stays; with a stock error, the reason stays.
    if (m_stock->error.empty() && !m_list) {
        std::size_t values = 0;
        for (const auto &drawer : m_stock->drawers)
            values += drawer.size();
        say(QString::fromUtf8("Stok dosyası %1: %2 değer")
                .arg(QFileInfo(path).fileName())
                .arg(values));
    }
    return m_stock->error.empty();
}

void PartsListPage::chooseStockFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, QString::fromUtf8("Stok dosyası aç"),
        QFileInfo(m_stockPath.isEmpty() ? m_lastFile : m_stockPath).path(),
        QString::fromUtf8("Stok listeleri (*.txt *.csv);;Tüm dosyalar (*)"));
    if (!path.isEmpty())
        openStockFile(path);
}

// The result tells only whether the file could be opened. A list that opens but cannot be
// understood still returns true, and its error reaches the status line through show() and
// recheck().
bool PartsListPage::openFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("\"") + path + QString::fromUtf8("\": açılamadı (") +
            file.errorString() + QStringLiteral(")"));
        return false;
    }
    // Remembered only once the file has opened, so a failed attempt does not move the folder where
    // the dialogs start or the suggested CSV name.
    m_lastFile = path;
    const QByteArray bytes = file.readAll();
    const QFileInfo info(path);
    // Either the name or the content is enough. A file named as a schematic goes to the schematic
    // reader even if its content is not recognised, and a schematic under another name is found by
    // its content.
    if (codes::schematicFileName(utf8(path)) ||
        codes::schematicFormat(std::string_view(bytes.constData(), std::size_t(bytes.size()))) !=
            codes::SchematicFormat::None) {
        // The sheets are read from the top sheet's folder.
        const codes::Schematic schematic = codes::readSchematic(
            utf8(info.fileName()), bytes.toStdString(), [&info](const std::string &sheet) {
                // A sheet that cannot be opened is handed back as an error text in place of its
                // content, so the schematic's reader decides what becomes of it and the page does
                // not stop here.
                QFile f(info.dir().filePath(qs(sheet)));
                if (!f.open(QIODevice::ReadOnly))
                    return codes::SheetText{{}, utf8(f.errorString())};
                return codes::SheetText{f.readAll().toStdString(), {}};
            });
        show(codes::checkSchematic(schematic), info.fileName(),
             QByteArray::fromStdString(codes::schematicAsList(schematic)));
    } else {
        // The bytes as they are: the list's own reader knows its encodings and line ends.
        loadBytes(bytes, info.fileName());
    }
    return true;
}

void PartsListPage::loadText(const QString &text, const QString &source) {
    // As UTF-8 bytes, pasted and dropped text takes the same path as a file's content, including
    // the test for a schematic.
    loadBytes(text.toUtf8(), source);
}

void PartsListPage::loadBytes(const QByteArray &bytes, const QString &source) {
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    if (codes::schematicFormat(view) == codes::SchematicFormat::None)
        return show(codes::checkPartsList(view), source, bytes);
    // A schematic pasted or dropped as text has no folder to find its sheets in.
    const codes::Schematic schematic =
        codes::readSchematic({}, std::string(view), [](const std::string &) {
            return codes::SheetText{{}, "alt sayfası olan şemayı dosya olarak açın"};
        });
    show(codes::checkSchematic(schematic), source,
         QByteArray::fromStdString(codes::schematicAsList(schematic)));
}

void PartsListPage::show(const codes::CheckedPartsList &list, const QString &source,
                         const QByteArray &listText) {
    // The list, its name and its text are stored before recheck(), which builds the table and the
    // status line from these members and not from the arguments.
    m_list = std::make_unique<codes::CheckedPartsList>(list);
    m_source = source;
    m_listText = listText;
    recheck();
    // Depends on the list's own error alone: a list read well is offered even when the stock check
    // has no usable stock file and the table is empty.
    if (list.error.empty())
        emit listLoaded(source, listText);
}

void PartsListPage::recheck() {
    const Check chosen = check();
    // Without its stock file a stock check answers nothing, as vakro-kod refuses to start.
    if (chosen == Check::Stock && (!m_stock || !m_stock->error.empty())) {
        // Only the table is emptied. m_list is kept, so choosing another check or opening a good
        // stock file brings the rows back without reading the list again.
        m_model->setGroups({});
        say(m_stock ? QFileInfo(m_stockPath).fileName() + QStringLiteral(": ") + qs(m_stock->error)
                    : QString::fromUtf8("Stokla denetlemek için bir stok dosyası açın."));
        return;
    }
    if (!m_list)
        return say(QString::fromUtf8(kPrompt));
    if (!m_list->error.empty()) {
        m_model->setGroups({});
        return say(m_source + QStringLiteral(": ") + qs(m_list->error));
    }
    // A copy, because the series and stock checks write their results into the groups. m_list
    // keeps them as first read, so switching from one check to another never builds on the earlier
    // one. For the tolerance check neither branch runs and the groups are shown as read.
    std::vector<codes::PartGroup> groups = m_list->groups;
    QString basis;
    if (chosen == Check::Series) {
        const codes::ESeries &series =
            codes::kESeries[static_cast<std::size_t>(std::max(0, m_series->currentIndex()))];
        codes::checkAgainstSeries(groups, series);
        basis = QString::fromUtf8(" (%1 serisiyle)").arg(qs(series.name));
    } else if (chosen == Check::Stock) {
        codes::checkAgainstStock(groups, *m_stock);
        basis = QString::fromUtf8(" (stok: %1)").arg(QFileInfo(m_stockPath).fileName());
    }
    // Taken before the groups are moved into the model, while problemCount() below needs them
    // there already. With E24 chosen, a list named kart.csv gives "kart.csv (E24 serisiyle): ",
    // then the summary and the number of problems.
    const QString summary = qs(codes::summaryText(codes::summaryOf(groups)));
    m_model->setGroups(std::move(groups));
    say(QString::fromUtf8("%1%2: %3; %4 sorun")
            .arg(m_source, basis, summary)
            .arg(m_model->problemCount()));
}

// Gives row numbers of m_model, not of the table, as tableText() is handed the model itself. If
// only groups 1 and 4 are problems and the filter is on, the table's rows 0 and 1 come back as 1
// and 4. An empty selection falls through to all rows shown.
QList<int> PartsListPage::shownRows(bool selectedOnly) const {
    QList<int> rows;
    const QModelIndexList selected =
        selectedOnly ? m_table->selectionModel()->selectedRows() : QModelIndexList();
    if (!selected.isEmpty()) {
        for (const QModelIndex &i : selected)
            rows << m_filter->mapToSource(i).row();
        // A selection lists its rows in the order they were picked; sorting puts them back in the
        // order of the list.
        std::ranges::sort(rows);
        return rows;
    }
    for (int r = 0; r < m_filter->rowCount(); ++r)
        rows << m_filter->mapToSource(m_filter->index(r, 0)).row();
    return rows;
}

void PartsListPage::copyRows() const {
    QApplication::clipboard()->setText(tableText(*m_model, shownRows(true), QLatin1Char('\t')));
}

bool PartsListPage::writeCsv(const QString &path, QChar separator) const {
    // QSaveFile writes to a temporary file and puts it in place only at commit(), so a failed
    // write leaves an existing file as it was. An earlier write error also makes commit() return
    // false, which is why the result of write() is not looked at.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(tableText(*m_model, shownRows(false), separator).toUtf8());
    return file.commit();
}

void PartsListPage::chooseFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, QString::fromUtf8("Parça listesi aç"), QFileInfo(m_lastFile).path(),
        QString::fromUtf8("Parça listeleri ve KiCad şemaları (*.csv *.tsv *.txt *.kicad_sch "
                          "*.sch);;Tüm dosyalar (*)"));
    if (!path.isEmpty())
        openFile(path);
}

void PartsListPage::paste() {
    const QString text = QApplication::clipboard()->text();
    // An empty or blank clipboard, or one holding no text, leaves the present list and status
    // alone.
    if (!text.trimmed().isEmpty())
        loadText(text, QString::fromUtf8("Yapıştırılan liste"));
}

QString PartsListPage::suggestedCsvPath() const {
    if (m_lastFile.isEmpty())
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("parca-listesi-denetim.csv"));
    const QFileInfo list(m_lastFile);
    // completeBaseName() drops only the last suffix: kart.v2.csv suggests kart.v2-denetim.csv in
    // the same folder.
    return list.dir().filePath(list.completeBaseName() + QStringLiteral("-denetim.csv"));
}

void PartsListPage::exportCsv() {
    QString path = QFileDialog::getSaveFileName(this, QString::fromUtf8("CSV olarak kaydet"),
                                                suggestedCsvPath(),
                                                QString::fromUtf8("CSV dosyaları (*.csv)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    const QChar separator = csvSeparator(QLocale());
    const QString said = writeCsv(path, separator)
                             ? QString::fromUtf8("Kaydedildi: ") + path +
                                   QString::fromUtf8(" (ayırıcı \"") + separator +
                                   QStringLiteral("\")")
                             : QStringLiteral("\"") + path + QString::fromUtf8("\": yazılamadı");
    m_status->setAnswer(said);
    // Told at once, and every time: the same file saved again is news again.
    emit saidNow(said);
}

void PartsListPage::dragEnterEvent(QDragEnterEvent *event) {
    // Without accepting here, Qt delivers no drop event to the page. What was dragged is examined
    // only in dropEvent().
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

void PartsListPage::dropEvent(QDropEvent *event) {
    const QMimeData *dropped = event->mimeData();
    // A local file goes before text, since file managers often offer the path as text too. Only
    // the first of several files is opened; a web address is taken as text if the drop has any.
    if (dropped->hasUrls() && dropped->urls().first().isLocalFile())
        openFile(dropped->urls().first().toLocalFile());
    else if (dropped->hasText())
        loadText(dropped->text(), QString::fromUtf8("Bırakılan liste"));
    event->acceptProposedAction();
}

void PartsListPage::saveInputs(QSettings &settings) const {
    settings.setValue(QStringLiteral("onlyProblems"), m_only->isChecked());
    settings.setValue(QStringLiteral("lastFile"), m_lastFile);
    // Stored as a number, so a new kind of check belongs at the end of the enum, or saved choices
    // change their meaning. The series is stored by name and does not depend on the order of
    // kESeries.
    settings.setValue(QStringLiteral("check"), m_check->currentIndex());
    settings.setValue(QStringLiteral("boardSeries"), m_series->currentText());
    settings.setValue(QStringLiteral("stockFile"), m_stockPath);
}

void PartsListPage::restoreInputs(const QSettings &settings) {
    m_only->setChecked(settings.value(QStringLiteral("onlyProblems"), false).toBool());
    m_lastFile = settings.value(QStringLiteral("lastFile")).toString();
    // A saved name that is not in the box leaves the current series as it is, because the box is
    // not editable.
    m_series->setCurrentText(
        settings.value(QStringLiteral("boardSeries"), QStringLiteral("E24")).toString());
    // The stock file is read again: the drawers may have changed since.
    if (const QString stock = settings.value(QStringLiteral("stockFile")).toString();
        !stock.isEmpty())
        loadStock(stock);
    const int chosen = settings.value(QStringLiteral("check"), 0).toInt();
    // Set after the series and the stock file, because changing the choice runs recheck() at once,
    // and a stock check would otherwise report that no file is open. An index outside the box,
    // such as 3 with three items, becomes the tolerance check.
    m_check->setCurrentIndex(
        chosen >= 0 && chosen < m_check->count() ? chosen : static_cast<int>(Check::Tolerance));
    // Needed even after the line above: if the index did not change, no signal came, and the name
    // of the stock file just read would not be shown.
    showCheckControls();
}

} // namespace toolbox
