#include "platformsim/SimDiagnosisDemo.h"

#include <mutex>
#include <string>

#include "platformsim/PlatformSimGroups.h"

namespace platformsim {

namespace {
// Verdict values: 0 normal, 1 warning, 2 abnormal, 3 unknown, 4 device offline.
struct DemoVerdict {
    const char* camera;
    int loss, high, low, clarify, contrast, color;
};

const DemoVerdict kVerdicts[] = {
    {"DEMO-NVR-01$1$0$0", 0, 0, 0, 0, 0, 0},  // Reception
    {"DEMO-NVR-01$1$0$1", 0, 0, 0, 2, 0, 0},  // Corridor: blurred
    {"DEMO-NVR-01$1$0$2", 0, 0, 0, 0, 1, 2},  // Meeting Room: colour cast
    {"DEMO-NVR-01$1$0$3", 0, 0, 0, 0, 0, 0},  // Server Room
    {"DEMO-IPC-01$1$0$0", 2, 0, 0, 0, 0, 0},  // Entrance: video lost
    {"DEMO-IPC-01$1$0$1", 0, 2, 0, 0, 0, 1},  // Lifts: too bright
    {"DEMO-IPC-02$1$0$0", 0, 0, 2, 0, 2, 0},  // Gate: dark, flat
    {"DEMO-IPC-02$1$0$1", 0, 0, 0, 3, 0, 0},  // Level 1: sharpness not judged
    {"DEMO-PTZ-01$1$0$0", 0, 0, 0, 2, 0, 2},  // Dome: blurred and cast
    {"DEMO-IPC-04$1$0$0", 4, 4, 4, 4, 4, 4},  // Stairs: device off line
    {"DEMO-ENC-01$1$0$0", 0, 0, 0, 0, 0, 0},  // Lane 1: its encoder goes off line and back in the demo
};

// The report's kind codes of the six items.
constexpr int kHistorySteps = 36;
// The demo recordings cover the first ten minutes of every hour.
constexpr int64_t kRecordedPart = 600, kFirstOffset = 90, kVerdictStep = 45;
constexpr int kCodeLoss = 2, kCodeHigh = 5, kCodeLow = 6, kCodeColor = 8, kCodeClarify = 9,
              kCodeContrast = 11;
}  // namespace

void InstallDemoDiagnosis(GroupState& state, int64_t now)
{
    std::lock_guard<std::mutex> guard(state.mutex);
    state.diagChannels.clear();
    state.diagReports.clear();
    state.diagHistory.clear();
    // The verdicts fall early in the last recorded hour, so that the minutes around each of them
    // play from the demo recordings that start on every hour.
    int64_t when = (now - kRecordedPart) / 3600 * 3600 + kFirstOffset - kVerdictStep;
    for (const DemoVerdict& v : kVerdicts) {
        when += kVerdictStep;
        state.diagChannels.push_back(std::string(v.camera) + ":" + std::to_string(when) + ":" +
                                     std::to_string(v.loss) + ":" + std::to_string(v.high) + ":" +
                                     std::to_string(v.low) + ":" + std::to_string(v.clarify) + ":" +
                                     std::to_string(v.contrast) + ":" + std::to_string(v.color));
        const std::pair<int, int> items[] = {{v.loss, kCodeLoss},       {v.high, kCodeHigh},
                                             {v.low, kCodeLow},         {v.color, kCodeColor},
                                             {v.clarify, kCodeClarify}, {v.contrast, kCodeContrast}};
        for (const auto& item : items)
            if (item.first == 2)
                state.diagReports.push_back(std::to_string(item.second) + ":" + v.camera);
        // Three days of verdicts every two hours: a failing item shows in every third one, and
        // the latest verdict closes the history.
        for (int step = kHistorySteps; step > 0; --step) {
            auto value = [&](int latest) { return latest == 0 || step % 3 != 0 ? 0 : latest; };
            state.diagHistory.push_back(
                std::string(v.camera) + ":" + std::to_string(when - step * 7200) + ":" +
                std::to_string(value(v.loss)) + ":" + std::to_string(value(v.high)) + ":" +
                std::to_string(value(v.low)) + ":" + std::to_string(value(v.clarify)) + ":" +
                std::to_string(value(v.contrast)) + ":" + std::to_string(value(v.color)));
        }
        state.diagHistory.push_back(state.diagChannels.back());
    }
}

}  // namespace platformsim
