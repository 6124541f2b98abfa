#include "cfl/CFLUselessRequest.h"

#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLUrlForm.h"

namespace {

const CFLUrlField kUselessFields[] = {
    CFL_URL_FIELD(CFLUselessRequest, "useless", m_szUseless),
};

const CFLUrlForm kUselessForm = CFLMakeUrlForm(kUselessFields);

}  // namespace

int32_t CFLUselessRequest::Encode()
{
    return EncodeUrlForm(kUselessForm, this);
}

int32_t CFLUselessRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    std::string value;
    if (CFLLooseValue(m_body, m_nBodyLength, "useless", value)) {
        size_t n = value.size() < sizeof(m_szUseless) - 1 ? value.size() : sizeof(m_szUseless) - 1;
        memcpy(m_szUseless, value.data(), n);
        m_szUseless[n] = '\0';
    }
    return result;
}
