#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wbl/msg/DMessage.h"
#include "wbl/str/DStr.h"

namespace GXM {

class ITreeMsgListener;

// The three messages of the tree message worker's queue.
enum TreeMsgType { kTreeRequestMsg = 0, kTreeStatusMsg = 1, kTreeGroupMsg = 2 };

// Tree kinds of a listener.
enum TreeKind { kOrgTree = 1, kFavouriteTree = 2, kHistoryTree = 3 };

// A request of a tree or of the application; request kinds 1 to 9.
struct TreeRequestMsg : public wbl::DMessage {
    TreeRequestMsg() : wbl::DMessage(kTreeRequestMsg) {}
    int option = -1;
    ITreeMsgListener* listener = nullptr;
    wbl::DStr text;
    int request = 0;
};

// Organisation (7), organisation change (8), favourites text (11), a favourites
// text refused (13).
struct TreeGroupMsg : public wbl::DMessage {
    TreeGroupMsg() : wbl::DMessage(kTreeGroupMsg) {}
    int kind = -1;
    int change = -1;
    wbl::DStr text;
};

struct TreeZoneRecord {
    std::string id;
    bool bypass = false;
    bool armed = false;
};

struct TreeDoorRecord {
    std::string id;
    int state = 0;
};

// A state change of a node: the SDK message it stands for and its fields.
struct TreeStatusMsg : public wbl::DMessage {
    TreeStatusMsg() : wbl::DMessage(kTreeStatusMsg) {}
    int type = -1;
    wbl::DStr id;
    int status = -1;
    int session = -1;
    int reportKind = -1;
    int zoneReport = -1;
    int unused = -1;
    int zoneCount = -1;
    int doorCount = -1;
    std::vector<TreeZoneRecord> zones;
    std::vector<TreeDoorRecord> doors;
};

}  // namespace GXM
