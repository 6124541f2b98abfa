#include "audio/G711.h"

namespace zaudio {

namespace {

// The segment (exponent) of a magnitude: the number of the first end value it does not exceed.
int Segment(int value, const int* ends)
{
    for (int i = 0; i < 8; ++i) {
        if (value <= ends[i]) {
            return i;
        }
    }
    return 8;
}

const int kALawEnds[8] = {0x1F, 0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF};
const int kMuLawEnds[8] = {0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF, 0x1FFF};
constexpr int kMuLawBias = 0x84;
constexpr int kMuLawClip = 8159;

}  // namespace

uint8_t LinearToALaw(int16_t sample)
{
    // A-law codes 13-bit magnitudes; even bits are inverted on the line (0x55).
    int value = sample >> 3;
    int mask;
    if (value >= 0) {
        mask = 0xD5;
    } else {
        mask = 0x55;
        value = -value - 1;
    }
    int seg = Segment(value, kALawEnds);
    if (seg >= 8) {
        return uint8_t(0x7F ^ mask);
    }
    int code = seg << 4;
    code |= seg < 2 ? (value >> 1) & 0x0F : (value >> seg) & 0x0F;
    return uint8_t(code ^ mask);
}

uint8_t LinearToMuLaw(int16_t sample)
{
    // mu-law codes 14-bit magnitudes with a bias, all bits inverted on the line.
    int value = sample >> 2;
    int mask;
    if (value < 0) {
        value = -value;
        mask = 0x7F;
    } else {
        mask = 0xFF;
    }
    if (value > kMuLawClip) {
        value = kMuLawClip;
    }
    value += kMuLawBias >> 2;
    int seg = Segment(value, kMuLawEnds);
    if (seg >= 8) {
        return uint8_t(0x7F ^ mask);
    }
    return uint8_t(((seg << 4) | ((value >> (seg + 1)) & 0x0F)) ^ mask);
}

int16_t ALawToLinear(uint8_t code)
{
    code ^= 0x55;
    int value = (code & 0x0F) << 4;
    int seg = (code & 0x70) >> 4;
    if (seg == 0) {
        value += 8;
    } else {
        value += 0x108;
        value <<= seg - 1;
    }
    return int16_t((code & 0x80) ? value : -value);
}

int16_t MuLawToLinear(uint8_t code)
{
    code = uint8_t(~code);
    int value = ((code & 0x0F) << 3) + kMuLawBias;
    value <<= (code & 0x70) >> 4;
    return int16_t((code & 0x80) ? kMuLawBias - value : value - kMuLawBias);
}

void EncodeALaw(const int16_t* samples, size_t count, uint8_t* out)
{
    for (size_t i = 0; i < count; ++i) {
        out[i] = LinearToALaw(samples[i]);
    }
}

void EncodeMuLaw(const int16_t* samples, size_t count, uint8_t* out)
{
    for (size_t i = 0; i < count; ++i) {
        out[i] = LinearToMuLaw(samples[i]);
    }
}

}  // namespace zaudio
