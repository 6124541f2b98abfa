#pragma once

#include <cstdint>

#include "cfl/further/CFLHelperForm.h"

class CFLOilFieldInfoRequest : public CFLHelperUrlRequest<CFLOilFieldInfoRequest> {
public:
    static constexpr uint32_t kOperation = 2059;
    static constexpr const char* kName = "OilFieldInfoRequest";

    char m_szOilCode[64] = {};
    char m_szIp[64] = {};
    static const CFLHelperForm kForm;
};

class CFLOilFieldInfoResponse : public CFLRawResponseOf<CFLOilFieldInfoRequest::kOperation> {};

extern const CFLPacketDescriptor CFLOilFieldInfoDescriptor;
