#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "player/ZepSource.h"
#include "player/ZepTypes.h"

namespace zep {

// The source of a live stream fed one whole picture at a time (a feeder that
// has already cut the stream, such as the stream parser joining a transport
// stream's PES packets): each picture goes in the source buffer behind a
// small head and comes out as one packet, so nothing waits for the next
// picture's start to find where this one ends.
class CPictureSource : public ISource {
public:
    enum { kHeadBytes = 8 };

    CPictureSource(CSourceBuffer* input, const IInterrupt* interrupt);
    ~CPictureSource() override;
    CPictureSource(const CPictureSource&) = delete;
    CPictureSource& operator=(const CPictureSource&) = delete;

    // The head written before a picture of length bytes.
    static void MakeHead(const ZepPictureInfo& info, uint32_t length, uint8_t head[kHeadBytes]);
    static bool IsKnownCodec(tZepCodec codec);

    int ReadPacket(Packet* out) override;
    const std::vector<StreamInfo>& Streams() const override { return m_streams; }
    uint64_t ConsumedBytes() const override { return m_nConsumed; }

private:
    // A key picture's parameter sets become the stream's extradata, so that a
    // decoder opened at a later key picture without them still decodes.
    void KeepParameterSets(const uint8_t* data, int size);

    CSourceBuffer* m_pInput;
    const IInterrupt* m_pInterrupt;
    uint64_t m_nConsumed = 0;
    std::vector<StreamInfo> m_streams;
    AVCodecParameters* m_pParams = nullptr;
    tZepCodec m_eCodec = ZEP_CODEC_H264;
    int m_nFrameRate = 0;
    int64_t m_nPictures = 0;
    // A picture whose head was read and whose bytes were not all there yet (an interrupt came).
    bool m_bInPicture = false;
    uint8_t m_head[kHeadBytes] = {};
    size_t m_nHeadRead = 0;
    AVPacket* m_pPending = nullptr;
    size_t m_nPendingRead = 0;
    uint64_t m_nPictureStart = 0;
};

}  // namespace zep
