#pragma once

#include "Src/IRWSDKAlarm.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKAlarm : public RWSDKFuncBaseImp<IRWSDKAlarm> {
public:
    explicit RWSDKAlarm(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_ALARM; }

    int GetSchemeList(bool param) override;
    int GetSchemeFile(int schemeId) override;
    int DelSchemeFile(int schemeId, bool param) override;
    int SaveSchemeFile(int schemeId, const char* schemeName, int status, int templateId, const char* desc,
                       const char* file, int length, bool param) override;
    int QueryTimeTemplate(int templateId) override;
    int GetShowLevelAlarmType() override;
    int GetCustomAlarmType() override;
    int SetAlarmEnable(const char* document, int length) override;
    int SetAlarmAcceptCapacity(int count) override;
    int QueryAlarmCount(const AlarmQueryCondition* condition, int countType, const char* planName) override;
    int QueryAlarm(const AlarmQueryCondition* condition, int firstNo, int count,
                   const char* planName) override;
    int QueryZhAlarm(const AlarmQueryCondition* condition, int alarmType, int dbSn, int firstNum,
                     int queryCount) override;
    int QueryDoorInAndOut(const char* depId, int64_t beginTime, int64_t endTime) override;
    int NotifySchemeInvalidate(int64_t schemeId, int notifyType) override;
    int ConfirmAlarm(const AlarmConfirmInfo* info) override;
    int QueryIvsbAlarmPic(int operation, const char* text, const char* remotePath,
                          const char* localPath) override;
    int ExtractFacePic(const char* channelId, int tag, const char* picture, int length, int width,
                       int height) override;
    int QueryFaceCount(const char* channelId, int faceType, const char* condition, int length) override;
    int QueryFaceData(const char* channelId, int querySequence, int beginNum, int needCount) override;
    int OperateFaceLib(const char* channelId, int tag, int operation, const char* data, int length) override;
    int StopFaceQuery(const char* channelId, int querySequence) override;
    int QueryIvsfAlarmCount(const char* channelId, int tag, int64_t startTime, int64_t endTime,
                            const char* address, int alarmType) override;
    int QueryIvsfAlarmData(const char* channelId, int querySequence, int beginNum, int needCount) override;
    int StopIvsfAlarmQuery(const char* channelId, int querySequence) override;
    int GetIvsfAlarmPic(const char* channelId, int tag, const char* data, int length) override;
    int ClientAlarmToServer(const char* channelId, int alarmType, int status, int64_t alarmTime,
                            const char* message) override;
    int RequestAlarm(const AlarmRequestInfo* info) override;
    int TransferAlarm(const ADSTransferAlarmMsg* alarm) override;
    int UpdateAlarmPicPath(const char* alarmId, const char* picPath) override;

private:
    // A face or IVSF request of a camera, to the server manager.
    template <class T, class Fill>
    int PostFace(int typeId, const char* channelId, Fill&& fill);
};

}  // namespace RWSdk
