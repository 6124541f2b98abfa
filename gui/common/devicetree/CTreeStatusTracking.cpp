// What goes on at each node: streams, talks, doors and alarm hosts, kept per
// organisation id and sent to every tree as status documents.
#include <cstring>

#include "Src/IRWSDKPec.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/BayMsg.h"
#include "Src/msg/DevStatusNotifyMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/PtzStatusNotifyMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "Src/msg/StartPbByFileMsg.h"
#include "Src/msg/StartPbByTimeMsg.h"
#include "Src/msg/TalkMsg.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/TreeWorkerSupport.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

// Status bits of a record.
enum { kLiveBit = 0x02, kPlaybackBit = 0x04, kTalkBit = 0x04, kPictureBit = 0x20 };
// Whole values of alarm hosts, zones and doors.
enum { kHostArmed = 8, kHostDisarmed = 16, kZoneArmed = 2, kZoneDisarmed = 4, kZoneBypassed = 8 };

template <size_t N>
std::string Field(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

}  // namespace

bool CTreeMsgTransfer::OnStatusCallback(RWSdk::RWSDKCBMessage* pMsg)
{
    wbl::DRefPtr<TreeStatusMsg> status(new TreeStatusMsg);
    TreeStatusMsg& s = *status;
    s.type = pMsg->m_nTypeId;
    using namespace RWSdk;
    switch (pMsg->m_nTypeId) {
        case RWSDK_CMD_OPEN_VIDEO: {
            auto* p = dynamic_cast<OpenVideoExMsg*>(pMsg);
            if (!p || p->m_bByDevice)
                return false;
            s.id = Field(p->m_szCameraId);
            s.session = p->m_nSessionId;
            break;
        }
        case RWSDK_CMD_START_PIC_MONITOR_EX: {
            auto* p = dynamic_cast<StartPicMonitorExMsg*>(pMsg);
            if (!p)
                return false;
            s.id = Field(p->m_szChannelId);
            s.session = p->m_nSessionId;
            break;
        }
        case RWSDK_CMD_START_PB_BY_FILE_EX:
        case RWSDK_CMD_START_PB_BY_TIME_EX: {
            if (auto* p = dynamic_cast<StartPbByFileMsg*>(pMsg)) {
                s.id = Field(p->m_szCameraId);
                s.session = p->m_nSessionId;
            } else if (auto* q = dynamic_cast<StartPbByTimeMsg*>(pMsg)) {
                s.id = Field(q->m_szCameraId);
                s.session = q->m_nSessionId;
            } else {
                return false;
            }
            break;
        }
        case RWSDK_CMD_START_TALK_EX: {
            auto* p = dynamic_cast<StartTalkMsg*>(pMsg);
            if (!p)
                return false;
            s.id = Field(p->m_szId);
            s.session = p->m_nSessionId;
            break;
        }
        case RWSDK_CMD_CLOSE_VIDEO: {
            auto* p = dynamic_cast<CloseVideoMsg*>(pMsg);
            if (!p)
                return false;
            s.session = p->m_nSessionId;
            break;
        }
        case RWSDK_CMD_STOP_PIC_MONITOR_EX: {
            auto* p = dynamic_cast<StopPicMonitorMsg*>(pMsg);
            if (!p)
                return false;
            s.session = p->m_nSessionId;
            break;
        }
        case RWSDK_CMD_STOP_PLAYBACK_EX: {
            auto* p = dynamic_cast<StopPlaybackMsg*>(pMsg);
            if (!p)
                return false;
            s.session = p->m_nSessionId;
            break;
        }
        case RWSDK_CMD_STOP_TALK_EX: {
            auto* p = dynamic_cast<StopTalkMsg*>(pMsg);
            if (!p)
                return false;
            s.session = p->m_nSessionId;
            break;
        }
        case RWSDK_CMD_VIDEO_EXCEPTION:
            // The transit module tells each failed stream in its own notice, by its session.
            s.session = pMsg->m_nSequence;
            break;
        case RWSDK_CMD_VIDEO_RTSP_DISCONNECT: {
            auto* p = dynamic_cast<SessionNotfiyMsg*>(pMsg);
            if (!p)
                return false;
            switch (p->m_nSessionKind) {
                case SessionNotfiyMsg::SESSION_REAL:
                    s.type = RWSDK_CMD_CLOSE_VIDEO;
                    break;
                case SessionNotfiyMsg::SESSION_PLAYBACK:
                    s.type = RWSDK_CMD_STOP_PLAYBACK_EX;
                    break;
                case SessionNotfiyMsg::SESSION_TALK:
                    s.type = RWSDK_CMD_STOP_TALK_EX;
                    break;
                case SessionNotfiyMsg::SESSION_PICTURE:
                    s.type = RWSDK_CMD_STOP_PIC_MONITOR_EX;
                    break;
                default:
                    s.type = -1;
                    break;
            }
            s.session = p->m_nSessionId;
            break;
        }
        case RWSDK_CMD_DEV_STATUS_NOTIFY: {
            auto* p = dynamic_cast<DevStatusNotifyMsg*>(pMsg);
            if (!p)
                return false;
            s.id = Field(p->m_szDeviceId);
            s.status = p->m_nStatus;
            break;
        }
        case RWSDK_CMD_CHNL_STATUS_NOTIFY: {
            auto* p = dynamic_cast<ChnlStatusNotifyMsg*>(pMsg);
            if (!p)
                return false;
            s.id = Field(p->m_szChannelId);
            s.status = p->m_nStatus;
            break;
        }
        case RWSDK_CMD_PEC_DEV_STATUS_NOTIFY: {
            auto* p = dynamic_cast<PecDevStatusNotifyMsg*>(pMsg);
            if (!p)
                return false;
            s.id = Field(p->m_szDeviceId);
            s.status = p->m_nStatus;
            break;
        }
        case RWSDK_CMD_DCTRL_REPORT: {
            auto* p = dynamic_cast<DCtrlReportMsg*>(pMsg);
            if (!p)
                return false;
            s.id = Field(p->m_szChannelId);
            s.status = p->m_nOpen;
            break;
        }
        case RWSDK_CMD_AHOST_REPORT: {
            auto* p = dynamic_cast<AHostReportMsg*>(pMsg);
            if (!p)
                return false;
            s.id = Field(p->m_szChannelId);
            s.status = p->m_nValue;
            s.reportKind = p->m_nKind;
            s.zoneReport = p->m_nKind2;
            break;
        }
        case RWSDK_CMD_QUERY_DEF_INFO: {
            auto* p = dynamic_cast<QueryDefInfoMsg*>(pMsg);
            if (!p || p->m_nCallerValue != 0)
                return false;
            s.id = Field(p->m_szHostId);
            for (const DefenceAreaInfo& area : p->m_areas)
                s.zones.push_back({Field(area.szChannelId), area.bFlag1, area.bFlag2});
            s.zoneCount = int(s.zones.size());
            break;
        }
        case RWSDK_CMD_QUERY_DOOR_INFO: {
            auto* p = dynamic_cast<QueryDoorInfoMsg*>(pMsg);
            if (!p)
                return false;
            s.id = Field(p->m_szDeviceId);
            for (const DoorStateInfo& door : p->m_doors)
                s.doors.push_back({Field(door.szChannelId), door.nState});
            s.doorCount = int(s.doors.size());
            break;
        }
        default:
            return false;
    }
    return m_queue.PushMsg(status.get()) == 0;
}

