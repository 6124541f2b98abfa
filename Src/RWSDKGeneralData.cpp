#include <cstring>

#include "Src/RWSDKGeneral.h"
#include "Src/msg/GeneralFileMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/GeneralOrgMsg.h"
#include "Src/msg/GeneralRightMsg.h"
#include "Src/msg/GetDevicesInfoMsg.h"
#include "Src/msg/GetGroupMsg.h"

namespace RWSdk {

namespace {
// Where a JSON request goes by its module type, in the order the modules are tried.
const struct JsonRoute {
    int kind;
    int moduleTypes[3];
} kJsonRoutes[] = {
    {RWSDK_MDL_CMS, {1, -1, -1}},      {RWSDK_MDL_SERVER_MGR, {3, 4, 8}}, {RWSDK_MDL_TRANSIT, {5, -1, -1}},
    {RWSDK_MDL_CALLBACK, {0, -1, -1}}, {RWSDK_MDL_PCS, {2, -1, -1}},      {RWSDK_MDL_SCS, {12, -1, -1}},
};
const int kJsonModuleTypes = 13;

bool RouteServes(const JsonRoute& route, int moduleType)
{
    for (int t : route.moduleTypes)
        if (t == moduleType)
            return true;
    return false;
}
}  // namespace

int RWSDKGeneral::GeneralJsonTransport(wbl::Json::Value& value, int moduleType, int transportType)
{
    if (value.empty()) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] jdata.empty()");
        return -1;
    }
    if (moduleType < 0 || moduleType >= kJsonModuleTypes || transportType < RWSDK_JSON_REQUEST ||
        transportType > RWSDK_JSON_NO_ANSWER) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] mdltype <= RWSDK_MDL_UNKNOW || mdltype >= RWSDK_MDL_COUNT");
        return -1;
    }
    // A request carries its "id" inside the body, which only an object can hold.
    if (transportType != RWSDK_JSON_ANSWER && !value.isObject()) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] a JSON request must be an object");
        return -1;
    }
    wbl::DRefPtr<RWSDKMessage> msg;
    GeneralJsonTransportMsg* payload;
    if (!NewRequest(RWSDK_CMD_GENERAL_JSON_TRANSPORT, msg, payload)) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] msg.GetPointer() == 0 || msg->GetInnerMsg() == 0");
        return -1;
    }
    payload->m_request = value;
    payload->m_nModuleType = moduleType;
    payload->m_nTransportType = transportType;
    // A request's "id" is 0 from here on, also when no module takes it.
    if (transportType != RWSDK_JSON_ANSWER)
        value["id"] = 0;

    for (const JsonRoute& route : kJsonRoutes) {
        IRWSDKModule* module = Module(route.kind);
        if (!module) {
            RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] module missing, mdlid = %d", route.kind);
            continue;
        }
        if (!RouteServes(route, moduleType))
            continue;
        int sequence = m_pEntity->NewSequence();
        if (transportType == RWSDK_JSON_REQUEST)
            value["id"] = sequence;
        int result;
        if (route.kind == RWSDK_MDL_CALLBACK) {
            // Delivered to the callbacks as it is, not answered.
            payload->m_nSequence = sequence;
            result = PostMsg(nullptr, msg.get(), module, false) == 0 ? sequence : -1;
        } else {
            result = PostRequestAs(msg.get(), module, sequence) == 0 ? sequence : -1;
        }
        return result;
    }
    RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] dst is a invalid module, mdltype = %d", moduleType);
    return -1;
}

template <class T>
int RWSDKGeneral::PostGroupRequest(int typeId, unsigned gates, const char* orgCode, int spare, int value)
{
    if (!orgCode)
        return -1;
    return SendRequest<T>(typeId, Module(RWSDK_MDL_CMS), gates, [&](T& p) {
        CopyText(p.m_szOrgCode, orgCode);
        p.m_nSpare = spare;
        p.m_nValue = value;
    });
}

int RWSDKGeneral::GetGroup(const char* orgCode, int spare, int value)
{
    return PostGroupRequest<GetGroupMsg>(RWSDK_CMD_GET_GROUP, GATE_LOGGED_IN, orgCode, spare, value);
}

int RWSDKGeneral::GetDeviceList(const char* orgCode, int spare, int value)
{
    return PostGroupRequest<GetDeviceListMsg>(RWSDK_CMD_GET_DEVICE_LIST, GATE_LOGGED_IN | GATE_CLIENT_TYPE_1,
                                              orgCode, spare, value);
}

DGP::DGroupParser* RWSDKGeneral::GetGroupParser()
{
    return m_pEntity->GetGroupParser(2);
}

DGP::DGroupParser* RWSDKGeneral::GetGroupParser2()
{
    return m_pEntity->GetGroupParser(3);
}

DGP::DGroupParser* RWSDKGeneral::GetGroupParser3()
{
    return m_pEntity->GetGroupParser(4);
}

int RWSDKGeneral::GetOwnerFile(const char* fileName, int ownerId)
{
    if (!fileName)
        return -1;
    return SendRequest<GetOwnerFileMsg>(RWSDK_CMD_GET_OWNER_FILE, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                        [&](GetOwnerFileMsg& p) {
                                            CopyText(p.m_szFileName, fileName);
                                            p.m_nOwnerId = ownerId;
                                        });
}

