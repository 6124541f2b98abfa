#pragma once

#include <atomic>

#include "Src/IRWSDKExtra_M.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class IRWSDKAreaCache;

class RWSDKExtra_M : public RWSDKFuncBaseImp<IRWSDKExtra_M> {
public:
    // How long a waiting GetDevInfoByRegDevId waits.
    static const int kRegDevIdWaitMs = 20000;

    explicit RWSDKExtra_M(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    // The wait of later waiting lookups, in ms; negative waits for the answer or the message's end only.
    void SetRegDevIdWaitMs(int ms) { m_nRegDevIdWaitMs = ms; }

    int GetFuncType() override { return RWSDK_FUNC_MDL_EXTRA_M; }

    // Areas (RWSDKExtra_M.cpp)
    int AskForAreaInfo() override;
    int AskForDevAreaRelation() override;
    int AskForAreaPoints(const wbl::DStr& areaId) override;
    int AskForAreaRights() override;
    int GetAreaInfoList(ExtraMAreaMap* out) override;
    int GetDevAreaRelationList(ExtraMRelationMap* out) override;
    bool HasAreaRight(int right) override;
    int GetAreaInfo(const wbl::DStr& areaId, ExtraMRecord* out) override;
    int GetAreaCountByType(int areaType) override;
    int GetDevAreaCount(const wbl::DStr& deviceId) override;
    bool IsAreaNameExist(const wbl::DStr& areaName) override;
    int AddArea(ExtraMRecord area, const wbl::DStr* deviceIds, int count) override;
    int DelArea(const wbl::DStr& areaId) override;
    int ModArea(const wbl::DStr& areaId, ExtraMRecord area) override;
    int AddAreaInDev(const wbl::DStr& deviceId, const wbl::DStr& areaId, int areaType) override;
    int DelAreaInDev(const wbl::DStr& deviceId, const wbl::DStr& areaId) override;
    int UploadRelation() override;

    // Devices and lines (RWSDKExtra_MDevice.cpp)
    int AskForLastGpsStatus() override;
    int AskForLastGasStatus() override;
    int AskForLastDevStatus() override;
    int SetDeviceOsdInfo(const wbl::DStr& deviceId, const wbl::DStr& osd) override;
    int SetDeviceOsdInfoEx(const wbl::DStr& deviceId, int value1, const wbl::DStr& osd, int value2) override;
    int StartRecord(const wbl::DStr& channelId, int streamType) override;
    int StopRecord(const wbl::DStr& channelId) override;
    int SetDeviceCfgInfo(const wbl::DStr& deviceId, const wbl::DStr& config) override;
    int RemoteDeviceSnap(const wbl::DStr& deviceId, const wbl::DStr& pictureFolder) override;
    int ClearDevAlarm(const wbl::DStr& deviceId, int value1, int value2) override;
    int DeviceRecord2Platform(const wbl::DStr& channelId, int code, int param1Low, int param1High,
                              int param2Low, int param2High) override;
    int DeviceGps2Cms(const wbl::DStr& deviceId, const wbl::DStr& gps) override;
    int GetDevConfigInfo(const wbl::DStr& deviceId, int configType, int value) override;
    int SaveDevAllConfigInfo(const wbl::DStr& deviceId, int configType, const char* config,
                             int value) override;
    int GetAllDevThirdStream() override;
    int GetDevInfoByRegDevId(const char* regDevId, wbl::DStr* out, bool wait) override;
    int GetUserInfoList() override;
    int GetClassChangeInfo() override;
    int SaveClassChange(int value, const wbl::DStr& text1, const wbl::DStr& text2, const wbl::DStr& text3,
                        const wbl::DStr& text4) override;
    int OperateOSDTemplat(int value1, int value2, int value3, const wbl::DStr& text1, const wbl::DStr& text2,
                          const wbl::DStr& text3) override;
    int GetOSDTemplat() override;
    int GetHistoryOSDInfo(int value1, int value2, int value3, int value4, int value5,
                          const wbl::DStr& text) override;
    int SendSMS(int value1, const wbl::DStr& text1, const wbl::DStr& text2, const wbl::DStr& text3,
                const wbl::DStr& text4, int value2, int value3) override;
    int GetAreaTimeRange(const wbl::DStr& areaId) override;
    int SetAreaTimeRange(const wbl::DStr& areaId, const char* ranges, int length) override;
    int GetDataBaseType() override;
    int GetOwnLineInfo() override;
    int GetBusSchedule(const wbl::DStr& beginTime, const wbl::DStr& endTime,
                       const std::vector<int32_t>& lineIds) override;
    int GetLastStations(int lineId) override;

private:
    template <class T, class Fill>
    int Post(int typeId, int targetKind, Fill&& fill, unsigned gates = GATE_NONE)
    {
        return SendRequest<T>(typeId, Module(targetKind), gates, fill);
    }
    IRWSDKAreaCache* Cache() const;

    std::atomic<int> m_nRegDevIdWaitMs{kRegDevIdWaitMs};
};

}  // namespace RWSdk
