#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The labels of a form code; the client neither sends nor handles it.
class CFLGetLabelByFormCodeRequest : public CFLUrlFormRequest<CFLGetLabelByFormCodeRequest> {
public:
    static constexpr uint32_t kOperation = 2127;
    static constexpr const char* kName = "GetLabelByFormCode";

    char m_szFormCode[256] = {};
    static const CFLUrlForm kForm;
};

// The answer: a "LabelInfo" document of one "Unit" per label in the body
// buffer, with Content-Type 5. Decoding appends to the labels.
class CFLGetLabelByFormCodeResponse : public CFLMessageResponse {
public:
    CFLGetLabelByFormCodeResponse() { m_nOperation = CFLGetLabelByFormCodeRequest::kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    std::vector<std::string> m_vecLabels;
};

extern const CFLPacketDescriptor CFLGetLabelByFormCodeDescriptor;
