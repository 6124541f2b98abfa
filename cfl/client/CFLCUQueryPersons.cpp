#include "cfl/client/CFLCUQueryPersons.h"

namespace {

const CFLUrlField kPersonsFields[] = {
    CFL_URL_FIELD(CFLCUQueryPersonsRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUQueryPersonsRequest, "devid", m_szDevId),
};

const CFLXmlField kPersonsAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUQueryPersonsResponse, "devid", m_szDevId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUQueryPersonsResponse, "channelno", m_nChannelNo, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUQueryPersonsResponse, "duenum", m_nDueNum, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUQueryPersonsResponse, "currentnum", m_nCurrentNum, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUQueryPersonsRequest::kForm = CFLMakeUrlForm(kPersonsFields);
const CFLXmlForm CFLCUQueryPersonsResponse::kForm = CFLMakeXmlForm(kPersonsAnswerFields);

const CFLPacketDescriptor CFLCUQueryPersonsDescriptor =
    CFLDescribe<CFLCUQueryPersonsRequest, CFLCUQueryPersonsResponse>();
