#include "cfl/server/CFLTimingDvr.h"

namespace {

const CFLUrlField kTimingDvrFields[] = {
    CFL_URL_FIELD(CFLTimingDvrRequest, "id", m_szDevId),
    CFL_URL_FIELD_F(CFLTimingDvrRequest, "time", m_nTime, CFL_URL_LOW32),
    CFL_URL_FIELD(CFLTimingDvrRequest, "useless", m_szUseless),
};

const CFLXmlField kTimingDvrAnswer[] = {
    CFL_XML_FIELD_F(CFLTimingDvrResponse, "session", m_nSessionValue, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLTimingDvrRequest::kForm = CFLServerForm(kTimingDvrFields, 256, 256);
const CFLXmlForm CFLTimingDvrResponse::kForm = CFLMakeXmlForm(kTimingDvrAnswer);

const CFLPacketDescriptor CFLTimingDvrDescriptor = CFLDescribe<CFLTimingDvrRequest, CFLTimingDvrResponse>();
