// The PCS module's traffic and parking requests, the server queries it shares
// with the CMS, JSON, and the matching pushes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Module/PCSClientMdl.h"
#include "Module/PacketRef.h"
#include "Module/ServerModuleHelpers.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/BayMsg.h"
#include "Src/msg/BayNotifyMsg.h"
#include "Src/msg/ServerInfoMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCULoadData.h"
#include "cfl/further/CFLDevTrafficFlow.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/further/CFLGetServerDesc.h"
#include "cfl/further/CFLGetServersStatus.h"
#include "cfl/further/CFLOption.h"
#include "cfl/further/CFLQueryTrafficViolation.h"
#include "cfl/further/CFLReportServerStatus.h"
#include "cfl/further/CFLRestartServer.h"
#include "cfl/further/CFLTrafficFlow.h"
#include "cfl/further/CFLWriteTrafficViolation.h"
#include "wbl/doc/pugi.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {

using srvmdl::BodyOf;
using srvmdl::Copy;
using srvmdl::ToInt;

bool Param(const CFLOptionBody& option, const std::string& name, std::string* value)
{
    const auto& params = option.GetParams();
    auto it = params.find(name);
    if (it == params.end())
        return false;
    *value = it->second;
    return true;
}

// The parking places of a status option; false without "nCount".
bool ReadParking(const CFLOptionBody& option, int32_t* count, char (&deviceId)[64],
                 std::vector<ParkingSpaceInfo>* spaces)
{
    std::string v;
    if (!Param(option, "nCount", &v))
        return false;
    *count = ToInt(v);
    if (Param(option, "strDevId", &v))
        Copy(deviceId, v.c_str());
    if (*count <= 0)
        return true;
    // Each place listed has keys of its own: a count above the option's keys
    // names places that are not there (a huge one, more memory than the
    // client has), so the places made stop at the keys.
    const size_t keys = option.GetParams().size();
    if (static_cast<size_t>(*count) > keys)
        *count = static_cast<int32_t>(keys);
    spaces->assign(static_cast<size_t>(*count), ParkingSpaceInfo{});
    for (int i = 1; i <= *count; ++i) {
        ParkingSpaceInfo& s = (*spaces)[static_cast<size_t>(i - 1)];
        const std::string n = std::to_string(i);
        const struct {
            const char* key;
            char* to;
            size_t size;
        } texts[] = {
            {"strChnlNo", s.szChannel, sizeof s.szChannel},
            {"strLaneID", s.szLaneId, sizeof s.szLaneId},
            {"strPlateNumber", s.szPlateNumber, sizeof s.szPlateNumber},
            {"nMapId", s.szMapId, sizeof s.szMapId},
            {"strCarImgUrl", s.szCarImgUrl, sizeof s.szCarImgUrl},
        };
        for (const auto& t : texts)
            if (Param(option, t.key + n, &v))
                wbl::DStr::strcpy_x(t.to, t.size, v.c_str());
        const struct {
            const char* key;
            int32_t* to;
        } ints[] = {
            {"nCarNoType", &s.nCarNoType}, {"nLicenType", &s.nLicenType},
            {"nCarColor", &s.nCarColor},   {"nCarType", &s.nCarType},
            {"nCarLogo", &s.nCarLogo},     {"nParkingAlarmStatus", &s.nParkingAlarmStatus},
            {"nParkTime", &s.nParkTime},   {"nParkingStatus", &s.nParkingStatus},
        };
        for (const auto& t : ints)
            if (Param(option, t.key + n, &v))
                *t.to = ToInt(v);
    }
    return true;
}

// The "ServersStatus" document: its platform, servers and nested domains.
struct StatusDoc {
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node platform;
    std::vector<wbl::pugi::xml_node> servers;
    std::vector<wbl::pugi::xml_node> domains;

    void Load(const char* text, size_t length)
    {
        if (!doc.load_buffer(text, length))
            return;
        platform = doc.child("ServersStatus").child("Platform");
        for (wbl::pugi::xml_node n = platform.child("Server"); n; n = n.next_sibling("Server"))
            servers.push_back(n);
        for (wbl::pugi::xml_node n = platform.child("Platform"); n; n = n.next_sibling("Platform"))
            domains.push_back(n);
    }
};

