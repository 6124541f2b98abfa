#pragma once

#include <cstdint>

#include "cfl/CFLXmlResponse.h"

// The answer of every playback start: the media session, protocol, URL and
// token, all required. They are looked up in the reverse of the written
// order, so a missing one leaves those looked up before it set.
class CFLCUPlaybackAnswer : public CFLXmlResponse {
public:
    int32_t Encode() override { return EncodeXmlFields(kForm, this); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeXmlFields(kLookupForm, this, bytes, length);
    }

    uint32_t m_nSession = 0;
    uint8_t m_nProt = 0;
    char m_szUrl[1024] = {};
    uint32_t m_nToken = 0;
    static const CFLXmlForm kForm;
    static const CFLXmlForm kLookupForm;

protected:
    explicit CFLCUPlaybackAnswer(uint32_t operation) { m_nOperation = operation; }
};
