/*
 * Ties the keys of a user operation report to the request's members and builds the form and the
 * descriptor from them. The reply has no fields, so there is no table for it.
 */
#include "cfl/further/CFLCUOperationReport.h"

#include <tinyxml.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kOperationReportFields[] = {
    CFL_URL_FIELD(CFLCUOperationReportRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUOperationReportRequest, "username", m_szUsername),
    CFL_URL_FIELD(CFLCUOperationReportRequest, "ip", m_szIp),
    CFL_URL_FIELD(CFLCUOperationReportRequest, "logintime", m_nLoginTime),
    CFL_URL_FIELD(CFLCUOperationReportRequest, "optime", m_nOpTime),
    CFL_URL_FIELD(CFLCUOperationReportRequest, "optype", m_nOpType),
    CFL_URL_FIELD(CFLCUOperationReportRequest, "opvalue", m_nOpValue),
    CFL_URL_FIELD(CFLCUOperationReportRequest, "message", m_szMessage),
};

}  // namespace

// Both sizes leave ample room for the longest text: "message=" plus 1023 characters makes 1031
// bytes, well under 4224.
const CFLUrlForm CFLCUOperationReportRequest::kForm = CFLMakeUrlForm(kOperationReportFields, 4224, 4224);

const CFLPacketDescriptor CFLCUOperationReportDescriptor =
    CFLDescribe<CFLCUOperationReportRequest, CFLCUOperationReportResponse>();
