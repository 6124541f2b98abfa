#include "cfl/further/CFLCUReportPeopleCount.h"

namespace {

const CFLUrlField kCUReportPeopleCountFields[] = {
    CFL_URL_FIELD_F(CFLCUReportPeopleCountRequest, "_begin_time", m_strBeginTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUReportPeopleCountRequest, "_count_in_ship", m_nCountIn,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUReportPeopleCountRequest, "_count_out_ship", m_nCountOut,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUReportPeopleCountRequest, "_end_time", m_strEndTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUReportPeopleCountRequest, "_memo", m_strMemo, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUReportPeopleCountRequest, "_department_code", m_strDepartmentCode, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUReportPeopleCountRequest::kForm =
    CFLMakeUrlForm(kCUReportPeopleCountFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUReportPeopleCountDescriptor =
    CFLDescribe<CFLCUReportPeopleCountRequest, CFLCUReportPeopleCountResponse>();
