/*
 * Plays one local file in a one-cell window by driving a renderer port and, if set, the IVS
 * overlay component. The cell's record holds the port, play status, speed and sound state, and
 * nearly all methods consult it before they touch the renderer. A renderer must be set before
 * PlayFile, which opens the port; Stop closes it and resets the record. The end of a file arrives
 * as a renderer message, is queued as a signal to this window, and there leads to Stop and
 * sgnPlayFinish.
 */
#include "gui/common/playwnd/QLocalPlayBackWnd.h"

#include "client/components/ivs/IIvsDrawComponent.h"
#include "client/media/IRenderComponent.h"
#include "gui/common/playwnd/QLPBRClickAction.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* const kLogModule = "qlocalplaybackwnd";
const int kMaxIndex = 64;

}  // namespace

QLocalPlayBackWnd::QLocalPlayBackWnd(QWidget* pParent) : QBasePlayWnd(pParent)
{
    resize(400, 300);
    setWindowTitle(tr("QLocalPlayBackWnd"));
    // The record has to exist before Record() is used below. Virtual calls made from this
    // constructor already reach this class's overrides, which they would not from the base
    // constructor.
    CreateWndInfos(1);
    ResetWndPicture(0, true);
    if (LocalWndInfo* pInfo = Record()) {
        pInfo->nRecordKind = 2;
        pInfo->hWnd = GetWndHwnd(0);
    }
    m_pSurface = new QCellVideoSurface(GetWndHwnd(0));
    // Queued on purpose: the handler calls Stop, which closes the port, and that must not happen
    // inside the renderer's own callback for the same port.
    connect(this, &QLocalPlayBackWnd::sgnRenderDataNotify, this, &QLocalPlayBackWnd::OnRenderDataNotify,
            Qt::QueuedConnection);
    SetRClickMode(true, nullptr);
}

QLocalPlayBackWnd::~QLocalPlayBackWnd()
{
    // A port left open would call back into a window that is gone.
    LocalWndInfo* pInfo = Record();
    if (m_pRender != nullptr && pInfo != nullptr && pInfo->nPlayStatus != 0)
        Stop();
    // The listener was registered with this window as its user pointer, so it has to be removed
    // before the object goes away.
    if (m_pRender != nullptr)
        m_pRender->RemoveMsgListener(&QLocalPlayBackWnd::PortEventCallBack, this);
    delete m_pSurface;
    m_pSurface = nullptr;
    // This comes last because Stop above still works on the record. It also has to happen here,
    // while DeleteWndInfo of this class can still be reached by a virtual call.
    DestroyWndInfos();
}

LocalWndInfo* QLocalPlayBackWnd::Record() const
{
    // The cast holds because CreateWndInfo makes nothing but LocalWndInfo objects.
    return static_cast<LocalWndInfo*>(GetWndInfoPtr(0));
}

BaseWndInfo* QLocalPlayBackWnd::CreateWndInfo()
{
    return new LocalWndInfo();
}

int QLocalPlayBackWnd::DeleteWndInfo(BaseWndInfo* pInfo)
{
    if (pInfo == nullptr)
        return -1;
    // Deleting as the type that CreateWndInfo allocated makes sure strFilePath is destroyed too.
    delete static_cast<LocalWndInfo*>(pInfo);
    return 0;
}

int QLocalPlayBackWnd::CopyWndInfo(BaseWndInfo* pDest, const BaseWndInfo* pSrc)
{
    if (pDest == nullptr || pSrc == nullptr)
        return -1;
    auto* pTo = static_cast<LocalWndInfo*>(pDest);
    const auto* pFrom = static_cast<const LocalWndInfo*>(pSrc);
    // A destination with a port and window keeps them and its index.
    if (pTo->nPort == 0 && pTo->hWnd == nullptr)
        *static_cast<BaseWndInfo*>(pTo) = *static_cast<const BaseWndInfo*>(pFrom);
    // These lines run in both cases. The player type and the IVS flags belong to the base part and
    // would be lost when that part is not copied. A new field of LocalWndInfo needs its own line
    // here.
    pTo->nPlayerType = pFrom->nPlayerType;
    pTo->strFilePath = pFrom->strFilePath;
    pTo->nPlayStatus = pFrom->nPlayStatus;
    pTo->nSpeed = pFrom->nSpeed;
    pTo->bAudioOpen = pFrom->bAudioOpen;
    pTo->nVolume = pFrom->nVolume;
    pTo->nIvsRuleShow = pFrom->nIvsRuleShow;
    pTo->nIvsObjShow = pFrom->nIvsObjShow;
    pTo->bBackward = pFrom->bBackward;
    return 0;
}

