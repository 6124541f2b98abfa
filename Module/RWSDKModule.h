#pragma once

#include <atomic>
#include <cstdint>
#include <map>

#include "Module/MsgFiltStrategy.h"
#include "Src/IRWSDKHost.h"
#include "Src/IRWSDKModule.h"
#include "Src/RWSDKMessage.h"
#include "wbl/doc/Json.h"
#include "wbl/timer/DTimerHandler.h"

class CFLMessage;

namespace RWSdk {

// Base of every SDK module: one message queue with its own thread, a timer
// handler, an admission filter, and the requests that wait for an answer.
// Everything but PushMsg and the filter runs on the module's thread. A
// derived module stops its queue in its own destructor, so that no handler of
// it runs while it goes.
class RWSDKModule : public IRWSDKModule, public wbl::DTimerHandler, public MsgFiltStrategy {
public:
    // Queue length from which alarm reports are refused.
    static constexpr int kAlarmQueueLimit = 10000;

    // The host may be null for a module that never asks it for anything.
    RWSDKModule(int kind, IRWSDKHost* host);
    ~RWSDKModule() override;

    int GetModuleKind() const override { return m_nKind; }
    bool Accept(RWSDKCBMessage* payload) override { return MsgFiltStrategy::Accept(payload); }
    IRWSDKHost* GetHost() const { return m_pHost; }
    int GetQueueSize() override { return QueueSize(); }

    // Pushes from another module's thread while that thread holds its pushes
    // (HoldPushes) wait there and enter this queue when the hold ends.
    int PushMsg(wbl::DMessage* msg) override;
    // Queued messages, with the ones held for this queue on other threads.
    int QueueSize() const override;

    // While one lives on a module's own thread, what that thread pushes into
    // other modules' queues is kept back and pushed, in the order it was
    // pushed, when the outermost hold ends (or after kHoldLimit messages):
    // a burst of notifications wakes each consumer once, not once per
    // message. Pushes into the thread's own queue go in at once. Nothing
    // inside a hold may wait for a module it pushed to.
    class HoldPushes {
    public:
        HoldPushes();
        ~HoldPushes();
        HoldPushes(const HoldPushes&) = delete;
        HoldPushes& operator=(const HoldPushes&) = delete;
    };
    static constexpr size_t kHoldLimit = 64;

    // Keeps a reference to msg under key, replacing (and releasing) another
    // message held there. 0.
    int PushWaitingMsg(int key, RWSDKMessage* msg);
    // Takes the message under key out; -1 (out unchanged) when there is none.
    int PopWaitingMsg(int key, wbl::DRefPtr<RWSDKMessage>& out);
    // The message waiting under key, left in place; null when there is none.
    RWSDKMessage* PeekWaitingMsg(int key) const;
    // Whether any request waits for its answer.
    bool HasWaitingMsgs() const;

    // A JSON body the server sent, decoded into value (decoded < 0: it did not
    // decode). An answer ends the request waiting under its sequence, with the
    // value, or with a decoding failure so that the caller does not wait for
    // ever; a push that decodes comes back in notice as a general JSON
    // notification for the caller to send, one that does not is dropped. The
    // failure is logged under name. 0; decoded when the body did not decode;
    // -1 when no request waited for the answer or no notice could be made.
    int TakeJsonBody(const CFLMessage& packet, int32_t decoded, const wbl::Json::Value& value,
                     const char* name, wbl::DRefPtr<RWSDKMessage>* notice);

    // Handles msg on the calling thread in the module thread's place, when
    // the module is idle, nothing is queued or held for it and this thread
    // holds no pushes: true once handled, false when it is to be queued.
    bool DispatchAtOnce(wbl::DMessage* msg);

protected:
    // By the payload's kind: requests to DealWithOneRequest (a non-zero result
    // is returned to the caller at once as its result), answers of requests
    // this module posted on to DealWithOneResponse, notifications to
    // DealWithOneMsg, clean-up ticks to the expiry of waiting requests.
    void DispatchMsg(wbl::DMessage* msg) override;
    virtual int DealWithOneRequest(RWSDKMessage* msg);
    virtual int DealWithOneResponse(RWSDKMessage* msg);
    virtual int DealWithOneMsg(RWSDKMessage* msg);
    virtual int DealWithSendJson(RWSDKMessage* msg);
    // False for a module that hands JSON requests on: a request it sent on belongs to the module
    // it went to, which waits for the answer; it is not read or kept here once gone.
    virtual bool KeepsSentJsonRequests() const { return true; }
    // A JSON request (type 2): sent by DealWithSendJson; a non-zero result is
    // the caller's answer, a sent request expecting an answer waits under its
    // "id" when that is above 0.
    void DispatchJsonRequest(RWSDKMessage* msg);
    // Answers every waiting request older than spanMs with
    // RWSDK_RET_SENDDATA_FAILED, so that no caller waits for ever.
    void ExpireWaitingMsgs(int64_t spanMs);

    // Answers every waiting request with result and empties the map.
    void FailWaitingMsgs(int result);
    size_t WaitingCount() const { return m_waiting.size(); }

private:
    static void ReleaseHeld();

    const int m_nKind;
    IRWSDKHost* const m_pHost;
    std::map<int, wbl::DRefPtr<RWSDKMessage>> m_waiting;
    std::atomic<int> m_nHeld{0};  // held for this queue by other threads
};

}  // namespace RWSdk
