// The intelligent-video overlays of the live cells (rules, objects, covers, the
// devices' alarm data and the IVS data of their streams), the click modes that
// send a clicked object or point to the device, and the per-channel cell marks.
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKIntelligent.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/IntelligentMsg.h"
#include "client/components/IPtzComponent.h"
#include "client/components/ivs/IIvsDrawComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRenderComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/liveview/CChannelRightFilter.h"
#include "wbl/log/DPrintLog.h"

#include <QMetaObject>

namespace GXM {

namespace {

const int kKindRule = 1;
const int kKindObject = 2;
const int kKindCover = 3;
const int kObjectRange = 1024;
const int kPointRange = 8191;

}  // namespace

int QRealMonitorWnd::SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw)
{
    if (pIvsDraw == nullptr)
        return -1;
    m_pIvsDraw = pIvsDraw;
    return 0;
}

void QRealMonitorWnd::AttachIvs(const Grid::WndInfo* pInfo, int nPort, int nDevType)
{
    if (m_pIvsDraw == nullptr || m_pRender == nullptr || nPort <= 0 || !IsSpecialPlaybackDevType(nDevType))
        return;
    QWidget* pWindow = pInfo != nullptr ? pInfo->hWnd : nullptr;
    if (m_pIvsDraw->AttachPort(nPort, PlayWnd(pWindow), m_pRender->GetPlayer(nPort), nDevType) != 0) {
        // Attached before, at the open: the cell's window and player are known for sure only
        // now, and an overlay kept on the earlier ones drew nothing in this cell. The callers
        // ask for the rules again right after.
        m_pIvsDraw->DetachPort(nPort);
        if (m_pIvsDraw->AttachPort(nPort, PlayWnd(pWindow), m_pRender->GetPlayer(nPort), nDevType) != 0)
            return;
    }
    m_pRender->AddDrawCallBack(nPort, m_pIvsDraw->GetDrawCallback(), m_pIvsDraw);
    m_pRender->SetIVSCallBack(nPort, m_pIvsDraw->GetIvsInfoCallback(), m_pIvsDraw->GetPortUserData(nPort));
    // A port opened for a cell whose switches are off (exchange, instant playback) keeps them off.
    if (pInfo != nullptr) {
        if (pInfo->nIvsRuleShow != 1)
            m_pIvsDraw->SetIvsShowFlag(nPort, kKindRule, pInfo->nIvsRuleShow);
        if (pInfo->nIvsObjShow != 1)
            m_pIvsDraw->SetIvsShowFlag(nPort, kKindObject, pInfo->nIvsObjShow);
    }
}

void QRealMonitorWnd::RequestIvsData(const Grid::WndInfo* pInfo, int nSession)
{
    if (m_pIntelligent == nullptr || m_pIvsDraw == nullptr || pInfo == nullptr || nSession <= 0 ||
        pInfo->strChannelId.isEmpty() || !IsSpecialPlaybackDevType(DeviceTypeOf(pInfo->strChannelId)))
        return;
    // The session comes back with the data, which names the cell it belongs to.
    if (m_pIntelligent->GetIvsRule(pInfo->strChannelId.toStdString().c_str(), nSession) < 0)
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "RequestIvsData(%d) failed", nSession);
}

int QRealMonitorWnd::IntelligentCallBack(int, RWSdk::RWSDKCBMessage* pMsg, void* pUser)
{
    auto* pWnd = static_cast<QRealMonitorWnd*>(pUser);
    if (pMsg == nullptr || pWnd == nullptr)
        return -1;
    if (pMsg->m_nTypeId != RWSdk::RWSDK_CMD_GET_IVS_RULE)
        return 0;
    auto* pData = dynamic_cast<RWSdk::GetIvsRuleMsg*>(pMsg);
    if (pData == nullptr)
        return 0;
    // The length travels beside the text: never past the bytes there are.
    const int nLength = qBound(0, int(pData->m_nRulesLength), int(pData->m_strRules.size()));
    const QByteArray data(pData->m_strRules.data(), nLength);
    const int nSession = pData->m_nCallerValue;
    // The cells change on the GUI thread only; the look-up by session is made there. The call is
    // dropped with the window, and the window lets go of the callback before it goes.
    QMetaObject::invokeMethod(
        pWnd, [pWnd, nSession, data] { pWnd->InputIvsData(nSession, data); }, Qt::QueuedConnection);
    return 0;
}

