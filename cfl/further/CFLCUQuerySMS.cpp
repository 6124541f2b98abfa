#include "cfl/further/CFLCUQuerySMS.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"

namespace {

const CFLUrlField kCUQuerySMSFields[] = {
    CFL_URL_FIELD(CFLCUQuerySMSRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUQuerySMSRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLCUQuerySMSRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLCUQuerySMSRequest, "deviceCode", m_szDeviceCode),
};

}  // namespace

const CFLUrlForm CFLCUQuerySMSRequest::kForm = CFLMakeUrlForm(kCUQuerySMSFields, 1024, 1024);

namespace {

const CFLUrlField kQuerySMSAnswer[] = {
    CFL_URL_FIELD(CFLCUQuerySMSResponse, "count", m_nDataLen),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLCUQuerySMSResponse>,
                   CFLHeapUrlBody::ReadData<CFLCUQuerySMSResponse>, CFL_URL_WHOLE),
};

}  // namespace

const CFLUrlForm CFLCUQuerySMSResponse::kBodyForm = CFLMakeUrlForm(kQuerySMSAnswer, 1024, 1024);

int32_t CFLCUQuerySMSResponse::ParseBody(const char* text, int32_t length)
{
    if (!text || length < 0)
        return -1;
    SetData(0, nullptr);
    const size_t size = static_cast<size_t>(length);
    CFLForEachPairInline(text, strnlen(text, size), size,
                         [this](const char* key, size_t keyLength, const char* value, size_t valueLength) {
                             if (CFLKeyIs(key, keyLength, "count"))
                                 m_nDataLen = static_cast<uint32_t>(
                                     strtoul(std::string(value, valueLength).c_str(), nullptr, 10));
                             else if (CFLKeyIs(key, keyLength, "data"))
                                 ReadData<CFLCUQuerySMSResponse>(this, value, valueLength);
                         });
    // The length the sender states, but never past the copy: a reader of
    // GetDataLength bytes stays within the data held.
    const char* data = GetData();
    const uint32_t held = data ? static_cast<uint32_t>(strlen(data)) : 0;
    if (m_nDataLen > held)
        m_nDataLen = held;
    return 0;
}

const CFLPacketDescriptor CFLCUQuerySMSDescriptor =
    CFLDescribe<CFLCUQuerySMSRequest, CFLCUQuerySMSResponse>();
