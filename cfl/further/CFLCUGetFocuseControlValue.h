#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Reads the focus and zoom of a camera through the DMS.
class CFLCUGetFocuseControlValueRequest : public CFLUrlFormRequest<CFLCUGetFocuseControlValueRequest> {
public:
    static constexpr uint32_t kOperation = 2162;
    static constexpr const char* kName = "getFocuseControlValue";

    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    static const CFLUrlForm kForm;
};

// zoom, focus, channel number and "statue" in the TinyXML form; "id" may be
// missing. A decoded answer is printed back into the body buffer.
class CFLCUGetFocuseControlValueResponse : public CFLXmlResponse {
public:
    CFLCUGetFocuseControlValueResponse() { m_nOperation = CFLCUGetFocuseControlValueRequest::kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    char m_szId[64] = {};
    float m_fZoom = 0;
    float m_fFocus = 0;
    uint32_t m_nChannelNo = 0;
    uint32_t m_nStatue = 0;
};

extern const CFLPacketDescriptor CFLCUGetFocuseControlValueDescriptor;
