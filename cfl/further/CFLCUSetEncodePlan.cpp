#include "cfl/further/CFLCUSetEncodePlan.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kSetEncodePlanFields[] = {
    CFL_URL_FIELD(CFLCUSetEncodePlanRequest, "_devId", m_szDevId),
    CFL_URL_FIELD(CFLCUSetEncodePlanRequest, "_channel", m_nChannel),
    CFL_URL_FIELD(CFLCUSetEncodePlanRequest, "_expectTime", m_nExpectTime),
    CFL_URL_FIELD(CFLCUSetEncodePlanRequest, "_encodeType", m_strEncodeType),
    CFL_URL_FIELD(CFLCUSetEncodePlanRequest, "_bitRate", m_nBitRate),
};

}  // namespace

const CFLUrlForm CFLCUSetEncodePlanRequest::kForm = CFLMakeUrlForm(kSetEncodePlanFields, 4224, 4224);

const CFLPacketDescriptor CFLCUSetEncodePlanDescriptor =
    CFLDescribe<CFLCUSetEncodePlanRequest, CFLCUSetEncodePlanResponse>();
