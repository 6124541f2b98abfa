#pragma once

#include <cstdint>
#include <vector>

#include "Src/IRWSDKFuncBase.h"
#include "Src/msg/ExtraMAreaMsg.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

// Facade of function module 10: areas and device-area relations (through
// the extra module, with synchronous readers of its area cache), and device
// status, records, OSD, configuration, snapshots, users, templates, SMS,
// area time ranges and bus lines.
class IRWSDKExtra_M : public IRWSDKFuncBase {
public:
    // Areas
    virtual int AskForAreaInfo() = 0;
    virtual int AskForDevAreaRelation() = 0;
    virtual int AskForAreaPoints(const wbl::DStr& areaId) = 0;
    virtual int AskForAreaRights() = 0;
    // Copies of the cache; 0, or -1 for a null out.
    virtual int GetAreaInfoList(ExtraMAreaMap* out) = 0;
    virtual int GetDevAreaRelationList(ExtraMRelationMap* out) = 0;
    virtual bool HasAreaRight(int right) = 0;
    // 0, or -1 (out unchanged) when the area is not cached.
    virtual int GetAreaInfo(const wbl::DStr& areaId, ExtraMRecord* out) = 0;
    virtual int GetAreaCountByType(int areaType) = 0;
    virtual int GetDevAreaCount(const wbl::DStr& deviceId) = 0;
    virtual bool IsAreaNameExist(const wbl::DStr& areaName) = 0;
    virtual int AddArea(ExtraMRecord area, const wbl::DStr* deviceIds, int count) = 0;
    virtual int DelArea(const wbl::DStr& areaId) = 0;
    virtual int ModArea(const wbl::DStr& areaId, ExtraMRecord area) = 0;
    // Kept in the cache only; no answer follows.
    virtual int AddAreaInDev(const wbl::DStr& deviceId, const wbl::DStr& areaId, int areaType) = 0;
    virtual int DelAreaInDev(const wbl::DStr& deviceId, const wbl::DStr& areaId) = 0;
    virtual int UploadRelation() = 0;

    // Devices and lines
    virtual int AskForLastGpsStatus() = 0;
    virtual int AskForLastGasStatus() = 0;
    virtual int AskForLastDevStatus() = 0;
    virtual int SetDeviceOsdInfo(const wbl::DStr& deviceId, const wbl::DStr& osd) = 0;
    virtual int SetDeviceOsdInfoEx(const wbl::DStr& deviceId, int value1, const wbl::DStr& osd,
                                   int value2) = 0;
    virtual int StartRecord(const wbl::DStr& channelId, int streamType) = 0;
    virtual int StopRecord(const wbl::DStr& channelId) = 0;
    virtual int SetDeviceCfgInfo(const wbl::DStr& deviceId, const wbl::DStr& config) = 0;
    virtual int RemoteDeviceSnap(const wbl::DStr& deviceId, const wbl::DStr& pictureFolder) = 0;
    virtual int ClearDevAlarm(const wbl::DStr& deviceId, int value1, int value2) = 0;
    virtual int DeviceRecord2Platform(const wbl::DStr& channelId, int code, int param1Low, int param1High,
                                      int param2Low, int param2High) = 0;
    virtual int DeviceGps2Cms(const wbl::DStr& deviceId, const wbl::DStr& gps) = 0;
    // configType 1052: record time ranges; 1051: the automatic check (JSON);
    // any other: a configuration query.
    virtual int GetDevConfigInfo(const wbl::DStr& deviceId, int configType, int value) = 0;
    virtual int SaveDevAllConfigInfo(const wbl::DStr& deviceId, int configType, const char* config,
                                     int value) = 0;
    virtual int GetAllDevThirdStream() = 0;
    // With wait, blocks up to 20 s for the answer text, which goes to out
    // instead of the callbacks; the sequence number either way.
    virtual int GetDevInfoByRegDevId(const char* regDevId, wbl::DStr* out, bool wait) = 0;
    virtual int GetUserInfoList() = 0;
    virtual int GetClassChangeInfo() = 0;
    virtual int SaveClassChange(int value, const wbl::DStr& text1, const wbl::DStr& text2,
                                const wbl::DStr& text3, const wbl::DStr& text4) = 0;
    virtual int OperateOSDTemplat(int value1, int value2, int value3, const wbl::DStr& text1,
                                  const wbl::DStr& text2, const wbl::DStr& text3) = 0;
    virtual int GetOSDTemplat() = 0;
    virtual int GetHistoryOSDInfo(int value1, int value2, int value3, int value4, int value5,
                                  const wbl::DStr& text) = 0;
    virtual int SendSMS(int value1, const wbl::DStr& text1, const wbl::DStr& text2, const wbl::DStr& text3,
                        const wbl::DStr& text4, int value2, int value3) = 0;
    virtual int GetAreaTimeRange(const wbl::DStr& areaId) = 0;
    virtual int SetAreaTimeRange(const wbl::DStr& areaId, const char* ranges, int length) = 0;
    virtual int GetDataBaseType() = 0;
    virtual int GetOwnLineInfo() = 0;
    virtual int GetBusSchedule(const wbl::DStr& beginTime, const wbl::DStr& endTime,
                               const std::vector<int32_t>& lineIds) = 0;
    virtual int GetLastStations(int lineId) = 0;
};

}  // namespace RWSdk
