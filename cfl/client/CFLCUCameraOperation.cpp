#include "cfl/client/CFLCUCameraOperation.h"

namespace {

const CFLUrlField kCameraOperationFields[] = {
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "operation", m_nCameraOperation),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "id", m_szDevId),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "step", m_nStep),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "extend", m_nExtend),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "stop", m_nStop),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "sn", m_szSn),
};

const CFLXmlField kCameraOperationXml[] = {
    CFL_XML_FIELD(CFLCUCameraOperationResponse, "clientname", m_szClientName),
    CFL_XML_FIELD(CFLCUCameraOperationResponse, "level", m_nLevel),
    CFL_XML_FIELD_F(CFLCUCameraOperationResponse, "useless", m_szUseless, CFL_XML_REQUIRED),
};

const CFLUrlField kControlOutFields[] = {
    CFL_URL_FIELD(CFLCUControlOutRequest, "id", m_szDevId),
    CFL_URL_FIELD(CFLCUControlOutRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUControlOutRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUControlOutRequest, "command", m_nCommand),
    CFL_URL_FIELD(CFLCUControlOutRequest, "type", m_nType),
};

const CFLXmlField kControlOutXml[] = {
    CFL_XML_FIELD(CFLCUControlOutResponse, "clientname", m_szClientName),
    CFL_XML_FIELD(CFLCUControlOutResponse, "level", m_nLevel),
    CFL_XML_FIELD_F(CFLCUControlOutResponse, "useless", m_szUseless, CFL_XML_REQUIRED),
};

const CFLUrlField kDeviceSetFields[] = {
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "extend", m_nExtend),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "stream", m_nStream),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "size", m_nSize),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "quality", m_nQuality),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "rate", m_nRate),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "devid", m_szDevId),
};

const CFLXmlField kDeviceSetXml[] = {
    CFL_XML_FIELD(CFLCUDeviceSetResponse, "clientname", m_szClientName),
    CFL_XML_FIELD(CFLCUDeviceSetResponse, "level", m_nLevel),
    CFL_XML_FIELD_F(CFLCUDeviceSetResponse, "useless", m_szUseless, CFL_XML_REQUIRED),
};

const CFLUrlField kDeviceStatusFields[] = {
    CFL_URL_FIELD(CFLCUDeviceStatusRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLCUDeviceStatusRequest, "id", m_szDevId),
};

const CFLUrlField kAlarmUpdateFields[] = {
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "alarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "alarmTime", m_nAlarmTime),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "username", m_szUserName),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "confirmTime", m_nConfirmTime),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "alarmNewLevel", m_nAlarmNewLevel),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "alarmId", m_szAlarmId),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "message", m_szMessage),
};

const CFLUrlField kDeleteAreaInfoFields[] = {
    CFL_URL_FIELD(CFLCUDeleteAreaInfoRequest, "id", m_szAreaIds),
};

const CFLXmlField kDeleteAreaInfoXml[] = {
    CFL_XML_FIELD(CFLCUDeleteAreaInfoResponse, "useless", m_szUseless),
    CFL_XML_FIELD(CFLCUDeleteAreaInfoResponse, "id", m_szAreaIds),
};

}  // namespace

const CFLUrlForm CFLCUCameraOperationRequest::kForm = CFLMakeUrlForm(kCameraOperationFields, 256, 128);
const CFLXmlForm CFLCUCameraOperationResponse::kForm = CFLMakeXmlForm(kCameraOperationXml);
const CFLUrlForm CFLCUControlOutRequest::kForm = CFLMakeUrlForm(kControlOutFields, 128, 128);
const CFLXmlForm CFLCUControlOutResponse::kForm = CFLMakeXmlForm(kControlOutXml);
const CFLUrlForm CFLCUDeviceSetRequest::kForm = CFLMakeUrlForm(kDeviceSetFields, 192, 1024);
const CFLXmlForm CFLCUDeviceSetResponse::kForm = CFLMakeXmlForm(kDeviceSetXml);
const CFLUrlForm CFLCUDeviceStatusRequest::kForm = CFLMakeUrlForm(kDeviceStatusFields, 128, 128);
const CFLUrlForm CFLCUAlarmUpdateRequest::kForm = CFLMakeUrlForm(kAlarmUpdateFields, 2112, 2048);
const CFLUrlForm CFLCUDeleteAreaInfoRequest::kForm = CFLMakeUrlForm(kDeleteAreaInfoFields);
const CFLXmlForm CFLCUDeleteAreaInfoResponse::kForm = CFLMakeXmlForm(kDeleteAreaInfoXml);

int32_t CFLCUDeviceStatusVolumeRequest::Encode()
{
    // The request line names the operation like every other request, so the
    // message stays well-formed HTTP.
    BuildRequestURI();
    m_body[0] = '\0';
    m_nBodyLength = 0;
    m_nContentLength = 0;
    m_nContentType = HTTP_CONTENT_NONE;
    m_szContentType[0] = '\0';
    return SerializeMessage();
}

int32_t CFLCUDeviceStatusVolumeRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}
