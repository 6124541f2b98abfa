#pragma once
// The maker's format before ZRAV: video, audio and private data behind start codes 00 00 01 F0 to FD.

#include "streamparser/CStreamParseBase.h"
#include "streamparser/SPFormat.h"

class CNewStream : public CStreamParseBase {
public:
    CNewStream();
    int GetStreamType() const override { return SP_STREAM_NEW; }

protected:
    bool IsFrameStart(uint32_t window) override;
    bool ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record) override;
    void Verify(CLogicData* data, int pos, SP_FrameInfo* record) override;
    bool IsSyncCode(uint32_t window) override;

private:
    bool ParseIFrame(CLogicData* data, int pos, SP_FrameInfo* record);
    bool ParsePFrame(CLogicData* data, int pos, SP_FrameInfo* record);
    bool ParseAudio(CLogicData* data, int pos, SP_FrameInfo* record);
    bool ParsePrivate(CLogicData* data, int pos, SP_FrameInfo* record);
    // A length the data cannot hold marks the header unusable; the frame then runs to the next start code.
    bool Unusable(CLogicData* data, int64_t length, SP_FrameInfo* record);

    int m_nVideoCounter = 1;
    int m_nAudioCounter = 1;
    int m_nDataCounter = 1;
    SP_FrameInfo m_lastI;
};

extern const SPFormat g_NewFormats[4];
