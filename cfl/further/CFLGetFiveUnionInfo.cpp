#include "cfl/further/CFLGetFiveUnionInfo.h"

namespace {

const CFLUrlField kGetFiveUnionInfoFields[] = {
    CFL_URL_FIELD_F(CFLGetFiveUnionInfoRequest, "code", m_nCode, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLGetFiveUnionInfoRequest, "beginTime", m_nBeginTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLGetFiveUnionInfoRequest, "endTime", m_nEndTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLGetFiveUnionInfoRequest, "formCode", m_szFormCode, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLGetFiveUnionInfoRequest::kForm =
    CFLMakeUrlForm(kGetFiveUnionInfoFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

namespace {

const CFLUrlField kCFLGetFiveUnionInfoAnswer[] = {
    CFL_URL_FIELD(CFLGetFiveUnionInfoResponse, "code", m_nCode),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLGetFiveUnionInfoResponse>,
                   CFLHeapUrlBody::ReadData<CFLGetFiveUnionInfoResponse>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLGetFiveUnionInfoResponse::kBodyForm =
    CFLMakeUrlForm(kCFLGetFiveUnionInfoAnswer, 1024, 1024);

const CFLPacketDescriptor CFLGetFiveUnionInfoDescriptor =
    CFLDescribe<CFLGetFiveUnionInfoRequest, CFLGetFiveUnionInfoResponse>();
