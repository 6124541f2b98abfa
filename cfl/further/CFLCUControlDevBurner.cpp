#include "cfl/further/CFLCUControlDevBurner.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kControlBurnerFields[] = {
    CFL_URL_FIELD(CFLCUControlDevBurnerRequest, "_deviceId", m_szDeviceId),
    CFL_URL_FIELD(CFLCUControlDevBurnerRequest, "_controlType", m_nControlType),
    CFL_URL_FIELD(CFLCUControlDevBurnerRequest, "_channelMask", m_nChannelMask),
    CFL_URL_FIELD(CFLCUControlDevBurnerRequest, "_emMode", m_nEmMode),
    CFL_URL_FIELD(CFLCUControlDevBurnerRequest, "_emPack", m_nEmPack),
    CFL_URL_FIELD(CFLCUControlDevBurnerRequest, "_burntype", m_nBurnType),
    CFL_URL_FIELD(CFLCUControlDevBurnerRequest, "_startTime", m_nStartTime),
    CFL_URL_FIELD(CFLCUControlDevBurnerRequest, "_endTime", m_nEndTime),
    CFL_URL_FIELD(CFLCUControlDevBurnerRequest, "_burnerMask", m_nBurnerMask),
};

}  // namespace

const CFLUrlForm CFLCUControlDevBurnerRequest::kForm = CFLMakeUrlForm(kControlBurnerFields, 128, 128);

const CFLPacketDescriptor CFLCUControlDevBurnerDescriptor =
    CFLDescribe<CFLCUControlDevBurnerRequest, CFLCUControlDevBurnerResponse>();
