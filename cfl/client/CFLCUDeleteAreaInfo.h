#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuDeleteAreaInfo": area ids, each followed by "$".
class CFLCUDeleteAreaInfoRequest : public CFLUrlFormRequest<CFLCUDeleteAreaInfoRequest> {
public:
    static constexpr uint32_t kOperation = 1012;
    static constexpr const char* kName = "cuDeleteAreaInfo";

    char m_szAreaIds[1024] = {};
    static const CFLUrlForm kForm;
};

// useless (first) and id, both optional; only body is required.
class CFLCUDeleteAreaInfoResponse
    : public CFLXmlFormResponse<CFLCUDeleteAreaInfoResponse, CFLCUDeleteAreaInfoRequest::kOperation> {
public:
    char m_szAreaIds[1024] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUDeleteAreaInfoDescriptor;
