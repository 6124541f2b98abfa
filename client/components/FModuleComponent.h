#pragma once

#include <cstdint>
#include <list>
#include <string>

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;

namespace FModuleComponentResult {
// The channel has no linked resources here.
constexpr int kNoLinkResource = -7001;
}  // namespace FModuleComponentResult

// A door information record, as the door module fills it.
struct FModuleDoorInfo {
    char doorId[64];
    char name[32];
    char orgCode[64];
    char orgName[64];
    char cardId[64];
    char swipeName[64];
    int64_t time;
    char userName[64];
    int32_t open;
    int32_t reserved;
    int64_t operation;
    char url[4][1024];
    char remark[256];
};

// The answer handed to a door or alarm-host module. kind: 0 door command,
// 1 alarm-host command, 2 door information saved, 3 card query, 566 picture
// address saved; only the fields of that kind are set.
struct FModuleResult {
    int32_t kind = 0;
    int32_t msgKind = 0;
    int32_t sequence = 0;
    int32_t result = 0;
    char channelId[64] = {};    // kinds 0 and 1
    int32_t command = 0;        // kind 1: the request's command
    FModuleDoorInfo door = {};  // kind 2
    // Kind 3.
    char queriedId[64] = {};
    char holderName[64] = {};
    int32_t gender = 0;
    char department[64] = {};
    char mobile[64] = {};
    char phone[64] = {};
    char remark[256] = {};
    char picUrl[1024] = {};
    // Kind 566.
    int32_t operation = 0;
    char address[1024] = {};
    char path[1024] = {};
};

// Told on the component's worker; pointers are valid during the call only.
class FModuleListener {
public:
    virtual ~FModuleListener() = default;
    virtual int OnModuleResult(const FModuleResult* result) = 0;
    virtual int OnCameraLinkChanged(const char* text) = 0;
};

// Door and alarm-host commands, card queries and door information.
class FModuleComponent {
public:
    virtual ~FModuleComponent() = default;
    virtual int Init(RWSdk::IRWSDKEntity* entity, IDeviceInfoComponent* deviceInfo) = 0;
    virtual int AddListener(FModuleListener* listener) = 0;
    virtual int DelListener(FModuleListener* listener) = 0;
    virtual bool IsInSameBranch(const char* depA, const char* depB) = 0;
    virtual bool HasNoAtSign(const char* text) = 0;
    // The six values of the alarm-host module's command: target kind, command,
    // then the low and high halves of the begin and end times.
    virtual int SetAHostCmd(const char* channelId, int targetKind, int command, int beginLow, int beginHigh,
                            int endLow, int endHigh) = 0;
    virtual int SetDoorCmd(const char* channelId, int command, int64_t begin, int64_t end,
                           FModuleListener* listener) = 0;
    virtual int RequestLinkResource() = 0;
    virtual int GetLinkResource(const char* channelId, std::list<std::string>& linked) = 0;
    virtual int QueryCardInfo(const char* id, FModuleListener* listener) = 0;
    virtual int SaveDoorInfo(const FModuleDoorInfo& info) = 0;
    virtual int SavePicUrl(int operation, const char* address, const char* path) = 0;
    virtual int UnInit() = 0;
};

}  // namespace GXM
