#pragma once
// An AVI byte stream as it arrives: the header list once, then one record per movi chunk until idx1.

#include <memory>

#include "streamparser/CESParser.h"
#include "streamparser/CStreamParseBase.h"
#include "streamparser/SPAviHeaders.h"
#include "streamparser/SPFormat.h"

class CAVIStream : public CStreamParseBase {
public:
    CAVIStream();
    int Parse(CLogicData* data, IFrameCallBack* sink) override;
    int GetStreamType() const override { return SP_STREAM_AVI; }

protected:
    bool IsFrameStart(uint32_t window) override;
    bool ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record) override;
    void Verify(CLogicData* data, int pos, SP_FrameInfo* record) override;
    bool IsSyncCode(uint32_t window) override;

private:
    // True when the search for the header list is over (with or without headers).
    bool SearchHeaders(CLogicData* data);
    void MakeParser(int kind);

    SPAviHeaders m_headers;
    bool m_bSearchDone = false;
    bool m_bHeadersRead = false;
    bool m_bIdx1 = false;
    int m_nKind = 0;
    int m_nVideoCounter = 1;
    int m_nAudioCounter = 1;
    bool m_bParserMade = false;
    std::unique_ptr<CESParser> m_es;
    SP_FrameInfo m_reference;
};

extern const SPFormat g_AVIFormat;
