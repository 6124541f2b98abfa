#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlAttrForm.h"

// "cuQPersonCount": one page of people-count results of a query session.
class CFLCUQueryPersonCountRequest : public CFLUrlFormRequest<CFLCUQueryPersonCountRequest> {
public:
    static constexpr uint32_t kOperation = 330;
    static constexpr const char* kName = "cuQPersonCount";

    char m_szId[64] = {};
    uint32_t m_nQuerySession = 0;
    uint32_t m_nBeginNum = 0;
    uint32_t m_nCount = 0;
    static const CFLUrlForm kForm;
};

// One statistics row.
struct CFLPersonRecord {
    int32_t m_nChannel = 0;
    char m_szRuleName[64] = {};
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
    int32_t m_nEnteredSubTotal = 0;
    int32_t m_nExitedSubtotal = 0;
    int32_t m_nAvgInside = 0;
    int32_t m_nMaxInside = 0;
};

// The rows in a PersonInfo document, read with ParseBody from the message's
// own body or the large body received beside it.
class CFLCUQueryPersonCountResponse : public CFLFramedResponse,
                                      public CFLXmlAttrBody<CFLCUQueryPersonCountResponse> {
public:
    CFLCUQueryPersonCountResponse() : CFLFramedResponse(CFLCUQueryPersonCountRequest::kOperation) {}

    std::vector<CFLPersonRecord> m_records;
    static const CFLXmlAttrForm kBodyForm;
};

extern const CFLPacketDescriptor CFLCUQueryPersonCountDescriptor;
