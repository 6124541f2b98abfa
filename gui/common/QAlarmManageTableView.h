#pragma once

#include <QTableView>

namespace GXM {

class QAlarmManageAlarmDelegate;

// An alarm table whose left click on a row's process icon asks for that row's handling.
class QAlarmManageTableView : public QTableView {
    Q_OBJECT
public:
    explicit QAlarmManageTableView(QWidget* pParent = nullptr);

    // The same as setItemDelegate: the clicks are tested on the view's item delegate.
    void SetAlarmDelegate(QAlarmManageAlarmDelegate* pDelegate);
    // Its columns widen to the names its alarms bring.
    void setModel(QAbstractItemModel* pModel) override;

signals:
    void sgnProcessClicked(int nRow);

protected:
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
};

}  // namespace GXM
