// Any text read as the call server's session description, line by line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Module/ScsSdp.h"

// Passes the whole input to each reader of the session description in turn; the outputs are shared
// and left unchecked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string body(reinterpret_cast<const char*>(data), size);
    int codec = 0, bits = 0, rate = 0, port = 0;
    std::string rest, name, address;
    RWSdk::ScsSdp::ReadLine(body, "m=", rest);
    // Runs whether or not an "m=" line was found, since ReadLine's result is ignored.
    RWSdk::ScsSdp::CodecCode(rest);
    RWSdk::ScsSdp::ReadRtpmap(body, codec, bits, rate);
    RWSdk::ScsSdp::ReadChannel(body, "a=SendChannel: ", name, address, port);
    RWSdk::ScsSdp::ReadChannel(body, "a=ReceiveChannel: ", name, address, port);
    return 0;
}
