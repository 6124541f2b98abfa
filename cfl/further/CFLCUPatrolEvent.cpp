/*
 * Maps a patrol event to its url-form body and pairs the request with a raw reply in the
 * descriptor.
 */
#include "cfl/further/CFLCUPatrolEvent.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"
#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kCFLCUPatrolEventFields[] = {
    CFL_URL_FIELD(CFLCUPatrolEventRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolEventRequest, "eventid", m_szEventid),
    CFL_URL_FIELD(CFLCUPatrolEventRequest, "describe", m_szDescribe),
    CFL_URL_FIELD(CFLCUPatrolEventRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolEventRequest, "opttype", m_nOpttype),
};

}  // namespace

// "describe=" takes 9 bytes, so a description of 184 characters makes 193 and no longer fits the
// scratch.
const CFLUrlForm CFLCUPatrolEventRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolEventFields, 192, 1024);

const CFLPacketDescriptor CFLCUPatrolEventDescriptor =
    CFLDescribe<CFLCUPatrolEventRequest, CFLCUPatrolEventResponse>();
