#include "cfl/XmlHelper.h"

#include <cstring>

#include "wbl/str/DStr.h"

namespace {

// pugixml writer into a caller's buffer that remembers whether the text ran
// past it.
class BoundedWriter : public wbl::pugi::xml_writer {
public:
    BoundedWriter(char* buffer, size_t size) : m_buffer(buffer), m_size(size) {}

    void write(const void* data, size_t size) override
    {
        size_t room = m_size - 1 - m_length;
        if (size > room) {
            m_overflow = true;
            size = room;
        }
        memcpy(m_buffer + m_length, data, size);
        m_length += size;
        m_buffer[m_length] = '\0';
    }

    size_t Length() const { return m_length; }
    bool Overflow() const { return m_overflow; }

private:
    char* m_buffer;
    size_t m_size;
    size_t m_length = 0;
    bool m_overflow = false;
};

class StringWriter : public wbl::pugi::xml_writer {
public:
    void write(const void* data, size_t size) override
    {
        m_text.append(static_cast<const char*>(data), size);
    }
    std::string m_text;
};

}  // namespace

XmlHelper::XmlHelper() : m_doc(new wbl::pugi::xml_document)
{
    m_current = m_doc->append_child("body");
}

XmlHelper::~XmlHelper() = default;

int32_t XmlHelper::Parse(const char* text)
{
    if (!text)
        return -1;
    std::unique_ptr<wbl::pugi::xml_document> doc(new wbl::pugi::xml_document);
    if (!doc->load_string(text, wbl::pugi::parse_default))
        return -1;
    m_doc = std::move(doc);
    m_current = m_doc->first_child();
    return 0;
}

void XmlHelper::InsertDeclaration()
{
    wbl::pugi::xml_node decl = m_doc->insert_child_before(wbl::pugi::node_declaration, m_doc->first_child());
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
}

int32_t XmlHelper::Output(char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return size == 0 ? 0 : -1;
    InsertDeclaration();
    BoundedWriter writer(buffer, size);
    buffer[0] = '\0';
    m_doc->save(writer, "\t", wbl::pugi::format_indent, wbl::pugi::encoding_auto);
    if (writer.Overflow()) {
        buffer[0] = '\0';
        return -1;
    }
    return static_cast<int32_t>(writer.Length());
}

std::string XmlHelper::OutputString()
{
    InsertDeclaration();
    StringWriter writer;
    m_doc->save(writer, "\t", wbl::pugi::format_indent, wbl::pugi::encoding_auto);
    return writer.m_text;
}

wbl::pugi::xml_node XmlHelper::Child(const char* name) const
{
    return name ? m_current.child(name) : wbl::pugi::xml_node();
}

wbl::pugi::xml_node XmlHelper::AppendChild(const char* name)
{
    return name ? m_current.append_child(name) : wbl::pugi::xml_node();
}

int32_t XmlHelper::GetInt(const char* name)
{
    return Child(name).text().as_int(0);
}

int64_t XmlHelper::GetInt64(const char* name)
{
    return Child(name).text().as_llong(0);
}

bool XmlHelper::GetBool(const char* name)
{
    return Child(name).text().as_bool(false);
}

int32_t XmlHelper::GetString(const char* name, char* buffer, size_t size)
{
    wbl::DStr::strcpy_x(buffer, size, Child(name).text().get());
    return 0;
}

std::string XmlHelper::GetStdString(const char* name)
{
    return Child(name).text().get();
}

std::string XmlHelper::GetChildText(wbl::pugi::xml_node node, const char* name)
{
    return name ? node.child(name).text().get() : "";
}

int32_t XmlHelper::SetString(const char* name, const char* text)
{
    wbl::pugi::xml_node node = AppendChild(name);
    if (!node)
        return -1;
    node.text().set(text ? text : "");
    return 0;
}

int32_t XmlHelper::SetStdString(const char* name, const std::string& text)
{
    return SetString(name, text.c_str());
}

int32_t XmlHelper::SetInt64(const char* name, int64_t value)
{
    wbl::pugi::xml_node node = AppendChild(name);
    if (!node)
        return -1;
    node.text().set(static_cast<long long>(value));
    return 0;
}

int32_t XmlHelper::SetUInt(const char* name, uint32_t value)
{
    wbl::pugi::xml_node node = AppendChild(name);
    if (!node)
        return -1;
    node.text().set(static_cast<unsigned int>(value));
    return 0;
}

int32_t XmlHelper::SetInt(const char* name, int32_t value)
{
    wbl::pugi::xml_node node = AppendChild(name);
    if (!node)
        return -1;
    node.text().set(static_cast<int>(value));
    return 0;
}

int32_t XmlHelper::SetBool(const char* name, bool value)
{
    wbl::pugi::xml_node node = AppendChild(name);
    if (!node)
        return -1;
    node.text().set(value);
    return 0;
}

void XmlHelper::GetTypeList(std::vector<int32_t>& list)
{
    for (wbl::pugi::xml_node node = m_current.child("type"); node; node = node.next_sibling("type"))
        list.push_back(node.text().as_int(0));
}

void XmlHelper::GetTextList(const char* name, std::vector<std::string>& list)
{
    if (!name)
        return;
    for (wbl::pugi::xml_node node = m_current.child(name); node; node = node.next_sibling(name))
        list.push_back(node.text().get());
}
