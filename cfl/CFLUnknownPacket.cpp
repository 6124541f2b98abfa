#include "cfl/CFLUnknownPacket.h"

// User-provided, so that new T() does not zero the text buffers first.
CFLUnknownPacketRequest::CFLUnknownPacketRequest() = default;

int32_t CFLUnknownPacketRequest::Encode()
{
    BuildRequestURI();
    return SerializeMessage();
}

int32_t CFLUnknownPacketRequest::Decode(const char* bytes, int32_t length)
{
    // The caller's bytes stay untouched: ParseMessage reads nothing past length.
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}

CFLUnknownPacketResponse::CFLUnknownPacketResponse() = default;

int32_t CFLUnknownPacketResponse::Encode()
{
    return SerializeMessage();
}

int32_t CFLUnknownPacketResponse::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}
