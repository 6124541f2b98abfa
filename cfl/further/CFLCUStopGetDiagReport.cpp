#include "cfl/further/CFLCUStopGetDiagReport.h"

namespace {

const CFLUrlField kCUStopGetDiagReportFields[] = {
    CFL_URL_FIELD_F(CFLCUStopGetDiagReportRequest, "querySession", m_nQuerySession,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUStopGetDiagReportRequest::kForm =
    CFLMakeUrlForm(kCUStopGetDiagReportFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUStopGetDiagReportDescriptor =
    CFLDescribe<CFLCUStopGetDiagReportRequest, CFLCUStopGetDiagReportResponse>();
