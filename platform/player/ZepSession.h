#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "player/ZepPresenter.h"
#include "player/ZepRecorder.h"
#include "player/ZepSource.h"
#include "player/ZepSourceBuffer.h"
#include "player/ZepTypes.h"

struct SwrContext;

namespace zep {

// Decoding threads of one stream. Many streams play at once, so a picture a
// single thread decodes in time gets one; large pictures (4 and 8 megapixel
// main streams) get a few frame threads, each of which delays the picture by
// one frame, and on four cores or more leave one to the presenter that scales
// them. setting: 0 chooses by picture size (unknown: 0 x 0), above 0 is that
// many threads; cores: the threads the machine runs at once.
struct DecodeThreads {
    enum {
        kMaxThreads = 16,
        kSingleThreadPixels = 1920 * 1088,  // up to 1080p
        kTwoThreadPixels = 2688 * 1520,     // up to 4 megapixels
        kLargeThreads = 3,
    };
    static int For(int setting, int width, int height, unsigned cores);
    // The process-wide setting every decoder opened from now on follows.
    static void Set(int setting);
    static int Setting();
};

// One open stream or file of a player: the source buffer, the decoding
// thread (demux, decode, record, decode callback) and the presenter. Held by
// shared pointer, so that a decoding thread that does not stop in time can
// be let go and still finish on state that lives on.
class CSession : public IInterrupt, public std::enable_shared_from_this<CSession> {
public:
    // How long Stop waits for the decoding thread before letting it go.
    static constexpr int kStopTimeoutMs = 3000;
    // Input waiting beyond this many video packets' worth is a backlog behind the decoder.
    static constexpr uint64_t kBacklogPackets = 8;
    // What the demuxer reads ahead of the decoder.
    static constexpr uint64_t kReadAheadPackets = 2;

    CSession(long port, int providerType);
    ~CSession() override;
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;

    // Stream: bytes come through Input. live: real-time stream (jitter buffer), else a file's stream.
    int OpenStream(bool live, const uint8_t* header, int headerLength, size_t bufferSize);
    int OpenFile(const char* path);
    bool IsFile() const { return m_bFile; }

    // Never waits: false when the bytes do not fit in the source buffer.
    // lossy: refused bytes will not come again, so what follows them is
    // decoded from the next key frame on (never over the gap).
    bool Input(const uint8_t* data, int length, bool lossy = false);
    // One whole picture, handed to the decoder as one packet as soon as it is
    // read (see CPictureSource). A stream is fed pictures or bytes, whichever
    // came first: the other kind is refused.
    bool InputPicture(const uint8_t* data, int length, const ZepPictureInfo& info, bool lossy = false);
    ZepInputGaps InputGaps() const;
    // Bytes fed that are not decoded yet.
    uint64_t SourceRemain() const;
    void ResetSource();

    // Starts decoding and presenting (again after Stop). 0, or -1.
    int Start();
    // Stops both threads and drops decoded frames; the source stays open.
    void Stop();

    CPresenter& Presenter() { return m_presenter; }
    CCallbackGate& Gate() { return m_gate; }

    // Files: position 0..1, seek, played time.
    float Position() const;
    int SeekPosition(float pos);
    int64_t PlayedMs() const;
    int StepBack();
    void SetReverse(bool reverse);

    void SetDecCallBack(ZepDecCallBack fn, void* user);
    void SetIVSCallBack(ZepIVSCallBack fn, void* user);
    // The data type the IVS callback gets for the data of a stream's pictures.
    static constexpr long kIvsDataType = 5;
    void SetFileRefCallBack(ZepFileRefCallBack fn, void* user);

    int StartRecord(const std::string& path) { return m_recorder.Start(path); }
    int StopRecord() { return m_recorder.Stop(); }

    int FrameRate() const;
    bool PictureSize(int* width, int* height) const;
    // The picture size the video decoder was opened for (0 x 0: not known
    // then) and its thread count; false while none is open.
    bool VideoDecoderChoice(int* width, int* height, int* threads) const;
    double BitRateKbps() const;

    bool IsInterrupted() const override { return m_bStop.load() || m_bCommand.load(); }

    // Packets an H.264 or H.265 stream of unknown picture size may bring
    // before its parameter sets tell the size (a live stream joined between
    // key frames: seconds of them); then the decoder opens without it. The
    // last few are held for it, the parameter sets among them.
    static constexpr int kSizeWaitPackets = 300;
    static constexpr size_t kHeldPackets = 16;

private:
    enum class ECommand { kSeek, kStepBack, kReverse };
    struct Command {
        ECommand eType;
        int64_t nValue;
    };
    struct Decoder {
        AVCodecContext* pCtx = nullptr;
        int nStream = -1;
        AVRational timeBase{1, 1000};
        int64_t nLastMs = AV_NOPTS_VALUE;
        bool bFailed = false;
    };

    enum class EFeed { kUnknown, kBytes, kPictures };

