#include "cfl/further/CFLCUQueryRecordTag.h"

#include <cstring>
#include <sstream>
#include <string>

#include "cfl/CFLBodyText.h"
#include "wbl/doc/pugi.h"

namespace {

const CFLUrlField kQueryRecordTagFields[] = {
    CFL_URL_FIELD(CFLCUQueryRecordTagRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUQueryRecordTagRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLCUQueryRecordTagRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD_F(CFLCUQueryRecordTagRequest, "source", m_nSource, CFL_URL_ZERO_IF_ABSENT),
    CFL_URL_FIELD(CFLCUQueryRecordTagRequest, "owner", m_nOwner),
    CFL_URL_FIELD(CFLCUQueryRecordTagRequest, "subject", m_szSubject),
};

template <size_t N>
void ReadText(const wbl::pugi::xml_node& node, const char* name, char (&field)[N])
{
    const char* value = node.attribute(name).value();
    CFLCopyText(field, value, strlen(value));
}

}  // namespace

const CFLUrlForm CFLCUQueryRecordTagRequest::kForm = CFLMakeUrlForm(kQueryRecordTagFields, 192, 256);

int32_t CFLCUQueryRecordTagResponse::BuildRecordTagXml()
{
    m_pText.reset();
    m_nTextLength = 0;
    wbl::pugi::xml_document doc;
    for (const CFLRecordTag& tag : m_list) {
        wbl::pugi::xml_node node = doc.append_child("RecordTag");
        if (!node)
            return -1;
        node.append_attribute("tagid") = tag.tagid;
        node.append_attribute("cameraId") = CFLFieldText(tag.cameraId).c_str();
        node.append_attribute("source") = tag.source;
        node.append_attribute("tagtime") = static_cast<long long>(tag.tagtime);
        node.append_attribute("endtime") = static_cast<long long>(tag.endtime);
        node.append_attribute("subject") = CFLFieldText(tag.subject).c_str();
        node.append_attribute("content") = CFLFieldText(tag.content).c_str();
        node.append_attribute("ownerid") = tag.ownerid;
        node.append_attribute("ownertime") = static_cast<long long>(tag.ownertime);
        node.append_attribute("picURL") = CFLFieldText(tag.picURL).c_str();
    }
    std::ostringstream out;
    doc.print(out, "\t", wbl::pugi::format_indent, wbl::pugi::encoding_utf8, 0);
    std::string text = out.str();
    m_pText.reset(new char[text.size() + 1]);
    memcpy(m_pText.get(), text.c_str(), text.size() + 1);
    m_nTextLength = static_cast<int32_t>(text.size());
    return 0;
}

int32_t CFLCUQueryRecordTagResponse::ParseRecordTagXml(const char* text)
{
    return ParseRecordTagXml(text, text ? strlen(text) : 0);
}

int32_t CFLCUQueryRecordTagResponse::ParseRecordTagXml(const char* text, size_t length)
{
    m_list.clear();
    if (!text)
        return -1;
    wbl::pugi::xml_document doc;
    if (!doc.load_buffer(text, strnlen(text, length)))
        return -1;
    for (wbl::pugi::xml_node node : doc.children("RecordTag")) {
        CFLRecordTag tag;
        tag.tagid = node.attribute("tagid").as_int();
        ReadText(node, "cameraId", tag.cameraId);
        tag.source = node.attribute("source").as_int();
        tag.tagtime = node.attribute("tagtime").as_llong();
        tag.endtime = node.attribute("endtime").as_llong();
        ReadText(node, "subject", tag.subject);
        ReadText(node, "content", tag.content);
        tag.ownerid = node.attribute("ownerid").as_int();
        tag.ownertime = node.attribute("ownertime").as_llong();
        ReadText(node, "picURL", tag.picURL);
        m_list.push_back(tag);
    }
    return 0;
}

const CFLPacketDescriptor CFLCUQueryRecordTagDescriptor =
    CFLDescribe<CFLCUQueryRecordTagRequest, CFLCUQueryRecordTagResponse>();