// The first installed action stays. An object of another type, or null, is replaced by a new
// QLPBRClickAction owned by this window.
void QLocalPlayBackWnd::InstallRClickAction(QObject* pAction)
{
    if (RClickAction() != nullptr)
        return;
    auto* pMine = qobject_cast<QLPBRClickAction*>(pAction);
    if (pMine == nullptr)
        pMine = new QLPBRClickAction(this, nullptr);
    pMine->SetLocalPlayBackWnd(this);
    SetRClickActionObject(pMine);
}

// The index is only checked against the upper bound; the record written is that of cell 0. Only
// the record changes, and the renderer is not told.
int QLocalPlayBackWnd::SetWndInfo(int nIndex, const LocalWndInfo* pInfo)
{
    if (pInfo == nullptr || nIndex > kMaxIndex || Record() == nullptr)
        return -1;
    return CopyWndInfo(Record(), pInfo);
}

int QLocalPlayBackWnd::SetRenderComponent(IRenderComponent* pRender)
{
    if (pRender == nullptr)
        return -1;
    // A change of renderer first takes the callback off the old one, which would otherwise go on
    // reporting to this window. Null is refused; ReleaseRenderComponent is the way to let go.
    if (m_pRender != nullptr && m_pRender != pRender)
        m_pRender->RemoveMsgListener(&QLocalPlayBackWnd::PortEventCallBack, this);
    m_pRender = pRender;
    pRender->AddMsgListener(&QLocalPlayBackWnd::PortEventCallBack, this);
    return 0;
}

// Call Stop first if a file is open: without a renderer, Stop can only reset the record and cannot
// close the port.
int QLocalPlayBackWnd::ReleaseRenderComponent()
{
    if (m_pRender == nullptr)
        return -1;
    m_pRender->RemoveMsgListener(&QLocalPlayBackWnd::PortEventCallBack, this);
    m_pRender = nullptr;
    return 0;
}

int QLocalPlayBackWnd::SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw)
{
    if (pIvsDraw == nullptr)
        return -1;
    m_pIvsDraw = pIvsDraw;
    return 0;
}

// pUser is the window that PlayFile registered. A static function has no object of its own, so the
// signal is emitted through that pointer.
void QLocalPlayBackWnd::FileRefCallBack(unsigned long, void* pUser)
{
    if (pUser != nullptr)
        emit static_cast<QLocalPlayBackWnd*>(pUser)->sgnRefFinishNotify();
}

void QLocalPlayBackWnd::DetachIvs(int nPort)
{
    if (m_pIvsDraw != nullptr)
        m_pIvsDraw->DetachPort(nPort);
}

int QLocalPlayBackWnd::PlayFile(const QString& strPath, int nPlayerType)
{
    LocalWndInfo* pInfo = Record();
    if (strPath.isNull() || m_pRender == nullptr || pInfo == nullptr)
        return -1;
    // Only a stopped window opens a file. A playing one gives -1, while a paused or stepping one
    // gives 0 and keeps its current file, so call Stop before changing files.
    if (pInfo->nPlayStatus == 1)
        return -1;
    if (pInfo->nPlayStatus != 0)
        return 0;
    const PlayWnd hWnd = reinterpret_cast<PlayWnd>(pInfo->hWnd);
    int nPort = 0;
    if (m_pRender->OpenPort(nPlayerType, hWnd, &nPort, false) != 0)
        return -1;
    // The overlay is attached and its callbacks are set before OpenFile, so they are in place when
    // the first picture can come.
    if (m_pIvsDraw != nullptr) {
        m_pIvsDraw->AttachPort(nPort, hWnd, m_pRender->GetPlayer(nPort), 400);
        m_pRender->AddDrawCallBack(nPort, m_pIvsDraw->GetDrawCallback(), m_pIvsDraw);
        m_pRender->SetIVSCallBack(nPort, m_pIvsDraw->GetIvsInfoCallback(),
                                  m_pIvsDraw->GetPortUserData(nPort));
    }
    m_pRender->SetFileRefCallBack(nPort, &QLocalPlayBackWnd::FileRefCallBack, this);
    if (m_pSurface != nullptr)
        m_pSurface->Accept();
    // The player opens files by their local 8-bit name.
    if (m_pRender->OpenFile(nPort, strPath.toLocal8Bit().constData()) < 0) {
        // Nothing else would ever reach the port opened above.
        DetachIvs(nPort);
        m_pRender->ClosePort(nPort, false);
        return -1;
    }
    // The record is filled in only after the file is open. A failed attempt leaves the status at
    // 0, so a later Stop does not close the port a second time.
    pInfo->strFilePath = strPath;
    pInfo->nPort = nPort;
    pInfo->nPlayStatus = 1;
    pInfo->nSpeed = 1024;
    pInfo->nPlayerType = nPlayerType;
    return 0;
}

