#pragma once
// The bytes an ASF reader hands out for a video frame: MPEG-4 key frames
// behind the codec data of the header, H.264 key frames behind the parameter
// sets the file carried as a frame of their own.

#include <cstdint>
#include <vector>

#include "streamparser/SPTypes.h"

struct CASFHeaderObject;

class CASFFramePrefixer {
public:
    explicit CASFFramePrefixer(const CASFHeaderObject* header) : m_pHeader(header) {}

    // Puts what a key frame needs in front of bytes (the record's lengths
    // follow), or remembers a short H.264 key frame as the parameter sets.
    void Prepare(std::vector<uint8_t>* bytes, SP_FrameInfo* record);

private:
    const CASFHeaderObject* m_pHeader;
    std::vector<uint8_t> m_parameterSets;  // empty until the file carries them
};
