#include "cfl/further/CFLCUChnAlarmTypeQuery.h"

#include <cstdio>
#include <cstring>

#include "cfl/UrlHelper.h"

int32_t CFLCUChnAlarmTypeQueryRequest::Encode()
{
    BuildRequestURI();
    size_t useless = strnlen(m_szUseless, sizeof(m_szUseless));
    if (!CFLIsSafeUrlValue(m_szUseless, useless))
        return -1;
    int n = snprintf(m_body, sizeof(m_body), "useless=%.*s", static_cast<int>(useless), m_szUseless);
    m_nBodyLength = n;
    m_nContentLength = n;
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    return SerializeMessage();
}

const CFLPacketDescriptor CFLCUChnAlarmTypeQueryDescriptor =
    CFLDescribe<CFLCUChnAlarmTypeQueryRequest, CFLCUChnAlarmTypeQueryResponse>();