int CTreeMsgTransfer::GetItemStatus(const char* pszId, int nBase, int nDevType)
{
    // Nothing tracked yet, as at most builds: no look-up for each of thousands of ids.
    auto it = pszId && !m_mapItemStatus.empty() ? m_mapItemStatus.find(pszId) : m_mapItemStatus.end();
    if (it == m_mapItemStatus.end())
        return nBase == -1 ? 0 : nBase;
    ItemStatus& record = it->second;
    if (nDevType != 6 && nDevType != 10 && nDevType != 14 && nDevType != -1)
        record.nOffline = 0;
    if (nBase == -1)
        return record.nBits;
    if (record.nOffline)
        return 0;
    return nBase | record.nBits;
}

CTreeMsgTransfer::ItemStatus& CTreeMsgTransfer::Record(const std::string& strId)
{
    return m_mapItemStatus[strId];
}

void CTreeMsgTransfer::NotifyStatus(int nLevel, const std::string& strDoc)
{
    ForEachListener(
        [&](ITreeMsgListener* pListener, const Listener&) { pListener->OnStatusNotify(nLevel, strDoc); });
}

std::string CTreeMsgTransfer::DeviceStatusDoc(const std::string& strDevice, int nStatus,
                                              DGP::DGroupParser* pParser)
{
    ParserLock lock(pParser);
    CTreeXmlDocument doc(this);
    doc.WriteDeviceStatus(strDevice, nStatus, pParser);
    return doc.ToString();
}

