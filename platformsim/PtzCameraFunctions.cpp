// The demo dome's further functions: a DMS's lamp, wiper, menu, rotation,
// line-scan, track and assistant-point requests become the head commands of
// the test camera (tests/fixtures/rtsp/ptz_functions.py), and its lens answers
// the focus pad's requests.
#include "platformsim/PtzCameraRelay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/further/CFLCUFocuseControl.h"
#include "cfl/further/CFLCUGetFocuseControlValue.h"
#include "platformsim/ServerRoleSim.h"

namespace platformsim {

namespace {

// The direction request's function codes the device knows (the lamps' codes
// carry on or off in the stop flag, the others in the code itself).
enum {
    kLight = 19,
    kWiper = 20,
    kInfraredOn = 21,
    kInfraredOff = 22,
    kRotateOn = 39,
    kRotateOff = 40,
    kBorderLeft = 41,
    kBorderRight = 42,
    kScanOn = 43,
    kScanOff = 44,
    kTrackRecord = 45,
    kTrackSave = 46,
    kTrackRun = 47,
    kTrackStop = 48,
    kAuxOn = 52,
    kAuxOff = 53,
    kMenuOpen = 54,
    kMenuClose = 55,
    kMenuEnter = 56,
    kMenuCancel = 57,
    // These four codes must stay consecutive and in this order, because FunctionCommand uses their
    // distance from kMenuUp as a table index.
    kMenuUp = 58,
    kMenuDown = 59,
    kMenuLeft = 60,
    kMenuRight = 61,
};

// A number outside 1 to 5 gives an empty string, which Send drops, so a bad track number moves
// nothing. "run" with 3 gives "track run 3".
std::string Track(const char* verb, int number)
{
    if (number < 1 || number > 5)
        return std::string();
    return std::string("track ") + verb + " " + std::to_string(number);
}

}  // namespace

// The direction handler tries DirectionCommand first and comes here only when that gives nothing.
// The stop flag matters to the lamp and the wiper alone, and step is read by the track and aux
// codes alone. An empty result means there is nothing to send; the client still gets its 200.
std::string PtzCameraRelay::FunctionCommand(int code, int step, bool stop)
{
    static const char* const kMenuMoves[] = {"up", "down", "left", "right"};
    switch (code) {
        case kLight:
            return stop ? "light 0" : "light 1";
        case kWiper:
            return stop ? "wiper 0" : "wiper 1";
        case kInfraredOn:
        case kInfraredOff:
            return code == kInfraredOn ? "infrared 1" : "infrared 0";
        case kRotateOn:
        case kRotateOff:
            return code == kRotateOn ? "rotate 1" : "rotate 0";
        case kBorderLeft:
        case kBorderRight:
            return code == kBorderLeft ? "border left" : "border right";
        case kScanOn:
        case kScanOff:
            return code == kScanOn ? "scan 1" : "scan 0";
        case kTrackRecord:
            return Track("record", step);
        case kTrackSave:
            return Track("save", step);
        case kTrackRun:
            return Track("run", step);
        case kTrackStop:
            return Track("stop", step);
        case kAuxOn:
        case kAuxOff:
            // Point 0 is allowed, unlike track 0. Point 7 switched on gives "aux 7 1"; 256 gives
            // no command.
            if (step < 0 || step > 255)
                return std::string();
            return "aux " + std::to_string(step) + (code == kAuxOn ? " 1" : " 0");
        case kMenuOpen:
            return "menu open";
        case kMenuClose:
        // Cancel has no head command of its own, so it sends the same text as close.
        case kMenuCancel:
            return "menu close";
        case kMenuEnter:
            return "menu enter";
        case kMenuUp:
        case kMenuDown:
        case kMenuLeft:
        case kMenuRight:
            // kMenuLeft is 60, and 60 - 58 = 2 picks "left".
            return std::string("menu ") + kMenuMoves[code - kMenuUp];
        default:
            return std::string();
    }
}

// Both handlers work on m_lenses under m_mutex: the first stores a position, the second reads it
// back. They capture this, so the relay must outlive their use by the role. Install calls this
// method itself.
void PtzCameraRelay::InstallLens(ServerRoleSim& dms)
{
    // Mode 0 moves the lens to the given positions, 2 focuses by itself; the
    // lens is there when the answer goes, so a status query finds it idle.
    dms.SetHandler(CFLCUFocuseControlRequest::kOperation, [this](CFLMessage* request) {
        auto* set = dynamic_cast<CFLCUFocuseControlRequest*>(request);
        // Infinities and NaN are turned away before the clamps, which would make ordinary
        // positions of them: std::max(0.0f, NaN) is 0. Mode 2 is checked too, although it does not
        // use the positions sent.
        if (!set || (set->m_nFocuseControl != 0 && set->m_nFocuseControl != 2) ||
            !std::isfinite(set->m_fZoom) || !std::isfinite(set->m_fFocus))
            return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
        // Must be the same "device$channel" text that CameraKey builds, or the port lookup below
        // misses.
        const std::string key = set->m_szId + std::string("$") + std::to_string(set->m_nChannelNo);
        float zoom = std::min(1.0f, std::max(0.0f, set->m_fZoom));
        float focus = std::min(1.0f, std::max(0.0f, set->m_fFocus));
        int port = 0;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            // A camera seen for the first time gets a lens here with the defaults, zoom 0 and
            // focus 0.5.
            Lens& lens = m_lenses[key];
            // Focusing by itself keeps the stored zoom and puts the focus in the middle of its
            // range.
            if (set->m_nFocuseControl == 2)
                zoom = lens.zoom, focus = 0.5f;
            lens.zoom = zoom;
            lens.focus = focus;
            // Looked up directly, since PortOf locks m_mutex, which is already held here and is
            // not recursive.
            auto it = m_ports.find(key);
            port = it == m_ports.end() ? 0 : it->second;
        }
        // The camera is told the zoom alone, in hundredths: 0.37 becomes "lens 37". The focus is
        // only remembered for the query.
        Send(port, "lens " + std::to_string(int(std::lround(zoom * 100))));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    dms.SetHandler(CFLCUGetFocuseControlValueRequest::kOperation, [this](CFLMessage* request) {
        auto* ask = dynamic_cast<CFLCUGetFocuseControlValueRequest*>(request);
        if (!ask)
            return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
        CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* value = dynamic_cast<CFLCUGetFocuseControlValueResponse*>(answer)) {
            const std::string key = ask->m_szId + std::string("$") + std::to_string(ask->m_nChannelNo);
            std::lock_guard<std::mutex> guard(m_mutex);
            // A lens that was never set reports the defaults, as the lookup creates it.
            const Lens& lens = m_lenses[key];
            snprintf(value->m_szId, sizeof value->m_szId, "%s", ask->m_szId);
            value->m_nChannelNo = ask->m_nChannelNo;
            value->m_fZoom = lens.zoom;
            value->m_fFocus = lens.focus;
            value->m_nStatue = 0;
        }
        return answer;
    });
}

}  // namespace platformsim
