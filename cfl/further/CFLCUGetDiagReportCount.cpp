#include "cfl/further/CFLCUGetDiagReportCount.h"

namespace {

const CFLUrlField kCUGetDiagReportCountFields[] = {
    CFL_URL_FIELD_F(CFLCUGetDiagReportCountRequest, "orgCode", m_strOrgCode, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUGetDiagReportCountRequest::kForm =
    CFLMakeUrlForm(kCUGetDiagReportCountFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUGetDiagReportCountDescriptor =
    CFLDescribe<CFLCUGetDiagReportCountRequest, CFLCUGetDiagReportCountResponse>();
