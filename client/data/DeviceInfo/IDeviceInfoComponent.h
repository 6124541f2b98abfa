#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "DGP/DepInfo.h"
#include "client/data/GXMRecords.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoListener;
class IInitCallback;

namespace DeviceInfoResult {
// A required argument, object or registered entry is missing.
constexpr int kMissing = -7001;
// One of the SDK facades the component needs cannot be obtained.
constexpr int kNoFacade = -7003;
}  // namespace DeviceInfoResult

// One channel's names as GetChannelAndDeviceName gives them, with its result.
struct ChannelAndDeviceName {
    int nResult = -1;
    std::string strChannel;
    std::string strDevice;
};

// The device information component: the live state of devices and channels
// and read access to the organisation. Queries answer -1 (or false) while
// the organisation is not loaded; outputs are then unchanged.
class IDeviceInfoComponent {
public:
    virtual ~IDeviceInfoComponent() = default;
    // 0; DeviceInfoResult::kMissing for no entity; DeviceInfoResult::kNoFacade when a facade is missing.
    virtual int SetIRWSDKEntity(RWSdk::IRWSDKEntity* entity) = 0;
    // null: DeviceInfoResult::kMissing and the callback stays.
    virtual int SetInitCallback(IInitCallback* callback) = 0;
    virtual int AddListener(IDeviceInfoListener* listener) = 0;
    virtual int RemoveListener(IDeviceInfoListener* listener) = 0;
    // Empties the status caches; told when the CMS connection closes.
    virtual void ClearStatus() = 0;
    virtual int UnInit() = 0;
    // The organisation request; negative on failure, the end is reported as
    // MODULE_INIT_TYPE_DEVICEINFO.
    virtual int GetOrgFromSvr() = 0;

    virtual int GetRootDepInfo(DepInfo& info) = 0;
    virtual int GetDepInfo(const char* code, DepInfo& info) = 0;
    virtual int GetParentDepCode(const char* code, std::string& parent) = 0;
    virtual int GetDepMemberCount(const char* code, int memberType) = 0;
    virtual int GetChildDepInfo(const char* code, int index, DepInfo& info) = 0;
    virtual int GetDepMemberCode(const char* code, int index, int channelFlag, std::string& member) = 0;
    virtual bool IsCodeInTree(const char* depCode, const char* code, uint8_t secondTree) = 0;
    virtual int HasSecondTree() = 0;
    virtual bool IsRight(const char* channelId, int32_t right, int unitType) = 0;
    virtual int GetDeviceInfo(const char* devId, DeviceInfo& info) = 0;
    virtual int GetDeviceInfoByChnlId(const char* channelId, DeviceInfo& info) = 0;
    virtual int GetDeviceState(const char* devId, int& state) = 0;
    virtual int GetChannelState(const char* channelId, int& state) = 0;
    virtual int GetUnitChannelCount(const char* devId, int unitType, int unitIndex) = 0;
    virtual int GetTotalChannelCount(const char* devId, int unitType) = 0;
    virtual bool IsExist(const char* code, uint8_t isDevice) = 0;
    virtual int GetDevIdByChnlId(const std::string& channelId, std::string& devId) = 0;
    virtual int GetChannelBaseInfo(const char* channelId, ChannelInfo& info) = 0;
    // A channel of any unit type (alarm-host zones 3, doors 7 ...) by unit and channel index.
    virtual int GetChannelBaseInfoByUnit(const char* devId, int unitType, int unitIndex, int channelIndex,
                                         ChannelInfo& info) = 0;
    virtual int GetChannelAndDeviceName(const char* channelId, std::string& channelName,
                                        std::string& deviceName) = 0;
    // The names of many channels, names[i] those of channelIds[i], in one read
    // of the organisation: each device and each well-named unit is read once.
    // -1 while the organisation is not loaded. This form asks name by name.
    virtual int GetChannelAndDeviceNames(const std::vector<std::string>& channelIds,
                                         std::vector<ChannelAndDeviceName>& names)
    {
        names.assign(channelIds.size(), ChannelAndDeviceName());
        for (size_t i = 0; i < channelIds.size(); ++i)
            names[i].nResult =
                GetChannelAndDeviceName(channelIds[i].c_str(), names[i].strChannel, names[i].strDevice);
        return 0;
    }
    virtual int GetUnitCount(const char* devId, int unitType, int& count) = 0;
    virtual bool IsDeviceRight(const char* devId, int32_t right, int kind) = 0;
    virtual int GetCameraType(const char* channelId, int& cameraType) = 0;
    // The organisation's lock around reads that must agree; -1 when not loaded.
    virtual int LockOrg() = 0;
    virtual int UnlockOrg() = 0;

