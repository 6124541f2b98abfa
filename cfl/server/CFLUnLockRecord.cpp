#include "cfl/server/CFLUnLockRecord.h"

namespace {

const CFLUrlField kUnLockRecordFields[] = {
    CFL_URL_FIELD(CFLUnLockRecordRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLUnLockRecordRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLUnLockRecordRequest, "filename", m_szFileName),
    CFL_URL_FIELD(CFLUnLockRecordRequest, "source", m_nSource),
    CFL_URL_FIELD(CFLUnLockRecordRequest, "ssId", m_szSsId),
    CFL_URL_FIELD(CFLUnLockRecordRequest, "diskid", m_szDiskId),
    CFL_URL_FIELD(CFLUnLockRecordRequest, "handle", m_nHandle),
    CFL_URL_FIELD(CFLUnLockRecordRequest, "reserved", m_nReserved),
};

}  // namespace

const CFLUrlForm CFLUnLockRecordRequest::kForm = CFLServerForm(kUnLockRecordFields, 256, 128);

const CFLPacketDescriptor CFLUnLockRecordDescriptor =
    CFLDescribe<CFLUnLockRecordRequest, CFLUnLockRecordResponse>();
