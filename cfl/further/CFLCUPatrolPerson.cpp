/*
 * Maps the fields of a patrol person to url-form keys and publishes the request and its reply as
 * one descriptor.
 */
#include "cfl/further/CFLCUPatrolPerson.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"
#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kCFLCUPatrolPersonFields[] = {
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "personid", m_szPersonid),
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "personname", m_szPersonname),
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "linkphone", m_szLinkphone),
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "linkaddress", m_szLinkaddress),
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "groupid", m_szGroupid),
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "opttype", m_nOpttype),
};

}  // namespace

// Back to the 192-byte write scratch: "linkaddress=" takes 12 bytes, which leaves at most 180 for
// the address, and a longer one does not fit.
const CFLUrlForm CFLCUPatrolPersonRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolPersonFields, 192, 1024);

const CFLPacketDescriptor CFLCUPatrolPersonDescriptor =
    CFLDescribe<CFLCUPatrolPersonRequest, CFLCUPatrolPersonResponse>();
