#include "cfl/further/CFLCUGetDeviceTree.h"

#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"

namespace {

// The ids travel joined by "$" inside one URL-form value: an id holding
// "$" would split into two, so such ids are refused.
int32_t WriteDevIdList(const void* object, std::string& value)
{
    const auto* packet = static_cast<const CFLCUGetDeviceTreeRequest*>(object);
    int32_t count = packet->m_nCount < CFLCUGetDeviceTreeRequest::kMaxIds
                        ? packet->m_nCount
                        : CFLCUGetDeviceTreeRequest::kMaxIds;
    value.clear();
    for (int32_t i = 0; i < count; ++i) {
        const char* id = packet->m_szDevIds[i];
        size_t length = strnlen(id, sizeof(packet->m_szDevIds[i]));
        if (memchr(id, '$', length) || !CFLIsSafeUrlValue(id, length))
            return -1;
        if (i > 0)
            value += '$';
        value.append(id, length);
    }
    return 0;
}

// Needs the count read before it, as the writer puts it.
void ReadDevIdList(void* object, const char* value, size_t length)
{
    auto* packet = static_cast<CFLCUGetDeviceTreeRequest*>(object);
    int32_t count = packet->m_nCount < CFLCUGetDeviceTreeRequest::kMaxIds
                        ? packet->m_nCount
                        : CFLCUGetDeviceTreeRequest::kMaxIds;
    if (length > 9599)
        length = 9599;
    size_t pos = 0;
    for (int32_t i = 0; i < count; ++i) {
        const char* start = value + pos;
        const char* dollar = static_cast<const char*>(memchr(start, '$', length - pos));
        size_t end = dollar ? static_cast<size_t>(dollar - value) : length;
        CFLCopyText(packet->m_szDevIds[i], start, end - pos);
        if (!dollar)
            break;
        pos = end + 1;
    }
}

const CFLUrlField kDeviceTreeFields[] = {
    CFL_URL_FIELD(CFLCUGetDeviceTreeRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUGetDeviceTreeRequest, "compresstype", m_nCompressType),
    CFL_URL_FIELD(CFLCUGetDeviceTreeRequest, "count", m_nCount),
    CFL_URL_CUSTOM("devid", WriteDevIdList, ReadDevIdList, 0u),
};

}  // namespace

const CFLUrlForm CFLCUGetDeviceTreeRequest::kForm = CFLMakeUrlForm(kDeviceTreeFields, 9728, 9728);

const CFLPacketDescriptor CFLCUGetDeviceTreeDescriptor =
    CFLDescribe<CFLCUGetDeviceTreeRequest, CFLCUGetDeviceTreeResponse>();
