#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// Tells that a survey batch is complete; its one pair ends with "&".
class CFLFUNSurveyCompleteRequest
    : public CFLFurtherUrlRequest<CFLFUNSurveyCompleteRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 208;
    static constexpr const char* kName = "funSurveyComplete";

    uint32_t m_nSurComplete = 0;
    static const CFLUrlForm kForm;
};

class CFLFUNSurveyCompleteResponse : public CFLEmptyXmlResponseOf<CFLFUNSurveyCompleteRequest::kOperation> {};

extern const CFLPacketDescriptor CFLFUNSurveyCompleteDescriptor;
