#pragma once

#include <cstdint>

#include "player/ZepTypes.h"

namespace GXM {

class PlayerAX;

// The parser of the device's analysis texts: rule configurations
// ("VideoAnalyseRule") and people-counting data. The program sets the one it
// has; without one, rules parse to none and counts stay unchanged.
class IIvsConfigParser {
public:
    typedef int (*RecordCallback)(int type, const uint8_t* record, int a, int b, int c, void* user);
    virtual ~IIvsConfigParser() = default;
    virtual int ParseRules(const char* command, const char* text, void* result, int resultSize,
                           int* returned) = 0;
    // Above 0 on success; calls back once per record parsed.
    virtual int ParseData(const char* data, int length, RecordCallback callback, void* user) = 0;
};

// Intelligent-video overlays over the frames of bound play ports.
class IIvsDrawComponent {
public:
    virtual ~IIvsDrawComponent() = default;
    virtual ZepIVSCallBack GetIvsInfoCallback() = 0;
    virtual ZepDrawCallBack GetDrawCallback() = 0;
    virtual void* GetPortUserData(int port) = 0;
    virtual int AttachPort(int port, PlayWnd window, PlayerAX* player, int deviceType) = 0;
    virtual int DetachPort(int port) = 0;
    virtual int SetRuleConfig(int port, const char* config, int skip) = 0;
    virtual int InputAlarm(int port, int type, const uint8_t* data, int length) = 0;
    // The intelligent-video data of a port's stream, as the platform sends it.
    virtual int InputIvsData(int port, const char* data, int length) = 0;
    // The id of the object of the port's last alarm event under the point
    // (x, y in 0..1024 of the picture); negative when none is there.
    virtual int GetObjectAtPoint(int port, int x, int y) = 0;
    virtual int SetIvsShowFlag(int port, int overlayType, int flag) = 0;
    virtual int GetPeopleCount(int port, int* entered, int* left) = 0;
    virtual int QueryOverlay(int port, int value1, int value2) = 0;
    // UTF-8 text.
    virtual int SetOverlayText(int port, const char* text) = 0;
    virtual int SetPeopleCountLabels(const char* first, const char* second) = 0;
};

}  // namespace GXM
