#include "gui/common/playwnd/QTimePlayBackWnd.h"

#include "client/components/IOprLogHandleComponent.h"
#include "client/components/ITVMatrixTaskComponent.h"
#include "client/components/ivs/IIvsDrawComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IPlaybackComponent.h"
#include "client/media/IPlaybackListener.h"
#include "client/media/IRenderComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/playwnd/QPBRClickAction.h"
#include "gui/common/playwnd/QPlaybackPageCalls.h"
#include "gui/common/playwnd/QTimePlayBackWndBtnMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CWndZoomMgr.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/common/videogrid/QVideoColorAdjustCtrl.h"

#include <QCloseEvent>
#include <QTimer>

#include <cstring>

namespace GXM {

QTimePlayBackWnd::QTimePlayBackWnd(QWidget* pParent, int nWndCount) : QBasePlayWnd(pParent)
{
    qRegisterMetaType<QNoDstDateTime>("QNoDstDateTime");
    qRegisterMetaType<QVector<RWSdk::ShareVideoInfo>>("QVector<RWSdk::ShareVideoInfo>");
    qRegisterMetaType<uint32_t>("uint32_t");
    resize(400, 300);
    setWindowTitle(tr("QTimePlayBackWnd"));
    if (nWndCount >= 1 && nWndCount <= kMaxWnd) {
        CreateWndInfos(nWndCount);
        ResetWndPicture(0, true);
    }
    m_pColorAdjust = new QVideoColorAdjustCtrl(this);
    m_pColorAdjust->hide();
    for (int i = 0; i < kMaxWnd; ++i) {
        if (Grid::PlayCtrlInfo* pInfo = Record(i))
            pInfo->hWnd = GetWndHwnd(i);
    }
    connect(this, &QTimePlayBackWnd::sgnRenderControlNotify, this, &QTimePlayBackWnd::OnRenderControlNotify,
            Qt::QueuedConnection);
    connect(this, &QTimePlayBackWnd::sgnRenderDataNotify, this, &QTimePlayBackWnd::OnRenderDataNotify,
            Qt::QueuedConnection);
    connect(SmartWnd(), &QSmartWnd::sgnClick, this, &QTimePlayBackWnd::OnVideoWndClick);
    // The cells take the mouse from the grid: their moves keep the buttons up too.
    connect(SmartWnd(), &QSmartWnd::sgnOnMouseMove, this,
            [this](int, int, int) { m_lastMouseMove = QNoDstDateTime::currentDateTime(); });
    m_pHideTimer = new QTimer(this);
    connect(m_pHideTimer, &QTimer::timeout, this, &QTimePlayBackWnd::OnHideTimeOut);
}

QTimePlayBackWnd::~QTimePlayBackWnd()
{
    m_pPage = nullptr;
    if (m_pRender != nullptr)
        m_pRender->RemoveMsgListener(&QTimePlayBackWnd::SdkNotifyCallBack, this);
    // Unregistered from the player before the surfaces go with the grid.
    const QMap<QWidget*, QCellVideoSurface*> surfaces = m_surfaces;
    m_surfaces.clear();
    qDeleteAll(surfaces);
    DestroyWndInfos();
    delete m_pZoomMgr;
    m_pZoomMgr = nullptr;
    delete m_pHideTimer;
    m_pHideTimer = nullptr;
}

Grid::PlayCtrlInfo* QTimePlayBackWnd::Record(int nIndex) const
{
    return static_cast<Grid::PlayCtrlInfo*>(GetWndInfoPtr(nIndex));
}

QCellVideoSurface* QTimePlayBackWnd::CellSurface(int nIndex)
{
    return SurfaceOf(GetWndHwnd(nIndex));
}

QCellVideoSurface* QTimePlayBackWnd::SurfaceOf(QWidget* pSurface)
{
    if (pSurface == nullptr)
        return nullptr;
    auto it = m_surfaces.find(pSurface);
    if (it != m_surfaces.end())
        return it.value();
    auto* pCell = new QCellVideoSurface(pSurface);
    m_surfaces.insert(pSurface, pCell);
    connect(pCell, &QObject::destroyed, this, [this, pSurface] { m_surfaces.remove(pSurface); });
    return pCell;
}

BaseWndInfo* QTimePlayBackWnd::CreateWndInfo()
{
    return new Grid::PlayCtrlInfo();
}

int QTimePlayBackWnd::DeleteWndInfo(BaseWndInfo* pInfo)
{
    if (pInfo == nullptr)
        return -1;
    delete static_cast<Grid::PlayCtrlInfo*>(pInfo);
    return 0;
}

int QTimePlayBackWnd::CopyWndInfo(BaseWndInfo* pDest, const BaseWndInfo* pSrc)
{
    if (pDest == nullptr || pSrc == nullptr)
        return -1;
    // Every field, the decoder output's parameter with the other matrix fields.
    *static_cast<Grid::PlayCtrlInfo*>(pDest) = *static_cast<const Grid::PlayCtrlInfo*>(pSrc);
    return 0;
}

void QTimePlayBackWnd::InstallRClickAction(QObject* pAction)
{
    QWndRClickAction* pInstalled = RClickAction();
    if (pInstalled == nullptr) {
        pInstalled = qobject_cast<QWndRClickAction*>(pAction);
        if (pInstalled == nullptr) {
            auto* pMine = new QPBRClickAction(this, nullptr);
            pMine->SetTimePlayBackWnd(this);
            pInstalled = pMine;
        }
        SetRClickActionObject(pInstalled);
    }
}

void QTimePlayBackWnd::InstallBtnMgr(QObject* pBar)
{
    QBtnMgr* pMine = qobject_cast<QBtnMgr*>(pBar);
    if (pMine == nullptr) {
        if (BtnMgr() != nullptr)
            return;
        auto* pDefault = new QTimePlayBackWndBtnMgr(SmartWnd());
        pDefault->InitBtns();
        pMine = pDefault;
    }
    pMine->SetOwner(this);
    SetBtnMgrObject(pMine);
    SmartWnd()->SetTopBarWnd(pMine);
    pMine->hide();
    if (auto* pBtns = qobject_cast<QTimePlayBackWndBtnMgr*>(pMine))
        connect(pBtns, &QTimePlayBackWndBtnMgr::sgnBtnClicked, this, &QTimePlayBackWnd::OnWndBtnClicked,
                Qt::UniqueConnection);
}

void QTimePlayBackWnd::OnWndHover(int nWndIndex, bool bEntered)
{
    if (!bEntered) {
        if (m_pHideTimer != nullptr) {
            m_nHoverWnd = nWndIndex;
            m_pHideTimer->stop();
            m_nHideTimerId = 0;
        }
        return;
    }
    if (BtnMgr() == nullptr)
        return;
    m_nHoverWnd = nWndIndex;
    m_lastMouseMove = QNoDstDateTime::currentDateTime();
    if (m_pHideTimer != nullptr && !m_pHideTimer->isActive()) {
        m_pHideTimer->start(500);
        m_nHideTimerId = m_pHideTimer->timerId();
    }
}

void QTimePlayBackWnd::OnWndMouseWheel(int nWndIndex, int nDelta)
{
    Grid::PlayCtrlInfo* pInfo = Record(nWndIndex);
    if (m_pZoomMgr == nullptr || pInfo == nullptr)
        return;
    m_pZoomMgr->Zoom(pInfo->hWnd, nDelta > 0);
}

void QTimePlayBackWnd::OnWndOrderChanged(int nSrcWnd, int nDestWnd)
{
    if (m_pRender == nullptr || nSrcWnd < 0 || nDestWnd < 0 || nSrcWnd > kMaxWnd || nDestWnd > kMaxWnd)
        return;
    Grid::PlayCtrlInfo* pSrc = Record(nSrcWnd);
    Grid::PlayCtrlInfo* pDest = Record(nDestWnd);
    if (pSrc == nullptr || pDest == nullptr || nSrcWnd == nDestWnd)
        return;
    SmartWnd()->SwapWnd(nSrcWnd, nDestWnd);
    Grid::PlayCtrlInfo temp;
    CopyWndInfo(&temp, pSrc);
    CopyWndInfo(pSrc, pDest);
    CopyWndInfo(pDest, &temp);
    pSrc->nWndIndex = nSrcWnd;
    pDest->nWndIndex = nDestWnd;
    SelectWnd(nDestWnd);
    if (QWidget* pSurface = GetWndHwnd(nSrcWnd))
        pSurface->update();
    emit sgnWndChange(nSrcWnd, nDestWnd);
}

int QTimePlayBackWnd::SetPlaybackComponent(IPlaybackComponent* pPlayback, IRenderComponent* pRender,
                                           IOprLogHandleComponent* pOprLog, IDeviceInfoComponent* pDeviceInfo,
                                           ITVMatrixTaskComponent* pTvMatrix)
{
    if (pPlayback == nullptr || pRender == nullptr || pOprLog == nullptr || pDeviceInfo == nullptr)
        return -1;
    if (m_pRender != nullptr && m_pRender != pRender)
        m_pRender->RemoveMsgListener(&QTimePlayBackWnd::SdkNotifyCallBack, this);
    m_pPlayback = pPlayback;
    m_pRender = pRender;
    m_pOprLog = pOprLog;
    m_pDeviceInfo = pDeviceInfo;
    m_pTvMatrix = pTvMatrix;
    m_pDataCallBack = pRender->GetDataCallback();
    pRender->AddMsgListener(&QTimePlayBackWnd::SdkNotifyCallBack, this);
    m_pColorAdjust->SetRender(pRender);
    if (m_pZoomMgr == nullptr)
        m_pZoomMgr = new CWndZoomMgr();
    m_pZoomMgr->SetRender(pRender);
    return 0;
}

int QTimePlayBackWnd::SetLastPlaybackListener(QObject* pListener)
{
    auto* pIface = dynamic_cast<IPlaybackListener*>(pListener);
    if (pListener == nullptr || pIface == nullptr)
        return -1;
    m_pListenerObject = pListener;
    m_pListener = pIface;
    connect(pListener, SIGNAL(SgnLastPlaybackOver(uint32_t, uint32_t, int)), this,
            SLOT(OnLastPlaybackOver(uint32_t, uint32_t, int)), Qt::QueuedConnection);
    return 0;
}

int QTimePlayBackWnd::SetIvsDraw(IIvsDrawComponent* pIvsDraw)
{
    if (pIvsDraw == nullptr)
        return -1;
    m_pIvsDraw = pIvsDraw;
    return 0;
}

int QTimePlayBackWnd::UnInit()
{
    if (m_pRender != nullptr)
        m_pRender->RemoveMsgListener(&QTimePlayBackWnd::SdkNotifyCallBack, this);
    m_pRender = nullptr;
    m_pColorAdjust->ClearRender();
    if (m_pZoomMgr != nullptr)
        m_pZoomMgr->SetRender(nullptr);
    m_pPlayback = nullptr;
    m_pOprLog = nullptr;
    return 0;
}

int QTimePlayBackWnd::SdkNotifyCallBack(int, const RenderMsg* pMsg, void* pUser)
{
    if (pMsg == nullptr || pUser == nullptr)
        return -1;
    if (pMsg->nKind != RenderMsg::kNotice)
        return 0;
    auto* pWnd = static_cast<QTimePlayBackWnd*>(pUser);
    switch (pMsg->nType) {
        case RenderMsg::kRtspCtrl:
            emit pWnd->sgnRenderControlNotify(static_cast<const RTSPCtrlMsg*>(pMsg)->bPause != 0,
                                              pMsg->nPort);
            break;
        case RenderMsg::kDataNotify:
            emit pWnd->sgnRenderDataNotify(static_cast<const DataNotifyMsg*>(pMsg)->nNotice, pMsg->nPort);
            break;
        case RenderMsg::kMediaSession:
            emit pWnd->sgnNotifyMatrixRet(pMsg->nPort, static_cast<const MediaSessionMsg*>(pMsg)->nPlayPort);
            break;
        default:
            break;
    }
    return 0;
}

int QTimePlayBackWnd::FindCellByPort(int nPort) const
{
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::PlayCtrlInfo* pInfo = Record(i);
        if (pInfo != nullptr && pInfo->nPort == nPort)
            return i;
    }
    return -1;
}

