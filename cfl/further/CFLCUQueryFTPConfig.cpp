#include "cfl/further/CFLCUQueryFTPConfig.h"

#include <cstring>

namespace {

const CFLUrlField kQueryFTPConfigFields[] = {
    CFL_URL_FIELD_F(CFLCUQueryFTPConfigRequest, "picType", m_nPicType, CFL_URL_ZERO_IF_ABSENT),
};

const CFLUrlField kFTPConfigAnswer[] = {
    CFL_URL_FIELD(CFLCUQueryFTPConfigResponse, "url", m_szUrl),
    CFL_URL_FIELD(CFLCUQueryFTPConfigResponse, "username", m_szUsername),
    CFL_URL_FIELD_F(CFLCUQueryFTPConfigResponse, "userpsw", m_szUserPsw, CFL_URL_SECRET),
    CFL_URL_FIELD_F(CFLCUQueryFTPConfigResponse, "picType", m_nPicType, CFL_URL_ZERO_IF_ABSENT),
};

}  // namespace

const CFLUrlForm CFLCUQueryFTPConfigRequest::kForm = CFLMakeUrlForm(kQueryFTPConfigFields, 256, 512);
const CFLUrlForm CFLCUQueryFTPConfigResponse::kForm = CFLMakeUrlForm(kFTPConfigAnswer, 256, 512);

CFLCUQueryFTPConfigResponse::~CFLCUQueryFTPConfigResponse()
{
    explicit_bzero(m_szUserPsw, sizeof(m_szUserPsw));
    explicit_bzero(m_body, sizeof(m_body));
    explicit_bzero(m_szOutput, sizeof(m_szOutput));
}

const CFLPacketDescriptor CFLCUQueryFTPConfigDescriptor =
    CFLDescribe<CFLCUQueryFTPConfigRequest, CFLCUQueryFTPConfigResponse>();