std::string CTreeMsgTransfer::ChannelStatusDoc(const std::string& strChannel, DGP::DGroupParser* pParser)
{
    ParserLock lock(pParser);
    CTreeXmlDocument doc(this);
    doc.WriteChannelStatus(strChannel, pParser);
    return doc.ToString();
}

void CTreeMsgTransfer::QueryDoor(const std::string& strId)
{
    RWSdk::IRWSDKPec* pPec = Pec();
    const int nRet = pPec ? pPec->QueryDoorStatus(strId.c_str()) : -1;
    if (nRet == -1)
        WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_ERROR, "Fail to QueryDoorStatus, Id = %s,nRet = %d",
                strId.c_str(), nRet);
}

void CTreeMsgTransfer::QueryAlarmHost(const std::string& strId)
{
    RWSdk::IRWSDKPec* pPec = Pec();
    const int nRet = pPec ? pPec->QueryAHostDefenceInfo(strId.c_str(), 0) : -1;
    if (nRet == -1)
        WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_ERROR,
                "Fail to QueryAHostDefenceInfo, Id = %s,nRet = %d", strId.c_str(), nRet);
}

void CTreeMsgTransfer::OpenStream(TreeStatusMsg* pMsg, DGP::DGroupParser* pParser)
{
    const std::string strId = pMsg->id.str();
    m_mapSessionToID[pMsg->session] = strId;
    int ItemStatus::*counter = &ItemStatus::nLive;
    int nBit = kLiveBit;
    if (pMsg->type == RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX ||
        pMsg->type == RWSdk::RWSDK_CMD_START_PB_BY_TIME_EX) {
        counter = &ItemStatus::nPlayback;
        nBit = kPlaybackBit;
    } else if (pMsg->type == RWSdk::RWSDK_CMD_START_PIC_MONITOR_EX) {
        counter = &ItemStatus::nPicture;
        nBit = kPictureBit;
    }
    ItemStatus& record = Record(strId);
    if (++(record.*counter) != 1)
        return;
    record.nBits |= nBit;
    NotifyStatus(1, ChannelStatusDoc(strId, pParser));
}

void CTreeMsgTransfer::CloseStream(TreeStatusMsg* pMsg, DGP::DGroupParser* pParser)
{
    auto session = m_mapSessionToID.find(pMsg->session);
    if (session == m_mapSessionToID.end())
        return;
    auto it = m_mapItemStatus.find(session->second);
    if (it == m_mapItemStatus.end()) {
        WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_ERROR,
                "m_mapItemStatus and m_mapSessionToID is not synchronous");
        return;
    }
    int ItemStatus::*counter = &ItemStatus::nLive;
    int nBit = kLiveBit;
    if (pMsg->type == RWSdk::RWSDK_CMD_STOP_PLAYBACK_EX) {
        counter = &ItemStatus::nPlayback;
        nBit = kPlaybackBit;
    } else if (pMsg->type == RWSdk::RWSDK_CMD_STOP_PIC_MONITOR_EX) {
        counter = &ItemStatus::nPicture;
        nBit = kPictureBit;
    }
    ItemStatus& record = it->second;
    const std::string strId = session->second;
    m_mapSessionToID.erase(session);
    if (record.*counter > 0)
        --(record.*counter);
    if (record.*counter != 0)
        return;
    record.nBits &= ~nBit;
    NotifyStatus(1, ChannelStatusDoc(strId, pParser));
}

