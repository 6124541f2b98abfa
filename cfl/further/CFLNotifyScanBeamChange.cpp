#include "cfl/further/CFLNotifyScanBeamChange.h"

namespace {

const CFLUrlField kNotifyScanBeamChangeFields[] = {
    CFL_URL_FIELD_F(CFLNotifyScanBeamChangeRequest, "beamId", m_szBeamId, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLNotifyScanBeamChangeRequest::kForm =
    CFLMakeUrlForm(kNotifyScanBeamChangeFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLNotifyScanBeamChangeDescriptor =
    CFLDescribe<CFLNotifyScanBeamChangeRequest, CFLNotifyScanBeamChangeResponse>();