void QTimePlayBackWnd::OnRenderControlNotify(bool bPause, int nPort)
{
    const int n = FindCellByPort(nPort);
    Grid::PlayCtrlInfo* pInfo = Record(n);
    if (pInfo == nullptr || pInfo->nSessionId == -1 || m_pPlayback == nullptr)
        return;
    // The render component's flow control: its buffer is full or has room again.
    if (bPause)
        m_pPlayback->PauseStream(pInfo->nSessionId);
    else
        m_pPlayback->ContinueStream(pInfo->nSessionId, float(pInfo->nSpeed) / 1024.0f);
}

void QTimePlayBackWnd::OnRenderDataNotify(int nType, int nPort)
{
    if (nType != 1 || nPort <= 0)
        return;
    const int n = FindCellByPort(nPort);
    Grid::PlayCtrlInfo* pInfo = Record(n);
    if (pInfo == nullptr || pInfo->nSessionId == -1 || m_pPlayback == nullptr)
        return;
    StopSinglePlay(unsigned(n));
    emit sgnPlayFinish(n);
}

void QTimePlayBackWnd::OnLastPlaybackOver(uint32_t nPlaybackId, uint32_t, int)
{
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::PlayCtrlInfo* pInfo = Record(i);
        if (pInfo == nullptr || pInfo->nSessionId != int(nPlaybackId))
            continue;
        if (pInfo->nPort != -1 && pInfo->nPort != 0 && m_pRender != nullptr)
            m_pRender->SetFileEnd(pInfo->nPort);
        return;
    }
}

