#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace GXM {

// One unit cell of a split layout handed to a video grid.
struct TaskWndCell {
    bool enable = false;
    int32_t combine = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};

// The split layout of a task: row x col unit cells; count below 1 is no layout.
struct TaskWndScheme {
    static const int kMaxCells = 64;
    int32_t row = 0;
    int32_t col = 0;
    int32_t count = 0;
    TaskWndCell cells[kMaxCells];
};

// The layout record the video grid applies.
typedef TaskWndScheme SmartWnd_SplitInfo_t;

// One channel of a window as the task editors see it.
struct TaskChannel {
    std::string name;
    std::string id;
    int subStream = 0;
    int timeSpan = 15;
    int presetPos = 0;
    int rotateDegree = 0;
};

// The channels of one window.
struct TaskWndChannels {
    std::list<TaskChannel> channels;
    int index = -1;
};

// A task as the editors see it.
struct TaskInfo {
    int id = -1;
    std::string name;
    std::string description;
    TaskWndScheme scheme;
    std::list<TaskWndChannels> windows;
};

}  // namespace GXM
