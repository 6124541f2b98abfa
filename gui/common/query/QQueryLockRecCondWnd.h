#pragma once

#include "gui/common/query/QQueryCondBaseWnd.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace GXM {

// The record source and the lock reason of a lock search. Only the centre's
// recordings can be locked, so the source stays on "Centre Record".
class QQueryLockRecCondWnd : public QQueryCondBaseWnd {
    Q_OBJECT
public:
    explicit QQueryLockRecCondWnd(QWidget* pParent = nullptr);
    // The reason, cut to its field; the source box's index + 1.
    int GetCondition(QueryCondition* pCondition) override;
    QComboBox* SourceBox() const { return m_pSource; }
    QLineEdit* ReasonEdit() const { return m_pReason; }

private:
    QLabel* m_pSourceTitle = nullptr;
    QComboBox* m_pSource = nullptr;
    QLineEdit* m_pReason = nullptr;
    QLabel* m_pReasonTitle = nullptr;
};

}  // namespace GXM
