#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

struct ZepDrawContext;

namespace ivsoverlay {

enum { DRAW_TRACK = 1, DRAW_RULE = 3 };
enum { IVS_TRACKTAIL = 1, IVS_QUERY = 6 };
enum {
    EVENT_RECORD_SIZE = 357892,
    EVENT_NAME_OFFSET = 132,
    EVENT_TYPE_OFFSET = 292,
    EVENT_COUNT_OFFSET = 296
};

// The intelligent-video data a device sends in its stream: one KLV unit, the
// 16-byte key IVS_DATA_KEY, a BER length, then records of (int32 type, int32
// length, that many bytes), little-endian. Object records (IVS_RECORD_OBJECT)
// carry a tracked object: its id at 0 and its box (left, top, right, bottom on
// the 8192 grid) at 140; people-counting records (IVS_RECORD_PEOPLE) the people
// who came in at 176 and went out at 196 since the last one.
extern const char IVS_DATA_KEY[16];
enum {
    IVS_RECORD_OBJECT = 1,
    IVS_RECORD_PEOPLE = 16777216,
    IVS_OBJECT_BYTES = 680,
    IVS_OBJECT_BOX = 140,
    IVS_PEOPLE_BYTES = 200,
    IVS_PEOPLE_IN = 176,
    IVS_PEOPLE_OUT = 196,
    IVS_MAX_DATA = 1 << 20
};
// Called once per record: type, its bytes, its length, two zeros, the user value.
typedef int (*IvsRecordCallback)(int type, const uint8_t* record, int length, int, int, void* user);
// Walks the records of one unit; the number of records, or -1 for a unit that
// is not one (wrong key, lengths past its end, none at all). Records before a
// bad one have been called back.
int ParseIvsData(const char* data, int length, IvsRecordCallback callback, void* user);

// A rule parse result as the configuration parser fills it: count rules of
// IVS_RULE_RECORD_SIZE bytes in the buffer, each its name (64 bytes, UTF-8),
// its kind at 64 (1 a line, 2 a region), its point count at 68 (2 to 16) and
// the points (x, y on the 8192 grid) from 72.
enum { IVS_RULE_RECORD_SIZE = 347048, IVS_RULE_MAX_POINTS = 16 };
struct RuleParseResult {
    int32_t count;
    void* buffer;
    int32_t size;
};

// The rule configuration text a device answers, one rule a line:
// "line:x,y;x,y[;...]:name" or "region:x,y;x,y;x,y[;...]:name" (points on the
// 8192 grid). Writes the rules into the result's buffer while they fit and
// sets its count; the number written, or -1 for text holding no rule.
int ParseRuleText(const char* text, size_t length, RuleParseResult* result);

// Intelligent-video overlays per play port, drawn into the frames the player
// hands out. What no record format tells it (track and rule geometry) it keeps
// and hands back unread; it draws the names of the events it was given.
class IvsOverlay {
public:
    static IvsOverlay& Instance();

    int Start();
    int Stop();
    int OpenPort(int port);
    int ClosePort(int port);
    int SetDrawParam(int port, int kind, int a, int b, int c);
    int SetEnable(int port, int kind, int flag);
    // IVS_TRACKTAIL: a 4-byte tail length; IVS_QUERY: 128 bytes whose first
    // int32 gets the number of overlays active on the port.
    int Ioctl(int port, int command, void* buffer, int size);
    int SetFrameCount(int port, int kind, int count);
    // Stream data: a unit's objects (above) replace the port's; other bytes are only counted.
    int InputIvsData(int port, const char* data, int length, int frameValue);
    int InputTrackData(int port, int reserved, const char* data, int length, int frameValue);
    int Refresh(int port);
    // Draws the port's overlays into the frame (the objects' boxes with the track
    // switch on, the last event's name with the rule switch on); frameValue 0 draws nothing.
    int Draw(int port, ZepDrawContext* dc, uintptr_t window, int frameValue);
    int InputRules(int port, int reserved, const RuleParseResult* rules, int size);
    int InputEvent(int port, int reserved, const uint8_t* record, int size);

    // What the port holds, for its owner's checks.
    struct PortState {
        bool ruleOn = true;
        bool trackOn = true;
        int trackTail = 0;
        int frameCount[4] = {};
        int eventFramesLeft = 0;
        std::string eventName;
        int eventType = 0;
        int eventObjects = 0;
        int rules = 0;
        int ivsBytes = 0;
        int trackBytes = 0;
        // The objects of the last data, drawn for objectFramesLeft more frames.
        struct Box {
            int32_t id, left, top, right, bottom;
        };
        std::vector<Box> objects;
        int objectFramesLeft = 0;
        // The device's rules, drawn with the rule switch on until others are input.
        struct Rule {
            std::string name;
            bool region = false;
            std::vector<std::pair<int32_t, int32_t>> points;
        };
        std::vector<Rule> ruleShapes;
    };
    bool GetPortState(int port, PortState& out);

private:
    static void DrawObjects(ZepDrawContext* dc, const std::vector<PortState::Box>& objects);
    static void DrawRules(ZepDrawContext* dc, const std::vector<PortState::Rule>& rules);

    std::mutex m_mutex;
    bool m_bStarted = false;
    std::map<int, PortState> m_ports;
};

// Text over a frame: lines of UTF-8 text from (x, y) down, one line per
// font height, in the colour 0xRRGGBB.
void DrawTextLines(ZepDrawContext* dc, const std::string* lines, int count, int x, int y, int fontPixels,
                   uint32_t rgb);

}  // namespace ivsoverlay
