#include "cfl/server/CFLUnregisterFromBls.h"

namespace {

const CFLXmlField kUnregisterFromBlsAnswer[] = {
    CFL_XML_FIELD_F(CFLUnregisterFromBlsResponse, "time", m_nTime, CFL_XML_REQUIRED),
};

}  // namespace

const CFLXmlForm CFLUnregisterFromBlsResponse::kForm = CFLMakeXmlForm(kUnregisterFromBlsAnswer);

const CFLPacketDescriptor CFLUnregisterFromBlsDescriptor =
    CFLDescribe<CFLUnregisterFromBlsRequest, CFLUnregisterFromBlsResponse>();
