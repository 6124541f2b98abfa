#include "cfl/further/CFLLoginWithVersion.h"

namespace {

const CFLUrlField kLoginWithVersionFields[] = {
    CFL_URL_FIELD_F(CFLLoginWithVersionRequest, "m_expires", m_nExpires, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLLoginWithVersionRequest, "m_param", m_nParam, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLLoginWithVersionRequest, "clientVersion", m_szClientVersion, CFL_URL_HELPER),
};

const CFLUrlField kLoginWithVersionAnswer[] = {
    CFL_URL_FIELD_F(CFLLoginWithVersionResponse, "respVersion", m_szRespVersion, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLLoginWithVersionRequest::kForm =
    CFLMakeUrlForm(kLoginWithVersionFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);
const CFLUrlForm CFLLoginWithVersionResponse::kForm =
    CFLMakeUrlForm(kLoginWithVersionAnswer, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLLoginWithVersionDescriptor =
    CFLDescribe<CFLLoginWithVersionRequest, CFLLoginWithVersionResponse>();
