// The ADS requests of the extended, door-count, client-alarm, combined-alarm
// and today's-video-alarm kinds, and the readers of their answers.
#include <cstring>
#include <new>
#include <string>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "DGP/DeviceInfo.h"
#include "Module/ADSClientMdl.h"
#include "Module/ADSClientSession.h"
#include "Module/PacketRef.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/AlarmBusinessMsg.h"
#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmRecords.h"
#include "Src/msg/AlarmReportMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUQueryAlarmEx.h"
#include "cfl/further/CFLCUQueryAllAlarm.h"
#include "cfl/further/CFLCUQueryAllAlarmCount.h"
#include "cfl/further/CFLCUQueryDoorInAndOut.h"
#include "cfl/further/CFLClientAlarm.h"
#include "cfl/further/CFLOption.h"
#include "cfl/further/CFLTransferAlarm.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {

// The number of significant bits of a deal-state set; -1 for a negative one.
int32_t DealState(int64_t states)
{
    if (states < 0)
        return -1;
    int32_t bits = 0;
    for (uint64_t v = static_cast<uint64_t>(states); v; v >>= 1)
        ++bits;
    return bits;
}

// The filters of today's alarms and of their count.
template <class Request>
void FillVideoAlarmFilters(Request* request, const VideoAlarmQueryBaseMsg* query, uint32_t userId)
{
    request->m_nUserId = userId;
    request->m_nChannelNo = 4294967295u;
    request->m_nStartTime = static_cast<uint32_t>(query->m_nStartTime);
    request->m_nEndTime = static_cast<uint32_t>(query->m_nEndTime);
    request->m_nAlarmLevel = static_cast<uint32_t>(query->m_nAlarmLevel);
    request->m_nSource = static_cast<uint32_t>(query->m_nSource);
    request->m_nDevType = static_cast<uint32_t>(query->m_nDevType);
    wbl::DStr::strcpy_x(request->m_szPlanName, sizeof request->m_szPlanName, query->m_szPlanName);
    request->m_nDealState = static_cast<uint32_t>(DealState(query->m_nDealStates));
    request->m_strDevIdList = query->m_strDevIds;
    request->m_strAlarmTypeList = query->m_strAlarmTypes;
    request->m_strChannelAlarmTypeList = query->m_strChannelAlarmTypes;
    request->m_strHandleUserList = query->m_strHandleUsers;
    request->m_strDealStateList = query->m_strDealStates;
    request->m_strLevelList = query->m_strLevels;
    request->m_strChannelIdList = query->m_strChannelIds;
    request->m_nOrderType = static_cast<uint32_t>(query->m_nOrderType);
}

// Fixed records copied from an answer body; a remainder is ignored.
template <class Record>
void CopyRecords(CFLMessage* packet, const std::vector<char>& body, std::vector<Record>& out)
{
    const HTTPCommon& http = packet->Http();
    const char* bytes = body.empty() ? http.m_body : body.data();
    const size_t length =
        body.empty() ? static_cast<size_t>(http.m_nBodyLength > 0 ? http.m_nBodyLength : 0) : body.size();
    const size_t n = bytes ? length / sizeof(Record) : 0;
    out.resize(n);
    if (n)
        memcpy(out.data(), bytes, n * sizeof(Record));
}

}  // namespace

int ADSClientSession::HandleQueryAlarmEx(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryAlarmMsg>();
    const AlarmQueryCondition& c = query->m_condition;
    auto* request = new (std::nothrow) CFLCUQueryAlarmExRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    if (!c.szChannelId[0]) {
        request->m_nHandle = 5;  // every other key keeps its default
        return SendAndWait(request, msg);
    }
    std::string device;
    int channel = 0;
    if (int r = CheckSource(m_pHost, c.szChannelId, c.nAlarmType, RULES_QUERY_EX, device, channel))
        return r;
    FillQuery(*request, *query, device, channel);
    return SendAndWait(request, msg);
}

