#include "cfl/further/CFLCUResetDevice.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/XmlHelper.h"
#include "cfl/further/CFLXmlHelperBody.h"

namespace {

const CFLUrlField kResetDeviceFields[] = {
    CFL_URL_FIELD(CFLCUResetDeviceRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUResetDeviceRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUResetDeviceRequest, "command", m_nCommand),
};

}  // namespace

const CFLUrlForm CFLCUResetDeviceRequest::kForm = CFLMakeUrlForm(kResetDeviceFields, 128, 128);

const CFLPacketDescriptor CFLCUResetDeviceDescriptor =
    CFLDescribe<CFLCUResetDeviceRequest, CFLCUResetDeviceResponse>();
