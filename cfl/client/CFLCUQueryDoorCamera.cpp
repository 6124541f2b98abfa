#include "cfl/client/CFLCUQueryDoorCamera.h"

namespace {

const CFLUrlField kDoorCameraFields[] = {
    CFL_URL_FIELD(CFLCUQueryDoorCameraRequest, "cameraid", m_szCameraId),
};

const CFLXmlField kDoorCameraAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUQueryDoorCameraResponse, "cameraid", m_szCameraId, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUQueryDoorCameraRequest::kForm = CFLMakeUrlForm(kDoorCameraFields);
const CFLXmlForm CFLCUQueryDoorCameraResponse::kForm = CFLMakeXmlForm(kDoorCameraAnswerFields);

const CFLPacketDescriptor CFLCUQueryDoorCameraDescriptor =
    CFLDescribe<CFLCUQueryDoorCameraRequest, CFLCUQueryDoorCameraResponse>();
