/*
 * Joins a raw packet with a record status list to form the request, while the answer is read
 * through an XML form.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLRecordStatusList.h"

class CFLFunGetRecordStatusPlusRequest : public CFLFurtherRawRequest, public CFLRecordStatusList {
public:
    static constexpr uint32_t kOperation = 2046;
    static constexpr const char* kName = "funGetRecordStatusPlus";

    /* The request has no kForm: its content comes from the CFLRecordStatusList base, and the flags
       passed here choose the packet's URL, content type and waiting behaviour. */
    CFLFunGetRecordStatusPlusRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_TEXT_XML | CFL_PACKET_WAIT_SMALL)
    {
    }
};

class CFLFunGetRecordStatusPlusResponse
    : public CFLXmlFormResponse<CFLFunGetRecordStatusPlusResponse,
                                CFLFunGetRecordStatusPlusRequest::kOperation> {
public:
    /* Zero-filled, so it reads as an empty string until a value is stored. */
    char m_szDay[128] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLFunGetRecordStatusPlusDescriptor;
