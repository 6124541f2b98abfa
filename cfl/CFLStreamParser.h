#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class CFLMessage;

// The owner of a CFLStreamParser (a server session). The parser ignores the
// results. A listener that keeps a packet beyond the call takes its own
// reference with AddRef.
class ICmdListener {
public:
    virtual ~ICmdListener() = default;
    // A complete message whose body is shorter than 8192 bytes.
    virtual int32_t OnCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet) = 0;
    // A message with its whole body of 8192 bytes or more: body holds
    // Content-Length bytes and a zero byte, valid during the call only.
    virtual int32_t OnLargeCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet,
                               const char* body) = 0;
    virtual int32_t onError(int32_t firstId, int32_t connectionId, int32_t code);
};

// Cuts the byte stream of one CFL connection into packets. The bytes are held
// in a buffer that grows and shrinks in 16 KiB steps; a body of 8192 bytes or
// more is collected in a side buffer (or in the packet's own large-body
// buffer, CFLMessage::LargeBodyBuffer) and delivered whole with its packet.
//
// Codes passed to onError:
//   1  bytes left after a message delivered in this input do not yet make a
//      complete head; they are kept;
//   2  held bytes and the new input would reach 0x20000 bytes; the held bytes
//      were dropped;
//   3  nothing could be made from the front yet (incomplete head or body),
//      or a whole message that could not be decoded was consumed (the next
//      one is parsed: one bad message never stalls the connection);
//   4  a buffer could not be allocated, or a head cannot be framed (its
//      Content-Length is not a number within the cap); the held bytes were
//      dropped.
//
// Inputs may have any size. Complete messages are decoded in place from the
// input; only an incomplete message is copied and held. A listener may call
// Reset; the rest of that input is then dropped. Used by one thread; no lock.
class CFLStreamParser {
public:
    using Clock = uint32_t (*)();

    explicit CFLStreamParser(ICmdListener* listener);
    ~CFLStreamParser();
    CFLStreamParser(const CFLStreamParser&) = delete;
    CFLStreamParser& operator=(const CFLStreamParser&) = delete;

    // Feeds one received chunk and delivers every message it completes; 0.
    int32_t InputData(const char* bytes, int32_t count);
    // Forgets the held bytes and a message being collected.
    void Reset();

    int32_t Capacity() const { return m_nCapacity; }
    int32_t Held() const { return m_nHeld; }
    bool HasSideBuffer() const { return m_pSide != nullptr; }
    // Millisecond tick for the 60 s rules (wbl::DTime::GetTick by default).
    void SetClock(Clock clock) { m_clock = clock; }

    int32_t m_nFirstId = 0;
    int32_t m_nConnectionId = 0;

private:
    // Delivers the complete messages at the front of [bytes, bytes + count),
    // starting a large message when one begins; returns the bytes used. An
    // incomplete message is reported (1 or 3) only when no input follows it.
    int32_t ParseSpan(const char* bytes, int32_t count, bool more);
    // Adds input to the held bytes of an incomplete message, as few as it
    // needs, and delivers it once complete; returns the input bytes used.
    int32_t FeedHeld(const char* bytes, int32_t count, bool more);
    // Keeps an incomplete tail after the held bytes.
    void Keep(const char* bytes, int32_t count);
    void Compact(int32_t used);
    // Copies pending body bytes from bytes; returns how many were taken.
    int32_t CollectLarge(const char* bytes, int32_t count);
    void ReleasePending();
    bool EnsureRoom(int32_t count);
    bool Resize(int32_t count);
    bool StartLarge(CFLMessage* packet, int32_t contentLength);
    void SmallDelivered();
    void Error(int32_t code);
    uint32_t Now() const;

    ICmdListener* m_pListener;
    std::unique_ptr<char[]> m_pBuffer;
    int32_t m_nCapacity = 0;
    int32_t m_nHalfEmpty = 0;
    uint32_t m_nResizeTime = 0;
    int32_t m_nHeld = 0;
    std::unique_ptr<char[]> m_pSide;
    int32_t m_nSideCapacity = 0x200000;
    int32_t m_nSideSize = 0;  // bytes allocated for m_pSide
    static constexpr int32_t kSideStep = 64 * 1024;
    int32_t m_nCollected = 0;
    int32_t m_nLargeLength = 0;
    uint32_t m_nLargeTime = 0;
    int32_t m_nSmallCount = 0;
    CFLMessage* m_pPending = nullptr;
    // Where the pending body is collected: the side buffer, or the packet's
    // own buffer when it offers one.
    char* m_pCollect = nullptr;
    // Result of the last receive factory call in this input (1 or 3).
    int32_t m_nLastConsumed = 0;
    // Body bytes of a message that was consumed as bad and is still arriving.
    int64_t m_nSkip = 0;
    // Changed by Reset, so that a listener may reset from inside a call.
    uint32_t m_nGeneration = 0;
    Clock m_clock = nullptr;
    uint32_t m_nInputTime = 0;
};
