#include "cfl/server/CFLDecoderPrint.h"

namespace {

const CFLUrlField kDecoderPrintFields[] = {
    CFL_URL_FIELD(CFLDecoderPrintRequest, "time", m_nTime),
    CFL_URL_FIELD(CFLDecoderPrintRequest, "id", m_szIdText),
};

}  // namespace

const CFLUrlForm CFLDecoderPrintRequest::kForm = CFLServerForm(kDecoderPrintFields, 128, 128);

const CFLPacketDescriptor CFLDecoderPrintDescriptor =
    CFLDescribe<CFLDecoderPrintRequest, CFLDecoderPrintResponse>();
