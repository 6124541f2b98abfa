#include "client/components/TVWallCfgParser.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "client/components/CopyField.h"
#include "wbl/file/DWholeFile.h"

namespace GXM {

namespace {

class MemoryWriter : public pugi::xml_writer {
public:
    MemoryWriter(char* buffer, size_t capacity) : m_buffer(buffer), m_capacity(capacity) {}
    void write(const void* data, size_t size) override
    {
        if (m_written < m_capacity)
            memcpy(m_buffer + m_written, data, std::min(size, m_capacity - m_written));
        m_written += size;
    }
    size_t Written() const { return m_written; }

private:
    char* m_buffer;
    size_t m_capacity;
    size_t m_written = 0;
};

class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

// One "screen" element and its children; false when it nests too deep.
bool ReadScreen(pugi::xml_node node, TVWallCfgScreen& screen, int depth)
{
    if (depth > TVWallCfgParser::MAX_DEPTH)
        return false;
    TVWallCfgScreenInfo& in = screen.info;
    in.id = node.attribute("id").as_int();
    in.type = node.attribute("type").as_int();
    in.name = node.attribute("name").value();
    in.left = node.attribute("left").as_float();
    in.top = node.attribute("top").as_float();
    in.width = node.attribute("width").as_float();
    in.height = node.attribute("height").as_float();
    in.code = node.attribute("code").value();
    in.deviceType = node.attribute("deviceType").as_int();
    in.unit = node.attribute("unit").as_int();
    in.seq = node.attribute("seq").as_int();
    in.screenAlarmWall = node.attribute("screenAlarmWall").as_int();
    in.screenSeq = node.attribute("screenSeq").as_int();
    in.sn = node.attribute("sn").value();
    for (pugi::xml_node c = node.child("screen"); c; c = c.next_sibling("screen")) {
        std::unique_ptr<TVWallCfgScreen> child(new TVWallCfgScreen);
        if (!ReadScreen(c, *child, depth + 1))
            return false;
        int id = child->info.id;
        screen.PutChild(id, std::move(child));
    }
    for (pugi::xml_node s = node.child("SubTv"); s; s = s.next_sibling("SubTv")) {
        TVWallCfgSubTv sub;
        sub.id = s.attribute("id").as_int();
        sub.left = s.attribute("left").as_float();
        sub.top = s.attribute("top").as_float();
        sub.width = s.attribute("width").as_float();
        sub.height = s.attribute("height").as_float();
        screen.PutSubTv(sub.id, sub);
    }
    return true;
}

void WriteScreen(pugi::xml_node parent, const TVWallCfgScreen& screen)
{
    const TVWallCfgScreenInfo& in = screen.info;
    pugi::xml_node s = parent.append_child("screen");
    s.append_attribute("id") = in.id;
    s.append_attribute("type") = in.type;
    s.append_attribute("name") = in.name.c_str();
    s.append_attribute("top") = static_cast<double>(in.top);
    s.append_attribute("left") = static_cast<double>(in.left);
    s.append_attribute("width") = static_cast<double>(in.width);
    s.append_attribute("height") = static_cast<double>(in.height);
    s.append_attribute("code") = in.code.c_str();
    s.append_attribute("unit") = in.unit;
    s.append_attribute("seq") = in.seq;
    s.append_attribute("deviceType") = in.deviceType;
    s.append_attribute("screenAlarmWall") = in.screenAlarmWall;
    s.append_attribute("screenSeq") = in.screenSeq;
    s.append_attribute("sn") = in.sn.c_str();
    for (const auto& c : screen.Children())
        WriteScreen(s, *c.second);
    for (const auto& t : screen.SubTvs()) {
        pugi::xml_node sub = s.append_child("SubTv");
        sub.append_attribute("id") = t.second->id;
        sub.append_attribute("top") = static_cast<double>(t.second->top);
        sub.append_attribute("left") = static_cast<double>(t.second->left);
        sub.append_attribute("width") = static_cast<double>(t.second->width);
        sub.append_attribute("height") = static_cast<double>(t.second->height);
    }
}

}  // namespace

int TVWallCfgParser::Fail(int code, const char* text)
{
    CopyField(m_szError, text);
    return code;
}

void TVWallCfgParser::Clear()
{
    m_walls.clear();
    m_cursor = m_walls.end();
}

int TVWallCfgParser::fromStream(const char* text)
{
    if (!text)
        return Fail(ERR_PARAM, "Invalid Param");
    Clear();
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_string(text, pugi::parse_default);
    // A document without any element holds no walls.
    if (!parsed && parsed.status != pugi::status_no_document_element)
        return Fail(ERR_LIBRARY, "Document Parse Data Failed, Maybe Invalid XML Format");
    return Read(doc);
}

int TVWallCfgParser::loadFromFile(const char* path)
{
    if (!path)
        return Fail(ERR_PARAM, "Invalid Param");
    Clear();
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_file(path, pugi::parse_default, pugi::encoding_auto);
    if (!parsed && parsed.status != pugi::status_no_document_element)
        return Fail(ERR_LIBRARY, "Load File Failed");
    return Read(doc);
}

int TVWallCfgParser::Read(pugi::xml_document& doc)
{
    for (pugi::xml_node w = doc.child("tvwall"); w; w = w.next_sibling("tvwall")) {
        std::unique_ptr<TVWallCfg> wall(new TVWallCfg);
        wall->id = w.attribute("id").as_int();
        wall->name = w.attribute("name").value();
        wall->code = w.attribute("code").value();
        wall->xmultiple = w.attribute("xmultiple").as_float();
        wall->ymultiple = w.attribute("ymultiple").as_float();
        wall->state = w.attribute("state").as_int();
        std::map<int, std::unique_ptr<TVWallCfgScreen>> top;
        for (pugi::xml_node s = w.child("screen"); s; s = s.next_sibling("screen")) {
            std::unique_ptr<TVWallCfgScreen> screen(new TVWallCfgScreen);
            if (!ReadScreen(s, *screen, 1))
                return Fail(ERR_DEPTH, "screens nest too deep");
            int id = screen->info.id;
            top[id] = std::move(screen);
        }
        for (auto& entry : top) {
            TVWallCfgScreen& screen = *entry.second;
            int type = screen.info.type;
            if (type < 0 || type > 5)
                continue;
            if (type <= 2) {
                std::unique_ptr<TVWallCfgScreen> copy = screen.Clone();
                wall->AddScreen(entry.first, copy);
            }
            if (type >= 1) {
                TVWallCfgGroup* group = wall->GroupOf(screen.info.code, screen.info.deviceType);
                std::unique_ptr<TVWallCfgScreen> member = screen.Clone();
                if (type == 2)
                    group->AddScreen2(entry.first, member);
                else
                    group->AddScreen(entry.first, member);
            }
        }
        int id = wall->id;
        m_walls[id] = std::move(wall);
    }
    m_cursor = m_walls.end();
    return 0;
}

std::unique_ptr<TVWallCfg> TVWallCfgParser::FirstWall()
{
    m_cursor = m_walls.begin();
    return m_cursor == m_walls.end() ? nullptr : m_cursor->second->Clone();
}

std::unique_ptr<TVWallCfg> TVWallCfgParser::NextWall()
{
    if (m_cursor == m_walls.end() || ++m_cursor == m_walls.end())
        return nullptr;
    return m_cursor->second->Clone();
}

std::unique_ptr<TVWallCfg> TVWallCfgParser::FindWall(int id) const
{
    auto it = m_walls.find(id);
    return it == m_walls.end() ? nullptr : it->second->Clone();
}

int TVWallCfgParser::AddWall(int id, const TVWallCfg* wall)
{
    if (!wall || m_walls.count(id))
        return -1;
    m_walls[id] = wall->Clone();
    return 0;
}

void TVWallCfgParser::Build(pugi::xml_document& doc) const
{
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    for (const auto& entry : m_walls) {
        const TVWallCfg& wall = *entry.second;
        pugi::xml_node w = doc.append_child("tvwall");
        w.append_attribute("id") = wall.id;
        w.append_attribute("name") = wall.name.c_str();
        w.append_attribute("code") = wall.code.c_str();
        w.append_attribute("xmultiple") = static_cast<double>(wall.xmultiple);
        w.append_attribute("ymultiple") = static_cast<double>(wall.ymultiple);
        w.append_attribute("state") = wall.state;
        // Every screen once, by id: the wall's and its groups'.
        std::map<int, const TVWallCfgScreen*> screens;
        for (const auto& g : wall.Groups()) {
            for (const auto& s : g.second->Screens())
                screens.insert(std::make_pair(s.first, s.second.get()));
            for (const auto& s : g.second->Screens2())
                screens.insert(std::make_pair(s.first, s.second.get()));
        }
        for (const auto& s : wall.Screens())
            screens[s.first] = s.second.get();
        for (const auto& s : screens)
            WriteScreen(w, *s.second);
    }
}

int TVWallCfgParser::toStream(char* buffer, int capacity, int* length)
{
    if (!buffer || capacity <= 0)
        return Fail(ERR_PARAM, "Invalid Param");
    pugi::xml_document doc;
    Build(doc);
    MemoryWriter writer(buffer, static_cast<size_t>(capacity));
    doc.print(writer, "\t", pugi::format_indent, pugi::encoding_utf8);
    size_t n = writer.Written();
    buffer[std::min(n, static_cast<size_t>(capacity) - 1)] = '\0';
    if (length)
        *length = static_cast<int>(n);
    return 0;
}

int TVWallCfgParser::saveToFile(const char* path)
{
    if (!path)
        return Fail(ERR_PARAM, "Invalid Param");
    pugi::xml_document doc;
    Build(doc);
    StringWriter writer;
    doc.save(writer, "\t", pugi::format_indent, pugi::encoding_utf8);
    if (wbl::DWholeFile::Write(path, writer.text) != 0)
        return Fail(ERR_LIBRARY, "Save File Failed");
    return 0;
}

}  // namespace GXM
