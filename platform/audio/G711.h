#pragma once

#include <cstddef>
#include <cstdint>

namespace zaudio {

// ITU-T G.711 companding of 16-bit linear samples.
uint8_t LinearToALaw(int16_t sample);
uint8_t LinearToMuLaw(int16_t sample);
int16_t ALawToLinear(uint8_t code);
int16_t MuLawToLinear(uint8_t code);

// One output byte per input sample.
void EncodeALaw(const int16_t* samples, size_t count, uint8_t* out);
void EncodeMuLaw(const int16_t* samples, size_t count, uint8_t* out);

}  // namespace zaudio
