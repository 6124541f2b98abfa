#include "cfl/further/CFLCuDelRecord.h"

namespace {

const CFLUrlField kCuDelRecordFields[] = {
    CFL_URL_FIELD(CFLCuDelRecordRequest, "ssId", m_nSsId),
    CFL_URL_FIELD(CFLCuDelRecordRequest, "diskid", m_szDiskId),
    CFL_URL_FIELD(CFLCuDelRecordRequest, "handle", m_nHandle),
    CFL_URL_FIELD(CFLCuDelRecordRequest, "name", m_szName),
};

}  // namespace

const CFLUrlForm CFLCuDelRecordRequest::kForm = CFLMakeUrlForm(kCuDelRecordFields, 128, 128);

const CFLPacketDescriptor CFLCuDelRecordDescriptor =
    CFLDescribe<CFLCuDelRecordRequest, CFLCuDelRecordResponse>();
