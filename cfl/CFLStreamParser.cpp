#include "cfl/CFLStreamParser.h"

#include <strings.h>

#include <cstring>
#include <new>

#include "AX_API/AX_ParseResult.h"
#include "AX_API/AX_Str.h"
#include "cfl/CFLMessage.h"
#include "net/HTTPCommon.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/time/DTime.h"

namespace {

constexpr int32_t kMaxHeld = 0x20000;
constexpr int32_t kStep = 0x4000;
// Inputs are parsed in pieces no larger than this, so that any input size
// fits the buffer's limit.
constexpr int32_t kPiece = 0x10000;
constexpr int32_t kSmallLimit = 10;
constexpr uint32_t kIdleMs = 60000;

enum FrameResult { kFramed, kIncompleteHead, kUnframeable };

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\b';
}

// Finds the extent of the message at bytes the way the text message reads
// it: the head up to the first empty line, and the last Content-Length line
// among the first 2047 characters of the head (0 without one).
FrameResult FrameMessage(const char* bytes, int32_t count, int32_t* headLength, int32_t* contentLength)
{
    const char* blank = AX_FindBlankLine(bytes, static_cast<size_t>(count));
    if (!blank || blank == bytes)
        return kIncompleteHead;
    *headLength = static_cast<int32_t>(blank - bytes) + 4;
    *contentLength = 0;
    const char* end =
        bytes + (*headLength < HTTPCommon::kHeadCopySize ? *headLength : HTTPCommon::kHeadCopySize - 1);
    const char* p = static_cast<const char*>(memmem(bytes, static_cast<size_t>(end - bytes), "\r\n", 2));
    if (!p)
        return kFramed;
    p += 2;
    while (p < end) {
        const char* eol = p;
        while (eol < end && *eol != '\r')
            ++eol;
        if (eol >= end && end < bytes + *headLength)
            break;  // cut by the head copy: the text message does not see it either
        const char* colon = static_cast<const char*>(memchr(p, ':', static_cast<size_t>(eol - p)));
        if (colon) {
            const char* name = p;
            const char* nameEnd = colon;
            while (name < nameEnd && IsBlank(*name))
                ++name;
            while (nameEnd > name && IsBlank(nameEnd[-1]))
                --nameEnd;
            if (nameEnd - name == 14 && strncasecmp(name, "Content-Length", 14) == 0) {
                const char* value = colon + 1;
                const char* valueEnd = eol;
                while (value < valueEnd && IsBlank(*value))
                    ++value;
                while (valueEnd > value && IsBlank(valueEnd[-1]))
                    --valueEnd;
                int64_t number = 0;
                if (value == valueEnd || valueEnd - value > 10)
                    return kUnframeable;
                for (const char* digit = value; digit < valueEnd; ++digit) {
                    if (*digit < '0' || *digit > '9')
                        return kUnframeable;
                    number = number * 10 + (*digit - '0');
                }
                if (number > HTTPCommon::MaxContentLength())
                    return kUnframeable;
                *contentLength = static_cast<int32_t>(number);
            }
        }
        p = eol;
        if (p < end && *p == '\r')
            ++p;
        if (p < end && *p == '\n')
            ++p;
    }
    return kFramed;
}

}  // namespace

int32_t ICmdListener::onError(int32_t, int32_t, int32_t)
{
    return 0;
}

CFLStreamParser::CFLStreamParser(ICmdListener* listener) : m_pListener(listener) {}

CFLStreamParser::~CFLStreamParser()
{
    ReleasePending();
}

uint32_t CFLStreamParser::Now() const
{
    return m_clock ? m_clock() : wbl::DTime::GetTick();
}

void CFLStreamParser::Error(int32_t code)
{
    if (m_pListener)
        m_pListener->onError(m_nFirstId, m_nConnectionId, code);
}

void CFLStreamParser::ReleasePending()
{
    if (m_pPending)
        m_pPending->Release();
    m_pPending = nullptr;
    m_pCollect = nullptr;
    m_nCollected = 0;
    m_nLargeLength = 0;
}

void CFLStreamParser::Reset()
{
    m_nHeld = 0;
    m_nSkip = 0;
    ReleasePending();
    ++m_nGeneration;
}

