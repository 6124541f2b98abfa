/*
 * Splits the body of an alarm picture at its first "#" into a short text head and the raw picture.
 * The head fills the id and two numbers as far as its colons reach, and a short head still counts
 * as read.
 */
#include "cfl/client/CFLIvsAlarmPic.h"

#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "wbl/str/DStr.h"

int32_t CFLIvsAlarmPicRequest::ParseBody(const char* body, int32_t length)
{
    if (!body || length < 0)
        return -1;
    size_t size = static_cast<size_t>(length);
    // Searched by length, and only the first "#" counts, so the picture may hold zero bytes and
    // further "#".
    const char* hash = static_cast<const char*>(memchr(body, '#', size));
    if (!hash)
        return 0;
    std::string head(body, strnlen(body, static_cast<size_t>(hash - body)));
    if (head.size() > 127)
        head.resize(127);
    // Stored before the head is looked at, so the picture is kept even when the head is empty or
    // incomplete.
    m_picture.assign(hash + 1, body + size);
    if (head.empty())
        return 0;
    // "skipped:id:number:number"; a missing ":" ends the reading there.
    size_t first = head.find(':');
    if (first == std::string::npos)
        return 0;
    size_t second = head.find(':', first + 1);
    if (second == std::string::npos)
        return 0;
    std::string id = head.substr(first + 1, second - first - 1);
    CFLCopyText(m_szId, id.data(), id.size());
    size_t third = head.find(':', second + 1);
    if (third == std::string::npos)
        return 0;
    // "x:cam7:3:12" gives id "cam7" and the numbers 3 and 12. Without the third colon neither
    // number is set, but the id is.
    m_nHeadNumber1 = wbl::DStr::atoi(head.substr(second + 1, third - second - 1).c_str());
    m_nHeadNumber2 = wbl::DStr::atoi(head.substr(third + 1).c_str());
    return 0;
}

const CFLPacketDescriptor CFLIvsAlarmPicDescriptor =
    CFLDescribe<CFLIvsAlarmPicRequest, CFLIvsAlarmPicResponse>();