ServerStatusItem ItemOf(wbl::pugi::xml_node n, bool brief)
{
    ServerStatusItem item;
    item.nType = n.attribute("type").as_int();
    snprintf(item.szCode, sizeof item.szCode, "%d", n.attribute("code").as_int());
    item.nStatus = n.attribute("status").as_int();
    if (!brief) {
        Copy(item.szName, n.attribute("name").as_string());
        Copy(item.szOrg, n.attribute("org").as_string());
        Copy(item.szIp, n.attribute("ip").as_string());
        item.nPort = n.attribute("port").as_int();
    }
    return item;
}

template <class T>
void IfChild(wbl::pugi::xml_node n, const char* name, T&& fill)
{
    if (wbl::pugi::xml_node child = n.child(name))
        fill(child);
}

void FillViolation(const CFLQueryTrafficViolationResponse& in, const char* id, TrafficViolationInfo& r)
{
    Copy(r.szReserved, id);
    Copy(r.szId, in.m_szDeviceID);
    r.nChannelNo = static_cast<int32_t>(in.m_nChannelNo);
    Copy(r.szChannelId, in.m_szChannelId);
    r.nViolationType = PCSClientMdl::AlarmCodeOfType(static_cast<int>(in.m_nType));
    Copy(r.szDevName, in.m_szDevName);
    Copy(r.szChnlName, in.m_szChnlName);
    Copy(r.szCarNum, in.m_szCarNum);
    const uint32_t ints[] = {in.m_nCarNumType, in.m_nCarNumColor, in.m_nCarColor, in.m_nCarType,
                             in.m_nLogo,       in.m_nWayNo,       in.m_nCarSpeed, in.m_nCarLen,
                             in.m_nCarDirect,  in.m_nMaxSpeed,    in.m_nMinSpeed};
    int32_t* to[] = {&r.nCarNumType, &r.nCarNumColor, &r.nCarColor,  &r.nCarType,  &r.nLogo,    &r.nWayNo,
                     &r.nCarSpeed,   &r.nCarLen,      &r.nCarDirect, &r.nMaxSpeed, &r.nMinSpeed};
    for (size_t i = 0; i < sizeof ints / sizeof ints[0]; ++i)
        *to[i] = static_cast<int32_t>(ints[i]);
    Copy(r.szCaptureDate, in.m_szCaptureDate);
    Copy(r.szOptNote, in.m_szOptNote);
    r.nSeriaNum = static_cast<int32_t>(in.m_nSeriaNum);
    const char* names[6] = {in.m_szPicName1, in.m_szPicName2, in.m_szPicName3,
                            in.m_szPicName4, in.m_szPicName5, in.m_szPicName6};
    for (int i = 0; i < 6; ++i)
        Copy(r.szPicName[i], names[i]);
    r.nUrl[0] = static_cast<int32_t>(in.m_nUrl);
    r.nUrl[1] = static_cast<int32_t>(in.m_nUrl2);
    r.nUrl[2] = static_cast<int32_t>(in.m_nUrl3);
    r.nUrl[3] = static_cast<int32_t>(in.m_nUrl4);
    r.nDataType = static_cast<int32_t>(in.m_nDataType);
}

void FillWriteRequest(const TrafficViolationInfo& r, CFLWriteTrafficViolationRequest& out)
{
    Copy(out.m_szId, r.szId);
    Copy(out.m_szChannelId, r.szChannelId);
    Copy(out.m_szDevName, r.szDevName);
    Copy(out.m_szChnlName, r.szChnlName);
    Copy(out.m_szCarNum, r.szCarNum);
    Copy(out.m_szCaptureDate, r.szCaptureDate);
    Copy(out.m_szOptNote, r.szOptNote);
    char* names[6] = {out.m_szPicName1, out.m_szPicName2, out.m_szPicName3,
                      out.m_szPicName4, out.m_szPicName5, out.m_szPicName6};
    for (int i = 0; i < 6; ++i)
        wbl::DStr::strcpy_x(names[i], sizeof out.m_szPicName1, r.szPicName[i]);
    out.m_nChannelNo = static_cast<uint32_t>(r.nChannelNo);
    out.m_nType = static_cast<uint32_t>(PCSClientMdl::TypeOfAlarmCode(r.nViolationType));
    const int32_t ints[] = {r.nCarNumType, r.nCarNumColor, r.nCarColor, r.nCarType,   r.nLogo,
                            r.nWayNo,      r.nCarSpeed,    r.nCarLen,   r.nCarDirect, r.nMaxSpeed,
                            r.nMinSpeed,   r.nSeriaNum,    r.nUrl[0],   r.nUrl[1],    r.nUrl[2],
                            r.nUrl[3],     r.nDataType};
    uint32_t* to[] = {&out.m_nCarNumType, &out.m_nCarNumColor, &out.m_nCarColor, &out.m_nCarType,
                      &out.m_nLogo,       &out.m_nWayNo,       &out.m_nCarSpeed, &out.m_nCarLen,
                      &out.m_nCarDirect,  &out.m_nMaxSpeed,    &out.m_nMinSpeed, &out.m_nSeriaNum,
                      &out.m_nUrl,        &out.m_nUrl2,        &out.m_nUrl3,     &out.m_nUrl4,
                      &out.m_nDataType};
    for (size_t i = 0; i < sizeof ints / sizeof ints[0]; ++i)
        *to[i] = static_cast<uint32_t>(ints[i]);
}

}  // namespace

