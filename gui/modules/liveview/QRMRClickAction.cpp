/*
 * Builds the context menu of a live cell, shows it at the cursor and carries out the chosen entry.
 * DoAction collects the cell's state, has the menu rebuilt from it and passes the chosen action to
 * ExecCommand, which handles alarm outputs itself and sends other ids to QRealMonitorMenuCmd::Run.
 * Run acts on the window's selected cell, not on the index the menu was built for, so the two have
 * to agree. The fish-eye and focus commands edit a copy of the cell's record and write it back
 * with SetWndInfo.
 */
#include "gui/modules/liveview/QRMRClickAction.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/modules/liveview/QAlarmLinkAction.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QCoreApplication>
#include <QCursor>

#include <map>

namespace GXM {

// Null is refused with -1 and the earlier window stays in use.
int QRealMonitorMenuCmd::SetRealMonitorWnd(QRealMonitorWnd* pWnd)
{
    if (pWnd == nullptr)
        return -1;
    m_pWnd = pWnd;
    return 0;
}

// Gives -1 both without a window and when the window reports no selection, so callers need one
// test only.
int QRealMonitorMenuCmd::SelectedCell() const
{
    int n = -1;
    if (m_pWnd == nullptr || m_pWnd->GetSelWndHandle(&n, nullptr) != 0)
        return -1;
    return n;
}

// True means that the id is known, not that something happened: id 1 with no selected cell does
// nothing and still returns true. The range check is coarse, and ids inside it without a case end
// in the default branch.
bool QRealMonitorMenuCmd::Run(int nId, int x, int y)
{
    if (m_pWnd == nullptr || nId < 1 || nId > 67)
        return false;
    const int n = SelectedCell();
    switch (nId) {
        case 1:
            if (n >= 0)
                m_pWnd->CloseVideoByWnd(n);
            return true;
        case 2:
            if (PageServicesOf(m_pWnd).Confirm(
                    m_pWnd,
                    QCoreApplication::translate("QRealMonitorMenuCmd", "Are you sure close all video ?")))
                m_pWnd->CloseAllVideo(0);
            return true;
        case 3:
            if (n >= 0)
                m_pWnd->SwitchLocalRecord(n);
            return true;
        case 39:
            if (n >= 0)
                m_pWnd->SwitchPlatformRecord(n);
            return true;
        case 4:
            if (n >= 0)
                m_pWnd->CapturePicture(n);
            return true;
        case 5:
            if (n >= 0)
                m_pWnd->ContinueCapturePicture(n);
            return true;
        case 6:
            if (n >= 0)
                m_pWnd->ChangeToMainStream(n);
            return true;
        case 7:
            if (n >= 0)
                m_pWnd->ChangeToAssistStream(n);
            return true;
        case 35:
            if (n >= 0)
                m_pWnd->ChangeToThirdStream(n);
            return true;
        case 8:
            PlayMode(0);
            return true;
        case 9:
            PlayMode(1);
            return true;
        case 25:
            PlayMode(2);
            return true;
        case 32:
            PlayMode(3);
            return true;
        case 21:
            m_pWnd->SetIvsRule(-1);
            return true;
        case 22:
            m_pWnd->SetIvsObj(-1);
            return true;
        case 33:
            m_pWnd->SwitchManualTrack(-1);
            return true;
        case 34:
            m_pWnd->SwitchMSPointTrack(-1);
            return true;
        case 40:
        case 41:
        case 48:
            // The ids are not consecutive: 40, 41 and 48 stand for mounts 0, 1 and 2.
            SetFishEyeMount(nId == 40 ? 0 : nId == 41 ? 1 : 2, x, y);
            return true;
        case 49:
        case 50:
        case 51:
        case 52:
        case 67:
        case 66: {
            // Ids 66 and 67 map to 5 and 4, against their order. The keys must match the case
            // labels above, since at() throws for a missing one.
            static const std::map<int, int> kModes = {{49, 0}, {50, 1}, {51, 2}, {52, 3}, {67, 4}, {66, 5}};
            SetFishEyeDisplay(kModes.at(nId), x, y);
            return true;
        }
        case 53:
            SwitchElcFocus(x, y);
            return true;
        case 64:
            if (n >= 0)
                m_pWnd->ShareVideo(false, n);
            return true;
        case 65:
            m_pWnd->ShareVideo(true, -1);
            return true;
        case 17:
            if (n >= 0)
                m_pWnd->SwitchSound(n);
            return true;
        case 18:
            if (n >= 0)
                m_pWnd->SwitchTalk(n);
            return true;
        case 19:
            m_pWnd->SaveVideoTask();
            return true;
        case 20:
            emit m_pWnd->sgnChangeVideoScreen();
            return true;
        case 23:
            m_pWnd->ShowVideoAdjust();
            return true;
        case 38:
            m_pWnd->ShowAlarmOutList();
            return true;
        case 54:
            if (n >= 0)
                m_pWnd->SwitchTaskPause(n);
            return true;
        case 56:
            emit m_pWnd->sgnAddToFavorite(false);
            return true;
        case 57:
            emit m_pWnd->sgnAddToFavorite(true);
            return true;
        default:
            return false;
    }
}

// Choosing the current mode again does nothing and shows no message. nMode indexes kTexts, so it
// has to stay within 0 to 3.
void QRealMonitorMenuCmd::PlayMode(int nMode)
{
    Grid::WndInfo info;
    const int n = SelectedCell();
    if (n < 0 || !m_pWnd->CopyCell(n, info))
        return;
    if (info.nPlayMode == nMode)
        return;
    // The macro only marks the texts for the translation tools; QObject::tr looks them up below,
    // which is why the context is "QObject".
    static const char* const kTexts[4][2] = {
        {QT_TRANSLATE_NOOP("QObject", "Exchange Realtime Succeed"),
         QT_TRANSLATE_NOOP("QObject", "Exchange Realtime Failed")},
        {QT_TRANSLATE_NOOP("QObject", "Exchange RealModule_File Succeed"),
         QT_TRANSLATE_NOOP("QObject", "Exchange RealModule_File Failed")},
        {QT_TRANSLATE_NOOP("QObject", "Exchange Poise Succeed"),
         QT_TRANSLATE_NOOP("QObject", "Exchange Poise Failed")},
        {QT_TRANSLATE_NOOP("QObject", "Exchange Userdefine Succeed"),
         QT_TRANSLATE_NOOP("QObject", "Exchange Userdefine Failed")},
    };
    const int nResult = m_pWnd->ChangePlayMode(n, nMode);
    m_pWnd->ShowNotify(QObject::tr(kTexts[nMode][nResult == 0 ? 0 : 1]));
}

// info is filled only when a cell is selected and could be copied; on false it must not be used.
bool QRealMonitorMenuCmd::CopySelected(int* pCell, Grid::WndInfo& info) const
{
    *pCell = SelectedCell();
    return *pCell >= 0 && m_pWnd->CopyCell(*pCell, info);
}

// Works as a toggle: picking the active mount again ends fish-eye mode, and any other choice
// enters it or changes the mount.
void QRealMonitorMenuCmd::SetFishEyeMount(int nMount, int x, int y)
{
    int n = -1;
    Grid::WndInfo info;
    if (!CopySelected(&n, info))
        return;
    if (info.nFisheyeMode == 1 && info.nFisheyeMount == nMount) {
        // Leaving the mode gives 0 for a cell with capability bit 0x100000 and 3 for one without,
        // the same rule as in SwitchElcFocus.
        info.nFisheyeMode = (info.nCapability & 0x100000) != 0 ? 0 : 3;
        m_pWnd->SetWndInfo(n, &info);
        m_pWnd->EmitWndClick(n, x, y);
        m_pWnd->EnableFishEye(false, n);
        return;
    }
    if (info.nFisheyeMode != 1) {
        info.nFisheyeMode = 1;
        // 6 is a placeholder that the check below turns into 5. Entering with mount 0 therefore
        // sends view 5, while a cell already in the mode keeps, say, view 3 when its mount
        // changes.
        info.nFisheyeView = 6;
    }
    info.nFisheyeMount = nMount;
    if ((nMount == 0 && info.nFisheyeView == 1) || info.nFisheyeView == 6)
        info.nFisheyeView = 5;
    // info is a local copy, so the new mode counts only once it is written back; that comes before
    // the click, the PTZ command and the change signal.
    m_pWnd->SetWndInfo(n, &info);
    m_pWnd->EmitWndClick(n, x, y);
    m_pWnd->PtzControl(n, 15, nMount, info.nFisheyeView, 0);
    m_pWnd->EmitFisheyeModeChanged(n, nMount, info.nFisheyeView);
}

// Ignored unless the cell is in fish-eye mode already, because the view is sent together with the
// stored mount.
void QRealMonitorMenuCmd::SetFishEyeDisplay(int nMode, int x, int y)
{
    int n = -1;
    Grid::WndInfo info;
    if (!CopySelected(&n, info) || info.nFisheyeMode != 1)
        return;
    // View 1 is not used with mount 0: choosing id 50 there stores and sends view 0, while with
    // mount 1 it stays 1.
    info.nFisheyeView = (info.nFisheyeMount == 0 && nMode == 1) ? 0 : nMode;
    m_pWnd->SetWndInfo(n, &info);
    m_pWnd->EmitWndClick(n, x, y);
    m_pWnd->PtzControl(n, 15, info.nFisheyeMount, info.nFisheyeView, 0);
    m_pWnd->EmitFisheyeModeChanged(n, info.nFisheyeMount, info.nFisheyeView);
}

// A second call leaves mode 2 again. Unlike the fish-eye entries this sends no PTZ command; it
// changes the record and reports the click.
void QRealMonitorMenuCmd::SwitchElcFocus(int x, int y)
{
    int n = -1;
    Grid::WndInfo info;
    if (!CopySelected(&n, info))
        return;
    if (info.nFisheyeMode != 2)
        info.nFisheyeMode = 2;
    else
        info.nFisheyeMode = (info.nCapability & 0x100000) != 0 ? 0 : 3;
    m_pWnd->SetWndInfo(n, &info);
    m_pWnd->EmitWndClick(n, x, y);
}

// The command object has to exist before SetWnd, which forwards the window to it.
QRMRClickAction::QRMRClickAction(QRealMonitorWnd* pParent) : QWndRClickAction(pParent)
{
    m_pCmd = new QRealMonitorMenuCmd(this);
    m_pMenu = new QRealMonitorMenu(pParent, m_bManualRecord);
    SetWnd(pParent);
}

void QRMRClickAction::SetWnd(QRealMonitorWnd* pWnd)
{
    m_pWnd = pWnd;
    m_pCmd->SetRealMonitorWnd(pWnd);
}

// The flag goes in through the menu's constructor, so a change needs a new menu. Pointers taken
// earlier from Menu() are invalid afterwards, and the device data has to be handed over again.
void QRMRClickAction::SetManualRecordEnabled(bool bEnabled)
{
    m_bManualRecord = bEnabled;
    delete m_pMenu;
    m_pMenu = new QRealMonitorMenu(m_pWnd, bEnabled);
    m_pMenu->SetDeviceInfoComponent(m_pDeviceInfo);
}

void QRMRClickAction::SetComponent(IDeviceInfoComponent* pDeviceInfo)
{
    m_pDeviceInfo = pDeviceInfo;
    m_pMenu->SetDeviceInfoComponent(pDeviceInfo);
}

// Without a window the default state is returned. A cell that can't be copied still yields the
// window-wide flags, with a record index of -1.
RealMonitorMenuState QRMRClickAction::CollectState(int nWnd) const
{
    RealMonitorMenuState s;
    if (m_pWnd == nullptr)
        return s;
    s.bAnyVideo = m_pWnd->HasOpenVideo();
    s.bFullScreen =
        m_pWnd->isFullScreen() || (m_pWnd->window() != nullptr && m_pWnd->window()->isFullScreen());
    s.bTourOrPlan = m_pWnd->IsTourRunning() || m_pWnd->IsPlanRunning();
    Grid::WndInfo info;
    info.nWndIndex = -1;
    if (!m_pWnd->CopyCell(nWnd, info))
        info.nWndIndex = -1;
    s.nVideoState = info.nVideoState;
    s.bLocalRecord = info.byLocalRecord != 0;
    s.bAudio = info.bySoundOn != 0;
    s.bTalk = info.byTalkOn != 0;
    s.nStreamType = info.nStreamType;
    // Modes outside 1 to 3 are reported as 0, so a stored 7 shows up as mode 0.
    s.nPlayMode = (info.nPlayMode >= 1 && info.nPlayMode <= 3) ? info.nPlayMode : 0;
    s.bIvsRule = info.nIvsRuleShow == 1;
    s.bIvsObject = info.nIvsObjShow == 1;
    s.bFailure = info.nFailure != 0;
    s.bTalkAllowed = m_pWnd->CanTalk(info.strChannelId);
    s.bIvsChannel = m_pWnd->IsIvsChannel(info.strChannelId);
    s.bMasterSlave = m_pWnd->IsMasterSlaveChannel(info.strChannelId);
    s.bManualTrack = info.byManualTrack != 0;
    s.bPointTrack = info.byPointTrack != 0;
    s.strChannelId = info.strChannelId;
    s.bByPreview = info.nByPreview != 0;
    // With manual recording enabled the window is asked by channel; otherwise the flag in the
    // cell's record decides.
    s.bPlatformRecord =
        m_bManualRecord ? m_pWnd->IsPlatformRecording(info.strChannelId) : info.byPlatformRecord != 0;
    s.record = info;
    return s;
}

// exec() blocks in its own event loop and gives null when the menu is dismissed, which ExecCommand
// accepts. x and y do not place the menu; they travel on to the command.
int QRMRClickAction::DoAction(int nIndex, int x, int y)
{
    if (m_pMenu == nullptr)
        return WndRClickActionResult::kNoMenu;
    m_pMenu->BuildMenu(CollectState(nIndex));
    m_pMenu->LoadStyleSheet();
    QAction* pChosen = m_pMenu->exec(QCursor::pos());
    ExecCommand(pChosen, x, y);
    return 0;
}

// An action whose data is not a number is ignored. Alarm output entries carry their own channel
// and stop here: 36 passes true, 37 false, and no other id has an effect on them.
void QRMRClickAction::ExecCommand(QAction* pAction, int x, int y)
{
    if (pAction == nullptr)
        return;
    bool bOk = false;
    const int nId = pAction->data().toInt(&bOk);
    if (!bOk)
        return;
    if (auto* pOutput = qobject_cast<QAlarmLinkAction*>(pAction)) {
        if (m_pWnd != nullptr && (nId == 36 || nId == 37))
            m_pWnd->ControlAlarmOutput(pOutput->ChannelId(), nId == 36);
        return;
    }
    m_pCmd->Run(nId, x, y);
}

}  // namespace GXM
