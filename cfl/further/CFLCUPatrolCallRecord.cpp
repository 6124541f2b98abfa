/*
 * Maps the record of a patrol call to its url-form body and pairs the request with a raw reply in
 * the descriptor. One table serves writing and reading, so both directions keep the same keys.
 */
#include "cfl/further/CFLCUPatrolCallRecord.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"
#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kCFLCUPatrolCallRecordFields[] = {
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "patrolcalltime", m_szPatrolcalltime),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "personid", m_szPersonid),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "addressid", m_szAddressid),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "lowdomainuser", m_szLowdomainuser),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "lowdomainusergroup", m_szLowdomainusergroup),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "cappicrootpath", m_szCappicrootpath),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "state", m_nState),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "opttype", m_nOpttype),
};

}  // namespace

// Longer keys leave less room for text in the 192-byte scratch. "lowdomainusergroup=" takes 19
// bytes, so a value of 174 characters makes 193 and is refused, while "remark=" leaves room for
// more.
const CFLUrlForm CFLCUPatrolCallRecordRequest::kForm =
    CFLMakeUrlForm(kCFLCUPatrolCallRecordFields, 192, 1024);

const CFLPacketDescriptor CFLCUPatrolCallRecordDescriptor =
    CFLDescribe<CFLCUPatrolCallRecordRequest, CFLCUPatrolCallRecordResponse>();
