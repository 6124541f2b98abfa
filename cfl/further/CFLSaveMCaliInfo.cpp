#include "cfl/further/CFLSaveMCaliInfo.h"

namespace {

const CFLUrlField kSaveCaliBody[] = {
    CFL_URL_FIELD(CFLSaveMCaliInfoRequest, "filename", m_szFilename),
    CFL_URL_FIELD_F(CFLSaveMCaliInfoRequest, "count", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLSaveMCaliInfoRequest>,
                   CFLHeapUrlBody::ReadData<CFLSaveMCaliInfoRequest>,
                   CFL_URL_WHOLE | CFL_URL_RAW | CFL_URL_SIZED),
};

}  // namespace

const CFLUrlForm CFLSaveMCaliInfoRequest::kBodyForm = CFLMakeUrlForm(kSaveCaliBody, 1024, 1024);

const CFLPacketDescriptor CFLSaveMCaliInfoDescriptor =
    CFLDescribe<CFLSaveMCaliInfoRequest, CFLSaveMCaliInfoResponse>();
