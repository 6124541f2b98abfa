#include "cfl/client/CFLCUGetDevDms.h"

namespace {

const CFLUrlField kGetDevDmsFields[] = {
    CFL_URL_FIELD(CFLCUGetDevDmsRequest, "id", m_nUserId),
    CFL_URL_FIELD(CFLCUGetDevDmsRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLCUGetDevDmsRequest, "reserved", m_nReserved),
};

const CFLXmlField kGetDevDmsXml[] = {
    CFL_XML_FIELD_F(CFLCUGetDevDmsResponse, "dmsId", m_szDmsId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetDevDmsResponse, "dmsAddr", m_szDmsAddr, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUGetDevDmsRequest::kForm = CFLMakeUrlForm(kGetDevDmsFields, 192, 192);
const CFLXmlForm CFLCUGetDevDmsResponse::kForm = CFLMakeXmlForm(kGetDevDmsXml);

const CFLPacketDescriptor CFLCUGetDevDmsDescriptor =
    CFLDescribe<CFLCUGetDevDmsRequest, CFLCUGetDevDmsResponse>();
