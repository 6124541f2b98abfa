/*
 * Describes both directions of the record tag operation: a url-form table for the request and an
 * XML table for the reply. Each table becomes the static form of its class, and the descriptor
 * joins the two classes under one operation.
 */
#include "cfl/further/CFLCUOperateRecordTag.h"

namespace {

// Two entries carry the zero-if-absent flag: a body without "operationType" or "source" sets those
// members to 0 instead of leaving an earlier value. The other entries have no such flag.
const CFLUrlField kOperateRecordTagFields[] = {
    CFL_URL_FIELD_F(CFLCUOperateRecordTagRequest, "operationType", m_nOperationType, CFL_URL_ZERO_IF_ABSENT),
    CFL_URL_FIELD(CFLCUOperateRecordTagRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUOperateRecordTagRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD_F(CFLCUOperateRecordTagRequest, "source", m_nSource, CFL_URL_ZERO_IF_ABSENT),
    CFL_URL_FIELD(CFLCUOperateRecordTagRequest, "time", m_nTime),
    CFL_URL_FIELD(CFLCUOperateRecordTagRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLCUOperateRecordTagRequest, "subject", m_szSubject),
    CFL_URL_FIELD(CFLCUOperateRecordTagRequest, "content", m_szContent),
    CFL_URL_FIELD(CFLCUOperateRecordTagRequest, "owner", m_nOwner),
    CFL_URL_FIELD(CFLCUOperateRecordTagRequest, "ownerTime", m_nOwnerTime),
    CFL_URL_FIELD(CFLCUOperateRecordTagRequest, "url", m_szUrl),
};

// Each of the three elements is marked as required, so none may be treated as optional by code
// that changes the reply.
const CFLXmlField kOperateRecordTagXml[] = {
    CFL_XML_FIELD_F(CFLCUOperateRecordTagResponse, "id", m_nId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUOperateRecordTagResponse, "operationType", m_nOperationType, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUOperateRecordTagResponse, "result", m_nResult, CFL_XML_REQUIRED),
};

}  // namespace

// The write scratch has room for the longest pair: "url=" plus 1023 characters makes 1027 bytes.
const CFLUrlForm CFLCUOperateRecordTagRequest::kForm = CFLMakeUrlForm(kOperateRecordTagFields, 2176, 2048);
const CFLXmlForm CFLCUOperateRecordTagResponse::kForm = CFLMakeXmlForm(kOperateRecordTagXml);

const CFLPacketDescriptor CFLCUOperateRecordTagDescriptor =
    CFLDescribe<CFLCUOperateRecordTagRequest, CFLCUOperateRecordTagResponse>();
