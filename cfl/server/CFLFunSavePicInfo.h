#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Reports a stored picture file.
class CFLFunSavePicInfoRequest : public CFLUrlFormRequest<CFLFunSavePicInfoRequest> {
public:
    static constexpr uint32_t kOperation = 1021;
    static constexpr const char* kName = "funPicInfo";

    uint32_t m_nTime = 0;
    char m_szIdText[32] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nType = 0;
    uint32_t m_nSize = 0;
    char m_szFilePath[256] = {};
    static const CFLUrlForm kForm;
};

class CFLFunSavePicInfoResponse : public CFLServerEmptyResponse<CFLFunSavePicInfoRequest::kOperation> {};

extern const CFLPacketDescriptor CFLFunSavePicInfoDescriptor;
