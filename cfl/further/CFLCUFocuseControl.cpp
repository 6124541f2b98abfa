#include "cfl/further/CFLCUFocuseControl.h"

namespace {

const CFLUrlField kCUFocuseControlFields[] = {
    CFL_URL_FIELD(CFLCUFocuseControlRequest, "focuseControl", m_nFocuseControl),
    CFL_URL_FIELD(CFLCUFocuseControlRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUFocuseControlRequest, "focus", m_fFocus),
    CFL_URL_FIELD(CFLCUFocuseControlRequest, "zoom", m_fZoom),
    CFL_URL_FIELD(CFLCUFocuseControlRequest, "channelno", m_nChannelNo),
};

}  // namespace

const CFLUrlForm CFLCUFocuseControlRequest::kForm =
    CFLMakeUrlForm(kCUFocuseControlFields, 128, 1024, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLCUFocuseControlDescriptor =
    CFLDescribe<CFLCUFocuseControlRequest, CFLCUFocuseControlResponse>();
