#include "cfl/further/CFLCUGetOrgTree.h"

namespace {

const CFLUrlField kOrgTreeFields[] = {
    CFL_URL_FIELD(CFLCUGetOrgTreeRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUGetOrgTreeRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUGetOrgTreeRequest, "compresstype", m_nCompressType),
    CFL_URL_FIELD_F(CFLCUGetOrgTreeRequest, "subType", m_nSubType, CFL_URL_SIGNED),
    CFL_URL_FIELD(CFLCUGetOrgTreeRequest, "code", m_szCode),
    CFL_URL_FIELD(CFLCUGetOrgTreeRequest, "time", m_nTime),
    CFL_URL_FIELD(CFLCUGetOrgTreeRequest, "reserved", m_nReserved),
};

}  // namespace

const CFLUrlForm CFLCUGetOrgTreeRequest::kForm = CFLMakeUrlForm(kOrgTreeFields, 256, 256);

const CFLPacketDescriptor CFLCUGetOrgTreeDescriptor =
    CFLDescribe<CFLCUGetOrgTreeRequest, CFLCUGetOrgTreeResponse>();
