#include "cfl/further/CFLCUQueryBackupRecord.h"

namespace {

const CFLUrlField kCUQueryBackupRecordFields[] = {
    CFL_URL_FIELD(CFLCUQueryBackupRecordRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLCUQueryBackupRecordRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLCUQueryBackupRecordRequest, "channelid", m_szChannelId),
};

}  // namespace

const CFLUrlForm CFLCUQueryBackupRecordRequest::kForm =
    CFLMakeUrlForm(kCUQueryBackupRecordFields, 256, 1024, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLCUQueryBackupRecordDescriptor =
    CFLDescribe<CFLCUQueryBackupRecordRequest, CFLCUQueryBackupRecordResponse>();
