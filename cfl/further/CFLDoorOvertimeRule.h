#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHelperForm.h"

// The door overtime rule with its five levels.
class CFLDoorOvertimeRuleRequest : public CFLHelperUrlRequest<CFLDoorOvertimeRuleRequest> {
public:
    static constexpr uint32_t kOperation = 2014;
    static constexpr const char* kName = "doorOvertimeRule";

    int32_t m_nLevel[5] = {};
    int64_t m_nTime[5] = {};
    static const CFLHelperForm kForm;
};

class CFLDoorOvertimeRuleResponse : public CFLRawResponseOf<CFLDoorOvertimeRuleRequest::kOperation> {};

extern const CFLPacketDescriptor CFLDoorOvertimeRuleDescriptor;
