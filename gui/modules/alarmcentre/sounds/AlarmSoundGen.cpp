// Writes the program's alarm sounds into the folder given: one tone per kind of alarm.
#include <cstdio>
#include <filesystem>
#include <string>

#include "gui/common/AlarmWavePlayer.h"

// Returns 0 when all files were written, 1 at the first that could not be, and 2 for a wrong call;
// files written before a failure stay.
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
        {"alarm.wav", 880, 660, 250, 4}, {"loss.wav", 440, 330, 400, 3},  {"motion.wav", 990, 990, 120, 6},
        {"io.wav", 1200, 800, 200, 4},   {"cover.wav", 700, 500, 300, 4},
    };
    const std::string strFolder = argv[1];
    for (const auto& t : tones) {
        // A return other than 0 means the tone was not written.
        if (GXM::WriteAlarmTone(strFolder + "/" + t.pszName, t.nLow, t.nHigh, t.nBeepMs, t.nBeeps) != 0) {
            std::fprintf(stderr, "alarmsoundgen: cannot write %s\n", t.pszName);
            return 1;
        }
    }
    // The platform's server events, one tone per kind, in each language's folder.
    const char* const events[] = {
        "high_temperature.wav",      "raid_degrade.wav",         "server_auto_migrate.wav",
        "server_manual_migrate.wav", "server_status_change.wav", "master_to_backup.wav",
        "backup_to_master.wav",      "backup_abnormal.wav",      "backup_normal.wav"};
    // Both folders get the same nine names with the same tones.
    for (const char* pszLanguage : {"sound_zh", "sound_en"}) {
        const std::string strSub = strFolder + "/" + pszLanguage;
        std::error_code error;
        // With the error_code overload a failure does not throw, and a folder that already exists
        // is no error.
        std::filesystem::create_directories(strSub, error);
        int n = 0;
        for (const char* pszName : events) {
            // The first frequency tells the kinds apart: 600 for the first name, 40 more for each
            // next one, 920 for the ninth. The count restarts per language, so equal names sound
            // equal.
            if (GXM::WriteAlarmTone(strSub + "/" + pszName, 600 + 40 * n, 500, 300, 3) != 0) {
                std::fprintf(stderr, "alarmsoundgen: cannot write %s/%s\n", pszLanguage, pszName);
                return 1;
            }
            ++n;
        }
    }
    return 0;
}
