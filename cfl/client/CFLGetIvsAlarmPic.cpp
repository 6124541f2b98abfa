/*
 * Describes the request for an alarm's pictures as two URL pairs and splits the response into its
 * two byte blocks. The split works from the end: the last 8 bytes say where the first block stops.
 */
#include "cfl/client/CFLGetIvsAlarmPic.h"

namespace {

const CFLUrlField kAlarmPicFields[] = {
    CFL_URL_FIELD(CFLGetIvsAlarmPicRequest, "DeviceID", m_szDeviceId),
    CFL_URL_FIELD(CFLGetIvsAlarmPicRequest, "url", m_szUrl),
};

}  // namespace

const CFLUrlForm CFLGetIvsAlarmPicRequest::kForm = CFLMakeUrlForm(kAlarmPicFields, 128, 128);

int32_t CFLGetIvsAlarmPicResponse::ParseBody(const char* body, int32_t length)
{
    if (!body || length < 0)
        return -1;
    if (length < 8)
        return -2;
    size_t size = static_cast<size_t>(length);
    const char* trailer = body + size - 8;
    uint32_t first = 0;
    // Reading stops at the first non-digit; eight digits reach at most 99999999, which fits 32
    // bits.
    for (size_t i = 0; i < 8 && trailer[i] >= '0' && trailer[i] <= '9'; ++i)
        first = first * 10 + static_cast<uint32_t>(trailer[i] - '0');
    // A first block longer than the bytes before the trailer cannot be there.
    if (first < 1 || first > size - 8)
        return -2;
    m_first.assign(body, body + first);
    // In a 20-byte body with trailer "00000005", the first block gets 5 bytes and the second the
    // next 7. The second may be empty.
    m_second.assign(body + first, trailer);
    return 0;
}

const CFLPacketDescriptor CFLGetIvsAlarmPicDescriptor =
    CFLDescribe<CFLGetIvsAlarmPicRequest, CFLGetIvsAlarmPicResponse>();
