#pragma once

#include "gui/common/QCommonCtrl/QWndRClickAction.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

class QAction;
class QMenu;

namespace GXM {

// A cell record of the alarm linkage grid: the live record and whether the cell is locked.
struct AlarmLinkWndInfo : Grid::WndInfo {
    AlarmLinkWndInfo();
    AlarmLinkWndInfo(const AlarmLinkWndInfo& other);
    AlarmLinkWndInfo& operator=(const AlarmLinkWndInfo& other) = default;
    ~AlarmLinkWndInfo();

    // The records carry no type of their own: this tells one of these from a plain live record, so a
    // copy never reads or writes a lock a record does not have.
    static bool IsAlarmLinkRecord(const BaseWndInfo* pInfo);

    bool bLock = false;
};

// The live grid of the alarm linkage window: its own records with the cell lock, its own cell menu,
// and cells that keep their places when one is dragged onto another.
class QAlarmLinkRealMonitorWnd : public QRealMonitorWnd {
    Q_OBJECT
public:
    explicit QAlarmLinkRealMonitorWnd(QWidget* pParent = nullptr, QObject* pBtnMgr = nullptr);
    ~QAlarmLinkRealMonitorWnd() override;

    BaseWndInfo* CreateWndInfo() override;
    int DeleteWndInfo(BaseWndInfo* pInfo) override;
    int CopyWndInfo(BaseWndInfo* pDest, const BaseWndInfo* pSrc) override;
    int SetWndInfo(int n, const Grid::WndInfo* pInfo) override;
    void InstallRClickAction(QObject* pAction) override;
    void OnWndOrderChanged(int nSrcWnd, int nDestWnd) override;
};

// The linkage grid's cell menu: the IVS overlays of the cell.
class QAlarmLinkRMRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    static constexpr int kCmdIvsRule = 21;
    static constexpr int kCmdIvsObject = 22;

    explicit QAlarmLinkRMRClickAction(QWidget* pWnd);

    int SetPlayWnd(QRealMonitorWnd* pWnd);
    QMenu* Menu() const { return m_pMenu; }
    // Fills the menu for cell n of the grid; WndRClickActionResult::kNoMenu without the menu or the grid.
    int BuildMenu(int n);
    void SetMenuState(bool bPlaying, bool bIvs, bool bRuleShown, bool bObjShown);
    // Runs a chosen entry on the grid's focused cell; 0 also for none.
    int ExecMenuAction(QAction* pAction);

protected slots:
    int DoAction(int nIndex, int x, int y) override;

private:
    QRealMonitorWnd* m_pPlayWnd = nullptr;
    QMenu* m_pMenu = nullptr;
};

}  // namespace GXM
