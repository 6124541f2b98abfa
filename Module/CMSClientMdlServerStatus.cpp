// The CMS module's server status: the server list of a domain, the
// description of one server, restarts, and the status reports the CMS
// pushes, all carrying the "ServersStatus" document.
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Module/CMSClientMdlRows.h"
#include "Src/msg/ServerInfoMsg.h"
#include "cfl/further/CFLGetServerDesc.h"
#include "cfl/further/CFLGetServersStatus.h"
#include "cfl/further/CFLReportServerStatus.h"
#include "cfl/further/CFLRestartServer.h"
#include "wbl/doc/pugi.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// One "Server" of the document, with the first child of each kind it has.
struct ServerEntry {
    wbl::pugi::xml_node node;
    int32_t Int(const char* name) const { return node.attribute(name).as_int(); }
    int64_t Long(const char* name) const { return node.attribute(name).as_llong(); }
    std::string Text(const char* name) const { return node.attribute(name).as_string(); }
    wbl::pugi::xml_node Child(const char* name) const { return node.child(name); }
};

struct StatusDoc {
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node platform;
    std::vector<ServerEntry> servers;
    std::vector<wbl::pugi::xml_node> domains;

    void Load(const char* text, size_t length)
    {
        if (!doc.load_buffer(text, length))
            return;  // no entries
        platform = doc.child("ServersStatus").child("Platform");
        for (wbl::pugi::xml_node n = platform.child("Server"); n; n = n.next_sibling("Server"))
            servers.push_back({n});
        for (wbl::pugi::xml_node n = platform.child("Platform"); n; n = n.next_sibling("Platform"))
            domains.push_back(n);
    }
};

ServerStatusItem ItemOf(const ServerEntry& entry, bool brief)
{
    ServerStatusItem item;
    item.nType = entry.Int("type");
    snprintf(item.szCode, sizeof item.szCode, "%d", entry.Int("code"));
    item.nStatus = entry.Int("status");
    if (!brief) {
        wbl::DStr::strcpy_x(item.szName, sizeof item.szName, entry.Text("name").c_str());
        wbl::DStr::strcpy_x(item.szOrg, sizeof item.szOrg, entry.Text("org").c_str());
        wbl::DStr::strcpy_x(item.szIp, sizeof item.szIp, entry.Text("ip").c_str());
        item.nPort = entry.Int("port");
    }
    return item;
}

void CommonFields(const ServerEntry& entry, QueryServerInfoBaseMsg& to)
{
    wbl::DStr::strcpy_x(to.m_szVersion, sizeof to.m_szVersion, entry.Text("version").c_str());
    to.m_nStatus = entry.Int("status");
    to.m_nCpu = entry.Int("cpu");
    to.m_nMemUsed = entry.Int("memUsed");
    to.m_nDiskUsed = entry.Long("diskUsed");
    to.m_nDiskTotal = entry.Long("diskTotal");
}

bool Matches(const ServerEntry& entry, const QueryServerInfoBaseMsg& query)
{
    return entry.Int("type") == query.m_nServerType && entry.Int("code") == atoi(query.m_szServerCode);
}

template <class T>
void IfChild(const ServerEntry& entry, const char* name, T&& fill)
{
    if (wbl::pugi::xml_node child = entry.Child(name))
        fill(child);
}
}  // namespace

const CMSClientMdl::RowGroup& CMSClientMdl::ServerStatusGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_QUERY_SERVER_LIST, &CMSClientMdl::HandleQueryServerList},
        {RWSDK_CMD_QUERY_CMS_INFO, &CMSClientMdl::HandleQueryServerDesc},
        {RWSDK_CMD_QUERY_DMS_INFO, &CMSClientMdl::HandleQueryServerDesc},
        {RWSDK_CMD_QUERY_ADS_INFO, &CMSClientMdl::HandleQueryServerDesc},
        {RWSDK_CMD_QUERY_MTS_INFO, &CMSClientMdl::HandleQueryServerDesc},
        {RWSDK_CMD_QUERY_SS_INFO, &CMSClientMdl::HandleQueryServerDesc},
        {RWSDK_CMD_QUERY_VMS_INFO, &CMSClientMdl::HandleQueryServerDesc},
        {RWSDK_CMD_RESTART_SERVER, &CMSClientMdl::HandleRestartServer},
    };
    static const AnswerRow kAnswers[] = {
        {CFLGetServersStatusRequest::kOperation, &CMSClientMdl::OnServersStatusResponse},
        {CFLGetServerDescRequest::kOperation, &CMSClientMdl::OnServerDescResponse},
        {CFLRestartServerRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
    };
    static const NoticeRow kNotices[] = {
        {CFLReportServerStatusRequest::kOperation, &CMSClientMdl::OnReportServerStatus},
    };
    static const RowGroup group = {kRequests, kAnswers, {}, kNotices};
    return group;
}

