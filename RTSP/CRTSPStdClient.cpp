#include "RTSP/CRTSPStdClient.h"

#include <cstring>

#include "AX_API/AX_ByteOrder.h"
#include "AX_API/AX_Log.h"
#include "RTP/CRTPSessStdTcp.h"

namespace {

constexpr char kInterleaveMark = '$';
constexpr int32_t kFrameHeader = 4;

uint32_t FrameLength(const char* frame)
{
    return AX_ReadBE16(reinterpret_cast<const uint8_t*>(frame) + 2);
}

// RTP frames hold at least a fixed header; a length of 0 is never a frame on
// any channel. A frame longer than a packet block is still a frame: it is
// skipped whole, not taken as lost framing.
bool FrameLengthValid(uint8_t channel, uint32_t length)
{
    if (length == 0)
        return false;
    if (channel == 0)
        return length >= static_cast<uint32_t>(CRTSPStdClient::kMinRtpFrame);
    return true;
}

// A plausible frame start when looking for one after a reset: its length
// also fits a packet block.
bool FrameStartPlausible(uint8_t channel, uint32_t length)
{
    return FrameLengthValid(channel, length) &&
           (channel != 0 || length <= static_cast<uint32_t>(CRTSPStdClient::kMaxRtpFrame));
}

}  // namespace

CRTSPStdClient::CRTSPStdClient(IRTSPListener* listener) : CRTSPClient(listener) {}

CRTSPStdClient::~CRTSPStdClient()
{
    SetInterleavedSink(nullptr);
}

int32_t CRTSPStdClient::SendData(int32_t key, const char* data, int32_t length, AX_IAddRefAble* holder)
{
    if (!holder)
        return -1;
    return QueueWithHolder(key, data, length, holder);
}

int32_t CRTSPStdClient::SetInterleavedSink(CRTPSessStdTcp* session)
{
    std::unique_lock<std::mutex> guard(m_sinkLock);
    m_pSink = session;
    m_pSinkListener = session;
    // Deliveries run on the cutting thread only: there, the one running is
    // the caller's own.
    if (m_cutThread.load() != std::this_thread::get_id())
        m_sinkIdle.wait(guard, [this] { return m_nSinkCalls == 0; });
    return 0;
}

CRTPSessStdTcp* CRTSPStdClient::GetInterleavedSink()
{
    std::lock_guard<std::mutex> guard(m_sinkLock);
    return m_pSink;
}

int64_t CRTSPStdClient::GetResetCount()
{
    return m_nResets.load();
}

int64_t CRTSPStdClient::GetOversizedCount()
{
    return m_nOversized.load();
}

void CRTSPStdClient::DeliverInterleaved(int32_t objectId, int32_t socket, const char* payload, int32_t length)
{
    ITPListener* sink = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_sinkLock);
        sink = m_pSinkListener;
        if (!sink)
            return;
        ++m_nSinkCalls;
    }
    sink->OnData(objectId, socket, payload, length);
    {
        std::lock_guard<std::mutex> guard(m_sinkLock);
        --m_nSinkCalls;
    }
    m_sinkIdle.notify_all();
}

bool CRTSPStdClient::Resync()
{
    const char* text = m_buffer.ReadPointer();
    int32_t available = m_buffer.Available();
    for (int32_t i = 0; i < available; ++i) {
        const char* at = text + i;
        int32_t left = available - i;
        if (*at == kInterleaveMark) {
            if (left < kFrameHeader + 1)
                break;  // decide when more has arrived
            uint8_t channel = static_cast<uint8_t>(at[1]);
            uint32_t length = FrameLength(at);
            bool rtpVersion = (static_cast<uint8_t>(at[4]) >> 6) == 2;
            if (channel <= 1 && FrameStartPlausible(channel, length) && (channel != 0 || rtpVersion)) {
                m_buffer.Consume(i);
                return true;
            }
        } else if (*at == 'R') {
            if (left < 9)
                break;
            if (memcmp(at, "RTSP/1.0 ", 9) == 0) {
                m_buffer.Consume(i);
                return true;
            }
        }
    }
    // Keep a possible start of a frame or status line for the next receive.
    int32_t keep = available < 8 ? available : 8;
    m_buffer.Consume(available - keep);
    return false;
}

