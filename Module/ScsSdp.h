#pragma once

#include <string>

namespace RWSdk {

// The media lines of the call server's session descriptions. Each line ends
// at the next "\r\n" (or the end of the text); a missing line leaves the
// outputs unchanged and returns false.
class ScsSdp {
public:
    // Codec names to codes: "PCM" 1, "G711A" 2, "AMR" 3, "G711U" 4, "G726" 5,
    // "G72353" 6, "G72363" 7, "AAC" 8, anything else 0.
    static int CodecCode(const std::string& name);
    // The rest of the first line that starts with prefix.
    static bool ReadLine(const std::string& body, const std::string& prefix, std::string& rest);
    // "a=rtpmap:" payload, blank, codec name, "/", rate. Bits per sample are 16.
    static bool ReadRtpmap(const std::string& body, int& codec, int& bits, int& rate);
    // "a=SendChannel: " or "a=ReceiveChannel: " with channel name, address
    // and port separated by single blanks.
    static bool ReadChannel(const std::string& body, const std::string& prefix, std::string& name,
                            std::string& address, int& port);
};

}  // namespace RWSdk
