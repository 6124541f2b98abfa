#include "net/HTTPResponse.h"

#include <cstdio>
#include <cstring>

#include "AX_API/AX_Log.h"
#include "AX_API/AX_Str.h"

namespace {

const char* VersionText(int32_t versionType)
{
    switch (versionType) {
        case HTTP_VERSION_HTTP:
            return "HTTP/1.1";
        case HTTP_VERSION_SIP:
            return "SIP/2.0";
        case HTTP_VERSION_RTSP:
            return "RTSP/1.0";
        default:
            return nullptr;
    }
}

}  // namespace

int32_t HTTPResponse::ParseStartLine(const char* head)
{
    char line[kLineSize];
    ReadStartLine(head, line);
    if (strncmp(line, "HTTP", 4) == 0)
        m_nVersionType = HTTP_VERSION_HTTP;
    else if (strncmp(line, "SIP", 3) == 0)
        m_nVersionType = HTTP_VERSION_SIP;
    else if (strncmp(line, "RTSP", 4) == 0)
        m_nVersionType = HTTP_VERSION_RTSP;

    char status[64];
    AX_StrCopyField(' ', line, 2, status, sizeof(status));
    const int32_t code = AX_StrToStatusCode(status);
    // The code must be plain digits, where a loose digit reader would turn
    // any word into some number and report a garbled answer as an outcome.
    // RTSP and SIP codes are three digits; the platform's HTTP-framed answers
    // carry longer ones of their own.
    const bool bThreeDigits = m_nVersionType == HTTP_VERSION_RTSP || m_nVersionType == HTTP_VERSION_SIP;
    if (code < 0 || (bThreeDigits && (code < 100 || code > 999))) {
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "http: status line without a valid code refused");
        return -1;
    }
    m_nStatusCode = code;

    // The reason runs to the end of the line, blanks included.
    const char* first = strchr(line, ' ');
    const char* second = first ? strchr(first + 1, ' ') : nullptr;
    AX_StrCopyUntil('\r', sizeof(m_szReason), second ? second + 1 : line, m_szReason);
    return ParseHeaders(head);
}

int32_t HTTPResponse::WriteStartLine()
{
    const char* version = VersionText(m_nVersionType);
    if (version) {
        char line[kLineSize];
        snprintf(line, sizeof(line), "%s %d %.*s\r\n", version, m_nStatusCode,
                 static_cast<int>(sizeof(m_szReason) - 1), m_szReason);
        AppendOutput(line);
    }
    return WriteHeaders();
}
