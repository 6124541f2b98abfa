/*
 * Defines the answer's XML form, which has the single field "day", and the descriptor that joins
 * request and answer for the catalogue.
 */
#include "cfl/further/CFLFunGetRecordStatusPlus.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLXmlField kFunRecordStatusXml[] = {
    CFL_XML_FIELD(CFLFunGetRecordStatusPlusResponse, "day", m_szDay),
};

}  // namespace

// Unlike the URL forms of neighbouring operations, this one takes no sizes or flags, just the
// field table.
const CFLXmlForm CFLFunGetRecordStatusPlusResponse::kForm = CFLMakeXmlForm(kFunRecordStatusXml);

const CFLPacketDescriptor CFLFunGetRecordStatusPlusDescriptor =
    CFLDescribe<CFLFunGetRecordStatusPlusRequest, CFLFunGetRecordStatusPlusResponse>();
