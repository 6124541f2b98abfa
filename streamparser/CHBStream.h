#pragma once
// The HB devices' stream: 1040-byte packets that slice an MPEG-4 Visual stream into 1024-byte pieces,
// joined back into whole frames, and audio frames with a 16-byte header.

#include <memory>
#include <vector>

#include "streamparser/CLogicData.h"
#include "streamparser/CRawMPEG4Stream.h"
#include "streamparser/CStreamParseBase.h"
#include "streamparser/SPFormat.h"

class CHBStream : public CStreamParseBase, public IFrameCallBack {
public:
    explicit CHBStream(int bufferSize);
    int Init() override;
    int GetStreamType() const override { return SP_STREAM_HB; }
    int OnFrame(const SP_FrameInfo* record) override;
    void ResetJoiner();

protected:
    bool IsFrameStart(uint32_t window) override;
    bool ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record) override;
    void Verify(CLogicData* data, int pos, SP_FrameInfo* record) override;
    bool IsSyncCode(uint32_t window) override;
    void Emit(SP_FrameInfo* record) override;
    void BeginParse() override { m_pool.clear(); }

private:
    enum JoinState { kSuspended = 0, kWaitingForI = 1, kJoining = 2 };

    int m_nBufferSize;
    int m_nAudioCounter = 1;
    uint32_t m_nLastSequence = 0;
    bool m_bHaveLast = false;
    SP_FrameInfo m_lastPacket;
    CRawMPEG4StreamEx m_inner;
    CLogicData m_innerData;
    int m_nState = kJoining;
    std::vector<std::unique_ptr<uint8_t[]>> m_pool;
    IFrameCallBack* m_pOuter = nullptr;
};

extern const SPFormat g_HBFormat;
