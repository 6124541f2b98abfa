#include "cfl/further/CFLCUQueryDoorInAndOut.h"

namespace {

const CFLUrlField kDoorInAndOutFields[] = {
    CFL_URL_FIELD(CFLCUQueryDoorInAndOutRequest, "szDepId", m_szDepId),
    CFL_URL_FIELD_F(CFLCUQueryDoorInAndOutRequest, "timeBegin", m_nTimeBegin, CFL_URL_LOW32),
    CFL_URL_FIELD_F(CFLCUQueryDoorInAndOutRequest, "timeEnd", m_nTimeEnd, CFL_URL_LOW32),
};

const CFLXmlField kDoorInAndOutXml[] = {
    CFL_XML_FIELD_F(CFLCUQueryDoorInAndOutResponse, "inDoorCount", m_nInDoorCount, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUQueryDoorInAndOutResponse, "outDoorCount", m_nOutDoorCount, CFL_XML_REQUIRED),
};

}  // namespace

// Pairs are formatted through 1088 bytes and read in pieces of 1024.
const CFLUrlForm CFLCUQueryDoorInAndOutRequest::kForm = CFLMakeUrlForm(kDoorInAndOutFields, 1088, 1024);
const CFLXmlForm CFLCUQueryDoorInAndOutResponse::kForm = CFLMakeXmlForm(kDoorInAndOutXml);

const CFLPacketDescriptor CFLCUQueryDoorInAndOutDescriptor =
    CFLDescribe<CFLCUQueryDoorInAndOutRequest, CFLCUQueryDoorInAndOutResponse>();