void QTimePlayBackWnd::OnSelectFirstWnd()
{
    SelectWnd(0);
}

void QTimePlayBackWnd::OnHideTimeOut()
{
    QBtnMgr* pBar = BtnMgr();
    if (pBar == nullptr)
        return;
    const qint64 nIdleMs =
        m_lastMouseMove.toMSecsSinceEpoch() == 0
            ? 1 << 30
            : QNoDstDateTime::currentDateTime().toMSecsSinceEpoch() - m_lastMouseMove.toMSecsSinceEpoch();
    if (nIdleMs >= 3000) {
        pBar->hide();
        return;
    }
    if (m_nHoverWnd < 0 || m_nHoverWnd > 64)
        return;
    Grid::PlayCtrlInfo* pInfo = Record(m_nHoverWnd);
    if (pInfo != nullptr && !pInfo->strCameraId.isEmpty()) {
        pBar->UpdateBtns();
        pBar->raise();
        pBar->SetTitle(QString());
        pBar->show();
    } else {
        pBar->hide();
        m_nHoverWnd = -1;
    }
}

void QTimePlayBackWnd::OnWndBtnClicked(int nBtnIndex)
{
    const int n = m_nHoverWnd;
    if (n >= 0 && n < kMaxWnd)
        SmartWnd()->SetFocusWnd(n);
    if (m_pPage == nullptr)
        return;
    m_pPage->SelectPlaybackWnd(n);
    switch (nBtnIndex) {
        case 1:
            m_pPage->CaptureSelectedPicture();
            break;
        case 2:
            if (n >= 0 && n < kMaxWnd)
                m_pPage->OpenDownload(n);
            break;
        case 3:
            m_pPage->AddRecordTag(n);
            break;
        case 4:
            m_pPage->OpenTagManager();
            break;
        case 5:
            m_pPage->OnBackBtnClicked();
            break;
        default:
            m_pPage->ClosePlayback(n);
            break;
    }
}

