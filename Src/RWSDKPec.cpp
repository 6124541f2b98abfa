#include "Src/RWSDKPec.h"

namespace RWSdk {

template <class T>
int RWSDKPec::PostGateCommand(int typeId, const char* channelId, int command, int64_t startTime,
                              int64_t endTime)
{
    return SendRequest<T>(typeId, Module(RWSDK_MDL_SERVER_MGR), GATE_NONE, [&](T& p) {
        CopyText(p.m_szChannelId, channelId);
        p.m_nCommand = command;
        p.m_nStartTime = startTime;
        p.m_nEndTime = endTime;
    });
}

int RWSDKPec::SetDoorCmd(const char* channelId, int command, int64_t startTime, int64_t endTime)
{
    return PostGateCommand<SetDoorCmdMsg>(RWSDK_CMD_SET_DOOR_CMD, channelId, command, startTime, endTime);
}

int RWSDKPec::SetRoadGateCmd(const char* channelId, int command, int64_t startTime, int64_t endTime)
{
    return PostGateCommand<SetRoadGateCmdMsg>(RWSDK_CMD_SET_ROAD_GATE_CMD, channelId, command, startTime,
                                              endTime);
}

int RWSDKPec::SetAHost(const char* targetId, int targetKind, int command, int64_t startTime, int64_t endTime)
{
    return SendRequest<SetAHostMsg>(RWSDK_CMD_SET_AHOST, Module(RWSDK_MDL_SERVER_MGR), GATE_NONE,
                                    [&](SetAHostMsg& p) {
                                        CopyText(p.m_szTargetId, targetId);
                                        p.m_nTargetKind = targetKind;
                                        p.m_nCommand = command;
                                        p.m_nStartTime = startTime;
                                        p.m_nEndTime = endTime;
                                    });
}

int RWSDKPec::QueryDefInfo(const char* hostId, int callerValue)
{
    return SendRequest<QueryDefInfoMsg>(RWSDK_CMD_QUERY_DEF_INFO, Module(RWSDK_MDL_SERVER_MGR), GATE_NONE,
                                        [&](QueryDefInfoMsg& p) {
                                            CopyText(p.m_szHostId, hostId);
                                            p.m_nCallerValue = callerValue;
                                        });
}

int RWSDKPec::QueryAHostAbility(const char* hostId)
{
    return SendRequest<QueryAHostAbilityMsg>(
        RWSDK_CMD_QUERY_AHOST_ABILITY, Module(RWSDK_MDL_SERVER_MGR), GATE_NONE,
        [&](QueryAHostAbilityMsg& p) { CopyText(p.m_szHostId, hostId); });
}

int RWSDKPec::QueryDoorInfo(const char* deviceId)
{
    return SendRequest<QueryDoorInfoMsg>(RWSDK_CMD_QUERY_DOOR_INFO, Module(RWSDK_MDL_SERVER_MGR), GATE_NONE,
                                         [&](QueryDoorInfoMsg& p) { CopyText(p.m_szDeviceId, deviceId); });
}

int RWSDKPec::PowerGridControl(const char* deviceId, int command)
{
    return SendRequest<PowerGridControlMsg>(RWSDK_CMD_POWER_GRID_CONTROL, Module(RWSDK_MDL_SERVER_MGR),
                                            GATE_NONE, [&](PowerGridControlMsg& p) {
                                                CopyText(p.m_szDeviceId, deviceId);
                                                p.m_nCommand = command;
                                            });
}

int RWSDKPec::SaveDoorInfo(DoorAccessInfo info)
{
    return SendRequest<SaveDoorInfoMsg>(RWSDK_CMD_SAVE_DOOR_INFO, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                        [&](SaveDoorInfoMsg& p) { p.m_info = info; });
}

int RWSDKPec::QueryCardInfo(const char* cardId)
{
    return SendRequest<QueryCardInfoMsg>(RWSDK_CMD_QUERY_CARD_INFO, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                         [&](QueryCardInfoMsg& p) { CopyText(p.m_szCardId, cardId); });
}

int RWSDKPec::GetLinkResource()
{
    return SendRequest<GetLinkResourceMsg>(RWSDK_CMD_GET_LINK_RESOURCE, Module(RWSDK_MDL_CMS),
                                           GATE_LOGGED_IN);
}

int RWSDKPec::GetLinkChangeResource(const char* request, int length)
{
    return SendRequest<GetLinkChangeResourceMsg>(RWSDK_CMD_GET_LINK_CHANGE_RESOURCE, Module(RWSDK_MDL_CMS),
                                                 GATE_LOGGED_IN, [&](GetLinkChangeResourceMsg& p) {
                                                     if (!request || length <= 0)
                                                         return;
                                                     p.m_bHasText = true;
                                                     p.m_strText = CopyBytes(request, length);
                                                     p.m_nLength = length;
                                                 });
}

int RWSDKPec::SaveRoadGateInfo(RoadGateAccessInfo info)
{
    return SendRequest<SaveRoadGateInfoMsg>(RWSDK_CMD_SAVE_ROAD_GATE_INFO, Module(RWSDK_MDL_CMS),
                                            GATE_LOGGED_IN, [&](SaveRoadGateInfoMsg& p) { p.m_info = info; });
}

int RWSDKPec::QueryCarInfo(const char* carId)
{
    return SendRequest<QueryCarInfoMsg>(RWSDK_CMD_QUERY_CAR_INFO, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN,
                                        [&](QueryCarInfoMsg& p) { CopyText(p.m_szCarId, carId); });
}

int RWSDKPec::SavePicUrl(int operation, const char* remoteName, const char* localPath)
{
    return SendRequest<SavePicUrlMsg>(RWSDK_CMD_SAVE_PIC_URL, Module(RWSDK_MDL_FTP), GATE_NONE,
                                      [&](SavePicUrlMsg& p) {
                                          p.m_nOperation = operation;
                                          CopyText(p.m_szRemoteName, remoteName);
                                          CopyText(p.m_szLocalPath, localPath);
                                      });
}

}  // namespace RWSdk
