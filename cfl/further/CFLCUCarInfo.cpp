#include "cfl/further/CFLCUCarInfo.h"

namespace {

const CFLUrlField kCarInfoFields[] = {
    CFL_URL_FIELD(CFLCUCarInfoRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUCarInfoRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUCarInfoRequest, "streamtype", m_nStreamType),
    CFL_URL_FIELD(CFLCUCarInfoRequest, "msg1", m_szMsg1),
};

const CFLUrlField kCarInfoMsg1[] = {
    CFL_URL_FIELD(CFLCUCarInfoRequest, "msg1", m_szMsg1),
};

#define CFL_CAR_INFO_XML(name, member) CFL_XML_FIELD_F(CFLCUCarInfoResponse, name, member, CFL_XML_REQUIRED)

const CFLXmlField kCarInfoWrite[] = {
    CFL_CAR_INFO_XML("ip", m_szIp),
    CFL_CAR_INFO_XML("port", m_nPort),
    CFL_CAR_INFO_XML("rate", m_nRate),
    CFL_CAR_INFO_XML("type", m_nType),
    CFL_CAR_INFO_XML("stum", m_nStum),
    CFL_CAR_INFO_XML("protocol", m_nProtocol),
    CFL_CAR_INFO_XML("stumport", m_nStumPort),
    CFL_CAR_INFO_XML("model", m_nModel),
    CFL_CAR_INFO_XML("manufacturer", m_nManufacturer),
    CFL_CAR_INFO_XML("session", m_nSession),
    CFL_CAR_INFO_XML("token", m_nToken),
    CFL_CAR_INFO_XML("url", m_szUrl),
    CFL_CAR_INFO_XML("username", m_szUsername),
    CFL_CAR_INFO_XML("password", m_szPassword),
};

const CFLXmlField kCarInfoRead[] = {
    CFL_CAR_INFO_XML("port", m_nPort),
    CFL_CAR_INFO_XML("type", m_nType),
    CFL_CAR_INFO_XML("rate", m_nRate),
    CFL_CAR_INFO_XML("stum", m_nStum),
    CFL_CAR_INFO_XML("protocol", m_nProtocol),
    CFL_CAR_INFO_XML("stumport", m_nStumPort),
    CFL_CAR_INFO_XML("model", m_nModel),
    CFL_CAR_INFO_XML("manufacturer", m_nManufacturer),
    CFL_CAR_INFO_XML("session", m_nSession),
    CFL_CAR_INFO_XML("token", m_nToken),
    CFL_CAR_INFO_XML("ip", m_szIp),
    CFL_CAR_INFO_XML("url", m_szUrl),
    CFL_CAR_INFO_XML("username", m_szUsername),
    CFL_CAR_INFO_XML("password", m_szPassword),
};

#undef CFL_CAR_INFO_XML

}  // namespace

const CFLUrlForm CFLCUCarInfoRequest::kForm = CFLMakeUrlForm(kCarInfoFields, 192, 128);
const CFLUrlForm CFLCUCarInfoRequest::kHeadForm = CFLMakeUrlForm(kCarInfoFields, 192, 128);
const CFLUrlForm CFLCUCarInfoRequest::kMsg1Form = CFLMakeUrlForm(kCarInfoMsg1, 192, 128);
const CFLXmlForm CFLCUCarInfoResponse::kWriteForm = CFLMakeXmlForm(kCarInfoWrite);
const CFLXmlForm CFLCUCarInfoResponse::kReadForm = CFLMakeXmlForm(kCarInfoRead);

int32_t CFLCUCarInfoRequest::Encode()
{
    StartEncode();
    CFLUrlForm head = kHeadForm;
    head.count = 3;  // cameraid, type, streamtype
    if (WriteUrlFormBody(head, this) < 0)
        return -1;
    if (m_szMsg1[0] != '\0') {
        size_t held = strnlen(m_body, sizeof(m_body));
        if (held + 1 >= sizeof(m_body))
            return -1;
        m_body[held] = '&';
        m_body[held + 1] = '\0';
        if (WriteUrlFormBody(kMsg1Form, this) < 0)
            return -1;
    }
    return SerializeMessage();
}

const CFLPacketDescriptor CFLCUCarInfoDescriptor = CFLDescribe<CFLCUCarInfoRequest, CFLCUCarInfoResponse>();
