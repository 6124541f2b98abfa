#include "gui/modules/alarmcentre/QAlarmLinkVideoWndDlg.h"

#include "gui/modules/alarmcentre/AlarmLinkTypes.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/modules/alarmcentre/QAlarmLinkCellGrid.h"

namespace GXM {

namespace {
QString Text(const std::string& s)
{
    return QString::fromUtf8(s.data(), int(s.size()));
}
}  // namespace

QAlarmLinkVideoWndDlg::QAlarmLinkVideoWndDlg(QWidget* pParent) : QWidget(pParent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmLinkVideoWndDlg"));
    resize(671, 597);
    setWindowTitle(tr("QAlarmLinkVideoWndDlg"));
    m_pRealMonitorWnd = new QAlarmLinkCellGrid(this);
    m_vecWndInfo.resize(kWnds);
    for (int i = 0; i < kWnds; ++i)
        m_vecWndInfo[static_cast<size_t>(i)].nWndIndex = i;
    connect(m_pRealMonitorWnd, &QAlarmLinkCellGrid::sgnLockStateChanged, this,
            &QAlarmLinkVideoWndDlg::OnLockStateChanged);
    connect(m_pRealMonitorWnd, &QAlarmLinkCellGrid::sgnWndClick, this, &QAlarmLinkVideoWndDlg::OnWndClick);
    connect(m_pRealMonitorWnd, &QAlarmLinkCellGrid::sgnRealStreamResult, this,
            &QAlarmLinkVideoWndDlg::OnHandleGetStreamNotify);
    connect(m_pRealMonitorWnd, &QAlarmLinkCellGrid::sgnStartTalkResult, this,
            &QAlarmLinkVideoWndDlg::OnHandleStartTalkResult);
    connect(m_pRealMonitorWnd, &QAlarmLinkCellGrid::sgnStopTalkResult, this,
            &QAlarmLinkVideoWndDlg::OnHandleStopTalkResult);
    connect(m_pRealMonitorWnd, &QAlarmLinkCellGrid::sgnTalkStreamException, this,
            &QAlarmLinkVideoWndDlg::OnTalkStreamException);
    connect(m_pRealMonitorWnd, &QAlarmLinkCellGrid::sgnAlarmSendChannelID, this,
            &QAlarmLinkVideoWndDlg::OnSendALarmInfoChannel);
    connect(m_pRealMonitorWnd, &QAlarmLinkCellGrid::sgnOnStreamRunState, this,
            &QAlarmLinkVideoWndDlg::OnHandleStreamRunStateNotify);
    connect(m_pRealMonitorWnd, &QAlarmLinkCellGrid::sgnRealMonitorFirstStream, this,
            &QAlarmLinkVideoWndDlg::OnHandleRealMonitorFirstStream);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &QAlarmLinkVideoWndDlg::OnTimer);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    pRow->addWidget(m_pRealMonitorWnd);
    pOuter->addLayout(pRow);
}

QAlarmLinkVideoWndDlg::~QAlarmLinkVideoWndDlg()
{
    m_listWndQueue.clear();
}

// The window's own entity, talk and overlay components come by their own
// setters (SetTalkComponent, SetIvsDrawComponent) rather than through Init.
void QAlarmLinkVideoWndDlg::Init(IRealStreamComponent* pRealStream, IRenderComponent* pRender,
                                 IDeviceInfoComponent* pDeviceInfo, IOprLogHandleComponent* pOprLog)
{
    m_pRealStream = pRealStream;
    m_pRender = pRender;
    m_pDeviceInfo = pDeviceInfo;
    m_pRealMonitorWnd->SetComponents(pRealStream, pRender, pDeviceInfo);
    if (pOprLog)
        m_pRealMonitorWnd->SetOprLogComponent(pOprLog);
}

int QAlarmLinkVideoWndDlg::SetTalkComponent(ITalkStreamComponent* pTalk, RWSdk::IRWSDKEntity* pEntity)
{
    return m_pRealMonitorWnd->SetTalkComponent(pTalk, pEntity);
}

int QAlarmLinkVideoWndDlg::SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw)
{
    return m_pRealMonitorWnd->SetIvsDrawComponent(pIvsDraw);
}

void QAlarmLinkVideoWndDlg::CloseAllVideo()
{
    m_pRealMonitorWnd->CloseAllVideo();
}

void QAlarmLinkVideoWndDlg::Release()
{
    CloseAllWnd();
    m_pRealMonitorWnd->UnInit();
    m_pRealStream = nullptr;
    m_pRender = nullptr;
}

