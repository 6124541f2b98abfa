#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// "cuGetUserGroups": the groups of a user. The client only receives it.
class CFLCUGetUsergroupRequest : public CFLUrlFormRequest<CFLCUGetUsergroupRequest> {
public:
    static constexpr uint32_t kOperation = 48;
    static constexpr const char* kName = "cuGetUserGroups";

    uint32_t m_nUserId = 0;

    static const CFLUrlForm kForm;
};

class CFLCUGetUsergroupResponse : public CFLMessageResponse {
public:
    static constexpr uint32_t kMaxGroups = 32;

    CFLCUGetUsergroupResponse();

    // Writes the first m_nCount ids, never more than 32; -1 when the
    // document does not fit the body.
    int32_t Encode() override;
    // Reads at most 32 groupid elements; -2 while a body under 8192 bytes is
    // incomplete, -1 for a bad head or a body that does not parse.
    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nCount = 0;
    uint32_t m_arrGroupIds[kMaxGroups] = {};
};

extern const CFLPacketDescriptor CFLCUGetUsergroupDescriptor;
