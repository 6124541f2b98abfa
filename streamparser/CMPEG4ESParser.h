/*
 * Declares the elementary-stream parser that extracts size, rate and frame kind from MPEG-4 Visual
 * headers.
 */
#pragma once

#include "streamparser/CESParser.h"

class CMPEG4ESParser : public CESParser {
public:
    int ParseFrameInfo(const uint8_t* data, int length, SP_FrameInfo* info) override;
    int GetFrameType(const uint8_t* data, int length) override;
    int GetEncoding() const override { return 1; }
};
