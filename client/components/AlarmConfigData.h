#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace GXM {

struct AlarmConfigType {
    int id = 0;
    std::string name;
    std::string soundFile;
};

struct AlarmConfigAction {
    std::string deviceId;
    std::string deviceName;
    int stayTime = 0;
    int autoOpen = 0;
    void Clear() { *this = AlarmConfigAction(); }
};

struct AlarmConfigVideo {
    std::string deviceId;
    std::string deviceName;
    int stayTime = 0;
    int prePoint = 0;
    void Clear() { *this = AlarmConfigVideo(); }
};

struct AlarmConfigPeriod {
    int beginHour = 0, beginMin = 0, beginSec = 0;
    int endHour = 0, endMin = 0, endSec = 0;
    int level = 0;
};

// A scheme's link configuration: the "AlarmConfig" document carried in the
// first Todo of its first link.
class AlarmConfigData {
public:
    enum { OK = 0, ERR_BUFFER = 2, ERR_NO_ROOT = 2, ERR_PARSE = 3, ERR_TOO_SMALL = 3, ERR_ATTRIBUTE = 4 };

    // Fills the record in place (it is not emptied first).
    int Read(const char* text, size_t length);
    // The full length goes to written also when the buffer is too small.
    int Write(char* buffer, size_t size, size_t& written) const;

    std::map<int, AlarmConfigType> notices;
    bool playSoundLoop = false;
    bool alarmAlwaysFlash = false;
    bool autoShowPic = false;
    std::map<int, std::vector<AlarmConfigAction>> actions;
    std::map<int, std::vector<AlarmConfigVideo>> videos;
    std::vector<AlarmConfigPeriod> periods;
    int defaultLevel = 0;
    int divide = 0;
    int loopCount = -1;
};

}  // namespace GXM