int QLocalPlayBackWnd::Pause()
{
    LocalWndInfo* pInfo = Record();
    if (m_pRender == nullptr || pInfo == nullptr || pInfo->nPlayStatus != 1)
        return -1;
    m_pRender->Pause(pInfo->nPort);
    pInfo->nPlayStatus = 2;
    return 0;
}

int QLocalPlayBackWnd::Resume()
{
    LocalWndInfo* pInfo = Record();
    if (m_pRender == nullptr || pInfo == nullptr)
        return -1;
    // A paused port continues with Resume, but single stepping is left with Play. Any other status
    // gives -1, including one that is already playing.
    if (pInfo->nPlayStatus == 2)
        m_pRender->Resume(pInfo->nPort);
    else if (pInfo->nPlayStatus == 3)
        m_pRender->Play(pInfo->nPort);
    else
        return -1;
    pInfo->nPlayStatus = 1;
    return 0;
}

int QLocalPlayBackWnd::StepForward()
{
    LocalWndInfo* pInfo = Record();
    if (m_pRender == nullptr || pInfo == nullptr || pInfo->nPlayStatus == 0)
        return -1;
    // Play brings the port back to normal speed before the step, and the record follows so that
    // later speed changes count from 1024.
    if (pInfo->nSpeed != 1024) {
        m_pRender->Play(pInfo->nPort);
        pInfo->nSpeed = 1024;
    }
    if (m_pRender->PlayOneByOne(pInfo->nPort) == 0)
        pInfo->nPlayStatus = 3;
    pInfo->bBackward = false;
    return 0;
}

// The status becomes 3 whatever the renderer answers, and that answer is the return value. Resume
// later sees the 3 and leaves stepping through Play.
int QLocalPlayBackWnd::StepBackward()
{
    LocalWndInfo* pInfo = Record();
    if (m_pRender == nullptr || pInfo == nullptr || pInfo->nPlayStatus == 0)
        return -1;
    if (pInfo->nSpeed != 1024) {
        m_pRender->Play(pInfo->nPort);
        pInfo->nSpeed = 1024;
    }
    const int nResult = m_pRender->PlayOneByOneBack(pInfo->nPort);
    pInfo->nPlayStatus = 3;
    if (pInfo->nPlayerType != 2)
        pInfo->bBackward = true;
    return nResult;
}

int QLocalPlayBackWnd::SetSpeed(int nSpeed)
{
    LocalWndInfo* pInfo = Record();
    if (m_pRender == nullptr || nSpeed < 0 || pInfo == nullptr)
        return -1;
    // Only 1024 times a power of two is reached by doubling and halving.
    bool bReachable = false;
    // Accepts 64, 128, 256 and so on up to 16384, that is from a sixteenth of normal speed to
    // sixteen times it. The loop further down depends on this check: a target of 3000 would swing
    // between 2048 and 4096 forever.
    for (int n = 64; n <= 16384; n *= 2)
        bReachable = bReachable || n == nSpeed;
    if (!bReachable)
        return -1;
    // Every change starts from normal speed, so the number of doublings or halvings depends on the
    // target alone.
    if (pInfo->nSpeed != 1024) {
        m_pRender->Play(pInfo->nPort);
        pInfo->nSpeed = 1024;
    }
    if (pInfo->nPlayStatus == 3) {
        m_pRender->Play(pInfo->nPort);
        pInfo->nPlayStatus = 1;
        pInfo->nSpeed = 1024;
    }
    // Each renderer call is matched by one doubling or halving in the record. For 4096 Fast runs
    // twice (2048, 4096), and for 512 Slow runs once. A target of 1024 needs no call here.
    while (pInfo->nSpeed != nSpeed) {
        if (pInfo->nSpeed < nSpeed) {
            m_pRender->Fast(pInfo->nPort);
            pInfo->nSpeed *= 2;
        } else {
            m_pRender->Slow(pInfo->nPort);
            pInfo->nSpeed /= 2;
        }
    }
    return 0;
}

