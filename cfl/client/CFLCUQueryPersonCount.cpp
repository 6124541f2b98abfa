#include "cfl/client/CFLCUQueryPersonCount.h"

namespace {

const CFLUrlField kPersonCountFields[] = {
    CFL_URL_FIELD(CFLCUQueryPersonCountRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUQueryPersonCountRequest, "querySession", m_nQuerySession),
    CFL_URL_FIELD(CFLCUQueryPersonCountRequest, "beginNum", m_nBeginNum),
    CFL_URL_FIELD(CFLCUQueryPersonCountRequest, "count", m_nCount),
};

// The peers spell the two sub-totals differently.
const CFLXmlAttr kPersonAttrs[] = {
    CFL_XML_ATTR(CFLPersonRecord, "channel", m_nChannel),
    CFL_XML_ATTR(CFLPersonRecord, "ruleName", m_szRuleName),
    CFL_XML_ATTR(CFLPersonRecord, "startTime", m_nStartTime),
    CFL_XML_ATTR(CFLPersonRecord, "endTime", m_nEndTime),
    CFL_XML_ATTR(CFLPersonRecord, "enteredSubTotal", m_nEnteredSubTotal),
    CFL_XML_ATTR(CFLPersonRecord, "exitedSubtotal", m_nExitedSubtotal),
    CFL_XML_ATTR(CFLPersonRecord, "avgInside", m_nAvgInside),
    CFL_XML_ATTR(CFLPersonRecord, "maxInside", m_nMaxInside),
};
const CFLXmlAttrTable kPersonTable = CFLMakeXmlAttrTable(kPersonAttrs);
const CFLXmlAttrList kPersonList =
    CFLMakeXmlAttrList<&CFLCUQueryPersonCountResponse::m_records>("Person", kPersonTable);
const CFLXmlAttr kPersonRootAttrs[] = {
    CFL_XML_ATTR_LIST("count", kPersonList),
};

}  // namespace

const CFLUrlForm CFLCUQueryPersonCountRequest::kForm = CFLMakeUrlForm(kPersonCountFields);
const CFLXmlAttrForm CFLCUQueryPersonCountResponse::kBodyForm =
    CFLMakeXmlAttrForm("PersonInfo", kPersonRootAttrs);

const CFLPacketDescriptor CFLCUQueryPersonCountDescriptor =
    CFLDescribe<CFLCUQueryPersonCountRequest, CFLCUQueryPersonCountResponse>();
