#pragma once

#include <cstdint>

#include "Src/IRWSDKFuncBase.h"
#include "Src/msg/PecMsg.h"

namespace RWSdk {

// Facade of function module 11: doors, road gates, alarm hosts and power
// grids (through the server manager to the PES module), access records,
// card holders and linked resources (CMS), access pictures (FTP).
class IRWSDKPec : public IRWSDKFuncBase {
public:
    virtual int SetDoorCmd(const char* channelId, int command, int64_t startTime, int64_t endTime) = 0;
    virtual int SetAHost(const char* targetId, int targetKind, int command, int64_t startTime,
                         int64_t endTime) = 0;
    virtual int QueryDefInfo(const char* hostId, int callerValue) = 0;
    virtual int QueryAHostAbility(const char* hostId) = 0;
    virtual int QueryDoorInfo(const char* deviceId) = 0;
    virtual int SetRoadGateCmd(const char* channelId, int command, int64_t startTime, int64_t endTime) = 0;
    virtual int PowerGridControl(const char* deviceId, int command) = 0;
    virtual int SaveDoorInfo(DoorAccessInfo info) = 0;
    virtual int QueryCardInfo(const char* cardId) = 0;
    virtual int GetLinkResource() = 0;
    virtual int GetLinkChangeResource(const char* request, int length) = 0;
    virtual int SaveRoadGateInfo(RoadGateAccessInfo info) = 0;
    virtual int QueryCarInfo(const char* carId) = 0;
    // operation: rwsdk_ftp_op_e.
    virtual int SavePicUrl(int operation, const char* remoteName, const char* localPath) = 0;

    // The names the device tree's worker asks by: the zones of an alarm host
    // (message 556) and the doors of a door controller (message 557).
    int QueryAHostDefenceInfo(const char* hostId, int callerValue)
    {
        return QueryDefInfo(hostId, callerValue);
    }
    int QueryDoorStatus(const char* deviceId) { return QueryDoorInfo(deviceId); }
};

}  // namespace RWSdk
