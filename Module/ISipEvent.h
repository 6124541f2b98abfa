#pragma once

namespace RWSdk {

class CSIPPacket;

// Receives every packet the SIP user agent delivers, on the agent's thread.
class ISipEvent {
public:
    virtual ~ISipEvent() = default;
    virtual int OnSipPacket(CSIPPacket* packet, void* context) = 0;
};

}  // namespace RWSdk
