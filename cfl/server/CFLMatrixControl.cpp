#include "cfl/server/CFLMatrixControl.h"

#include <cstring>
#include <vector>

namespace {

const CFLUrlField kMatrixControlFields[] = {
    CFL_URL_FIELD(CFLMatrixControlRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLMatrixControlRequest, "matrixId", m_szMatrixId),
    CFL_URL_FIELD(CFLMatrixControlRequest, "type", m_nType),
    CFL_URL_FIELD(CFLMatrixControlRequest, "tvIndex", m_nTvIndex),
    CFL_URL_FIELD(CFLMatrixControlRequest, "subTvIndex", m_nSubTvIndex),
    CFL_URL_FIELD(CFLMatrixControlRequest, "splitNum", m_nSplitNum),
    CFL_URL_FIELD(CFLMatrixControlRequest, "left", m_fLeft),
    CFL_URL_FIELD(CFLMatrixControlRequest, "top", m_fTop),
    CFL_URL_FIELD(CFLMatrixControlRequest, "width", m_fWidth),
    CFL_URL_FIELD(CFLMatrixControlRequest, "height", m_fHeight),
    CFL_URL_FIELD(CFLMatrixControlRequest, "tvType", m_nTvType),
    CFL_URL_CUSTOM("task", CFLMatrixTask::WriteTask<CFLMatrixControlRequest>,
                   CFLMatrixTask::ReadTask<CFLMatrixControlRequest>, CFL_URL_WHOLE),
    CFL_URL_FIELD(CFLMatrixControlRequest, "screenId", m_nScreenId),
    CFL_URL_FIELD(CFLMatrixControlRequest, "tvWallDBId", m_nTvWallDBId),
    CFL_URL_FIELD(CFLMatrixControlRequest, "zoder", m_nZoder),
};

const CFLXmlField kMatrixControlAnswer[] = {
    CFL_XML_FIELD_F(CFLMatrixControlResponse, "session", m_nSessionValue, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLMatrixControlRequest::kForm =
    CFLMakeUrlForm(kMatrixControlFields, 1024, 1024, CFL_FORM_REFUSE_CUT);
const CFLXmlForm CFLMatrixControlResponse::kForm = CFLMakeXmlForm(kMatrixControlAnswer);

int32_t CFLMatrixControlRequest::BuildBody()
{
    if (TaskMissing())
        return -1;
    std::vector<char> text(static_cast<size_t>(GetTaskLength()) + 1024, '\0');
    int32_t length = CFLUrlFormWrite(kForm, this, text.data(), text.size());
    if (length < 0)
        return -1;
    KeepBody(text.data(), static_cast<size_t>(length));
    m_nContentLength = length;
    memset(m_body, 0, sizeof(m_body));
    m_nBodyLength = 0;
    // A small body goes with the head, so the message is whole by itself.
    if (length < HTTPCommon::kBodySize) {
        memcpy(m_body, text.data(), static_cast<size_t>(length));
        m_nBodyLength = length;
    }
    return 0;
}

int32_t CFLMatrixControlRequest::ParseBody(const char* text, int32_t length)
{
    if (!text || length < 1)
        return -1;
    TakeTask("", 0);
    SetTaskLimit(static_cast<size_t>(length) - 1);
    CFLUrlFormReadLeading(kForm, this, text, static_cast<size_t>(length), 0);
    return 0;
}

const CFLPacketDescriptor CFLMatrixControlDescriptor =
    CFLDescribe<CFLMatrixControlRequest, CFLMatrixControlResponse>();
