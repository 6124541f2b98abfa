#pragma once

#include "wbl/ref/DRefObj.h"

namespace wbl {

// Receives the events of the engine's sockets it was created with. Every call
// comes from the engine's own thread, one at a time, in the order the events
// happened; a handler must not block there for long.
class DSocketHandler : public virtual DRefObj {
public:
    ~DSocketHandler() override = default;

    // Bytes received; valid during the call only.
    virtual void OnData(int /*socketId*/, const char* /*data*/, int /*length*/) {}
    // The peer closed the connection, or it failed (error is errno, 0 for an
    // orderly close). Not called for a socket closed with CloseSocket.
    virtual void OnClose(int /*socketId*/, int /*error*/) {}
};

}  // namespace wbl
