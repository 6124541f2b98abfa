/*
 * Declares the HEVC parser, which holds one parser handle from construction to destruction and
 * cannot be copied, since a copy would close the same handle again.
 */
#pragma once

#include "streamparser/CESParser.h"

class CH265ESParser : public CESParser {
public:
    CH265ESParser();
    ~CH265ESParser() override;
    CH265ESParser(const CH265ESParser&) = delete;
    CH265ESParser& operator=(const CH265ESParser&) = delete;

    int ParseFrameInfo(const uint8_t* data, int length, SP_FrameInfo* info) override;
    // The type of the frame last given to ParseFrameInfo.
    int GetFrameType(const uint8_t* data, int length) override;
    int GetEncoding() const override { return 12; }

private:
    void* m_pHandle;
    // Zero until a frame first brings a size.
    int m_nLastWidth = 0;
    int m_nLastHeight = 0;
    int m_nLastFrameType = -1;
};
