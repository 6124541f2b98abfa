/*
 * Picks single values out of a session description held as text. ReadLine finds a line by its
 * prefix, and ReadRtpmap and ReadChannel cut the rest of it at blanks. Both write their outputs
 * only once the separators they need are found, so a malformed line also leaves earlier values in
 * place.
 */
#include "Module/ScsSdp.h"

#include <cstdlib>

namespace RWSdk {

namespace {

int ReadDecimal(const std::string& text)
{
    long value = 0;
    size_t i = 0;
    // The bound is tested before each multiplication, so at most nine digits are taken and the
    // result fits an int. "9000 x" gives 9000, and text without a leading digit gives 0.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000000) {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    return static_cast<int>(value);
}

}  // namespace

int ScsSdp::CodecCode(const std::string& name)
{
    static const struct {
        const char* name;
        int code;
    } codecs[] = {{"PCM", 1},  {"G711A", 2},  {"AMR", 3},    {"G711U", 4},
                  {"G726", 5}, {"G72353", 6}, {"G72363", 7}, {"AAC", 8}};
    for (const auto& c : codecs)
        if (name == c.name)
            return c.code;
    return 0;
}

bool ScsSdp::ReadLine(const std::string& body, const std::string& prefix, std::string& rest)
{
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find("\r\n", start);
        if (end == std::string::npos)
            end = body.size();
        // The length test rejects a match that would run past the end of the line.
        if (body.compare(start, prefix.size(), prefix) == 0 && end - start >= prefix.size()) {
            rest = body.substr(start + prefix.size(), end - start - prefix.size());
            return true;
        }
        start = end + 2;
    }
    return false;
}

bool ScsSdp::ReadRtpmap(const std::string& body, int& codec, int& bits, int& rate)
{
    std::string rest;
    if (!ReadLine(body, "a=rtpmap:", rest))
        return false;
    const size_t blank = rest.find(' ');
    if (blank == std::string::npos)
        return false;
    const std::string encoding = rest.substr(blank + 1);
    const size_t slash = encoding.find('/');
    // "a=rtpmap:8 G711A/8000" gives codec 2 and rate 8000; the payload number is skipped. Without
    // a slash the whole text is the name and the rate is 0.
    codec = CodecCode(encoding.substr(0, slash));
    rate = slash == std::string::npos ? 0 : ReadDecimal(encoding.substr(slash + 1));
    bits = 16;
    return true;
}

bool ScsSdp::ReadChannel(const std::string& body, const std::string& prefix, std::string& name,
                         std::string& address, int& port)
{
    std::string rest;
    if (!ReadLine(body, prefix, rest))
        return false;
    const size_t first = rest.find(' ');
    if (first == std::string::npos)
        return false;
    const size_t second = rest.find(' ', first + 1);
    if (second == std::string::npos)
        return false;
    name = rest.substr(0, first);
    address = rest.substr(first + 1, second - first - 1);
    port = ReadDecimal(rest.substr(second + 1));
    return true;
}

}  // namespace RWSdk
