#include "cfl/client/CFLReportAlarm.h"

#include <cstring>

#include "cfl/CFLBase64.h"
#include "cfl/CFLBodyText.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/UrlHelper.h"
#include "wbl/str/DStr.h"

namespace {

// Text and number pairs go through a 1024-byte scratch.
constexpr size_t kPairScratch = 1024;

// Writes the report body pair by pair; a value that would add pairs, or a
// scratch pair that would lose its "&", fails the whole body.
class ReportWriter {
public:
    void Scratch(const std::string& key, const std::string& value)
    {
        if (key.size() + 1 + value.size() + 1 > kPairScratch - 1)
            m_bFailed = true;
        Whole(key, value);
    }
    void Whole(const std::string& key, const std::string& value)
    {
        if (!CFLIsSafeUrlValue(value.data(), value.size()))
            m_bFailed = true;
        m_text += key;
        m_text += '=';
        m_text += value;
        m_text += '&';
    }
    void Number(const std::string& key, uint64_t value) { Scratch(key, std::to_string(value)); }
    void Signed(const std::string& key, int64_t value) { Scratch(key, std::to_string(value)); }

    bool Failed() const { return m_bFailed; }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
    bool m_bFailed = false;
};

// True when key is word, "_" and an index below count written as "%d"
// writes it; the index goes to *index. One test per key, whatever the count.
bool LinkKey(const char* key, size_t length, const char* word, uint32_t count, uint32_t* index)
{
    size_t wordLength = strlen(word);
    if (length < wordLength + 2 || memcmp(key, word, wordLength) != 0 || key[wordLength] != '_')
        return false;
    const char* digits = key + wordLength + 1;
    size_t digitCount = length - wordLength - 1;
    if (digitCount > 10 || (digitCount > 1 && digits[0] == '0'))
        return false;
    uint64_t value = 0;
    for (size_t i = 0; i < digitCount; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return false;
        value = value * 10 + static_cast<uint64_t>(digits[i] - '0');
    }
    if (value >= count || value > INT32_MAX)
        return false;
    *index = static_cast<uint32_t>(value);
    return true;
}

// Decodes a Base64 text into held; a text whose length is not a multiple
// of 4 gives no bytes.
void DecodeBase64(const std::string& text, std::vector<char>& held, int32_t& length)
{
    size_t capacity = text.size() / 4 * 3;
    held.assign(capacity + 1, '\0');
    int32_t decoded =
        CFLBase64Decode(text.data(), text.size(), reinterpret_cast<unsigned char*>(held.data()), capacity);
    length = decoded > 0 ? decoded : 0;
    held.resize(static_cast<size_t>(length));
    held.push_back('\0');
}

uint32_t Unsigned(const std::string& value)
{
    return wbl::DStr::atoul(value.c_str());
}

}  // namespace

void CFLReportAlarmRequest::SetData(const void* bytes, int32_t count)
{
    CFLHoldBase64(bytes, count, m_data, m_nDataLength);
}

void CFLReportAlarmRequest::SetPicData(const void* bytes, int32_t count)
{
    CFLHoldBase64(bytes, count, m_picData, m_nPicDataLength);
}

int32_t CFLReportAlarmRequest::BuildBody()
{
    if ((m_data.empty() && m_nDataLength != 0) || (m_picData.empty() && m_nPicDataLength != 0))
        return -1;
    ReportWriter out;
    out.Scratch("AlarmID", m_strAlarmID);
    out.Scratch("DeviceID", m_strDeviceID);
    out.Scratch("DeviceName", m_strDeviceName);
    out.Number("Channel", m_nChannel);
    out.Scratch("ChannelName", m_strChannelName);
    out.Scratch("Coding", m_strCoding);
    out.Number("Type", m_nType);
    out.Number("channelAlarmType", m_nChannelAlarmType);
    out.Number("Status", m_nStatus);
    out.Signed("Time", m_nTime);
    out.Number("DeviceType", m_nDeviceType);
    out.Number("AlarmLevel", m_nAlarmLevel);
    out.Whole("Message", m_strMessage);
    out.Whole("msgExtra", m_strMsgExtra);
    out.Number("count", static_cast<uint32_t>(m_nDataLength));
    out.Whole("data", m_data.empty() ? std::string() : std::string(m_data.data(), size_t(m_nDataLength)));
    out.Number("picDataLen", static_cast<uint32_t>(m_nPicDataLength));
    out.Number("Intervention", m_nIntervention);
    out.Whole("picData",
              m_picData.empty() ? std::string() : std::string(m_picData.data(), size_t(m_nPicDataLength)));
    out.Number("linkVideoCount", m_vecLinkVideos.size());
    for (size_t i = 0; i < m_vecLinkVideos.size(); ++i) {
        const ReportAlarmLinkVideo& link = m_vecLinkVideos[i];
        std::string index = "_" + std::to_string(i);
        out.Scratch("cameraid" + index, link.cameraid);
        out.Signed("alarmTime" + index, link.alarmTime);
        out.Number("lastTime" + index, link.lastTime);
    }
    if (out.Failed())
        return -1;
    m_reportBody.assign(out.Text().begin(), out.Text().end());
    m_reportBody.push_back('\0');
    m_nReportBodyLength = static_cast<int32_t>(out.Text().size());
    return 0;
}

