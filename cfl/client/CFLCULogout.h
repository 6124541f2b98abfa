#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"

// "cuLogout": ends the session of a client on the CMS or the PCS.
class CFLCULogoutRequest : public CFLMessageRequest {
public:
    CFLCULogoutRequest();

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nUserId = 0;  // the log-in answer's "id"

    static const CFLUrlForm kForm;
};

class CFLCULogoutResponse : public CFLMessageResponse {
public:
    CFLCULogoutResponse();

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};
