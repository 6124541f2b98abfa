#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "wbl/ref/DRefObj.h"

namespace GXM {

// Orders channel ids piece by piece at every "$": fewer pieces first, then
// shorter pieces first, then bytes; so channel 2 comes before channel 10.
struct ChannelIdLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// One linked video of an alarm.
struct LinkVideoInfo {
    int prePoint = 0;
    std::string deviceName;
    int stayTime = 0;
    int value = -1;
    std::string text;
    int extra = 0;
};

// One linked action of an alarm.
struct LinkActionInfo {
    std::string deviceName;
    int stayTime = 0;
    int value1 = 0;
    int value2 = 0;
    bool autoOpen = false;
    bool extra = false;
};

// What the GUI shows and starts for an alarm that matched a scheme.
class AlarmLinkInfo : public wbl::DRefObj {
public:
    void* reserved = nullptr;
    std::string sourceId;
    std::string sourceName;
    int alarmType = 0;
    int alarmState = 0;
    int value = 0;
    int64_t alarmTime = 0;
    int grade = 0;
    bool playSoundLoop = false;
    int loopCount = -1;
    bool alwaysFlash = false;
    std::string soundFile;
    int value2 = 0;
    std::string message;
    std::string alarmId;
    std::string schemeName;
    bool autoShowPic = false;
    int picValues[5] = {};
    std::string picTexts[3];
    std::string picPaths[6];
    std::string enableSoundFile;
    std::map<std::string, LinkVideoInfo, ChannelIdLess> videos;
    std::map<std::string, LinkActionInfo> actions;
    std::map<std::string, std::string> third;
};

typedef wbl::DRefPtr<AlarmLinkInfo> AlarmLinkInfoPtr;

}  // namespace GXM
