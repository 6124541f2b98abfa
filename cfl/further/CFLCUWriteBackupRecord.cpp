#include "cfl/further/CFLCUWriteBackupRecord.h"

namespace {

const CFLUrlField kCUWriteBackupRecordFields[] = {
    CFL_URL_FIELD(CFLCUWriteBackupRecordRequest, "deviceid", m_szDeviceId),
    CFL_URL_FIELD(CFLCUWriteBackupRecordRequest, "devicename", m_szDeviceName),
    CFL_URL_FIELD(CFLCUWriteBackupRecordRequest, "channelid", m_szChannelId),
    CFL_URL_FIELD(CFLCUWriteBackupRecordRequest, "channelname", m_szChannelName),
    CFL_URL_FIELD(CFLCUWriteBackupRecordRequest, "provider", m_nProvider),
    CFL_URL_FIELD(CFLCUWriteBackupRecordRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLCUWriteBackupRecordRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLCUWriteBackupRecordRequest, "storagepath", m_szStoragePath),
    CFL_URL_FIELD(CFLCUWriteBackupRecordRequest, "storagefilename", m_szStorageFileName),
};

}  // namespace

const CFLUrlForm CFLCUWriteBackupRecordRequest::kForm =
    CFLMakeUrlForm(kCUWriteBackupRecordFields, 0, 8193, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLCUWriteBackupRecordDescriptor =
    CFLDescribe<CFLCUWriteBackupRecordRequest, CFLCUWriteBackupRecordResponse>();
