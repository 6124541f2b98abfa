#include "cfl/client/CFLPoint.h"

namespace {

const CFLUrlField kServerPointFields[] = {
    CFL_URL_FIELD(CFLPointRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLPointRequest, "type", m_nType),
    CFL_URL_FIELD(CFLPointRequest, "point", m_nPoint),
    CFL_URL_FIELD(CFLPointRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLPointRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLPointRequest, "filename", m_szFileName),
    CFL_URL_FIELD(CFLPointRequest, "begintime", m_szBeginTime),
    CFL_URL_FIELD(CFLPointRequest, "endtime", m_szEndTime),
};

}  // namespace

// A pair too long for the scratch is refused rather than sent cut.
const CFLUrlForm CFLPointRequest::kForm = CFLMakeUrlForm(kServerPointFields, 192, 192, CFL_FORM_REFUSE_CUT);
