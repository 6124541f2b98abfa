#include "cfl/further/CFLTalkLogPicture.h"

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

std::string CFLCU_TalkLogRequest::MakeTalkLog(const Talk& talk)
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node declaration = doc.append_child(wbl::pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    wbl::pugi::xml_node log = doc.append_child("TalkLog");
    log.append_attribute("_talktype") = talk.talkType;
    log.append_attribute("_starttime") = static_cast<unsigned long long>(talk.startTime);
    log.append_attribute("_endtime") = static_cast<unsigned long long>(talk.endTime);
    log.append_attribute("_nUserId") = talk.userId;
    log.append_attribute("_nTalkCount") = 1;
    log.append_attribute("_nAudioType") = talk.audioType;
    log.append_attribute("_nResult") = talk.result;
    log.append_attribute("_message") = talk.message.c_str();
    log.append_child("_camera").text().set(talk.cameraId.c_str());
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_indent | wbl::pugi::format_no_declaration,
             wbl::pugi::encoding_utf8);
    return out.str();
}

const CFLPacketDescriptor CFLCU_TalkLogDescriptor =
    CFLDescribe<CFLCU_TalkLogRequest, CFLCU_TalkLogResponse>();
const CFLPacketDescriptor CFLUploadPictureDescriptor =
    CFLDescribe<CFLUploadPictureRequest, CFLUploadPictureResponse>();
const CFLPacketDescriptor CFLAppAlarmDescriptor = CFLDescribe<CFLAppAlarmRequest, CFLAppAlarmResponse>();
