#include "cfl/further/CFLWebCascadeLinked.h"

const CFLPacketDescriptor CFLWebAddAllLinkedDeviceDescriptor =
    CFLDescribe<CFLWebAddAllLinkedDeviceRequest, CFLWebAddAllLinkedDeviceResponse>();
const CFLPacketDescriptor CFLWebAddLinkedDeviceDescriptor =
    CFLDescribe<CFLWebAddLinkedDeviceRequest, CFLWebAddLinkedDeviceResponse>();
const CFLPacketDescriptor CFLWebModifyLinkedDeviceDescriptor =
    CFLDescribe<CFLWebModifyLinkedDeviceRequest, CFLWebModifyLinkedDeviceResponse>();
const CFLPacketDescriptor CFLWebDeleteLinkedDeviceDescriptor =
    CFLDescribe<CFLWebDeleteLinkedDeviceRequest, CFLWebDeleteLinkedDeviceResponse>();
const CFLPacketDescriptor CFLWeb_AddAllUserChnDescriptor =
    CFLDescribe<CFLWeb_AddAllUserChnRequest, CFLWeb_AddAllUserChnResponse>();
const CFLPacketDescriptor CFLWeb_AddUserChnDescriptor =
    CFLDescribe<CFLWeb_AddUserChnRequest, CFLWeb_AddUserChnResponse>();
const CFLPacketDescriptor CFLWeb_ModifyUserChnDescriptor =
    CFLDescribe<CFLWeb_ModifyUserChnRequest, CFLWeb_ModifyUserChnResponse>();
#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"

int32_t CFLWeb_DeleteUserChnRequest::Encode()
{
    StartWebForm();
    UrlHelper url;
    url.SetInt("domainId", static_cast<int32_t>(m_nDomainId));
    url.SetInt("sessionId", static_cast<int32_t>(m_nSessionId));
    url.SetStdString("userids", CFLFieldText(m_szUserIds));
    int32_t length = url.Output(m_body, sizeof(m_body));
    if (length < 0)
        return -1;
    m_nBodyLength = length;
    m_nContentLength = length;
    return SerializeMessage();
}

const CFLPacketDescriptor CFLWeb_DeleteUserChnDescriptor =
    CFLDescribe<CFLWeb_DeleteUserChnRequest, CFLWeb_DeleteUserChnResponse>();
