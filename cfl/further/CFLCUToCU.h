#pragma once

#include <cstdint>

#include "cfl/further/CFLOption.h"

// A message from one user to another through the CMS: an option record
// with the sender, the receiver and (requests) the grade as parameters.
class CFLCUToCURequest : public CFLMessageRequest, public CFLOptionCarrier {
public:
    static constexpr uint32_t kOperation = 2053;
    static constexpr const char* kName = "CU_CUToCU";

    CFLCUToCURequest() { m_nOperation = kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
    void CopyParams(CFLOptionBody::Params& params) const { m_option.CopyParams(params); }
    // A new packet holding the option name and parameters; null when none
    // can be made.
    CFLCUToCURequest* Clone() const;

    char m_szFrom[1024] = {};
    char m_szTo[1024] = {};
    int32_t m_nGrade = 0;
};

class CFLCUToCUResponse : public CFLMessageResponse, public CFLOptionCarrier {
public:
    CFLCUToCUResponse() { m_nOperation = CFLCUToCURequest::kOperation; }

    int32_t Encode() override;
    // -2 while a body under 8192 bytes is missing bytes.
    int32_t Decode(const char* bytes, int32_t length) override;
    void CopyParams(CFLOptionBody::Params& params) const { m_option.CopyParams(params); }
    CFLCUToCUResponse* Clone() const;

    char m_szFrom[1024] = {};
    char m_szTo[1024] = {};
};

extern const CFLPacketDescriptor CFLCUToCUDescriptor;
