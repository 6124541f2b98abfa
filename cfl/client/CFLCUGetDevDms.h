#pragma once

#include <cstdint>

#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Which media server serves a device, and the state and stream type of a
// device.

// "cuGetDevDms" (174)
class CFLCUGetDevDmsRequest : public CFLUrlFormRequest<CFLCUGetDevDmsRequest, 174> {
public:
    uint32_t m_nUserId = 0;
    char m_szDevId[64] = {};
    uint32_t m_nReserved = 0;
    static const CFLUrlForm kForm;
};

// dmsId and dmsAddr are both required.
class CFLCUGetDevDmsResponse : public CFLXmlFormResponse<CFLCUGetDevDmsResponse, 174> {
public:
    char m_szDmsId[16] = {};
    char m_szDmsAddr[512] = {};
    static const CFLXmlForm kForm;
};

// "cuGetDeviceStatus" (63): the client only receives it.
class CFLCUGetDeviceStatusRequest : public CFLUrlFormRequest<CFLCUGetDeviceStatusRequest, 63> {
public:
    uint32_t m_nType = 0;
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetDeviceStatusResponse : public CFLXmlFormResponse<CFLCUGetDeviceStatusResponse, 63> {
public:
    uint32_t m_nStatus = 0;
    static const CFLXmlForm kForm;
};

// "cuGetDeviceStreamType" (353): the client only receives it.
class CFLCUGetDeviceStreamTypeRequest : public CFLUrlFormRequest<CFLCUGetDeviceStreamTypeRequest, 353> {
public:
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetDeviceStreamTypeResponse : public CFLXmlFormResponse<CFLCUGetDeviceStreamTypeResponse, 353> {
public:
    uint32_t m_nStreamType = 0;
    static const CFLXmlForm kForm;
};
