#include "cfl/CFLFramedRequest.h"

int32_t CFLFramedRequest::Encode()
{
    BuildRequestURI();
    return SerializeMessage();
}

int32_t CFLFramedRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}

int32_t CFLFramedResponse::Encode()
{
    return SerializeMessage();
}

int32_t CFLFramedResponse::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}
