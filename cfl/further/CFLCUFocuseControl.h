#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Sets the focus and zoom of a camera through the DMS. "focus" goes before
// "zoom" and every pair keeps its "&".
class CFLCUFocuseControlRequest : public CFLUrlFormRequest<CFLCUFocuseControlRequest> {
public:
    static constexpr uint32_t kOperation = 2164;
    static constexpr const char* kName = "focuseControl";

    char m_szId[64] = {};
    uint32_t m_nFocuseControl = 0;
    float m_fZoom = 0;
    float m_fFocus = 0;
    uint32_t m_nChannelNo = 0;
    static const CFLUrlForm kForm;
};

// The answer is never sent: its Encode produces no message at all.
class CFLCUFocuseControlResponse : public CFLHeadOnlyResponse<CFLCUFocuseControlRequest::kOperation> {
public:
    int32_t Encode() override
    {
        m_szOutput[0] = '\0';
        m_nOutputLength = 0;
        return 0;
    }
};

extern const CFLPacketDescriptor CFLCUFocuseControlDescriptor;