int QLocalPlayBackWnd::SwitchSound()
{
    LocalWndInfo* pInfo = Record();
    if (m_pRender == nullptr || pInfo == nullptr)
        return -1;
    if (pInfo->bAudioOpen) {
        m_pRender->CloseSound(pInfo->nPort, false);
        pInfo->bAudioOpen = false;
        return 0;
    }
    // If the sound cannot be opened, the record still says closed and the next call tries again.
    if (m_pRender->OpenSound(pInfo->nPort) != 0)
        return -1;
    if (pInfo->nPlayerType == 2)
        m_pRender->SetVolume(pInfo->nPort, 65535);
    // The volume is read back from the renderer, after any change made above, so the record holds
    // the value in force.
    pInfo->nVolume = m_pRender->GetVolume(pInfo->nPort);
    pInfo->bAudioOpen = true;
    return 0;
}

int QLocalPlayBackWnd::SetVolume(int nIndex, int nLevel)
{
    if (nIndex > kMaxIndex || m_pRender == nullptr)
        return -1;
    auto* pInfo = static_cast<LocalWndInfo*>(GetWndInfoPtr(nIndex));
    if (pInfo == nullptr)
        return LocalPlayBackWndResult::kNoRecord;
    if (pInfo->nPlayStatus == 0 || nLevel < 0 || nLevel > 5)
        return -1;
    // Maps levels 0 to 5 onto 0 to 65535. Multiplying first keeps it exact: level 3 gives 196605 /
    // 5 = 39321. The record keeps this scaled value and not the level.
    const int nVolume = nLevel * 65535 / 5;
    m_pRender->SetVolume(pInfo->nPort, nVolume);
    pInfo->nVolume = nVolume;
    return 0;
}

void QLocalPlayBackWnd::SwitchPlayDirection()
{
    LocalWndInfo* pInfo = Record();
    if (m_pRender == nullptr || pInfo == nullptr)
        return;
    // The record is flipped first and the new value is sent, so repeated calls alternate between
    // the two directions.
    pInfo->bBackward = !pInfo->bBackward;
    m_pRender->SetPlayDirection(pInfo->nPort, pInfo->bBackward);
}

// Works from any status but stopped. A second call returns -1 and so cannot close the port twice.
// It does not emit sgnPlayFinish, which is kept for a file that ended by itself.
int QLocalPlayBackWnd::Stop()
{
    LocalWndInfo* pInfo = Record();
    if (pInfo == nullptr)
        return LocalPlayBackWndResult::kNoRecord;
    if (pInfo->nPlayStatus == 0)
        return -1;
    if (m_pRender != nullptr) {
        // The port is closed last, since the calls before it still address it by number.
        m_pRender->Stop(pInfo->nPort);
        m_pRender->CloseFile(pInfo->nPort);
        m_pRender->ResetBuffer(pInfo->nPort);
        m_pRender->ClosePort(pInfo->nPort, false);
    }
    DetachIvs(pInfo->nPort);
    // The port number, path and player type stay in the record, so nPort means something only
    // while nPlayStatus is not 0. Both IVS flags return to 1, the value the next file starts with.
    pInfo->bAudioOpen = false;
    pInfo->nVolume = 0;
    pInfo->nPlayStatus = 0;
    pInfo->nSpeed = 1024;
    pInfo->bBackward = false;
    pInfo->nIvsRuleShow = 1;
    pInfo->nIvsObjShow = 1;
    if (m_pSurface != nullptr)
        m_pSurface->Clear();
    if (pInfo->hWnd != nullptr)
        pInfo->hWnd->update();
    return 0;
}

int QLocalPlayBackWnd::PortEventCallBack(int, const RenderMsg* pMsg, void* pUser)
{
    if (pMsg == nullptr || pUser == nullptr)
        return -1;
    // Kind and type are both checked before the cast to DataNotifyMsg. The signal carries two
    // plain numbers, so the message need not outlive this call.
    if (pMsg->nKind == RenderMsg::kNotice && pMsg->nType == RenderMsg::kDataNotify)
        emit static_cast<QLocalPlayBackWnd*>(pUser)->sgnRenderDataNotify(
            static_cast<const DataNotifyMsg*>(pMsg)->nNotice, pMsg->nPort);
    return 0;
}

void QLocalPlayBackWnd::OnRenderDataNotify(int nValue, int nPort)
{
    LocalWndInfo* pInfo = Record();
    // The notice was queued, so the file may have been stopped or replaced meanwhile. A notice for
    // port 3 is dropped when the record is stopped or now holds port 5.
    if (nValue != 1 || pInfo == nullptr || pInfo->nPlayStatus == 0 || pInfo->nPort != nPort)
        return;
    Stop();
    // Emitted after Stop, so a slot can call PlayFile at once and finds the window stopped.
    emit sgnPlayFinish();
}

