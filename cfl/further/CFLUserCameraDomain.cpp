#include "cfl/further/CFLUserCameraDomain.h"

#include <cstring>

namespace {

const CFLHelperField kUserCameraFields[] = {
    CFL_HELPER_FIELD(CFLCU_GetUserCameraIdRequest, "_flag", m_nFlag),
    CFL_HELPER_FIELD(CFLCU_GetUserCameraIdRequest, "_userId", m_szUserId),
    CFL_HELPER_FIELD(CFLCU_GetUserCameraIdRequest, "_domainId", m_szDomainId),
};

const CFLHelperField kNotifyRelationFields[] = {
    CFL_HELPER_FIELD(CFLCU_NotifyRelationRequest, "_flag", m_nFlag),
    CFL_HELPER_FIELD(CFLCU_NotifyRelationRequest, "_userId", m_szUserId),
    CFL_HELPER_FIELD(CFLCU_NotifyRelationRequest, "_domainId", m_szDomainId),
};

const CFLHelperField kDomainStatusFields[] = {
    CFL_HELPER_FIELD(CFLCU_NotifyDomainStatusRequest, "_domainID", m_nDomainID),
    CFL_HELPER_FIELD(CFLCU_NotifyDomainStatusRequest, "_status", m_nStatus),
    CFL_HELPER_FIELD(CFLCU_NotifyDomainStatusRequest, "domainSN", m_szDomainSN),
};

}  // namespace

const CFLHelperForm CFLCU_GetUserCameraIdRequest::kForm = CFLMakeHelperForm(kUserCameraFields);
const CFLHelperForm CFLCU_NotifyRelationRequest::kForm = CFLMakeHelperForm(kNotifyRelationFields);
const CFLHelperForm CFLCU_NotifyDomainStatusRequest::kForm = CFLMakeHelperForm(kDomainStatusFields);

int32_t CFLCUGetAllDomainInfoResponse::Encode()
{
    size_t length = strnlen(m_szText, sizeof(m_szText));
    if (length >= sizeof(m_body))
        return -1;
    memcpy(m_body, m_szText, length + 1);
    m_nBodyLength = static_cast<int32_t>(length);
    m_nContentLength = m_nBodyLength;
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return SerializeMessage();
}

int32_t CFLCUGetAllDomainInfoResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    if (result < 0)
        return result;
    size_t n = strnlen(m_body, static_cast<size_t>(m_nBodyLength));
    if (n > sizeof(m_szText) - 1)
        n = sizeof(m_szText) - 1;
    memcpy(m_szText, m_body, n);
    m_szText[n] = '\0';
    return result;
}

const CFLPacketDescriptor CFLCU_GetUserCameraIdDescriptor =
    CFLDescribe<CFLCU_GetUserCameraIdRequest, CFLCU_GetUserCameraIdResponse>();
const CFLPacketDescriptor CFLCU_NotifyRelationDescriptor =
    CFLDescribe<CFLCU_NotifyRelationRequest, CFLCU_NotifyRelationResponse>();
const CFLPacketDescriptor CFLCUGetAllDomainInfoDescriptor =
    CFLDescribe<CFLCUGetAllDomainInfoRequest, CFLCUGetAllDomainInfoResponse>();
const CFLPacketDescriptor CFLCU_NotifyDomainStatusDescriptor =
    CFLDescribe<CFLCU_NotifyDomainStatusRequest, CFLCU_NotifyDomainStatusResponse>();
