#include "cfl/further/CFLWebCascadeForm.h"

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"
#include "wbl/str/DStr.h"

namespace {

const char kWebFormType[] = "application/x-www-form-urlencoded;charset=UTF-8";

const CFLUrlField kWebXmlFields[] = {
    CFL_URL_FIELD(CFLWebXmlRequest, "domainId", m_nDomainId),
    CFL_URL_FIELD(CFLWebXmlRequest, "sessionId", m_nSessionId),
    CFL_URL_CUSTOM("xmlInfo", CFLHeapUrlBody::WriteData<CFLWebXmlRequest>,
                   CFLHeapUrlBody::ReadData<CFLWebXmlRequest>, CFL_URL_WHOLE | CFL_URL_RAW),
};

const CFLUrlField kWebOrgXmlFields[] = {
    CFL_URL_FIELD(CFLWebXmlRequest, "domainId", m_nDomainId),
    CFL_URL_FIELD(CFLWebXmlRequest, "sessionId", m_nSessionId),
    CFL_URL_FIELD(CFLWebXmlRequest, "orgCode", m_szOrgCode),
    CFL_URL_CUSTOM("xmlInfo", CFLHeapUrlBody::WriteData<CFLWebXmlRequest>,
                   CFLHeapUrlBody::ReadData<CFLWebXmlRequest>, CFL_URL_WHOLE | CFL_URL_RAW),
};

// The text pair's key is the operation's own, written by hand after these.
const CFLUrlField kSessionFirstFields[] = {
    CFL_URL_FIELD(CFLWebInlineRequest, "sessionId", m_nSessionId),
    CFL_URL_FIELD(CFLWebInlineRequest, "domainId", m_nDomainId),
};

const CFLUrlField kDomainFirstFields[] = {
    CFL_URL_FIELD(CFLWebInlineRequest, "domainId", m_nDomainId),
    CFL_URL_FIELD(CFLWebInlineRequest, "sessionId", m_nSessionId),
};

}  // namespace

const CFLUrlForm CFLWebXmlRequest::kXmlForm = CFLMakeUrlForm(kWebXmlFields, 0, 1024);
const CFLUrlForm CFLWebXmlRequest::kOrgXmlForm = CFLMakeUrlForm(kWebOrgXmlFields, 0, 1024);
const CFLUrlForm CFLWebInlineRequest::kSessionFirst =
    CFLMakeUrlForm(kSessionFirstFields, 0, 1024, CFL_FORM_AMP_AFTER_LAST);
const CFLUrlForm CFLWebInlineRequest::kDomainFirst =
    CFLMakeUrlForm(kDomainFirstFields, 0, 1024, CFL_FORM_AMP_AFTER_LAST);

void CFLWebFormRequest::StartWebForm()
{
    wbl::DStr::sprintf_x(m_szRequestURI, sizeof(m_szRequestURI), "http://%s%s", m_szServerAddress, m_pPath);
    m_nContentType = 0;
    wbl::DStr::strcpy_x(m_szContentType, sizeof(m_szContentType), kWebFormType);
}

int32_t CFLWebXmlRequest::Encode()
{
    StartWebForm();
    return SerializeMessage();
}

int32_t CFLWebInlineRequest::Encode()
{
    StartWebForm();
    size_t length = strnlen(m_szText, sizeof(m_szText));
    if (!CFLIsSafeUrlValue(m_szText, length))
        return -1;
    m_body[0] = '\0';
    m_nBodyLength = 0;
    std::string text;
    if (CFLUrlFormAppend(*m_pForm, this, text) < 0)
        return -1;
    text += m_pTextKey;
    text += '=';
    text.append(m_szText, length);
    if (text.size() >= sizeof(m_body))
        return -1;
    memcpy(m_body, text.c_str(), text.size() + 1);
    m_nBodyLength = static_cast<int32_t>(text.size());
    m_nContentLength = m_nBodyLength;
    m_nContentType = 0;
    return SerializeMessage();
}

int32_t CFLWebResultResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    CFLCopyText(m_szResult, m_body, strnlen(m_body, static_cast<size_t>(m_nBodyLength)));
    return result;
}
