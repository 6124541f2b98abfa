#include "cfl/further/CFLCUStopGetMeterStatus.h"

namespace {

const CFLUrlField kCUStopGetMeterStatusFields[] = {
    CFL_URL_FIELD_F(CFLCUStopGetMeterStatusRequest, "_querySession", m_nQuerySession,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUStopGetMeterStatusRequest::kForm =
    CFLMakeUrlForm(kCUStopGetMeterStatusFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUStopGetMeterStatusDescriptor =
    CFLDescribe<CFLCUStopGetMeterStatusRequest, CFLCUStopGetMeterStatusResponse>();
