#include "cfl/further/CFLCalibration.h"

namespace {

const CFLUrlField kSaveCaliBody[] = {
    CFL_URL_FIELD(CFLSaveMCaliInfoRequest, "filename", m_szFilename),
    CFL_URL_FIELD_F(CFLSaveMCaliInfoRequest, "count", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLSaveMCaliInfoRequest>,
                   CFLHeapUrlBody::ReadData<CFLSaveMCaliInfoRequest>,
                   CFL_URL_WHOLE | CFL_URL_RAW | CFL_URL_SIZED),
};

const CFLUrlField kLoadCaliFields[] = {
    CFL_URL_FIELD(CFLLoadMCaliInfoRequest, "filename", m_szFilename),
};

const CFLUrlField kLoadCaliBody[] = {
    CFL_URL_FIELD_F(CFLLoadMCaliInfoResponse, "size", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("xml", CFLHeapUrlBody::WriteData<CFLLoadMCaliInfoResponse>,
                   CFLHeapUrlBody::ReadData<CFLLoadMCaliInfoResponse>, CFL_URL_WHOLE | CFL_URL_SIZED),
};

const CFLHelperField kCaliNotifyFields[] = {
    CFL_HELPER_FIELD(CFLMCaliInfoNotifyRequest, "_filename", m_szFilename),
};

}  // namespace

const CFLUrlForm CFLSaveMCaliInfoRequest::kBodyForm = CFLMakeUrlForm(kSaveCaliBody, 1024, 1024);
const CFLUrlForm CFLLoadMCaliInfoRequest::kForm = CFLMakeUrlForm(kLoadCaliFields, 384, 512);
const CFLUrlForm CFLLoadMCaliInfoResponse::kBodyForm = CFLMakeUrlForm(kLoadCaliBody, 1024, 1024);
const CFLHelperForm CFLMCaliInfoNotifyRequest::kForm = CFLMakeHelperForm(kCaliNotifyFields);

const CFLPacketDescriptor CFLSaveMCaliInfoDescriptor =
    CFLDescribe<CFLSaveMCaliInfoRequest, CFLSaveMCaliInfoResponse>();
const CFLPacketDescriptor CFLLoadMCaliInfoDescriptor =
    CFLDescribe<CFLLoadMCaliInfoRequest, CFLLoadMCaliInfoResponse>();
const CFLPacketDescriptor CFLMCaliInfoNotifyDescriptor =
    CFLDescribe<CFLMCaliInfoNotifyRequest, CFLMCaliInfoNotifyResponse>();