void QRealMonitorWnd::InputIvsData(int nSession, const QByteArray& data)
{
    if (m_pIvsDraw == nullptr)
        return;
    Grid::WndInfo info;
    const int nPort = CopyWndInfoBySession(nSession, &info) == 0 ? info.nPort : 0;
    if (!data.isEmpty())
        m_pIvsDraw->InputIvsData(nPort, data.constData(), data.size());
}

int QRealMonitorWnd::ScalePoints(int nWnd, QPoint* pPoints, int nCount, int nDirection, int nRange) const
{
    const QWidget* pSurface = GetWndHwnd(nWnd);
    if (pSurface == nullptr || pPoints == nullptr || nCount <= 0 || nRange <= 0)
        return -1;
    const int64_t w = pSurface->width();
    const int64_t h = pSurface->height();
    if (w <= 0 || h <= 0 || (nDirection != 1 && nDirection != 2))
        return -1;
    for (int i = 0; i < nCount; ++i) {
        const int64_t x = pPoints[i].x();
        const int64_t y = pPoints[i].y();
        if (nDirection == 1)
            pPoints[i] = QPoint(int((nRange / 2 + w * x) / nRange), int((nRange / 2 + h * y) / nRange));
        else
            pPoints[i] = QPoint(int((w / 2 + nRange * x) / w), int((h / 2 + nRange * y) / h));
    }
    return 0;
}

void QRealMonitorWnd::OnLDownClick(int nWnd, int x, int y)
{
    const Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr || m_pIntelligent == nullptr || m_pIvsDraw == nullptr ||
        pInfo->strChannelId.isEmpty())
        return;
    // The facade finds the device from the camera and sends the device's id.
    const std::string strCamera = pInfo->strChannelId.toStdString();
    QPoint point(x, y);
    if (pInfo->byManualTrack != 0) {
        if (ScalePoints(nWnd, &point, 1, 2, kObjectRange) != 0)
            return;
        const int nObject = m_pIvsDraw->GetObjectAtPoint(pInfo->nPort, point.x(), point.y());
        if (nObject >= 0)
            m_pIntelligent->MasterSlaveIntellManualTrack(strCamera.c_str(), nObject);
    } else if (pInfo->byPointTrack != 0) {
        if (ScalePoints(nWnd, &point, 1, 2, kPointRange) != 0)
            return;
        m_pIntelligent->MasterSlaveIntellFixedPointTrack(strCamera.c_str(), point.x(), point.y());
    }
}

void QRealMonitorWnd::DetachIvs(int nPort)
{
    if (m_pIvsDraw != nullptr && nPort > 0)
        m_pIvsDraw->DetachPort(nPort);
}

int QRealMonitorWnd::ToggleIvsShow(int nWnd, bool bRule)
{
    const char* pszName = bRule ? "SetIvsRule" : "SetIvsObj";
    if (nWnd == -1)
        nWnd = SmartWnd()->GetFocusWnd();
    if (nWnd < 0 || nWnd >= kMaxWnd) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "%s:%d out of index", pszName, nWnd);
        return -1;
    }
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "%s:%d windinfo NULL", pszName, nWnd);
        return RealMonitorWndResult::kMissing;
    }
    if (pInfo->nVideoState != Grid::OpenVideo_Result_Complete) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "%s:nWndIndex(%d) VideoState(%d) is not Complete ",
                pszName, nWnd, pInfo->nVideoState);
        return -1;
    }
    int& nShow = bRule ? pInfo->nIvsRuleShow : pInfo->nIvsObjShow;
    nShow = nShow == 1 ? 0 : 1;
    if (bRule)
        SwitchIvsRuleShow(nWnd, nShow);
    else
        SwitchIvsObjShow(nWnd, nShow);
    return 0;
}

int QRealMonitorWnd::SetIvsRule(int nWnd)
{
    return ToggleIvsShow(nWnd, true);
}

