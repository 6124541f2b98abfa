#include "cfl/further/CFLCUSetBurnerFullConfig.h"

namespace {

const CFLUrlField kCUSetBurnerFullConfigFields[] = {
    CFL_URL_FIELD(CFLCUSetBurnerFullConfigRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUSetBurnerFullConfigRequest, "burnerId", m_nBurnerId),
    CFL_URL_FIELD(CFLCUSetBurnerFullConfigRequest, "isEnable", m_bIsEnable),
    CFL_URL_FIELD(CFLCUSetBurnerFullConfigRequest, "lowerLimit", m_nLowerLimit),
    CFL_URL_FIELD(CFLCUSetBurnerFullConfigRequest, "reserve", m_szReserve),
};

}  // namespace

const CFLUrlForm CFLCUSetBurnerFullConfigRequest::kForm =
    CFLMakeUrlForm(kCUSetBurnerFullConfigFields, 4224, 4224);

const CFLPacketDescriptor CFLCUSetBurnerFullConfigDescriptor =
    CFLDescribe<CFLCUSetBurnerFullConfigRequest, CFLCUSetBurnerFullConfigResponse>();
