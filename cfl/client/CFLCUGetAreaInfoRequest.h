#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLSizeXmlResponse.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLUselessRequest.h"

// Area documents, device-to-area relations, area points, device and bus
// information: small URL-form queries whose answers carry one opaque text.

// "cuLoadAreaInfo" (1010)
class CFLCUGetAreaInfoRequest : public CFLUrlFormRequest<CFLCUGetAreaInfoRequest, 1010> {
public:
    uint32_t m_nAreaReqType = 0;
    uint32_t m_nType = 0;
    static const CFLUrlForm kForm;
};

class CFLCUGetAreaInfoResponse : public CFLSizeXmlResponse {
public:
    CFLCUGetAreaInfoResponse() : CFLSizeXmlResponse(1010) {}
};

// "cuGetDeviceAreaRelation" (1013)
class CFLCUGetDeviceAreaRequest : public CFLUselessRequest {
public:
    CFLCUGetDeviceAreaRequest() : CFLUselessRequest(1013) {}
};

class CFLCUGetDeviceAreaResponse : public CFLSizeXmlResponse {
public:
    CFLCUGetDeviceAreaResponse() : CFLSizeXmlResponse(1013) {}
};

// "cuGetAreaPoints" (1016)
class CFLCUGetAreaPointsRequest : public CFLUrlFormRequest<CFLCUGetAreaPointsRequest, 1016> {
public:
    char m_szId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetAreaPointsResponse : public CFLSizeXmlResponse {
public:
    CFLCUGetAreaPointsResponse() : CFLSizeXmlResponse(1016) {}
};

// "cuGetDeviceInfo" (1025)
class CFLCUGetDeviceInfoRequest : public CFLUrlFormRequest<CFLCUGetDeviceInfoRequest, 1025> {
public:
    char m_szId[7168] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetDeviceInfoResponse : public CFLSizeXmlResponse {
public:
    CFLCUGetDeviceInfoResponse() : CFLSizeXmlResponse(1025) {}
};

// "cuGetBusInfo" (1020)
class CFLCUGetBusInfoRequest : public CFLUrlFormRequest<CFLCUGetBusInfoRequest, 1020> {
public:
    uint32_t m_nType = 0;
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

// A custom body that nothing in the client fills or reads.
class CFLCUGetBusInfoResponse : public CFLFramedResponse {
public:
    CFLCUGetBusInfoResponse() : CFLFramedResponse(1020) {}
};
