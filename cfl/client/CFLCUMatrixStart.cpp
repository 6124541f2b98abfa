#include "cfl/client/CFLCUMatrixStart.h"

#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"
#include "wbl/str/DStr.h"

namespace {

const CFLXmlField kStartAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUMatrixStartResponse, "session", m_nSessionNumber, CFL_XML_REQUIRED),
};

}  // namespace

const CFLXmlForm CFLCUMatrixStartResponse::kForm = CFLMakeXmlForm(kStartAnswerFields);

int32_t CFLCUMatrixStartRequest::BuildBody()
{
    if (GetDataLen() != 0 && !GetData())
        return -1;
    if (!CFLIsSafeUrlValue(m_szMatrixId, strnlen(m_szMatrixId, sizeof(m_szMatrixId))))
        return -1;
    char head[1024];
    wbl::DStr::sprintf_x(head, sizeof(head), "clientid=%u&matrixId=%s&output=%u&task=", m_nClientId,
                         m_szMatrixId, GetOutputMask());
    std::string text(head);
    // The task runs to the end of the body, so it goes as it is.
    if (GetData())
        text.append(GetData(), strnlen(GetData(), static_cast<size_t>(GetDataLen())));
    SetBuiltBody(text);
    return 0;
}

int32_t CFLCUMatrixStartRequest::ParseBody(const char* body, int32_t length)
{
    if (!body || length < 0)
        return -1;
    size_t n = strnlen(body, static_cast<size_t>(length));
    TakeTask("", 0);
    // The task is the fourth piece and runs to the end, "&" and all.
    auto read = [this](const char* key, size_t keyLength, const char* value, size_t valueLength) {
        if (CFLKeyIs(key, keyLength, "clientid"))
            m_nClientId = CFLPairNumber(value, valueLength, kNumberLimit);
        else if (CFLKeyIs(key, keyLength, "matrixId"))
            CFLCopyText(m_szMatrixId, value, valueLength);
        else if (CFLKeyIs(key, keyLength, "output"))
            SetOutputMask(CFLPairNumber(value, valueLength, kNumberLimit));
        else if (CFLKeyIs(key, keyLength, "task"))
            TakeTask(value, valueLength);
    };
    CFLForEachLeadingPair(body, n, 4, read);
    return 0;
}

const CFLPacketDescriptor CFLCUMatrixStartDescriptor =
    CFLDescribe<CFLCUMatrixStartRequest, CFLCUMatrixStartResponse>();
