#pragma once

#include <cstdint>

class CRTSPPdu;

// Notices of an RTSP client to its owner, on the thread that polls the
// client. A unit is valid for the call; AddRef it to keep it.
class IRTSPListener {
public:
    virtual ~IRTSPListener() {}

    // Forwarded from the transport (a client transport never raises it).
    virtual int32_t OnConnect(int32_t objectId, int32_t connId, const char* peerIp, int32_t peerPort)
    {
        (void)objectId, (void)connId, (void)peerIp, (void)peerPort;
        return 0;
    }
    // The server closed the connection or a receive failed.
    virtual int32_t OnDisconnect(int32_t objectId, int32_t socket) = 0;

    // Requests received from the server, by method: (objectId, socket, unit).
    virtual int32_t OnSetup(int32_t, int32_t, CRTSPPdu*) { return 0; }
    virtual int32_t OnAnnounce(int32_t, int32_t, CRTSPPdu*) { return 0; }
    virtual int32_t OnTeardown(int32_t, int32_t, CRTSPPdu*) { return 0; }
    virtual int32_t OnOptions(int32_t, int32_t, CRTSPPdu*) { return 0; }
    virtual int32_t OnDescribe(int32_t, int32_t, CRTSPPdu*) { return 0; }
    virtual int32_t OnPlay(int32_t, int32_t, CRTSPPdu*) { return 0; }
    virtual int32_t OnPause(int32_t, int32_t, CRTSPPdu*) { return 0; }
    virtual int32_t OnRecord(int32_t, int32_t, CRTSPPdu*) { return 0; }
    // Never called by the client.
    virtual int32_t OnReserved(int32_t, int32_t, int32_t, int32_t) { return 0; }
    virtual int32_t OnGetParameter(int32_t, int32_t, CRTSPPdu*) { return 0; }
    virtual int32_t OnSetParameter(int32_t, int32_t, CRTSPPdu*) { return 0; }
    // Every response, and every request without an operation of its own.
    virtual int32_t OnMessage(int32_t objectId, int32_t socket, CRTSPPdu* unit) = 0;
    // A response that was refused unread (a value over its limit, a body too large), by its CSeq.
    virtual int32_t OnRefusedAnswer(int32_t objectId, int32_t socket, int32_t cseq)
    {
        (void)objectId, (void)socket, (void)cseq;
        return 0;
    }
};
