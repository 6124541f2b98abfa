#include "cfl/client/CFLCUQueryIscsiRecord.h"

namespace {

const CFLUrlField kIscsiRecordFields[] = {
    CFL_URL_FIELD(CFLCUQueryIscsiRecordRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUQueryIscsiRecordRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUQueryIscsiRecordRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLCUQueryIscsiRecordRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLCUQueryIscsiRecordRequest, "streamtype", m_nStreamType),
};

}  // namespace

const CFLUrlForm CFLCUQueryIscsiRecordRequest::kForm = CFLMakeUrlForm(kIscsiRecordFields);

const CFLPacketDescriptor CFLCUQueryIscsiRecordDescriptor =
    CFLDescribe<CFLCUQueryIscsiRecordRequest, CFLCUQueryIscsiRecordResponse>();
