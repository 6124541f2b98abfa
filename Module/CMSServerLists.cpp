// The CMS module's server lists, server addresses and device-server queries.
#include <cstring>
#include <new>

#include "Module/CMSClientMdl.h"
#include "Module/PacketRef.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/GetServerListMsg.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/QueryDevServerMsg.h"
#include "cfl/client/CFLCUGetDevDms.h"
#include "cfl/client/CFLCUGetServerList.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// Keeps a text and its length together: a given body is measured by m_nContentLength, the packet's
// own m_body by m_nBodyLength. Pairing one text with the other's length would make the decoder
// read the wrong number of bytes.
const char* AnswerBody(CFLMessage* packet, const char* body, int32_t* length)
{
    HTTPCommon& http = packet->Http();
    if (body) {
        *length = http.m_nContentLength;
        return body;
    }
    *length = http.m_nBodyLength;
    return http.m_body;
}
}  // namespace

// The result is copied while m_mutex is held, so the caller gets a string of its own and needs no
// lock to use it.
std::string CMSClientMdl::GetCmsServerHost()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_strCmsHost;
}

std::string CMSClientMdl::GetGatewayHost()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_gateway.ip;
}

int CMSClientMdl::GetGatewayPort()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_gateway.port;
}

// Sends one message for each kind to this module's own handling. The module passed as the first
// argument of PostMsg depends on the kind: 12 picks RWSDK_MDL_PCS, 28 picks RWSDK_MDL_SCS, and
// other kinds pick RWSDK_MDL_SERVER_MGR. A kind whose module is absent is skipped and the rest
// still go out.
void CMSClientMdl::RequestServerLists()
{
    IRWSDKHost* host = GetHost();
    if (!host)
        return;
    for (int kind : GetServerListKinds()) {
        int replyKind = kind == 12 ? RWSDK_MDL_PCS : kind == 28 ? RWSDK_MDL_SCS : RWSDK_MDL_SERVER_MGR;
        IRWSDKModule* reply = host->GetModule(replyKind);
        if (!reply)
            continue;
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_GET_SERVER_LIST));
        // A failed allocation and a message without this payload both end as a null list, so the
        // one test below covers the two cases.
        auto* list = msg ? msg->Payload<GetServerListMsg>() : nullptr;
        if (!list)
            continue;
        list->m_nServerType = kind;
        IRWSDKModule* self = this;
        PostMsg(reply, msg.get(), self, false);
    }
}

// Failures before the send come back as the return value; after that the result is whatever
// SendAndWait gives. OnServerListResponse later finds the requested kind in the waiting message's
// payload.
int CMSClientMdl::HandleGetServerList(RWSDKMessage* msg)
{
    auto* list = msg->Payload<GetServerListMsg>();
    if (!list)
        return RWSDK_RET_MSG_EMPTY;
    CFLCUGetServerListRequest* request = new (std::nothrow) CFLCUGetServerListRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_nType = static_cast<uint32_t>(list->m_nServerType);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnServerListResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* list = waiting->Payload<GetServerListMsg>();
    auto* answer = dynamic_cast<CFLCUGetServerListResponse*>(packet);
    if (!list || !answer) {
        // Another request of this operation (the server descriptions) is not handled here.
        ReturnMsg(waiting, 0);
        return 0;
    }
    // The kind comes from the waiting message, that is from what was asked; it steers both the
    // decoding and what is stored below.
    const int kind = list->m_nServerType;
    int32_t length = 0;
    const char* text = AnswerBody(packet, body, &length);
    // A failed decode is only logged. The loops below then run over whatever the answer holds and
    // the message still returns 0, so a result of 0 does not prove that a list was read.
    if (answer->DecodeServerList(text, length, static_cast<uint32_t>(kind)) == -1)
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl server list of kind %d: no list", kind);
    for (const auto& server : answer->m_mapAddresses) {
        // Indexing creates the entry, so a server without addresses still appears in m_addrs with
        // an empty vector.
        std::vector<ServerAddress>& addrs = list->m_addrs[server.first];
        for (const CFLServerAddress& a : server.second) {
            ServerAddress out{};
            wbl::DStr::strcpy_x(out.szIp, 46, a.szHost);  // at most 45 characters
            out.nPort = a.nPort;
            addrs.push_back(out);
            if (kind == 103) {
                // Every gateway address in turn: the last one listed stays.
                m_mgw.ip = out.szIp;
                m_mgw.port = out.nPort;
                // The lock covers the copy into m_gateway, the member that GetGatewayHost and
                // GetGatewayPort read under the same mutex. Neither getter can meet a half-written
                // value.
                wbl::DMutexGuard guard(m_mutex);
                m_gateway = m_mgw;
            }
            // One address is kept for each kind, and HandleGetServerInfo answers from it. With two
            // addresses in the answer, the second visited replaces the first, while m_addrs keeps
            // both.
            m_serversByKind[kind] = KnownServer{out.szIp, out.nPort};
            if (kind == 4 || kind == 11 || kind == 16)
                AddServerAddr(out.szIp);
        }
    }
    list->m_orgCodes.insert(answer->m_mapOrgCodes.begin(), answer->m_mapOrgCodes.end());
    // The notice has the message's own layout: the servers as a list and by
    // server id; the answer's text pairs stay in the list message, since the
    // notice has no field for them and its readers take only addresses.
    if (kind == 105 && GetHost() && GetHost()->GetCallbackQueue()) {
        wbl::DRefPtr<RWSDKMessage> notice(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SPM_SERVER_LIST));
        if (auto* spm = notice ? notice->Payload<GetSPMServerListMsg>() : nullptr) {
            spm->m_nServerType = kind;
            for (const auto& server : list->m_addrs)
                for (const ServerAddress& a : server.second) {
                    ServerAddrInfo info;
                    info.m_strIp = a.szIp;
                    info.m_nPort = a.nPort;
                    spm->m_addrs.push_back(info);
                    spm->m_addrsByCode[server.first].push_back(info);
                }
            PostMsg(nullptr, notice.get(), GetHost()->GetCallbackQueue(), true);
        }
    }
    // Comes last because list points into this message, and the steps above still fill and read
    // it.
    ReturnMsg(waiting, 0);
    return 0;
}

