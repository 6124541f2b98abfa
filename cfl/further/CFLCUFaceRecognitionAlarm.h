#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/further/CFLFurtherForms.h"

// A face recognition alarm from the PCS. The receiver calls ParseBody on the
// body: at most ten pairs, "jsonData" the rest of the text, its length
// "jsonLen" never above the text held. ptsIp and ptsIpy are outside text.
class CFLCUFaceRecognitionAlarmRequest
    : public CFLHeadOnlyRequest<2258, CFL_BODY_WAIT_SMALL, HTTP_CONTENT_OCTET_STREAM>,
      public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2258;
    static constexpr const char* kName = "CU_FaceRecognitionAlarm";

    int32_t BuildBody() { return Build(kBodyForm, this); }
    // The built body becomes the text's copy, cut where it was read.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return ParseKeepingCutCopy(kBodyForm, this, text, length, 10);
    }

    char m_szId[64] = {};
    char m_szPtsIp[64] = {};
    char m_szPtsIpy[64] = {};
    uint32_t m_nPicPort = 0;
    uint32_t m_nPicPorty = 0;
    uint32_t m_nType = 0;
    uint32_t m_nChannelNo = 0;
    uint8_t m_nStatus = 0;
    static const CFLUrlForm kBodyForm;
};

class CFLCUFaceRecognitionAlarmResponse : public CFLEmptyXmlResponse {
public:
    CFLCUFaceRecognitionAlarmResponse() : CFLEmptyXmlResponse(CFLCUFaceRecognitionAlarmRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUFaceRecognitionAlarmDescriptor;
