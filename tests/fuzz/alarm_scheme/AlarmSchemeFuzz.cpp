// Any text read as an alarm scheme, written back, and read again to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/components/AlarmSchemeData.h"
#include "client/components/XMLAlarmParser.h"

namespace {
std::string Write(GXM::AlarmSchemeData& data)
{
    GXM::XMLAlarmParser parser(&data);
    std::vector<char> buffer(4096);
    size_t length = 0;
    int ret = parser.SaveToBuffer(buffer.data(), buffer.size(), length);
    if (ret == GXM::XMLAlarmParser::ERR_TOO_SMALL) {
        buffer.resize(length + 1);
        ret = parser.SaveToBuffer(buffer.data(), buffer.size(), length);
    }
    if (ret != 0)
        __builtin_trap();
    return std::string(buffer.data(), length);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<char> text(data, data + size);
    GXM::AlarmSchemeData scheme;
    GXM::XMLAlarmParser parser(&scheme);
    parser.LoadFromBuffer(text.data(), text.size(), size % 2 == 0);
    std::string first = Write(scheme);
    GXM::AlarmSchemeData again;
    GXM::XMLAlarmParser reader(&again);
    std::vector<char> copy(first.begin(), first.end());
    if (reader.LoadFromBuffer(copy.data(), copy.size(), false) != 0)
        __builtin_trap();  // what we write reads back
    // Carriage returns inside CDATA come back as line feeds; any other text is kept.
    if (first.find('\r') == std::string::npos && Write(again) != first)
        __builtin_trap();
    return 0;
}
