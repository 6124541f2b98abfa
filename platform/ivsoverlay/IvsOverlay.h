#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

struct ZepDrawContext;

namespace ivsoverlay {

enum { DRAW_TRACK = 1, DRAW_RULE = 3 };
enum { IVS_TRACKTAIL = 1, IVS_QUERY = 6 };
enum { EVENT_RECORD_SIZE = 357892, EVENT_NAME_OFFSET = 132, EVENT_TYPE_OFFSET = 292, EVENT_COUNT_OFFSET = 296 };

// A rule parse result as the configuration parser fills it.
struct RuleParseResult {
    int32_t count;
    void* buffer;
    int32_t size;
};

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
    int InputIvsData(int port, const char* data, int length, int frameValue);
    int InputTrackData(int port, int reserved, const char* data, int length, int frameValue);
    int Refresh(int port);
    // Draws the port's overlays into the frame; frameValue 0 draws nothing.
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
    };
    bool GetPortState(int port, PortState& out);

private:
    std::mutex m_mutex;
    bool m_bStarted = false;
    std::map<int, PortState> m_ports;
};

// Text over a frame: lines of UTF-8 text from (x, y) down, one line per
// font height, in the colour 0xRRGGBB.
void DrawTextLines(ZepDrawContext* dc, const std::string* lines, int count, int x, int y, int fontPixels,
                   uint32_t rgb);

}  // namespace ivsoverlay
