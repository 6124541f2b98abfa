#include "Src/RWSDKServerInfo.h"

#include "Src/msg/ServerInfoMsg.h"

namespace RWSdk {

namespace {
// The server-information request of each server type.
const struct ServerInfoType {
    int serverType;
    int typeId;
} kServerInfoTypes[] = {
    {RWSDK_SERVER_SS, RWSDK_CMD_QUERY_SS_INFO},   {RWSDK_SERVER_MTS, RWSDK_CMD_QUERY_MTS_INFO},
    {RWSDK_SERVER_CMS, RWSDK_CMD_QUERY_CMS_INFO}, {RWSDK_SERVER_DMS, RWSDK_CMD_QUERY_DMS_INFO},
    {RWSDK_SERVER_VMS, RWSDK_CMD_QUERY_VMS_INFO}, {RWSDK_SERVER_PCS, RWSDK_CMD_QUERY_PCS_INFO},
    {RWSDK_SERVER_PTS, RWSDK_CMD_QUERY_PTS_INFO}, {RWSDK_SERVER_ADS, RWSDK_CMD_QUERY_ADS_INFO},
};

int InfoTypeOf(int serverType)
{
    for (const ServerInfoType& t : kServerInfoTypes)
        if (t.serverType == serverType)
            return t.typeId;
    return -1;
}
}  // namespace

IRWSDKModule* RWSDKServerInfo::ModuleFor(int serverType) const
{
    bool pcs = serverType == RWSDK_SERVER_PCS || serverType == RWSDK_SERVER_PTS;
    return Module(pcs ? RWSDK_MDL_PCS : RWSDK_MDL_CMS);
}

int RWSDKServerInfo::QueryServerList(const char* domainId, int level)
{
    if (!domainId)
        return -1;
    return SendRequest<QueryServerListMsg>(RWSDK_CMD_QUERY_SERVER_LIST, Module(RWSDK_MDL_TRANSIT),
                                           GATE_CMS_LOGGED_IN, [&](QueryServerListMsg& p) {
                                               CopyText(p.m_szDomainId, domainId);
                                               p.m_nLevel = level;
                                           });
}

int RWSDKServerInfo::QueryServerInfo(const char* domainId, const char* serverCode, int serverType)
{
    if (!domainId || !serverCode)
        return -1;
    int typeId = InfoTypeOf(serverType);
    if (typeId < 0)
        return -1;
    return SendRequest<QueryServerInfoBaseMsg>(typeId, ModuleFor(serverType), GATE_LOGGED_IN,
                                               [&](QueryServerInfoBaseMsg& p) {
                                                   CopyText(p.m_szDomainId, domainId);
                                                   CopyText(p.m_szServerCode, serverCode);
                                                   p.m_nServerType = serverType;
                                               });
}

int RWSDKServerInfo::RestartServer(const char* domainId, const char* serverCode, int serverType)
{
    if (!domainId || !serverCode)
        return -1;
    return SendRequest<RestartServerMsg>(RWSDK_CMD_RESTART_SERVER, ModuleFor(serverType), GATE_LOGGED_IN,
                                         [&](RestartServerMsg& p) {
                                             CopyText(p.m_szDomainId, domainId);
                                             CopyText(p.m_szServerCode, serverCode);
                                             p.m_nServerType = serverType;
                                             return InfoTypeOf(serverType) >= 0;
                                         });
}

}  // namespace RWSdk
