#pragma once

#include <cstdint>

#include "Src/IRWSDKFuncBase.h"
#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"

namespace RWSdk {

// Facade of function module 7: alarm schemes and time templates (CMS),
// alarm-server traffic (through the server manager to the ADS modules),
// device alarms and face and IVSF queries (to the DMS module of the device),
// and the intelligent-alarm picture (FTP). Byte arguments are a pointer and
// the length after it.
class IRWSDKAlarm : public IRWSDKFuncBase {
public:
    virtual int GetSchemeList(bool param) = 0;
    virtual int GetSchemeFile(int schemeId) = 0;
    virtual int DelSchemeFile(int schemeId, bool param) = 0;
    virtual int SaveSchemeFile(int schemeId, const char* schemeName, int status, int templateId,
                               const char* desc, const char* file, int length, bool param) = 0;
    virtual int QueryTimeTemplate(int templateId) = 0;
    virtual int GetShowLevelAlarmType() = 0;
    virtual int GetCustomAlarmType() = 0;
    virtual int SetAlarmEnable(const char* document, int length) = 0;
    virtual int SetAlarmAcceptCapacity(int count) = 0;
    virtual int QueryAlarmCount(const AlarmQueryCondition* condition, int countType,
                                const char* planName) = 0;
    virtual int QueryAlarm(const AlarmQueryCondition* condition, int firstNo, int count,
                           const char* planName) = 0;
    virtual int QueryZhAlarm(const AlarmQueryCondition* condition, int alarmType, int dbSn, int firstNum,
                             int queryCount) = 0;
    virtual int QueryDoorInAndOut(const char* depId, int64_t beginTime, int64_t endTime) = 0;
    virtual int NotifySchemeInvalidate(int64_t schemeId, int notifyType) = 0;
    virtual int ConfirmAlarm(const AlarmConfirmInfo* info) = 0;
    // operation: 1 download, 2 upload, 3 delete.
    virtual int QueryIvsbAlarmPic(int operation, const char* text, const char* remotePath,
                                  const char* localPath) = 0;
    virtual int ExtractFacePic(const char* channelId, int tag, const char* picture, int length, int width,
                               int height) = 0;
    virtual int QueryFaceCount(const char* channelId, int faceType, const char* condition, int length) = 0;
    virtual int QueryFaceData(const char* channelId, int querySequence, int beginNum, int needCount) = 0;
    virtual int OperateFaceLib(const char* channelId, int tag, int operation, const char* data,
                               int length) = 0;
    virtual int StopFaceQuery(const char* channelId, int querySequence) = 0;
    virtual int QueryIvsfAlarmCount(const char* channelId, int tag, int64_t startTime, int64_t endTime,
                                    const char* address, int alarmType) = 0;
    virtual int QueryIvsfAlarmData(const char* channelId, int querySequence, int beginNum, int needCount) = 0;
    virtual int StopIvsfAlarmQuery(const char* channelId, int querySequence) = 0;
    virtual int GetIvsfAlarmPic(const char* channelId, int tag, const char* data, int length) = 0;
    virtual int ClientAlarmToServer(const char* channelId, int alarmType, int status, int64_t alarmTime,
                                    const char* message) = 0;
    virtual int RequestAlarm(const AlarmRequestInfo* info) = 0;
    // Hands the alarm to another user; -1 for a null record or a failed copy.
    virtual int TransferAlarm(const ADSTransferAlarmMsg* alarm) = 0;
    virtual int UpdateAlarmPicPath(const char* alarmId, const char* picPath) = 0;
};

}  // namespace RWSdk
