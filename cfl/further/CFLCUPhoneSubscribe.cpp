#include "cfl/further/CFLCUPhoneSubscribe.h"

namespace {

const CFLUrlField kCUPhoneSubscribeFields[] = {
    CFL_URL_FIELD_F(CFLCUPhoneSubscribeRequest, "userId", m_nUserId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPhoneSubscribeRequest, "phoneId", m_szPhoneId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPhoneSubscribeRequest, "appId", m_nAppId, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUPhoneSubscribeRequest, "push_type", m_szPushType, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPhoneSubscribeRequest, "is_subscribe", m_nIsSubscribe,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUPhoneSubscribeRequest, "language", m_szLanguage, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPhoneSubscribeRequest, "timefmt", m_szTimefmt, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPhoneSubscribeRequest, "dbOper", m_nDbOper, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUPhoneSubscribeRequest::kForm =
    CFLMakeUrlForm(kCUPhoneSubscribeFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUPhoneSubscribeDescriptor =
    CFLDescribe<CFLCUPhoneSubscribeRequest, CFLCUPhoneSubscribeResponse>();
