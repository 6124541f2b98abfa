#include "cfl/server/CFLDeleteCamera.h"

namespace {

const CFLUrlField kDeleteCameraFields[] = {
    CFL_URL_FIELD(CFLDeleteCameraRequest, "cameraSessionId", m_nCameraSessionId),
    CFL_URL_FIELD(CFLDeleteCameraRequest, "useless", m_szUseless),
};

}  // namespace

const CFLUrlForm CFLDeleteCameraRequest::kForm = CFLServerForm(kDeleteCameraFields, 128, 128);

const CFLPacketDescriptor CFLDeleteCameraDescriptor =
    CFLDescribe<CFLDeleteCameraRequest, CFLDeleteCameraResponse>();
