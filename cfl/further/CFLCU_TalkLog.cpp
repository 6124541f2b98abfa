#include "cfl/further/CFLCU_TalkLog.h"

#include <sstream>

#include "wbl/doc/pugi.h"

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
