#include "cfl/client/CFLCUQueryVideoTag.h"

namespace {

const CFLUrlField kQueryVideoTagFields[] = {
    CFL_URL_FIELD(CFLCUQueryVideoTagRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUQueryVideoTagRequest, "department", m_szDepartment),
    CFL_URL_FIELD(CFLCUQueryVideoTagRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLCUQueryVideoTagRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUQueryVideoTagRequest, "tagTypeId", m_nTagTypeId),
    CFL_URL_FIELD(CFLCUQueryVideoTagRequest, "source", m_nSource),
    CFL_URL_FIELD(CFLCUQueryVideoTagRequest, "recordType", m_nRecordType),
    CFL_URL_FIELD(CFLCUQueryVideoTagRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLCUQueryVideoTagRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLCUQueryVideoTagRequest, "begintime2", m_nBeginTime2),
    CFL_URL_FIELD(CFLCUQueryVideoTagRequest, "endtime2", m_nEndTime2),
    CFL_URL_FIELD(CFLCUQueryVideoTagRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUQueryVideoTagRequest, "keywords", m_szKeywords),
};

}  // namespace

const CFLUrlForm CFLCUQueryVideoTagRequest::kForm = CFLMakeUrlForm(kQueryVideoTagFields);

const CFLPacketDescriptor CFLCUQueryVideoTagDescriptor =
    CFLDescribe<CFLCUQueryVideoTagRequest, CFLCUQueryVideoTagResponse>();
