#include "cfl/client/CFLReportAlarm.h"

#include <cstring>
#include <iterator>

#include "cfl/CFLBase64.h"
#include "cfl/CFLBodyText.h"
#include "cfl/CFLUrlForm.h"
#include "wbl/str/DDecimal.h"

namespace {

// Holds n bytes of text and a zero.
void HoldTerminated(std::vector<char>& held, const char* text, size_t n)
{
    held.reserve(n + 1);
    held.assign(text, text + n);
    held.push_back('\0');
}

// One link-video record: "<key>_<index>" after "linkVideoCount".
const CFLUrlField kLinkVideoFields[] = {
    CFL_URL_FIELD(ReportAlarmLinkVideo, "cameraid", cameraid),
    CFL_URL_FIELD(ReportAlarmLinkVideo, "alarmTime", alarmTime),
    CFL_URL_FIELD(ReportAlarmLinkVideo, "lastTime", lastTime),
};

const CFLUrlList kLinkVideos =
    CFLMakeIndexedList<&CFLReportAlarmRequest::m_vecLinkVideos>(kLinkVideoFields, "linkVideoCount");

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

// held holds a Base64 text as read and flag the number read with it: held
// becomes the decoded bytes and a zero, flag their number. A flag of 0, an
// empty text or one whose length is not a multiple of 4 gives no bytes (an
// empty held for the first two).
void DecodeHeldBase64(std::vector<char>& held, int32_t& flag)
{
    std::vector<char> text;
    text.swap(held);
    const bool decode = flag != 0 && !text.empty();
    flag = 0;
    if (!decode)
        return;
    size_t capacity = text.size() / 4 * 3;
    held.assign(capacity + 1, '\0');
    int32_t decoded =
        CFLBase64Decode(text.data(), text.size(), reinterpret_cast<unsigned char*>(held.data()), capacity);
    flag = decoded > 0 ? decoded : 0;
    held.resize(static_cast<size_t>(flag));
    held.push_back('\0');
}

// The link-video records of a body being read: the pairs of a record go to
// the one being filled, whatever index below the count they name, and
// "lastTime" adds it to the list.
struct LinkVideoReader {
    std::vector<ReportAlarmLinkVideo>* list;
    uint32_t count;
    ReportAlarmLinkVideo current;
};

void ReadLinkVideoPair(void* context, const char* key, size_t keyLength, const char* value,
                       size_t valueLength)
{
    auto* links = static_cast<LinkVideoReader*>(context);
    uint32_t index = 0;
    if (CFLKeyIs(key, keyLength, "linkVideoCount")) {
        links->count = wbl::DDecimal::Read(value, valueLength).ToU32();
    } else if (LinkKey(key, keyLength, "cameraid", links->count, &index)) {
        links->current.cameraid.assign(value, valueLength);
    } else if (LinkKey(key, keyLength, "alarmTime", links->count, &index)) {
        links->current.alarmTime = wbl::DDecimal::Read(value, valueLength).ToI64();
    } else if (LinkKey(key, keyLength, "lastTime", links->count, &index)) {
        links->current.lastTime = static_cast<uint32_t>(wbl::DDecimal::Read(value, valueLength).ToI32());
        links->list->push_back(links->current);
        links->current = ReportAlarmLinkVideo();
    }
}

}  // namespace