int QRealMonitorWnd::SetIvsObj(int nWnd)
{
    return ToggleIvsShow(nWnd, false);
}

int QRealMonitorWnd::SwitchIvsShow(int nWnd, int nShow, int nKind)
{
    const char* pszName = nKind == kKindRule ? "SwitchIvsRuleShow" : "SwitchIvsObjShow";
    if (m_pIvsDraw == nullptr) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "%s(%d==>%d):m_pIvsDraw is NULL", pszName, nWnd,
                nShow);
        return -1;
    }
    if (nWnd < 0 || nWnd >= kMaxWnd) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "%s(%d==>%d):out of index", pszName, nWnd, nShow);
        return -1;
    }
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "%s(%d==>%d):wndinfo NULL", pszName, nWnd, nShow);
        return -1;
    }
    (nKind == kKindRule ? pInfo->nIvsRuleShow : pInfo->nIvsObjShow) = nShow;
    if (pInfo->nPort > 0)
        m_pIvsDraw->SetIvsShowFlag(pInfo->nPort, nKind, nShow);
    if (pInfo->nInstantPort > 0)
        m_pIvsDraw->SetIvsShowFlag(pInfo->nInstantPort, nKind, nShow);
    return 0;
}

int QRealMonitorWnd::SwitchIvsRuleShow(int nWnd, int nShow)
{
    return SwitchIvsShow(nWnd, nShow, kKindRule);
}

int QRealMonitorWnd::SwitchIvsObjShow(int nWnd, int nShow)
{
    return SwitchIvsShow(nWnd, nShow, kKindObject);
}

int QRealMonitorWnd::SwitchIvsCoverShow(int nWnd, int nShow)
{
    if (m_pIvsDraw == nullptr || nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return -1;
    pInfo->nIvsCoverShow = nShow;
    if (pInfo->nPort > 0)
        m_pIvsDraw->SetIvsShowFlag(pInfo->nPort, kKindCover, nShow);
    return 0;
}

int QRealMonitorWnd::SetCellDisplayFlag(int nWnd, int nValue)
{
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return -1;
    pInfo->nDisplayFlag = nValue;
    return 0;
}

int QRealMonitorWnd::SetIvsRuleConfig(const QString& strChannelId, int nKind, const char* pData, int nLength)
{
    if (m_pIvsDraw == nullptr)
        return -1;
    if (strChannelId.isEmpty() || pData == nullptr || nLength <= 0)
        return 0;
    const auto* pBytes = reinterpret_cast<const uint8_t*>(pData);
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            break;
        if (pInfo->strChannelId == strChannelId && pInfo->nPort > 0)
            m_pIvsDraw->InputAlarm(pInfo->nPort, nKind, pBytes, nLength);
    }
    return 0;
}

int QRealMonitorWnd::OnRangeSelect(int nWnd, int x1, int y1, int x2, int y2)
{
    RWSdk::IRWSDKIntelligent* pIntelligent = nullptr;
    if (m_pEntity != nullptr)
        pIntelligent =
            dynamic_cast<RWSdk::IRWSDKIntelligent*>(m_pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_INTELLIGENT));
    if (pIntelligent == nullptr || nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    Grid::WndInfo* pInfo = Record(nWnd);
    QWidget* pSurface = GetWndHwnd(nWnd);
    if (pInfo == nullptr || pSurface == nullptr || x1 == x2 || y1 == y2)
        return -1;
    const int w = pSurface->width();
    const int h = pSurface->height();
    if (w <= 0 || h <= 0)
        return -1;
    auto scaleX = [w](int x) { return int(int64_t(x) * 8192 / w); };
    auto scaleY = [h](int y) { return int(int64_t(y) * 8192 / h); };
    pIntelligent->IntelligentManualTrack(pInfo->strChannelId.toStdString().c_str(), -1, scaleX(x1),
                                         scaleY(y1), scaleX(x2), scaleY(y2));
    return 0;
}

