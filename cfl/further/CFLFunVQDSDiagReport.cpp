/*
 * Converts a list of diagnosis records to an XML document and back. ToXml writes the records under
 * one "Diagnose" root and keeps the text in the packet through the helper shared with the task
 * order, while FromXml replaces the records with those it reads. The buffer is a snapshot, so
 * records changed later need another ToXml.
 */
#include "cfl/further/CFLFunVQDSDiagReport.h"

#include <sstream>

#include "cfl/further/CFLFunVQDSTask.h"
#include "wbl/doc/pugi.h"

int32_t CFLFunVQDSDiagReport::ToXml()
{
    wbl::pugi::xml_document doc;
    // With a declaration node of its own in the document, pugixml does not add its default one
    // when saving.
    wbl::pugi::xml_node declaration = doc.append_child(wbl::pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    wbl::pugi::xml_node root = doc.append_child("Diagnose");
    for (const DiagItemRecord& item : m_vecItems) {
        wbl::pugi::xml_node node = root.append_child("DiagItem");
        node.append_attribute("channel") = item.strChannel.c_str();
        node.append_attribute("time") = item.nTime;
        // values is a std::map, so the entries come out by ascending item number, whatever order
        // they were put in.
        for (const auto& value : item.values) {
            wbl::pugi::xml_node entry = node.append_child("DiagValue");
            entry.append_attribute("item") = value.first;
            entry.append_attribute("value") = value.second;
        }
    }
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_indent, wbl::pugi::encoding_auto);
    m_nXmlLength = CFLKeepVqdsDocument(out.str(), m_xml);
    return 0;
}

int32_t CFLFunVQDSDiagReport::FromXml(const char* text)
{
    // Clearing comes before the checks, so a failed read leaves no records from an earlier one.
    m_vecItems.clear();
    wbl::pugi::xml_document doc;
    if (!text || !doc.load_string(text))
        return -1;
    wbl::pugi::xml_node root = doc.child("Diagnose");
    if (!root)
        return -1;
    for (wbl::pugi::xml_node node = root.child("DiagItem"); node; node = node.next_sibling("DiagItem")) {
        DiagItemRecord item;
        // Without the attribute the record keeps its default, an empty channel here or time 0
        // below, and is still added.
        if (wbl::pugi::xml_attribute channel = node.attribute("channel"))
            item.strChannel = channel.as_string();
        if (wbl::pugi::xml_attribute time = node.attribute("time"))
            item.nTime = time.as_int(0);
        for (wbl::pugi::xml_node value = node.child("DiagValue"); value;
             value = value.next_sibling("DiagValue"))
            item.values[value.attribute("item").as_int(0)] = value.attribute("value").as_int(0);
        m_vecItems.push_back(item);
    }
    return 0;
}

const CFLPacketDescriptor CFLFunVQDSDiagReportDescriptor =
    CFLDescribe<CFLFunVQDSDiagReport, CFLFunVQDSDiagReportResponse>();
