#include "cfl/further/CFLGetScanBeamBandInfo.h"

namespace {

const CFLUrlField kGetScanBeamBandInfoFields[] = {
    CFL_URL_FIELD_F(CFLGetScanBeamBandInfoRequest, "beamId", m_szBeamId, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLGetScanBeamBandInfoRequest::kForm =
    CFLMakeUrlForm(kGetScanBeamBandInfoFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

namespace {

const CFLUrlField kCFLGetScanBeamBandInfoAnswer[] = {
    CFL_URL_FIELD(CFLGetScanBeamBandInfoResponse, "beamId", m_szBeamId),
    CFL_URL_FIELD(CFLGetScanBeamBandInfoResponse, "returnStatus", m_nReturnStatus),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLGetScanBeamBandInfoResponse>,
                   CFLHeapUrlBody::ReadData<CFLGetScanBeamBandInfoResponse>, CFL_URL_WHOLE),
};

}  // namespace

const CFLUrlForm CFLGetScanBeamBandInfoResponse::kBodyForm =
    CFLMakeUrlForm(kCFLGetScanBeamBandInfoAnswer, 1024, 1024);

const CFLPacketDescriptor CFLGetScanBeamBandInfoDescriptor =
    CFLDescribe<CFLGetScanBeamBandInfoRequest, CFLGetScanBeamBandInfoResponse>();
