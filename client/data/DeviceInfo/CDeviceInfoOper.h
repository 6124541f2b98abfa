#pragma once

#include <memory>

#include "client/data/DeviceInfo/CDeviceInfo.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"

namespace GXM {

// The device information component: forwards to its worker, or reads the
// worker's group parser directly.
class CDeviceInfoOper : public IDeviceInfoComponent {
public:
    CDeviceInfoOper();
    ~CDeviceInfoOper() override;

    int SetIRWSDKEntity(RWSdk::IRWSDKEntity* entity) override;
    int SetInitCallback(IInitCallback* callback) override;
    int AddListener(IDeviceInfoListener* listener) override;
    int RemoveListener(IDeviceInfoListener* listener) override;
    void ClearStatus() override;
    int UnInit() override;
    int GetOrgFromSvr() override;

    int GetRootDepInfo(DepInfo& info) override;
    int GetDepInfo(const char* code, DepInfo& info) override;
    int GetParentDepCode(const char* code, std::string& parent) override;
    int GetDepMemberCount(const char* code, int memberType) override;
    int GetChildDepInfo(const char* code, int index, DepInfo& info) override;
    int GetDepMemberCode(const char* code, int index, int channelFlag, std::string& member) override;
    bool IsCodeInTree(const char* depCode, const char* code, uint8_t secondTree) override;
    int HasSecondTree() override;
    bool IsRight(const char* channelId, int32_t right, int unitType) override;
    int GetDeviceInfo(const char* devId, DeviceInfo& info) override;
    int GetDeviceInfoByChnlId(const char* channelId, DeviceInfo& info) override;
    int GetDeviceState(const char* devId, int& state) override;
    int GetChannelState(const char* channelId, int& state) override;
    int GetUnitChannelCount(const char* devId, int unitType, int unitIndex) override;
    int GetTotalChannelCount(const char* devId, int unitType) override;
    bool IsExist(const char* code, uint8_t isDevice) override;
    int GetDevIdByChnlId(const std::string& channelId, std::string& devId) override;
    int GetChannelBaseInfo(const char* channelId, ChannelInfo& info) override;
    int GetChannelAndDeviceName(const char* channelId, std::string& channelName,
                                std::string& deviceName) override;
    int GetUnitCount(const char* devId, int unitType, int& count) override;
    bool IsDeviceRight(const char* devId, int32_t right, int kind) override;
    int GetCameraType(const char* channelId, int& cameraType) override;
    int LockOrg() override;
    int UnlockOrg() override;

    CDeviceInfo& Worker() { return *m_pWorker; }

private:
    DGP::DGroupParser* Parser() { return m_pWorker->Queries().GroupParser(); }

    std::unique_ptr<CDeviceInfo> m_pWorker;
};

}  // namespace GXM
