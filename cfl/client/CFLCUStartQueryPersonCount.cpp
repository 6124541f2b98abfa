#include "cfl/client/CFLCUStartQueryPersonCount.h"

namespace {

const CFLUrlField kStartPersonCountFields[] = {
    CFL_URL_FIELD(CFLCUStartQueryPersonCountRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUStartQueryPersonCountRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUStartQueryPersonCountRequest, "startTime", m_nStartTime),
    CFL_URL_FIELD(CFLCUStartQueryPersonCountRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLCUStartQueryPersonCountRequest, "granularity", m_nGranularity),
};

const CFLXmlField kStartPersonCountAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUStartQueryPersonCountResponse, "count", m_nCount, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUStartQueryPersonCountResponse, "querySession", m_nQuerySession, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUStartQueryPersonCountRequest::kForm = CFLMakeUrlForm(kStartPersonCountFields);
const CFLXmlForm CFLCUStartQueryPersonCountResponse::kForm = CFLMakeXmlForm(kStartPersonCountAnswerFields);

const CFLPacketDescriptor CFLCUStartQueryPersonCountDescriptor =
    CFLDescribe<CFLCUStartQueryPersonCountRequest, CFLCUStartQueryPersonCountResponse>();
