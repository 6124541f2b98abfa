#pragma once

#include <atomic>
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
    // Bytes received inside Poll are only collected here and cut after the
    // transport's poll has returned (see Poll); bytes given from outside a
    // poll are cut at once.
    int32_t OnData(int32_t objectId, int32_t socket, const char* data, int32_t length) override;
    // The transport's poll, then the cutting of what it received, so that
    // the bound session is entered outside the transport's poll: the
    // session sends through this client under its own lock.
    int32_t Poll() override;

    // Binds (or with nullptr clears) the session that receives channel-0
    // frames; returns once no frame is being handed to the old one.
    int32_t SetInterleavedSink(CRTPSessStdTcp* session);
    CRTPSessStdTcp* GetInterleavedSink();
    // Interleaved frames refused for a bad length (the stream was reset).
    int64_t GetResetCount();
    // Channel-0 frames longer than kMaxRtpFrame, skipped whole.
    int64_t GetOversizedCount();

protected:
    // Hands one channel-0 payload to the sink.
    virtual void DeliverInterleaved(int32_t objectId, int32_t socket, const char* payload, int32_t length);

private:
    // After a reset, skips to the next plausible frame or response start.
    // True when the head of the buffer is usable again.
    bool Resync();
    // Cuts frames and messages at the head of the buffer.
    int32_t ProcessReceived(int32_t objectId, int32_t socket);
    // Moves the bytes collected during a poll into the buffer (deliver lock
    // held); true when there were any.
    bool TakeStaged(int32_t* objectId, int32_t* socket);

    CRTPSessStdTcp* m_pSink = nullptr;
    ITPListener* m_pSinkListener = nullptr;  // the same session
    // Held while received bytes are cut and handed on; guards the sink.
    AX_Mutex m_deliverLock;
    // The thread inside Poll. Its OnData calls only stage the bytes under
    // m_stageLock, a leaf lock, and the cutting follows once the transport's
    // poll has returned: the deliver lock is never taken inside the
    // transport's poll, which keeps the order session -> transport of the
    // sending side free of cycles.
    std::atomic<std::thread::id> m_pollThread{};
    std::mutex m_stageLock;
    std::vector<char> m_staged;
    int32_t m_nLastObjectId = 0;
    int32_t m_nLastSocket = -1;
    bool m_bResync = false;
    // Read by other threads without the deliver lock, which a delivery holds
    // through its listener.
    std::atomic<int64_t> m_nResets{0};
    std::atomic<int64_t> m_nOversized{0};
};
