#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/components/TVWallTaskRecords.h"

namespace GXM {

// One TV wall of the wall list.
struct TVWallInfo {
    uint32_t dbid = 0;
    char name[256] = {};
    char orgCode[64] = {};
    int32_t stat = 0;   // non-zero: usable
    int32_t right = 0;  // non-zero: the user may use it
    int32_t version = 0;
};

struct TVWallItem {
    int id = 0;
    std::string name;
};

// One task of the current wall's task list.
struct TVWallTaskBrief {
    int id = 0;
    char name[64] = {};
    char desc[256] = {};
};

struct TVWallTaskItem {
    int id = 0;
    std::string name;
    std::string desc;
    int spare = 0;
    std::vector<std::string> extra;
};

// One physical screen of a combined screen.
struct TVWallSubScreen {
    int32_t screenId = 0;
    int32_t seq = 0;
    float left = 0, top = 0, width = 0, height = 0;
};

// One screen of the current wall as the editor sees it.
struct TVWallScreen {
    uint8_t enabled = 0;
    uint8_t online = 0;
    int spare1 = 0;
    std::string decoderChannelId;  // empty: no decoder drives the screen
    std::string spare2;
    int channelType = 0;
    int screenId = 0;
    std::string name;
    float left = 0, top = 0, width = 0, height = 0;
    int outputIndex = 0;  // -1 for a combined screen
    int unit = 0;
    int maxSplit = 0;
    int maxWindows = 0;
    int spare3 = 0;
    int spare4 = 0;
    uint8_t combined = 0;
    std::vector<TVWallSubScreen> subScreens;
};

// The window layout of one screen in the editing model.
struct BandOprTaskInfo {
    int windowCount = 0;
    int mode = 0;  // task screenMode - 1
    std::map<int, TVWallTaskWndInfo> windows;
};

// One source bound to a window; a window shows its sources in turn.
struct MatrixWndSource {
    std::string name;
    std::string channelId;
    std::string deviceId;
    int no = 0;
    int subStream = 1;
    int timeSpan = 10;
    int presetPos = -1;
    int manufacturerType = 1;
    std::string osdText;
    uint8_t enableOsd = 0;
};

// What a wall is running: type 0 a task, 1 a plan.
struct TVWallRunInfo {
    int tvwallId = -1;
    int type = -1;
    int taskId = -1;
    std::string projName;
};

typedef std::map<std::string, std::vector<MatrixWndSource>> MatrixWndSourceMap;
typedef std::map<int, BandOprTaskInfo> BandOprTaskMap;
typedef std::map<int, TVWallScreen> TVWallScreenMap;

}  // namespace GXM

namespace GXM {

// What SendTaskToMatrix is asked: 32-bit words; word 11 is a task id
// (operation 0) or a split number (3, 14, 18), words 11 to 14 a window
// rectangle (4, 6).
struct MatrixSendRequest {
    int32_t type = 0;
    int32_t tvWallId = 0;
    int32_t screenId = 0;
    int32_t wndIndex = 0;
    int32_t reserved[7] = {};
    union {
        int32_t value;
        float rect[4];
    } arg = {};
};

// What RunProject is asked.
struct MatrixRunRequest {
    int type = 0;
    int tvWallId = 0;
    std::string projName;
};

}  // namespace GXM
