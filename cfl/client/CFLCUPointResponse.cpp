#include "cfl/client/CFLCUPointResponse.h"

#include "cfl/client/CFLPoint.h"

namespace {

const CFLXmlField kPointAnswerFields[] = {
    CFL_XML_FIELD(CFLCUPointResponse, "clientname", m_szClientName),
    CFL_XML_FIELD(CFLCUPointResponse, "level", m_nLevel),
    CFL_XML_FIELD_F(CFLCUPointResponse, "useless", m_szUseless, CFL_XML_REQUIRED),
};

}  // namespace

const CFLXmlForm CFLCUPointResponse::kForm = CFLMakeXmlForm(kPointAnswerFields);

const CFLPacketDescriptor CFLCUPrePointDescriptor = {79, "prePoint", CFLNewPacket<CFLPointRequest>,
                                                     CFLNewPacket<CFLCUPointResponse>};
