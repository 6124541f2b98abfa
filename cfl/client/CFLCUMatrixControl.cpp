#include "cfl/client/CFLCUMatrixControl.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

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

const CFLXmlField kControlAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUMatrixControlResponse, "session", m_nSessionNumber, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUMatrixControlRequest::kForm = CFLMakeUrlForm(kControlFields, 1024, 1024);
const CFLXmlForm CFLCUMatrixControlResponse::kForm = CFLMakeXmlForm(kControlAnswerFields);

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

const CFLPacketDescriptor CFLCUMatrixControlDescriptor =
    CFLDescribe<CFLCUMatrixControlRequest, CFLCUMatrixControlResponse>();