int32_t CRTSPStdClient::Poll()
{
    m_pollThread = std::this_thread::get_id();
    int32_t result = CRTSPClient::Poll();
    m_pollThread = std::thread::id();
    // Polled from inside a delivery: the cutting loop this thread runs takes
    // the bytes when the delivery returns.
    if (m_cutThread.load() == std::this_thread::get_id())
        return result;
    {
        // Waits for a thread that cuts from outside a poll, so that bytes
        // never pile up behind it.
        std::unique_lock<std::mutex> stage(m_stageLock);
        m_cutDone.wait(stage, [this] { return !m_bCutting; });
        if (m_staged.empty())
            return result;
        m_bCutting = true;
    }
    m_cutThread = std::this_thread::get_id();
    CutCollected();
    return result;
}

int32_t CRTSPStdClient::OnData(int32_t objectId, int32_t socket, const char* data, int32_t length)
{
    if (length < 0 || (length > 0 && !data))
        return -1;
    bool direct = false;
    {
        std::lock_guard<std::mutex> stage(m_stageLock);
        // Inside the transport's poll, or with another thread cutting, the
        // bytes are cut after the poll, or by that thread; bytes collected
        // before these go first.
        const bool later = m_pollThread.load() == std::this_thread::get_id() || m_bCutting;
        direct = !later && m_staged.empty();
        if (!direct) {
            if (m_staged.size() + static_cast<size_t>(length) > static_cast<size_t>(CRTSPBuffer::kMaxUnread))
                return -1;
            m_staged.insert(m_staged.end(), data, data + length);
            m_nLastObjectId = objectId;
            m_nLastSocket = socket;
            if (later)
                return 0;
        }
        m_bCutting = true;
    }
    m_cutThread = std::this_thread::get_id();
    if (direct)
        Take(objectId, socket, data, length);
    CutCollected();
    return 0;
}

void CRTSPStdClient::Take(int32_t objectId, int32_t socket, const char* data, int32_t length)
{
    // Bytes staged while another thread cut are joined into one block, which
    // may be larger than any one receive: it goes in in pieces that fit, so
    // it is never lost only for being joined.
    if (Receive(objectId, socket, data, length) == kOverflow) {
        // Nothing after the lost bytes can be trusted to start a frame.
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "rtsp: receive buffer full, stream reset");
        ++m_nResets;
        m_buffer.Reset();
        m_nSkipBytes = 0;
        m_bResync = true;
    }
}

void CRTSPStdClient::CutCollected()
{
    std::vector<char> bytes;
    for (;;) {
        int32_t objectId = 0;
        int32_t socket = -1;
        {
            std::lock_guard<std::mutex> stage(m_stageLock);
            if (m_staged.empty()) {
                m_cutThread = std::thread::id();
                m_bCutting = false;
                break;
            }
            bytes.swap(m_staged);
            objectId = m_nLastObjectId;
            socket = m_nLastSocket;
        }
        Take(objectId, socket, bytes.data(), static_cast<int32_t>(bytes.size()));
        bytes.clear();
    }
    m_cutDone.notify_all();
}

int32_t CRTSPStdClient::CutReceived(int32_t objectId, int32_t socket)
{
    return ProcessReceived(objectId, socket);
}

int32_t CRTSPStdClient::ProcessReceived(int32_t objectId, int32_t socket)
{
    if (m_bResync) {
        if (!Resync())
            return 0;
        m_bResync = false;
    }
    // The rest of a refused message is no frame, whatever its bytes.
    if (!SkipRefused())
        return 0;
    while (m_buffer.Available() > 0 && m_buffer.ReadPointer()[0] == kInterleaveMark) {
        if (m_buffer.Available() < kFrameHeader)
            return 0;
        const char* frame = m_buffer.ReadPointer();
        uint8_t channel = static_cast<uint8_t>(frame[1]);
        uint32_t frameLength = FrameLength(frame);
        if (!FrameLengthValid(channel, frameLength)) {
            // The framing is lost: what follows cannot be trusted to start a
            // frame, so drop it all and look for the next plausible start.
            AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG,
                        "rtsp: interleaved frame of channel %u with length %u, stream reset", channel,
                        frameLength);
            ++m_nResets;
            m_buffer.Reset();
            m_nSkipBytes = 0;
            m_bResync = true;
            return 0;
        }
        if (static_cast<uint32_t>(m_buffer.Available()) < frameLength + kFrameHeader)
            return 0;
        if (channel == 0 && frameLength > static_cast<uint32_t>(kMaxRtpFrame)) {
            AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "rtsp: interleaved frame of %u bytes skipped",
                        frameLength);
            ++m_nOversized;
        } else if (channel == 0) {
            DeliverInterleaved(objectId, socket, frame + kFrameHeader, static_cast<int32_t>(frameLength));
        }
        m_buffer.Consume(static_cast<int32_t>(frameLength) + kFrameHeader);
    }
    int32_t result = DispatchMessages(objectId, socket, true);
    return result < 0 ? 0 : result;
}
