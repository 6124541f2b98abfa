#include "cfl/further/CFLCUQueryTalkRecord.h"

#include <sstream>

#include "wbl/doc/pugi.h"

namespace {

const CFLUrlField kCUQueryTalkRecordFields[] = {
    CFL_URL_FIELD_F(CFLCUQueryTalkRecordRequest, "startTime", m_nStartTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryTalkRecordRequest, "endTime", m_nEndTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryTalkRecordRequest, "chnlId", m_strChnlId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryTalkRecordRequest, "alarmId", m_strAlarmId, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUQueryTalkRecordRequest::kForm =
    CFLMakeUrlForm(kCUQueryTalkRecordFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

int32_t CFLCUQueryTalkRecordResponse::ParseTalkRecordList(const char* text)
{
    wbl::pugi::xml_document doc;
    if (!text || !doc.load_string(text))
        return 0;
    wbl::pugi::xml_node root = doc.child("TalkRecords");
    for (wbl::pugi::xml_node node = root.child("talkRecordInfo"); node;
         node = node.next_sibling("talkRecordInfo")) {
        CFLTalkRecordInfo record;
        record.strTalkRecId = node.attribute("TalkRecId").as_string();
        record.strChnlId = node.attribute("ChnlId").as_string();
        record.strFileName = node.attribute("FileName").as_string();
        record.strFileFtpPath = node.attribute("FileFtpPath").as_string();
        record.nProvider = node.attribute("Provider").as_int(0);
        record.nRecLength = node.attribute("RecLength").as_int(0);
        record.nRecStartTime = node.attribute("RecStartTime").as_ullong(0);
        record.nRecEndTime = node.attribute("RecEndTime").as_ullong(0);
        record.strDeptID = node.attribute("DeptID").as_string();
        record.strDevId = node.attribute("DevId").as_string();
        record.strAudioFile = node.attribute("AudioFile").as_string();
        record.nRecType = node.attribute("RecType").as_int(0);
        record.strAlarmId = node.attribute("AlarmId").as_string();
        record.nUserId = node.attribute("UserId").as_uint(0);
        record.nUploadTime = node.attribute("UploadTime").as_ullong(0);
        record.strRemark = node.attribute("Remark").as_string();
        record.strChannelName = node.attribute("ChannelName").as_string();
        record.strDeviceName = node.attribute("DeviceName").as_string();
        m_records.push_back(record);
    }
    return 0;
}

int32_t CFLCUQueryTalkRecordResponse::BuildTalkRecordList()
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node declaration = doc.append_child(wbl::pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    wbl::pugi::xml_node root = doc.append_child("TalkRecords");
    for (const CFLTalkRecordInfo& record : m_records) {
        wbl::pugi::xml_node node = root.append_child("talkRecordInfo");
        node.append_attribute("TalkRecId") = record.strTalkRecId.c_str();
        node.append_attribute("ChnlId") = record.strChnlId.c_str();
        node.append_attribute("FileName") = record.strFileName.c_str();
        node.append_attribute("FileFtpPath") = record.strFileFtpPath.c_str();
        node.append_attribute("Provider") = record.nProvider;
        node.append_attribute("RecLength") = record.nRecLength;
        node.append_attribute("RecStartTime") = static_cast<unsigned long long>(record.nRecStartTime);
        node.append_attribute("RecEndTime") = static_cast<unsigned long long>(record.nRecEndTime);
        node.append_attribute("DeptID") = record.strDeptID.c_str();
        node.append_attribute("DevId") = record.strDevId.c_str();
        node.append_attribute("AudioFile") = record.strAudioFile.c_str();
        node.append_attribute("RecType") = record.nRecType;
        node.append_attribute("AlarmId") = record.strAlarmId.c_str();
        node.append_attribute("UserId") = record.nUserId;
        node.append_attribute("UploadTime") = static_cast<unsigned long long>(record.nUploadTime);
        node.append_attribute("Remark") = record.strRemark.c_str();
        node.append_attribute("ChannelName") = record.strChannelName.c_str();
        node.append_attribute("DeviceName") = record.strDeviceName.c_str();
    }
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_indent, wbl::pugi::encoding_auto);
    std::string text = out.str();
    m_listText.assign(text.size() + 4, '\0');
    text.copy(m_listText.data(), text.size());
    m_nListLength = static_cast<int32_t>(text.size());
    return 0;
}

const CFLPacketDescriptor CFLCUQueryTalkRecordDescriptor =
    CFLDescribe<CFLCUQueryTalkRecordRequest, CFLCUQueryTalkRecordResponse>();
