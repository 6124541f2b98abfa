#include "net/HTTPRequest.h"

#include <cstring>

#include "net/HTTPCommonTables.h"

int32_t HTTPRequest::ParseStartLine(const char* head)
{
    char line[kLineSize];
    const size_t length = ReadStartLine(head, line);
    const http_tables::MethodEntry* method = http_tables::FindMethodByLine(line);
    if (!method) {
        m_nMethod = HTTP_METHOD_UNKNOWN;
        return -101;
    }
    m_nMethod = method->code;
    if (method->versionType != 0)
        m_nVersionType = method->versionType;
    // The URI is the second blank-separated field, or the whole line when it
    // has no blank (as AX_StrCopyField reads it); the line holds no CR.
    const char* field = line;
    if (const void* blank = memchr(line, ' ', length))
        field = static_cast<const char*>(blank) + 1;
    size_t n = static_cast<size_t>(line + length - field);
    if (const void* next = memchr(field, ' ', n))
        n = static_cast<size_t>(static_cast<const char*>(next) - field);
    if (n > sizeof(m_szRequestURI) - 1)
        n = sizeof(m_szRequestURI) - 1;
    memcpy(m_szRequestURI, field, n);
    m_szRequestURI[n] = '\0';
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
