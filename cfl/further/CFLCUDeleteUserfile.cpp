#include "cfl/further/CFLCUDeleteUserfile.h"

namespace {

const CFLUrlField kDeleteUserfileFields[] = {
    CFL_URL_FIELD(CFLCUDeleteUserfileRequest, "filename", m_szFilename),
    CFL_URL_FIELD(CFLCUDeleteUserfileRequest, "tvwallId", m_nTVWallId),
    CFL_URL_FIELD(CFLCUDeleteUserfileRequest, "taskId", m_nTaskId),
};

const CFLXmlField kDeleteUserfileXml[] = {
    CFL_XML_FIELD(CFLCUDeleteUserfileResponse, "result", m_nResult),
};

}  // namespace

const CFLUrlForm CFLCUDeleteUserfileRequest::kForm = CFLMakeUrlForm(kDeleteUserfileFields, 4224, 4224);
const CFLXmlForm CFLCUDeleteUserfileResponse::kForm = CFLMakeXmlForm(kDeleteUserfileXml);

const CFLPacketDescriptor CFLCUDeleteUserfileDescriptor =
    CFLDescribe<CFLCUDeleteUserfileRequest, CFLCUDeleteUserfileResponse>();
