#include "cfl/further/CFLCUSetBurnRecordStatus.h"

namespace {

const CFLUrlField kCUSetBurnRecordStatusFields[] = {
    CFL_URL_FIELD(CFLCUSetBurnRecordStatusRequest, "deviceId", m_szDeviceId),
    CFL_URL_FIELD(CFLCUSetBurnRecordStatusRequest, "burnerName", m_szBurnerName),
    CFL_URL_FIELD(CFLCUSetBurnRecordStatusRequest, "status", m_szStatus),
    CFL_URL_FIELD(CFLCUSetBurnRecordStatusRequest, "totalSpace", m_nTotalSpace),
    CFL_URL_FIELD(CFLCUSetBurnRecordStatusRequest, "remainSpace", m_nRemainSpace),
    CFL_URL_FIELD(CFLCUSetBurnRecordStatusRequest, "reserved", m_szReserved),
};

}  // namespace

const CFLUrlForm CFLCUSetBurnRecordStatusRequest::kForm =
    CFLMakeUrlForm(kCUSetBurnRecordStatusFields, 4224, 4224);

const CFLPacketDescriptor CFLCUSetBurnRecordStatusDescriptor =
    CFLDescribe<CFLCUSetBurnRecordStatusRequest, CFLCUSetBurnRecordStatusResponse>();
