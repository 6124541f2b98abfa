#include "ZepSeiData.h"

#include <cstring>

namespace zep {

const uint8_t kIvsSeiUuid[16] = {'K', 'V', 'A', '.', 'I', 'V', 'S', '.',
                                 'D', 'A', 'T', 'A', '.', 'v', '0', '1'};

namespace {

// The next start code (00 00 01) at or after from; size when none.
size_t NextStart(const uint8_t* data, size_t size, size_t from)
{
    for (size_t i = from; i + 3 <= size; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1)
            return i;
    }
    return size;
}

// The SEI messages of one NAL unit's payload (after its header byte).
void ReadSei(const uint8_t* nal, size_t size, std::vector<std::string>& out)
{
    std::string rbsp;
    rbsp.reserve(size);
    int zeros = 0;
    for (size_t i = 0; i < size; ++i) {
        if (zeros >= 2 && nal[i] == 3) {
            zeros = 0;
            continue;
        }
        rbsp.push_back(static_cast<char>(nal[i]));
        zeros = nal[i] == 0 ? zeros + 1 : 0;
    }
    const auto* p = reinterpret_cast<const uint8_t*>(rbsp.data());
    const size_t n = rbsp.size();
    size_t at = 0;
    // Each message: type and size in bytes of 255 plus a last one, then the payload.
    while (at < n && !(at + 1 == n && p[at] == 0x80)) {
        size_t type = 0;
        while (at < n && p[at] == 0xFF)
            type += p[at++];
        if (at >= n)
            return;
        type += p[at++];
        size_t length = 0;
        while (at < n && p[at] == 0xFF)
            length += p[at++];
        if (at >= n)
            return;
        length += p[at++];
        if (length > n - at)
            return;
        if (type == 5 && length >= sizeof kIvsSeiUuid &&
            std::memcmp(p + at, kIvsSeiUuid, sizeof kIvsSeiUuid) == 0)
            out.emplace_back(rbsp, at, length);
        at += length;
    }
}

}  // namespace

std::vector<std::string> IvsSeiData(const uint8_t* data, size_t size, bool hevc)
{
    std::vector<std::string> out;
    if (data == nullptr)
        return out;
    size_t at = NextStart(data, size, 0);
    while (at < size) {
        const size_t begin = at + 3;
        const size_t next = NextStart(data, size, begin);
        // A NAL unit ends where the next start code (or its leading zero) begins.
        size_t end = next;
        while (end > begin && data[end - 1] == 0 && next < size)
            --end;
        // An H.264 SEI unit has type 6 and one header byte; an H.265 prefix SEI type 39 and two.
        const size_t header = hevc ? 2 : 1;
        const bool sei = hevc ? ((data[begin] >> 1) & 0x3F) == 39 : (data[begin] & 0x1F) == 6;
        if (begin + header <= end && sei)
            ReadSei(data + begin + header, end - begin - header, out);
        at = next;
    }
    return out;
}

}  // namespace zep
