#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Whether the logged-in user is a leader, and the user's leaders.
class CFLCUGetLeaderIdsRequest : public CFLUrlFormRequest<CFLCUGetLeaderIdsRequest> {
public:
    static constexpr uint32_t kOperation = 2220;
    static constexpr const char* kName = "cuGetLeadIds";

    uint32_t m_nUserId = 0;
    static const CFLUrlForm kForm;
};

// "isLeader" and one "leader" text ("<id>:<name>") per leader, in the
// XmlHelper form.
class CFLCUGetLeaderIdsResponse : public CFLMessageResponse {
public:
    CFLCUGetLeaderIdsResponse() { m_nOperation = CFLCUGetLeaderIdsRequest::kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    int32_t m_nIsLeader = 0;
    std::vector<std::string> m_vecLeaders;
};

// Splits a "leader" text at its first ':' into the id (decimal) and the
// name; a text without ':' gives the id 0 and an empty name.
void CFLSplitLeader(const std::string& text, uint32_t& id, std::string& name);

extern const CFLPacketDescriptor CFLCUGetLeaderIdsDescriptor;
