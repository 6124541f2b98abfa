#include "gui/common/QAlarmManageTableView.h"

#include <QMouseEvent>

#include "gui/common/QAlarmManageAlarmDelegate.h"
#include "gui/common/QTextRoom.h"

namespace GXM {

QAlarmManageTableView::QAlarmManageTableView(QWidget* pParent) : QTableView(pParent) {}

void QAlarmManageTableView::setModel(QAbstractItemModel* pModel)
{
    QTableView::setModel(pModel);
    KeepColumnsToTheirTexts(this);
}

void QAlarmManageTableView::SetAlarmDelegate(QAlarmManageAlarmDelegate* pDelegate)
{
    setItemDelegate(pDelegate);
}

void QAlarmManageTableView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    const auto* pDelegate = qobject_cast<QAlarmManageAlarmDelegate*>(itemDelegate());
    if (pDelegate && pEvent->button() == Qt::LeftButton && pEvent->modifiers() == Qt::NoModifier) {
        const QModelIndex index = indexAt(pEvent->pos());
        if (index.isValid() && pDelegate->IsOnProcessIcon(pEvent->pos(), visualRect(index), index))
            emit sgnProcessClicked(index.row());
    }
    QTableView::mouseReleaseEvent(pEvent);
}

}  // namespace GXM