void ADSClientSession::FillQuery(CFLAlarmQueryFields& request, const QueryAlarmMsg& query,
                                 const std::string& device, int channel) const
{
    const AlarmQueryCondition& c = query.m_condition;
    wbl::DStr::strcpy_x(request.m_szDevId, sizeof request.m_szDevId, device.c_str());
    request.m_nChannelNo = static_cast<uint32_t>(channel);
    request.m_nStartTime = static_cast<uint32_t>(c.nStartTime);
    request.m_nEndTime = static_cast<uint32_t>(c.nEndTime);
    request.SetLevelFilter(static_cast<uint64_t>(c.nAlarmLevel));
    request.m_nSource = static_cast<uint32_t>(c.nSource);
    request.m_nType = static_cast<uint32_t>(c.nAlarmType);
    request.m_nDevType = static_cast<uint32_t>(c.nDevType);
    request.m_nFirstNo = static_cast<uint32_t>(query.m_nFirstNo);
    request.m_nCount = static_cast<uint32_t>(query.m_nCount);
    request.m_nUserId = m_nId;
    wbl::DStr::strcpy_x(request.m_szPlanName, sizeof request.m_szPlanName, query.m_szPlanName);
}

int ADSClientSession::HandleTransferAlarm(RWSDKMessage* msg)
{
    auto* alarm = msg->Payload<ADSTransferAlarmMsg>();
    std::string device;
    int channel = 0;
    if (int r =
            CheckSource(m_pHost, alarm->m_szChannelId, alarm->m_nAlarmType, RULES_TRANSFER, device, channel))
        return r;
    DGP::DGroupParser* org = m_pHost ? m_pHost->GetGroupParser(2) : nullptr;
    DGP::DeviceInfo info;
    if (org)
        org->GetDeviceInfo(device.c_str(), &info);
    auto* request = new (std::nothrow) CFLTransferAlarmRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    request->m_strAlarmID = alarm->m_szAlarmId;
    request->m_strDeviceID = device;
    request->m_strDeviceName = info.m_strName;
    request->m_nChannel = static_cast<uint32_t>(channel);
    request->m_strChannelName = alarm->m_szChannelName;
    request->m_strCoding = alarm->m_szCoding;
    request->m_nType = static_cast<uint32_t>(alarm->m_nAlarmType);
    request->m_nChannelAlarmType = static_cast<uint32_t>(alarm->m_nChannelAlarmType);
    request->m_nStatus = static_cast<uint32_t>(alarm->m_nStatus);
    request->m_nTime = alarm->m_nAlarmTime;
    request->m_nDeviceType = static_cast<uint32_t>(alarm->m_nDeviceType);
    request->m_nAlarmLevel = static_cast<uint32_t>(alarm->m_nAlarmLevel);
    request->m_strMessage = alarm->m_szMessage;
    request->SetAlarmData(alarm->m_strData.data(), static_cast<uint32_t>(alarm->m_strData.size()));
    request->SetPictureData(alarm->m_strPicture.data(), static_cast<uint32_t>(alarm->m_strPicture.size()));
    request->m_nSrcId = m_nId;
    request->m_nDstId = static_cast<uint32_t>(alarm->m_nDstUserId);
    wbl::DStr::strcpy_x(request->m_szUserName, sizeof request->m_szUserName, alarm->m_szUserName);
    request->m_nHandle = alarm->m_nHandle;
    wbl::DStr::strcpy_x(request->m_szAlarmChkMessage, sizeof request->m_szAlarmChkMessage,
                        alarm->m_szCheckMessage);
    if (request->BuildTransferAlarmBody() != 0 || !request->GetBody())
        return RWSDK_RET_SENDDATA_FAILED;
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] ADSClientSession::HandleTransferAlarm ");
    return SendAndWait(request, msg, true, request->GetBody(), request->GetBodyLength());
}