int QRealMonitorWnd::SetChannelMark(int nMark, bool bOn, int nWnd, const QString& strChannelId)
{
    QSmartWnd* pGrid = SmartWnd();
    if (pGrid == nullptr)
        return -1;
    if (nWnd == -1 && pGrid->GetFocusWnd() < 0)
        return -1;
    int nResult = -1;
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr || strChannelId.isEmpty() || pInfo->strChannelId != strChannelId)
            continue;
        nResult = nMark == 1 ? pGrid->SetWndMousePtz(i, bOn) : pGrid->SetWndRangeSelect(i, bOn);
    }
    QSet<QString>& marks = nMark == 1 ? m_marks1 : m_marks2;
    QSet<QString>& other = nMark == 1 ? m_marks2 : m_marks1;
    if (bOn) {
        marks.insert(strChannelId);
        other.remove(strChannelId);
    } else {
        marks.remove(strChannelId);
    }
    return nResult;
}

int QRealMonitorWnd::SetChannelMark1(bool bOn, int nWnd, const QString& strChannelId)
{
    return SetChannelMark(1, bOn, nWnd, strChannelId);
}

int QRealMonitorWnd::SetChannelMark2(bool bOn, int nWnd, const QString& strChannelId)
{
    return SetChannelMark(2, bOn, nWnd, strChannelId);
}

int QRealMonitorWnd::SetWndMark1(int nValue, int nWnd)
{
    QSmartWnd* pGrid = SmartWnd();
    if (pGrid == nullptr)
        return -1;
    if (nWnd == -1)
        nWnd = pGrid->GetFocusWnd();
    if (nWnd < 0)
        return -1;
    return pGrid->SetWndMousePtz(nWnd, nValue != 0);
}

int QRealMonitorWnd::SetAllWndOption(int nValue)
{
    const int nCount = qMin(WndInfoCount(), int(kMaxWnd));
    for (int i = 0; i < nCount; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            return RealMonitorWndResult::kNoRecord;
        pInfo->byOption = uint8_t(nValue);
    }
    return nCount;
}

void QRealMonitorWnd::ApplyChannelMarks(int nWnd, const QString& strChannelId)
{
    QSmartWnd* pGrid = SmartWnd();
    if (pGrid == nullptr)
        return;
    if (m_marks1.contains(strChannelId))
        pGrid->SetWndMousePtz(nWnd, true);
    if (m_marks2.contains(strChannelId)) {
        const bool bRight =
            m_pDeviceInfo != nullptr && m_pDeviceInfo->IsRight(strChannelId.toStdString().c_str(),
                                                               ChannelRight::kPtz, ChannelRight::kUnitVideo);
        pGrid->SetWndRangeSelect(nWnd, bRight);
    }
}

void QRealMonitorWnd::ClearCellMarks(int nWnd)
{
    QSmartWnd* pGrid = SmartWnd();
    if (pGrid == nullptr || nWnd < 0)
        return;
    pGrid->SetWndMousePtz(nWnd, false);
    pGrid->SetWndRangeSelect(nWnd, false);
    pGrid->SetWndQuarterSelect(nWnd, false);
}

int QRealMonitorWnd::OnDevicePtzRightChanged(const char* pszDeviceId, int nKind)
{
    if (nKind != 2)
        return 0;
    if (pszDeviceId == nullptr || m_pDeviceInfo == nullptr || m_pPtz == nullptr || SmartWnd() == nullptr)
        return -1;
    int nUnits = 0;
    if (m_pDeviceInfo->GetUnitCount(pszDeviceId, 1, nUnits) != 0)
        return 0;
    const QString strDevice = QString::fromUtf8(pszDeviceId);
    for (int u = 0; u < nUnits; ++u) {
        const int nChannels = m_pDeviceInfo->GetUnitChannelCount(pszDeviceId, 1, u);
        for (int c = 0; c < nChannels; ++c) {
            const QString strChannel = QString("%1$1$%2$%3").arg(strDevice).arg(u).arg(c);
            const bool b1 = m_marks1.contains(strChannel);
            const bool b2 = m_marks2.contains(strChannel);
            if (!b1 && !b2)
                continue;
            if (m_pPtz->HasPtzRight(strChannel.toStdString().c_str()) == 1)
                continue;
            if (b1)
                SetChannelMark1(false, 0, strChannel);
            if (b2)
                SetChannelMark2(false, 0, strChannel);
        }
    }
    return 0;
}

}  // namespace GXM
