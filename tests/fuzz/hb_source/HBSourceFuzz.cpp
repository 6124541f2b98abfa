// Any bytes demuxed by the HB source as the player reads them: as a live
// stream from the source buffer, or as a file with a seek to its middle. The
// first byte picks the way.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "hbplaysdk/HBSource.h"
#include "player/ZepSourceBuffer.h"
#include "tests/fuzz/FuzzFile.h"

namespace {

void ReadAll(zep::ISource& source)
{
    // More packets than a fuzz input can hold bytes would be a loop.
    for (int i = 0; i < 100000; ++i) {
        zep::Packet packet;
        if (source.ReadPacket(&packet) != zep::ISource::kPacket)
            return;
    }
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool file = (data[0] & 1) != 0;
    ++data;
    --size;
    hbsdk::CHBSource::ProbeStream(0, data, static_cast<int>(size));
    if (file) {
        std::unique_ptr<zep::ISource> source =
            hbsdk::CHBSource::OpenFile(fuzzfile::AsFile(data, size).c_str(), nullptr);
        if (!source)
            return 0;
        ReadAll(*source);
        if (source->DurationMs() > 0 && source->SeekMs(source->DurationMs() / 2) == 0)
            ReadAll(*source);
        return 0;
    }
    zep::CSourceBuffer input(size + 1);
    input.Write(data, size);
    input.SetEnd();
    std::unique_ptr<zep::ISource> source =
        hbsdk::CHBSource::OpenStream(&input, 0, data, static_cast<int>(size < 40 ? size : 40), nullptr);
    if (source)
        ReadAll(*source);
    return 0;
}
