#pragma once
// Reads the sample tables of an MP4 movie box held in memory.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "streamparser/CMP4File.h"

// False when the bytes are not a usable movie box. Every count and size inside is checked against
// the box that holds it.
bool SPParseMovieBox(const uint8_t* moov, size_t size, std::vector<CMP4Track>* tracks);
