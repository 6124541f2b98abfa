#include "cfl/further/CFLIvsAlarmWithPic.h"

#include <cstring>

#include "cfl/CFLBase64.h"
#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"

namespace {

// Decodes a Base64 value into held; nothing (length 0) for a text whose
// length is not a multiple of four.
void HoldDecoded(const char* text, size_t length, std::vector<char>& held, int32_t& heldLength)
{
    held.assign(length / 4 * 3 + 1, '\0');
    int32_t n = CFLBase64Decode(text, length, reinterpret_cast<unsigned char*>(held.data()), held.size());
    heldLength = n > 0 ? n : 0;
    held.resize(static_cast<size_t>(heldLength) + 1);
    held[static_cast<size_t>(heldLength)] = '\0';
}

}  // namespace

void CFLIvsAlarmWithPicRequest::SetData(const void* bytes, int32_t length)
{
    CFLHoldBase64(bytes, length, m_data, m_nDataLen);
}

void CFLIvsAlarmWithPicRequest::SetPicture(const void* bytes, int32_t length)
{
    CFLHoldBase64(bytes, length, m_picture, m_nPictureLen);
}

int32_t CFLIvsAlarmWithPicRequest::BuildBody()
{
    size_t id = strnlen(m_szId, sizeof(m_szId));
    size_t ip = strnlen(m_szIp, sizeof(m_szIp));
    if (!CFLIsSafeUrlValue(m_szId, id) || !CFLIsSafeUrlValue(m_szIp, ip))
        return -1;
    std::string body;
    body += "type=" + std::to_string(m_nType) + "&status=" + std::to_string(m_nStatus) +
            "&channelno=" + std::to_string(m_nChannelNo) + "&alarmLevel=" + std::to_string(m_nAlarmLevel) +
            "&alarmTime=" + std::to_string(m_nAlarmTime) + "&devtype=" + std::to_string(m_nDevType) + "&id=";
    body.append(m_szId, id);
    body += "&ip=";
    body.append(m_szIp, ip);
    body += "&alarmSeq=" + std::to_string(m_nAlarmSeq) + "&count=" + std::to_string(m_nDataLen) + "&data=";
    if (m_nDataLen > 0)
        body.append(m_data.data(), static_cast<size_t>(m_nDataLen));
    body += "&picDataLen=" + std::to_string(m_nPictureLen) + "&picData=";
    if (m_nPictureLen > 0)
        body.append(m_picture.data(), static_cast<size_t>(m_nPictureLen));
    m_strWritten = body;
    return 0;
}

int32_t CFLIvsAlarmWithPicRequest::ParseBody(const char* text, int32_t length)
{
    if (!text || length < 0)
        return -1;
    m_strWritten.assign(text, strnlen(text, static_cast<size_t>(length)));
    m_data.clear();
    m_picture.clear();
    m_nDataLen = 0;
    m_nPictureLen = 0;
    uint32_t count = 0;
    uint32_t picLength = 0;
    std::string data;
    std::string picture;
    CFLForEachLeadingPair(m_strWritten.c_str(), m_strWritten.size(), 13,
                          [&](const char* key, size_t keyLength, const char* value, size_t size) {
                              auto is = [&](const char* name) { return CFLKeyIs(key, keyLength, name); };
                              uint32_t number = CFLPairNumber(value, size, 31);
                              if (is("type"))
                                  m_nType = number;
                              else if (is("status"))
                                  m_nStatus = number;
                              else if (is("channelno"))
                                  m_nChannelNo = number;
                              else if (is("alarmLevel"))
                                  m_nAlarmLevel = number;
                              else if (is("alarmTime"))
                                  m_nAlarmTime = number;
                              else if (is("devtype"))
                                  m_nDevType = number;
                              else if (is("alarmSeq"))
                                  m_nAlarmSeq = number;
                              else if (is("id"))
                                  CFLCopyText(m_szId, value, size);
                              else if (is("ip"))
                                  CFLCopyText(m_szIp, value, size);
                              else if (is("count"))
                                  count = number;
                              else if (is("picDataLen"))
                                  picLength = number;
                              else if (is("data"))
                                  data.assign(value, size);
                              else if (is("picData"))
                                  picture.assign(value, size);
                          });
    if (count > 0 && !data.empty())
        HoldDecoded(data.c_str(), data.size(), m_data, m_nDataLen);
    if (picLength > 0 && !picture.empty())
        HoldDecoded(picture.c_str(), picture.size(), m_picture, m_nPictureLen);
    return 0;
}

const CFLPacketDescriptor CFLIvsAlarmWithPicDescriptor =
    CFLDescribe<CFLIvsAlarmWithPicRequest, CFLIvsAlarmWithPicResponse>();