bool QAlarmLinkVideoWndDlg::TimerActive() const
{
    return m_pTimer->isActive();
}

int QAlarmLinkVideoWndDlg::FindFreeWnd() const
{
    const int nLimit = m_bLockScreenDivision ? m_nSplitNum : kWnds;
    for (int i = 0; i < nLimit && i < kWnds; ++i)
        if (m_vecWndInfo[static_cast<size_t>(i)].strCameraId.empty())
            return i;
    // The unlocked window opened or refreshed longest ago; under a locked division only a visible one.
    for (int n : m_listWndQueue)
        if (n < nLimit)
            return n;
    return -1;
}

void QAlarmLinkVideoWndDlg::FitSplitToWnd(int n)
{
    if (n < 0)
        return;
    const int nNeed = std::max(n + 1, m_nSplitNum);
    for (int pos = 0; pos < 10; ++pos) {
        if (QAlarmLinkCellGrid::CountOfPosition(pos) >= nNeed) {
            emit sgnSplitChangeNotify(pos);
            return;
        }
    }
}

void QAlarmLinkVideoWndDlg::OnSetSplitNum(int nNum)
{
    const int nCount = QAlarmLinkCellGrid::CountOfPosition(nNum);
    if (nCount == 0) {
        m_nSplitNum = 0;
        return;
    }
    m_pRealMonitorWnd->SetSplitNum(nCount);
    m_nSplitNum = nCount;
}

void QAlarmLinkVideoWndDlg::OnOpenVideo(const AlarmSource_t& alarmSource, const QString& strAlarmSourceName,
                                        int nStayTime, const QString& strCameraId)
{
    const int n = FindFreeWnd();
    if (n < 0) {
        PageServicesOf(this).Notify(tr("Can not find a suitable window to open video!"));
        return;
    }
    AlarmLinkCtrl_Wnd_Info& wnd = m_vecWndInfo[static_cast<size_t>(n)];
    if (!wnd.strCameraId.empty()) {
        const AlarmSource_t old = wnd.Source();
        const QString strOld = Text(wnd.strCameraId);
        CloseWnd(n);
        emit sgnCloseLinkVideo(old, strOld);
    }
    FitSplitToWnd(n);
    DeviceInfo device;
    const QByteArray id = strCameraId.toUtf8();
    if (!m_pDeviceInfo || m_pDeviceInfo->GetDeviceInfoByChnlId(id.constData(), device) != 0)
        return;
    const int nNumber = std::atoi(device.m_strManufacturer.c_str());
    bool bNoRight = false;
    if (m_pRealMonitorWnd->OpenVideo(strCameraId, 1, nNumber, n, 1) != 0) {
        if (MayViewLinkedChannel(m_pDeviceInfo, id.toStdString())) {
            m_pRealMonitorWnd->CloseVideoByWnd(n);
            PageServicesOf(this).Tell(this, tr("Fail to open link video!"));
            return;
        }
        bNoRight = true;
    }
    const LinkCellInfo* pCell = m_pRealMonitorWnd->GetWndInfo(n);
    if (!pCell)
        return;
    wnd.Clear();
    wnd.strCameraId = id.toStdString();
    wnd.strSourceId = alarmSource.strSourceId;
    wnd.nAlarmType = alarmSource.nAlarmType;
    wnd.strAlarmSourceName = strAlarmSourceName.toStdString();
    wnd.nSessionId = pCell->nSession;
    wnd.nStayTime = nStayTime;
    if (bNoRight)
        wnd.nStartTime = Now();
    AlarmLinkVideo_t info;
    info.nStayTime = nStayTime;
    info.nWndIndex = n;
    info.nVideoState = bNoRight ? 2 : 1;
    emit sgnUpdateLinkVideoInfo(strCameraId, alarmSource, info);
    PushToWndQueue(n);
    if (++m_nOpenCount == 1)
        m_pTimer->start(1000);
    emit sgnUpdateSourceLock(alarmSource, false);
}

void QAlarmLinkVideoWndDlg::OnHandleGetStreamNotify(QString, int nResult, long nSessionId, long)
{
    for (AlarmLinkCtrl_Wnd_Info& wnd : m_vecWndInfo) {
        // A free window keeps its last session; a late answer must not wake it.
        if (wnd.strCameraId.empty() || wnd.nSessionId != int(nSessionId))
            continue;
        wnd.nStartTime = Now();
        emit sgnOpenVideoResult(wnd.Source(), Text(wnd.strCameraId), nResult);
        UpdateTalkBtnBySelWnd();
    }
}

