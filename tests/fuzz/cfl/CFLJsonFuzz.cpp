// Unpacks arbitrary JSON bodies: the first bytes choose the compression type
// and the two announced lengths, the rest is the body text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cfl/CFLBase64.h"
#include "cfl/CFLJsonBody.h"
#include "wbl/log/DPrintLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Diagnostics of bad input would only slow the run down.
    wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_ERROR + 1);
    if (size < 5)
        return 0;
    int32_t type = data[0] % 3;
    int32_t before = (data[1] << 8 | data[2]) * 16;
    int32_t before64 = (data[3] << 8 | data[4]) * 4 - 100;
    std::string text(reinterpret_cast<const char*>(data + 5), size - 5);
    wbl::Json::Value value;
    CFLDecodeJsonBody(value, text, type, before, before64);
    std::string packed = CFLBase64EncodeString(text);
    CFLDecodeJsonBody(value, packed, 1, before, before64);
    CFLBase64DecodeString(text);
    return 0;
}
