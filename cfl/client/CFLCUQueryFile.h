#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuQueryFile": the addresses of a file, inside and outside the LAN.
class CFLCUQueryFileRequest : public CFLUrlFormRequest<CFLCUQueryFileRequest> {
public:
    static constexpr uint32_t kOperation = 97;
    static constexpr const char* kName = "cuQueryFile";

    uint32_t m_nId = 0;
    static const CFLUrlForm kForm;
};

class CFLCUQueryFileResponse
    : public CFLXmlFormResponse<CFLCUQueryFileResponse, CFLCUQueryFileRequest::kOperation,
                                CFL_BODY_WAIT_SMALL> {
public:
    char m_szLanUrl[1024] = {};
    char m_szWanUrl[1024] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUQueryFileDescriptor;
