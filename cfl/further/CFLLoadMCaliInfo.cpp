#include "cfl/further/CFLLoadMCaliInfo.h"

namespace {

const CFLUrlField kLoadCaliFields[] = {
    CFL_URL_FIELD(CFLLoadMCaliInfoRequest, "filename", m_szFilename),
};

const CFLUrlField kLoadCaliBody[] = {
    CFL_URL_FIELD_F(CFLLoadMCaliInfoResponse, "size", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("xml", CFLHeapUrlBody::WriteData<CFLLoadMCaliInfoResponse>,
                   CFLHeapUrlBody::ReadData<CFLLoadMCaliInfoResponse>, CFL_URL_WHOLE | CFL_URL_SIZED),
};

}  // namespace

const CFLUrlForm CFLLoadMCaliInfoRequest::kForm = CFLMakeUrlForm(kLoadCaliFields, 384, 512);

const CFLUrlForm CFLLoadMCaliInfoResponse::kBodyForm = CFLMakeUrlForm(kLoadCaliBody, 1024, 1024);

const CFLPacketDescriptor CFLLoadMCaliInfoDescriptor =
    CFLDescribe<CFLLoadMCaliInfoRequest, CFLLoadMCaliInfoResponse>();
