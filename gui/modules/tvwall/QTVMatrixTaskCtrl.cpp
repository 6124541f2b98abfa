/*
 * Sits between one embedded task editor and the wall component, turning the component's notices
 * into editor refreshes or short messages to the operator. Init makes a listener, registers it and
 * starts the first requests; the listener's signals then arrive queued at the OnXxx slots in this
 * widget's thread. The editor reports the numbers of its sends, which wait in a mutex-guarded list
 * until the matching 604 answer takes them out, so answers to other editors' sends are dropped.
 * Release undoes Init and also runs from the destructor. Until the editor has a window of its own,
 * several notices are skipped.
 */
#include "gui/modules/tvwall/QTVMatrixTaskCtrl.h"

#include "client/components/ITVMatrixTaskComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/listeners/QMatrixTaskListener.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"
#include "wbl/log/DPrintLog.h"

#include <QVBoxLayout>

#include <algorithm>

namespace GXM {

namespace {
const char kLogMod[] = "TVWall";
// OnTaskNotify turns this result into 0 before its switch, so it takes the success branches and
// shows no failure text.
constexpr int kNoRecord = 1000531;
// Answers lost for good must not make the list grow without end.
constexpr size_t kMaxPending = 256;
}  // namespace

QTVMatrixTaskCtrl::QTVMatrixTaskCtrl(QWidget* pParent, int nMode) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QTVMatrixTaskCtrl"));
    resize(400, 300);
    setWindowTitle(tr("QTVMatrixTaskCtrl"));
    // The alias is registered by name so that code which names the type in a string, such as a
    // string-based queued connection or a call by name, can find its meta type.
    qRegisterMetaType<uint32_t>("uint32_t");
    m_pEditor = new QSetMatrixTaskDlg(this, MatrixEditorModeOf(nMode));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pEditor);
    // Editor and widget live in one thread, so these connections are direct calls: a send number
    // is in m_pending as soon as the editor's emit returns, while the component's answers wait in
    // the event queue.
    connect(m_pEditor, &QSetMatrixTaskDlg::sgnOperSequence, this, &QTVMatrixTaskCtrl::OnOperSequence);
    connect(m_pEditor, &QSetMatrixTaskDlg::sgnShowNotify, this, &QTVMatrixTaskCtrl::ShowNotifyDlg);
    connect(this, &QTVMatrixTaskCtrl::SgnTVWallNotifyMsg, m_pEditor, &QSetMatrixTaskDlg::OnTVWallNotifyMsg);
    connect(this, &QTVMatrixTaskCtrl::sgnShowNotify, this, &QTVMatrixTaskCtrl::ShowNotifyDlg);
}

QTVMatrixTaskCtrl::~QTVMatrixTaskCtrl()
{
    // Runs while the editor still exists, because child widgets are deleted later by the QWidget
    // destructor. The editor can therefore let go of the components first.
    Release();
}

// May be called more than once. The listener is made on the first call and the first non-null
// component is kept, so a later call with another component does not replace it; the editor's own
// Init runs every time.
int QTVMatrixTaskCtrl::Init(ITVMatrixTaskComponent* pTask, IDeviceInfoComponent* pDeviceInfo,
                            RWSdk::IRWSDKEntity* pEntity, IPtzComponent* pPtz)
{
    if (m_pListener == nullptr) {
        m_pListener = new QMatrixTaskListener(this);
        // Queued: the component calls from its own thread with its lock held.
        connect(m_pListener, &QMatrixTaskListener::SgnTaskNotify, this, &QTVMatrixTaskCtrl::OnTaskNotify,
                Qt::QueuedConnection);
        connect(m_pListener, &QMatrixTaskListener::SgnNotifyTVWallInfo, this,
                &QTVMatrixTaskCtrl::OnNotifyTVWallInfo, Qt::QueuedConnection);
        connect(m_pListener, &QMatrixTaskListener::sgnTaskUpdateNotify, this,
                &QTVMatrixTaskCtrl::OnTaskNotifyUpdate, Qt::QueuedConnection);
        // Queued: the other editor's selection arrives with the component's listener lock held,
        // and taking it here may ask the operator about unsaved changes.
        connect(m_pListener, &QMatrixTaskListener::sgnUpdateTVWallInfo, this,
                &QTVMatrixTaskCtrl::OnUpdateTVWallInfo, Qt::QueuedConnection);
        connect(m_pListener, &QMatrixTaskListener::sgnUpdateTVTaskInfo, this,
                &QTVMatrixTaskCtrl::OnUpdateTVTaskInfo, Qt::QueuedConnection);
    }
    // The listener is registered before the three requests go out, so an answer that comes at once
    // is not missed.
    if (m_pTask == nullptr && pTask != nullptr) {
        m_pTask = pTask;
        m_pTask->AddListener(m_pListener);
        m_pTask->DownloadMonitorScheme();
        m_pTask->QueryTVWallList();
        m_pTask->QueryCurrentTasks();
    }
    // The kept component is passed on, not the argument, so the editor works with the one the
    // listener is registered at, even when this call brought null.
    return m_pEditor->Init(m_pTask, pDeviceInfo, pEntity, pPtz, m_pListener);
}

