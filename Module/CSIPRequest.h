#pragma once

#include "Module/CSIPPacket.h"

namespace RWSdk {

// A SIP request packet.
class CSIPRequest : public CSIPPacket {
public:
    explicit CSIPRequest(int capacity = 0) : CSIPPacket(DIRECTION_REQUEST, capacity) {}
    CSIPPacket* Clone() const override { return new CSIPRequest(*this); }
};

}  // namespace RWSdk
