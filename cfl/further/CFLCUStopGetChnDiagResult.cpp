#include "cfl/further/CFLCUStopGetChnDiagResult.h"

namespace {

const CFLUrlField kCUStopGetChnDiagResultFields[] = {
    CFL_URL_FIELD_F(CFLCUStopGetChnDiagResultRequest, "querySession", m_nQuerySession,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUStopGetChnDiagResultRequest::kForm =
    CFLMakeUrlForm(kCUStopGetChnDiagResultFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUStopGetChnDiagResultDescriptor =
    CFLDescribe<CFLCUStopGetChnDiagResultRequest, CFLCUStopGetChnDiagResultResponse>();
