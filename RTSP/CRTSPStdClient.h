#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "RTP/CRTPPacket.h"
#include "RTP/IRTPInterleavedSender.h"
#include "RTSP/CRTSPClient.h"

class CRTPSessStdTcp;

// RTSP connection that also carries interleaved binary frames ('$', channel,
// 16-bit length, payload). Channel-0 frames go to the bound RTP session as if
// it had received them on a socket; that session sends its packets back
// through SendData.
class CRTSPStdClient : public CRTSPClient, public IRTPInterleavedSender {
public:
    // RTP packets on the interleaved channel are at most this long: any
    // frame's length, which a packet takes whole.
    static constexpr int32_t kMaxRtpFrame = CRTPPacket::kMaxSize;
    static constexpr int32_t kMinRtpFrame = 12;

    explicit CRTSPStdClient(IRTSPListener* listener);
    ~CRTSPStdClient() override;

    // Queues bytes owned by holder, which is kept until they are out. The send
    // id, -1 without a holder, or the transport's negative code.
    int32_t SendData(int32_t key, const char* data, int32_t length, AX_IAddRefAble* holder) override;
    // Bytes are collected here and cut by one thread at a time, with no lock
    // held while a frame or a message is handed on: bytes received inside
    // Poll after the transport's poll has returned (see Poll), bytes given
    // from outside a poll at once, or by the thread already cutting.
    int32_t OnData(int32_t objectId, int32_t socket, const char* data, int32_t length) override;
    // The transport's poll, then the cutting of what it received, so that
    // the bound session is entered outside the transport's poll: the
    // session sends through this client under its own lock.
    int32_t Poll() override;

    // Binds (or with nullptr clears) the session that receives channel-0
    // frames; returns once no frame is being handed to the old one (at once
    // when called from inside a delivery).
    int32_t SetInterleavedSink(CRTPSessStdTcp* session);
    CRTPSessStdTcp* GetInterleavedSink();
    // Interleaved frames refused for a bad length (the stream was reset).
    int64_t GetResetCount();
    // Channel-0 frames longer than kMaxRtpFrame, skipped whole.
    int64_t GetOversizedCount();

protected:
    // Hands one channel-0 payload to the sink.
    virtual void DeliverInterleaved(int32_t objectId, int32_t socket, const char* payload, int32_t length);
    int32_t CutReceived(int32_t objectId, int32_t socket) override;

private:
    // After a reset, skips to the next plausible frame or response start.
    // True when the head of the buffer is usable again.
    bool Resync();
    // Cuts the collected bytes until none are left; the caller has made this
    // thread the one that cuts.
    void CutCollected();
    // Appends and cuts received bytes; a stream reset when they overflow.
    void Take(int32_t objectId, int32_t socket, const char* data, int32_t length);
    // Cuts frames and messages at the head of the buffer.
    int32_t ProcessReceived(int32_t objectId, int32_t socket);

    CRTPSessStdTcp* m_pSink = nullptr;
    ITPListener* m_pSinkListener = nullptr;  // the same session
    // Guards the sink and the count of deliveries to it running, which
    // SetInterleavedSink waits to see at 0; never held while calling out.
    std::mutex m_sinkLock;
    std::condition_variable m_sinkIdle;
    int32_t m_nSinkCalls = 0;
    // The thread inside Poll. Its OnData calls only collect the bytes, and
    // the cutting follows once the transport's poll has returned: nothing
    // is handed on inside the transport's poll, which keeps the order
    // session -> transport of the sending side free of cycles.
    std::atomic<std::thread::id> m_pollThread{};
    // Guards the collected bytes and who cuts; a leaf lock. The buffer and
    // the cutting state are the cutting thread's alone.
    std::mutex m_stageLock;
    std::condition_variable m_cutDone;
    std::vector<char> m_staged;
    bool m_bCutting = false;
    std::atomic<std::thread::id> m_cutThread{};
    int32_t m_nLastObjectId = 0;
    int32_t m_nLastSocket = -1;
    bool m_bResync = false;
    std::atomic<int64_t> m_nResets{0};
    std::atomic<int64_t> m_nOversized{0};
};
