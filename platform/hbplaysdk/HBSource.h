#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

#include "hbplaysdk/HBClockLog.h"
#include "player/ZepSource.h"

struct SP_FrameInfo;

namespace hbsdk {

// What a scan of a whole HB file finds.
struct FileScan {
    uint32_t nVideoFrames = 0;
    int32_t nFrameRate = 0;
    int64_t nDurationMs = 0;
    std::vector<int64_t> keyMs;
};

// The player engine's source for HB streams and files: the stream parser
// joins the 1040-byte packets back into MPEG-4 pictures, which go to the
// engine's decoders with time stamps from the stream's frame rate.
class CHBSource : public zep::ISource {
public:
    ~CHBSource() override;
    int ReadPacket(zep::Packet* out) override;
    const std::vector<zep::StreamInfo>& Streams() const override { return m_streams; }
    uint64_t ConsumedBytes() const override { return m_nConsumed; }
    int64_t DurationMs() const override { return m_bFile ? m_scan.nDurationMs : -1; }
    int SeekMs(int64_t ms) override;

    // Installs the source in the player engine's table (once).
    static void Register();
    // Scans a file; false when it holds no HB picture.
    static bool Scan(const char* path, FileScan* scan);
    // The clock log the source of a session writes; the key is the session.
    static void AttachLog(const zep::IInterrupt* session, std::shared_ptr<CClockLog> log);
    static void DetachLog(const zep::IInterrupt* session);

    // The source table's entry points.
    static int ProbeStream(int providerType, const uint8_t* head, int size);
    static std::unique_ptr<zep::ISource> OpenStream(zep::CSourceBuffer* input, int providerType,
                                                    const uint8_t* header, int headerLength,
                                                    const zep::IInterrupt* interrupt);
    static int ProbeFile(const char* path, const uint8_t* head, int size);
    static std::unique_ptr<zep::ISource> OpenFile(const char* path, const zep::IInterrupt* interrupt);

private:
    CHBSource();
    bool Init();
    // Reads and parses the next block; false at the end of the input.
    bool Fill();
    void Take(const SP_FrameInfo& record);
    // Follows the packet headers of the raw bytes: the time of the latest video packet, which the
    // joined pictures do not carry, and that packet's header.
    struct PacketTrack {
        std::vector<uint8_t> header;
        size_t nSkip = 0;
        uint32_t nTime = 0;
        uint8_t lastVideo[16] = {};
        bool bHaveVideo = false;
        void Feed(const uint8_t* data, size_t length);
        // What ends a file: one more video packet that opens a picture, so that the parser lets go of
        // the last one, and the end marker after it.
        std::vector<uint8_t> Tail() const;
    };
    // Parses bytes and takes the frames they complete.
    void Parse(const uint8_t* data, size_t length);
    int StreamFor(bool video, const SP_FrameInfo& record);

    int m_nParser = 0;
    bool m_bFile = false;
    bool m_bEnded = false;
    FILE* m_pFile = nullptr;
    zep::CSourceBuffer* m_pInput = nullptr;
    uint64_t m_nConsumed = 0;
    FileScan m_scan;
    std::shared_ptr<CClockLog> m_pLog;

    std::vector<zep::StreamInfo> m_streams;
    std::vector<AVCodecParameters*> m_params;
    int m_nVideo = -1;
    int m_nAudio = -1;
    int m_nAudioEncoding = -1;
    int64_t m_nVideoFrames = 0;
    int64_t m_nAudioSamples = 0;
    int64_t m_nSkipBelowMs = -1;
    PacketTrack m_track;
    bool m_bTailFed = false;
    std::deque<std::unique_ptr<zep::Packet>> m_ready;
};

}  // namespace hbsdk
