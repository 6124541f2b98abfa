#include "streamparser/ZrHevcParser.h"

#include <new>
#include <vector>

#include "streamparser/H264BitReader.h"

namespace {

struct HevcPps {
    bool valid = false;
    bool dependentSlices = false;
    bool outputFlagPresent = false;
    uint32_t extraSliceHeaderBits = 0;
};

struct HevcState {
    int width = 0;
    int height = 0;
    int frameRate = 0;
    HevcPps pps[64];
    std::vector<uint8_t> rbsp;
};

void Unescape(const uint8_t* p, size_t n, std::vector<uint8_t>* out)
{
    out->clear();
    for (size_t i = 0; i < n; ++i) {
        if (i + 2 < n && p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 3) {
            out->push_back(0);
            out->push_back(0);
            i += 2;
            continue;
        }
        out->push_back(p[i]);
    }
}

void SkipProfileTierLevel(H264BitReader& r, uint32_t maxSubLayersMinus1)
{
    r.U(8);
    r.U(32);
    r.U(32);
    r.U(16);
    r.U(8);  // general_level_idc
    bool profile[8] = {};
    bool level[8] = {};
    for (uint32_t i = 0; i < maxSubLayersMinus1; ++i) {
        profile[i] = r.Bit() != 0;
        level[i] = r.Bit() != 0;
    }
    if (maxSubLayersMinus1 > 0) {
        for (uint32_t i = maxSubLayersMinus1; i < 8; ++i) {
            r.U(2);
        }
    }
    for (uint32_t i = 0; i < maxSubLayersMinus1; ++i) {
        if (profile[i]) {
            r.U(32);
            r.U(32);
            r.U(24);
        }
        if (level[i]) {
            r.U(8);
        }
    }
}

void ParseSps(HevcState* s, H264BitReader& r)
{
    r.U(4);
    uint32_t maxSubLayersMinus1 = r.U(3);
    r.Bit();
    SkipProfileTierLevel(r, maxSubLayersMinus1);
    r.Ue();
    uint32_t chroma = r.Ue();
    if (chroma == 3) {
        r.Bit();
    }
    uint32_t width = r.Ue();
    uint32_t height = r.Ue();
    if (r.Bit()) {
        uint32_t subW = (chroma == 1 || chroma == 2) ? 2 : 1;
        uint32_t subH = chroma == 1 ? 2 : 1;
        uint32_t left = r.Ue();
        uint32_t right = r.Ue();
        uint32_t top = r.Ue();
        uint32_t bottom = r.Ue();
        uint64_t cropW = static_cast<uint64_t>(subW) * (static_cast<uint64_t>(left) + right);
        uint64_t cropH = static_cast<uint64_t>(subH) * (static_cast<uint64_t>(top) + bottom);
        width = cropW < width ? static_cast<uint32_t>(width - cropW) : 0;
        height = cropH < height ? static_cast<uint32_t>(height - cropH) : 0;
    }
    if (!r.Exhausted() && width <= 16384 && height <= 16384) {
        s->width = static_cast<int>(width);
        s->height = static_cast<int>(height);
    }
}

void ParsePps(HevcState* s, H264BitReader& r)
{
    uint32_t id = r.Ue();
    if (id >= 64) {
        return;
    }
    HevcPps pps;
    r.Ue();
    pps.dependentSlices = r.Bit() != 0;
    pps.outputFlagPresent = r.Bit() != 0;
    pps.extraSliceHeaderBits = r.U(3);
    pps.valid = !r.Exhausted();
    s->pps[id] = pps;
}

// The slice type of a first slice segment, or -1.
int ParseSliceType(HevcState* s, H264BitReader& r, int nalType)
{
    if (!r.Bit()) {
        return -1;  // not the first slice segment of its picture
    }
    if (nalType >= 16 && nalType <= 23) {
        r.Bit();
    }
    uint32_t id = r.Ue();
    if (id >= 64 || !s->pps[id].valid) {
        return nalType >= 16 && nalType <= 21 ? 2 : -1;
    }
    r.U(static_cast<int>(s->pps[id].extraSliceHeaderBits));
    uint32_t type = r.Ue();
    return type <= 2 ? static_cast<int>(type) : -1;
}

}  // namespace

void* HevcParserOpen()
{
    return new (std::nothrow) HevcState();
}

int HevcParserOneFrame(void* handle, const HevcParserInput* input, HevcParserOutput* output)
{
    if (handle == nullptr || input == nullptr || output == nullptr || input->data == nullptr ||
        input->length < 4) {
        return -1;
    }
    auto* s = static_cast<HevcState*>(handle);
    const uint8_t* d = input->data;
    size_t n = static_cast<size_t>(input->length);
    int frameType = -1;
    size_t i = 0;
    while (i + 3 < n) {
        if (!(d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1)) {
            ++i;
            continue;
        }
        size_t start = i + 3;
        size_t end = start;
        while (end + 2 < n && !(d[end] == 0 && d[end + 1] == 0 && d[end + 2] <= 1)) {
            ++end;
        }
        if (end + 2 >= n) {
            end = n;
        }
        if (end - start >= 2) {
            int type = (d[start] >> 1) & 0x3F;
            try {
                Unescape(d + start + 2, end - start - 2, &s->rbsp);
            } catch (const std::bad_alloc&) {
                return -1;
            }
            H264BitReader r(s->rbsp.data(), s->rbsp.size() * 8);
            if (type == 33) {
                ParseSps(s, r);
            } else if (type == 34) {
                ParsePps(s, r);
            } else if (type <= 21 && frameType < 0) {
                frameType = ParseSliceType(s, r, type);
            }
        }
        i = end;
    }
    output->width = s->width;
    output->height = s->height;
    output->frameType = frameType < 0 ? -1 : (frameType == 0 ? 0 : frameType == 1 ? 1 : 2);
    output->frameRate = s->frameRate;
    return frameType < 0 ? -1 : 0;
}

void HevcParserClose(void* handle)
{
    delete static_cast<HevcState*>(handle);
}
