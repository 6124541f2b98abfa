#pragma once

#include <cstdint>
#include <string>

#include "client/data/GXMRecords.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoListener;
class IInitCallback;

// The device information component: the live state of devices and channels
// and read access to the organisation. Queries answer -1 (or false) while
// the organisation is not loaded; outputs are then unchanged.
class IDeviceInfoComponent {
public:
    virtual ~IDeviceInfoComponent() = default;
    // 0; -7001 for no entity; -7003 when a facade is missing.
    virtual int SetIRWSDKEntity(RWSdk::IRWSDKEntity* entity) = 0;
    // null: -7001 and the callback stays.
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
    virtual int GetChannelAndDeviceName(const char* channelId, std::string& channelName,
                                        std::string& deviceName) = 0;
    virtual int GetUnitCount(const char* devId, int unitType, int& count) = 0;
    virtual bool IsDeviceRight(const char* devId, int32_t right, int kind) = 0;
    virtual int GetCameraType(const char* channelId, int& cameraType) = 0;
    // The organisation's lock around reads that must agree; -1 when not loaded.
    virtual int LockOrg() = 0;
    virtual int UnlockOrg() = 0;
};

}  // namespace GXM
