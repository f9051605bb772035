// SPDX-License-Identifier: GPL-3.0-or-later
#include "combinations_page.h"

#include "combination_model.h"
#include "value_source_box.h"

#include "codes/combinations.h"
#include "codes/designer_values.h"
#include "codes/marking_readings.h"
#include "codes/message.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace toolbox {

namespace {

// Turns the target, value source, part limit and exclusions into a background search and shows its
// ranked results. An edit to any of them calls search, which rejects the inputs, starts the solver
// at once, or leaves the request in m_next and cancels the search under way. The watcher's
// finished signal then either starts the request left waiting or fills the table. The worker has
// its own copy of the request and reports only through its promise, so the page's members stay
// with the GUI thread.
constexpr int kShown = 10;
// Longer than this and a search shows its progress.
constexpr int kBlinkMs = 100;
// The solver reports a fraction but a future's progress is an integer: 0.25 done becomes 250 on
// the bar and is spoken as 25 per cent.
constexpr int kProgressSteps = 1000;
// A long search tells its progress no more often than this.
constexpr int kProgressToldMs = 3000;

} // namespace

CombinationsPage::CombinationsPage(QWidget *parent) : ToolPage(parent) {
    m_watcher = new QFutureWatcher<std::vector<codes::Combination>>(this);
    setObjectName(QStringLiteral("combinationsPage"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_target = new QLineEdit(this);
    name(m_target, "targetEdit", QString::fromUtf8("Hedef direnç"));
    m_target->setPlaceholderText(QString::fromUtf8("9k, 195,43, 64R4…"));
    addFormRow(form, QString::fromUtf8("&Hedef direnç:"), m_target);
    m_source = new ValueSourceBox("combination", QStringLiteral("E24"), this);
    addFormRow(form, QString::fromUtf8("&Değerler:"), m_source, m_source->seriesChoice());
    addFormRow(form, QString::fromUtf8("Toleran&s:"), m_source->toleranceChoice());
    m_parts = new QSpinBox(this);
    name(m_parts, "partsSpin", QString::fromUtf8("En çok direnç"));
    m_parts->setRange(1, 4);
    m_parts->setValue(2);
    addFormRow(form, QString::fromUtf8("En &çok direnç:"), m_parts);
    m_exclude = new QLineEdit(this);
    name(m_exclude, "excludeEdit", QString::fromUtf8("Kullanılmayacak değerler"));
    m_exclude->setPlaceholderText(QString::fromUtf8("4k7 10k; 2k2"));
    addFormRow(form, QString::fromUtf8("Kullanıl&mayacak değerler:"), m_exclude);
    layout->addLayout(form);

    auto *progressRow = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    name(m_progress, "searchProgress", QString::fromUtf8("Arama"));
    m_progress->setRange(0, kProgressSteps);
    m_progress->setVisible(false);
    // Always in its place, usable from a search's start: Tab reaches it before a short search
    // is over, and nothing moves under the mouse.
    m_cancel = new QPushButton(QString::fromUtf8("D&urdur"), this);
    name(m_cancel, "cancelButton", QString::fromUtf8("Aramayı durdur"));
    m_cancel->setEnabled(false);
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_cancel);
    layout->addLayout(progressRow);

    m_status = new AnswerLabel("combinationStatus", QString::fromUtf8("Sonuç"), this);
    layout->addWidget(m_status);
    m_model = new CombinationModel(this);
    m_table = new QTableView(this);
    name(m_table, "combinationTable", QString::fromUtf8("Birleşimler"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setTabKeyNavigation(false);
    enterOnFirstRow(m_table);
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(CombinationModel::Expression,
                                                      QHeaderView::Stretch);
    layout->addWidget(m_table, 1);

    m_slow = new QTimer(this);
    m_slow->setSingleShot(true);
    m_slow->setInterval(kBlinkMs);
    // The status already reads as searching, but it is announced only here. A search that ends
    // sooner stops the timer in finished and so goes straight to its answer.
    connect(m_slow, &QTimer::timeout, this, [this] {
        m_progress->setVisible(true);
        emit answerChanged(m_status->text());
    });
    connect(m_watcher, &QFutureWatcherBase::progressValueChanged, m_progress,
            &QProgressBar::setValue);
    // The bar follows each report, while speech is held back: after a report at 3200 ms the next
    // comes no sooner than 6200 ms. The m_busy test drops progress that arrives when the search is
    // already over.
    connect(m_watcher, &QFutureWatcherBase::progressValueChanged, this, [this](int value) {
        if (!m_busy || m_clock.elapsed() < m_progressDueMs)
            return;
        m_progressDueMs = m_clock.elapsed() + kProgressToldMs;
        emit saidNow(QString::fromUtf8("yüzde %1").arg(value * 100 / kProgressSteps));
    });
    // This signal also follows a cancelled search, so finished handles stopped searches as well as
    // completed ones.
    connect(m_watcher, &QFutureWatcherBase::finished, this, &CombinationsPage::finished);
    connect(m_cancel, &QPushButton::clicked, this, &CombinationsPage::cancel);
    // Escape stops a search from anywhere on the page, and does nothing else here.
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &CombinationsPage::cancel,
                             Qt::WidgetWithChildrenShortcut);
    m_escape->setEnabled(false);

    // These are connected after the widgets have their starting values, so building the page does
    // not call search.
    connect(m_target, &QLineEdit::textChanged, this, &CombinationsPage::search);
    connect(m_exclude, &QLineEdit::textChanged, this, &CombinationsPage::search);
    connect(m_parts, &QSpinBox::valueChanged, this, &CombinationsPage::search);
    connect(m_source, &ValueSourceBox::changed, this, &CombinationsPage::search);
}

CombinationsPage::~CombinationsPage() {
    // Cancelling before the wait makes keepGoing return false, so closing the page need not sit
    // through the rest of a long search. The wait itself keeps the worker from outliving the
    // watcher.
    m_next.reset();
    m_watcher->cancel();
    m_watcher->waitForFinished();
}

void CombinationsPage::search() {
    // A waiting request comes from older inputs, so it goes before the new ones are checked,
    // whichever way this call ends.
    m_next.reset();
    // The common way out for inputs that make no search. Setting m_replaced tells finished to
    // leave this message alone when the cancelled search ends; if none is running, the flag waits
    // harmlessly until start clears it.
    const auto fail = [this](const QString &why) {
        m_next.reset();
        m_replaced = true;
        m_watcher->cancel();
        m_model->setResults({}, {});
        m_status->setAnswer(why);
        emit answerChanged(why);
    };
    const QString text = m_target->text().trimmed();
    // An empty target is no mistake: the table and the answer are cleared without a message.
    if (text.isEmpty())
        return fail({});
    const auto target = codes::readDesignerValue(utf8(text), codes::PartKind::Resistor);
    if (!target)
        return fail(qs(codes::message({codes::quoted(utf8(text)), ": okunamayan değer"})));
    if (target->isZero())
        return fail(QString::fromUtf8("Hedef sıfırdan büyük olmalı"));
    codes::ValueList values = m_source->values();
    if (!values.error.empty())
        return fail(qs(values.error));
    const codes::ValueList excluded =
        codes::readValueWords(utf8(m_exclude->text()), codes::PartKind::Resistor);
    if (!excluded.error.empty())
        return fail(QString::fromUtf8("Kullanılmayacak değerler: ") + qs(excluded.error));
    // An excluded value that the source does not offer removes nothing and is not reported.
    for (const codes::Decimal &v : excluded.values)
        std::erase(values.values, v);
    values.values = codes::partValues(std::move(values.values));
    if (values.values.empty())
        return fail(QString::fromUtf8("Kullanılacak değer kalmadı"));
    // Counted after the exclusions and partValues, so excluding some values can bring a long stock
    // list under the limit.
    if (values.values.size() > codes::kMaxCombinationValues)
        return fail(QString::fromUtf8("En çok %1 ayrı değer").arg(codes::kMaxCombinationValues));

    codes::CombinationRequest request{*target, std::move(values.values), m_parts->value(), kShown};
    const codes::Decimal tolerance = m_source->tolerancePercent();
    request.tolerancePercent = tolerance.toDouble();
    // Written even if the request has to wait. The search being stopped will not show its results,
    // so the text belongs to the request that replaces it.
    m_searchedText = m_source->sourceName() + QStringLiteral(", ") +
                     qs(codes::toleranceText(tolerance)) +
                     QString::fromUtf8(", en çok %1 direnç").arg(m_parts->value());
    // One request at most waits: of three edits made while a search is stopping, only the last is
    // solved.
    if (m_watcher->isRunning()) {
        // The search under way is stopped; this one starts when it has.
        m_next = std::make_unique<codes::CombinationRequest>(std::move(request));
        m_watcher->cancel();
        return;
    }
    start(std::move(request));
}

void CombinationsPage::start(codes::CombinationRequest request) {
    m_replaced = false;
    m_busy = true;
    // The request is about to move to the worker, while finished still needs the target to show
    // exact results.
    m_searchedTarget = std::make_unique<codes::Decimal>(request.target);
    m_escape->setEnabled(true);
    m_cancel->setEnabled(true);
    m_status->setAnswer(QString::fromUtf8("Aranıyor…"));
    // The answer of the inputs before is not news any more, even if it was not yet told; a search
    // that outlasts a blink says it is searching.
    emit answerChanged({});
    // Put back to zero while the bar is still hidden, so a slow search does not appear with the
    // progress of the one before.
    m_progress->setValue(0);
    m_clock.start();
    m_progressDueMs = kProgressToldMs;
    m_slow->start();
    // The lambda captures nothing of the page and owns its request, so edits made meanwhile cannot
    // reach a running search.
    m_watcher->setFuture(QtConcurrent::run(
        [](QPromise<std::vector<codes::Combination>> &promise, codes::CombinationRequest r) {
            promise.setProgressRange(0, kProgressSteps);
            // Each report doubles as the question whether to go on. Holding the promise by
            // reference is sound because bestCombinations is called, and returns, inside this
            // lambda.
            r.keepGoing = [&promise](double done) {
                promise.setProgressValue(static_cast<int>(done * kProgressSteps));
                return !promise.isCanceled();
            };
            auto best = codes::bestCombinations(r);
            // What a stopped search has found so far may not be the best, so it is left out and
            // the future ends without a result.
            if (!promise.isCanceled())
                promise.addResult(std::move(best));
        },
        std::move(request)));
}

// Stays true after cancel until finished has run, and throughout the change from a stopped search
// to the waiting one.
bool CombinationsPage::searching() const { return m_busy; }

// Only asks the worker to stop and returns at once; the table, status and button change in
// finished. Dropping m_next first keeps finished from starting another search.
void CombinationsPage::cancel() {
    m_next.reset();
    m_watcher->cancel();
}

void CombinationsPage::finished() {
    // The old search's outcome is ignored here, even if it completed before the cancel reached it.
    // m_busy and the stop button stay on across the change.
    if (m_next) {
        codes::CombinationRequest next = std::move(*m_next);
        m_next.reset();
        start(std::move(next));
        return;
    }
    m_busy = false;
    m_escape->setEnabled(false);
    m_slow->stop();
    m_progress->setVisible(false);
    // Moved before the button is disabled, since Qt would otherwise pass the focus to whichever
    // widget comes next.
    if (m_cancel->hasFocus())
        m_target->setFocus(Qt::OtherFocusReason);
    m_cancel->setEnabled(false);
    // result() below needs a stored result, so both cases are ruled out first. A cancel that
    // arrives after the result was stored still counts as a stop.
    if (m_watcher->isCanceled() || m_watcher->future().resultCount() == 0) {
        // A search stopped because the inputs no longer make one leaves their message shown.
        if (m_replaced)
            return;
        // The rows of an earlier search would read as the answer to the inputs now shown.
        m_model->setResults({}, {});
        m_status->setAnswer(QString::fromUtf8("Arama durduruldu."));
        emit answerChanged(m_status->text());
        return;
    }
    m_model->setResults(m_watcher->result(), *m_searchedTarget);
    const int rows = m_model->rowCount();
    QString status =
        m_searchedText + QStringLiteral(": ") + QString::fromUtf8("%1 birleşim").arg(rows);
    // The label keeps the inputs and the row count; the text announced below also carries the
    // first row, read through the model so that it matches the table.
    m_status->setAnswer(status);
    if (rows > 0) {
        const auto cell = [this](int column) {
            return m_model->index(0, column).data().toString();
        };
        status += QStringLiteral("; ") + cell(CombinationModel::Expression) +
                  QStringLiteral(" = ") + cell(CombinationModel::Value) + QStringLiteral(", ") +
                  cell(CombinationModel::Deviation) + QStringLiteral("; ") +
                  cell(CombinationModel::Range);
    }
    emit answerChanged(status);
}

void CombinationsPage::saveInputs(QSettings &settings) const {
    // The text is saved as typed, so an unreadable entry comes back unchanged along with its
    // message.
    settings.setValue(QStringLiteral("target"), m_target->text());
    settings.setValue(QStringLiteral("parts"), m_parts->value());
    settings.setValue(QStringLiteral("exclude"), m_exclude->text());
    m_source->save(settings);
}

void CombinationsPage::restoreInputs(const QSettings &settings) {
    // The target comes last: on a fresh page it is empty until then, so the earlier changes end
    // early in search and only the complete inputs start the solver.
    m_source->restore(settings);
    m_parts->setValue(settings.value(QStringLiteral("parts"), 2).toInt());
    m_exclude->setText(settings.value(QStringLiteral("exclude")).toString());
    m_target->setText(settings.value(QStringLiteral("target")).toString());
}

} // namespace toolbox
