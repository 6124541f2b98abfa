#include "cfl/server/CFLDeleteRecord.h"

namespace {

const CFLUrlField kDeleteRecordFields[] = {
    CFL_URL_FIELD(CFLDeleteRecordRequest, "id", m_nIdValue),
    CFL_URL_FIELD(CFLDeleteRecordRequest, "ssId", m_nSsId),
    CFL_URL_FIELD(CFLDeleteRecordRequest, "dbId", m_nDbId),
    CFL_URL_FIELD(CFLDeleteRecordRequest, "handle", m_nHandle),
    CFL_URL_FIELD(CFLDeleteRecordRequest, "diskid", m_szDiskId),
    CFL_URL_FIELD(CFLDeleteRecordRequest, "filename", m_szFileName),
    CFL_URL_FIELD(CFLDeleteRecordRequest, "useless", m_szUseless),
};

const CFLXmlField kDeleteRecordAnswer[] = {
    CFL_XML_FIELD_F(CFLDeleteRecordResponse, "id", m_nIdValue, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLDeleteRecordResponse, "ssId", m_nSsId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLDeleteRecordResponse, "handle", m_nHandle, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLDeleteRecordResponse, "diskid", m_szDiskId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLDeleteRecordResponse, "filename", m_szFileName, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLDeleteRecordRequest::kForm = CFLServerForm(kDeleteRecordFields, 384, 384);
const CFLXmlForm CFLDeleteRecordResponse::kForm = CFLMakeXmlForm(kDeleteRecordAnswer);

const CFLPacketDescriptor CFLDeleteRecordDescriptor =
    CFLDescribe<CFLDeleteRecordRequest, CFLDeleteRecordResponse>();
