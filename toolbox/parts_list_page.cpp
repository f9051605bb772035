// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts_list_page.h"

#include "parts_list_model.h"

#include "codes/schematic.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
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

    m_status = new AnswerLabel("partsListStatus", QString::fromUtf8("Liste"), this);
    m_status->setAnswer(QString::fromUtf8(
        "Bir KiCad parça listesi açın, sayfaya sürükleyin ya da yapıştırın (Ctrl+V)."));
    layout->addWidget(m_status);

    m_model = new PartsListModel(this);
    m_filter = new ProblemsFilter(this);
    m_filter->setSourceModel(m_model);
    m_table = new QTableView(this);
    name(m_table, "partsTable", QString::fromUtf8("Parçalar"));
    m_table->setModel(m_filter);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setTabKeyNavigation(false);
    enterOnFirstRow(m_table);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);

    connect(m_open, &QPushButton::clicked, this, &PartsListPage::chooseFile);
    connect(m_paste, &QPushButton::clicked, this, &PartsListPage::paste);
    connect(m_copy, &QPushButton::clicked, this, &PartsListPage::copyRows);
    connect(m_export, &QPushButton::clicked, this, &PartsListPage::exportCsv);
    connect(m_only, &QCheckBox::toggled, m_filter, &ProblemsFilter::setOnlyProblems);
    // Ctrl+V anywhere on the page but in a text box pastes a list; Ctrl+C in the table copies.
    auto *pasteKey = new QShortcut(QKeySequence::Paste, this);
    pasteKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(pasteKey, &QShortcut::activated, this, &PartsListPage::paste);
    auto *copyKey = new QShortcut(QKeySequence::Copy, m_table);
    copyKey->setContext(Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, &PartsListPage::copyRows);
}

bool PartsListPage::openFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString why = QStringLiteral("\"") + path + QString::fromUtf8("\": açılamadı (") +
                            file.errorString() + QStringLiteral(")");
        m_status->setAnswer(why);
        emit answerChanged(why);
        return false;
    }
    m_lastFile = path;
    const QByteArray bytes = file.readAll();
    const QFileInfo info(path);
    if (codes::schematicFileName(utf8(path)) ||
        codes::schematicFormat(std::string_view(bytes.constData(), std::size_t(bytes.size()))) !=
            codes::SchematicFormat::None) {
        // The sheets are read from the top sheet's folder.
        const codes::Schematic schematic = codes::readSchematic(
            utf8(info.fileName()), bytes.toStdString(), [&info](const std::string &sheet) {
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
    if (!list.error.empty()) {
        m_model->setGroups({});
        const QString why = source + QStringLiteral(": ") + qs(list.error);
        m_status->setAnswer(why);
        emit answerChanged(why);
        return;
    }
    m_model->setGroups(list.groups);
    const QString summary = QString::fromUtf8("%1: %2; %3 sorun")
                                .arg(source, qs(codes::summaryText(codes::summaryOf(list.groups))))
                                .arg(m_model->problemCount());
    m_status->setAnswer(summary);
    emit answerChanged(summary);
    emit listLoaded(source, listText);
}

QList<int> PartsListPage::shownRows(bool selectedOnly) const {
    QList<int> rows;
    const QModelIndexList selected =
        selectedOnly ? m_table->selectionModel()->selectedRows() : QModelIndexList();
    if (!selected.isEmpty()) {
        for (const QModelIndex &i : selected)
            rows << m_filter->mapToSource(i).row();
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
    if (!text.trimmed().isEmpty())
        loadText(text, QString::fromUtf8("Yapıştırılan liste"));
}

QString PartsListPage::suggestedCsvPath() const {
    if (m_lastFile.isEmpty())
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("parca-listesi-denetim.csv"));
    const QFileInfo list(m_lastFile);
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
    emit answerChanged(said);
}

void PartsListPage::dragEnterEvent(QDragEnterEvent *event) {
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

void PartsListPage::dropEvent(QDropEvent *event) {
    const QMimeData *dropped = event->mimeData();
    if (dropped->hasUrls() && dropped->urls().first().isLocalFile())
        openFile(dropped->urls().first().toLocalFile());
    else if (dropped->hasText())
        loadText(dropped->text(), QString::fromUtf8("Bırakılan liste"));
    event->acceptProposedAction();
}

void PartsListPage::saveInputs(QSettings &settings) const {
    settings.setValue(QStringLiteral("onlyProblems"), m_only->isChecked());
    settings.setValue(QStringLiteral("lastFile"), m_lastFile);
}

void PartsListPage::restoreInputs(const QSettings &settings) {
    m_only->setChecked(settings.value(QStringLiteral("onlyProblems"), false).toBool());
    m_lastFile = settings.value(QStringLiteral("lastFile")).toString();
}

} // namespace toolbox
