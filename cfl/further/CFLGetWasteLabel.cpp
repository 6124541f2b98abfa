#include "cfl/further/CFLGetWasteLabel.h"

namespace {

const CFLUrlField kGetWasteLabelFields[] = {
    CFL_URL_FIELD_F(CFLGetWasteLabelRequest, "code", m_nCode, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLGetWasteLabelRequest, "beginTime", m_nBeginTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLGetWasteLabelRequest, "endTime", m_nEndTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLGetWasteLabelRequest, "scannerId", m_szScannerId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLGetWasteLabelRequest, "formCode", m_szFormCode, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLGetWasteLabelRequest::kForm =
    CFLMakeUrlForm(kGetWasteLabelFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

namespace {

const CFLUrlField kCFLGetWasteLabelAnswer[] = {
    CFL_URL_FIELD(CFLGetWasteLabelResponse, "code", m_nCode),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLGetWasteLabelResponse>,
                   CFLHeapUrlBody::ReadData<CFLGetWasteLabelResponse>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLGetWasteLabelResponse::kBodyForm = CFLMakeUrlForm(kCFLGetWasteLabelAnswer, 1024, 1024);

const CFLPacketDescriptor CFLGetWasteLabelDescriptor =
    CFLDescribe<CFLGetWasteLabelRequest, CFLGetWasteLabelResponse>();
