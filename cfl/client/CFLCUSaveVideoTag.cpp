#include "cfl/client/CFLCUSaveVideoTag.h"

namespace {

const CFLUrlField kSaveVideoTagFields[] = {
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "department", m_szDepartment),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "tagTypeId", m_nTagTypeId),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "source", m_nSource),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "recordType", m_nRecordType),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "videoTime", m_nVideoTime),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "createTime", m_nCreateTime),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "modifyTime", m_nModifyTime),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "modifyUser", m_nModifyUser),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "subject", m_szSubject),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "content", m_szContent),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "comment1", m_szComment1),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "comment2", m_szComment2),
    CFL_URL_FIELD(CFLCUSaveVideoTagRequest, "comment3", m_szComment3),
};

const CFLXmlField kSaveVideoTagAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUSaveVideoTagResponse, "result", m_nResult, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUSaveVideoTagResponse, "id", m_nId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUSaveVideoTagResponse, "type", m_nType, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUSaveVideoTagRequest::kForm = CFLMakeUrlForm(kSaveVideoTagFields, 384, 512);
const CFLXmlForm CFLCUSaveVideoTagResponse::kForm = CFLMakeXmlForm(kSaveVideoTagAnswerFields);

const CFLPacketDescriptor CFLCUSaveVideoTagDescriptor =
    CFLDescribe<CFLCUSaveVideoTagRequest, CFLCUSaveVideoTagResponse>();
