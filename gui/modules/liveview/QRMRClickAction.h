#pragma once

#include "gui/common/QCommonCtrl/QWndRClickAction.h"
#include "gui/modules/liveview/QRealMonitorMenu.h"

class QAction;

namespace GXM {

class IDeviceInfoComponent;
class IRenderComponent;
class QRealMonitorWnd;

// Carries out the live cell menu's commands on the live window.
class QRealMonitorMenuCmd : public QObject {
    Q_OBJECT
public:
    explicit QRealMonitorMenuCmd(QObject* pParent = nullptr) : QObject(pParent) {}
    int SetRealMonitorWnd(QRealMonitorWnd* pWnd);
    // Runs the command of a menu id on the focused cell; false for an id without a command.
    bool Run(int nId, int x, int y);

    // The fish-eye and electronic-focus entries, at the right click's point.
    void SetFishEyeMount(int nMount, int x, int y);
    void SetFishEyeDisplay(int nMode, int x, int y);
    void SwitchElcFocus(int x, int y);

private:
    int SelectedCell() const;
    bool CopySelected(int* pCell, Grid::WndInfo& info) const;
    void PlayMode(int nMode);
    QRealMonitorWnd* m_pWnd = nullptr;
};

// A right click on a live cell: the menu built from the cell's state, run at
// the cursor, and the chosen entry's command.
class QRMRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    explicit QRMRClickAction(QRealMonitorWnd* pParent);

    void SetWnd(QRealMonitorWnd* pWnd);
    void SetRender(IRenderComponent*) {}
    void SetManualRecordEnabled(bool bEnabled);
    // The device data the menu reads the alarm outputs from.
    void SetComponent(IDeviceInfoComponent* pDeviceInfo);
    QRealMonitorMenu* Menu() const { return m_pMenu; }
    QRealMonitorMenuCmd* Cmd() const { return m_pCmd; }
    // The state the menu of a cell is built from.
    RealMonitorMenuState CollectState(int nWnd) const;
    void ExecCommand(QAction* pAction, int x, int y);

protected slots:
    int DoAction(int nIndex, int x, int y) override;

private:
    QRealMonitorWnd* m_pWnd = nullptr;
    QRealMonitorMenuCmd* m_pCmd = nullptr;
    QRealMonitorMenu* m_pMenu = nullptr;
    bool m_bManualRecord = true;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
};

}  // namespace GXM
