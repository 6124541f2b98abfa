#include "cfl/client/CFLCUPlaybackAnswer.h"

namespace {

#define PLAYBACK_FIELD(name, member) CFL_XML_FIELD_F(CFLCUPlaybackAnswer, name, member, CFL_XML_REQUIRED)

const CFLXmlField kPlaybackFields[] = {
    PLAYBACK_FIELD("session", m_nSession),
    PLAYBACK_FIELD("prot", m_nProt),
    PLAYBACK_FIELD("url", m_szUrl),
    PLAYBACK_FIELD("token", m_nToken),
};

const CFLXmlField kPlaybackLookup[] = {
    PLAYBACK_FIELD("token", m_nToken),
    PLAYBACK_FIELD("url", m_szUrl),
    PLAYBACK_FIELD("prot", m_nProt),
    PLAYBACK_FIELD("session", m_nSession),
};

#undef PLAYBACK_FIELD

}  // namespace

const CFLXmlForm CFLCUPlaybackAnswer::kForm = CFLMakeXmlForm(kPlaybackFields);
const CFLXmlForm CFLCUPlaybackAnswer::kLookupForm = CFLMakeXmlForm(kPlaybackLookup);
