// Writes the input to a file, indexes it with the file analyzer and reads every indexed frame back.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "streamparser/SPInterface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = "/tmp/sp_file_fuzz_" + std::to_string(getpid());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    int h = SP_CreateFileParser(path.c_str(), nullptr, nullptr);
    if (h != 0) {
        int percent = 0;
        // Progress reaches 100 when indexing ends, whatever the reader made of the file.
        while (SP_GetProcess(h, &percent) == 0 && percent < 100) {
            usleep(100);
        }
        int count = 0;
        SP_GetFrameCount(h, -1, &count);
        for (int i = 0; i < count; ++i) {
            SP_IndexEntry entry;
            SP_FrameInfo record;
            if (SP_GetIndexInfo(h, i, &entry, &record) == 0 && SP_ReadFrameData(h, &entry, &record) == 0) {
                volatile uint8_t x = 0;
                for (int k = 0; record.pFrame != nullptr && k < record.nFrameLength; ++k) {
                    x = x ^ record.pFrame[k];
                }
            }
        }
        SP_Close(h);
    }
    std::remove(path.c_str());
    return 0;
}
