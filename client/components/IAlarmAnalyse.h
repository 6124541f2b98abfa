#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmSchemeMsg.h"
#include "client/data/Login/IAlarmAnalyseComponent.h"

namespace GXM {

class AlarmConfigData;
class AlarmSchemeData;
class IAlarmListener;

// The whole alarm analysis component; the log-in reaches its initialisation
// through IAlarmAnalyseComponent.
class IAlarmAnalyse : public IAlarmAnalyseComponent {
public:
    virtual int UnInit() = 0;
    virtual int AddListener(IAlarmListener* listener) = 0;
    virtual int RemoveListener(IAlarmListener* listener) = 0;
    virtual int GetTimeTemplates(std::map<int, RWSdk::AlarmSchemeItem>& out) = 0;
    virtual int GetAlarmSchemeList(std::map<std::string, RWSdk::AlarmSchemeInfo>& out) = 0;
    virtual int GetAlarmSchemeById(int dbId, AlarmSchemeData* out) = 0;
    virtual int GetAlarmConfigBySchemeName(const char* name, AlarmConfigData& out) = 0;
    virtual int SaveAlarmScheme(const char* name, int templateId, int status, const char* desc,
                                int64_t schemeId, AlarmSchemeData* scheme) = 0;
    virtual int DeleteAlarmScheme(int dbId) = 0;
    virtual int GetLinkVideoChannels(const char* sourceId, int alarmType, int64_t alarmTime,
                                     std::vector<std::string>& out) = 0;
    virtual int QueryIvsbAlarmPic(int operation, const char* text, const char* remotePath,
                                  const char* localPath) = 0;
    virtual int QueryAlarm(const RWSdk::AlarmQueryCondition* condition, int firstNo, int count,
                           const char* planName) = 0;
    virtual int ConfirmAlarm(const RWSdk::AlarmConfirmInfo* info) = 0;
    virtual int Stop() = 0;
    virtual int SetAnalyseEnable(int enable) = 0;
};

}  // namespace GXM
