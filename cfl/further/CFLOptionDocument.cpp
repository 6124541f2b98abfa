#include "cfl/further/CFLOptionDocument.h"

#include <cstring>
#include <sstream>

#include "wbl/doc/pugi.h"

int32_t CFLOptionDocument::ToXml(char* buffer, size_t capacity, int32_t* length) const
{
    if (length)
        *length = 0;
    if (m_strName.empty())
        return 0;
    if (!buffer || capacity == 0)
        return -1;
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root = doc.append_child(m_strName.c_str());
    for (const auto& param : m_params)
        root.append_child(param.first.c_str()).text().set(param.second.c_str());
    std::ostringstream out;
    doc.save(out, "\t");
    std::string text = out.str();
    if (text.size() >= capacity) {
        buffer[0] = '\0';
        return -1;
    }
    memcpy(buffer, text.c_str(), text.size() + 1);
    if (length)
        *length = static_cast<int32_t>(text.size());
    return 0;
}

int32_t CFLOptionDocument::FromXml(const char* text, size_t length)
{
    wbl::pugi::xml_document doc;
    if (!text || !doc.load_buffer(text, length)) {
        m_strName.clear();
        return 0;
    }
    wbl::pugi::xml_node root = doc.first_child();
    while (root && root.type() != wbl::pugi::node_element)
        root = root.next_sibling();
    m_strName = root ? root.name() : "";
    for (wbl::pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() == wbl::pugi::node_element)
            m_params[child.name()] = child.text().as_string();
    }
    return 0;
}

std::string CFLOptionDocument::GetParam(const std::string& name) const
{
    auto it = m_params.find(name);
    return it == m_params.end() ? std::string() : it->second;
}

int32_t CFLOptionDocument::SetParam(const std::string& name, const std::string& value)
{
    m_params[name] = value;
    return 0;
}

void CFLOptionDocument::CopyParams(const Params& other)
{
    if (&other != &m_params)
        m_params = other;
}
