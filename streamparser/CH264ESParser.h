/*
 * Declares the H.264 parser, which owns one stream context; copying is deleted because two owners
 * would both close it.
 */
#pragma once

#include "streamparser/CESParser.h"

struct H264StreamContext;

class CH264ESParser : public CESParser {
public:
    CH264ESParser() = default;
    ~CH264ESParser() override;
    CH264ESParser(const CH264ESParser&) = delete;
    CH264ESParser& operator=(const CH264ESParser&) = delete;

    int ParseFrameInfo(const uint8_t* data, int length, SP_FrameInfo* info) override;
    int GetFrameType(const uint8_t* data, int length) override;
    int GetEncoding() const override { return 4; }

private:
    /* Null until the first ParseFrameInfo that is given a record to fill. */
    H264StreamContext* m_pContext = nullptr;
};
