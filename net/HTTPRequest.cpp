#include "net/HTTPRequest.h"

#include <cstring>

#include "AX_API/AX_Str.h"
#include "net/HTTPCommonTables.h"

int32_t HTTPRequest::ParseStartLine(const char* head)
{
    char line[kLineSize];
    CopyFirstLine(head, line);
    const http_tables::MethodEntry* method = http_tables::FindMethodByLine(line);
    if (!method) {
        m_nMethod = HTTP_METHOD_UNKNOWN;
        return -101;
    }
    m_nMethod = method->code;
    if (method->versionType != 0)
        m_nVersionType = method->versionType;
    AX_StrCopyField(' ', line, 2, m_szRequestURI, sizeof(m_szRequestURI));
    return ParseHeaders(head);
}

int32_t HTTPRequest::WriteStartLine()
{
    const http_tables::MethodEntry* method = http_tables::FindMethodByCode(m_nMethod);
    if (method) {
        // Sized for the longest URI the field holds, so the line is never cut.
        char line[32 + sizeof(m_szRequestURI)];
        size_t n = method->wordLength;
        memcpy(line, method->word, n);
        line[n++] = ' ';
        size_t uriLength = strnlen(m_szRequestURI, sizeof(m_szRequestURI) - 1);
        memcpy(line + n, m_szRequestURI, uriLength);
        n += uriLength;
        line[n++] = ' ';
        size_t versionLength = strlen(method->versionText);
        memcpy(line + n, method->versionText, versionLength);
        n += versionLength;
        memcpy(line + n, "\r\n", 3);
        AppendOutput(line);
    }
    return WriteHeaders();
}
