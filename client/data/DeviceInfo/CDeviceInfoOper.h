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
    int GetChannelBaseInfoByUnit(const char* devId, int unitType, int unitIndex, int channelIndex,
                                 ChannelInfo& info) override;
    int GetChannelAndDeviceName(const char* channelId, std::string& channelName,
                                std::string& deviceName) override;
    int GetChannelAndDeviceNames(const std::vector<std::string>& channelIds,
                                 std::vector<ChannelAndDeviceName>& names) override;
    int GetUnitCount(const char* devId, int unitType, int& count) override;
    bool IsDeviceRight(const char* devId, int32_t right, int kind) override;
    int GetCameraType(const char* channelId, int& cameraType) override;
    int LockOrg() override;
    int UnlockOrg() override;

    int IsPlatformDep(const char* code, uint8_t& isPlatform) override;
    int GetChannelOptPrePoint(const char* depCode, const char* channelId, int& prePoint) override;
    int GetDepMemberCountInSecondTree(const char* code, int memberType) override;
    int GetDepMemberCodeInSecondTree(const char* code, int index, int channelFlag,
                                     std::string& member) override;
    int GetDepInfoInSecondTree(const char* code, DepInfo& info) override;
    int GetEncUnitSubType(const char* devId, int unitIndex, int& subType) override;
    int GetDecUnitSubType(const char* devId, int unitIndex, int& subType) override;
    int GetDevTalkStatusEx(const char* devId, int& status) override;
    int GetTotalChannelNum(const char* devId, int unitType) override;
    int GetUnitTypeByChnlId(const std::string& channelId) override;
    int GetChnlDeviceInfo(const std::string& channelId, DeviceInfo& info) override;
    int GetBayChannelCount(const char* devId, int unitType) override;
    bool IsExistEx(const char* code, uint8_t isDevice) override;
    int GetDoorController(const char* devId, int unitIndex, int& doorController) override;
    int GetVoiceUnitInfo(const char* devId, int unitIndex, std::string& voiceIp, int& voicePort,
                         int& statusPort, std::string& voiceClientIp) override;
    int GetUnitStreamType(const char* devId, int unitType, int unitIndex) override;
    int GetDynUnitInfoByChnlId(const char* channelId, DGP::DynUnitInfo& info) override;
    int GetDynUnitInfo(const char* devId, int unitIndex, DGP::DynUnitInfo& info) override;
    int GetDynChannelInfo(const char* channelId, DynSensorInfo& info) override;
    int GetChannelInfo(const char* channelId, EncChannelInfo& info) override;
    int GetChannelInfoByOrder(const char* devId, int unitType, int unitIndex, int position,
                              EncChannelInfo& info) override;
    int GetChannelInfoByUnit(const char* devId, int unitType, int unitIndex, int channelIndex,
                             EncChannelInfo& info) override;
    int GetChannelInfo(const char* channelId, TvWallInChannelInfo& info) override;
    int GetChannelInfoByUnit(const char* devId, int unitType, int unitIndex, int channelIndex,
                             DecChannelInfo& info) override;
    int GetBayChannelInfo(const char* channelId, EncChannelInfo& info) override;
    int GetBayChannelInfoByOrder(const char* devId, int unitType, int position,
                                 EncChannelInfo& info) override;
    int GetLinkResource(const char* sourceId, std::list<std::string>& resources) override;

    CDeviceInfo& Worker() { return *m_pWorker; }

private:
    DGP::DGroupParser* Parser() { return m_pWorker->Queries().GroupParser(); }

    std::unique_ptr<CDeviceInfo> m_pWorker;
};

}  // namespace GXM
