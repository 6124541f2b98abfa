#include "cfl/server/CFLLockRecord.h"

namespace {

const CFLUrlField kLockRecordFields[] = {
    CFL_URL_FIELD(CFLLockRecordRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLLockRecordRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLLockRecordRequest, "filename", m_szFileName),
    CFL_URL_FIELD(CFLLockRecordRequest, "source", m_nSource),
    CFL_URL_FIELD(CFLLockRecordRequest, "ssId", m_szSsId),
    CFL_URL_FIELD(CFLLockRecordRequest, "diskid", m_szDiskId),
    CFL_URL_FIELD(CFLLockRecordRequest, "handle", m_nHandle),
    CFL_URL_FIELD(CFLLockRecordRequest, "reserved", m_nReserved),
};

}  // namespace

const CFLUrlForm CFLLockRecordRequest::kForm = CFLServerForm(kLockRecordFields, 256, 128);

const CFLPacketDescriptor CFLLockRecordDescriptor =
    CFLDescribe<CFLLockRecordRequest, CFLLockRecordResponse>();
