#include "cfl/client/CFLCUGetGroup.h"

namespace {

const CFLUrlField kGetGroupFields[] = {
    CFL_URL_FIELD(CFLCUGetGroupRequest, "id", m_nUserId),
    CFL_URL_FIELD(CFLCUGetGroupRequest, "type", m_nType),
    CFL_URL_FIELD_F(CFLCUGetGroupRequest, "subType", m_nSubType, CFL_URL_SIGNED),
    CFL_URL_FIELD(CFLCUGetGroupRequest, "code", m_szCode),
    CFL_URL_FIELD(CFLCUGetGroupRequest, "reserved", m_nReserved),
};

}  // namespace

const CFLUrlForm CFLCUGetGroupRequest::kForm = CFLMakeUrlForm(kGetGroupFields, 256, 256);

const CFLPacketDescriptor CFLCUGetGroupDescriptor =
    CFLDescribe<CFLCUGetGroupRequest, CFLCUGetGroupResponse>();
