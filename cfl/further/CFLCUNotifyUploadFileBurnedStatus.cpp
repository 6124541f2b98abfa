/*
 * Binds the keys of a burned-upload status request to its members and publishes the request and
 * response as one descriptor. The table feeds the form, and the form serves both directions, so a
 * key or member changed here changes writing and reading together.
 */
#include "cfl/further/CFLCUNotifyUploadFileBurnedStatus.h"

namespace {

const CFLUrlField kCUNotifyUploadFileBurnedStatusFields[] = {
    CFL_URL_FIELD(CFLCUNotifyUploadFileBurnedStatusRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUNotifyUploadFileBurnedStatusRequest, "burnerId", m_nBurnerId),
    CFL_URL_FIELD(CFLCUNotifyUploadFileBurnedStatusRequest, "burnerName", m_szBurnerName),
    CFL_URL_FIELD(CFLCUNotifyUploadFileBurnedStatusRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLCUNotifyUploadFileBurnedStatusRequest, "totalSize", m_nTotalSize),
    CFL_URL_FIELD(CFLCUNotifyUploadFileBurnedStatusRequest, "sendSize", m_nSendSize),
};

}  // namespace

// The first size is the scratch in which one pair is written, the second the piece through which
// one is read. The longest text fits easily: "burnerName=" plus 255 characters makes 266 bytes.
const CFLUrlForm CFLCUNotifyUploadFileBurnedStatusRequest::kForm =
    CFLMakeUrlForm(kCUNotifyUploadFileBurnedStatusFields, 4224, 4224);

const CFLPacketDescriptor CFLCUNotifyUploadFileBurnedStatusDescriptor =
    CFLDescribe<CFLCUNotifyUploadFileBurnedStatusRequest, CFLCUNotifyUploadFileBurnedStatusResponse>();