void QTimePlayBackWnd::OnVideoWndClick(int, int, int)
{
    if (m_pColorAdjust != nullptr)
        m_pColorAdjust->AttachToWnd(this, 1);
}

void QTimePlayBackWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    m_lastMouseMove = QNoDstDateTime::currentDateTime();
    QBasePlayWnd::mouseMoveEvent(pEvent);
}

void QTimePlayBackWnd::closeEvent(QCloseEvent* pEvent)
{
    pEvent->ignore();
}

bool QTimePlayBackWnd::IsAnyWndPlaying() const
{
    for (int i = 0; i < 64; ++i) {
        Grid::PlayCtrlInfo* pInfo = Record(i);
        if (pInfo != nullptr && pInfo->nPlayStatus != 0)
            return true;
    }
    return false;
}

int QTimePlayBackWnd::DeviceType(const QString& strCameraId) const
{
    DeviceInfo device;
    if (m_pDeviceInfo == nullptr || strCameraId.isEmpty() ||
        m_pDeviceInfo->GetDeviceInfoByChnlId(strCameraId.toUtf8().constData(), device) != 0)
        return -1;
    return device.m_nDevType;
}

bool QTimePlayBackWnd::IsSpecialPlaybackCamera(const QString& strCameraId) const
{
    const int nType = DeviceType(strCameraId);
    return nType != -1 && IsSpecialPlaybackDevType(nType);
}

