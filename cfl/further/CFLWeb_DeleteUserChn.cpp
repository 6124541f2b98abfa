#include "cfl/further/CFLWeb_DeleteUserChn.h"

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
