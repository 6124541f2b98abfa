#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Asks for the areas of a device.
class CFLGetDeviceAreaInfosRequest : public CFLUrlFormRequest<CFLGetDeviceAreaInfosRequest> {
public:
    static constexpr uint32_t kOperation = 1017;
    static constexpr const char* kName = "funGetDeviceAreaInfos";

    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLGetDeviceAreaInfosResponse
    : public CFLXmlFormResponse<CFLGetDeviceAreaInfosResponse, CFLGetDeviceAreaInfosRequest::kOperation> {
public:
    char m_szDevId[64] = {};
    char m_szAreaType[1024] = {};
    char m_szAreaVersion[1024] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLGetDeviceAreaInfosDescriptor;
