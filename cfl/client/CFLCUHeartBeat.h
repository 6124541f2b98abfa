#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"

// "cuHeartbeat": the keep-alive of every server session.
class CFLCUHeartBeatRequest : public CFLMessageRequest {
public:
    CFLCUHeartBeatRequest();

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nUserId = 0;
    uint32_t m_nExpires = 0;  // seconds since the session's log-in

    static const CFLUrlForm kForm;
};

class CFLCUHeartBeatResponse : public CFLMessageResponse {
public:
    CFLCUHeartBeatResponse();

    // -1 when the document does not fit the body.
    int32_t Encode() override;
    // unit, time and expires are required, in that order: the first one
    // missing gives -1, the ones before it keep what they read.
    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nUnitNo = 0;
    uint32_t m_nTime = 0;
    uint32_t m_nExpires = 0;
};
