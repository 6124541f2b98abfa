#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "player/ZepSource.h"

struct SP_FrameInfo;

namespace zep {

// The source for the platform maker's own stream: the stream parser cuts the
// ZRAV frames, and only their payloads (the codec's own bytes) go on as
// packets, so decoders and the AVI recorder see plain H.264, H.265 or MPEG-4
// pictures and plain sound.
class CZravSource : public ISource {
public:
    ~CZravSource() override;
    int ReadPacket(Packet* out) override;
    const std::vector<StreamInfo>& Streams() const override { return m_streams; }
    // The bytes of a block count as used up once all its packets have been handed out.
    uint64_t ConsumedBytes() const override { return m_ready.empty() ? m_nConsumed : m_nBlockStart; }

    static int ProbeStream(int providerType, const uint8_t* head, int size);
    static std::unique_ptr<ISource> OpenStream(CSourceBuffer* input, int providerType, const uint8_t* header,
                                               int headerLength, const IInterrupt* interrupt);

private:
    CZravSource() = default;
    bool Fill();
    void Take(const SP_FrameInfo& record);
    int StreamFor(bool video, const SP_FrameInfo& record);
    // Frames that do not name their codec: the codec is told by the payload's
    // first parameter set, and an FFmpeg parser cuts the payloads into pictures.
    void TakeUnnamed(const SP_FrameInfo& record);
    void CutPictures(const uint8_t* data, int length, bool flush);
    void Queue(const uint8_t* data, int length, bool key);

    int m_nParser = 0;
    CSourceBuffer* m_pInput = nullptr;
    uint64_t m_nConsumed = 0;
    uint64_t m_nBlockStart = 0;
    bool m_bEnded = false;
    std::vector<StreamInfo> m_streams;
    std::vector<AVCodecParameters*> m_params;
    int m_nVideo = -1;
    int m_nAudio = -1;
    int m_nVideoEncoding = -1;
    int m_nAudioEncoding = -1;
    int m_nFrameRate = 0;
    int64_t m_nVideoFrames = 0;
    int64_t m_nAudioSamples = 0;
    int m_nAudioSampleRate = 0;
    int m_nAudioBytesPerSample = 1;
    std::deque<std::unique_ptr<Packet>> m_ready;
    AVCodecParserContext* m_pCutter = nullptr;
    AVCodecContext* m_pCutterCtx = nullptr;
    bool m_bFlushed = false;
    int m_nYear = 0;
    std::array<int32_t, 6> m_clock{};
};

extern const SourceDescriptor g_zravSource;

}  // namespace zep