int CMSClientMdl::HandleQueryServerList(RWSDKMessage* msg)
{
    auto* list = msg->Payload<QueryServerListMsg>();
    if (!list)
        return RWSDK_RET_MSG_EMPTY;
    list->m_szDomainId[sizeof list->m_szDomainId - 1] = '\0';
    auto* request = new (std::nothrow) CFLGetServersStatusRequest;
    if (request) {
        request->m_nLevel = list->m_nLevel;
        request->m_strDomainID = list->m_szDomainId;
    }
    return SendAndWait(request, msg, nullptr, false);
}

int CMSClientMdl::HandleQueryServerDesc(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryServerInfoBaseMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    query->m_szServerCode[sizeof query->m_szServerCode - 1] = '\0';
    query->m_szDomainId[sizeof query->m_szDomainId - 1] = '\0';
    auto* request = new (std::nothrow) CFLGetServerDescRequest;
    if (request) {
        request->m_nServerCode = atoi(query->m_szServerCode);
        request->m_nServerType = query->m_nServerType;
        request->m_strDomainID = query->m_szDomainId;
    }
    return SendAndWait(request, msg, nullptr, false);
}

int CMSClientMdl::HandleRestartServer(RWSDKMessage* msg)
{
    auto* restart = msg->Payload<RestartServerMsg>();
    if (!restart)
        return RWSDK_RET_MSG_EMPTY;
    restart->m_szServerCode[sizeof restart->m_szServerCode - 1] = '\0';
    restart->m_szDomainId[sizeof restart->m_szDomainId - 1] = '\0';
    auto* request = new (std::nothrow) CFLRestartServerRequest;
    if (request) {
        request->m_nServerCode = atoi(restart->m_szServerCode);
        request->m_nServerType = restart->m_nServerType;
        request->m_strDomainID = restart->m_szDomainId;
    }
    return SendAndWait(request, msg, nullptr, false);
}