    void Run();
    bool OpenSource();
    // True when the stream is fed this kind (the first feed decides it).
    bool TakeFeed(EFeed feed);
    // Notes refused input that will not come again.
    void NoteLost(int length);
    // Hands the intelligent-video data of a picture's SEI messages to the IVS callback.
    void HandOnIvsData(const uint8_t* data, size_t size, bool hevc);
    // Opens the decoder of a stream on its first packet; null when it cannot be
    // decoded, or not yet (a video stream whose size comes with later packets).
    Decoder* DecoderFor(const Packet& packet);
    // The picture size a video stream's parameter sets give, from its
    // extradata and the packets so far; false until they tell it.
    bool SizeFromParameterSets(const AVCodecParameters& params, const AVPacket& packet, int* width,
                               int* height);
    void DecodeHeldPackets(Decoder& decoder);
    // After lost input: true for a packet dropped, as a live view's backlog
    // before the gap or while the decoder waits for a key frame after it.
    bool WaitsForKeyFrame(const Packet& packet, bool video);
    // Decodes one packet (null: drain); queues or collects the frames. false once the thread should stop.
    bool Decode(Decoder& decoder, const AVPacket* packet, const Packet* meta);
    bool Deliver(Decoder& decoder, AVFrame* frame, const Packet* meta);
    void CallDecCallBack(const AVFrame* frame, bool video, int64_t ms);
    void CloseDecoders();
    void FlushDecoders();
    void HandleCommands();
    void DoSeek(int64_t ms, bool showNow);
    void DoStepBack(int64_t currentMs);
    void RunReverseSegment();
    bool WaitForCommand();
    int64_t ToMs(const Decoder& decoder, int64_t ts) const;
    void CountBytes(int size);

    const long m_nPort;
    const int m_nProviderType;
    CCallbackGate m_gate;
    CPresenter m_presenter;
    CRecorder m_recorder;

    bool m_bFile = false;
    bool m_bLive = true;
    std::string m_strPath;
    std::vector<uint8_t> m_header;
    std::unique_ptr<CSourceBuffer> m_pInput;
    std::atomic<EFeed> m_eFeed{EFeed::kUnknown};
    std::unique_ptr<ISource> m_pSource;
    std::atomic<uint64_t> m_nConsumed{0};
    // The mean size of the recent video packets, on the decoding thread.
    uint64_t m_nVideoPacketBytes = 0;
    std::atomic<bool> m_bSourceOpen{false};
    std::atomic<bool> m_bResetRequested{false};

    std::thread m_thread;
    std::mutex m_threadMutex;
    std::condition_variable m_threadDone;
    bool m_bThreadRunning = false;
    bool m_bThreadLost = false;
    std::atomic<bool> m_bStop{false};

    std::mutex m_cmdMutex;
    std::condition_variable m_cmdCond;
    std::deque<Command> m_commands;
    std::atomic<bool> m_bCommand{false};

    // Lost input: the first and last place (in bytes written) where bytes
    // were refused since the decoder last came to a gap.
    mutable std::mutex m_gapMutex;
    std::atomic<bool> m_bGapPending{false};
    uint64_t m_nGapFirst = 0;
    uint64_t m_nGapLast = 0;
    ZepInputGaps m_gaps;

    // Decoding-thread state.
    bool m_bWaitingKey = false;
    bool m_bSkippingToGap = false;  // live: the backlog before a gap goes undecoded
    uint64_t m_nKeyFrom = 0;        // a key packet that begins before this still holds lost bytes
    AVCodecParserContext* m_pSizeParser = nullptr;
    AVCodecContext* m_pSizeParserCtx = nullptr;
    std::deque<AVPacket*> m_heldPackets;
    int m_nSizeWaited = 0;
    // The first decoded picture is logged, once a session.
    bool m_bPictureDecoded = false;
    Decoder m_video;
    Decoder m_audio;
    int64_t m_nBaseMs = AV_NOPTS_VALUE;
    int64_t m_nDiscardUpToMs = AV_NOPTS_VALUE;
    bool m_bShowNextNow = false;
    bool m_bReverse = false;
    bool m_bReverseAsked = false;  // the last direction asked, under m_cmdMutex
    int64_t m_nReverseEndMs = AV_NOPTS_VALUE;
    bool m_bCollect = false;
    std::vector<DecodedFrame> m_collected;
    SwrContext* m_pDecSwr = nullptr;
    std::vector<uint8_t> m_decBuffer;
    bool m_bFileRefSent = false;

    mutable std::mutex m_infoMutex;
    ZepDecCallBack m_fnDec = nullptr;
    void* m_pDecUser = nullptr;
    ZepIVSCallBack m_fnIVS = nullptr;
    void* m_pIVSUser = nullptr;
    ZepFileRefCallBack m_fnFileRef = nullptr;
    void* m_pFileRefUser = nullptr;
    int m_nFrameRate = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nOpenWidth = 0;
    int m_nOpenHeight = 0;
    int m_nOpenThreads = 0;
    int64_t m_nDurationMs = -1;
    std::deque<std::pair<int64_t, int>> m_byteWindow;
};

}  // namespace zep