// The slots are untyped, so the host must have stored each pointer as exactly the interface it is
// cast to here; a pointer to a derived class put in unconverted could give a wrong address. Slot 6
// is not read.
int QTVMatrixTaskCtrl::Init(void* const pCores[9], int nTempTreeIndex)
{
    if (pCores == nullptr)
        return -1;
    // The host's tree worker (the shell's one) for the editor's tree.
    m_pEditor->SetTreeMsgTransfer(static_cast<CTreeMsgTransfer*>(pCores[7]));
    // The log-in record and the host window's index name the temporary tree's record file.
    m_pEditor->SetTempTreeRecord(static_cast<IClientInitComponent*>(pCores[1]), nTempTreeIndex);
    const int nResult =
        Init(static_cast<ITVMatrixTaskComponent*>(pCores[0]), static_cast<IDeviceInfoComponent*>(pCores[2]),
             static_cast<RWSdk::IRWSDKEntity*>(pCores[3]), static_cast<IPtzComponent*>(pCores[8]));
    // The host's live components play the editor's preview; a second call finds it made.
    if (nResult == 0 && m_pEditor->Preview() == nullptr)
        SetVideoComponents(static_cast<IRealStreamComponent*>(pCores[4]),
                           static_cast<IRenderComponent*>(pCores[5]));
    // This is the result of the typed Init alone; a preview that could not be made does not change
    // it.
    return nResult;
}

int QTVMatrixTaskCtrl::SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender)
{
    return m_pEditor->SetVideoComponents(pStream, pRender);
}

int QTVMatrixTaskCtrl::ApplyLocalSetting(bool bSwitch)
{
    return m_pEditor->ApplyLocalSetting(bSwitch);
}

void QTVMatrixTaskCtrl::CloseFirstCellVideo()
{
    ClosePreview();
}

void QTVMatrixTaskCtrl::ClosePreview()
{
    if (m_pEditor != nullptr)
        m_pEditor->ClosePreview();
}

void QTVMatrixTaskCtrl::ShowTreeChannels(const QStringList& channels)
{
    if (m_pEditor != nullptr)
        m_pEditor->ShowTreeChannels(channels);
}

void QTVMatrixTaskCtrl::SetTreeLoaded(bool bLoaded)
{
    if (m_pEditor != nullptr)
        m_pEditor->SetTreeLoaded(bLoaded);
}

// A notice for the wall already shown is dropped, so the editor is not made to select it again.
void QTVMatrixTaskCtrl::OnUpdateTVWallInfo(int nWallId)
{
    if (m_pEditor != nullptr && nWallId != m_pEditor->CurWallId())
        m_pEditor->SelectTVWall(nWallId, false);
}

void QTVMatrixTaskCtrl::OnUpdateTVTaskInfo(int nWallId, int nTaskId)
{
    if (m_pEditor == nullptr)
        return;
    // The task is selected only if its wall is the one shown. With wall 3 open, a notice for wall
    // 5 and task 12 is logged and changes nothing.
    if (nWallId == m_pEditor->CurWallId())
        m_pEditor->SelectTaskAndThumb(nTaskId, false);
    else
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR, "TVWall Id is different");
}

size_t QTVMatrixTaskCtrl::PendingCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_pending.size();
}

// The listener must leave the component before it is deleted, or the component would call a dead
// object. Notices already queued can still reach the slots afterwards, so those that use m_pTask
// test it for null. A second call finds the pointers null and skips that step, and Init may follow
// to start again.
int QTVMatrixTaskCtrl::Release()
{
    if (m_pEditor != nullptr)
        m_pEditor->ReleaseComponents();
    if (m_pTask != nullptr && m_pListener != nullptr)
        m_pTask->RemoveListener(m_pListener);
    delete m_pListener;
    m_pListener = nullptr;
    m_pTask = nullptr;
    // The lock is taken after the calls to the component, so this mutex and the component's
    // listener lock are not held together.
    std::lock_guard<std::mutex> guard(m_mutex);
    m_pending.clear();
    return 0;
}