int32_t CFLReportAlarmRequest::ParseBody(const char* body, int32_t length)
{
    if (!body)
        return -1;
    size_t n = length > 0 ? strnlen(body, static_cast<size_t>(length)) : 0;
    m_data.clear();
    m_nDataLength = 0;
    m_picData.clear();
    m_nPicDataLength = 0;
    m_reportBody.assign(body, body + n);
    m_reportBody.push_back('\0');
    m_nReportBodyLength = static_cast<int32_t>(n);
    const char* text = m_reportBody.data();

    std::string dataText;
    std::string picText;
    uint32_t linkCount = 0;
    uint32_t dataFlag = 0;
    uint32_t picFlag = 0;
    ReportAlarmLinkVideo current;
    size_t pos = 0;
    while (pos < n) {
        const char* start = text + pos;
        const char* amp = static_cast<const char*>(memchr(start, '&', n - pos));
        bool last = !amp || amp == start;
        size_t pieceLength = last ? n - pos : static_cast<size_t>(amp - start);
        // The piece buffer holds the body's length with its zero.
        if (pieceLength > n - 1)
            pieceLength = n - 1;
        const char* eq = static_cast<const char*>(memchr(start, '=', pieceLength));
        if (eq) {
            const char* key = start;
            size_t keyLength = static_cast<size_t>(eq - start);
            CFLTrimSpan(&key, &keyLength);
            std::string value(eq + 1, start + pieceLength);
            uint32_t index = 0;
            if (CFLKeyIs(key, keyLength, "AlarmID"))
                m_strAlarmID = value;
            else if (CFLKeyIs(key, keyLength, "DeviceID"))
                m_strDeviceID = value;
            else if (CFLKeyIs(key, keyLength, "DeviceName"))
                m_strDeviceName = value;
            else if (CFLKeyIs(key, keyLength, "Channel"))
                m_nChannel = Unsigned(value);
            else if (CFLKeyIs(key, keyLength, "ChannelName"))
                m_strChannelName = value;
            else if (CFLKeyIs(key, keyLength, "Coding"))
                m_strCoding = value;
            else if (CFLKeyIs(key, keyLength, "Type"))
                m_nType = Unsigned(value);
            else if (CFLKeyIs(key, keyLength, "channelAlarmType"))
                m_nChannelAlarmType = Unsigned(value);
            else if (CFLKeyIs(key, keyLength, "Status"))
                m_nStatus = Unsigned(value);
            else if (CFLKeyIs(key, keyLength, "Time"))
                m_nTime = wbl::DStr::asInt64(value.c_str());
            else if (CFLKeyIs(key, keyLength, "DeviceType"))
                m_nDeviceType = Unsigned(value);
            else if (CFLKeyIs(key, keyLength, "AlarmLevel"))
                m_nAlarmLevel = Unsigned(value);
            else if (CFLKeyIs(key, keyLength, "Message"))
                m_strMessage = value;
            else if (CFLKeyIs(key, keyLength, "msgExtra"))
                m_strMsgExtra = value;
            else if (CFLKeyIs(key, keyLength, "count"))
                dataFlag = Unsigned(value);
            else if (CFLKeyIs(key, keyLength, "data"))
                dataText = value;
            else if (CFLKeyIs(key, keyLength, "picDataLen"))
                picFlag = Unsigned(value);
            else if (CFLKeyIs(key, keyLength, "Intervention"))
                m_nIntervention = Unsigned(value);
            else if (CFLKeyIs(key, keyLength, "picData"))
                picText = value;
            else if (CFLKeyIs(key, keyLength, "linkVideoCount"))
                linkCount = Unsigned(value);
            else if (LinkKey(key, keyLength, "cameraid", linkCount, &index))
                current.cameraid = value;
            else if (LinkKey(key, keyLength, "alarmTime", linkCount, &index))
                current.alarmTime = wbl::DStr::asInt64(value.c_str());
            else if (LinkKey(key, keyLength, "lastTime", linkCount, &index)) {
                current.lastTime = static_cast<uint32_t>(wbl::DStr::atoi(value.c_str()));
                m_vecLinkVideos.push_back(current);
                current = ReportAlarmLinkVideo();
            }
        }
        if (last)
            break;
        pos = static_cast<size_t>(amp - text) + 1;
    }
    if (dataFlag != 0 && !dataText.empty())
        DecodeBase64(dataText, m_data, m_nDataLength);
    if (picFlag != 0 && !picText.empty())
        DecodeBase64(picText, m_picData, m_nPicDataLength);
    return 0;
}

const CFLPacketDescriptor CFLReportAlarmDescriptor =
    CFLDescribe<CFLReportAlarmRequest, CFLReportAlarmResponse>();
