#include "cfl/server/CFLGetDactylogram.h"

namespace {

const CFLUrlField kGetDactylogramFields[] = {
    CFL_URL_FIELD(CFLGetDactylogramRequest, "rid", m_strRid),
    CFL_URL_FIELD(CFLGetDactylogramRequest, "did", m_strDid),
};

const CFLXmlField kGetDactylogramAnswer[] = {
    CFL_XML_FIELD(CFLGetDactylogramResponse, "str", m_strStr),
};

}  // namespace

const CFLUrlForm CFLGetDactylogramRequest::kForm = CFLServerForm(kGetDactylogramFields, 384, 4224);
const CFLXmlForm CFLGetDactylogramResponse::kForm = CFLMakeXmlForm(kGetDactylogramAnswer);

const CFLPacketDescriptor CFLGetDactylogramDescriptor =
    CFLDescribe<CFLGetDactylogramRequest, CFLGetDactylogramResponse>();
