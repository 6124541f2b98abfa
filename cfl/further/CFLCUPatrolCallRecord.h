/*
 * Declares the patrol call record and its raw reply; the static form links the request's members
 * to their keys.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// The record of a patrol call. A text pair too long for the 192-byte pair scratch is refused.
class CFLCUPatrolCallRecordRequest : public CFLFurtherUrlRequest<CFLCUPatrolCallRecordRequest> {
public:
    static constexpr uint32_t kOperation = 2039;
    static constexpr const char* kName = "cuPatrolCallRecord";

    uint32_t m_nId = 0;
    // Holds 19 characters and the closing zero; the time travels as text, not as a number.
    char m_szPatrolcalltime[20] = {};
    char m_szPersonid[32] = {};
    // This buffer and the four after it hold up to 255 characters, more than one written pair can
    // carry, so a value that fits here can still make the request fail.
    char m_szAddressid[256] = {};
    char m_szLowdomainuser[256] = {};
    char m_szLowdomainusergroup[256] = {};
    char m_szCappicrootpath[256] = {};
    char m_szRemark[256] = {};
    uint32_t m_nState = 0;
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolCallRecordResponse : public CFLRawResponseOf<CFLCUPatrolCallRecordRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolCallRecordDescriptor;
