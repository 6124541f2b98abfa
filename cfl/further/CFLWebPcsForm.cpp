#include "cfl/further/CFLWebPcsForm.h"

#include <cstring>

#include "wbl/str/DStr.h"

int32_t CFLWebPcsRequest::Encode()
{
    wbl::DStr::sprintf_x(m_szRequestURI, sizeof(m_szRequestURI), "http://%s%s", m_szServerAddress, m_pPath);
    m_nContentType = 0;
    wbl::DStr::strcpy_x(m_szContentType, sizeof(m_szContentType),
                        "application/x-www-form-urlencoded;charset=UTF-8");
    return SerializeMessage();
}

int32_t CFLWebPcsResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    size_t held = static_cast<size_t>(m_nBodyLength > 0 ? m_nBodyLength : 0);
    size_t n = strnlen(m_body, held < sizeof(m_szResult) - 1 ? held : sizeof(m_szResult) - 1);
    memcpy(m_szResult, m_body, n);
    m_szResult[n] = '\0';
    return result;
}