void QTimePlayBackWnd::OpenShareVideoDlg(bool bAll)
{
    auto fill = [](const Grid::PlayCtrlInfo& info, RWSdk::ShareVideoInfo& out) {
        const QByteArray id = info.strCameraId.toUtf8();
        // An id that does not fit would name another channel once cut.
        if (id.size() >= int(sizeof out.szCameraId))
            return false;
        std::memcpy(out.szCameraId, id.constData(), size_t(id.size()));
        out.nType = info.nPlayStatus;
        out.nMobile = info.nDevPlayOption;
        return true;
    };
    auto blank = [] {
        RWSdk::ShareVideoInfo v;
        std::memset(&v, 0, sizeof v);
        v.nType = 1;
        v.nMobile = 1;
        return v;
    };
    QVector<RWSdk::ShareVideoInfo> videos;
    if (bAll) {
        for (int i = 0; i < kMaxWnd; ++i) {
            Grid::PlayCtrlInfo* pInfo = Record(i);
            RWSdk::ShareVideoInfo v = blank();
            if (pInfo != nullptr && pInfo->nPlayStatus != 0 && fill(*pInfo, v))
                videos.push_back(v);
        }
    } else {
        Grid::PlayCtrlInfo info;
        RWSdk::ShareVideoInfo v = blank();
        if (GetSelWndInfo(&info) != 0 || !fill(info, v))
            return;
        videos.push_back(v);
    }
    emit sgnOpenShareVideoDlg(videos, videos.size());
}

void QTimePlayBackWnd::PlaybackToMatrix()
{
    Grid::PlayCtrlInfo info;
    if (GetSelWndInfo(&info) == 0)
        emit sgnPlaybackMatrix(info.nWndIndex);
}

void QTimePlayBackWnd::CloseWnd()
{
    emit sgnCloseWnd();
}

void QTimePlayBackWnd::CloseAllWnd()
{
    if (PageServicesOf(this).Confirm(this, tr("Do you want to close all video?")))
        emit sgnCloseAllWnd();
}

int QTimePlayBackWnd::ChangeVideoScreen()
{
    emit sgnChangeVideoScreen();
    return 0;
}

int QTimePlayBackWnd::ShowColorAdjust()
{
    if (m_pColorAdjust == nullptr)
        return -1;
    m_pColorAdjust->setWindowFlags(m_pColorAdjust->windowFlags() | Qt::Dialog);
    m_pColorAdjust->AttachToWnd(this, 1);
    m_pColorAdjust->show();
    m_pColorAdjust->activateWindow();
    return 0;
}

int QTimePlayBackWnd::ShowWndTitle(int nIndex, const QString& strText)
{
    if (SmartWnd() == nullptr)
        return -1;
    return SmartWnd()->SetWndTitle(nIndex, strText);
}

int QTimePlayBackWnd::ClearWndDrawInfo(int nIndex)
{
    if (SmartWnd() == nullptr)
        return -1;
    return SmartWnd()->ClearWndInfo(nIndex, true);
}

int QTimePlayBackWnd::EnableBtn(int nBtnIndex, bool bEnable)
{
    auto* pBar = qobject_cast<QTimePlayBackWndBtnMgr*>(BtnMgr());
    if (nBtnIndex < 0 || nBtnIndex > 5 || pBar == nullptr)
        return -1;
    if (QWidget* pBtn = pBar->Btn(nBtnIndex))
        pBtn->setEnabled(bEnable);
    return 0;
}

int QTimePlayBackWnd::ShowAllBtns(bool bShow)
{
    if (BtnMgr() == nullptr)
        return -1;
    for (int i = 0; i <= 5; ++i)
        BtnMgr()->ShowBtn(i, bShow);
    return 0;
}

int QTimePlayBackWnd::WriteOprLog(const QString& strCameraId, const QString& strText)
{
    if (m_pOprLog == nullptr)
        return TimePlayBackWndResult::kMissing;
    return m_pOprLog->UploadOprLog(5, QNoDstDateTime::currentDateTime().toMSecsSinceEpoch(),
                                   strCameraId.toUtf8().constData(), strText.toUtf8().constData(), -1);
}

}  // namespace GXM
