#include "cfl/further/CFLVMSReportError.h"

namespace {

const CFLUrlField kVMSReportErrorFields[] = {
    CFL_URL_FIELD_F(CFLVMSReportErrorRequest, "data", m_strData, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLVMSReportErrorRequest, "deviceId", m_strDeviceId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLVMSReportErrorRequest, "errorCode", m_nErrorCode, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLVMSReportErrorRequest, "operatorType", m_nOperatorType,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLVMSReportErrorRequest, "screenId", m_nScreenId, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLVMSReportErrorRequest, "tvWallId", m_nTvWallId, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLVMSReportErrorRequest, "windowId", m_nWindowId, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLVMSReportErrorRequest::kForm =
    CFLMakeUrlForm(kVMSReportErrorFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLVMSReportErrorDescriptor =
    CFLDescribe<CFLVMSReportErrorRequest, CFLVMSReportErrorResponse>();
