#include "cfl/client/CFLCUQueryRecord.h"

#include <cstring>
#include <string>

#include "wbl/str/DStr.h"

namespace {

// The type list is built in a 1024-byte buffer, items read from at most 31
// characters.
constexpr size_t kTypeListLimit = 1023;
constexpr size_t kTypeItemLimit = 31;

int32_t WriteRecordTypes(const void* object, std::string& value)
{
    for (int32_t type : static_cast<const CFLCUQueryRecordRequest*>(object)->m_recordTypeList)
        value += std::to_string(type) + ",";
    return 0;
}

void ReadRecordTypes(void* object, const char* value, size_t length)
{
    std::vector<int32_t>& list = static_cast<CFLCUQueryRecordRequest*>(object)->m_recordTypeList;
    list.clear();
    if (length > kTypeListLimit)
        length = kTypeListLimit;
    size_t pos = 0;
    while (pos < length) {
        const char* item = value + pos;
        const char* comma = static_cast<const char*>(memchr(item, ',', length - pos));
        size_t n = comma ? static_cast<size_t>(comma - item) : length - pos;
        std::string text(item, n < kTypeItemLimit ? n : kTypeItemLimit);
        list.push_back(wbl::DStr::atoi(text.c_str()));
        pos += n + 1;
    }
}

const CFLUrlField kQueryRecordFields[] = {
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "source", m_nSource),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "_queryDiskPath", m_szQueryDiskPath),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "cardinfo", m_szCardInfo),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "_subStream", m_nSubStream),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "_beginIndex", m_nBeginIndex),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "_endIndex", m_nEndIndex),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "_alarmId", m_szAlarmId),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "flag", m_nFlag),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "nvrId", m_szNvrId),
    CFL_URL_CUSTOM("recordTypeList", WriteRecordTypes, ReadRecordTypes, 0u),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "driveNo", m_nDriveNo),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "startCluster", m_nStartCluster),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "bHint", m_nHint),
    CFL_URL_FIELD(CFLCUQueryRecordRequest, "bStreamType", m_nStreamType),
};

}  // namespace

const CFLUrlForm CFLCUQueryRecordRequest::kForm = CFLMakeUrlForm(kQueryRecordFields, 256, 256);

const CFLPacketDescriptor CFLCUQueryRecordDescriptor =
    CFLDescribe<CFLCUQueryRecordRequest, CFLCUQueryRecordResponse>();
