// Any bytes as the program's Config.xml and local INI file, read by the record
// page for its settings.
#include <cstddef>
#include <cstdint>

#include <QString>

#include "gui/modules/playback/PlaybackPageSettings.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = QString::fromStdString(fuzzfile::AsFile(data, size));
    const GXM::PlaybackPageSettings settings = GXM::PlaybackPageSettings::Read(path, path);
    if (settings.nSplit == 0 || (settings.nSplit > 0 && !settings.bHasProgressColor))
        __builtin_trap();
    return 0;
}