// Stops editing and nothing else: the listener stays registered and answers are still handled.
int QTVMatrixTaskCtrl::Disable()
{
    m_pEditor->SetEditEnabled(false);
    return 0;
}

int QTVMatrixTaskCtrl::Enable()
{
    {
        // Forgetting the sends means that late answers to them are ignored. The block ends the
        // lock before the editor is called, because the editor may report a send and
        // OnOperSequence takes the same non-recursive mutex.
        std::lock_guard<std::mutex> guard(m_mutex);
        m_pending.clear();
    }
    m_pEditor->ResetTVWall();
    m_pEditor->SetEditEnabled(true);
    return 0;
}

int QTVMatrixTaskCtrl::OnGrantChange()
{
    m_pEditor->RefreshPreviewOnRightsChange();
    return 0;
}

// Value 1 takes the channel out of its window and returns -1, the same as for a null or empty id;
// value 2 returns the editor's own result, and other values do nothing and return 0.
int QTVMatrixTaskCtrl::OnDeviceChange(const char* pszId, int nValue)
{
    if (pszId == nullptr || *pszId == '\0')
        return -1;
    if (nValue == 1) {
        m_pEditor->RemoveChanlFromWnd(QString::fromUtf8(pszId));
        return -1;
    }
    if (nValue == 2)
        return m_pEditor->ModifyChanl(QString::fromUtf8(pszId));
    return 0;
}

int QTVMatrixTaskCtrl::OnStatusChange(const char*, int, int)
{
    return 0;
}

int QTVMatrixTaskCtrl::OnGroupChange(int nType, const QString& strText)
{
    if (m_pEditor == nullptr)
        return -1;
    // Type 1 with text "002" rechecks the preview, while "001005" does not. Empty text does not
    // start with "001" either, so it rechecks too.
    if ((nType == 1 || nType == 2) && !strText.startsWith(QLatin1String("001")))
        m_pEditor->RecheckPreviewChannel();
    return 0;
}

int QTVMatrixTaskCtrl::ShowTVWall(const QList<int>&)
{
    return 0;
}

void QTVMatrixTaskCtrl::ShowTreePane(bool bShow)
{
    m_pEditor->ShowTreePane(bShow);
}

int QTVMatrixTaskCtrl::BoundChnlToWnd(const QString& strChannelId)
{
    if (!EditorHasWindow())
        return -1;
    return m_pEditor->BoundChnlToWnd(strChannelId);
}

// Reads the window state as an attribute, because asking for winId() would itself create the
// window. It stays true when the editor is hidden again.
bool QTVMatrixTaskCtrl::EditorHasWindow() const
{
    // An editor that was never shown has no window yet; notices for it are dropped.
    return m_pEditor != nullptr && m_pEditor->testAttribute(Qt::WA_WState_Created);
}

// Returns how many channels were bound. A refused one does not stop the rest, so three ids with
// the second refused give 2; without an editor window the result is 0.
int QTVMatrixTaskCtrl::BindChannels(const QStringList& channels)
{
    int nBound = 0;
    for (const QString& strId : channels)
        if (BoundChnlToWnd(strId) == 0)
            ++nBound;
    return nBound;
}

// Zero and negative numbers are not kept. New numbers go to the end, so the front is the oldest;
// with 256 waiting, the front one is dropped and an answer to it will be ignored later.
void QTVMatrixTaskCtrl::OnOperSequence(int nSequence)
{
    if (nSequence <= 0)
        return;
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_pending.size() >= kMaxPending)
        m_pending.erase(m_pending.begin());
    m_pending.push_back(nSequence);
}

void QTVMatrixTaskCtrl::ShowNotifyDlg(const QString& strText)
{
    // Empty text is dropped here, which keeps failures without wording silent, such as a failed
    // code 8 in OnTaskNotify.
    if (!strText.isEmpty())
        PageServicesOf(this).Notify(strText);
}

void QTVMatrixTaskCtrl::OnNotifyTVWallInfo(int nOperation, uint32_t nWallId)
{
    if (!EditorHasWindow())
        return;
    WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_INFO,
            "QTVMatrixTaskCtrl::OnNotifyTVWallInfo nOptType=%d tvWallId=%d", nOperation, int(nWallId));
    // The editor hears of the change before the new list is requested.
    emit SgnTVWallNotifyMsg(nOperation, nWallId);
    // The wall list changed: the editor takes it again, moving off a wall that went.
    if (m_pTask != nullptr)
        m_pTask->QueryTVWallList();
}

