#include "cfl/CFLOptionBody.h"

#include <cstring>
#include <sstream>

#include "wbl/doc/pugi.h"

namespace {

void BuildOptionDocument(const std::string& name, const CFLOptionBody::Params& params,
                         wbl::pugi::xml_document& doc)
{
    wbl::pugi::xml_node root = doc.append_child(name.c_str());
    for (const auto& param : params)
        root.append_child(param.first.c_str()).text().set(param.second.c_str());
}

}  // namespace

int32_t CFLOptionBody::FromXml(const char* text)
{
    return text ? FromXml(text, strlen(text)) : 0;
}

int32_t CFLOptionBody::FromXml(const char* text, size_t length)
{
    if (!text)
        return 0;
    length = strnlen(text, length);
    wbl::pugi::xml_document doc;
    // What parsed before an error is used as it stands.
    doc.load_buffer(text, length);
    wbl::pugi::xml_node root = doc.first_child();
    while (root && root.type() != wbl::pugi::node_element)
        root = root.next_sibling();
    if (!root)
        return 0;
    m_strName = root.name();
    for (wbl::pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() == wbl::pugi::node_element)
            m_params[child.name()] = child.text().get();
    }
    return 0;
}

std::string CFLOptionBody::ToXmlString() const
{
    if (m_strName.empty())
        return std::string();
    wbl::pugi::xml_document doc;
    BuildOptionDocument(m_strName, m_params, doc);
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_indent, wbl::pugi::encoding_auto);
    return out.str();
}

int32_t CFLOptionBody::ToXml(char* buffer, size_t capacity, int32_t* length) const
{
    if (length)
        *length = 0;
    if (!buffer || capacity == 0)
        return -1;
    if (m_strName.empty())
        return 0;
    std::string text = ToXmlString();
    if (text.size() > capacity - 1) {
        buffer[0] = '\0';
        return -1;
    }
    memcpy(buffer, text.c_str(), text.size() + 1);
    if (length)
        *length = static_cast<int32_t>(text.size());
    return static_cast<int32_t>(text.size());
}

int32_t CFLOptionBody::ToXmlBuffer(std::unique_ptr<char[]>* out) const
{
    if (m_strName.empty())
        return 0;
    wbl::pugi::xml_document doc;
    BuildOptionDocument(m_strName, m_params, doc);
    std::ostringstream stream;
    doc.print(stream, "\t", wbl::pugi::format_indent, wbl::pugi::encoding_auto, 0);
    std::string text = stream.str();
    if (out) {
        out->reset(new char[text.size() + 1]);
        memcpy(out->get(), text.c_str(), text.size() + 1);
    }
    return static_cast<int32_t>(text.size());
}

std::string CFLOptionBody::GetParam(const std::string& name) const
{
    auto it = m_params.find(name);
    return it == m_params.end() ? std::string() : it->second;
}

int32_t CFLOptionBody::SetParam(const std::string& name, const std::string& value)
{
    m_params[name] = value;
    return 0;
}

void CFLOptionBody::CopyParams(Params& params) const
{
    if (&params != &m_params)
        params = m_params;
}
