#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace zep {

class CSourceBuffer;

enum class EMedia { kVideo, kAudio, kData };

struct StreamInfo {
    EMedia eMedia = EMedia::kData;
    // Owned by the source; valid while it lives.
    const AVCodecParameters* pParams = nullptr;
    AVRational timeBase{1, 1000};
    AVRational frameRate{0, 1};
};

// One demuxed packet. The wall-clock time is what the stream itself says of
// the frame (year, month, day, hour, minute, second), where it says it.
struct Packet {
    AVPacket* pPacket = nullptr;
    int nStream = -1;
    bool bHasClock = false;
    int32_t clock[6] = {0, 0, 0, 0, 0, 0};
    // For data packets: the kind the stream gives them.
    int32_t nDataType = 0;
    // Stream sources: where in the source buffer's count of bytes read the
    // packet began, as far as the source knows it; -1 when it does not.
    int64_t nInputStart = -1;

    Packet() = default;
    ~Packet();
    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;
};

// A demuxer feeding the player: cuts its input into packets of codec
// streams. Stream sources read the player's source buffer; file sources read
// a file of their own.
class ISource {
public:
    enum { kPacket = 0, kEnd = 1 };

    virtual ~ISource() = default;
    // kPacket with *out filled, kEnd at the end of the input, negative on an error.
    virtual int ReadPacket(Packet* out) = 0;
    // The streams known so far; a stream source may find more as it goes.
    virtual const std::vector<StreamInfo>& Streams() const = 0;
    // Stream sources: up to where in the source buffer's count of bytes read
    // the input is used up (turned into packets or dropped).
    virtual uint64_t ConsumedBytes() const { return 0; }
    // Files: length in ms (-1 unknown), and a seek to the key frame at or before ms.
    virtual int64_t DurationMs() const { return -1; }
    virtual int64_t StartMs() const { return 0; }
    virtual int SeekMs(int64_t) { return -1; }
};

// Lets a blocking source call give up: true once it should return.
class IInterrupt {
public:
    virtual ~IInterrupt() = default;
    virtual bool IsInterrupted() const = 0;
};

// One entry of the source table. The best score of the first bytes of a
// stream (or of a file) picks the source; 0 means "not mine". The FFmpeg
// source answers every stream with a low score, so a source that knows a
// format for sure (the stream parser's, for the platform maker's own
// streams) wins over it by answering higher.
struct SourceDescriptor {
    const char* szName;
    int (*ProbeStream)(int providerType, const uint8_t* head, int size);
    std::unique_ptr<ISource> (*OpenStream)(CSourceBuffer* input, int providerType, const uint8_t* header,
                                           int headerLength, const IInterrupt* interrupt);
    int (*ProbeFile)(const char* path, const uint8_t* head, int size);
    std::unique_ptr<ISource> (*OpenFile)(const char* path, const IInterrupt* interrupt);
};

// Adds a source to the table (the FFmpeg one is always in it). 0; -1 for a
// null or incomplete descriptor or one already registered.
int RegisterSource(const SourceDescriptor* descriptor);

// The table's choice for a stream's first bytes, or for a file; null when none takes it.
const SourceDescriptor* FindStreamSource(int providerType, const uint8_t* head, int size);
const SourceDescriptor* FindFileSource(const char* path);

extern const SourceDescriptor g_ffmpegSource;

}  // namespace zep