void QTVMatrixTaskCtrl::OnTaskNotifyUpdate(int nKind, int nWallId, int nTaskId)
{
    if (!EditorHasWindow())
        return;
    m_pEditor->OnTaskNotifyUpdate(nKind, nWallId, nTaskId);
}

// Works in three steps: foreign 604 answers are dropped, the result is normalised, then the switch
// refreshes the editor or picks a text. The emit at the end runs only for a nonzero result.
void QTVMatrixTaskCtrl::OnTaskNotify(int nCode, int nResult, int nSequence, int nWallId)
{
    if (nCode == 604) {
        std::lock_guard<std::mutex> guard(m_mutex);
        // With 41 and 42 waiting, an answer for 42 leaves 41, and a second answer for 42 is
        // dropped. The lock ends with this block, before the editor is called.
        auto it = std::find(m_pending.begin(), m_pending.end(), nSequence);
        if (it == m_pending.end())
            return;
        m_pending.erase(it);
    }
    if (nResult == kNoRecord)
        nResult = 0;
    QString strText;
    switch (nCode) {
        case 8:
            if (nResult == 0 && EditorHasWindow())
                m_pEditor->ResetTVWall();
            break;
        case 11:
            if (nResult != 0)
                strText = nResult == 6 ? tr("Fail to parse tvwall project xml!")
                                       : tr("Fail to get tvwall project info!");
            break;
        case 12:
            if (nResult != 0)
                strText = tr("Fail to save tvwall task info");
            break;
        case 602:
            // Tasks are purged before the editor rebuilds its wall list, and also when the editor
            // has no window yet.
            if (nResult == 0) {
                if (m_pTask != nullptr)
                    m_pTask->PurgeTasks(false, 0);
                if (EditorHasWindow())
                    m_pEditor->RefreshWallList();
            } else {
                strText = tr("Fail to get tvwall list");
            }
            break;
        case 603:
            // The sign picks the wording: a negative result such as -3 is reported as a parse
            // error with its error name, a positive one as a plain failure to get the data. Code
            // 613 follows the same rule.
            if (nResult == 0) {
                if (EditorHasWindow())
                    m_pEditor->OnTVWallConfigReady(nWallId);
            } else if (nResult < 0)
                strText = QString("%1%2").arg(tr("Fail to parse tvwall xml,errcode="),
                                              QCommon::CovertErrorNameByType(nResult));
            else
                strText = tr("Fail to get tvwall config");
            break;
        case 604:
            if (nResult == 0) {
                // The success message in this branch has its own emit, since the one after the
                // switch is skipped when the result is 0.
                m_pEditor->UpdateStartButton(true);
                WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_INFO, "The wall %d took the send %d", nWallId,
                        nSequence);
                // A whole task taken by the wall is worth a word; the changes of online mode are not.
                if (m_pEditor->IsWholeTaskSend(nSequence))
                    emit sgnShowNotify(tr("The task is shown on the wall."));
            } else {
                // Result 69 asks the operator to wait; other failures get the general text.
                strText = nResult == 69 ? tr("Handle to matrix,please waiting")
                                        : tr("Fail to send tvwall to matrix");
                WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR, "Fail to send tvwall to matrix, result = %d",
                        nResult);
            }
            break;
        case 608:
            if (nResult != 0)
                strText = tr("Fail to switch screen!");
            break;
        case 612:
            if (nResult == 0)
                m_pEditor->RefreshTaskList();
            else
                strText = tr("Fail to get TVWall Task list");
            break;
        case 613:
            // Success leaves the case here, so the explicit stop of the waiting sign below belongs
            // to failures alone.
            if (nResult == 0) {
                m_pEditor->OnTaskInfoReady();
                break;
            }
            m_pEditor->StopTaskWaiting();  // a failed load must not leave it turning
            if (nResult < 0)
                strText = QString("%1%2").arg(tr("Fail to parse tvwall task xml,errcode="),
                                              QCommon::CovertErrorNameByType(nResult));
            else
                strText = tr("Fail to get tvwall task info");
            break;
        case 615:
            if (nResult != 0)
                strText = tr("Fail to modify task baseinfo");
            break;
        default:
            break;
    }
    if (nResult != 0)
        emit sgnShowNotify(strText);
}

}  // namespace GXM
