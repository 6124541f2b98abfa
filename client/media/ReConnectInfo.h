#pragma once

#include "client/media/ConnectInfo.h"

namespace GXM {

// A stream waiting to be re-opened (id 5006 as a message kind of its own).
class ReConnectInfo : public ConnectInfo {
public:
    enum { kMsgId = 5006 };
    ReConnectInfo() : ConnectInfo(kMsgId) {}
    explicit ReConnectInfo(const ConnectFields& from) : ConnectInfo(kMsgId)
    {
        static_cast<ConnectFields&>(*this) = from;
        nOldSession = from.nSession;
    }

    int nOldSession = -1;
    uint8_t bInProgress = 0;
    // The replacement's first data came before its open answer.
    uint8_t bFirstData = 0;
};

}  // namespace GXM
