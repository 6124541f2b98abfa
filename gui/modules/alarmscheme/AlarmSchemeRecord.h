#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "client/components/AlarmConfigData.h"

namespace RWSdk {
struct AlarmSchemeInfo;
}

namespace GXM {

struct AlarmTimePeriod_t {
    int beginHour = 0;
    int beginMin = 0;
    int beginSec = 0;
    int endHour = 23;
    int endMin = 59;
    int endSec = 59;
    int level = 1;
};

// The notice sound of one alarm type; id is the alarm type.
struct AlarmNotice_t {
    int id = 0;
    std::string name;
    std::string file;
};

// One alarm source of a scheme with what it sets off.
struct AlarmSchemeSource_t {
    std::string deviceCode;
    std::string displayName;  // from the organisation, never stored in the documents
    std::string baseType;
    int channelNum = -1;
    int inputNum = -1;
    int alarmType = 0;
    std::vector<AlarmConfigAction> linkActions;
    std::vector<AlarmConfigVideo> linkVideos;
    std::string soundFile;
};

struct AlarmScheme_t {
    int status = 0;  // 1 launched, 0 closed
    int64_t schemeId = 0;
    std::string name;
    std::string description;
    int alwaysFlash = 1;
    int playSoundLoop = 0;
    int loopCount = -1;
    int autoShowPicture = 0;
    int templateId = 0;
    int divide = 0;
    int defaultLevel = 1;
    std::vector<AlarmTimePeriod_t> periods = std::vector<AlarmTimePeriod_t>(1);
    std::map<int, AlarmNotice_t> notices;
    std::list<AlarmSchemeSource_t> sources;
};

// One row of the platform's scheme list; dbId -1 for a row added before the
// platform knows the scheme.
struct SchemeListInfo_t {
    int status = 0;
    int dbId = -1;
    char name[256] = {};
    int templateId = 0;
    char description[512] = {};

    SchemeListInfo_t() = default;
    explicit SchemeListInfo_t(const RWSdk::AlarmSchemeInfo& row);
    void SetName(const std::string& text);
    void SetDescription(const std::string& text);
};

// A time template of the scheme list.
struct TimeTemplate_t {
    int id = 0;
    char name[64] = {};
    char text[256] = {};
    char flag[512] = {};
};

enum Operator_Scheme_e {
    SCHEME_OP_NONE = -1,
    SCHEME_OP_ADD = 0,
    SCHEME_OP_MODIFY = 1,
    SCHEME_OP_STATUS = 2,
};

// Copies text into a fixed array, cut at a whole UTF-8 character and always ended.
void CopySchemeText(char* target, size_t size, const std::string& text);

}  // namespace GXM
