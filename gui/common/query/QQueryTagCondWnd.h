#pragma once

#include "gui/common/query/QQueryCondBaseWnd.h"

class QLabel;
class QLineEdit;

namespace GXM {

// The tag name of a tag search.
class QQueryTagCondWnd : public QQueryCondBaseWnd {
    Q_OBJECT
public:
    explicit QQueryTagCondWnd(QWidget* pParent = nullptr);
    // The name, cut to its field at a character boundary; source 1, owner 0.
    int GetCondition(QueryCondition* pCondition) override;
    QLineEdit* NameEdit() const { return m_pName; }

private:
    QLabel* m_pTitle = nullptr;
    QLineEdit* m_pName = nullptr;
};

}  // namespace GXM
