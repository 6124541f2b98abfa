#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLSizeXmlBody.h"

// An answer carrying the size-xml body. Encode frames what the message body
// holds (a sender copies the encoded body there, or sends it after the head
// when it is 8192 bytes or more); the reader calls ParseBody after Decode.
class CFLSizeXmlResponse : public CFLFramedResponse, public CFLSizeXmlBody {
public:
    explicit CFLSizeXmlResponse(uint32_t operation) : CFLFramedResponse(operation) {}
};
