#include "cfl/further/CFLCUVideoWallRecord.h"

namespace {

const CFLUrlField kCUVideoWallRecordFields[] = {
    CFL_URL_FIELD_F(CFLCUVideoWallRecordRequest, "recordFlag", m_nRecordFlag,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUVideoWallRecordRequest, "cameraId", m_szCameraId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUVideoWallRecordRequest, "devId", m_szDevId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUVideoWallRecordRequest, "subStream", m_nSubStream, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUVideoWallRecordRequest, "duration", m_nDuration, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUVideoWallRecordRequest, "type", m_nType, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUVideoWallRecordRequest::kForm =
    CFLMakeUrlForm(kCUVideoWallRecordFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUVideoWallRecordDescriptor =
    CFLDescribe<CFLCUVideoWallRecordRequest, CFLCUVideoWallRecordResponse>();
