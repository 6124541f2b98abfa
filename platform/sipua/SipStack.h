#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sipua/SipEvent.h"
#include "sipua/SipOsip.h"

namespace sipua {

// A small SIP user agent over UDP on libosip2's parser and transaction state
// machines: registration (with digest credentials), calls (INVITE, 100 Trying,
// answers, ACK, BYE, CANCEL), requests inside a call and outside any,
// subscriptions both ways (the NOTIFYs of one we made are answered 200 here),
// and a queue of events. Transactions, calls, dialogs and registrations are named by
// positive integer ids. The stack runs its own thread once listening; every
// public operation takes the stack's lock, which callers may also hold across
// several calls (Lock/Unlock). Datagrams from any address other than the
// trusted peer (when one is set) are dropped and counted.
class SipStack {
public:
    SipStack();
    ~SipStack();
    SipStack(const SipStack&) = delete;
    SipStack& operator=(const SipStack&) = delete;

    // 0, or -1 when the transaction layer cannot be set up or is set up already.
    int Init();
    // Stops the thread, closes the socket and drops every transaction and call.
    void Quit();
    bool IsInitialised() const { return m_osip != nullptr; }

    // Opens the UDP listening point (transport 17, family 2 only) and starts
    // the stack's thread. 0, or -1.
    int Listen(int transport, const char* address, int port, int family, int secure);
    int LocalPort() const { return m_nPort; }
    void SetUserAgent(const std::string& userAgent);
    // The address put into Via and Contact in place of the one of the route
    // to the peer (empty: the route's).
    void SetOutboundAddress(const std::string& address);
    // Only datagrams whose source address is ip are taken (empty: any).
    void SetTrustedPeer(const std::string& ip);
    uint64_t DroppedCount() const { return m_nDropped.load(); }
    // A request without a final answer after this long gets a local 408.
    void SetTransactionTimeout(int ms);

    void Lock() { m_lock.lock(); }
    void Unlock() { m_lock.unlock(); }

    // The next event, waiting at most seconds + ms; null when none came.
    SipEventPtr WaitEvent(int seconds, int ms);

    // Digest credentials used when a REGISTER is challenged.
    int ClearAuthenticationInfo();
    int AddAuthenticationInfo(const char* user, const char* userId, const char* password, const char* realm);

    // REGISTER. Build returns the registration id (> 0) or -1.
    int RegisterBuildInitial(const char* from, const char* proxy, const char* contact, int expires,
                             osip_message_t** out);
    // Takes msg (also on failure). 0 or -1.
    int RegisterSend(int rid, osip_message_t* msg);
    int RegisterRemove(int rid);

    // Calls. SendInitialInvite takes msg and returns the call id (> 0) or -1.
    int CallBuildInitialInvite(osip_message_t** out, const char* to, const char* from, const char* route,
                               const char* subject);
    int CallSendInitialInvite(osip_message_t* msg);
    int CallBuildAck(int did, osip_message_t** out);
    int CallSendAck(int did, osip_message_t* ack);
    // An answer to the INVITE or the in-call request of server transaction tid.
    int CallBuildAnswer(int tid, int status, osip_message_t** out);
    // Takes answer; a null answer is built with status. 0 or -1 (also when
    // the transaction was answered already).
    int CallSendAnswer(int tid, int status, osip_message_t* answer);
    int CallBuildRequest(int did, const char* method, osip_message_t** out);
    int CallSendRequest(int did, osip_message_t* msg);
    // Ends a call: CANCEL before its final answer, BYE after. 0 or -1.
    int CallTerminate(int cid, int did);

    // Requests outside any call. SendRequest takes msg and returns the
    // transaction id (> 0) or -1.
    int MessageBuildRequest(osip_message_t** out, const char* method, const char* to, const char* from,
                            const char* route);
    int MessageSendRequest(osip_message_t* msg);
    int MessageBuildAnswer(int tid, int status, osip_message_t** out);
    int MessageSendAnswer(int tid, int status, osip_message_t* answer);

