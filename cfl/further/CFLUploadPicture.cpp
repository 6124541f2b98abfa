#include "cfl/further/CFLUploadPicture.h"

#include <sstream>

#include "wbl/doc/pugi.h"

namespace {

const CFLHelperField kUploadPictureFields[] = {
    CFL_HELPER_FIELD(CFLUploadPictureRequest, "deviceId", m_szDeviceId),
    CFL_HELPER_FIELD(CFLUploadPictureRequest, "deviceName", m_szDeviceName),
    CFL_HELPER_FIELD(CFLUploadPictureRequest, "unit_seq", m_nUnitSeq),
    CFL_HELPER_FIELD(CFLUploadPictureRequest, "chn_seq", m_nChnSeq),
    CFL_HELPER_FIELD(CFLUploadPictureRequest, "chnName", m_szChnName),
    CFL_HELPER_FIELD(CFLUploadPictureRequest, "operateTime", m_nOperateTime),
    CFL_HELPER_FIELD(CFLUploadPictureRequest, "opratorId", m_szOpratorId),
    CFL_HELPER_FIELD(CFLUploadPictureRequest, "opratorName", m_szOpratorName),
    CFL_HELPER_FIELD(CFLUploadPictureRequest, "operateReason", m_szOperateReason),
    CFL_HELPER_FIELD(CFLUploadPictureRequest, "alarmCode", m_szAlarmCode),
    CFL_HELPER_FIELD(CFLUploadPictureRequest, "remark", m_szRemark),
    CFL_HELPER_FIELD(CFLUploadPictureRequest, "picUrl", m_szPicUrl),
};

const CFLHelperField kUploadPictureAnswer[] = {
    CFL_HELPER_FIELD(CFLUploadPictureResponse, "dbId", m_szDbId),
};

}  // namespace

const CFLHelperForm CFLUploadPictureRequest::kForm = CFLMakeHelperForm(kUploadPictureFields);

const CFLHelperForm CFLUploadPictureResponse::kForm = CFLMakeHelperForm(kUploadPictureAnswer);

const CFLPacketDescriptor CFLUploadPictureDescriptor =
    CFLDescribe<CFLUploadPictureRequest, CFLUploadPictureResponse>();
