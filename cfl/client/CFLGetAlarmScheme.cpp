/*
 * Binds the three URL pairs of the alarm scheme request to its fields, and joins request and
 * response into the descriptor for the operation table.
 */
#include "cfl/client/CFLGetAlarmScheme.h"

namespace {

const CFLUrlField kGetAlarmSchemeFields[] = {
    CFL_URL_FIELD(CFLGetAlarmSchemeRequest, "Time", m_nTime),
    CFL_URL_FIELD(CFLGetAlarmSchemeRequest, "SchemeID", m_nSchemeID),
    CFL_URL_FIELD(CFLGetAlarmSchemeRequest, "Type", m_nType),
};

}  // namespace

const CFLUrlForm CFLGetAlarmSchemeRequest::kForm = CFLMakeUrlForm(kGetAlarmSchemeFields);

const CFLPacketDescriptor CFLGetAlarmSchemeDescriptor =
    CFLDescribe<CFLGetAlarmSchemeRequest, CFLGetAlarmSchemeResponse>();
