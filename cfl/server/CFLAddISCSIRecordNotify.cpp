#include "cfl/server/CFLAddISCSIRecordNotify.h"

namespace {

const CFLUrlField kAddISCSIRecordNotifyFields[] = {
    CFL_URL_FIELD(CFLAddISCSIRecordNotifyRequest, "id", m_szIdText),
    CFL_URL_FIELD(CFLAddISCSIRecordNotifyRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLAddISCSIRecordNotifyRequest, "streamtype", m_nStreamType),
    CFL_URL_FIELD(CFLAddISCSIRecordNotifyRequest, "streamid", m_nStreamId),
    CFL_URL_FIELD(CFLAddISCSIRecordNotifyRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLAddISCSIRecordNotifyRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLAddISCSIRecordNotifyRequest, "filesize", m_nFileSize),
    CFL_URL_FIELD(CFLAddISCSIRecordNotifyRequest, "diskid", m_szDiskId),
    CFL_URL_FIELD(CFLAddISCSIRecordNotifyRequest, "filename", m_szFileName),
};

}  // namespace

const CFLUrlForm CFLAddISCSIRecordNotifyRequest::kForm = CFLServerForm(kAddISCSIRecordNotifyFields, 256, 256);

const CFLPacketDescriptor CFLAddISCSIRecordNotifyDescriptor =
    CFLDescribe<CFLAddISCSIRecordNotifyRequest, CFLAddISCSIRecordNotifyResponse>();