    // Handles one datagram as if it had come from ip:port (the receive path
    // of the thread; tests and the fuzz target call it directly).
    void ReceiveDatagram(const char* data, size_t length, const std::string& ip, int port);
    // Runs the transaction machines and timers once.
    void Pump();

private:
    struct Call;
    struct TrInfo {
        int cid = 0;
        int did = 0;
        int rid = 0;
        bool finished = false;
        int64_t deadline = 0;  // client transactions only
        int64_t answerBy = 0;  // server transactions: dropped unanswered after this
    };
    // A subscription by its Call-ID and our tag on it (From of the SUBSCRIBE
    // we sent, To of our answer to one we took).
    struct Subscription {
        std::string callId, localTag;
    };
    static bool Holds(const std::deque<Subscription>& list, const std::string& callId,
                      const std::string& tag);
    static void Remember(std::deque<Subscription>& list, const std::string& callId, const std::string& tag);
    static void Forget(std::deque<Subscription>& list, const std::string& callId, const std::string& tag);
    bool OnSubscriptionRequest(osip_message_t* req, int tid);

    struct Registration {
        std::string from, proxy, contact;
        int expires = 0;
        std::string callId, fromTag;
        int cseq = 0;
    };

    static int SendCallback(osip_transaction_t* tr, osip_message_t* msg, char* host, int port, int socket);
    static void MessageCallback(int type, osip_transaction_t* tr, osip_message_t* msg);
    static void KillCallback(int type, osip_transaction_t* tr);
    static void TransportErrorCallback(int type, osip_transaction_t* tr, int error);

    void Run();
    int SendText(const std::string& text, const std::string& host, int port);
    int SendMessageTo(osip_message_t* msg);
    std::string LocalAddressFor(const std::string& host, int port);
    int StartClientTransaction(osip_message_t* msg, TrInfo info);
    void OnClientAnswer(osip_transaction_t* tr, osip_message_t* answer);
    void OnInviteAnswer(osip_transaction_t* tr, TrInfo& info, osip_message_t* answer);
    bool RetryWithCredentials(TrInfo& info, osip_message_t* request, osip_message_t* answer);
    void OnNewRequest(osip_event_t* evt, const std::string& ip, int port);
    void OnCancel(osip_message_t* cancel, int cancelTid);
    void OnStrayResponse(osip_message_t* answer);
    void OnAck(osip_message_t* ack);
    void Emit(SipEventType type, int tid, int cid, int did, int rid, osip_message_t* request,
              osip_message_t* response, bool fromPeer);
    void ExpireClientTransactions();
    void Retransmit2xx();
    void KillTransaction(osip_transaction_t* tr);
    int AnswerServerTransaction(int tid, int status, osip_message_t* answer, bool inCall);
    Call* FindCall(int cid);
    Call* FindCallByDialog(int did);
    Call* FindCallForRequest(osip_message_t* request);
    void FreeCall(int cid);
    static int64_t NowMs();

    mutable std::recursive_mutex m_lock;
    osip_t* m_osip = nullptr;
    int m_nSocket = -1;
    int m_nPort = 0;
    std::string m_strUserAgent;
    std::string m_strOutbound;
    std::string m_strTrusted;
    int m_nTimeoutMs = 32000;
    std::atomic<uint64_t> m_nDropped{0};
    std::atomic<bool> m_bRunning{false};
    std::thread m_thread;

    std::map<int, osip_transaction_t*> m_transactions;
    std::map<int, TrInfo> m_trInfo;
    std::vector<osip_transaction_t*> m_garbage;
    std::map<int, Call*> m_calls;
    std::map<int, Registration> m_registrations;
    std::deque<Subscription> m_outSubscriptions;
    std::deque<Subscription> m_inSubscriptions;
    // Set while a request that ran out of time is reported.
    bool m_bLocalTimeout = false;
    int m_nNextCid = 0;
    int m_nNextDid = 0;
    int m_nNextRid = 0;
    std::string m_strAuthUser, m_strAuthPassword, m_strAuthRealm;

    // Source of the datagram being handled, for the events it causes.
    std::string m_strSourceIp;
    int m_nSourcePort = 0;

    std::mutex m_eventMutex;
    std::condition_variable m_eventCv;
    std::deque<SipEventPtr> m_events;
};

}  // namespace sipua
