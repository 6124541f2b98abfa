#pragma once
// MPEG-2 program streams: packs, the program stream map, audio PES frames and joined video pictures.

#include <map>
#include <memory>
#include <vector>

#include "streamparser/CPSVideoJoiner.h"
#include "streamparser/CStreamParseBase.h"
#include "streamparser/SPFormat.h"

class CPSStream : public CStreamParseBase, public IFrameCallBack {
public:
    explicit CPSStream(int bufferSize);
    int GetStreamType() const override { return SP_STREAM_PS; }
    int Flush(CLogicData* data, IFrameCallBack* sink) override;
    int OnFrame(const SP_FrameInfo* record) override;

protected:
    bool IsFrameStart(uint32_t window) override;
    bool ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record) override;
    void Verify(CLogicData* /*data*/, int /*pos*/, SP_FrameInfo* /*record*/) override {}
    bool IsSyncCode(uint32_t window) override { return window == 0x000001BA; }
    void Emit(SP_FrameInfo* record) override;
    void BeginParse() override { m_pool.clear(); }

private:
    void WalkPack(const uint8_t* p, int length);
    void ReadPsm(const uint8_t* p, int length);
    bool IsAudio(uint8_t id);
    bool IsVideo(uint8_t id) const;
    // The PES payload of the header at `p` within the pack's `left` bytes; -1 when unusable.
    int PesPayload(const uint8_t* p, int left, int* headerLength) const;

    int m_nAudioCounter = 1;
    int m_nRateEstimate = 0;
    int32_t m_nLastPts = 0;
    int m_nAudioEncoding = -1;
    int m_nVideoHint = 0;
    bool m_bMapSeen = false;
    std::map<int, uint8_t> m_map;
    CPSVideoJoiner m_joiner;
    std::vector<std::unique_ptr<uint8_t[]>> m_pool;
    IFrameCallBack* m_pOuter = nullptr;
};

extern const SPFormat g_PSFormat;