// Every pair is followed by "&". Texts and numbers go through a 1024-byte
// pair scratch; the free texts and the Base64 data are written whole.
const CFLUrlField CFLReportAlarmRequest::kFields[] = {
    CFL_URL_FIELD(CFLReportAlarmRequest, "AlarmID", m_strAlarmID),
    CFL_URL_FIELD(CFLReportAlarmRequest, "DeviceID", m_strDeviceID),
    CFL_URL_FIELD(CFLReportAlarmRequest, "DeviceName", m_strDeviceName),
    CFL_URL_FIELD(CFLReportAlarmRequest, "Channel", m_nChannel),
    CFL_URL_FIELD(CFLReportAlarmRequest, "ChannelName", m_strChannelName),
    CFL_URL_FIELD(CFLReportAlarmRequest, "Coding", m_strCoding),
    CFL_URL_FIELD(CFLReportAlarmRequest, "Type", m_nType),
    CFL_URL_FIELD(CFLReportAlarmRequest, "channelAlarmType", m_nChannelAlarmType),
    CFL_URL_FIELD(CFLReportAlarmRequest, "Status", m_nStatus),
    CFL_URL_FIELD(CFLReportAlarmRequest, "Time", m_nTime),
    CFL_URL_FIELD(CFLReportAlarmRequest, "DeviceType", m_nDeviceType),
    CFL_URL_FIELD(CFLReportAlarmRequest, "AlarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD_F(CFLReportAlarmRequest, "Message", m_strMessage, CFL_URL_WHOLE),
    CFL_URL_FIELD_F(CFLReportAlarmRequest, "msgExtra", m_strMsgExtra, CFL_URL_WHOLE),
    CFL_URL_FIELD(CFLReportAlarmRequest, "count", m_nDataLength),
    CFL_URL_CUSTOM(
        "data",
        [](const void* object, std::string& value) -> int32_t {
            const auto* report = static_cast<const CFLReportAlarmRequest*>(object);
            if (!report->m_data.empty())
                value.assign(report->m_data.data(), static_cast<size_t>(report->m_nDataLength));
            return 0;
        },
        [](void* object, const char* value, size_t length) {
            static_cast<CFLReportAlarmRequest*>(object)->m_data.assign(value, value + length);
        },
        CFL_URL_WHOLE),
    CFL_URL_FIELD(CFLReportAlarmRequest, "picDataLen", m_nPicDataLength),
    CFL_URL_FIELD(CFLReportAlarmRequest, "Intervention", m_nIntervention),
    CFL_URL_CUSTOM(
        "picData",
        [](const void* object, std::string& value) -> int32_t {
            const auto* report = static_cast<const CFLReportAlarmRequest*>(object);
            if (!report->m_picData.empty())
                value.assign(report->m_picData.data(), static_cast<size_t>(report->m_nPicDataLength));
            return 0;
        },
        [](void* object, const char* value, size_t length) {
            static_cast<CFLReportAlarmRequest*>(object)->m_picData.assign(value, value + length);
        },
        CFL_URL_WHOLE),
    CFL_URL_LIST(kLinkVideos),
};

const CFLUrlForm CFLReportAlarmRequest::kForm =
    CFLMakeUrlForm(CFLReportAlarmRequest::kFields, 1024, CFL_URL_DEFAULT_BUFFER, CFL_FORM_AMP_AFTER_LAST);

// Read with all fields but the link list, whose records LinkVideoReader
// reads; values keep their blanks.
const CFLUrlForm CFLReportAlarmRequest::kReadForm = {
    CFLReportAlarmRequest::kFields, static_cast<uint32_t>(std::size(CFLReportAlarmRequest::kFields) - 1), 0,
    CFL_URL_DEFAULT_BUFFER, CFL_FORM_KEEP_VALUE_BLANKS};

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
    std::string text;
    if (CFLUrlFormAppend(kForm, this, text) < 0)
        return -1;
    m_bBodyInPlace = false;
    HoldTerminated(m_reportBody, text.data(), text.size());
    m_nReportBodyLength = static_cast<int32_t>(text.size());
    return 0;
}

int32_t CFLReportAlarmRequest::ParseBody(const char* body, int32_t length)
{
    if (!body)
        return -1;
    // A zero byte ends the body.
    const size_t n = strnlen(body, length > 0 ? static_cast<size_t>(length) : 0);
    m_data.clear();
    m_nDataLength = 0;
    m_picData.clear();
    m_nPicDataLength = 0;

    // The pieces are cut to the body's length less one, as the peers' piece
    // buffer of the body's length with its zero does: a body of one piece
    // loses its last byte.
    CFLUrlForm form = kReadForm;
    form.decodeBuffer = static_cast<uint32_t>(n);
    LinkVideoReader links{&m_vecLinkVideos, 0, {}};
    CFLUrlFormRead(form, this, body, n, ReadLinkVideoPair, &links);

    // "count" and "picDataLen" only say whether the Base64 text they go with
    // is decoded; the lengths become the decoded bytes'.
    DecodeHeldBase64(m_data, m_nDataLength);
    DecodeHeldBase64(m_picData, m_nPicDataLength);
    // Held last: the body may be the one held before.
    if (body == m_body && n < static_cast<size_t>(HTTPCommon::kBodySize) && body[n] == '\0') {
        // The packet's own body lives as long as the packet: no copy.
        m_bBodyInPlace = true;
        m_reportBody.clear();
    } else {
        m_bBodyInPlace = false;
        HoldTerminated(m_reportBody, body, n);
    }
    m_nReportBodyLength = static_cast<int32_t>(n);
    return 0;
}

const CFLPacketDescriptor CFLReportAlarmDescriptor =
    CFLDescribe<CFLReportAlarmRequest, CFLReportAlarmResponse>();
