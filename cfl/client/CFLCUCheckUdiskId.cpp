#include "cfl/client/CFLCUCheckUdiskId.h"

namespace {

const CFLUrlField kCheckUdiskFields[] = {
    CFL_URL_FIELD(CFLCUCheckUdiskIdRequest, "id", m_szDiskId),
};

const CFLXmlField kCheckUdiskXml[] = {
    CFL_XML_FIELD_F(CFLCUCheckUdiskIdResponse, "status", m_nStatus, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUCheckUdiskIdRequest::kForm = CFLMakeUrlForm(kCheckUdiskFields, 128, 128);
const CFLXmlForm CFLCUCheckUdiskIdResponse::kForm = CFLMakeXmlForm(kCheckUdiskXml);

const CFLPacketDescriptor CFLCUCheckUdiskIdDescriptor =
    CFLDescribe<CFLCUCheckUdiskIdRequest, CFLCUCheckUdiskIdResponse>();