int QLocalPlayBackWnd::SetIvsRule(int nIndex)
{
    // -1 stands for the cell that has the focus; any other negative index is refused below.
    if (nIndex == -1)
        nIndex = SmartWnd()->GetFocusWnd();
    if (nIndex < 0 || nIndex > kMaxIndex) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SetIvsRule:%d out of index", nIndex);
        return -1;
    }
    auto* pInfo = static_cast<LocalWndInfo*>(GetWndInfoPtr(nIndex));
    if (pInfo == nullptr) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SetIvsRule:%d windinfo NULL", nIndex);
        return LocalPlayBackWndResult::kNoRecord;
    }
    if (pInfo->nPlayStatus == 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "SetIvsRule:nWndIndex(%d) nPlayStatus(%d) is not Complete ", nIndex, 0);
        return -1;
    }
    // A 1 turns into 0 and any other value into 1, so the flag is 0 or 1 afterwards.
    const int nShow = pInfo->nIvsRuleShow == 1 ? 0 : 1;
    pInfo->nIvsRuleShow = nShow;
    SwitchIvsRuleShow(pInfo->nWndIndex, nShow);
    return 0;
}

// Runs the same checks as SetIvsRule but flips the object flag, so the two overlays are switched
// independently.
int QLocalPlayBackWnd::SetIvsObj(int nIndex)
{
    if (nIndex == -1)
        nIndex = SmartWnd()->GetFocusWnd();
    if (nIndex < 0 || nIndex > kMaxIndex) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SetIvsObj:%d out of index", nIndex);
        return -1;
    }
    auto* pInfo = static_cast<LocalWndInfo*>(GetWndInfoPtr(nIndex));
    if (pInfo == nullptr) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SetIvsObj:%d windinfo NULL", nIndex);
        return LocalPlayBackWndResult::kNoRecord;
    }
    if (pInfo->nPlayStatus == 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "SetIvsObj:nWndIndex(%d) nPlayStatus(%d) is not Complete ", nIndex, 0);
        return -1;
    }
    const int nShow = pInfo->nIvsObjShow == 1 ? 0 : 1;
    pInfo->nIvsObjShow = nShow;
    SwitchIvsObjShow(pInfo->nWndIndex, nShow);
    return 0;
}

int QLocalPlayBackWnd::SwitchIvsRuleShow(int nIndex, int nShow)
{
    if (m_pIvsDraw == nullptr)
        return -1;
    // The record is looked up only for an index in range; the separate test below lets the log
    // tell a bad index from a missing record.
    auto* pInfo = nIndex >= 0 && nIndex < 64 ? static_cast<LocalWndInfo*>(GetWndInfoPtr(nIndex)) : nullptr;
    if (nIndex < 0 || nIndex >= 64) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SwitchIvsRuleShow(%d==>%d):out of index", nIndex,
                nShow);
        return -1;
    }
    if (pInfo == nullptr) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SwitchIvsRuleShow(%d==>%d):wndinfo NULL", nIndex,
                nShow);
        return -1;
    }
    pInfo->nIvsRuleShow = nShow;
    // The second argument selects the overlay: 1 for rules here, 2 for objects in
    // SwitchIvsObjShow. The flag is set on the port, which is why the record is needed.
    m_pIvsDraw->SetIvsShowFlag(pInfo->nPort, 1, nShow);
    return 0;
}

int QLocalPlayBackWnd::SwitchIvsObjShow(int nIndex, int nShow)
{
    if (m_pIvsDraw == nullptr) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SwitchIvsObjShow(%d==>%d):m_pIvsDraw is NULL",
                nIndex, nShow);
        return -1;
    }
    auto* pInfo = nIndex >= 0 && nIndex < 64 ? static_cast<LocalWndInfo*>(GetWndInfoPtr(nIndex)) : nullptr;
    if (nIndex < 0 || nIndex >= 64) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SwitchIvsObjShow(%d==>%d):out of index", nIndex,
                nShow);
        return -1;
    }
    if (pInfo == nullptr) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SwitchIvsObjShow(%d==>%d):wndinfo NULL", nIndex,
                nShow);
        return -1;
    }
    // The value is stored as given, without toggling; SetIvsObj has already worked out the new
    // state.
    pInfo->nIvsObjShow = nShow;
    m_pIvsDraw->SetIvsShowFlag(pInfo->nPort, 2, nShow);
    return 0;
}

}  // namespace GXM
