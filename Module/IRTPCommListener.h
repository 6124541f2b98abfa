#pragma once

class CRTPPacket;

namespace RWSdk {

// What a receive unit hands to its media session. All return 0.
class IRTPCommListener {
public:
    virtual ~IRTPCommListener() = default;
    // One received RTP packet: its payload, and the packet itself.
    virtual int onRTPData(int sessionId, const unsigned char* payload, int length, CRTPPacket* packet) = 0;
    // The RTP session's own TCP connection closed.
    virtual int onRTPStop(int sessionId) = 0;
    // One datagram of a multicast stream.
    virtual int onMulticastData(int sessionId, const unsigned char* data, int length) = 0;
};

class MediaSession;

// Notices of a media session to the module that made it: kind 0 the first
// payload arrived, 1 end of stream (an empty payload of a live stream), 2 the
// picture stream stopped.
class IMediaSessListener {
public:
    virtual ~IMediaSessListener() = default;
    virtual int OnMediaSessNotify(int kind, MediaSession* session) = 0;
};

}  // namespace RWSdk
