// Any text as an argument the e-map page passes to the program: the first byte
// picks the reader, the rest is the page's text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "gui/modules/emap/EmapPageText.h"

using namespace GXM;
namespace text = GXM::EmapPageText;

// Hands the page text to one reader per run, chosen by the first byte, with a fresh output object
// each time, so no result carries over to the next input. What the readers return or fill in is
// compared with nothing, so a run checks only that they get through the text. An empty input has
// no byte to choose with and ends at once.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // A one-byte input leaves an empty text here, which still goes to the chosen reader.
    const std::string raw(reinterpret_cast<const char*>(data) + 1, size - 1);
    const QString json = QString::fromUtf8(raw.data(), static_cast<int>(raw.size()));
    // The remainder runs from 0 to 11: a first byte of 22 gives 10, the lock record, while 23
    // gives 11, which has no case of its own and falls to the GPS branch.
    switch (data[0] % 12) {
        case 0: {
            std::vector<EMapOpenVideo> out;
            text::ParseOpenVideo(json, out);
            break;
        }
        case 1: {
            std::vector<EMapCloseVideo> out;
            text::ParseCloseVideo(json, out);
            break;
        }
        case 2: {
            std::vector<EMapStateAsk> out;
            text::ParseStateAsks(json, out);
            break;
        }
        case 3: {
            std::vector<EMapRunPreTask> out;
            text::ParseRunPreTask(json, out);
            break;
        }
        case 4: {
            std::vector<DoorCtrlMsg> out;
            text::ParseDoorCtrl(json, out);
            break;
        }
        case 5: {
            std::vector<AlarmHostMsg> out;
            text::ParseAlarmHost(json, out);
            break;
        }
        case 6: {
            QStringList out;
            text::ParseIdList(json, out);
            break;
        }
        case 7: {
            QStringList out;
            int nType = 0;
            text::ParseBindTV(json, nType, out);
            break;
        }
        case 8: {
            std::vector<EMapOpenRecord> out;
            text::ParseOpenRecord(json, out);
            break;
        }
        case 9:
            text::ParsePageTime(json);
            break;
        case 10: {
            EMapOperatorLockRecord out;
            text::ParseLockRecord(json, out);
            break;
        }
        default: {
            // A GPS report's text comes back to the page in its message.
            EMapGpsInfo gps;
            // This reader takes the raw bytes, not the QString, so invalid UTF-8 reaches it
            // unreplaced. The message is built only from values it accepted.
            if (text::ParseGpsValues(raw, gps))
                text::GpsMessage(gps);
            break;
        }
    }
    return 0;
}
