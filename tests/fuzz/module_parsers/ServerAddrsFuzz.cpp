// Any text read as a media server's URL list ("url|url|...").
#include <cstddef>
#include <cstdint>
#include <string>

#include "Module/ServerAddrs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const RWSdk::ServerAddrs addrs =
        RWSdk::ServerAddrs::Parse(std::string(reinterpret_cast<const char*>(data), size));
    for (const std::string& host : addrs.hosts)
        if (host.size() > 46)
            __builtin_trap();  // a host longer than its buffer
    return 0;
}
