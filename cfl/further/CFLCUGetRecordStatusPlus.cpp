#include "cfl/further/CFLCUGetRecordStatusPlus.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLXmlField kCURecordStatusXml[] = {
    CFL_XML_FIELD(CFLCUGetRecordStatusPlusResponse, "day", m_szDay),
};

}  // namespace

const CFLXmlForm CFLCUGetRecordStatusPlusResponse::kForm = CFLMakeXmlForm(kCURecordStatusXml);

const CFLPacketDescriptor CFLCUGetRecordStatusPlusDescriptor =
    CFLDescribe<CFLCUGetRecordStatusPlusRequest, CFLCUGetRecordStatusPlusResponse>();
