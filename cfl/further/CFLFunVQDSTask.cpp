/*
 * Writes a diagnosis task order to XML and reads it back, and defines the URL form of its answer.
 * The operation type decides the extent: type 1 carries a whole task, other types just the
 * "OperationType" element. ToXml and FromXml must agree on element names and on which elements are
 * required. Both this order and the diagnosis report store their text through CFLKeepVqdsDocument.
 */
#include "cfl/further/CFLFunVQDSTask.h"

#include <sstream>

#include "wbl/doc/pugi.h"

namespace {

const CFLUrlField kVqdsTaskAnswer[] = {
    CFL_URL_FIELD_F(CFLFunVQDSTaskResponse, "_taskId", m_nTaskId, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLFunVQDSTaskResponse, "_runState", m_nRunState, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLFunVQDSTaskResponse, "_time", m_nTime, CFL_URL_HELPER | CFL_URL_SIGNED),
};

// Counts characters without the closing zero, so the largest buffer is 2097152 characters.
constexpr size_t kVqdsDocumentCut = 2097151;

}  // namespace

const CFLUrlForm CFLFunVQDSTaskResponse::kForm =
    CFLMakeUrlForm(kVqdsTaskAnswer, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

// Replaces whatever held had before. A text of 3000000 characters is stored as its first 2097151
// plus the zero, and 2097151 is returned; a text of 10 gives a buffer of 11 and returns 10.
int32_t CFLKeepVqdsDocument(const std::string& text, std::vector<char>& held)
{
    size_t n = text.size() < kVqdsDocumentCut ? text.size() : kVqdsDocumentCut;
    held.assign(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    // Even an empty text leaves one character in the buffer, so GetXmlText returns an empty string
    // after ToXml, and null just before the first call.
    held.push_back('\0');
    return static_cast<int32_t>(n);
}

int32_t CFLFunVQDSTaskRequest::ToXml()
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node declaration = doc.append_child(wbl::pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    doc.append_child("OperationType").append_attribute("type") = m_nOperationType;
    // "DiagnoseTask" is put beside "OperationType" on the document itself, not inside it, and
    // FromXml looks for it there.
    if (m_nOperationType == 1) {
        wbl::pugi::xml_node task = doc.append_child("DiagnoseTask");
        task.append_child("TaskID").append_attribute("id") = m_nTaskId;
        task.append_child("Time").append_attribute("time") = m_nTime;
        // "Channel", like "DiagItem" below, is written even when its list is empty, because
        // FromXml returns -1 when either element is absent.
        wbl::pugi::xml_node channel = task.append_child("Channel");
        for (const std::string& code : m_vecChannelCodes)
            channel.append_child("channelCode").append_attribute("code") = code.c_str();
        wbl::pugi::xml_node items = task.append_child("DiagItem");
        for (const DiagTaskItemRecord& item : m_vecItems) {
            wbl::pugi::xml_node node = items.append_child("item");
            node.append_attribute("type") = item.nType;
            node.append_attribute("warn") = item.nWarn;
            node.append_attribute("alarm") = item.nAlarm;
        }
    }
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_indent, wbl::pugi::encoding_auto);
    m_nXmlLength = CFLKeepVqdsDocument(out.str(), m_xml);
    return 0;
}

// Reads in steps and stops at the first missing element, keeping what was read until then. The
// lists start empty on each call, but the three numbers are not reset: one whose attribute is
// absent keeps its earlier value.
int32_t CFLFunVQDSTaskRequest::FromXml(const char* text)
{
    m_vecChannelCodes.clear();
    m_vecItems.clear();
    wbl::pugi::xml_document doc;
    if (!text || !doc.load_string(text))
        return -102;
    wbl::pugi::xml_node operation = doc.child("OperationType");
    if (!operation)
        return -1;
    if (wbl::pugi::xml_attribute type = operation.attribute("type"))
        m_nOperationType = type.as_int(0);
    // Other operation types have no task part, so the read succeeds here with both lists empty.
    if (m_nOperationType != 1)
        return 0;
    wbl::pugi::xml_node task = doc.child("DiagnoseTask");
    // pugixml answers a child lookup on a null node with another null node, so a missing
    // "DiagnoseTask" also ends in the -1 below without a check of its own.
    wbl::pugi::xml_node id = task.child("TaskID");
    if (!id)
        return -1;
    if (wbl::pugi::xml_attribute value = id.attribute("id"))
        m_nTaskId = value.as_int(0);
    wbl::pugi::xml_node time = task.child("Time");
    if (!time)
        return -1;
    if (wbl::pugi::xml_attribute value = time.attribute("time"))
        m_nTime = value.as_int(0);
    wbl::pugi::xml_node channel = task.child("Channel");
    if (!channel)
        return -1;
    for (wbl::pugi::xml_node code = channel.child("channelCode"); code;
         code = code.next_sibling("channelCode")) {
        // An entry without "code" is skipped, whereas an "item" further down is added even when
        // attributes are missing, with 0 in their place.
        if (wbl::pugi::xml_attribute value = code.attribute("code"))
            m_vecChannelCodes.push_back(value.as_string());
    }
    wbl::pugi::xml_node items = task.child("DiagItem");
    // The channel codes are already stored by now, so a -1 from here leaves them in
    // m_vecChannelCodes.
    if (!items)
        return -1;
    for (wbl::pugi::xml_node node = items.child("item"); node; node = node.next_sibling("item")) {
        DiagTaskItemRecord item;
        item.nType = node.attribute("type").as_int(0);
        item.nWarn = node.attribute("warn").as_int(0);
        item.nAlarm = node.attribute("alarm").as_int(0);
        m_vecItems.push_back(item);
    }
    return 0;
}

const CFLPacketDescriptor CFLFunVQDSTaskDescriptor =
    CFLDescribe<CFLFunVQDSTaskRequest, CFLFunVQDSTaskResponse>();