int32_t CFLStreamParser::InputData(const char* bytes, int32_t count)
{
    if (!bytes || count <= 0)
        return 0;
    uint32_t generation = m_nGeneration;
    m_nLastConsumed = 0;
    // One reading of the clock serves the whole input.
    m_nInputTime = Now();
    while (count > 0) {
        int32_t taken;
        if (m_pPending) {
            taken = CollectLarge(bytes, count);
        } else if (m_nSkip > 0) {
            taken = m_nSkip < count ? static_cast<int32_t>(m_nSkip) : count;
            m_nSkip -= taken;
        } else {
            int32_t piece = count < kPiece ? count : kPiece;
            // The buffer keeps the size policy of a copy of every input.
            if (m_nHeld + piece < kMaxHeld && !EnsureRoom(piece)) {
                Error(4);
                m_nHeld = 0;
            }
            if (m_nHeld > 0) {
                taken = FeedHeld(bytes, piece, piece < count);
            } else {
                taken = ParseSpan(bytes, piece, piece < count);
                if (generation == m_nGeneration && !m_pPending && m_nSkip == 0) {
                    Keep(bytes + taken, piece - taken);
                    taken = piece;
                }
            }
        }
        if (generation != m_nGeneration)
            return 0;
        bytes += taken;
        count -= taken;
    }
    return 0;
}

int32_t CFLStreamParser::CollectLarge(const char* bytes, int32_t count)
{
    int32_t want = m_nLargeLength - m_nCollected;
    int32_t n = want < count ? want : count;
    memcpy(m_pCollect + m_nCollected, bytes, static_cast<size_t>(n));
    m_nCollected += n;
    if (m_nCollected == m_nLargeLength) {
        char* body = m_pCollect;
        body[m_nCollected] = '\0';
        m_pCollect = nullptr;
        CFLMessage* packet = m_pPending;
        m_pPending = nullptr;
        m_nCollected = 0;
        m_nLargeLength = 0;
        if (m_pListener)
            m_pListener->OnLargeCmd(m_nFirstId, m_nConnectionId, packet, body);
        packet->Release();
    }
    return n;
}

bool CFLStreamParser::Resize(int32_t count)
{
    int32_t need = m_nHeld + count;
    int32_t capacity = (need / kStep + 1) * kStep;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<size_t>(capacity)]());
    if (!buffer)
        return false;
    if (m_nHeld > 0)
        memcpy(buffer.get(), m_pBuffer.get(), static_cast<size_t>(m_nHeld));
    m_pBuffer = std::move(buffer);
    m_nCapacity = capacity;
    m_nHalfEmpty = 0;
    m_nResizeTime = m_nInputTime;
    return true;
}

bool CFLStreamParser::EnsureRoom(int32_t count)
{
    if (!m_pBuffer || m_nHeld + count >= m_nCapacity)
        return Resize(count);
    if (m_nCapacity <= kStep)
        return true;
    uint32_t now = m_nInputTime;
    if (m_nHeld + count >= m_nCapacity / 2) {
        m_nHalfEmpty = 0;
        m_nResizeTime = now;
        return true;
    }
    ++m_nHalfEmpty;
    if (now - m_nResizeTime > kIdleMs || m_nHalfEmpty > kSmallLimit)
        return Resize(count);
    return true;
}

void CFLStreamParser::SmallDelivered()
{
    if (m_nSmallCount <= kSmallLimit)
        ++m_nSmallCount;
    if (m_pSide && (m_nSmallCount > kSmallLimit || m_nInputTime - m_nLargeTime > kIdleMs))
        m_pSide.reset();
}

bool CFLStreamParser::StartLarge(CFLMessage* packet, int32_t contentLength)
{
    m_pCollect = packet->LargeBodyBuffer(contentLength);
    if (!m_pCollect) {
        if (m_nSideCapacity < contentLength) {
            m_nSideCapacity = contentLength;
            m_pSide.reset();
        }
        // The buffer grows to what the messages need, in steps, up to the
        // capacity; most large bodies are far below it.
        if (!m_pSide || m_nSideSize < contentLength) {
            int32_t size = contentLength <= m_nSideCapacity - kSideStep
                               ? (contentLength / kSideStep + 1) * kSideStep
                               : m_nSideCapacity;
            m_pSide.reset();
            m_pSide.reset(new (std::nothrow) char[static_cast<size_t>(size) + 1]);
            if (!m_pSide)
                return false;
            m_nSideSize = size;
        }
        m_pCollect = m_pSide.get();
    }
    m_pPending = packet;
    m_nLargeLength = contentLength;
    m_nCollected = 0;
    m_nSmallCount = 0;
    m_nLargeTime = m_nInputTime;
    return true;
}

void CFLStreamParser::Keep(const char* bytes, int32_t count)
{
    if (count <= 0)
        return;
    if (m_nHeld + count >= kMaxHeld) {
        Error(2);
        m_nHeld = 0;
    }
    if (!m_pBuffer || m_nHeld + count >= m_nCapacity) {
        if (!Resize(count)) {
            Error(4);
            m_nHeld = 0;
            return;
        }
    }
    memcpy(m_pBuffer.get() + m_nHeld, bytes, static_cast<size_t>(count));
    m_nHeld += count;
    m_pBuffer[m_nHeld] = '\0';
}

