#pragma once

#include <cstdint>

class CRTPPacket;
class CRTCPPacket;

// Channels of an RTP session: also the ids of the socket objects it makes
// and the channel argument of every listener call.
enum RTPChannel : int32_t {
    RTP_CHANNEL_REMOTE_RTP = 100,
    RTP_CHANNEL_REMOTE_RTCP = 101,
    RTP_CHANNEL_LOCAL_RTP = 102,
    RTP_CHANNEL_LOCAL_RTCP = 103,
};

// Receives the RTP packets of a session; implemented by the session's owner.
// Calls come on the polling thread with the session lock held.
class IRTPListener {
public:
    virtual ~IRTPListener() {}
    // The packet is valid for the call; AddRef keeps it.
    virtual int32_t OnRTPPacket(int32_t sessionId, int32_t channel, CRTPPacket* packet) = 0;
    // The peer of a local channel became known. For a TCP peer the answer 0
    // accepts the connection.
    virtual int32_t OnPeerAddress(int32_t id, int32_t channel, const char* ip, int32_t port) = 0;
    virtual int32_t OnPeerClosed(int32_t sessionId, int32_t channel)
    {
        (void)sessionId;
        (void)channel;
        return 0;
    }
    // Stream bytes before framing; a result above 0 means they were consumed.
    virtual int32_t OnRawData(int32_t sessionId, int32_t socket, const char* data, int32_t length)
    {
        (void)sessionId;
        (void)socket;
        (void)data;
        (void)length;
        return 0;
    }
};

// Receives the RTCP parts of a session.
class IRTCPListener {
public:
    virtual ~IRTCPListener() {}
    // One part of a compound: the packet holds the bytes from the part to the
    // end of the datagram. Valid for the call; AddRef keeps it.
    virtual int32_t OnRTCPPacket(int32_t sessionId, int32_t channel, CRTCPPacket* packet) = 0;
    virtual int32_t OnPeerAddress(int32_t sessionId, int32_t channel, const char* ip, int32_t port) = 0;
};
