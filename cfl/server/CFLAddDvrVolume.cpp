#include "cfl/server/CFLAddDvrVolume.h"

namespace {

const CFLXmlField kAddDvrVolumeAnswer[] = {
    CFL_XML_FIELD_F(CFLAddDvrVolumeResponse, "session", m_nSessionValue, CFL_XML_REQUIRED),
};

}  // namespace

const CFLXmlForm CFLAddDvrVolumeResponse::kForm = CFLMakeXmlForm(kAddDvrVolumeAnswer);

const CFLPacketDescriptor CFLAddDvrVolumeDescriptor =
    CFLDescribe<CFLAddDvrVolumeRequest, CFLAddDvrVolumeResponse>();