int PCSClientMdl::HandleTrafficRequest(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg->GetPayload();
    if (auto* write = msg->Payload<WriteTrafficViolationMsg>()) {
        auto* request = new (std::nothrow) CFLWriteTrafficViolationRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        FillWriteRequest(write->m_info, *request);
        return SendAndWait(request, msg);
    }
    if (auto* query = msg->Payload<QueryTrafficViolationMsg>()) {
        auto* request = new (std::nothrow) CFLQueryTrafficViolationRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        Copy(request->m_szId, query->m_szViolationId);
        return SendAndWait(request, msg);
    }
    if (auto* parking = msg->Payload<ParkingStatusQueryMsg>()) {
        auto* request = new (std::nothrow) CFLOptionRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        parking->m_szDeviceId[sizeof parking->m_szDeviceId - 1] = '\0';
        request->SetOptionName("ParkingStatusRequest");
        request->SetParam("strDevId", parking->m_szDeviceId);
        return SendAndWait(request, msg);
    }
    if (msg->Payload<QueryAllWindingMsg>()) {
        auto* request = new (std::nothrow) CFLCULoadDataRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        request->m_nClientId = 0;
        Copy(request->m_szFileName, "QueryAllWinding");
        return SendAndWait(request, msg);
    }
    if (auto* face = msg->Payload<FaceDataOptMsg>()) {
        auto* request = new (std::nothrow) CFLGeneralJsonTransportRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        PacketRef<CFLMessage> hold(request);
        const int seq = GetHost() ? GetHost()->NewSequence() : 1;
        request->m_nSequence = static_cast<uint32_t>(seq);
        Copy(request->m_szServerAddress, m_strServerIp.c_str());
        request->m_nServerPort = m_nPort;
        request->m_jsonValue = face->m_request;
        if (request->SerializeJson() != 0)
            return RWSDK_RET_SERIALIZE_PDU_FAILED;
        int result = SendLargePacket(request, request->GetJsonText(), request->GetJsonLength());
        if (result == 0)
            PushWaitingMsg(seq, msg);
        return result;
    }
    if (auto* list = msg->Payload<QueryServerListMsg>()) {
        auto* request = new (std::nothrow) CFLGetServersStatusRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        list->m_szDomainId[sizeof list->m_szDomainId - 1] = '\0';
        request->m_nLevel = list->m_nLevel;
        request->m_strDomainID = list->m_szDomainId;
        return SendAndWait(request, msg);
    }
    if (auto* info = msg->Payload<QueryServerInfoBaseMsg>()) {
        auto* request = new (std::nothrow) CFLGetServerDescRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        info->m_szServerCode[sizeof info->m_szServerCode - 1] = '\0';
        info->m_szDomainId[sizeof info->m_szDomainId - 1] = '\0';
        request->m_nServerCode = atoi(info->m_szServerCode);
        request->m_nServerType = info->m_nServerType;
        request->m_strDomainID = info->m_szDomainId;
        return SendAndWait(request, msg);
    }
    if (auto* restart = msg->Payload<RestartServerMsg>()) {
        auto* request = new (std::nothrow) CFLRestartServerRequest;
        if (!request)
            return RWSDK_RET_SENDDATA_EMPTY;
        restart->m_szServerCode[sizeof restart->m_szServerCode - 1] = '\0';
        restart->m_szDomainId[sizeof restart->m_szDomainId - 1] = '\0';
        request->m_nServerCode = atoi(restart->m_szServerCode);
        request->m_nServerType = restart->m_nServerType;
        request->m_strDomainID = restart->m_szDomainId;
        return SendAndWait(request, msg);
    }
    RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] PCSClientMdl: no payload for request %d", payload->m_nTypeId);
    return RWSDK_RET_MSG_EMPTY;
}

