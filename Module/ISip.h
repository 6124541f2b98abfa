#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "Module/CSIPPacket.h"
#include "Module/ISipEvent.h"
#include "wbl/thread/DThread.h"

namespace sipua {
class SipStack;
struct SipEvent;
}  // namespace sipua

namespace RWSdk {

class CSIPRegRequest;
class CSIPResponse;

// The SIP user agent of the SCS module: turns packets into SIP requests and
// answers on the process-wide SIP stack, and the stack's events into packets
// for its sink, on a thread of its own. Every request it sends is kept under
// its From tag until the answer comes, so that the answer packet carries the
// request's type, context and sequence number.
class ISip {
public:
    ISip();
    virtual ~ISip();
    ISip(const ISip&) = delete;
    ISip& operator=(const ISip&) = delete;

    // The process-wide stack: started once (0; -1 when running already or
    // when it cannot start), ended once.
    static int StackStart();
    static void StackEnd();
    static bool StackRunning();
    static sipua::SipStack& Stack();
    // Opens the UDP listening point on one address (never the wildcard);
    // the stack's result, -1 for an empty or wildcard address.
    static int Listen(const char* address, int port);
    // The address put into outgoing datagrams (empty or null is ignored).
    static void SetOutboundAddress(const char* address);
    // What the server's clock is ahead of ours, from the last registration
    // answer that named a date (the system clock itself is never set).
    static int64_t ServerClockOffsetMs();

    void SetSink(ISipEvent* sink, void* context);
    // Starts the agent's thread; 0 or -1.
    int Start(const char* name = nullptr);
    // Stops the thread and clears the pending map.
    void Stop();
    // One turn of the loop: waits up to 200 ms for an event and delivers it.
    virtual int heartbeat();

    virtual int Send(CSIPPacket* packet);
    virtual int Register(CSIPRegRequest* packet);
    virtual int Invite(CSIPPacket* packet);
    virtual int AnswerInvite(CSIPResponse* packet);
    virtual int SendCallInfo(CSIPPacket* packet);
    virtual int AnswerCallRequest(CSIPResponse* packet);
    virtual int Terminate(int cid, int did);
    virtual int Bye(CSIPPacket* packet);
    virtual int Cancel(CSIPPacket* packet);
    virtual int SendOutOfCall(CSIPPacket* packet);
    virtual int Answer(CSIPResponse* packet);
    virtual int AnswerMessage(CSIPResponse* packet);
    virtual int AnswerRegister(CSIPResponse* packet);

    size_t PendingCount() const;
    int RegistrationId() const { return m_nRegId; }

    // Reads "YYYY?MM?DD?hh?mm?ss"; false for anything else.
    static bool ParseDate(const char* text, struct tm& out);

private:
    void Keep(const std::string& tag, CSIPPacket* packet);
    wbl::DRefPtr<CSIPPacket> Take(const std::string& tag);
    void Deliver(CSIPPacket* packet);
    void DeliverAnswer(sipua::SipEvent& e, bool success);
    void DeliverRegistration(sipua::SipEvent& e);
    void DeliverRequest(sipua::SipEvent& e, int type);
    void DeliverRegistrationRequest(sipua::SipEvent& e);
    void ApplyDate(const char* text);

    ISipEvent* m_pSink = nullptr;
    void* m_pContext = nullptr;
    mutable std::mutex m_mutex;
    std::map<std::string, wbl::DRefPtr<CSIPPacket>> m_pending;
    char m_szSubscribeTag[64] = {};
    int m_nRegId = -1;
    std::atomic<bool> m_bStop{false};
    wbl::DThread m_thread;
};

}  // namespace RWSdk
