// Any file read as a WAV file (talk recordings, test sounds); what it reads
// is written as a WAV file again and must read back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/WavFile.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zaudio::CWavReader reader;
    if (reader.Open(fuzzfile::AsFile(data, size)) != 0)
        return 0;
    std::vector<uint8_t> samples;
    uint8_t block[4096];
    for (int n; (n = reader.Read(block, sizeof block)) > 0;)
        samples.insert(samples.end(), block, block + n);
    if (samples.size() > size)
        __builtin_trap();  // more than the file held
    static const std::string written = "/dev/shm/wav-fuzz-" + std::to_string(getpid()) + ".wav";
    zaudio::CWavWriter writer;
    if (writer.Open(written, reader.Format()) != 0)
        return 0;
    writer.Write(samples.data(), static_cast<int>(samples.size()));
    if (writer.Close() == 0) {
        zaudio::CWavReader again;
        if (again.Open(written) != 0)
            __builtin_trap();
        std::vector<uint8_t> back(samples.size() + 1);
        int total = 0;
        for (int n; (n = again.Read(back.data() + total, static_cast<int>(back.size()) - total)) > 0;)
            total += n;
        if (static_cast<size_t>(total) != samples.size() ||
            !std::equal(samples.begin(), samples.end(), back.begin()))
            __builtin_trap();
    }
    unlink(written.c_str());
    return 0;
}
