#include "cfl/further/CFLCUGetChnDiagResultCount.h"

namespace {

const CFLUrlField kCUGetChnDiagResultCountFields[] = {
    CFL_URL_FIELD_F(CFLCUGetChnDiagResultCountRequest, "cameraId", m_strCameraId, CFL_URL_HELPER),
    CFL_URL_SIGNED_LOW32(CFLCUGetChnDiagResultCountRequest, "beginDate", m_nBeginDate),
    CFL_URL_SIGNED_LOW32(CFLCUGetChnDiagResultCountRequest, "endDate", m_nEndDate),
};

}  // namespace

const CFLUrlForm CFLCUGetChnDiagResultCountRequest::kForm =
    CFLMakeUrlForm(kCUGetChnDiagResultCountFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUGetChnDiagResultCountDescriptor =
    CFLDescribe<CFLCUGetChnDiagResultCountRequest, CFLCUGetChnDiagResultCountResponse>();
