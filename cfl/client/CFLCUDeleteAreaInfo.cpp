#include "cfl/client/CFLCUDeleteAreaInfo.h"

namespace {

const CFLUrlField kDeleteAreaInfoFields[] = {
    CFL_URL_FIELD(CFLCUDeleteAreaInfoRequest, "id", m_szAreaIds),
};

const CFLXmlField kDeleteAreaInfoXml[] = {
    CFL_XML_FIELD(CFLCUDeleteAreaInfoResponse, "useless", m_szUseless),
    CFL_XML_FIELD(CFLCUDeleteAreaInfoResponse, "id", m_szAreaIds),
};

}  // namespace

const CFLUrlForm CFLCUDeleteAreaInfoRequest::kForm = CFLMakeUrlForm(kDeleteAreaInfoFields);
const CFLXmlForm CFLCUDeleteAreaInfoResponse::kForm = CFLMakeXmlForm(kDeleteAreaInfoXml);

const CFLPacketDescriptor CFLCUDeleteAreaInfoDescriptor =
    CFLDescribe<CFLCUDeleteAreaInfoRequest, CFLCUDeleteAreaInfoResponse>();
