#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The people-counting records over a time span.
class CFLCUGetPeopleCountRequest
    : public CFLCheckedUrlFormRequest<CFLCUGetPeopleCountRequest, CFL_BODY_WHOLE_SMALL> {
public:
    static constexpr uint32_t kOperation = 2205;
    static constexpr const char* kName = "cuGetPeopleCount";

    std::string m_strBeginTime;
    std::string m_strEndTime;
    static const CFLUrlForm kForm;
};

// One people-counting record.
struct PeopleCountRecord {
    std::string strBeginTime;
    std::string strEndTime;
    int32_t nCountIn = 0;
    int32_t nCountOut = 0;
    std::string strMemo;
    std::string strDepartmentCode;
};

// The answer's "root" document of "Data" records, read by the receiving
// module with FromXml.
class CFLCUGetPeopleCountResponse : public CFLHeadOnlyResponse<CFLCUGetPeopleCountRequest::kOperation,
                                                               CFL_BODY_WHOLE_SMALL, HTTP_CONTENT_TEXT_XML> {
public:
    // The records into the XML text. 0.
    int32_t ToXml();
    // Replaces the records by those of a document; -1 (no records) when it
    // does not parse. Every element from the first "Data" on is a record.
    int32_t FromXml(const char* text);

    std::vector<PeopleCountRecord> m_vecRecords;
    std::string m_strXml;
};

extern const CFLPacketDescriptor CFLCUGetPeopleCountDescriptor;
