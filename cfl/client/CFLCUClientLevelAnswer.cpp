#include "cfl/client/CFLCUClientLevelAnswer.h"

namespace {

const CFLXmlField kClientLevelFields[] = {
    CFL_XML_FIELD(CFLCUClientLevelAnswer, "clientname", m_szClientName),
    CFL_XML_FIELD(CFLCUClientLevelAnswer, "level", m_nLevel),
    CFL_XML_FIELD_F(CFLCUClientLevelAnswer, "useless", m_szUseless, CFL_XML_REQUIRED),
};

}  // namespace

const CFLXmlForm CFLCUClientLevelAnswer::kForm = CFLMakeXmlForm(kClientLevelFields);
