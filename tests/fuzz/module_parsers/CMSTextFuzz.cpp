// Any text through the CMS module's readers of server-sent fields: URLs,
// host and port, "|" lists, Transport values, versions and channel ids.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Module/CMSTextHelpers.h"

// Runs one input through the text readers in turn, mostly ignoring what they return, so that a bad
// read or write shows as a crash. Readers given s stop at the first zero byte, while those given
// text see the whole input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* s = text.c_str();
    char host[47];
    int port = 0, first = 0, second = 0, index = 0, number = 0;
    RWSdk::ParseUrl(s, host, &port);
    RWSdk::ParseHostPort(s, host, &port);
    std::vector<char> fields(4 * 1024);
    RWSdk::SplitFields(s, &fields[0], &fields[1024], &fields[2048], &fields[3072]);
    RWSdk::SplitTwoFields(s, &fields[0], &fields[1024]);
    std::string ssrc, source, destination, name, device;
    RWSdk::ParseServerPort(s, &first, &second);
    RWSdk::ParseServerPortSsrc(s, &first, &second, &ssrc, &source);
    RWSdk::ParseMulticastTransport(s, &first, &second, &destination);
    // Two versions: the text split at its first blank.
    const size_t blank = text.find(' ');
    // "5.1 5.2" compares "5.1" with "5.2". Without a blank, the first version is the whole text
    // and the second is empty.
    const std::string other = blank == std::string::npos ? std::string() : text.substr(blank + 1);
    RWSdk::CompareVersion(text.substr(0, blank).c_str(), other.c_str());
    RWSdk::ChnlIdToDevId(text, device);
    RWSdk::GetLastFieldDigit(text);
    RWSdk::ParseIndexedName(s, &name, &index);
    char indexed[64];
    RWSdk::MakeIndexedName(indexed, sizeof indexed, name.c_str(), index);
    RWSdk::IsServerType(s);
    RWSdk::GetFourthField(s, &number);
    char deviceId[64];
    RWSdk::SplitChannelId(s, deviceId, '$');
    if (size >= 1) {
        unsigned char out[4096];
        // The first byte doubles as the output capacity offered: 0 to 4080 bytes, always within
        // out. The bytes after it are the compressed data.
        unsigned long length = data[0] * 16ul;
        RWSdk::Uncompress(out, &length, data + 1, size - 1);
    }
    return 0;
}
