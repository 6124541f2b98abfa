#include "Module/PESClientSession.h"

#include <cstdio>
#include <new>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Module/PESClientMdl.h"
#include "Module/PacketRef.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/ServerLoginMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUDoorProgram.h"
#include "cfl/client/CFLCUEnvQuery.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

PESClientSession::PESClientSession(PESClientMdl* owner, IRWSDKHost* host,
                                   const std::vector<ServerAddress>& addrs, const char* serverId,
                                   uint32_t userId, wbl::DNetEngine* engine)
    : ServerModuleSession("PESClientSession", RWSDK_CMD_SERVER_DIS_CONNECT, owner, host, addrs, serverId,
                          userId, engine)
{
}

int PESClientSession::SendLogin()
{
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SERVER_LOGIN));
    if (!msg || !msg->Payload<ServerLoginMsg>())
        return -1;
    auto* request = new (std::nothrow) CFLCUConnectToDMSRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_nClientId = m_nId;
    request->m_nExtend = 1;
    return SendAndWait(request, msg.get());
}

int PESClientSession::SendJsonTransport(GeneralJsonTransportMsg* json)
{
    if (!json->m_request.isObject() && !json->m_request.isNull())
        return -1;  // "id" can only be set on an object
    CFLMessage* packet = nullptr;
    if (json->m_nTransportType == RWSDK_JSON_REQUEST || json->m_nTransportType == RWSDK_JSON_NO_ANSWER)
        packet = new (std::nothrow) CFLGeneralJsonTransportRequest;
    else if (json->m_nTransportType == RWSDK_JSON_ANSWER)
        packet = new (std::nothrow) CFLGeneralJsonTransportResponse;
    else
        return -1;
    if (!packet)
        return -1;
    json->m_request["id"] = json->m_nSequence;
    if (auto* payload = dynamic_cast<CFLJsonPayload*>(packet))
        payload->m_jsonValue = json->m_request;
    wbl::Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    const std::string text = wbl::Json::writeString(compact, json->m_request);
    // The module keeps the request waiting under its "id".
    return SendWithSequence(packet, nullptr, json->m_nSequence, true, text.c_str(),
                            static_cast<int>(text.size()));
}

std::string PESClientSession::ResolveSource(IRWSDKHost* host, const char* id, int unitType)
{
    char device[64] = {};
    int channel = 0;
    if (!id || sscanf(id, "%63[^$]$%d", device, &channel) != 2)
        return id ? id : "";
    DGP::DGroupParser* org = host ? host->GetGroupParser(2) : nullptr;
    if (!org)
        return std::string();
    if (unitType == DGP::UNIT_DOOR_CTRL) {
        DGP::DoorCtrlChannelInfo record;
        if (org->GetChannelInfoByUnit(device, unitType, 0, channel, record) == 0)
            return record.m_strChannelId;
    } else {
        DGP::AlarmInChannelInfo record;
        if (org->GetChannelInfoByUnit(device, unitType, 0, channel, record) == 0)
            return record.m_strChannelId;
    }
    return std::string();
}

bool PESClientSession::Handles(int typeId)
{
    return typeId == RWSDK_CMD_SET_DOOR_CMD || typeId == RWSDK_CMD_SET_ROAD_GATE_CMD ||
           typeId == RWSDK_CMD_QUERY_DEF_INFO || typeId == RWSDK_CMD_QUERY_DOOR_INFO || IsMoreType(typeId);
}

int PESClientSession::HandleRequest(RWSDKMessage* msg)
{
    if (IsMoreType(msg->GetPayload()->m_nTypeId))
        return HandleMoreRequest(msg);
    switch (msg->GetPayload()->m_nTypeId) {
        case RWSDK_CMD_SET_DOOR_CMD:
        case RWSDK_CMD_SET_ROAD_GATE_CMD:
            return HandleDoorCmd(msg);
        case RWSDK_CMD_QUERY_DEF_INFO: {
            auto* query = msg->Payload<QueryDefInfoMsg>();
            return query ? HandleEnvQuery(msg, query->m_szHostId, 103, 1) : RWSDK_RET_MSG_EMPTY;
        }
        case RWSDK_CMD_QUERY_DOOR_INFO: {
            auto* query = msg->Payload<QueryDoorInfoMsg>();
            return query ? HandleEnvQuery(msg, query->m_szDeviceId, 101, 5) : RWSDK_RET_MSG_EMPTY;
        }
        default:
            return RWSDK_RET_MSG_INVALID_CMD;
    }
}

int PESClientSession::HandleDoorCmd(RWSDKMessage* msg)
{
    auto* door = msg->Payload<SetDoorCmdMsg>();
    if (!door)
        return RWSDK_RET_MSG_EMPTY;
    DGP::DGroupParser* org = m_pHost ? m_pHost->GetGroupParser(2) : nullptr;
    DGP::DoorCtrlChannelInfo record;
    if (!org || org->GetChannelInfo(door->m_szChannelId, record) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    auto* request = new (std::nothrow) CFLCUDoorProgramRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    snprintf(request->m_szDeviceId, sizeof request->m_szDeviceId, "%s$%d", record.m_strDevCode.c_str(),
             record.m_nChannelIndex);
    request->m_nType = static_cast<uint32_t>(door->m_nCommand);
    request->m_nStartTime = static_cast<uint32_t>(door->m_nStartTime);
    request->m_nEndTime = static_cast<uint32_t>(door->m_nEndTime);
    request->m_nUserId = 0;
    if (request->EncodeBody() != 0)
        return RWSDK_RET_PES_ENCODE_DCTRL_FAILED;
    return SendAndWait(request, msg, true, request->GetBody(), request->GetBodyLength());
}

int PESClientSession::HandleEnvQuery(RWSDKMessage* msg, const char* id, uint32_t devType, uint32_t subType)
{
    auto* request = new (std::nothrow) CFLCUEnvQueryRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, id);
    request->m_nDevType = devType;
    request->m_nSubType = subType;
    return SendAndWait(request, msg);
}

}  // namespace RWSdk
