// SPDX-License-Identifier: GPL-3.0-or-later
// Birleşim: series and parallel combinations of up to four resistors nearest a target, ranked in a
// table with a drawing of each. The search runs off the GUI thread; one that takes longer than a
// blink shows its progress and can be stopped.
#pragma once

#include "page_parts.h"
#include "tool_page.h"

#include <QElapsedTimer>
#include <memory>
#include <vector>

template <typename T> class QFutureWatcher;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QShortcut;
class QSpinBox;
class QTableView;
class QTimer;

namespace codes {
struct Combination;
struct CombinationRequest;
struct Decimal;
} // namespace codes

namespace toolbox {

class CombinationModel;
class ValueSourceBox;

class CombinationsPage final : public ToolPage {
    Q_OBJECT
public:
    explicit CombinationsPage(QWidget *parent = nullptr);
    ~CombinationsPage() override;

    void saveInputs(QSettings &settings) const override;
    void restoreInputs(const QSettings &settings) override;

    CombinationModel *model() const { return m_model; }
    bool searching() const;

    // Reads the inputs and starts a search, stopping the one under way.
    void search();
    // Stops the search under way; its results are not shown.
    void cancel();

private:
    void start(codes::CombinationRequest request);
    void finished();

    QLineEdit *m_target = nullptr;      // targetEdit
    ValueSourceBox *m_source = nullptr; // combinationSeries, combinationStock
    QSpinBox *m_parts = nullptr;        // partsSpin
    QLineEdit *m_exclude = nullptr;     // excludeEdit
    QProgressBar *m_progress = nullptr; // searchProgress
    QPushButton *m_cancel = nullptr;    // cancelButton
    QShortcut *m_escape = nullptr;      // Escape, while a search runs
    AnswerLabel *m_status = nullptr;    // combinationStatus
    QTableView *m_table = nullptr;      // combinationTable
    CombinationModel *m_model = nullptr;
    QTimer *m_slow = nullptr;   // shows the progress once a search outlasts a blink
    QElapsedTimer m_clock;      // since the search under way started
    qint64 m_progressDueMs = 0; // when its progress is next told

    // Held by pointer, the solver's types stay out of this header: moc 6.4 cannot parse
    // libstdc++'s <concepts>, which they bring in.
    QFutureWatcher<std::vector<codes::Combination>> *m_watcher = nullptr;
    std::unique_ptr<codes::Decimal> m_searchedTarget;
    QString m_searchedText;                            // "E24, en çok 2 direnç"
    std::unique_ptr<codes::CombinationRequest> m_next; // to start once the stopped one ends
    bool m_busy = false;                               // from a search's start to its results shown
    bool m_replaced = false; // the search under way was stopped by inputs that make none
};

} // namespace toolbox