bool PCSClientMdl::OnTrafficAnswer(CFLMessage* packet, const char* body, RWSDKMessage* waiting)
{
    const char* text = nullptr;
    int32_t length = 0;
    switch (packet->m_nOperation) {
        case CFLWriteTrafficViolationRequest::kOperation: {
            auto* answer = dynamic_cast<CFLWriteTrafficViolationResponse*>(packet);
            auto* write = waiting->Payload<WriteTrafficViolationMsg>();
            if (answer && write) {
                Copy(write->m_szReserved1, answer->m_szId);
                write->m_nReserved = static_cast<int32_t>(answer->m_nPicNum);
                const char* names[6] = {answer->m_szPicName1, answer->m_szPicName2, answer->m_szPicName3,
                                        answer->m_szPicName4, answer->m_szPicName5, answer->m_szPicName6};
                for (int i = 0; i < 6; ++i)
                    wbl::DStr::strcpy_x(write->m_szReserved2 + 256 * i, 256, names[i]);
            }
            ReturnMsg(waiting, 0);
            return true;
        }
        case CFLQueryTrafficViolationRequest::kOperation: {
            auto* answer = dynamic_cast<CFLQueryTrafficViolationResponse*>(packet);
            auto* query = waiting->Payload<QueryTrafficViolationMsg>();
            if (answer && query && query->m_pRecord)
                FillViolation(*answer, query->m_szViolationId, *query->m_pRecord);
            ReturnMsg(waiting, 0);
            return true;
        }
        case CFLOptionRequest::kOperation: {
            auto* answer = dynamic_cast<CFLOptionResponse*>(packet);
            auto* parking = waiting->Payload<ParkingStatusQueryMsg>();
            if (answer && parking && answer->GetOptionName() == "ParkingStatusResponse")
                ReadParking(answer->Option(), &parking->m_nCount, parking->m_szDeviceId, &parking->m_spaces);
            ReturnMsg(waiting, 0);
            return true;
        }
        case CFLCULoadDataRequest::kOperation: {
            auto* answer = dynamic_cast<CFLCULoadDataResponse*>(packet);
            auto* windings = waiting->Payload<QueryAllWindingMsg>();
            BodyOf(packet, body, &text, &length);
            if (!answer || !windings || length < 1 || answer->ParseBody(text, length) != 0) {
                ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
                return true;
            }
            // The winding document: "WindingInfo" whose children are the windings.
            windings->m_windings.clear();
            wbl::pugi::xml_document doc;
            if (answer->GetData() && doc.load_buffer(answer->GetData(), answer->GetDataLen())) {
                wbl::pugi::xml_node root = doc.child("WindingInfo");
                for (wbl::pugi::xml_node w = root.first_child(); w; w = w.next_sibling()) {
                    WindingInfo info = {};
                    Copy(info.szChannelId, w.attribute("ChnlId").value());
                    info.nLaneId = w.attribute("DriveWayId").as_int();
                    info.nWindingId = w.attribute("WindingId").as_int();
                    Copy(info.szAlarmTime, w.attribute("AlarmTime").value());
                    info.nStatus = w.attribute("Status").as_int();
                    windings->m_windings.push_back(info);
                }
            }
            windings->m_nCount = static_cast<int32_t>(windings->m_windings.size());
            ReturnMsg(waiting, 0);
            return true;
        }
        case CFLGeneralJsonTransportRequest::kOperation: {
            auto* answer = dynamic_cast<CFLJsonPayload*>(packet);
            auto* face = waiting->Payload<FaceDataOptMsg>();
            BodyOf(packet, body, &text, &length);
            if (!answer || !face || answer->DecodeJson(text, static_cast<size_t>(length)) != 0) {
                ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
                return true;
            }
            face->m_answer = answer->m_jsonValue;
            ReturnMsg(waiting, 0);
            return true;
        }
        case CFLGetServersStatusRequest::kOperation: {
            auto* list = waiting->Payload<QueryServerListMsg>();
            BodyOf(packet, body, &text, &length);
            if (list && length > 0) {
                StatusDoc doc;
                doc.Load(text, static_cast<size_t>(length));
                for (wbl::pugi::xml_node n : doc.servers)
                    list->m_servers.push_back(ItemOf(n, false));
                list->m_nServerCount = static_cast<int32_t>(list->m_servers.size());
                for (wbl::pugi::xml_node n : doc.domains) {
                    SubPlatformItem item;
                    Copy(item.szDomainId, n.attribute("domainID").as_string());
                    item.nStatus = n.attribute("status").as_int();
                    list->m_subPlatforms.push_back(item);
                }
                list->m_nSubPlatformCount = static_cast<int32_t>(list->m_subPlatforms.size());
            }
            ReturnMsg(waiting, 0);
            return true;
        }
        case CFLGetServerDescRequest::kOperation: {
            auto* query = waiting->Payload<QueryServerInfoBaseMsg>();
            BodyOf(packet, body, &text, &length);
            if (!query || length < 1) {
                ReturnMsg(waiting, RWSDK_RET_SENDDATA_EMPTY);
                return true;
            }
            StatusDoc doc;
            doc.Load(text, static_cast<size_t>(length));
            wbl::pugi::xml_node first = doc.servers.empty() ? wbl::pugi::xml_node() : doc.servers.front();
            if (first && first.attribute("type").as_int() == query->m_nServerType &&
                first.attribute("code").as_int() == atoi(query->m_szServerCode)) {
                Copy(query->m_szVersion, first.attribute("version").as_string());
                query->m_nStatus = first.attribute("status").as_int();
                query->m_nCpu = first.attribute("cpu").as_int();
                query->m_nMemUsed = first.attribute("memUsed").as_int();
                query->m_nDiskUsed = first.attribute("diskUsed").as_llong();
                query->m_nDiskTotal = first.attribute("diskTotal").as_llong();
                if (auto* pts = dynamic_cast<QueryPTSInfoMsg*>(query)) {
                    IfChild(first, "Device", [&](wbl::pugi::xml_node n) {
                        pts->m_nDevicesActive = n.attribute("activeNum").as_int();
                        pts->m_nDevicesTotal = n.attribute("totalNum").as_int();
                    });
                    IfChild(first, "Channel", [&](wbl::pugi::xml_node n) {
                        pts->m_nChannelsActive = n.attribute("activeNum").as_int();
                    });
                    IfChild(first, "Picture", [&](wbl::pugi::xml_node n) {
                        pts->m_nPictureIn = n.attribute("inputNum").as_int();
                        pts->m_nPictureStorage = n.attribute("storageNum").as_int();
                        pts->m_nPictureOut = n.attribute("outputNum").as_int();
                    });
                    IfChild(first, "Net", [&](wbl::pugi::xml_node n) {
                        pts->m_nNetIn = n.attribute("netIn").as_llong();
                        pts->m_nNetOut = n.attribute("netOut").as_llong();
                    });
                    IfChild(first, "Disk", [&](wbl::pugi::xml_node n) {
                        pts->m_nDiskUsed2 = n.attribute("diskUsed").as_llong();
                        pts->m_nDiskTotal2 = n.attribute("diskTotal").as_llong();
                        const uint64_t used = n.attribute("diskUsed").as_ullong();
                        pts->m_nDiskRatio =
                            used ? static_cast<int64_t>(n.attribute("diskTotal").as_ullong() / used) : 0;
                    });
                } else if (auto* pcs = dynamic_cast<QueryPCSInfoMsg*>(query)) {
                    IfChild(first, "User", [&](wbl::pugi::xml_node n) {
                        pcs->m_nUsers = n.attribute("activeNum").as_int();
                    });
                }
            }
            ReturnMsg(waiting, 0);
            return true;
        }
        case CFLRestartServerRequest::kOperation:
            ReturnMsg(waiting, 0);
            return true;
        default:
            return false;
    }
}