void CFLStreamParser::Compact(int32_t used)
{
    if (used <= 0)
        return;
    if (used > m_nHeld)
        used = m_nHeld;
    m_nHeld -= used;
    if (m_nHeld > 0)
        memmove(m_pBuffer.get(), m_pBuffer.get() + used, static_cast<size_t>(m_nHeld));
    m_pBuffer[m_nHeld] = '\0';
}

int32_t CFLStreamParser::FeedHeld(const char* bytes, int32_t count, bool more)
{
    if (m_nHeld + count >= kMaxHeld) {
        Error(2);
        m_nHeld = 0;
        return 0;
    }
    uint32_t generation = m_nGeneration;
    int32_t headLength = 0;
    int32_t contentLength = 0;
    FrameResult frame = FrameMessage(m_pBuffer.get(), m_nHeld, &headLength, &contentLength);
    if (frame == kUnframeable) {
        Error(4);
        m_nHeld = 0;
        return 0;
    }
    int32_t taken = count;
    if (frame == kFramed && contentLength < CFLMessage::kLargeBody) {
        // Only the bytes that complete the held message are copied.
        int64_t need = static_cast<int64_t>(headLength) + contentLength - m_nHeld;
        if (need < count)
            taken = static_cast<int32_t>(need);
        more = more || taken < count;
    } else if (frame == kFramed) {
        taken = 0;  // the head is there: the body goes to the side buffer
    }
    Keep(bytes, taken);
    int32_t used = ParseSpan(m_pBuffer.get(), m_nHeld, more);
    if (generation != m_nGeneration)
        return taken;
    Compact(used);
    return taken;
}

int32_t CFLStreamParser::ParseSpan(const char* bytes, int32_t count, bool more)
{
    uint32_t generation = m_nGeneration;
    int32_t pos = 0;
    while (pos < count) {
        const char* front = bytes + pos;
        int32_t remaining = count - pos;
        if (m_pPending) {
            pos += CollectLarge(front, remaining);
            if (generation != m_nGeneration)
                return count;
            continue;
        }
        if (m_nSkip > 0) {
            int32_t n = m_nSkip < remaining ? static_cast<int32_t>(m_nSkip) : remaining;
            m_nSkip -= n;
            pos += n;
            continue;
        }

        int32_t consumed = m_nLastConsumed;
        CFLMessage* packet = CFLMessage::CreatePacket(front, remaining, &consumed);
        if (packet && packet->Http().m_nContentLength < CFLMessage::kLargeBody &&
            packet->Http().m_nBodyLength < packet->Http().m_nContentLength) {
            // A class that accepted half a body: wait for the rest like any other.
            delete packet;
            packet = nullptr;
            consumed = AX_PARSE_INCOMPLETE;
        }
        if (!packet) {
            int32_t headLength = 0;
            int32_t contentLength = 0;
            FrameResult frame = FrameMessage(front, remaining, &headLength, &contentLength);
            if (frame == kUnframeable) {
                // Where this message ends cannot be known: nothing held can be trusted.
                WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR,
                        "head without a usable Content-Length, %d bytes dropped", remaining);
                Error(4);
                m_nLastConsumed = consumed;
                return count;
            }
            bool incomplete = frame == kIncompleteHead || (contentLength < CFLMessage::kLargeBody &&
                                                           remaining - headLength < contentLength);
            if (incomplete) {
                if (!more)
                    Error(AX_ParseConsumed(consumed) ? 1 : 3);
                m_nLastConsumed = consumed;
                return pos;
            }
            // A whole message that cannot be made: consume it and go on.
            WBL_LOG("CFL", wbl::DPrintLog::LEVEL_INFO,
                    "message of %d head and %d body bytes not decoded (%d), skipped", headLength,
                    contentLength, consumed);
            m_nLastConsumed = consumed;
            int64_t length = static_cast<int64_t>(headLength) + contentLength;
            int32_t n = length < remaining ? static_cast<int32_t>(length) : remaining;
            pos += n;
            m_nSkip = length - n;
            Error(3);
            if (generation != m_nGeneration)
                return count;
            continue;
        }
        packet->AddRef();
        m_nLastConsumed = consumed;
        pos += consumed;
        int32_t announced = packet->Http().m_nContentLength;
        if (announced < CFLMessage::kLargeBody) {
            SmallDelivered();
            if (m_pListener)
                m_pListener->OnCmd(m_nFirstId, m_nConnectionId, packet);
            packet->Release();
        } else {
            int32_t taken = packet->Http().m_nBodyLength;
            if (!StartLarge(packet, announced)) {
                packet->Release();
                Error(4);
                m_nSkip = static_cast<int64_t>(announced) - taken;
                continue;
            }
            memcpy(m_pCollect, packet->Http().m_body, static_cast<size_t>(taken));
            m_nCollected = taken;
            if (m_nCollected == m_nLargeLength)
                CollectLarge(front, 0);
        }
        if (generation != m_nGeneration)
            return count;
    }
    return pos;
}
