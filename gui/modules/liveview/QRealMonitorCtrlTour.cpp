// The live-view page: tours of the task component, the last live view and the TV wall.
#include "client/components/ITaskComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QEmapTVMatrixWnd.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorTaskListener.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "wbl/log/DPrintLog.h"

#include <QFile>

namespace GXM {

int QRealMonitorCtrl::SetTaskComponent(ITaskComponent* pTask)
{
    if (pTask == nullptr)
        return -1;
    if (m_pTask != nullptr && m_pTask != pTask)
        m_pTask->DeleteListener(m_pTaskListener);
    m_pTask = pTask;
    m_pTask->SetListener(m_pTaskListener);
    m_pPlayerWnd->SetTaskComponent(pTask);
    return 0;
}

int QRealMonitorCtrl::UpdateBarTask()
{
    return m_pTask != nullptr ? m_pBar->SetTaskComponent(m_pTask) : -1;
}

bool QRealMonitorCtrl::RefuseWhileTour()
{
    if (m_pTask == nullptr)
        return false;
    if (m_pTask->GetRunningTaskId(m_pTaskListener) > 0) {
        PageServicesOf(this).Tell(this, tr("Task is running"));
        return true;
    }
    if (!m_pTask->GetRunningProjName(m_pTaskListener).empty()) {
        PageServicesOf(this).Tell(this, tr("Proj is running"));
        return true;
    }
    return false;
}

bool QRealMonitorCtrl::AskToStopTour()
{
    if (m_pTask == nullptr)
        return true;
    if (m_pTask->GetRunningTaskId(m_pTaskListener) > 0) {
        if (!PageServicesOf(this).Confirm(this, tr("Task is running,do you want to close them!")))
            return false;
        StopRunningTask();
    }
    if (!m_pTask->GetRunningProjName(m_pTaskListener).empty()) {
        if (!PageServicesOf(this).Confirm(this, tr("Proj is running,do you want to close them!")))
            return false;
        StopPlan();
    }
    return true;
}

void QRealMonitorCtrl::NoteTaskOpened()
{
    if (m_pTask == nullptr)
        return;
    const int nRunning = m_pTask->GetRunningTaskId(m_pTaskListener);
    if (nRunning > 0)
        m_nLastTaskId = nRunning;
}

int QRealMonitorCtrl::StartTaskById(int nTaskId)
{
    if (m_pTask == nullptr)
        return -1;
    m_pTask->StartTask(nTaskId, m_pTaskListener, nullptr);
    m_nLastTaskId = nTaskId;
    m_nTourState = 0;
    return 0;
}

int QRealMonitorCtrl::PauseRunningTask()
{
    if (m_pTask == nullptr)
        return -1;
    m_pTask->PauseTask(m_pTaskListener);
    SetCellsPaused(true);
    return 0;
}

int QRealMonitorCtrl::ResumeRunningTask()
{
    if (m_pTask == nullptr)
        return -1;
    m_pTask->ResumeTask(m_pTaskListener);
    SetCellsPaused(false);
    return 0;
}

int QRealMonitorCtrl::StopRunningTask()
{
    if (m_pTask == nullptr)
        return -1;
    m_pTask->StopTask(m_pTaskListener, nullptr);
    m_pPlayerWnd->SetTourRunning(false);
    m_pBar->ConnectSplitSlider(true);
    m_nTourState = -1;
    return 0;
}

int QRealMonitorCtrl::StartPlan(const std::string& strName)
{
    if (m_pTask == nullptr)
        return -1;
    m_pTask->StartProj(strName, m_pTaskListener);
    m_nTourState = 1;
    m_nLastTaskId = -1;
    m_strLastPlan = strName;
    return 0;
}

int QRealMonitorCtrl::PausePlan()
{
    if (m_pTask == nullptr)
        return -1;
    m_pTask->PauseTaskOrProj(m_pTaskListener);
    SetCellsPaused(true);
    return 0;
}

int QRealMonitorCtrl::ResumePlan()
{
    if (m_pTask == nullptr)
        return -1;
    m_pTask->ResumeTaskOrProj(m_pTaskListener);
    SetCellsPaused(false);
    return 0;
}

int QRealMonitorCtrl::StopPlan()
{
    if (m_pTask == nullptr)
        return -1;
    m_pTask->StopProj(m_pTaskListener);
    m_pPlayerWnd->SetTourRunning(false);
    m_pBar->ConnectSplitSlider(true);
    m_nTourState = -1;
    return 0;
}

int QRealMonitorCtrl::SetCellsPaused(bool bPaused)
{
    if (m_pTask == nullptr)
        return -1;
    for (int n = 0; n < QRealMonitorWnd::kMaxWnd; ++n) {
        Grid::WndInfo info;
        if (!m_pPlayerWnd->CopyCell(n, info))
            continue;
        info.byTaskPause = bPaused ? 1 : 0;
        m_pPlayerWnd->SetWndInfo(n, &info);
    }
    return 0;
}

bool QRealMonitorCtrl::IsTourRunning() const
{
    if (m_pTask == nullptr)
        return false;
    return m_pTask->GetRunningTaskId(m_pTaskListener) >= 0 ||
           !m_pTask->GetRunningProjName(m_pTaskListener).empty();
}

int QRealMonitorCtrl::SetTourRunning(bool bRunning)
{
    m_pPlayerWnd->SetTourRunning(bRunning);
    return 0;
}

int QRealMonitorCtrl::SetTourFlag2(bool bFlag)
{
    m_pPlayerWnd->SetTourFlag2(bFlag);
    return 0;
}

int QRealMonitorCtrl::SetPlanRunning(bool bRunning)
{
    m_pPlayerWnd->SetPlanRunning(bRunning);
    return 0;
}

int QRealMonitorCtrl::RestoreLastView(int nMode)
{
    if (m_pTask == nullptr)
        return -1;
    const QByteArray path = QFile::encodeName(RealMonitorInfoPath());
    m_pTask->StartRealMonitorTask(path.constData(), nMode, m_pTaskListener);
    m_pBar->ConnectSplitSlider(true);
    return 0;
}

QStringList QRealMonitorCtrl::PlayingChannels() const
{
    std::vector<std::string> channels;
    m_pPlayerWnd->GetPlayingChannels(channels, false);
    QStringList out;
    for (const std::string& id : channels)
        out << QString::fromStdString(id);
    return out;
}

int QRealMonitorCtrl::SaveLastView()
{
    if (m_pTask == nullptr)
        return -1;
    const QByteArray path = QFile::encodeName(RealMonitorInfoPath());
    return m_pPlayerWnd->SaveRealMonitorInfo(path.constData());
}

void QRealMonitorCtrl::StopTaskOrCloseVideo()
{
    if (m_pTask != nullptr && (m_pTask->GetRunningTaskId(m_pTaskListener) > 0 ||
                               !m_pTask->GetRunningProjName(m_pTaskListener).empty())) {
        m_pBar->StopCurrentTask();
        return;
    }
    if (!PlayingChannels().isEmpty())
        SaveLastView();
    m_pPlayerWnd->CloseAllVideo(0);
}

void QRealMonitorCtrl::SetHelperFlag(bool bFlag)
{
    if (m_pTaskListener != nullptr)
        m_pTaskListener->SetHelperFlag(!bFlag);
}

void QRealMonitorCtrl::OnVideoTaskNotify(int nTaskId, int nKind, void* pSource, QString strText)
{
    if (m_pTask == nullptr)
        return;
    const bool bOwn = nKind == 4 || nKind == 5 || nKind == 14 || nKind == 15;
    if (bOwn && pSource != static_cast<ITaskListener*>(m_pTaskListener))
        return;
    if (!strText.isEmpty())
        return;
    if (nKind == 4)
        m_nTourState = 0;
    else if (nKind == 5)
        m_nTourState = -1;
    m_pBar->OnTaskNotify(nTaskId, nKind);
}

void QRealMonitorCtrl::OnVideoProjNotify(QString strName, int nKind, void* pSource)
{
    if (m_pTask == nullptr)
        return;
    if ((nKind == 19 || nKind == 20) && pSource != static_cast<ITaskListener*>(m_pTaskListener))
        return;
    if (nKind == 19)
        m_nTourState = 1;
    else if (nKind == 20)
        m_nTourState = -1;
    m_pBar->OnProjNotify(strName, nKind);
}

void QRealMonitorCtrl::OnpBarCurrentTaskChanged(int nTaskId)
{
    if (m_pTask == nullptr || m_nTourState == -1)
        return;
    if (m_nTourState == 1) {
        m_pTask->StopProj(m_pTaskListener);
    } else {
        const int nRunning = m_pTask->GetRunningTaskId(m_pTaskListener);
        if (nRunning == nTaskId)
            return;
        if (nRunning > 0)
            m_pTask->StopTask(m_pTaskListener, nullptr);
    }
    m_pTask->StartTask(nTaskId, m_pTaskListener, nullptr);
    m_nLastTaskId = nTaskId;
    m_nTourState = 0;
}

void QRealMonitorCtrl::OnpBarCurrentProjChanged(QString strName)
{
    if (m_pTask == nullptr || m_nTourState == -1)
        return;
    const std::string strPlan = strName.toUtf8().toStdString();
    if (m_nTourState == 0) {
        if (m_pTask->GetRunningTaskId(m_pTaskListener) > 0)
            m_pTask->StopTask(m_pTaskListener, nullptr);
    } else {
        if (m_pTask->GetRunningProjName(m_pTaskListener) == strPlan)
            return;
        m_pTask->StopProj(m_pTaskListener);
    }
    m_pTask->StartProj(strPlan, m_pTaskListener);
    m_strLastPlan = strPlan;
    m_nTourState = 1;
}

void QRealMonitorCtrl::onPauseTaskChanged(int nWnd, bool bPause)
{
    if (m_pTask != nullptr)
        m_pTask->PauseTaskByWndIndex(m_pTaskListener, nWnd, bPause);
}

void QRealMonitorCtrl::OnSaveTaskClicked()
{
    if (PlayingChannels().isEmpty()) {
        PageServicesOf(this).Tell(this, tr("No camera is playing in all windows!"));
        return;
    }
    if (m_pPlayerWnd->IsTourRunning()) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "Task is running");
        return;
    }
    emit sgnSaveTaskRequested();
}