void QAlarmLinkVideoWndDlg::StopTimerIfIdle()
{
    if (m_nOpenCount <= 0)
        m_pTimer->stop();
}

void QAlarmLinkVideoWndDlg::OnTimer()
{
    StopTimerIfIdle();
    for (int i = 0; i < kWnds; ++i) {
        AlarmLinkCtrl_Wnd_Info& wnd = m_vecWndInfo[static_cast<size_t>(i)];
        if (wnd.bLock || wnd.nStayTime == 0 || wnd.nStartTime == 0 || wnd.strCameraId.empty())
            continue;
        if (static_cast<uint64_t>(Now() - wnd.nStartTime) < static_cast<uint64_t>(wnd.nStayTime))
            continue;
        const AlarmSource_t source = wnd.Source();
        const QString strCamera = Text(wnd.strCameraId);
        CloseWnd(i);
        emit sgnCloseLinkVideo(source, strCamera);
        StopTimerIfIdle();
    }
}

void QAlarmLinkVideoWndDlg::OnUpdateWndInfo(int nWndIndex)
{
    if (!ValidWnd(nWndIndex))
        return;
    AlarmLinkCtrl_Wnd_Info& wnd = m_vecWndInfo[static_cast<size_t>(nWndIndex)];
    if (wnd.bLock)
        return;
    wnd.nStartTime = Now();
    RemoveFromWndQueue(nWndIndex);
    PushToWndQueue(nWndIndex);
}

void QAlarmLinkVideoWndDlg::OnUpdateWndInfo(int nWndIndex, int nStartTime, int nStayTime)
{
    if (!ValidWnd(nWndIndex))
        return;
    AlarmLinkCtrl_Wnd_Info& wnd = m_vecWndInfo[static_cast<size_t>(nWndIndex)];
    wnd.nStartTime = static_cast<int64_t>(static_cast<uint32_t>(nStartTime));
    wnd.nStayTime = nStayTime;
}

void QAlarmLinkVideoWndDlg::OnListDlgCloseVideo(int nWndIndex)
{
    if (!ValidWnd(nWndIndex))
        return;
    CloseWnd(nWndIndex);
    StopTimerIfIdle();
}

int QAlarmLinkVideoWndDlg::RemoveFromWndQueue(int n)
{
    for (auto it = m_listWndQueue.begin(); it != m_listWndQueue.end(); ++it) {
        if (*it == n) {
            m_listWndQueue.erase(it);
            return 0;
        }
    }
    return -1;
}

int QAlarmLinkVideoWndDlg::CloseWnd(int n)
{
    AlarmLinkCtrl_Wnd_Info& wnd = m_vecWndInfo[static_cast<size_t>(n)];
    if (wnd.strCameraId.empty())
        return -1;
    wnd.bLock = false;
    const AlarmSource_t source = wnd.Source();
    if (m_pRealMonitorWnd->SelectedWnd() == n)
        emit sgnUpdateTalkBtnText(tr("Open Talk"), false);
    m_pRealMonitorWnd->CloseVideoByWnd(n);
    m_pRealMonitorWnd->SetWndLock(n, false);
    // Asked while window n, now unlocked, still belongs to the source.
    const bool bAllLocked = IsSourceAllLocked(source);
    wnd.Clear();
    RemoveFromWndQueue(n);
    --m_nOpenCount;
    emit sgnUpdateSourceLock(source, bAllLocked);
    return 0;
}

void QAlarmLinkVideoWndDlg::CloseAllWnd()
{
    m_pTimer->stop();
    for (int i = 0; i < kWnds && m_nOpenCount != 0; ++i)
        if (!m_vecWndInfo[static_cast<size_t>(i)].strCameraId.empty())
            CloseWnd(i);
    m_listWndQueue.clear();
}

int QAlarmLinkVideoWndDlg::AskCloseAllWnd()
{
    bool bPlaying = false;
    for (int i = 0; i < m_nSplitNum && i < kWnds; ++i) {
        const LinkCellInfo* pCell = m_pRealMonitorWnd->GetWndInfo(i);
        bPlaying = bPlaying || (pCell && pCell->nVideoState != 0);
    }
    if (bPlaying && !PageServicesOf(this).Confirm(this, tr("Alarm video is playing,still close window?")))
        return 1;
    for (int j = 0; j < kWnds; ++j) {
        const AlarmLinkCtrl_Wnd_Info& wnd = m_vecWndInfo[static_cast<size_t>(j)];
        const AlarmSource_t source = wnd.Source();
        const QString strCamera = Text(wnd.strCameraId);
        CloseWnd(j);
        emit sgnCloseLinkVideo(source, strCamera);
    }
    m_pTimer->stop();
    m_pRealMonitorWnd->CloseAllVideo();
    return 0;
}

