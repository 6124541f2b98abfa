#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuQueryCarInfo": the person record the platform keeps for an id.
class CFLCUQueryCarInfoRequest : public CFLUrlFormRequest<CFLCUQueryCarInfoRequest> {
public:
    static constexpr uint32_t kOperation = 161;
    static constexpr const char* kName = "cuQueryCarInfo";

    char m_szCameraId[64] = {};
    static const CFLUrlForm kForm;
};

// Decode gives -2 while a body under 8192 bytes is incomplete, -1 when one
// of name to url is missing (the ones before it already read).
class CFLCUQueryCarInfoResponse
    : public CFLXmlFormResponse<CFLCUQueryCarInfoResponse, CFLCUQueryCarInfoRequest::kOperation,
                                CFL_BODY_WAIT_SMALL> {
public:
    char m_szName[64] = {};
    uint32_t m_nGender = 0;
    char m_szDepartment[64] = {};
    char m_szMobile[64] = {};
    char m_szPhone[64] = {};
    char m_szRemark[1024] = {};
    char m_szUrl[1024] = {};
    char m_szIdentification[64] = {};
    char m_szAddr[128] = {};
    char m_szPosition[128] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUQueryCarInfoDescriptor;
