#include "cfl/further/CFLVqdCountAnswer.h"

#include "cfl/further/CFLFurtherForms.h"

namespace {

const CFLUrlField kVqdCountFields[] = {
    CFL_URL_FIELD_F(CFLVqdCountAnswer, "count", m_nCount, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLVqdCountAnswer, "querySession", m_nQuerySession, CFL_URL_HELPER | CFL_URL_SIGNED),
};

const CFLUrlForm kVqdCountForm =
    CFLMakeUrlForm(kVqdCountFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

}  // namespace

int32_t CFLVqdCountAnswer::Encode()
{
    if (WriteUrlFormBody(kVqdCountForm, this) < 0)
        return -1;
    m_nContentType = HTTP_CONTENT_NONE;
    m_szContentType[0] = '\0';
    return SerializeMessage();
}

int32_t CFLVqdCountAnswer::Decode(const char* bytes, int32_t length)
{
    return DecodeUrlForm(kVqdCountForm, this, bytes, length);
}
