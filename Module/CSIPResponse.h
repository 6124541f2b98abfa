#pragma once

#include "Module/CSIPPacket.h"

namespace RWSdk {

// A SIP answer packet: whether it is (or shall be) a success, its status and
// reason phrase.
class CSIPResponse : public CSIPPacket {
public:
    explicit CSIPResponse(int capacity = 0) : CSIPPacket(DIRECTION_RESPONSE, capacity) {}
    CSIPPacket* Clone() const override { return new CSIPResponse(*this); }

    bool m_bSuccess = true;
    int m_nStatus = 1;
    char m_szReason[64] = {};
};

}  // namespace RWSdk
