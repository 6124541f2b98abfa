#pragma once

#include "gui/common/query/QQueryBaseImp.h"

class QTimer;
class QWidget;

namespace GXM {

// Record lock search with a watch on the answer: when none comes in time the
// operator is asked whether to wait on or to drop the pending queries.
class QQueryLockRecImp : public QQueryBaseImp {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 8000;

    // pPanel: the parent of the question.
    explicit QQueryLockRecImp(QWidget* pPanel = nullptr);
    ~QQueryLockRecImp() override;

    // 0 when the core took it (the watch starts), the core's busy code while
    // a lock search runs, -1 for a bad condition or no core.
    int Query(const QueryCondition* pCondition) override;
    void StartTimeoutTimer();
    // The panel calls it when the locks came: nothing is pending any more.
    void StopTimeoutTimer();
    void CancelQuery();
    bool IsWaiting() const;
    // Tests shorten the watch.
    void SetTimeoutMs(int nMs) { m_nTimeoutMs = nMs; }

private slots:
    void OnTimer();

private:
    QWidget* m_pPanel = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_nTimeoutMs = kTimeoutMs;
    // Set while a lock search is unanswered; an answer during the question clears it.
    bool m_bPending = false;
};

}  // namespace GXM
