/*
 * Declares the report of a user operation and its empty XML reply, which is tied to the request by
 * the operation number.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLRouteList.h"

// A report of a user operation.
class CFLCUOperationReportRequest : public CFLFurtherUrlRequest<CFLCUOperationReportRequest> {
public:
    static constexpr uint32_t kOperation = 1026;
    static constexpr const char* kName = "cuOperationReport";

    uint32_t m_nUserId = 0;
    char m_szUsername[64] = {};
    char m_szIp[64] = {};
    // Both times are held in unsigned 32 bits, unlike the 64-bit times of the record tag request.
    uint32_t m_nLoginTime = 0;
    uint32_t m_nOpTime = 0;
    uint32_t m_nOpType = 0;
    uint32_t m_nOpValue = 0;
    // Room for 1023 characters and the closing zero; a longer message has to be shortened before
    // it is stored.
    char m_szMessage[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLCUOperationReportResponse : public CFLEmptyXmlResponseOf<CFLCUOperationReportRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUOperationReportDescriptor;
