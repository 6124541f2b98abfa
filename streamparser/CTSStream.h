#pragma once
// MPEG-2 transport streams: 188-byte packets, the PAT and PMT, and one frame per PES packet.

#include <map>
#include <memory>
#include <vector>

#include "streamparser/CByteArray.h"
#include "streamparser/CESParser.h"
#include "streamparser/CStreamParseBase.h"
#include "streamparser/SPFormat.h"

class CTSStream : public CStreamParseBase {
public:
    explicit CTSStream(int bufferSize);
    int Init() override;
    int GetStreamType() const override { return SP_STREAM_TS; }
    // The stream has ended: the last packet and the PES packets still being joined become frames.
    int Flush(CLogicData* data, IFrameCallBack* sink) override;

protected:
    bool IsFrameStart(uint32_t window) override;
    bool ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record) override;
    void Verify(CLogicData* data, int pos, SP_FrameInfo* record) override;
    bool IsSyncCode(uint32_t window) override;
    void Emit(SP_FrameInfo* record) override;
    // The frames handed out by the last parse are done with: their buffers are used again.
    void BeginParse() override;

private:
    struct Program {
        uint16_t number;
        uint16_t pmtPid;
    };
    int HandlePacket(SP_FrameInfo* record);
    void ReadPat(const uint8_t* section, int length);
    void ReadPmt(const uint8_t* section, int length);
    int EmitJoined(SP_FrameInfo* record, CByteArray& buffer, bool video);

    std::vector<Program> m_programs;
    std::map<uint16_t, uint8_t> m_streams;
    CByteArray m_video;
    CByteArray m_audio;
    // The joined frames of the current parse, and buffers free for the next ones.
    std::vector<std::unique_ptr<CByteArray>> m_pool;
    std::vector<std::unique_ptr<CByteArray>> m_spare;
    int m_nVideoEncoding = -1;
    int m_nAudioEncoding = -1;
    int m_nParserKind = -1;
    int m_nVideoCounter = 1;
    int m_nAudioCounter = 1;
    int m_nRateEstimate = -1;
    int32_t m_nLastPts = 0;
    std::unique_ptr<CESParser> m_es;
    SP_FrameInfo m_lastI;
};

extern const SPFormat g_TSFormat;
