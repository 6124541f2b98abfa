#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// Reads a camera's PTZ configuration through the DMS.
class CFLCUGetPtzCfgRequset : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2198;
    static constexpr const char* kName = "cuGetPtzCfg";

    CFLCUGetPtzCfgRequset() { m_nOperation = kOperation; }

    int32_t Encode() override { return EncodeUrlForm(kForm, this); }
    // A body of 8192 bytes or more is taken with the part that arrived.
    int32_t Decode(const char* bytes, int32_t length) override;

    std::string m_strDevCode;
    int32_t m_nChannelNo = 0;
    static const CFLUrlForm kForm;
};

// The answer's body is the configuration, an opaque text that the receiving
// module stores here (the large-packet data when it came that way).
class CFLCUGetPtzCfgResponse : public CFLHeadOnlyResponse<CFLCUGetPtzCfgRequset::kOperation,
                                                          CFL_BODY_WHOLE_SMALL, HTTP_CONTENT_OCTET_STREAM> {
public:
    void CopyCfgToSecond() { m_strSecondCfg = m_strCfg; }
    void SetCfg(const std::string& cfg) { m_strCfg = cfg; }

    std::string m_strCfg;
    std::string m_strSecondCfg;
};

extern const CFLPacketDescriptor CFLCUGetPtzCfgDescriptor;
