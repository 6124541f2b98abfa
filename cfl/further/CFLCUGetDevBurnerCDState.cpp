#include "cfl/further/CFLCUGetDevBurnerCDState.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCDStateFields[] = {
    CFL_URL_FIELD(CFLCUGetDevBurnerCDStateRequest, "_deviceId", m_szDeviceId),
    CFL_URL_FIELD(CFLCUGetDevBurnerCDStateRequest, "_burnerId", m_nBurnerId),
};

const CFLXmlField kCDStateXml[] = {
    CFL_XML_FIELD_F(CFLCUGetDevBurnerCDStateResponse, "_burnerId", m_nBurnerId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetDevBurnerCDStateResponse, "_burnerState", m_nBurnerState, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetDevBurnerCDStateResponse, "_romType", m_nRomType, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetDevBurnerCDStateResponse, "_operateType", m_nOperateType, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetDevBurnerCDStateResponse, "_processState", m_nProcessState, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetDevBurnerCDStateResponse, "_startTime", m_nStartTime, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetDevBurnerCDStateResponse, "_elapseTime", m_nElapseTime, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetDevBurnerCDStateResponse, "_totalSpace", m_nTotalSpace, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetDevBurnerCDStateResponse, "_remainSpace", m_nRemainSpace, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetDevBurnerCDStateResponse, "_burned", m_nBurned, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetDevBurnerCDStateResponse, "_channelMask", m_nChannelMask, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetDevBurnerCDStateResponse, "_emMode", m_nEmMode, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetDevBurnerCDStateResponse, "_emPack", m_nEmPack, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUGetDevBurnerCDStateRequest::kForm = CFLMakeUrlForm(kCDStateFields, 4224, 4224);

const CFLXmlForm CFLCUGetDevBurnerCDStateResponse::kForm = CFLMakeXmlForm(kCDStateXml);

const CFLPacketDescriptor CFLCUGetDevBurnerCDStateDescriptor =
    CFLDescribe<CFLCUGetDevBurnerCDStateRequest, CFLCUGetDevBurnerCDStateResponse>();