int ADSClientSession::HandleMoreRequest(RWSDKMessage* msg)
{
    if (msg->Payload<ADSTransferAlarmMsg>())
        return HandleTransferAlarm(msg);
    if (auto* door = msg->Payload<QueryDoorInAndOutMsg>()) {
        auto* request = new (std::nothrow) CFLCUQueryDoorInAndOutRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szDepId, sizeof request->m_szDepId, door->m_szDepId);
        request->m_nTimeBegin = door->m_nBeginTime;
        request->m_nTimeEnd = door->m_nEndTime;
        return SendAndWait(request, msg);
    }
    if (auto* alarm = msg->Payload<ClientAlarmToServerMsg>()) {
        DGP::DGroupParser* org = m_pHost ? m_pHost->GetGroupParser(2) : nullptr;
        DGP::EncChannelInfo record;
        if (!org || org->GetChannelInfo(alarm->m_szChannelId, record) != 0)
            return RWSDK_RET_UNKNOW_CHANNEL;
        auto* request = new (std::nothrow) CFLClientAlarmRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        wbl::DStr::strcpy_x(request->m_szDeviceId, sizeof request->m_szDeviceId, record.m_strDevCode.c_str());
        request->m_nChannel = record.m_nChannelIndex;
        request->m_nType = alarm->m_nAlarmType;
        request->m_nStatus = alarm->m_nStatus;
        request->m_nAlarmTime = static_cast<uint32_t>(alarm->m_nAlarmTime);
        request->m_nClientID = static_cast<int32_t>(m_nId);
        wbl::DStr::strcpy_x(request->m_szMessageData, sizeof request->m_szMessageData, alarm->m_szMessage);
        return SendAndWait(request, msg);
    }
    if (auto* zh = msg->Payload<QueryZhAlarmMsg>()) {
        auto* request = new (std::nothrow) CFLOptionRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        request->SetOptionName("QueryZhAlarm");
        request->SetParam("startTime", std::to_string(zh->m_condition.nStartTime));
        request->SetParam("endTime", std::to_string(zh->m_condition.nEndTime));
        request->SetParam("AlarmType", std::to_string(zh->m_nAlarmType));
        request->SetParam("firstNum", std::to_string(zh->m_nFirstNum));
        request->SetParam("queryCount", std::to_string(zh->m_nQueryCount));
        request->SetParam("dbsn", std::to_string(zh->m_nDbSn));
        return SendAndWait(request, msg);
    }
    if (auto* today = msg->Payload<TodayVideoAlarmMsg>()) {
        auto* request = new (std::nothrow) CFLCUQueryAllAlarmRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        FillVideoAlarmFilters(request, today, m_nId);
        request->m_nType = static_cast<uint32_t>(today->m_nAlarmType);
        request->m_nChannelAlarmType = static_cast<uint32_t>(today->m_nChannelAlarmType);
        request->m_nFirstNo = static_cast<uint32_t>(today->m_nFirstNo);
        request->m_nCount = static_cast<uint32_t>(today->m_nCount);
        request->m_nStructType = 0;
        return SendAndWait(request, msg);
    }
    if (auto* count = msg->Payload<VideoAlarmCountMsg>()) {
        auto* request = new (std::nothrow) CFLCUQueryAllAlarmCountRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        FillVideoAlarmFilters(request, count, m_nId);
        return SendAndWait(request, msg);
    }
    return RWSDK_RET_MSG_INVALID_CMD;
}

// ---- answers ----

bool ADSClientMdl::OnMoreAnswer(CFLMessage* packet, const std::vector<char>& body, RWSDKMessage* waiting)
{
    if (auto* query = waiting->Payload<QueryAlarmMsg>()) {
        auto* answer = dynamic_cast<CFLCUQueryAlarmExResponse*>(packet);
        if (!answer)
            return false;
        const HTTPCommon& http = packet->Http();
        const char* bytes = body.empty() ? http.m_body : body.data();
        const int32_t length = body.empty() ? http.m_nBodyLength : static_cast<int32_t>(body.size());
        answer->m_records.clear();
        answer->DecodeRecords(bytes, length);
        query->m_handledAlarms.clear();
        for (const std::vector<uint8_t>& record : answer->m_records) {
            AlarmPicInfo slot{};
            // An empty record stays an empty slot: it has no bytes to copy.
            if (!record.empty())
                memcpy(&slot, record.data(), std::min(record.size(), sizeof slot));
            query->m_handledAlarms.push_back(slot);
        }
        query->m_nRecordCount = static_cast<int32_t>(query->m_handledAlarms.size());
    } else if (auto* door = waiting->Payload<QueryDoorInAndOutMsg>()) {
        if (auto* answer = dynamic_cast<CFLCUQueryDoorInAndOutResponse*>(packet)) {
            door->m_nInCount = static_cast<int32_t>(answer->m_nInDoorCount);
            door->m_nOutCount = static_cast<int32_t>(answer->m_nOutDoorCount);
        }
    } else if (auto* zh = waiting->Payload<QueryZhAlarmMsg>()) {
        CopyRecords(packet, body, zh->m_records);
        zh->m_nRecordCount = static_cast<int32_t>(zh->m_records.size());
    } else if (auto* today = waiting->Payload<TodayVideoAlarmMsg>()) {
        CopyRecords(packet, body, today->m_records);
        today->m_nAnswerCount = static_cast<int32_t>(today->m_records.size());
    } else if (auto* count = waiting->Payload<VideoAlarmCountMsg>()) {
        if (auto* answer = dynamic_cast<CFLCUQueryAllAlarmCountResponse*>(packet))
            count->m_nAnswerCount = answer->m_nCount;
    } else {
        return false;
    }
    ReturnMsg(waiting, 0);
    return true;
}

}  // namespace RWSdk
