/*
 * Converts between a list of online states and its XML text, using a pugi document in both
 * directions. Neither method keeps any state, so calls do not affect each other. Parsing adds to
 * the caller's list and does not clear it first.
 */
#include "Module/CPraserDevStatus.h"

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "wbl/doc/pugi.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

int CPraserDevStatus::ParseDevStatus(const char* text, std::vector<DevStatusRecord>& list)
{
    wbl::pugi::xml_document doc;
    if (!text || !doc.load_string(text))
        return -201;
    wbl::pugi::xml_node root = doc.child("DevStatus");
    if (!root)
        return -202;
    for (wbl::pugi::xml_node item = root.first_child(); item; item = item.next_sibling()) {
        // Comments and text between the elements are skipped. The element's name is not checked.
        if (item.type() != wbl::pugi::node_element)
            continue;
        DevStatusRecord record{};
        // A record without a "status" attribute keeps 2; one whose text is not a number gets 0
        // from atoi.
        record.nStatus = 2;
        if (wbl::pugi::xml_attribute id = item.attribute("devId"))
            wbl::DStr::strcpy_x(record.szId, sizeof record.szId, id.value());
        if (wbl::pugi::xml_attribute status = item.attribute("status"))
            record.nStatus = atoi(status.value());
        list.push_back(record);
    }
    return 0;
}

int CPraserDevStatus::BuildDevStatus(int& length, const std::vector<DevStatusRecord>& list, char* buffer,
                                     int capacity)
{
    if (list.empty() || !buffer || capacity < 1)
        return -1;
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node decl = doc.append_child(wbl::pugi::node_declaration);
    decl.append_attribute("Version") = "1.0";
    decl.append_attribute("Encoding") = "UTF-8";
    wbl::pugi::xml_node root = doc.append_child("DevStatus");
    for (const DevStatusRecord& record : list) {
        wbl::pugi::xml_node item = root.append_child("DevStatus");
        // The id may fill all 256 bytes without a terminator, so its length is bounded before it
        // is used as text.
        item.append_attribute("devId") =
            std::string(record.szId, strnlen(record.szId, sizeof record.szId)).c_str();
        item.append_attribute("status") = record.nStatus;
    }
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_indent);
    const std::string text = out.str();
    // One byte is kept for the terminator: with capacity 10 and a text of 200 characters, 9 are
    // copied, the zero goes to index 9 and length becomes 10.
    const size_t written = text.size() < static_cast<size_t>(capacity - 1) ? text.size() : capacity - 1;
    memcpy(buffer, text.data(), written);
    buffer[written] = '\0';
    length = static_cast<int>(written) + 1;
    return 0;
}

}  // namespace RWSdk
