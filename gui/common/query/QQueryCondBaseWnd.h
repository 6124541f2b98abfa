#pragma once

#include <QWidget>

namespace GXM {

struct QueryCondition;

// The inputs only one kind of query has; the panel asks for them when its
// search button is pressed.
class QQueryCondBaseWnd : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Fills the kind's fields of a condition of that kind; -1 for another kind or null.
    virtual int GetCondition(QueryCondition* pCondition) = 0;
};

}  // namespace GXM
