#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// Writes a camera's PTZ configuration through the DMS. The body is the
// PtzCfgInfo document (ToXml) that the sender places, in the body buffer or
// behind the head.
class CFLCUSetPtzCfgRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2199;
    static constexpr const char* kName = "cuSetPtzCfg";

    CFLCUSetPtzCfgRequest() { m_nOperation = kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    // devCode, channelNo and cfg into the XML text. 0.
    int32_t ToXml();
    // Reads a PtzCfgInfo document; -1 (nothing changed) when the text is not
    // XML, 0 (nothing changed) when its root is another element.
    int32_t FromXml(const char* text);

    std::string m_strXml;
    std::string m_strDevCode;
    int32_t m_nChannelNo = 0;
    std::string m_strCfg;
};

class CFLCUSetPtzCfgResponse : public CFLHeadOnlyResponse<CFLCUSetPtzCfgRequest::kOperation,
                                                          CFL_BODY_WHOLE_SMALL, HTTP_CONTENT_OCTET_STREAM> {};

extern const CFLPacketDescriptor CFLCUSetPtzCfgDescriptor;