void PCSClientMdl::OnParkingPush(CFLOptionRequest* option)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* out = NewNotice<ParkingStatusNotifyMsg>(msg, RWSDK_CMD_PARKING_STATUS_NOTIFY);
    if (!out)
        return;
    if (ReadParking(option->Option(), &out->m_nCount, out->m_szDeviceId, &out->m_spaces)) {
        DGP::DGroupParser* org = GetHost() ? GetHost()->GetGroupParser(2) : nullptr;
        for (ParkingSpaceInfo& space : out->m_spaces) {
            DGP::BayChannelInfo channel;
            const int index = ToInt(space.szChannel);
            if (org && org->GetChannelInfoByUnit(out->m_szDeviceId, 1, 0, index, channel) == 0)
                Copy(space.szChannel, channel.m_strChannelId.c_str());
        }
    }
    NotifyNotice(msg.get());
}

void PCSClientMdl::OnTrafficFlowPush(CFLMessage* packet)
{
    auto* in = dynamic_cast<CFLTrafficFlowRequest*>(packet);
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* out = NewNotice<ReportTrafficFlowMsg>(msg, RWSDK_CMD_REPORT_TRAFFIC_FLOW);
    if (!in || !out)
        return;
    Copy(out->m_info.szChannelId, in->m_szChannelId);
    Copy(out->m_info.szDirect, in->m_szDirect);
    out->m_info.nInterval = in->m_nInterval;
    out->m_info.nType = in->m_nType;
    out->m_info.nTime = in->m_nTime;
    NotifyNotice(msg.get());
}

