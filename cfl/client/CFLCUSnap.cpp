#include "cfl/client/CFLCUSnap.h"

namespace {

const CFLUrlField kSnapFields[] = {
    CFL_URL_FIELD(CFLCUSnapRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUSnapRequest, "channelno", m_nChannelNo),
};

}  // namespace

const CFLUrlForm CFLCUSnapRequest::kForm = CFLMakeUrlForm(kSnapFields, 128, 128);

const CFLPacketDescriptor CFLCUSnapDescriptor = CFLDescribe<CFLCUSnapRequest, CFLCUSnapResponse>();
