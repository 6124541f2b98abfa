#include "cfl/server/CFLMatrixStart.h"

#include <vector>

namespace {

const CFLUrlField kMatrixStartFields[] = {
    CFL_URL_FIELD(CFLMatrixStartRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLMatrixStartRequest, "matrixId", m_szMatrixId),
    CFL_URL_CUSTOM("output", CFLMatrixOutputFlags::Write<CFLMatrixStartRequest>,
                   CFLMatrixOutputFlags::Read<CFLMatrixStartRequest>, 0u),
    CFL_URL_CUSTOM("task", CFLMatrixTask::WriteTask<CFLMatrixStartRequest>,
                   CFLMatrixTask::ReadTask<CFLMatrixStartRequest>, CFL_URL_WHOLE | CFL_URL_RAW),
};

const CFLXmlField kMatrixStartAnswer[] = {
    CFL_XML_FIELD_F(CFLMatrixStartResponse, "session", m_nSessionValue, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLMatrixStartRequest::kForm =
    CFLMakeUrlForm(kMatrixStartFields, 1024, 1024, CFL_FORM_REFUSE_CUT);
const CFLXmlForm CFLMatrixStartResponse::kForm = CFLMakeXmlForm(kMatrixStartAnswer);

int32_t CFLMatrixStartRequest::BuildBody()
{
    if (TaskMissing())
        return -1;
    std::vector<char> text(static_cast<size_t>(GetTaskLength()) + 1024, '\0');
    int32_t length = CFLUrlFormWrite(kForm, this, text.data(), text.size());
    if (length < 0)
        return -1;
    KeepBody(text.data(), static_cast<size_t>(length));
    return 0;
}

int32_t CFLMatrixStartRequest::ParseBody(const char* text, int32_t length)
{
    if (!text || length < 1)
        return -1;
    TakeTask("", 0);
    SetTaskLimit(static_cast<size_t>(length) - 1);
    CFLUrlFormReadLeading(kForm, this, text, static_cast<size_t>(length), 4);
    return 0;
}

const CFLPacketDescriptor CFLMatrixStartDescriptor =
    CFLDescribe<CFLMatrixStartRequest, CFLMatrixStartResponse>();
