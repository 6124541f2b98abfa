#include "cfl/client/CFLCULogout.h"

namespace {

const CFLUrlField kLogoutFields[] = {
    CFL_URL_FIELD(CFLCULogoutRequest, "id", m_nUserId),
};

}  // namespace

const CFLUrlForm CFLCULogoutRequest::kForm = CFLMakeUrlForm(kLogoutFields, 128, 128);

CFLCULogoutRequest::CFLCULogoutRequest()
{
    m_nOperation = 42;
}

int32_t CFLCULogoutRequest::Encode()
{
    return EncodeUrlForm(kForm, this);
}

int32_t CFLCULogoutRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeUrlForm(kForm, this, bytes, length);
}

CFLCULogoutResponse::CFLCULogoutResponse()
{
    m_nOperation = 42;
}

int32_t CFLCULogoutResponse::Encode()
{
    if (WriteEmptyXmlBody() < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLCULogoutResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    if (ReadEmptyXmlBody(true) < 0)
        return -1;
    return result;
}
