#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Fetches the logo picture: a GET whose URL ends with "?", with a body.
class CFLCUDownLoadLogoPicRequest : public CFLQueryUrlFormRequest<CFLCUDownLoadLogoPicRequest> {
public:
    static constexpr uint32_t kOperation = 2102;
    static constexpr const char* kName = "DownLoadLogoPic";

    CFLCUDownLoadLogoPicRequest() { m_nMethod = HTTP_METHOD_GET; }
    // The body buffer is cleared first.
    int32_t Encode() override
    {
        m_body[0] = '\0';
        m_nBodyLength = 0;
        return CFLQueryUrlFormRequest::Encode();
    }

    uint32_t m_nLastUpdateTime = 0;
    static const CFLUrlForm kForm;
};

class CFLCUDownLoadLogoPicResponse : public CFLHeadOnlyResponse<CFLCUDownLoadLogoPicRequest::kOperation,
                                                                CFL_BODY_WAIT_SMALL, HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLCUDownLoadLogoPicDescriptor;
