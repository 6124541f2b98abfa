#include "cfl/CFLUnknownPacket.h"

CFLUnknownPacketRequest::CFLUnknownPacketRequest()
{
    m_nMethod = HTTP_METHOD_POST;
    m_nOperation = 0;
}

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

CFLUnknownPacketResponse::CFLUnknownPacketResponse()
{
    m_nOperation = 0;
}

int32_t CFLUnknownPacketResponse::Encode()
{
    return SerializeMessage();
}

int32_t CFLUnknownPacketResponse::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}
