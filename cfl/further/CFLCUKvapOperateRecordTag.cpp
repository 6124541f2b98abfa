#include "cfl/further/CFLCUKvapOperateRecordTag.h"

namespace {

const CFLUrlField kCUKvapOperateRecordTagFields[] = {
    CFL_URL_FIELD(CFLCUKvapOperateRecordTagRequest, "_operateType", m_nOperateType),
    CFL_URL_FIELD(CFLCUKvapOperateRecordTagRequest, "_trialseq", m_nTrialSeq),
    CFL_URL_FIELD(CFLCUKvapOperateRecordTagRequest, "_tagtime", m_nTagTime),
    CFL_URL_FIELD(CFLCUKvapOperateRecordTagRequest, "_caseid", m_szCaseId),
    CFL_URL_FIELD(CFLCUKvapOperateRecordTagRequest, "_depCode", m_szDepCode),
    CFL_URL_FIELD(CFLCUKvapOperateRecordTagRequest, "_content", m_szContent),
};

}  // namespace

const CFLUrlForm CFLCUKvapOperateRecordTagRequest::kForm =
    CFLMakeUrlForm(kCUKvapOperateRecordTagFields, 2176, 2048);

const CFLPacketDescriptor CFLCUKvapOperateRecordTagDescriptor =
    CFLDescribe<CFLCUKvapOperateRecordTagRequest, CFLCUKvapOperateRecordTagResponse>();
