#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The notice that a scan beam changed; the client neither sends nor handles
// it.
class CFLNotifyScanBeamChangeRequest : public CFLUrlFormRequest<CFLNotifyScanBeamChangeRequest> {
public:
    static constexpr uint32_t kOperation = 2110;
    static constexpr const char* kName = "NotifyScanBeamChange";

    char m_szBeamId[3072] = {};
    static const CFLUrlForm kForm;
};

class CFLNotifyScanBeamChangeResponse
    : public CFLHeadOnlyResponse<CFLNotifyScanBeamChangeRequest::kOperation> {};

extern const CFLPacketDescriptor CFLNotifyScanBeamChangeDescriptor;
