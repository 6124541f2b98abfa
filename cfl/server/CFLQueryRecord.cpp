#include "cfl/server/CFLQueryRecord.h"

#include <cstring>

#include "wbl/str/DStr.h"

namespace {

int32_t WriteRecordTypes(const void* packet, std::string& value)
{
    for (int32_t type : static_cast<const CFLQueryRecordRequest*>(packet)->m_recordTypeList)
        value += std::to_string(type) + ",";
    // A longer text would go out cut; refused instead.
    return value.size() <= CFLQueryRecordRequest::kListLimit ? 0 : -1;
}

// Every item a comma closes is appended; text after the last comma is not
// an item.
void ReadRecordTypes(void* packet, const char* value, size_t length)
{
    auto& list = static_cast<CFLQueryRecordRequest*>(packet)->m_recordTypeList;
    std::string text(value, strnlen(value, length < CFLQueryRecordRequest::kListLimit
                                               ? length
                                               : CFLQueryRecordRequest::kListLimit));
    size_t start = 0;
    for (size_t comma = text.find(',', start); comma != std::string::npos; comma = text.find(',', start)) {
        std::string item = text.substr(start, comma - start < 31 ? comma - start : 31);
        list.push_back(wbl::DStr::atoi(item.c_str()));
        start = comma + 1;
    }
}

const CFLUrlField kQueryRecordFields[] = {
    CFL_URL_FIELD(CFLQueryRecordRequest, "id", m_nIdValue),
    CFL_URL_FIELD(CFLQueryRecordRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLQueryRecordRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLQueryRecordRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLQueryRecordRequest, "source", m_nSource),
    CFL_URL_FIELD(CFLQueryRecordRequest, "type", m_nType),
    CFL_URL_FIELD(CFLQueryRecordRequest, "_queryDiskPath", m_szQueryDiskPath),
    CFL_URL_FIELD(CFLQueryRecordRequest, "cardinfo", m_szCardInfo),
    CFL_URL_FIELD(CFLQueryRecordRequest, "_subStream", m_nSubStream),
    CFL_URL_FIELD(CFLQueryRecordRequest, "_beginIndex", m_nBeginIndex),
    CFL_URL_FIELD(CFLQueryRecordRequest, "_endIndex", m_nEndIndex),
    CFL_URL_FIELD(CFLQueryRecordRequest, "_streamIds", m_szStreamIds),
    CFL_URL_FIELD(CFLQueryRecordRequest, "remoteChnlIP", m_szRemoteChnlIp),
    CFL_URL_CUSTOM("recordTypeList", WriteRecordTypes, ReadRecordTypes, 0u),
    CFL_URL_FIELD(CFLQueryRecordRequest, "flag", m_nFlag),
};

}  // namespace

const CFLUrlForm CFLQueryRecordRequest::kForm = CFLServerForm(kQueryRecordFields, 192, 1024);

const CFLPacketDescriptor CFLQueryRecordDescriptor =
    CFLDescribe<CFLQueryRecordRequest, CFLQueryRecordResponse>();
