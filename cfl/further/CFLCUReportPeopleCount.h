#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Reports a people-counting record to the CMS.
class CFLCUReportPeopleCountRequest
    : public CFLCheckedUrlFormRequest<CFLCUReportPeopleCountRequest, CFL_BODY_WHOLE_SMALL> {
public:
    static constexpr uint32_t kOperation = 2206;
    static constexpr const char* kName = "cuReportPeopleCount";

    std::string m_strBeginTime;
    std::string m_strEndTime;
    int32_t m_nCountIn = 0;
    int32_t m_nCountOut = 0;
    std::string m_strMemo;
    std::string m_strDepartmentCode;
    static const CFLUrlForm kForm;
};

class CFLCUReportPeopleCountResponse
    : public CFLHeadOnlyResponse<CFLCUReportPeopleCountRequest::kOperation, CFL_BODY_WHOLE_SMALL,
                                 HTTP_CONTENT_OCTET_STREAM> {};

extern const CFLPacketDescriptor CFLCUReportPeopleCountDescriptor;
