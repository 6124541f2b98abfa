/*
 * Turns a picture or sound payload into one ZRAV frame, held in a buffer that belongs to the
 * handle. Creating a packer enters it in a global set, and packing and releasing look the handle
 * up there before touching it. One mutex covers the set and the packers, so calls on different
 * handles also run one at a time. Packing again rewrites the buffer and releasing frees it, so a
 * caller must be done with pOut before either call. Sound frames carry the time stamp left by the
 * last picture on the same handle.
 */
#include "zrstream/ZrStream.h"

#include <mutex>
#include <set>
#include <vector>

namespace {

struct Packer {
    std::vector<uint8_t> out;
    uint32_t nTimeStamp = 0;
};

std::mutex g_mutex;
std::set<Packer*>& Packers()
{
    static std::set<Packer*> packers;
    return packers;
}

constexpr int kHeaderSize = 24;
constexpr int kTrailerSize = 8;
constexpr int32_t kMaxInput = 16 << 20;

void PutLE16(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

void PutLE32(uint8_t* p, uint32_t v)
{
    for (int k = 0; k < 4; ++k) {
        p[k] = uint8_t(v >> (8 * k));
    }
}

// The sound rates the format names, by their code.
int RateCode(int rate)
{
    // 8000 stands at index 0 and index 2, and the early return settles on code 0. Of the others,
    // 44100 gives 8 and an unlisted 12000 gives -1.
    static const int kRates[10] = {8000, 4000, 8000, 11025, 16000, 20000, 22050, 32000, 44100, 48000};
    if (rate == 0 || rate == 8000) {
        return 0;
    }
    for (int k = 1; k < 10; ++k) {
        if (kRates[k] == rate) {
            return k;
        }
    }
    return -1;
}

// Six bits are left for the year, counted from 2000, so 2063 is the last that fits; 2024 goes in
// as 24 shifted up by 26.
uint32_t PackTime(const uint16_t* t)
{
    const uint32_t year = t[0] >= 2000 ? t[0] - 2000u : 0u;
    return (year << 26) | (uint32_t(t[1] & 0x0F) << 22) | (uint32_t(t[2] & 0x1F) << 17) |
           (uint32_t(t[3] & 0x1F) << 12) | (uint32_t(t[4] & 0x3F) << 6) | uint32_t(t[5] & 0x3F);
}

}  // namespace

int ZRS_Create(int, int, ZRS_HANDLE* handle)
{
    if (handle == nullptr) {
        return -1;
    }
    auto* packer = new Packer();
    std::lock_guard<std::mutex> lock(g_mutex);
    Packers().insert(packer);
    *handle = packer;
    return 0;
}

int ZRS_Pack(ZRS_HANDLE handle, ZRS_PACK_REQUEST* r)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto* packer = static_cast<Packer*>(handle);
    if (packer == nullptr || Packers().count(packer) == 0 || r == nullptr || r->pIn == nullptr ||
        r->nInLength <= 0 || r->nInLength > kMaxInput) {
        return -1;
    }
    std::vector<uint8_t> items;
    uint8_t type;
    if (r->nKind == ZRS_KIND_PICTURE) {
        type = r->nKey ? 0xFD : 0xFC;
        if (r->nKey) {
            // Codec 8 is H.264 in the format's table.
            items = {0x81, 0, 8, r->nFrameRate, 0x82, 0, 0, 0};
            items.resize(12);
            PutLE16(&items[8], r->nWidth);
            PutLE16(&items[10], r->nHeight);
        }
        const int rate = r->nFrameRate > 0 ? r->nFrameRate : 25;
        // Milliseconds from the frame number, multiplied in 64 bits so the product cannot
        // overflow: frame 50 at rate 25 gives 2000.
        packer->nTimeStamp = uint32_t(int64_t(r->nFrameNumber) * 1000 / rate);
    } else if (r->nKind == ZRS_KIND_AUDIO) {
        const int code = RateCode(r->nSampleRate);
        if (code < 0) {
            return -1;
        }
        type = 0xF0;
        items = {0x83, r->nChannels, uint8_t(r->nEncodeType), uint8_t(code)};
    } else {
        return -1;
    }
    // A key picture with 1000 payload bytes comes to 24 + 12 + 1000 + 8 = 1044.
    const uint32_t length = uint32_t(kHeaderSize + items.size() + size_t(r->nInLength) + kTrailerSize);
    std::vector<uint8_t>& f = packer->out;
    f.assign(length, 0);
    f[0] = 'Z';
    f[1] = 'R';
    f[2] = 'A';
    f[3] = 'V';
    f[4] = type;
    PutLE32(&f[8], uint32_t(r->nFrameNumber));
    PutLE32(&f[12], length);
    PutLE32(&f[16], r->nKind == ZRS_KIND_PICTURE ? PackTime(r->time) : 0);
    PutLE16(&f[20], packer->nTimeStamp);
    f[22] = uint8_t(items.size());
    uint8_t sum = 0;
    // Adds bytes 0 to 22 modulo 256, so it has to run after the other header fields are set.
    for (int k = 0; k < 23; ++k) {
        sum = uint8_t(sum + f[k]);
    }
    f[23] = sum;
    std::copy(items.begin(), items.end(), f.begin() + kHeaderSize);
    std::copy(r->pIn, r->pIn + r->nInLength, f.begin() + kHeaderSize + long(items.size()));
    f[length - 8] = 'z';
    f[length - 7] = 'r';
    f[length - 6] = 'a';
    f[length - 5] = 'v';
    PutLE32(&f[length - 4], length);
    r->pOut = f.data();
    r->nOutLength = int32_t(length);
    return 0;
}

int ZRS_Release(ZRS_HANDLE handle)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto* packer = static_cast<Packer*>(handle);
    if (packer == nullptr || Packers().erase(packer) == 0) {
        return -1;
    }
    delete packer;
    return 0;
}
