#include "cfl/client/CFLCUQueryFile.h"

namespace {

const CFLUrlField kQueryFileFields[] = {
    CFL_URL_FIELD(CFLCUQueryFileRequest, "id", m_nId),
};

const CFLXmlField kQueryFileAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUQueryFileResponse, "lanUrl", m_szLanUrl, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUQueryFileResponse, "wanUrl", m_szWanUrl, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUQueryFileRequest::kForm = CFLMakeUrlForm(kQueryFileFields);
const CFLXmlForm CFLCUQueryFileResponse::kForm = CFLMakeXmlForm(kQueryFileAnswerFields);

const CFLPacketDescriptor CFLCUQueryFileDescriptor =
    CFLDescribe<CFLCUQueryFileRequest, CFLCUQueryFileResponse>();