    // Departments of both trees.
    virtual int IsPlatformDep(const char* code, uint8_t& isPlatform) = 0;
    // -1 also for a missing code or id.
    virtual int GetChannelOptPrePoint(const char* depCode, const char* channelId, int& prePoint) = 0;
    virtual int GetDepMemberCountInSecondTree(const char* code, int memberType) = 0;
    virtual int GetDepMemberCodeInSecondTree(const char* code, int index, int channelFlag,
                                             std::string& member) = 0;
    virtual int GetDepInfoInSecondTree(const char* code, DepInfo& info) = 0;
    // Devices and units; outputs are written only on success.
    virtual int GetEncUnitSubType(const char* devId, int unitIndex, int& subType) = 0;
    virtual int GetDecUnitSubType(const char* devId, int unitIndex, int& subType) = 0;
    virtual int GetDevTalkStatusEx(const char* devId, int& status) = 0;
    virtual int GetTotalChannelNum(const char* devId, int unitType) = 0;
    virtual int GetUnitTypeByChnlId(const std::string& channelId) = 0;
    virtual int GetChnlDeviceInfo(const std::string& channelId, DeviceInfo& info) = 0;
    virtual int GetBayChannelCount(const char* devId, int unitType) = 0;
    virtual bool IsExistEx(const char* code, uint8_t isDevice) = 0;
    virtual int GetDoorController(const char* devId, int unitIndex, int& doorController) = 0;
    // -1 also for a missing id.
    virtual int GetVoiceUnitInfo(const char* devId, int unitIndex, std::string& voiceIp, int& voicePort,
                                 int& statusPort, std::string& voiceClientIp) = 0;
    virtual int GetUnitStreamType(const char* devId, int unitType, int unitIndex) = 0;
    virtual int GetDynUnitInfoByChnlId(const char* channelId, DGP::DynUnitInfo& info) = 0;
    virtual int GetDynUnitInfo(const char* devId, int unitIndex, DGP::DynUnitInfo& info) = 0;
    // A dynamic-environment channel (unit type 10) of a known device; -1 for
    // another kind, an unknown channel or a code that is not a number.
    virtual int GetDynChannelInfo(const char* channelId, DynSensorInfo& info) = 0;
    // Camera channels (unit type 1) by id, by position and by channel index.
    virtual int GetChannelInfo(const char* channelId, EncChannelInfo& info) = 0;
    virtual int GetChannelInfoByOrder(const char* devId, int unitType, int unitIndex, int position,
                                      EncChannelInfo& info) = 0;
    virtual int GetChannelInfoByUnit(const char* devId, int unitType, int unitIndex, int channelIndex,
                                     EncChannelInfo& info) = 0;
    // TV-wall input channels (unit type 5) by id, decoder outputs (unit type 2)
    // by unit and channel index; -1 for an id or unit type of another kind.
    virtual int GetChannelInfo(const char* channelId, TvWallInChannelInfo& info) = 0;
    virtual int GetChannelInfoByUnit(const char* devId, int unitType, int unitIndex, int channelIndex,
                                     DecChannelInfo& info) = 0;
    // Checkpoint cameras.
    virtual int GetBayChannelInfo(const char* channelId, EncChannelInfo& info) = 0;
    virtual int GetBayChannelInfoByOrder(const char* devId, int unitType, int position,
                                         EncChannelInfo& info) = 0;
    // The resources linked to a source, in their order.
    virtual int GetLinkResource(const char* sourceId, std::list<std::string>& resources) = 0;
};

}  // namespace GXM
