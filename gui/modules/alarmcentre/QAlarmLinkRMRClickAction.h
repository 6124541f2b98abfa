#pragma once

#include <QObject>

#include "gui/common/QCommonCtrl/QWndRClickAction.h"

class QAction;
class QMenu;
class QWidget;

namespace GXM {

class QAlarmLinkCellGrid;

// The commands of a linkage cell's menu: they toggle the overlays of the grid's selected cell.
class QAlarmLinkRMMenuCmd : public QObject {
    Q_OBJECT
public:
    explicit QAlarmLinkRMMenuCmd(QObject* pParent = nullptr) : QObject(pParent) {}
    void SetPlayWnd(QAlarmLinkCellGrid* pGrid) { m_pPlayWnd = pGrid; }
    void OnIvsRuleCmd();
    void OnIvsObjCmd();

private:
    QAlarmLinkCellGrid* m_pPlayWnd = nullptr;
};

// The live view keeps an action of this name for its own grid; this one, for
// the alarm centre's linkage grid, lives in a namespace of its own.
namespace AlarmCentre {

// Turns a right click on a linkage cell into its menu ("IVS Cover") and runs the chosen entry.
class QAlarmLinkRMRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    // Without a menu the action makes its own menu (a child of the window) and command object.
    explicit QAlarmLinkRMRClickAction(QWidget* pWnd, QMenu* pMenu = nullptr);

    // 0; -1 for no grid or for an action that was handed its menu (it has no command object).
    int SetPlayWnd(QAlarmLinkCellGrid* pGrid);
    QMenu* Menu() const { return m_pMenu; }
    // Runs the chosen entry (rule 21, object 22); 0, also for none or another.
    int ExecMenuAction(QAction* pAction);

protected slots:
    // The menu of cell n at the pointer: WndRClickActionResult::kNoMenu without a menu, else 0.
    int DoAction(int nWndIndex, int x, int y) override;

private:
    QAlarmLinkCellGrid* m_pPlayWnd = nullptr;
    QAlarmLinkRMMenuCmd* m_pMenuCmd = nullptr;
    QMenu* m_pMenu = nullptr;
};

}  // namespace AlarmCentre

}  // namespace GXM
