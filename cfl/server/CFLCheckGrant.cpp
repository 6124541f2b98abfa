#include "cfl/server/CFLCheckGrant.h"

namespace {

const CFLUrlField kCheckGrantFields[] = {
    CFL_URL_FIELD(CFLCheckGrantRequest, "id", m_nIdValue),
    CFL_URL_FIELD(CFLCheckGrantRequest, "session", m_nSessionValue),
};

const CFLXmlField kCheckGrantAnswer[] = {
    CFL_XML_FIELD_F(CFLCheckGrantResponse, "right", m_nRight, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCheckGrantRequest::kForm = CFLServerForm(kCheckGrantFields, 256, 256);
const CFLXmlForm CFLCheckGrantResponse::kForm = CFLMakeXmlForm(kCheckGrantAnswer);

const CFLPacketDescriptor CFLCheckGrantDescriptor =
    CFLDescribe<CFLCheckGrantRequest, CFLCheckGrantResponse>();
