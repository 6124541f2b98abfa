#pragma once

#include "Src/IRWSDKPec.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKPec : public RWSDKFuncBaseImp<IRWSDKPec> {
public:
    explicit RWSDKPec(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_PEC; }

    int SetDoorCmd(const char* channelId, int command, int64_t startTime, int64_t endTime) override;
    int SetAHost(const char* targetId, int targetKind, int command, int64_t startTime,
                 int64_t endTime) override;
    int QueryDefInfo(const char* hostId, int callerValue) override;
    int QueryAHostAbility(const char* hostId) override;
    int QueryDoorInfo(const char* deviceId) override;
    int SetRoadGateCmd(const char* channelId, int command, int64_t startTime, int64_t endTime) override;
    int PowerGridControl(const char* deviceId, int command) override;
    int SaveDoorInfo(DoorAccessInfo info) override;
    int QueryCardInfo(const char* cardId) override;
    int GetLinkResource() override;
    int GetLinkChangeResource(const char* request, int length) override;
    int SaveRoadGateInfo(RoadGateAccessInfo info) override;
    int QueryCarInfo(const char* carId) override;
    int SavePicUrl(int operation, const char* remoteName, const char* localPath) override;

private:
    template <class T>
    int PostGateCommand(int typeId, const char* channelId, int command, int64_t startTime, int64_t endTime);
};

}  // namespace RWSdk
