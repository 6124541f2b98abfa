/*
 * Overrides the steps of CStreamParseBase for this format. ParseHeader relies on the start code
 * that IsFrameStart stored, so a match must come first.
 */
#pragma once
// The maker's older format: MPEG-4 Visual frames behind a "ZRPT" header and audio behind 00 00 01 F0.

#include "streamparser/CMPEG4ESParser.h"
#include "streamparser/CStreamParseBase.h"
#include "streamparser/SPFormat.h"

class CZRPTStream : public CStreamParseBase {
public:
    CZRPTStream();
    int GetStreamType() const override { return SP_STREAM_ZRPT; }

protected:
    bool IsFrameStart(uint32_t window) override;
    bool ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record) override;
    void Verify(CLogicData* data, int pos, SP_FrameInfo* record) override;
    bool IsSyncCode(uint32_t window) override;

private:
    void ReadIFrameHeaders(const uint8_t* payload, int length, SP_FrameInfo* record);

    int m_nVideoCounter = 0;
    int m_nAudioCounter = 0;
    // Kept from one video frame to the next for SPApplyReference; it has no initializer here, so
    // the constructor zeroes it.
    SP_FrameInfo m_reference;
    CMPEG4ESParser m_es;
};

extern const SPFormat g_ZRPTFormat;
