/*
 * Declares the request that carries the progress of a burned file upload, and a reply without
 * content of its own. The request's fields start at zero or empty and are mapped to keys by the
 * shared static form.
 */
#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/further/CFLFurtherForms.h"

// The state of a burned file upload; the client neither sends nor handles it.
class CFLCUNotifyUploadFileBurnedStatusRequest
    : public CFLUrlFormRequest<CFLCUNotifyUploadFileBurnedStatusRequest> {
public:
    static constexpr uint32_t kOperation = 2104;
    static constexpr const char* kName = "NotifyUploadFileBurnedStatus";

    // A text, unlike the numeric burner id: at most 63 characters and the closing zero.
    char m_szId[64] = {};
    uint32_t m_nBurnerId = 0;
    char m_szBurnerName[256] = {};
    uint32_t m_nStatus = 0;
    // Both sizes are unsigned 32-bit numbers, so 4294967295 is the largest value they can carry.
    uint32_t m_nTotalSize = 0;
    uint32_t m_nSendSize = 0;
    static const CFLUrlForm kForm;
};

class CFLCUNotifyUploadFileBurnedStatusResponse : public CFLEmptyXmlResponse {
public:
    CFLCUNotifyUploadFileBurnedStatusResponse()
        : CFLEmptyXmlResponse(CFLCUNotifyUploadFileBurnedStatusRequest::kOperation)
    {
    }
};

extern const CFLPacketDescriptor CFLCUNotifyUploadFileBurnedStatusDescriptor;
