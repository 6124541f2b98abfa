/*
 * Maps the fields of a patrol line to url-form keys and publishes the request and its reply as one
 * descriptor.
 */
#include "cfl/further/CFLCUPatrolLine.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUPatrolLineFields[] = {
    CFL_URL_FIELD(CFLCUPatrolLineRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolLineRequest, "lineid", m_szLineid),
    CFL_URL_FIELD(CFLCUPatrolLineRequest, "linename", m_szLinename),
    CFL_URL_FIELD(CFLCUPatrolLineRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolLineRequest, "opttype", m_nOpttype),
};

}  // namespace

// The write scratch is 1024 bytes, not the 192 of the patrol address and event forms, so longer
// texts fit.
const CFLUrlForm CFLCUPatrolLineRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolLineFields, 1024, 1024);

const CFLPacketDescriptor CFLCUPatrolLineDescriptor =
    CFLDescribe<CFLCUPatrolLineRequest, CFLCUPatrolLineResponse>();
