#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// "cuQueryIscsiRecord": the recordings of a channel kept on an IP-SAN store.
class CFLCUQueryIscsiRecordRequest : public CFLUrlFormRequest<CFLCUQueryIscsiRecordRequest> {
public:
    static constexpr uint32_t kOperation = 342;
    static constexpr const char* kName = "cuQueryIscsiRecord";

    char m_szId[64] = {};
    uint16_t m_nChannelNo = 0;
    uint16_t m_nStreamType = 0;
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    static const CFLUrlForm kForm;
};

// Framed only: the body is the server's and nothing here reads it.
class CFLCUQueryIscsiRecordResponse : public CFLFramedResponse {
public:
    CFLCUQueryIscsiRecordResponse() : CFLFramedResponse(CFLCUQueryIscsiRecordRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUQueryIscsiRecordDescriptor;
