#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "client/components/TaskWndScheme.h"

namespace GXM {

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
