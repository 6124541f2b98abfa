#pragma once

#include "cfl/CFLMessage.h"

// Packets of no known operation, or of an operation whose classes are not
// built: they carry the head and whatever body came with it, unread.
class CFLUnknownPacketRequest : public CFLMessageRequest {
public:
    CFLUnknownPacketRequest();

    // The request line and head; the body as it stands.
    int32_t Encode() override;
    // -1 for a bad head, -2 while a body under 8192 bytes is incomplete.
    int32_t Decode(const char* bytes, int32_t length) override;
};

class CFLUnknownPacketResponse : public CFLMessageResponse {
public:
    CFLUnknownPacketResponse();

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};
