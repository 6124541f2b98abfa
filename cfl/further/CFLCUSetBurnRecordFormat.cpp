#include "cfl/further/CFLCUSetBurnRecordFormat.h"

namespace {

const CFLUrlField kCUSetBurnRecordFormatFields[] = {
    CFL_URL_FIELD(CFLCUSetBurnRecordFormatRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUSetBurnRecordFormatRequest, "format", m_szFormat),
    CFL_URL_FIELD(CFLCUSetBurnRecordFormatRequest, "reserved", m_szReserved),
};

}  // namespace

const CFLUrlForm CFLCUSetBurnRecordFormatRequest::kForm =
    CFLMakeUrlForm(kCUSetBurnRecordFormatFields, 4224, 4224);

const CFLPacketDescriptor CFLCUSetBurnRecordFormatDescriptor =
    CFLDescribe<CFLCUSetBurnRecordFormatRequest, CFLCUSetBurnRecordFormatResponse>();
