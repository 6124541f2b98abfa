// Writes the program's alarm sounds into the folder given: one tone per kind of alarm.
#include <cstdio>
#include <string>

#include "gui/common/AlarmWavePlayer.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: alarmsoundgen FOLDER\n");
        return 2;
    }
    const struct {
        const char* pszName;
        int nLow;
        int nHigh;
        int nBeepMs;
        int nBeeps;
    } tones[] = {
        {"alarm.wav", 880, 660, 250, 4},
        {"loss.wav", 440, 330, 400, 3},
        {"motion.wav", 990, 990, 120, 6},
        {"io.wav", 1200, 800, 200, 4},
        {"cover.wav", 700, 500, 300, 4},
    };
    const std::string strFolder = argv[1];
    for (const auto& t : tones) {
        if (GXM::WriteAlarmTone(strFolder + "/" + t.pszName, t.nLow, t.nHigh, t.nBeepMs, t.nBeeps) != 0) {
            std::fprintf(stderr, "alarmsoundgen: cannot write %s\n", t.pszName);
            return 1;
        }
    }
    return 0;
}
