#include "cfl/client/CFLCUMatrixControlRequest.h"

#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"
#include "wbl/str/DStr.h"

namespace {

// Numbers of the hand-read bodies are read from at most 32 characters.
constexpr size_t kNumberLimit = 32;

template <class Class>
int32_t WriteOutput(const void* object, std::string& value)
{
    value = std::to_string(static_cast<const Class*>(object)->GetOutputMask());
    return 0;
}

template <class Class>
void ReadOutput(void* object, const char* value, size_t length)
{
    static_cast<Class*>(object)->SetOutputMask(CFLPairNumber(value, length, kNumberLimit));
}

int32_t WriteTask(const void* object, std::string& value)
{
    const auto* request = static_cast<const CFLCUMatrixControlRequest*>(object);
    if (request->GetData())
        value.assign(request->GetData(), static_cast<size_t>(request->GetDataLen()));
    return 0;
}

void ReadTask(void* object, const char* value, size_t length)
{
    static_cast<CFLCUMatrixControlRequest*>(object)->TakeTask(value, length);
}

const CFLUrlField kControlFields[] = {
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "matrixId", m_szMatrixId),
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "tvIndex", m_nTvIndex),
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "screenId", m_nScreenId),
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "subTvIndex", m_nSubTvIndex),
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "splitNum", m_nSplitNum),
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "tvWallDBId", m_nTvWallDBId),
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "left", m_fLeft),
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "top", m_fTop),
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "width", m_fWidth),
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "height", m_fHeight),
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "tvType", m_nTvType),
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "tvWallVersion", m_nTvWallVersion),
    CFL_URL_CUSTOM("task", WriteTask, ReadTask, CFL_URL_WHOLE),
    CFL_URL_FIELD(CFLCUMatrixControlRequest, "zoder", m_nZoder),
};

const CFLXmlField kStartAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUMatrixStartResponse, "session", m_nSessionNumber, CFL_XML_REQUIRED),
};

const CFLXmlField kControlAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUMatrixControlResponse, "session", m_nSessionNumber, CFL_XML_REQUIRED),
};

const CFLUrlField kStopFields[] = {
    CFL_URL_FIELD(CFLCUMatrixStopRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUMatrixStopRequest, "session", m_nSessionNumber),
    CFL_URL_FIELD(CFLCUMatrixStopRequest, "matrixId", m_szMatrixId),
};

const CFLUrlField kCloseFields[] = {
    CFL_URL_FIELD(CFLCUMatrixCloseRequest, "clientid", m_nClientId),
    CFL_URL_CUSTOM("output", WriteOutput<CFLCUMatrixCloseRequest>, ReadOutput<CFLCUMatrixCloseRequest>, 0u),
    CFL_URL_FIELD(CFLCUMatrixCloseRequest, "matrixId", m_szMatrixId),
};

}  // namespace

const CFLUrlForm CFLCUMatrixControlRequest::kForm = CFLMakeUrlForm(kControlFields, 1024, 1024);
const CFLXmlForm CFLCUMatrixStartResponse::kForm = CFLMakeXmlForm(kStartAnswerFields);
const CFLXmlForm CFLCUMatrixControlResponse::kForm = CFLMakeXmlForm(kControlAnswerFields);
const CFLUrlForm CFLCUMatrixStopRequest::kForm = CFLMakeUrlForm(kStopFields, 128, 256);
const CFLUrlForm CFLCUMatrixCloseRequest::kForm = CFLMakeUrlForm(kCloseFields, 128, 256);

uint32_t CFLMatrixOutputs::GetOutputMask() const
{
    uint32_t mask = 0;
    for (uint32_t i = 0; i < 32; ++i) {
        if (m_output[i])
            mask |= 1u << i;
    }
    return mask;
}

void CFLMatrixOutputs::SetOutputMask(uint32_t mask)
{
    for (uint32_t i = 0; i < 32; ++i)
        m_output[i] = (mask >> i) & 1u;
}

void CFLMatrixTaskBody::SetData(const void* bytes, int32_t n)
{
    m_task.clear();
    m_nTaskLength = 0;
    if (!bytes || n <= 0)
        return;
    const char* text = static_cast<const char*>(bytes);
    m_task.assign(text, text + n);
    m_task.push_back('\0');
    m_nTaskLength = n;
}

void CFLMatrixTaskBody::TakeTask(const char* text, size_t length)
{
    length = strnlen(text, length);
    m_task.assign(text, text + length);
    m_task.push_back('\0');
    m_nTaskLength = static_cast<int32_t>(length);
}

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

int32_t CFLCUMatrixControlRequest::BuildBody()
{
    if (GetDataLen() != 0 && !GetData())
        return -1;
    std::vector<char> text(static_cast<size_t>(GetDataLen()) + 1024, '\0');
    int32_t length = CFLUrlFormWrite(kForm, this, text.data(), text.size());
    if (length < 0)
        return -1;
    SetBuiltBody(std::string(text.data(), static_cast<size_t>(length)));
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    m_nContentLength = length;
    // A small body goes with the head, so the message is whole by itself.
    if (length < HTTPCommon::kBodySize) {
        memcpy(m_body, text.data(), static_cast<size_t>(length) + 1);
        m_nBodyLength = length;
    }
    return 0;
}

int32_t CFLCUMatrixControlRequest::ParseBody(const char* body, int32_t length)
{
    if (!body || length < 0)
        return -1;
    TakeTask("", 0);
    // A piece is never cut: the work buffer holds the whole body.
    CFLUrlForm form = kForm;
    form.decodeBuffer = static_cast<uint32_t>(length) + 1;
    CFLUrlFormRead(form, this, body, static_cast<size_t>(length));
    return 0;
}