void QRealMonitorCtrl::OnTvWallClicked()
{
    for (void* pCore : m_tvCores) {
        if (pCore == nullptr)
            return;
    }
    if (m_pTVWallWnd == nullptr) {
        m_pTVWallWnd = new QEmapTVMatrixWnd(this);
        m_pTVWallWnd->setModal(false);
        m_pTVWallWnd->Init(m_tvCores, m_nTVValue);
    }
    emit sgnShowTvWall();
}

void QRealMonitorCtrl::OnShowTvWall()
{
    std::vector<std::string> channels;
    m_pPlayerWnd->GetPlayingChannels(channels, false);
    if (channels.empty()) {
        PageServicesOf(this).Tell(this, tr("No camera is playing in all windows!"));
        return;
    }
    if (m_pTVWallWnd == nullptr)
        return;
    // The TV-wall control takes the playing cells by index.
    QList<int> cells;
    for (int n = 0; n < m_pPlayerWnd->GetSplitType(); ++n) {
        Grid::WndInfo info;
        if (m_pPlayerWnd->CopyCell(n, info) && info.nVideoState == Grid::OpenVideo_Result_Complete)
            cells << n;
    }
    m_pTVWallWnd->ShowTVWall(cells);
    m_pTVWallWnd->show();
}

int QRealMonitorCtrl::Enable()
{
    if (!m_bDisabled)
        return 0;
    m_bDisabled = false;
    m_pBar->SetControlsEnabled(true);
    m_pPtzCtrl->OnCmsStateChanged(false);
    // The trees were emptied with the server gone: they ask for everything again.
    m_pTrees->ReloadTrees();
    // Rights may have changed while the server was away: the kept cells reopen with their check.
    m_pPlayerWnd->ReOpenAllVideo(true);
    if (m_pTask != nullptr && m_pPlayerWnd->IsTourRunning()) {
        const int nTask = m_pTask->GetRunningTaskId(m_pTaskListener);
        m_pTask->StartTask(nTask, m_pTaskListener, nullptr);
    }
    if (m_pTask != nullptr && m_pPlayerWnd->IsPlanRunning()) {
        const std::string strPlan = m_pTask->GetRunningProjName(m_pTaskListener);
        m_pTask->StartProj(strPlan, m_pTaskListener);
    }
    ShowNotifyDlg(tr("Succeed to reconnect CMS"));
    return 0;
}

}  // namespace GXM
