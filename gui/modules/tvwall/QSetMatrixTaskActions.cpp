// The task editor's task actions: starting and stopping, the lock, new, save,
// delete and rename, sending to the wall, online mode and the plans.
#include "gui/common/IPageServices.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"

#include "client/components/ITVMatrixTaskComponent.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"
#include "gui/modules/tvwall/QSetMatrixPlanDlg.h"
#include "gui/modules/tvwall/QTVStepDialogs.h"
#include "wbl/log/DPrintLog.h"

#include <QCheckBox>
#include <QPushButton>
#include "gui/modules/tvwall/MatrixStepModel.h"

namespace GXM {

void QSetMatrixTaskDlg::UpdateStartButton(bool bEnabled)
{
    SetStartBox(bEnabled);
    RefreshTaskList();
}

void QSetMatrixTaskDlg::ResetTaskEditing()
{
    RemoveCellEditor();
    m_pStepModel->Clear();
    ResetModes();
    ClearWallTask();
    Draft().Settle(false);
    m_nCurTaskId = -1;
    UpdateButtons();
}

void QSetMatrixTaskDlg::ResetModes()
{
    if (m_bOnline) {
        m_bOnline = false;
        Button("m_btnModelLine")->setChecked(false);
        m_pWndGraphicConfig->SetOnlineMode(false);
    }
    m_bNewTaskSent = false;
    SetStartBox(false);
    QPushButton* pLock = Button("m_btnLock");
    if (pLock->isChecked()) {
        pLock->setChecked(false);
        emit sgnLockBtnChange(false);
    }
}

QCheckBox* QSetMatrixTaskDlg::StartBox() const
{
    return findChild<QCheckBox*>(QStringLiteral("m_btnStart"));
}

bool QSetMatrixTaskDlg::MaySendStartOrStop() const
{
    // A task not stored yet is the sent one until another is shown.
    return m_bOnline || (m_nSentTaskId != -1 && m_nSentTaskId == m_nCurTaskId) ||
           (m_bNewTaskSent && m_nCurTaskId == -1);
}

void QSetMatrixTaskDlg::SetStartBox(bool bAllowed)
{
    QCheckBox* pStart = StartBox();
    pStart->setChecked(false);
    pStart->setEnabled(bAllowed && MaySendStartOrStop());
    pStart->setToolTip(tr("task stop"));
}

void QSetMatrixTaskDlg::OnBtnTaskStartClick()
{
    QCheckBox* pStart = StartBox();
    const bool bStart = pStart->isChecked();
    // In batch mode only the checked screens and windows start or stop.
    QPushButton* pBatch = Button("m_btnOperator");
    m_pWndGraphicConfig->SetTaskStartState(bStart, pBatch == nullptr || !pBatch->isChecked());
    pStart->setToolTip(bStart ? tr("task start") : tr("task stop"));
}

void QSetMatrixTaskDlg::OnMultiStartOrStop(bool bStart)
{
    m_pWndGraphicConfig->SetAllStartState(bStart);
}

void QSetMatrixTaskDlg::OnTaskStartOrStop(bool bStart, int nWallId, int nScreenId, int nWndIndex)
{
    if (m_pTask == nullptr || !MaySendStartOrStop())
        return;
    MatrixSendRequest request;
    request.type = bStart ? 15 : 16;
    request.tvWallId = nWallId;
    request.screenId = nScreenId;
    request.wndIndex = nWndIndex;
    m_pTask->SendTaskToMatrix(&request);
    if (bStart)
        m_nStartedWallId = nWallId;
}

void QSetMatrixTaskDlg::OnCheckDialogLockClick()
{
    // The opened windows may be dragged while the button is checked.
    emit sgnLockBtnChange(IsWallLocked());
}

bool QSetMatrixTaskDlg::IsWallLocked() const
{
    QPushButton* pLock = Button("m_btnLock");
    return pLock != nullptr && pLock->isChecked();
}

bool QSetMatrixTaskDlg::AskDiscardChanges()
{
    // A hidden editor (the e-map's, following the module's wall pick) does not ask:
    // the operator left it and would get a question about a task nowhere in sight.
    if (!Draft().IsChanged() || !isVisible())
        return true;
    return PageServicesOf(this).Confirm(this, tr("Task has been modified,give up or not"));
}

// --- saving and sending -----------------------------------------------------

bool QSetMatrixTaskDlg::CheckTaskName(QString& strName)
{
    strName = strName.trimmed();
    QString strRefusal;
    // A name read as the new task's tile is none to give a task.
    switch (MatrixTaskDraft::CheckName(strName, QObject::tr("Add Task"), [this](const QString& strTaken) {
        return m_pTask != nullptr && m_pTask->CheckTaskName(strTaken.toUtf8().constData()) == 0;
    })) {
        case TaskNameProblem::None:
            return true;
        case TaskNameProblem::Empty:
            strRefusal = tr("Task name can't be empty");
            break;
        case TaskNameProblem::Characters:
            strRefusal = tr("&<>'\" can't exist in task name");
            break;
        case TaskNameProblem::TooLong:
            strRefusal = tr("Task name should be within 21");
            break;
        case TaskNameProblem::Reserved:
            strRefusal = QObject::tr("Task name is not Add Task");
            break;
        case TaskNameProblem::Taken:
            strRefusal = tr("Task name already exists");
            break;
    }
    PageServicesOf(this).Tell(this, strRefusal);
    return false;
}

void QSetMatrixTaskDlg::OnBnClickNewTask()
{
    if (!AskDiscardChanges())
        return;
    ResetTaskEditing();
    OpenNewTaskWindows();
    RefreshTaskList();
    UpdateButtons();
}

void QSetMatrixTaskDlg::OnBnClickSaveTask()
{
    if (m_nCurWallId < 0 || m_pTask == nullptr) {
        PageServicesOf(this).Tell(this, tr("No TVWall for save task!"));
        return;
    }
    if (m_nCurTaskId < 0) {
        std::vector<int> bound;
        if (m_pTask->GetBoundScreenIds(&bound) < 1) {
            PageServicesOf(this).Tell(this, tr("No decoder binded"));
            return;
        }
        // The save dialog has checked the name it accepts.
        QString strName;
        if (!m_askTaskName(strName))
            return;
        m_pWndGraphicConfig->SaveTaskToComponent();
        const int nId = m_pTask->CreateTask(strName.toUtf8().constData(), m_nCurWallId, "", m_pListener);
        if (nId < 0) {
            PageServicesOf(this).Tell(this, nId == -2 ? tr("No decoder binded") : tr("Fail to create task"));
            return;
        }
        Draft().Settle(true);
        m_nCurTaskId = nId;
    } else {
        m_pWndGraphicConfig->SaveTaskToComponent();
        if (m_pTask->SaveTask(m_nCurTaskId) < 0) {
            PageServicesOf(this).Tell(this, tr("task modify failed!"));
            return;
        }
        Draft().Settle(true);
    }
    RefreshTaskList();
    UpdateButtons();
}

void QSetMatrixTaskDlg::OnBnClickDeleteTask()
{
    DeleteTask(m_nCurTaskId);
}

void QSetMatrixTaskDlg::DeleteTask(int nTaskId)
{
    if (nTaskId < 0 || m_pTask == nullptr)
        return;
    const bool bCurrent = nTaskId == m_nCurTaskId;
    if (bCurrent && !PageServicesOf(this).Confirm(
                        this, QObject::tr("The selected task is showing int the grafic,Are sure to delete!")))
        return;
    if (m_pTask->IsTaskInProject(m_nCurWallId, nTaskId)) {
        PageServicesOf(this).Tell(this, QObject::tr("TVWall project is using current task, can not delete!"));
        return;
    }
    // Unlike the plain form, which goes on whatever the result, a refused delete is told and
    // the task kept on show: going on would drop a task the platform still holds.
    if (m_pTask->DeleteTask(nTaskId, m_pListener) < 0) {
        PageServicesOf(this).Tell(this, tr("Fail to delete task"));
        return;
    }
    if (bCurrent) {
        ResetTaskEditing();
        OpenNewTaskWindows();
    }
    RefreshTaskList();
    UpdateButtons();
}

void QSetMatrixTaskDlg::OpenNewTaskWindows()
{
    // A screen of opened windows starts with one window to bind to; the draft counts it no change.
    m_pWndGraphicConfig->OpenDefaultWindows();
    m_pWndGraphicConfig->SelectFirstBoundScreen();
    OnReloadCurWndConfig();
    UpdateEye();
}

void QSetMatrixTaskDlg::RenameTask(int nTaskId, QWidget* pThumb, const QString& strName)
{
    if (m_pTask == nullptr || nTaskId < 0)
        return;
    auto* pTile = qobject_cast<QScreenThumbnail*>(pThumb);
    const QString strStored = QString::fromUtf8(m_pTask->GetTaskName(nTaskId).c_str());
    if (strName == strStored)
        return;
    QString strNew = strName;
    if (!CheckTaskName(strNew) || strNew == strStored) {
        if (pTile != nullptr)
            pTile->SetInfoText(strStored);
        return;
    }
    // Unlike the plain form, which takes the new name whatever the result, a refused rename
    // is told and the tile shows the stored name again: it would name a task the platform did not rename.
    if (m_pTask->ModifyTaskBaseInfo(nTaskId, strNew.toUtf8().constData(), 0, m_pListener) < 0) {
        PageServicesOf(this).Tell(this, tr("Fail to rename task"));
        if (pTile != nullptr)
            pTile->SetInfoText(strStored);
        return;
    }
    if (QScreenThumbnail* pOwn = TaskTile(nTaskId))
        pOwn->SetInfoText(QString::fromUtf8(m_pTask->GetTaskName(nTaskId).c_str()));
    RefreshTaskList();
}

bool QSetMatrixTaskDlg::IsPlanRunning(int nWallId) const
{
    if (m_pTask == nullptr)
        return false;
    std::string strPlan;
    return m_pTask->GetRunningProjectName(nWallId, &strPlan) == 0 && !strPlan.empty();
}

void QSetMatrixTaskDlg::OnBnClickSendToWall()
{
    if (!m_bOnline && IsPlanRunning(m_nCurWallId) &&
        !PageServicesOf(this).Confirm(this, tr("Current TVWall has plan running,is cancel the plan?")))
        return;
    if (m_nCurWallId < 0 || m_pTask == nullptr)
        return;
    m_pWndGraphicConfig->SaveTaskToComponent();
    MatrixSendRequest request;
    request.type = 0;
    request.tvWallId = m_nCurWallId;
    request.arg.value = m_nCurTaskId;
    const int nResult = m_pTask->SendTaskToMatrix(&request);
    WBL_LOG("TVWall", wbl::DPrintLog::LEVEL_INFO, "Send to wall %d: task %d, result %d", m_nCurWallId,
            m_nCurTaskId, nResult);
    // A refused send is no sent task.
    if (nResult < 0) {
        emit sgnShowNotify(nResult == -2 ? tr("No decoder binded") : tr("Fail to send tvwall to matrix"));
        return;
    }
    // No request went out: every decoder of the wall is off line.
    if (nResult == 0) {
        emit sgnShowNotify(tr("No decoder of this wall is on line: nothing was sent."));
        return;
    }
    emit sgnOperSequence(nResult);
    if (!m_bOnline)
        m_nWholeSendSeq = nResult;
    m_nSentTaskId = m_nCurTaskId;
    m_bNewTaskSent = m_nCurTaskId == -1;
    RefreshTaskList();
}

void QSetMatrixTaskDlg::OnBnClickedModeOnline()
{
    QPushButton* pOnline = Button("m_btnModelLine");
    if (!m_bOnline && IsPlanRunning(m_nCurWallId) &&
        !PageServicesOf(this).Confirm(this, tr("Current TVWall has plan running,is cancel the plan?"))) {
        pOnline->setChecked(false);
        return;
    }
    m_bOnline = !m_bOnline;
    pOnline->setChecked(m_bOnline);
    m_pWndGraphicConfig->SetOnlineMode(m_bOnline);
    UpdateButtons();
    SetStartBox(false);
    if (m_bOnline)
        OnBnClickSendToWall();
    m_nSentTaskId = -1;
    m_bNewTaskSent = false;
}

void QSetMatrixTaskDlg::UpdateButtons()
{
    // Off line the editing buttons stay off whatever is shown.
    const bool bWall = m_nCurWallId >= 0 && m_bEditEnabled;
    for (const char* name : {"m_btnNewTask", "m_btnSaveTask", "m_btnModelLine", "m_btnClean"})
        if (QPushButton* p = Button(name))
            p->setEnabled(bWall);
    if (QPushButton* p = Button("m_btnMatrix"))
        p->setEnabled(bWall && !m_bOnline);
    if (QPushButton* p = Button("m_btnDeleteTask"))
        p->setEnabled(bWall && m_nCurTaskId >= 0);
}

void QSetMatrixTaskDlg::RequestPlanTaskLayouts()
{
    // Plans draw their tasks and are stored with them: every task's layout is fetched once.
    std::vector<TVWallTaskItem> tasks;
    m_pTask->GetTaskList(&tasks);
    bool bAsked = false;
    for (const TVWallTaskItem& t : tasks) {
        BandOprTaskMap bands;
        if (t.id != m_nCurTaskId && m_pTask->GetCachedTaskLayout(t.id, &bands) != 0) {
            m_pTask->QueryTaskInfo(m_nCurWallId, t.id);
            bAsked = true;
        }
    }
    // The component follows the task last asked for: the current one comes last.
    if (bAsked && m_nCurTaskId >= 0)
        m_pTask->QueryTaskInfo(m_nCurWallId, m_nCurTaskId);
}

void QSetMatrixTaskDlg::OnBtnTVPlanClick()
{
    if (m_nCurWallId < 0 || m_pTask == nullptr) {
        PageServicesOf(this).Tell(this, tr("No TV wall can be operaorting Plan!"));
        return;
    }
    RequestPlanTaskLayouts();
    if (m_pPlanDlg == nullptr) {
        m_pPlanDlg = new QSetMatrixPlanDlg(this);
        m_pPlanDlg->setModal(false);
        connect(m_pPlanDlg, &QSetMatrixPlanDlg::sgnShowNotify, this, &QSetMatrixTaskDlg::sgnShowNotify);
        QRect place(0, 0, 1024, 700);
        place.moveCenter(mapToGlobal(rect().center()));
        m_pPlanDlg->setGeometry(place);
    }
    m_pPlanDlg->SetComponent(m_pTask);
    const QString strWall = WallName(m_nCurWallId);
    std::vector<TVWallTaskItem> tasks;
    m_pTask->GetTaskList(&tasks);
    TVPlanTaskList planTasks;
    for (const TVWallTaskItem& t : tasks)
        planTasks.append(qMakePair(t.id, QString::fromUtf8(t.name.c_str())));
    m_pPlanDlg->LoadPlans(m_nCurWallId, strWall, planTasks);
    m_pPlanDlg->show();
    m_pPlanDlg->raise();
}

}  // namespace GXM
