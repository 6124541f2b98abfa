#include "cfl/further/CFLCUSaveTalkRecord.h"

namespace {

const CFLUrlField kCUSaveTalkRecordFields[] = {
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "szTalkRecId", m_strTalkRecId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "szChnlId", m_strChnlId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "szFileName", m_strFileName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "szFileFtpPath", m_strFileFtpPath, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "nProvider", m_nProvider, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "nRecLength", m_nRecLength, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "nRecStartTime", m_nRecStartTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "nRecEndTime", m_nRecEndTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "szDeptID", m_strDeptID, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "szDevId", m_strDevId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "szAudioFile", m_strAudioFile, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "nRecType", m_nRecType, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "szAlarmId", m_strAlarmId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "nUserId", m_nUserId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "nUploadTime", m_nUploadTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "szRemark", m_strRemark, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "szChannelName", m_strChannelName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUSaveTalkRecordRequest, "szDeviceName", m_strDeviceName, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUSaveTalkRecordRequest::kForm =
    CFLMakeUrlForm(kCUSaveTalkRecordFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUSaveTalkRecordDescriptor =
    CFLDescribe<CFLCUSaveTalkRecordRequest, CFLCUSaveTalkRecordResponse>();
