#include "cfl/further/CFLMCDDevControl.h"

namespace {

const CFLUrlField kMCDDevControlFields[] = {
    CFL_URL_FIELD_F(CFLMCDDevControlRequest, "id", m_szId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLMCDDevControlRequest, "_ctrID", m_szCtrID, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLMCDDevControlRequest, "label", m_nLabel, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLMCDDevControlRequest, "op", m_nOp, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLMCDDevControlRequest, "param", m_szParam, CFL_URL_HELPER),
};

const CFLUrlField kMCDDevControlAnswer[] = {
    CFL_URL_FIELD_F(CFLMCDDevControlResponse, "desc", m_szDesc, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLMCDDevControlResponse, "res", m_nRes, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLMCDDevControlRequest::kForm =
    CFLMakeUrlForm(kMCDDevControlFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);
const CFLUrlForm CFLMCDDevControlResponse::kForm =
    CFLMakeUrlForm(kMCDDevControlAnswer, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLMCDDevControlDescriptor =
    CFLDescribe<CFLMCDDevControlRequest, CFLMCDDevControlResponse>();
