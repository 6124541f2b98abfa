#include "cfl/client/CFLCUHeartBeat.h"

namespace {

const CFLUrlField kHeartBeatFields[] = {
    CFL_URL_FIELD(CFLCUHeartBeatRequest, "id", m_nUserId),
    CFL_URL_FIELD(CFLCUHeartBeatRequest, "expires", m_nExpires),
};

const CFLXmlField kHeartBeatAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUHeartBeatResponse, "unit", m_nUnitNo, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUHeartBeatResponse, "time", m_nTime, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUHeartBeatResponse, "expires", m_nExpires, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUHeartBeatRequest::kForm = CFLMakeUrlForm(kHeartBeatFields, 128, 128);
const CFLXmlForm CFLCUHeartBeatResponse::kForm = CFLMakeXmlForm(kHeartBeatAnswerFields);

const CFLPacketDescriptor CFLCUHeartBeatDescriptor =
    CFLDescribe<CFLCUHeartBeatRequest, CFLCUHeartBeatResponse>();
