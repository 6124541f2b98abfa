#include "cfl/further/CFLTransferAlarm.h"

#include <cstring>

#include "cfl/CFLBase64.h"

namespace {

using TransferAlarm = CFLTransferAlarmRequest;

int32_t WriteTransferData(const void* object, std::string& value)
{
    value = static_cast<const TransferAlarm*>(object)->m_strDataText;
    return 0;
}

void ReadTransferData(void* object, const char* value, size_t length)
{
    static_cast<TransferAlarm*>(object)->m_strDataText.assign(value, length);
}

int32_t WriteTransferPicture(const void* object, std::string& value)
{
    value = static_cast<const TransferAlarm*>(object)->m_strPictureText;
    return 0;
}

void ReadTransferPicture(void* object, const char* value, size_t length)
{
    static_cast<TransferAlarm*>(object)->m_strPictureText.assign(value, length);
}

const CFLUrlField kRetransNameFields[] = {
    CFL_URL_FIELD_F(CFLRetransName, "retransName", strName, CFL_URL_WHOLE),
};

const CFLUrlList kRetransNames =
    CFLMakeIndexedList<&TransferAlarm::m_vecRetransNames>(kRetransNameFields, "retransCount");

const CFLUrlField kTransferAlarmFields[] = {
    CFL_URL_FIELD(TransferAlarm, "srcId", m_nSrcId),
    CFL_URL_FIELD(TransferAlarm, "username", m_szUserName),
    CFL_URL_FIELD(TransferAlarm, "dstId", m_nDstId),
    CFL_URL_FIELD_F(TransferAlarm, "handle", m_nHandle, CFL_URL_SIGNED),
    CFL_URL_FIELD(TransferAlarm, "alarmChkMessage", m_szAlarmChkMessage),
    CFL_URL_FIELD(TransferAlarm, "AlarmID", m_strAlarmID),
    CFL_URL_FIELD(TransferAlarm, "DeviceID", m_strDeviceID),
    CFL_URL_FIELD(TransferAlarm, "DeviceName", m_strDeviceName),
    CFL_URL_FIELD(TransferAlarm, "Channel", m_nChannel),
    CFL_URL_FIELD(TransferAlarm, "ChannelName", m_strChannelName),
    CFL_URL_FIELD(TransferAlarm, "Coding", m_strCoding),
    CFL_URL_FIELD(TransferAlarm, "Type", m_nType),
    CFL_URL_FIELD(TransferAlarm, "channelAlarmType", m_nChannelAlarmType),
    CFL_URL_FIELD(TransferAlarm, "Status", m_nStatus),
    CFL_URL_FIELD(TransferAlarm, "Time", m_nTime),
    CFL_URL_FIELD(TransferAlarm, "DeviceType", m_nDeviceType),
    CFL_URL_FIELD(TransferAlarm, "AlarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD(TransferAlarm, "count", m_nCount),
    CFL_URL_CUSTOM("data", WriteTransferData, ReadTransferData, CFL_URL_WHOLE),
    CFL_URL_FIELD(TransferAlarm, "picDataLen", m_nPicDataLen),
    CFL_URL_CUSTOM("picData", WriteTransferPicture, ReadTransferPicture, CFL_URL_WHOLE),
    CFL_URL_FIELD_F(TransferAlarm, "Message", m_strMessage, CFL_URL_WHOLE),
    CFL_URL_LIST(kRetransNames),
};

void KeepBase64(const void* bytes, uint32_t length, std::vector<char>& held, uint32_t& heldLength)
{
    held.clear();
    heldLength = 0;
    if (!bytes || length == 0)
        return;
    std::string text = CFLBase64Encode(bytes, length);
    held.assign(text.begin(), text.end());
    held.push_back('\0');
    heldLength = static_cast<uint32_t>(text.size());
}

// Decodes a Base64 text into held (at most capacity bytes); returns the bytes.
uint32_t DecodeBase64Into(const std::string& text, size_t capacity, std::vector<char>& held)
{
    size_t n = strnlen(text.c_str(), text.size());
    held.assign(capacity + 1, '\0');
    int32_t decoded =
        CFLBase64Decode(text.data(), n, reinterpret_cast<unsigned char*>(held.data()), capacity);
    return decoded > 0 ? static_cast<uint32_t>(decoded) : 0;
}

}  // namespace

// Pairs are formatted through 1024 bytes; the peers' trailing "&" stays.
const CFLUrlForm CFLTransferAlarmRequest::kBodyForm =
    CFLMakeUrlForm(kTransferAlarmFields, 1024, 1024, CFL_FORM_AMP_AFTER_LAST);

void CFLTransferAlarmRequest::SetAlarmData(const void* bytes, uint32_t length)
{
    KeepBase64(bytes, length, m_data, m_nDataLength);
}

void CFLTransferAlarmRequest::SetPictureData(const void* bytes, uint32_t length)
{
    KeepBase64(bytes, length, m_picture, m_nPictureLength);
}

int32_t CFLTransferAlarmRequest::BuildTransferAlarmBody()
{
    if ((m_nDataLength != 0 && m_data.empty()) || (m_nPictureLength != 0 && m_picture.empty()))
        return -1;
    m_nCount = m_nDataLength;
    m_nPicDataLen = m_nPictureLength;
    m_strDataText.assign(m_data.empty() ? "" : m_data.data());
    m_strPictureText.assign(m_picture.empty() ? "" : m_picture.data());
    std::string text;
    int32_t result = CFLUrlFormAppend(kBodyForm, this, text);
    m_strDataText.clear();
    m_strPictureText.clear();
    if (result < 0)
        return -1;
    m_nBuiltLength = static_cast<int32_t>(text.size());
    m_built.assign(text.c_str(), text.c_str() + text.size() + 1);
    return 0;
}

int32_t CFLTransferAlarmRequest::ParseTransferAlarmBody(const char* text, int32_t length)
{
    if (!text || length < 0)
        return -1;
    m_built.assign(text, text + length);
    m_built.push_back('\0');
    m_nBuiltLength = length + 1;
    m_data.clear();
    m_picture.clear();
    m_nDataLength = 0;
    m_nPictureLength = 0;
    m_nCount = 0;
    m_nPicDataLen = 0;
    m_strDataText.clear();
    m_strPictureText.clear();
    CFLUrlFormReadLeading(kBodyForm, this, text, static_cast<size_t>(length), 0);
    size_t capacity = static_cast<size_t>(length);
    if (m_nCount != 0 && !m_strDataText.empty())
        m_nDataLength = DecodeBase64Into(m_strDataText, capacity, m_data);
    if (m_nPicDataLen != 0 && !m_strPictureText.empty())
        m_nPictureLength = DecodeBase64Into(m_strPictureText, capacity, m_picture);
    m_strDataText.clear();
    m_strPictureText.clear();
    return 0;
}

const CFLPacketDescriptor CFLTransferAlarmDescriptor =
    CFLDescribe<CFLTransferAlarmRequest, CFLTransferAlarmResponse>();
