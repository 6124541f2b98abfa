#include "cfl/further/CFLWebPatrolMsgUpdate.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"
#include "wbl/str/DStr.h"

const CFLPacketDescriptor CFLWebPatrolMsgUpdateDescriptor =
    CFLDescribe<CFLWebPatrolMsgUpdateRequest, CFLWebPatrolMsgUpdateResponse>();

int32_t CFLWebPatrolMsgUpdateRequest::Encode()
{
    m_body[0] = '\0';
    m_nBodyLength = 0;
    m_nContentLength = 0;
    wbl::DStr::sprintf_x(m_szRequestURI, sizeof(m_szRequestURI),
                         "http://%s:%d/customize-patrol/reflash.action?type=%d&act=%d", m_szServerAddress,
                         m_nServerPort, m_nType, m_nAct);
    m_nContentType = 0;
    wbl::DStr::strcpy_x(m_szContentType, sizeof(m_szContentType),
                        "application/x-www-form-urlencoded;charset=UTF-8");
    return SerializeMessage();
}
