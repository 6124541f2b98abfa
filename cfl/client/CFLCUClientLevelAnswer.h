#pragma once

#include <cstdint>

#include "cfl/CFLXmlResponse.h"

// The answer of a device action ("cuSnapPic", "cuSit", "cuPtz",
// "cuPrePoint"): the client the server names (the one holding the lock when
// it refuses) and its level, both optional, then "useless", which is
// required.
class CFLCUClientLevelAnswer : public CFLXmlResponse {
public:
    int32_t Encode() override { return EncodeXmlFields(kForm, this); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeXmlFields(kForm, this, bytes, length);
    }

    char m_szClientName[64] = {};
    uint8_t m_nLevel = 0;
    static const CFLXmlForm kForm;

protected:
    explicit CFLCUClientLevelAnswer(uint32_t operation) { m_nOperation = operation; }
};