void QAlarmLinkVideoWndDlg::SwitchWndLock(int n)
{
    AlarmLinkCtrl_Wnd_Info& wnd = m_vecWndInfo[static_cast<size_t>(n)];
    if (wnd.strCameraId.empty())
        return;
    wnd.bLock = !wnd.bLock;
    if (wnd.bLock) {
        RemoveFromWndQueue(n);
        wnd.nStayTime = 0;
    } else {
        PushToWndQueue(n);
    }
    m_pRealMonitorWnd->SetWndLock(n, wnd.bLock);
}

bool QAlarmLinkVideoWndDlg::IsSourceAllLocked(const AlarmSource_t& source) const
{
    bool bAny = false;
    for (const AlarmLinkCtrl_Wnd_Info& wnd : m_vecWndInfo) {
        if (wnd.strCameraId.empty() || wnd.Source() != source)
            continue;
        if (!wnd.bLock)
            return false;
        bAny = true;
    }
    return bAny;
}

void QAlarmLinkVideoWndDlg::OnLockStateChanged(int nWndIndex, bool)
{
    if (!ValidWnd(nWndIndex))
        return;
    SwitchWndLock(nWndIndex);
    const AlarmLinkCtrl_Wnd_Info& wnd = m_vecWndInfo[static_cast<size_t>(nWndIndex)];
    // A free cell keeps no lock.
    m_pRealMonitorWnd->SetWndLock(nWndIndex, wnd.bLock);
    if (wnd.strCameraId.empty())
        return;
    emit sgnUpdateSourceLock(wnd.Source(), wnd.bLock ? IsSourceAllLocked(wnd.Source()) : false);
}

void QAlarmLinkVideoWndDlg::OnLockAlarmSource(const AlarmSource_t& alarmSource, bool bLock)
{
    for (int i = 0; i < kWnds; ++i) {
        const AlarmLinkCtrl_Wnd_Info& wnd = m_vecWndInfo[static_cast<size_t>(i)];
        if (!wnd.strCameraId.empty() && wnd.Source() == alarmSource && wnd.bLock != bLock)
            SwitchWndLock(i);
    }
}

void QAlarmLinkVideoWndDlg::OnLockScreenDivision(bool bLock)
{
    m_bLockScreenDivision = bLock;
    if (!bLock)
        return;
    bool bHiddenPlaying = false;
    for (int i = m_nSplitNum; i < kWnds; ++i)
        bHiddenPlaying = bHiddenPlaying || !m_vecWndInfo[static_cast<size_t>(i)].strCameraId.empty();
    if (!bHiddenPlaying)
        return;
    if (!PageServicesOf(this).Confirm(
            this,
            tr("Alarm video is playing, lock screen will stop video of the hide window, still lock?"))) {
        m_bLockScreenDivision = false;
        emit sgnSetLockScreenDivision(false);
        return;
    }
    for (int i = m_nSplitNum; i < kWnds; ++i) {
        const AlarmLinkCtrl_Wnd_Info& wnd = m_vecWndInfo[static_cast<size_t>(i)];
        if (wnd.strCameraId.empty())
            continue;
        const AlarmSource_t source = wnd.Source();
        const QString strCamera = Text(wnd.strCameraId);
        CloseWnd(i);
        emit sgnCloseLinkVideo(source, strCamera);
    }
    StopTimerIfIdle();
}

void QAlarmLinkVideoWndDlg::OnSetSelectWnd(int nWndIndex)
{
    if (!ValidWnd(nWndIndex))
        return;
    // The sound follows the selection; the cell bar, which only shows the flags,
    // needs no pass of its own since the active cell changes only here.
    m_pRealMonitorWnd->OpenSound(nWndIndex);
    emit sgnSwitchAlarmSource(nWndIndex, m_vecWndInfo[static_cast<size_t>(nWndIndex)].Source());
    m_pRealMonitorWnd->SelectWnd(nWndIndex);
    UpdateTalkBtnBySelWnd();
}

void QAlarmLinkVideoWndDlg::OnWndClick(int nWndIndex, int, int)
{
    OnSetSelectWnd(nWndIndex);
}

void QAlarmLinkVideoWndDlg::OnHandleStreamRunStateNotify(int, long, long)
{
    UpdateTalkBtnBySelWnd();
}

void QAlarmLinkVideoWndDlg::OnHandleRealMonitorFirstStream(int, long, long)
{
    UpdateTalkBtnBySelWnd();
}

