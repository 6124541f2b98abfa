#include "gui/modules/liveview/QRMRClickAction.h"

#include "gui/common/QCommon.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QCoreApplication>
#include <QCursor>

namespace GXM {

int QRealMonitorMenuCmd::SetRealMonitorWnd(QRealMonitorWnd* pWnd)
{
    if (pWnd == nullptr)
        return -1;
    m_pWnd = pWnd;
    return 0;
}

int QRealMonitorMenuCmd::SelectedCell() const
{
    int n = -1;
    if (m_pWnd == nullptr || m_pWnd->GetSelWndHandle(&n, nullptr) != 0)
        return -1;
    return n;
}

bool QRealMonitorMenuCmd::Run(int nId, int, int)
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
            if (ShowMessageBoxEx(
                    m_pWnd,
                    QCoreApplication::translate("QRealMonitorMenuCmd", "Are you sure close all video ?"),
                    3) != 2)
                m_pWnd->CloseAllVideo(0);
            return true;
        case 3:
            if (n >= 0)
                m_pWnd->SwitchLocalRecord(n);
            return true;
        case 4:
            if (n >= 0)
                m_pWnd->CapturePicture(n);
            return true;
        case 6:
        case 7:
        case 35:
            if (n >= 0)
                m_pWnd->ChangeStreamType(n, nId == 6 ? 1 : nId == 7 ? 2 : 3);
            return true;
        case 17:
            if (n >= 0)
                m_pWnd->SwitchSound(n);
            return true;
        case 18:
            if (n >= 0)
                m_pWnd->SwitchTalk(n);
            return true;
        case 20:
            emit m_pWnd->sgnChangeVideoScreen();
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

void QRMRClickAction::SetManualRecordEnabled(bool bEnabled)
{
    m_bManualRecord = bEnabled;
    delete m_pMenu;
    m_pMenu = new QRealMonitorMenu(m_pWnd, bEnabled);
}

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
    s.nPlayMode = (info.nPlayMode >= 1 && info.nPlayMode <= 3) ? info.nPlayMode : 0;
    s.bIvsRule = info.nIvsRuleShow == 1;
    s.bIvsObject = info.nIvsObjShow == 1;
    s.bFailure = info.nFailure != 0;
    s.bTalkAllowed = m_pWnd->CanTalk(info.strChannelId);
    s.strChannelId = info.strChannelId;
    s.bByPreview = info.nByPreview != 0;
    s.bPlatformRecord = info.byPlatformRecord != 0;
    s.record = info;
    return s;
}

int QRMRClickAction::DoAction(int nIndex, int x, int y)
{
    if (m_pMenu == nullptr)
        return -7001;
    m_pMenu->BuildMenu(CollectState(nIndex));
    m_pMenu->LoadStyleSheet();
    QAction* pChosen = m_pMenu->exec(QCursor::pos());
    ExecCommand(pChosen, x, y);
    return 0;
}

void QRMRClickAction::ExecCommand(QAction* pAction, int x, int y)
{
    if (pAction == nullptr)
        return;
    bool bOk = false;
    const int nId = pAction->data().toInt(&bOk);
    if (bOk)
        m_pCmd->Run(nId, x, y);
}

}  // namespace GXM
