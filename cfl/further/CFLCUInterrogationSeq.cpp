#include "cfl/further/CFLCUInterrogationSeq.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUInterrogationSeqFields[] = {
    CFL_URL_FIELD(CFLCUInterrogationSeqRequest, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD(CFLCUInterrogationSeqRequest, "m_caseId", m_szCaseId),
};

const CFLXmlField kInterrogationSeqXml[] = {
    CFL_XML_FIELD(CFLCUInterrogationSeqResponse, "m_caseId", m_szCaseId),
    CFL_XML_FIELD_F(CFLCUInterrogationSeqResponse, "m_seq", m_nSeq, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUInterrogationSeqRequest::kForm =
    CFLMakeUrlForm(kCFLCUInterrogationSeqFields, 256, 256, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLCUInterrogationSeqDescriptor =
    CFLDescribe<CFLCUInterrogationSeqRequest, CFLCUInterrogationSeqResponse>();

const CFLXmlForm CFLCUInterrogationSeqResponse::kForm = CFLMakeXmlForm(kInterrogationSeqXml);
