#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The band information of a scan beam; the client neither sends nor handles
// it.
class CFLGetScanBeamBandInfoRequest : public CFLUrlFormRequest<CFLGetScanBeamBandInfoRequest> {
public:
    static constexpr uint32_t kOperation = 2109;
    static constexpr const char* kName = "GetScanBeamBandInfo";

    char m_szBeamId[64] = {};
    static const CFLUrlForm kForm;
};

// The answer's built body: "beamId", "returnStatus" and "data", each read
// up to the next "&" (data holding "&", CR or LF is refused by BuildBody).
class CFLGetScanBeamBandInfoResponse
    : public CFLHeadOnlyResponse<CFLGetScanBeamBandInfoRequest::kOperation, CFL_BODY_WAIT_SMALL>,
      public CFLHeapUrlBody {
public:
    uint32_t GetDataLength() const { return GetDataLen(); }
    int32_t GetBodyLength() const { return GetBodyLen(); }
    int32_t BuildBody() { return Build(kBodyForm, this); }
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 0, Length::Stated);
    }

    char m_szBeamId[64] = {};
    uint32_t m_nReturnStatus = 0;
    static const CFLUrlForm kBodyForm;
};

extern const CFLPacketDescriptor CFLGetScanBeamBandInfoDescriptor;