void CTreeMsgTransfer::OnHandleTreeStatusMsg(TreeStatusMsg* pMsg)
{
    using namespace RWSdk;
    DGP::DGroupParser* pParser = GroupParser();
    const std::string strId = pMsg->id.str();
    switch (pMsg->type) {
        case RWSDK_CMD_OPEN_VIDEO:
        case RWSDK_CMD_START_PB_BY_FILE_EX:
        case RWSDK_CMD_START_PB_BY_TIME_EX:
        case RWSDK_CMD_START_PIC_MONITOR_EX:
            OpenStream(pMsg, pParser);
            break;
        case RWSDK_CMD_CLOSE_VIDEO:
        case RWSDK_CMD_VIDEO_EXCEPTION:
        case RWSDK_CMD_STOP_PLAYBACK_EX:
        case RWSDK_CMD_STOP_PIC_MONITOR_EX:
            CloseStream(pMsg, pParser);
            break;
        case RWSDK_CMD_START_TALK_EX: {
            m_mapSessionToID[pMsg->session] = strId;
            Record(strId).nBits |= kTalkBit;
            CTreeXmlDocument doc;
            doc.WriteDeviceStatus(strId, 4, nullptr);
            NotifyStatus(0, doc.ToString());
            break;
        }
        case RWSDK_CMD_STOP_TALK_EX: {
            auto session = m_mapSessionToID.find(pMsg->session);
            if (session == m_mapSessionToID.end())
                break;
            auto it = m_mapItemStatus.find(session->second);
            if (it == m_mapItemStatus.end()) {
                WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_ERROR,
                        "m_mapItemStatus and m_mapSessionToID is not synchronous");
                break;
            }
            it->second.nBits &= ~kTalkBit;
            const std::string strDevice = session->second;
            m_mapSessionToID.erase(session);
            NotifyStatus(0, DeviceStatusDoc(strDevice, 0, pParser));
            break;
        }
        case RWSDK_CMD_DEV_STATUS_NOTIFY:
            NotifyStatus(0, DeviceStatusDoc(strId, pMsg->status, pParser));
            break;
        case RWSDK_CMD_CHNL_STATUS_NOTIFY:
            Record(strId).nOffline = pMsg->status != 1;
            NotifyStatus(1, ChannelStatusDoc(strId, pParser));
            break;
        case RWSDK_CMD_QUERY_DEF_INFO: {
            if (!pParser) {
                NotifyStatus(0, CTreeXmlDocument().ToString());
                break;
            }
            int nHost = kHostArmed;
            for (const TreeZoneRecord& zone : pMsg->zones) {
                const int nZone = zone.bypass ? kZoneBypassed : zone.armed ? kZoneArmed : kZoneDisarmed;
                Record(zone.id).nBits = nZone;
                nHost = zone.armed ? kHostArmed : kHostDisarmed;
            }
            Record(strId).nBits = nHost;
            NotifyStatus(0, DeviceStatusDoc(strId, nHost, pParser));
            break;
        }
        case RWSDK_CMD_QUERY_DOOR_INFO: {
            for (const TreeDoorRecord& door : pMsg->doors) {
                ItemStatus& record = Record(door.id);
                if (door.state == 0)
                    record.nBits = kZoneDisarmed;
                else if (door.state == 1)
                    record.nBits = kZoneArmed;
            }
            NotifyStatus(0, pParser ? DeviceStatusDoc(strId, 1, pParser) : CTreeXmlDocument().ToString());
            break;
        }
        case RWSDK_CMD_PEC_DEV_STATUS_NOTIFY: {
            if (!m_bGroupLoaded) {
                DGP::DeviceInfo device;
                if (pMsg->status == 1 && pParser && pParser->GetDeviceInfo(strId.c_str(), &device) == 0)
                    m_mapPecDevType[strId] = device.m_nDevType;
                break;
            }
            if (pMsg->status == 2) {
                // Only the device's own channels: "100$..." and never "1001$...".
                const std::string strPrefix = strId + "$";
                for (auto it = m_mapItemStatus.lower_bound(strPrefix);
                     it != m_mapItemStatus.end() && it->first.compare(0, strPrefix.size(), strPrefix) == 0;
                     ++it)
                    it->second.nBits = 0;
            }
            // The channels' marks go whatever the organisation; the notice needs it.
            if (!pParser)
                break;
            const std::string strDoc = DeviceStatusDoc(strId, pMsg->status, pParser);
            NotifyStatus(0, strDoc);
            CTreeXmlDocument doc;
            wbl::pugi::xml_node device = doc.LoadXml(strDoc) ? doc.FirstChild() : wbl::pugi::xml_node();
            if (device && pMsg->status == 1 && CTreeXmlDocument::Int(device, "type") == 701)
                QueryDoor(CTreeXmlDocument::Text(device, "id"));
            break;
        }
        case RWSDK_CMD_AHOST_REPORT:
            if (pMsg->reportKind == 1) {
                const int nHost = pMsg->status == 1 ? kHostArmed : pMsg->status == 2 ? kHostDisarmed : 0;
                const int nZone = pMsg->status == 1 ? kZoneArmed : pMsg->status == 2 ? kZoneDisarmed : 0;
                Record(strId).nBits = nHost;
                if (!pParser)
                    break;
                {
                    ParserLock lock(pParser);
                    const int n = pParser->GetUnitChannelCount(strId.c_str(), DGP::UNIT_ALARM_IN, 0);
                    for (int p = 0; p < n; ++p) {
                        DGP::AlarmInChannelInfo zone;
                        if (pParser->GetChannelInfoByOrder(strId.c_str(), DGP::UNIT_ALARM_IN, 0, p, zone) !=
                            0)
                            continue;
                        auto it = m_mapItemStatus.find(zone.m_strChannelId);
                        if (it == m_mapItemStatus.end())
                            Record(zone.m_strChannelId).nBits = nZone;
                        else if (it->second.nBits != kZoneBypassed)
                            it->second.nBits = nZone;
                    }
                }
                NotifyStatus(0, DeviceStatusDoc(strId, nHost, pParser));
            } else if (pMsg->reportKind == 2) {
                auto it = m_mapItemStatus.find(strId);
                if (it == m_mapItemStatus.end()) {
                    if (pMsg->zoneReport == 1)
                        Record(strId).nBits = kZoneArmed;
                    else if (pMsg->zoneReport == 2 && pMsg->status == 1)
                        Record(strId).nBits = kZoneDisarmed;
                } else if (pMsg->zoneReport == 1) {
                    it->second.nBits = kZoneArmed;
                } else if (pMsg->zoneReport == 2 && pMsg->status == 1) {
                    it->second.nBits = kZoneBypassed;
                } else if (pMsg->zoneReport == 2 && pMsg->status == 2) {
                    std::string strHost;
                    if (pParser)
                        pParser->GetDevIdByChnlId(strId.c_str(), strHost);
                    auto host = m_mapItemStatus.find(strHost);
                    it->second.nBits = host != m_mapItemStatus.end() && host->second.nBits == kHostArmed
                                           ? kZoneArmed
                                           : kZoneDisarmed;
                }
                if (pParser)
                    NotifyStatus(1, ChannelStatusDoc(strId, pParser));
            }
            break;
        case RWSDK_CMD_DCTRL_REPORT: {
            ItemStatus& record = Record(strId);
            if (pMsg->status == 0)
                record.nBits = kZoneDisarmed;
            else if (pMsg->status == 1)
                record.nBits = kZoneArmed;
            NotifyStatus(1, ChannelStatusDoc(strId, pParser));
            break;
        }
        default:
            break;
    }
}

}  // namespace GXM
