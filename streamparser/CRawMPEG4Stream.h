#pragma once
// A bare MPEG-4 Visual elementary stream with audio frames under the private start code 00 00 01 F0.

#include "streamparser/CMPEG4ESParser.h"
#include "streamparser/CStreamParseBase.h"
#include "streamparser/SPFormat.h"

class CRawMPEG4Stream : public CStreamParseBase {
public:
    CRawMPEG4Stream();
    int GetStreamType() const override { return SP_STREAM_RAW_MPEG4; }

protected:
    bool IsFrameStart(uint32_t window) override;
    bool ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record) override;
    void Verify(CLogicData* data, int pos, SP_FrameInfo* record) override;
    bool IsSyncCode(uint32_t window) override;
    virtual bool ParseAudioHeader(CLogicData* data, int pos, SP_FrameInfo* record);
    virtual bool IsSyncAfter(CLogicData* data, int pos, int length);
    virtual int AudioHeaderSize() const { return 8; }

private:
    bool ParseConfigFrame(CLogicData* data, int pos, SP_FrameInfo* record);
    bool ParseVopFrame(CLogicData* data, int pos, SP_FrameInfo* record);
    // Position of the first byte of the next sync code whose last byte lies at `from` or later; -1
    // when the data end first.
    int FindSync(CLogicData* data, int from);

    CMPEG4ESParser m_es;
    int m_nVideoCounter = 1;
    int m_nAudioCounter = 1;
    SP_FrameInfo m_config;
};

// The variant with 16-byte audio headers whose stated length is always trusted.
class CRawMPEG4StreamEx : public CRawMPEG4Stream {
protected:
    bool IsSyncAfter(CLogicData* /*data*/, int /*pos*/, int /*length*/) override { return true; }
    int AudioHeaderSize() const override { return 16; }
};

// The frame rate from the 11 bytes after a video object layer start code, in the byte layouts of the
// encoders that write one there; `fromVol` is set where the layout is taken as the final word.
void SPReadVolFrameRate(const uint8_t* b, SP_FrameInfo* record, bool* fromVol);

extern const SPFormat g_RawMPEG4Format;