void PCSClientMdl::OnDevTrafficFlowPush(CFLMessage* packet)
{
    auto* in = dynamic_cast<CFLDevTrafficFlowRequest*>(packet);
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* out = NewNotice<ReportDevTrafficFlowMsg>(msg, RWSDK_CMD_REPORT_DEV_TRAFFIC_FLOW);
    if (!in || !out)
        return;
    DevTrafficFlowInfo& r = out->m_info;
    // A report of more lanes than there is room for keeps its count; its
    // first eight lanes are passed on.
    r.nLaneCount = static_cast<uint16_t>(in->m_nTrafficLaneNum);
    const int lanes = in->UsedLanes();
    for (int i = 0; i < lanes && i < DevTrafficFlowInfo::MAX_LANES; ++i) {
        const TrafficLaneFlowRecord& a = in->m_lanes[i];
        LaneFlowInfo& b = r.lanes[i];
        b.nDateTime = a.nDateTime;
        b.nDetectorId = a.nDetectorID;
        b.nVolume = a.nVolume;
        b.nFlowRate = a.nFlowRate;
        b.fAverageSpeed = a.fAverageSpeed;
        b.fTimeOccupancy = a.fTimeOccupancy;
        b.fTimeHeadway = a.fTimeHeadway;
        b.fLength = a.fLength;
        b.fBackOfQueue = a.fBackOfQueue;
        b.fTravelTime = a.fTravelTime;
        b.fDelay = a.fDelay;
        b.nMotoVehicles = a.nMotoVehicles;
        b.nSmallVehicles = a.nSmallVehicles;
        b.nMediumVehicles = a.nMediumVehicles;
        b.nLargeVehicles = a.nLargeVehicles;
        b.nLongVehicles = a.nLongVehicles;
        b.nState = a.nState;
        b.nFlow = a.nFlow;
        b.nPeriod = a.nPeriod;
        b.nDrivingDir = a.nDrivingDir;
        b.nDirection = a.nDirection;
        b.nPeriodBySeconds = a.nPeriodBySeconds;
    }
    Copy(r.szChannelId, in->m_szChannelId);
    Copy(r.szDirect, in->m_szDirect);
    NotifyNotice(msg.get());
}

void PCSClientMdl::OnServerStatusPush(CFLMessage* packet, const char* body)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    if (length < 1)
        return;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNotice<ServerStatusNotifyMsg>(msg, RWSDK_CMD_SERVER_STATUS_NOTIFY);
    if (!notice)
        return;
    StatusDoc doc;
    doc.Load(text, static_cast<size_t>(length));
    Copy(notice->m_szDomainId, doc.platform.attribute("domainID").as_string());
    Copy(notice->m_szVersion, doc.platform.attribute("version").as_string());
    notice->m_nPlatformStatus = doc.platform.attribute("status").as_int();
    for (wbl::pugi::xml_node n : doc.servers)
        notice->m_servers.push_back(ItemOf(n, true));
    notice->m_nServerCount = static_cast<int32_t>(notice->m_servers.size());
    NotifyNotice(msg.get());
}

void PCSClientMdl::OnJsonPush(CFLMessage* packet, const char* body)
{
    auto* in = dynamic_cast<CFLJsonPayload*>(packet);
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    if (!in || in->DecodeJson(text, static_cast<size_t>(length)) != 0)
        return;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNotice<BayGeneralJsonNotifyMsg>(msg, RWSDK_CMD_BAY_GENERAL_JSON_NOTIFY);
    if (!notice)
        return;
    notice->m_value = in->m_jsonValue;
    NotifyNotice(msg.get());
}

}  // namespace RWSdk