int RWSDKGeneral::SaveOwnerFile(const char* fileName, const char* data, int length, int type, int tvWallId,
                                int taskId, const char* desc, int ownerId)
{
    return SendRequest<SaveOwnerFileMsg>(RWSDK_CMD_SAVE_OWNER_FILE, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                         [&](SaveOwnerFileMsg& p) {
                                             p.m_nType = type;
                                             CopyText(p.m_szFileName, fileName);
                                             p.m_strData = CopyText(data, length);
                                             p.m_nLength = length;
                                             p.m_nTvWallId = tvWallId;
                                             p.m_nTaskId = taskId;
                                             CopyText(p.m_szDesc, desc);
                                             p.m_nOwnerId = ownerId;
                                         });
}

int RWSDKGeneral::SaveRoutingFile(int userId, int64_t startTime, int64_t endTime, int total, int finished,
                                  int offline, const char* data, int length)
{
    return SendRequest<SaveRoutingFileMsg>(RWSDK_CMD_SAVE_ROUTING_FILE, Module(RWSDK_MDL_CMS),
                                           GATE_LOGGED_IN | GATE_CLIENT_TYPE_1, [&](SaveRoutingFileMsg& p) {
                                               p.m_nUserId = userId;
                                               p.m_nStartTime = startTime;
                                               p.m_nEndTime = endTime;
                                               p.m_nTotal = total;
                                               p.m_nFinished = finished;
                                               p.m_nOffline = offline;
                                               p.m_strData = CopyText(data, length);
                                               p.m_nLength = length;
                                           });
}

int RWSDKGeneral::GetConfigInfo(int configType)
{
    return SendRequest<GetConfigInfoMsg>(RWSDK_CMD_GET_CONFIG_INFO, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                         [&](GetConfigInfoMsg& p) { p.m_nConfigType = configType; });
}

int RWSDKGeneral::SaveOptLog(const char* channelId, int64_t time, int type, const char* message)
{
    return SendRequest<SaveOptLogMsg>(RWSDK_CMD_SAVE_OPT_LOG, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                      [&](SaveOptLogMsg& p) {
                                          p.m_nType = type;
                                          CopyText(p.m_szChannelId, channelId);
                                          p.m_nTime = time;
                                          CopyText(p.m_szMessage, message);
                                      });
}

int RWSDKGeneral::GetMenuRight()
{
    return SendRequest<GetMenuRightMsg>(RWSDK_CMD_GET_MENU_RIGHT, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN);
}

int RWSDKGeneral::GetFunRight(const char* userName, const char* password, int right)
{
    return SendRequest<GetFunRightMsg>(RWSDK_CMD_GET_FUN_RIGHT, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                       [&](GetFunRightMsg& p) {
                                           CopyText(p.m_szUserName, userName);
                                           CopyText(p.m_szPassword, password);
                                           p.m_nRight = right;
                                       });
}

int RWSDKGeneral::LoadMCaliInfo(const char* fileName)
{
    return SendRequest<LoadMCaliInfoMsg>(RWSDK_CMD_LOAD_MCALI_INFO, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                         [&](LoadMCaliInfoMsg& p) { CopyText(p.m_szFileName, fileName); });
}

int RWSDKGeneral::SaveMCaliInfo(const char* fileName, const char* data, int length)
{
    if (!data)
        return -1;
    return SendRequest<SaveMCaliInfoMsg>(RWSDK_CMD_SAVE_MCALI_INFO, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                         [&](SaveMCaliInfoMsg& p) {
                                             CopyText(p.m_szFileName, fileName);
                                             p.m_strData = CopyText(data, length);
                                             p.m_nLength = length;
                                         });
}

int RWSDKGeneral::GetUserOrgInfo()
{
    return SendRequest<UserOrgInfoMsg>(RWSDK_CMD_USER_ORG_INFO, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN);
}

int RWSDKGeneral::DirSearch(const char* dirCode)
{
    return SendRequest<DirSearchMsg>(RWSDK_CMD_DIR_SEARCH, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                     [&](DirSearchMsg& p) { CopyText(p.m_szDirCode, dirCode); });
}

int RWSDKGeneral::GetGroupByType(const char* orgCode, int type, int subType)
{
    return SendRequest<GetGroupByTypeMsg>(RWSDK_CMD_GET_GROUP_BY_TYPE, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                          [&](GetGroupByTypeMsg& p) {
                                              CopyText(p.m_szOrgCode, orgCode);
                                              p.m_nType = type;
                                              p.m_nSubType = subType;
                                          });
}

int RWSDKGeneral::GetDevicesInfo(const char* const* deviceCodes, int count)
{
    if (count < 0 || (count > 0 && !deviceCodes))
        return -1;
    return SendRequest<GetDevicesInfoMsg>(RWSDK_CMD_GET_DEVICES_INFO, Module(RWSDK_MDL_CMS),
                                          GATE_LOGGED_IN | GATE_CLIENT_TYPE_1, [&](GetDevicesInfoMsg& p) {
                                              p.m_codes.resize(static_cast<size_t>(count));
                                              for (int i = 0; i < count; ++i)
                                                  CopyText(p.m_codes[i].szCode, deviceCodes[i]);
                                              p.m_nCount = count;
                                          });
}

}  // namespace RWSdk
