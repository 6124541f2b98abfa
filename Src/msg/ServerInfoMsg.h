#pragma once

#include <cstdint>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Server lists, server status and restarts of a platform domain.

// Server type codes.
enum rwsdk_server_type_e {
    RWSDK_SERVER_SS = 1,
    RWSDK_SERVER_MTS = 2,
    RWSDK_SERVER_CMS = 3,
    RWSDK_SERVER_DMS = 4,
    RWSDK_SERVER_VMS = 6,
    RWSDK_SERVER_PCS = 12,
    RWSDK_SERVER_PTS = 13,
    RWSDK_SERVER_ADS = 16,
};

struct ServerStatusItem {
    int32_t nType = 0;
    char szCode[64] = {};  // the integer code as decimal text
    int32_t nStatus = 0;
    char szName[150] = {};
    char szOrg[270] = {};
    char szIp[46] = {};
    int32_t nPort = 0;
};

struct SubPlatformItem {
    char szDomainId[64] = {};
    int32_t nStatus = 0;
};

class QueryServerListMsg : public RWSDKCBMessage {
public:
    QueryServerListMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_SERVER_LIST, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szDomainId[64] = {};
    int32_t m_nLevel = 1;
    int32_t m_nStage = 0;  // media transit's step
    // Answer: the CMS's servers first, then the PCS's.
    char m_szVersion[64] = {};
    int32_t m_nPlatformStatus = 0;
    int32_t m_nServerCount = 0;
    std::vector<ServerStatusItem> m_servers;
    int32_t m_nSubPlatformCount = 0;
    std::vector<SubPlatformItem> m_subPlatforms;
};

class QueryServerInfoBaseMsg : public RWSDKCBMessage {
public:
    char m_szServerCode[64] = {};
    char m_szDomainId[64] = {};
    int32_t m_nServerType = 0;
    // Answer
    int32_t m_nStatus = 0;
    char m_szVersion[64] = {};
    int32_t m_nCpu = 0;
    int32_t m_nMemUsed = 0;
    int64_t m_nDiskUsed = 0;
    int64_t m_nDiskTotal = 0;

protected:
    explicit QueryServerInfoBaseMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class QueryCMSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QueryCMSInfoMsg() : QueryServerInfoBaseMsg(RWSDK_CMD_QUERY_CMS_INFO) {}
    int32_t m_nUsers = 0;
};

class QueryDMSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QueryDMSInfoMsg() : QueryServerInfoBaseMsg(RWSDK_CMD_QUERY_DMS_INFO) {}
    int32_t m_nDevicesActive = 0;
    int32_t m_nDevicesTotal = 0;
    int32_t m_nChannelsActive = 0;
    int64_t m_nAlarmsTotal = 0;
};

class QueryADSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QueryADSInfoMsg() : QueryServerInfoBaseMsg(RWSDK_CMD_QUERY_ADS_INFO) {}
    int64_t m_nAlarmsTotal = 0;
};

class QueryMTSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QueryMTSInfoMsg() : QueryServerInfoBaseMsg(RWSDK_CMD_QUERY_MTS_INFO) {}
    int32_t m_nStreamsIn = 0;
    int32_t m_nStreamsOut = 0;
    int64_t m_nNetIn = 0;
    int64_t m_nNetOut = 0;
};

class QuerySSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QuerySSInfoMsg() : QueryServerInfoBaseMsg(RWSDK_CMD_QUERY_SS_INFO) {}
    int32_t m_nRecordIn = 0;
    int32_t m_nRecordStorage = 0;
    int32_t m_nRecordOut = 0;
    int64_t m_nNetIn = 0;
    int64_t m_nNetOut = 0;
    int64_t m_nDiskIn = 0;
    int64_t m_nDiskOut = 0;
    int64_t m_nDiskUsed2 = 0;
    int64_t m_nDiskTotal2 = 0;
    int64_t m_nDiskRatio = 0;  // total / used of the first "Disk"; 0 when used is 0
};

class QueryVMSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QueryVMSInfoMsg() : QueryServerInfoBaseMsg(RWSDK_CMD_QUERY_VMS_INFO) {}
    int32_t m_nDevicesActive = 0;
    int32_t m_nDevicesTotal = 0;
};

class QueryPTSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QueryPTSInfoMsg() : QueryServerInfoBaseMsg(RWSDK_CMD_QUERY_PTS_INFO) {}
    int32_t m_nDevicesActive = 0;
    int32_t m_nDevicesTotal = 0;
    int32_t m_nChannelsActive = 0;
    int64_t m_nPictureIn = 0;
    int64_t m_nPictureStorage = 0;
    int64_t m_nPictureOut = 0;
    int64_t m_nNetIn = 0;
    int64_t m_nNetOut = 0;
    int64_t m_nDiskUsed2 = 0;
    int64_t m_nDiskTotal2 = 0;
    int64_t m_nDiskRatio = 0;
};

class QueryPCSInfoMsg : public QueryServerInfoBaseMsg {
public:
    QueryPCSInfoMsg() : QueryServerInfoBaseMsg(RWSDK_CMD_QUERY_PCS_INFO) {}
    int32_t m_nUsers = 0;
};

class RestartServerMsg : public RWSDKCBMessage {
public:
    RestartServerMsg() : RWSDKCBMessage(RWSDK_CMD_RESTART_SERVER, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szServerCode[64] = {};
    char m_szDomainId[64] = {};
    int32_t m_nServerType = 0;
};

// "ReportServerStatus": only type, code and status of each server are filled.
class ServerStatusNotifyMsg : public RWSDKCBMessage {
public:
    ServerStatusNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_SERVER_STATUS_NOTIFY, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szDomainId[64] = {};
    char m_szVersion[64] = {};
    int32_t m_nPlatformStatus = 0;
    int32_t m_nServerCount = 0;
    std::vector<ServerStatusItem> m_servers;
};

}  // namespace RWSdk
