#include "client/components/WndSchemeStore.h"

#include <algorithm>
#include <cstring>

#include "wbl/doc/pugi.h"
#include "wbl/str/DStr.h"

namespace GXM {

namespace {

// Writes into a caller's buffer and keeps counting past its end.
class xml_memory_writer : public pugi::xml_writer {
public:
    xml_memory_writer(char* buffer, size_t capacity) : m_buffer(buffer), m_capacity(capacity) {}
    void write(const void* data, size_t size) override
    {
        if (m_written < m_capacity) {
            size_t n = std::min(size, m_capacity - m_written);
            memcpy(m_buffer + m_written, data, n);
        }
        m_written += size;
    }
    size_t Written() const { return m_written; }

private:
    char* m_buffer;
    size_t m_capacity;
    size_t m_written = 0;
};

}  // namespace

void WndSchemeStore::CopyScheme(const std::string& name, std::vector<WndSchemeStep>& target) const
{
    auto it = m_schemes.find(name);
    if (it != m_schemes.end())
        target.insert(target.end(), it->second.begin(), it->second.end());
}

int WndSchemeStore::ReadFromBuffer(const char* text, WndSchemeStore& store, int length)
{
    if (!text || length <= 0)
        return READ_NO_SCHEME;
    size_t size = strnlen(text, static_cast<size_t>(length));
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text, size, pugi::parse_default, pugi::encoding_auto);
    if (parsed.status == pugi::status_no_document_element)
        return READ_NO_SCHEME;
    if (!parsed)
        return READ_MALFORMED;
    pugi::xml_node node = doc.first_child();
    if (!node)
        return READ_NO_SCHEME;
    int result = READ_NO_SCHEME;
    for (; node; node = node.next_sibling()) {
        std::string name = node.attribute("name").value();
        std::vector<WndSchemeStep> steps;
        WndSchemeStep step;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            pugi::xml_attribute wndnum = child.attribute("wndnum");
            pugi::xml_attribute timespan = child.attribute("timespan");
            if (wndnum)
                step.wndnum = wbl::DStr::atoi(wndnum.value());
            if (timespan)
                step.timespan = wbl::DStr::atoi(timespan.value());
            steps.push_back(step);
        }
        if (steps.empty()) {
            result = READ_NO_SCHEME;
            continue;
        }
        store.m_schemes[name] = steps;
        result = READ_OK;
    }
    return result;
}

int WndSchemeStore::WriteToBuffer(const WndSchemeStore& store, char* buffer, int capacity, int* length)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("Version") = "1.0";
    decl.append_attribute("Encoding") = "UTF-8";
    int id = 1;
    for (const auto& scheme : store.m_schemes) {
        pugi::xml_node task = doc.append_child("Task");
        task.append_attribute("id") = id++;
        task.append_attribute("name") = scheme.first.c_str();
        for (const WndSchemeStep& step : scheme.second) {
            pugi::xml_node window = task.append_child("Window");
            window.append_attribute("wndnum") = step.wndnum;
            window.append_attribute("timespan") = step.timespan;
        }
    }
    size_t room = (buffer && capacity > 0) ? static_cast<size_t>(capacity) - 1 : 0;
    xml_memory_writer writer(buffer, room);
    doc.save(writer, "\t", pugi::format_indent, pugi::encoding_auto);
    size_t written = writer.Written();
    if (buffer && capacity > 0)
        buffer[std::min(written, room)] = '\0';
    if (length)
        *length = static_cast<int>(written);
    return (buffer && capacity > 0 && written <= room) ? WRITE_OK : WRITE_TOO_SMALL;
}

}  // namespace GXM
