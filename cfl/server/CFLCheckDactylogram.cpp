#include "cfl/server/CFLCheckDactylogram.h"

namespace {

const CFLUrlField kCheckDactylogramFields[] = {
    CFL_URL_FIELD(CFLCheckDactylogramRequest, "envID", m_strEnvId),
    CFL_URL_FIELD(CFLCheckDactylogramRequest, "str", m_strStr),
};

const CFLXmlField kCheckDactylogramAnswer[] = {
    CFL_XML_FIELD(CFLCheckDactylogramResponse, "state", m_nState),
};

}  // namespace

const CFLUrlForm CFLCheckDactylogramRequest::kForm = CFLServerForm(kCheckDactylogramFields, 384, 4224);
const CFLXmlForm CFLCheckDactylogramResponse::kForm = CFLMakeXmlForm(kCheckDactylogramAnswer);

const CFLPacketDescriptor CFLCheckDactylogramDescriptor =
    CFLDescribe<CFLCheckDactylogramRequest, CFLCheckDactylogramResponse>();