// Answers from m_serversByKind without sending a request, so a kind is known only after
// OnServerListResponse has stored an address for it. ReturnMsg is called on success only; the
// failures are reported by the return value.
int CMSClientMdl::HandleGetServerInfo(RWSDKMessage* msg)
{
    auto* info = msg->Payload<GetServerInfoMsg>();
    if (!info)
        return RWSDK_RET_MSG_EMPTY;
    if (!IsLogined())
        return RWSDK_RET_ALREADY_LOGOUT;
    auto it = m_serversByKind.find(info->m_nServerType);
    if (it == m_serversByKind.end())
        return RWSDK_RET_CMS_STATUS_BASE + 524;
    wbl::DStr::strcpy_x(info->m_szServerIp, sizeof info->m_szServerIp, it->second.ip.c_str());
    info->m_nServerPort = it->second.port;
    ReturnMsg(msg, 0);
    return 0;
}

// Sends the device id together with the user id in m_nId; the sub kind travels in the request's
// m_nReserved field. OnDevDmsResponse writes the answer into the same type of payload.
int CMSClientMdl::HandleQueryDevServer(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryDevServerMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    CFLCUGetDevDmsRequest* request = new (std::nothrow) CFLCUGetDevDmsRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_nUserId = m_nId;
    wbl::DStr::strcpy_x(request->m_szDevId, sizeof request->m_szDevId, query->m_szDeviceId);
    request->m_nReserved = static_cast<uint32_t>(query->m_nSubKind);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnDevDmsResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* query = waiting->Payload<QueryDevServerMsg>();
    auto* answer = dynamic_cast<CFLCUGetDevDmsResponse*>(packet);
    if (query && answer) {
        wbl::DStr::strcpy_x(query->m_szServerId, sizeof query->m_szServerId, answer->m_szDmsId);
        wbl::DStr::strcpy_x(query->m_szServerInfo, sizeof query->m_szServerInfo, answer->m_szDmsAddr);
    }
    // The condition groups as (query && answer), so 0 is returned only when both were there and
    // the two texts above were copied.
    ReturnMsg(waiting, query && answer ? 0 : RWSDK_RET_DECODE_PDU_FAILED);
    return 0;
}

// Changes only the local flag and sends no request; a nonzero m_bEnable counts as on.
int CMSClientMdl::HandleSetSyncTime(RWSDKMessage* msg)
{
    auto* sync = msg->Payload<SetSyncTimeMsg>();
    if (!sync)
        return RWSDK_RET_MSG_EMPTY;
    m_bSyncTime = sync->m_bEnable != 0;
    ReturnMsg(msg, 0);
    return 0;
}

}  // namespace RWSdk