void QAlarmLinkVideoWndDlg::UpdateTalkBtnBySelWnd()
{
    const LinkCellInfo* pCell = m_pRealMonitorWnd->GetWndInfo(m_pRealMonitorWnd->SelectedWnd());
    const bool bEnable =
        pCell && !pCell->strChannel.isEmpty() && pCell->nVideoState == QAlarmLinkCellGrid::kVideoComplete;
    const bool bTalking = pCell && pCell->bTalk;
    emit sgnUpdateTalkBtnText(bTalking ? tr("Close Talk") : tr("Open Talk"), bEnable);
}

void QAlarmLinkVideoWndDlg::UpdateTalkBtnByDevice(bool bTalking, const QString& strDeviceId)
{
    if (!m_pDeviceInfo)
        return;
    const int nSelected = m_pRealMonitorWnd->SelectedWnd();
    for (int i = 0; i < m_nSplitNum && i < kWnds; ++i) {
        const LinkCellInfo* pCell = m_pRealMonitorWnd->GetWndInfo(i);
        std::string strDev;
        if (i != nSelected || !pCell || pCell->strChannel.isEmpty() ||
            m_pDeviceInfo->GetDevIdByChnlId(pCell->strChannel.toStdString(), strDev) != 0 ||
            QString::fromStdString(strDev) != strDeviceId)
            continue;
        emit sgnUpdateTalkBtnText(bTalking ? tr("Close Talk") : tr("Open Talk"), true);
    }
}

void QAlarmLinkVideoWndDlg::OnHandleStartTalkResult(int nResult, QString strDeviceId)
{
    UpdateTalkBtnByDevice(nResult == 0, strDeviceId);
    emit sgnRaiseToShowAlarmLink();
}

void QAlarmLinkVideoWndDlg::OnHandleStopTalkResult(int nResult, QString strDeviceId)
{
    UpdateTalkBtnByDevice(nResult != 0, strDeviceId);
}

void QAlarmLinkVideoWndDlg::OnTalkStreamException(int, QString strDeviceId)
{
    UpdateTalkBtnByDevice(false, strDeviceId);
    emit sgnRaiseToShowAlarmLink();
}

void QAlarmLinkVideoWndDlg::OnTalkBtnClicked()
{
    const int n = m_pRealMonitorWnd->SelectedWnd();
    if (!ValidWnd(n)) {
        PageServicesOf(this).Tell(this, tr("Please select one window!"));
        return;
    }
    if (m_vecWndInfo[static_cast<size_t>(n)].strCameraId.empty()) {
        PageServicesOf(this).Tell(this, tr("This window has no playing video!"));
        return;
    }
    m_pRealMonitorWnd->SelectAndOpenSound(n);
    UpdateTalkBtnBySelWnd();
}

void QAlarmLinkVideoWndDlg::OnChangeStatus(const QString& strDeviceId, int nKind)
{
    if (!m_pDeviceInfo || strDeviceId.isEmpty() || nKind != 1)
        return;
    int nState = 0;
    if (m_pDeviceInfo->GetDeviceState(strDeviceId.toUtf8().constData(), nState) != 0)
        return;
    if (nState == 2)
        m_pRealMonitorWnd->CloseVideoByDevice(strDeviceId, 0);
    else
        m_pRealMonitorWnd->OpenVideoEx(strDeviceId);
    SyncSessions();
}

void QAlarmLinkVideoWndDlg::OnChangeDevice(const QString& strDeviceId, int nKind)
{
    if (strDeviceId.isEmpty() || nKind != 1)
        return;
    m_pRealMonitorWnd->CloseVideoByDevice(strDeviceId, 1);
}

void QAlarmLinkVideoWndDlg::OnChangeGrant()
{
    m_pRealMonitorWnd->ReOpenPlayingVideo(1);
    SyncSessions();
}

void QAlarmLinkVideoWndDlg::SyncSessions()
{
    // Cells opened again have new streams; their results must still find the window.
    for (int i = 0; i < kWnds; ++i) {
        AlarmLinkCtrl_Wnd_Info& wnd = m_vecWndInfo[static_cast<size_t>(i)];
        const LinkCellInfo* pCell = m_pRealMonitorWnd->GetWndInfo(i);
        if (!wnd.strCameraId.empty() && pCell && pCell->nSession > 0)
            wnd.nSessionId = pCell->nSession;
    }
}

void QAlarmLinkVideoWndDlg::OnSendALarmInfoChannel(QString str, int nStreamType, int nType)
{
    emit sgnSendAlarmChannelInfo(str, nStreamType, nType);
}

}  // namespace GXM
