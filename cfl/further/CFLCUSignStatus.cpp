#include "cfl/further/CFLCUSignStatus.h"

namespace {

const CFLUrlField kCUSignStatusFields[] = {
    CFL_URL_FIELD_F(CFLCUSignStatusRequest, "userId", m_nUserId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSignStatusRequest, "userName", m_szUserName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSignStatusRequest, "userJobNum", m_szUserJobNum, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSignStatusRequest, "msgContent", m_szMsgContent, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSignStatusRequest, "signStatus", m_nSignStatus, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUSignStatusRequest::kForm =
    CFLMakeUrlForm(kCUSignStatusFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUSignStatusDescriptor =
    CFLDescribe<CFLCUSignStatusRequest, CFLCUSignStatusResponse>();
