#include "cfl/client/CFLCUEnvReport.h"

namespace {

const CFLUrlField kEnvReportFields[] = {
    CFL_URL_FIELD(CFLCUEnvReportRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUEnvReportRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLCUEnvReportRequest, "subType", m_nSubType),
    CFL_URL_FIELD(CFLCUEnvReportRequest, "dataType", m_nDataType),
    CFL_URL_FIELD(CFLCUEnvReportRequest, "length", m_nLength),
    CFL_URL_FIELD(CFLCUEnvReportRequest, "time", m_nTime),
    CFL_URL_FIELD(CFLCUEnvReportRequest, "message", m_szMessage),
};

}  // namespace

const CFLUrlForm CFLCUEnvReportRequest::kForm = CFLMakeUrlForm(kEnvReportFields, 4224, 4224);

const CFLPacketDescriptor CFLCUEnvReportDescriptor =
    CFLDescribe<CFLCUEnvReportRequest, CFLCUEnvReportResponse>();
