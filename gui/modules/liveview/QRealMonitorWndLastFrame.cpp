// The last pictures of the live cells: while a tour or plan replaces a cell's
// video, the closing cell keeps its last frame as its background picture
// until the next stream draws.
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include "client/media/IRenderComponent.h"
#include "client/media/RenderMsg.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "wbl/log/DPrintLog.h"

#include <QMetaObject>
#include <QPixmap>

#include <algorithm>
#include <climits>
#include <new>

namespace GXM {

namespace {

const char* const kLastFrameLogModule = "qrealmonitorwnd";

}  // namespace

void QRealMonitorWnd::SetTaskLastFrameMode(bool bOn)
{
    m_byKeepLastFrame = bOn ? 1 : 0;
    // A setting given before the render component is kept and takes effect with it.
    RegisterPortEvent(bOn);
}

void QRealMonitorWnd::RegisterPortEvent(bool bOn)
{
    ListenToRender(bOn, &QRealMonitorWnd::PortEventCallBack, m_pPortEventRender);
}

void QRealMonitorWnd::ListenToRender(bool bOn, int (*fn)(int, const RenderMsg*, void*),
                                     IRenderComponent*& pListened)
{
    if (pListened != nullptr && (!bOn || pListened != m_pRender)) {
        // Returns once no call of the callback runs.
        pListened->RemoveMsgListener(fn, this);
        pListened = nullptr;
    }
    if (bOn && m_pRender != nullptr && pListened == nullptr && m_pRender->AddMsgListener(fn, this) == 0)
        pListened = m_pRender;
}

int QRealMonitorWnd::PortEventCallBack(int, const RenderMsg* pEvent, void* pUser)
{
    auto* pWnd = static_cast<QRealMonitorWnd*>(pUser);
    if (pEvent == nullptr || pWnd == nullptr)
        return -1;
    if (pEvent->nKind == RenderMsg::kAnswer && pEvent->nType == RenderMsg::kGetPicBuf)
        return pWnd->HandlePicResponse(*static_cast<const GetPicBufMsg*>(pEvent));
    if (pEvent->nKind == RenderMsg::kNotice && pEvent->nType == RenderMsg::kPlayerFirstOpen) {
        // The cells change on the GUI thread only: the port is looked up there. The call goes with
        // the window, which lets go of the callback before it goes.
        const int nPort = pEvent->nPort;
        QMetaObject::invokeMethod(
            pWnd, [pWnd, nPort] { pWnd->OnPortFirstPicture(nPort); }, Qt::QueuedConnection);
    }
    return 0;
}

int QRealMonitorWnd::HandlePicResponse(const GetPicBufMsg& event)
{
    if (event.nKind != RenderMsg::kAnswer || event.nType != RenderMsg::kGetPicBuf)
        return -1;
    std::lock_guard<std::mutex> lock(m_lastFrameMutex);
    // Buffer and request number together: a freed buffer's address may come back for a later picture.
    auto it = std::find_if(m_lastFramePics.begin(), m_lastFramePics.end(), [&](const auto& pPic) {
        return reinterpret_cast<const uint8_t*>(pPic->pBuffer.get()) == event.pBuffer &&
               pPic->nRequest == event.nSequence;
    });
    if (it == m_lastFramePics.end())
        return -1;
    LastFramePic& pic = **it;
    pic.byUsed = 1;
    if (pic.nWndIndex >= 0 && pic.nWndIndex < kMaxWnd && event.nResult == 0)
        pic.nPicLength = int(std::min<unsigned>(event.nCapturedSize, unsigned(pic.nBufferLength)));
    if (pic.nPicLength > 0 && pic.pBuffer) {
        emit sgnLastFramePic(pic.nWndIndex, pic.pBuffer.get());
        return 0;
    }
    WBL_LOG(kLastFrameLogModule, wbl::DPrintLog::LEVEL_ERROR,
            "CloseVideoByWnd: Get task last frame pic failed, wndindex = %d, playport = %d", pic.nWndIndex,
            event.nPort);
    m_lastFramePics.erase(it);
    return 0;
}

int QRealMonitorWnd::OnLastFramePic(int nWnd, char* pBuffer)
{
    if (!KeepLastFrameNow() || nWnd < 0 || nWnd >= kMaxWnd || pBuffer == nullptr)
        return -1;
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    QPixmap pixmap;
    {
        std::lock_guard<std::mutex> lock(m_lastFrameMutex);
        auto it = std::find_if(m_lastFramePics.begin(), m_lastFramePics.end(), [&](const auto& pPic) {
            return pPic->pBuffer.get() == pBuffer && pPic->nWndIndex == nWnd && pPic->byUsed != 0;
        });
        if (it == m_lastFramePics.end())
            return -1;
        if (pInfo->nVideoState == Grid::OpenVideo_Result_Complete) {
            // The next stream draws already: a late picture would only lie hidden behind it.
            m_lastFramePics.erase(it);
            return -1;
        }
        if (!pixmap.loadFromData(reinterpret_cast<const uchar*>(pBuffer), uint((*it)->nPicLength), "JPEG"))
            return -1;
        m_lastFramePics.erase(it);
    }
    SmartWnd()->ClearWndInfo(nWnd, true);
    SmartWnd()->SetWndPixmap(nWnd, pixmap, QRectF(0, 0, 1.0, 1.0), 0);
    // The closed port's copy goes, so the cell paints the kept picture; a port opened since draws on.
    ClearCellPicture(nWnd);
    if (pInfo->nVideoState != Grid::OpenVideo_None) {
        if (QCellVideoSurface* pSurface = CellSurface(nWnd))
            pSurface->Accept();
    }
    return 0;
}

void QRealMonitorWnd::RequestCellLastFrame(const Grid::WndInfo* pInfo)
{
    const int n = pInfo->nWndIndex;
    SetTitle(n, QString());
    std::lock_guard<std::mutex> lock(m_lastFrameMutex);
    m_lastFramePics.remove_if([n](const auto& pPic) { return pPic->nWndIndex == n; });
    int w = 0;
    int h = 0;
    if (pInfo->nPort == 0 || m_pRender->GetPictureSize(pInfo->nPort, &w, &h) != 0 || w <= 0 || h <= 0)
        return;
    const int64_t nBytes = int64_t(w) * h * 3 / 2;
    if (nBytes <= 0 || nBytes > INT_MAX)
        return;
    auto pPic = std::make_unique<LastFramePic>();
    pPic->nWndIndex = n;
    pPic->strChannelId = pInfo->strChannelId.toStdString();
    pPic->nBufferLength = int(nBytes);
    pPic->pBuffer.reset(new (std::nothrow) char[size_t(nBytes)]);
    if (!pPic->pBuffer)
        return;
    // The picture is taken before the call returns, so the port may close right after; the answer
    // waits for this lock and so finds the entry with its request number.
    const int nRequest =
        m_pRender->RequestLastFrame(pInfo->nPort, reinterpret_cast<uint8_t*>(pPic->pBuffer.get()),
                                    pPic->nBufferLength, nullptr, ZEP_PIC_JPEG);
    if (nRequest < 0) {
        WBL_LOG(kLastFrameLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "CloseVideoByWnd: Get task last frame pic failed, wndindex = %d, playport = %d", n,
                pInfo->nPort);
        return;
    }
    pPic->nRequest = nRequest;
    m_lastFramePics.push_back(std::move(pPic));
}

void QRealMonitorWnd::FreeUsedLastFramePics()
{
    // Every picture is whole once asked for, so no answer still writes into any of them.
    std::lock_guard<std::mutex> lock(m_lastFrameMutex);
    m_lastFramePics.clear();
}

int QRealMonitorWnd::LastFramePicCount() const
{
    std::lock_guard<std::mutex> lock(m_lastFrameMutex);
    return int(m_lastFramePics.size());
}

void QRealMonitorWnd::OnPortFirstPicture(int nPort)
{
    if (!KeepLastFrameNow() || nPort <= 0)
        return;
    for (int i = 0; i < WndInfoCount() && i < kMaxWnd; ++i) {
        const Grid::WndInfo* pInfo = Record(i);
        if (pInfo != nullptr && pInfo->nPort == nPort) {
            SetTitle(i, QString());
            return;
        }
    }
}

int QRealMonitorWnd::CopyWndInfoBySession(int nSession, Grid::WndInfo* pOut) const
{
    if (pOut == nullptr || nSession <= 0)
        return -1;
    for (int i = 0; i < kMaxWnd; ++i) {
        const Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            break;
        if (pInfo->nSession == nSession) {
            *pOut = *pInfo;
            return 0;
        }
    }
    return -1;
}

}  // namespace GXM