int CMSClientMdl::OnServersStatusResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* list = waiting->Payload<QueryServerListMsg>();
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    if (!list || length < 1) {
        ReturnMsg(waiting, RWSDK_RET_SENDDATA_EMPTY);
        return 0;
    }
    StatusDoc doc;
    doc.Load(text, static_cast<size_t>(length));
    wbl::DStr::strcpy_x(list->m_szVersion, sizeof list->m_szVersion,
                        doc.platform.attribute("version").as_string());
    list->m_nPlatformStatus = doc.platform.attribute("status").as_int();
    list->m_servers.clear();
    for (const ServerEntry& entry : doc.servers)
        list->m_servers.push_back(ItemOf(entry, false));
    list->m_nServerCount = static_cast<int32_t>(list->m_servers.size());
    list->m_subPlatforms.clear();
    for (const wbl::pugi::xml_node& domain : doc.domains) {
        SubPlatformItem item;
        wbl::DStr::strcpy_x(item.szDomainId, sizeof item.szDomainId,
                            domain.attribute("domainID").as_string());
        item.nStatus = domain.attribute("status").as_int();
        list->m_subPlatforms.push_back(item);
    }
    list->m_nSubPlatformCount = static_cast<int32_t>(list->m_subPlatforms.size());
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::OnServerDescResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* query = waiting->Payload<QueryServerInfoBaseMsg>();
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    if (!query || length < 1) {
        ReturnMsg(waiting, RWSDK_RET_SENDDATA_EMPTY);
        return 0;
    }
    StatusDoc doc;
    doc.Load(text, static_cast<size_t>(length));
    const int type = query->m_nTypeId;
    // Which entries count depends on the kind (the first only, all, or up
    // to the first match).
    for (size_t i = 0; i < doc.servers.size(); ++i) {
        const ServerEntry& entry = doc.servers[i];
        const bool onlyFirst = type != RWSDK_CMD_QUERY_ADS_INFO && type != RWSDK_CMD_QUERY_MTS_INFO;
        if (onlyFirst && i > 0)
            break;
        if (!Matches(entry, *query))
            continue;
        CommonFields(entry, *query);
        if (auto* cms = dynamic_cast<QueryCMSInfoMsg*>(query)) {
            IfChild(entry, "User",
                    [&](wbl::pugi::xml_node n) { cms->m_nUsers = n.attribute("activeNum").as_int(); });
        } else if (auto* dms = dynamic_cast<QueryDMSInfoMsg*>(query)) {
            IfChild(entry, "Device", [&](wbl::pugi::xml_node n) {
                dms->m_nDevicesActive = n.attribute("activeNum").as_int();
                dms->m_nDevicesTotal = n.attribute("totalNum").as_int();
            });
            IfChild(entry, "Channel", [&](wbl::pugi::xml_node n) {
                dms->m_nChannelsActive = n.attribute("activeNum").as_int();
            });
            IfChild(entry, "Alarm",
                    [&](wbl::pugi::xml_node n) { dms->m_nAlarmsTotal = n.attribute("totalNum").as_int(); });
        } else if (auto* ads = dynamic_cast<QueryADSInfoMsg*>(query)) {
            IfChild(entry, "Alarm",
                    [&](wbl::pugi::xml_node n) { ads->m_nAlarmsTotal = n.attribute("totalNum").as_int(); });
        } else if (auto* mts = dynamic_cast<QueryMTSInfoMsg*>(query)) {
            IfChild(entry, "Stream", [&](wbl::pugi::xml_node n) {
                mts->m_nStreamsIn = n.attribute("inputNum").as_int();
                mts->m_nStreamsOut = n.attribute("outputNum").as_int();
            });
            IfChild(entry, "Net", [&](wbl::pugi::xml_node n) {
                mts->m_nNetIn = n.attribute("netIn").as_llong();
                mts->m_nNetOut = n.attribute("netOut").as_llong();
            });
            break;  // the first match ends the search
        } else if (auto* ss = dynamic_cast<QuerySSInfoMsg*>(query)) {
            IfChild(entry, "Record", [&](wbl::pugi::xml_node n) {
                ss->m_nRecordIn = n.attribute("inputNum").as_int();
                ss->m_nRecordStorage = n.attribute("storageNum").as_int();
                ss->m_nRecordOut = n.attribute("outputNum").as_int();
            });
            IfChild(entry, "Net", [&](wbl::pugi::xml_node n) {
                ss->m_nNetIn = n.attribute("netIn").as_llong();
                ss->m_nNetOut = n.attribute("netOut").as_llong();
            });
            IfChild(entry, "Disk", [&](wbl::pugi::xml_node n) {
                ss->m_nDiskIn = n.attribute("diskIn").as_llong();
                ss->m_nDiskOut = n.attribute("diskOut").as_llong();
                ss->m_nDiskUsed2 = n.attribute("diskUsed").as_llong();
                ss->m_nDiskTotal2 = n.attribute("diskTotal").as_llong();
                const uint64_t used = n.attribute("diskUsed").as_ullong();
                ss->m_nDiskRatio =
                    used ? static_cast<int64_t>(n.attribute("diskTotal").as_ullong() / used) : 0;
            });
        } else if (auto* vms = dynamic_cast<QueryVMSInfoMsg*>(query)) {
            IfChild(entry, "Device", [&](wbl::pugi::xml_node n) {
                vms->m_nDevicesActive = n.attribute("activeNum").as_int();
                vms->m_nDevicesTotal = n.attribute("totalNum").as_int();
            });
        }
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::OnReportServerStatus(CFLMessage* packet, const char* body)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    if (length < 1)
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<ServerStatusNotifyMsg>(msg, RWSDK_CMD_SERVER_STATUS_NOTIFY);
    if (!notice)
        return -1;
    StatusDoc doc;
    doc.Load(text, static_cast<size_t>(length));
    wbl::DStr::strcpy_x(notice->m_szDomainId, sizeof notice->m_szDomainId,
                        doc.platform.attribute("domainID").as_string());
    wbl::DStr::strcpy_x(notice->m_szVersion, sizeof notice->m_szVersion,
                        doc.platform.attribute("version").as_string());
    notice->m_nPlatformStatus = doc.platform.attribute("status").as_int();
    for (const ServerEntry& entry : doc.servers)
        notice->m_servers.push_back(ItemOf(entry, true));
    notice->m_nServerCount = static_cast<int32_t>(notice->m_servers.size());
    return Notify(msg.get());
}

}  // namespace RWSdk
