#include "cfl/client/CFLCUQueryDeviceSetting.h"

namespace {

const CFLUrlField kDeviceSettingFields[] = {
    CFL_URL_FIELD(CFLCUQueryDeviceSettingRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUQueryDeviceSettingRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUQueryDeviceSettingRequest, "extend", m_nExtend),
    CFL_URL_FIELD(CFLCUQueryDeviceSettingRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUQueryDeviceSettingRequest, "devid", m_szDevId),
};

const CFLXmlField kDeviceSettingAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUQueryDeviceSettingResponse, "rate", m_nRate, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUQueryDeviceSettingResponse, "quality", m_nQuality, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUQueryDeviceSettingResponse, "size", m_nSize, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUQueryDeviceSettingResponse, "stream", m_nStream, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUQueryDeviceSettingRequest::kForm = CFLMakeUrlForm(kDeviceSettingFields);
const CFLXmlForm CFLCUQueryDeviceSettingResponse::kForm = CFLMakeXmlForm(kDeviceSettingAnswerFields);

const CFLPacketDescriptor CFLCUQueryDeviceSettingDescriptor =
    CFLDescribe<CFLCUQueryDeviceSettingRequest, CFLCUQueryDeviceSettingResponse>();
