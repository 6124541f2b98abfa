#include "client/components/XMLAlarmParser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "client/components/AlarmSchemeData.h"
#include "wbl/file/DWholeFile.h"

namespace GXM {

namespace {
// Unsigned 32-bit text, read back as the signed value it was written from.
int ReadInt(pugi::xml_attribute a)
{
    return static_cast<int>(a.as_uint());
}

int ReadInt(const char* text)
{
    return static_cast<int>(static_cast<uint32_t>(strtoul(text ? text : "", nullptr, 10)));
}

// All text and CDATA children joined, so that a text split into several
// sections reads whole.
std::string AllText(pugi::xml_node node)
{
    std::string text;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            text += c.value();
    }
    return text;
}

void SetUnsigned(pugi::xml_node node, const char* name, int value)
{
    node.append_attribute(name) = static_cast<unsigned int>(value);
}

void SetText(pugi::xml_node node, const char* name, const std::string& text)
{
    node.append_child(name).append_child(pugi::node_pcdata).set_value(text.c_str());
}

std::string TimeText(int h, int m, int s)
{
    char buf[48];
    snprintf(buf, sizeof(buf), "%.2d:%.2d:%.2d", h, m, s);
    return buf;
}

const unsigned kParse = pugi::parse_default;
}  // namespace

void XMLAlarmParser::SplitTime(const char* text, int& hour, int& minute, int& second)
{
    std::string t = text ? text : "";
    size_t first = t.find(':');
    if (first == std::string::npos) {
        hour = minute = second = atoi(t.c_str());
        return;
    }
    if (first == 0) {
        hour = minute = second = 0;
        return;
    }
    size_t last = t.rfind(':');
    hour = atoi(t.substr(0, first).c_str());
    if (first == last) {
        minute = second = atoi(t.substr(first + 1).c_str());
        return;
    }
    minute = atoi(t.substr(first + 1, last - first - 1).c_str());
    second = atoi(t.substr(last + 1).c_str());
}

int XMLAlarmParser::LoadFromFile(const char* path)
{
    if (!path || !m_pData)
        return ERR_LOAD;
    pugi::xml_document doc;
    if (!doc.load_file(path, kParse, pugi::encoding_auto))
        return ERR_LOAD;
    return ReadDocument(doc);
}

int XMLAlarmParser::LoadFromBuffer(char* text, size_t length, bool inPlace)
{
    if (!text || !m_pData)
        return ERR_PARSE;
    pugi::xml_document doc;
    pugi::xml_parse_result r = inPlace ? doc.load_buffer_inplace(text, length, kParse, pugi::encoding_auto)
                                       : doc.load_buffer(text, length, kParse, pugi::encoding_auto);
    if (!r)
        return ERR_PARSE;
    return ReadDocument(doc);
}

int XMLAlarmParser::ReadDocument(pugi::xml_document& doc)
{
    pugi::xml_node root = doc.child("Alarm");
    if (!root)
        return ERR_ELEMENT;
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        int ret = OK;
        if (strcmp(n.name(), "AlarmEnable") == 0)
            ret = ReadEnable(n);
        else if (strcmp(n.name(), "AlarmPeriod") == 0)
            ret = ReadPeriod(n);
        else if (strcmp(n.name(), "AlarmLink") == 0)
            ret = ReadLink(n);
        else if (strcmp(n.name(), "AlarmMetadata") == 0)
            ret = ReadMetadata(n);
        if (ret != OK)
            return ret;
    }
    return OK;
}

int XMLAlarmParser::ReadMetadata(pugi::xml_node node)
{
    pugi::xml_attribute id = node.attribute("schemeID");
    if (!id)
        return ERR_ATTRIBUTE;
    AlarmMetadata* m = m_pData->AddMetadata(id.as_ullong());
    pugi::xml_attribute templ = node.attribute("templateID");
    if (!templ)
        return ERR_ATTRIBUTE;
    m->templateID = ReadInt(templ);
    m->toDomain = node.attribute("toDomain").value();
    m->schemeName = node.attribute("schemeName").value();
    m->configType = ReadInt(node.attribute("configType"));
    for (pugi::xml_node o = node.child("Other"); o; o = o.next_sibling("Other"))
        m->others.push_back(AllText(o));
    return OK;
}

int XMLAlarmParser::ReadPeriod(pugi::xml_node node)
{
    pugi::xml_attribute id = node.attribute("schemeID");
    if (!id)
        return ERR_ATTRIBUTE;
    AlarmPeriod* p = m_pData->AddPeriod(id.as_ullong());
    p->toDomain = node.attribute("toDomain").value();
    for (pugi::xml_node t = node.child("Time"); t; t = t.next_sibling("Time")) {
        pugi::xml_attribute tid = t.attribute("id");
        if (!tid)
            return ERR_ATTRIBUTE;
        AlarmTimeEntry entry;
        entry.id = ReadInt(tid);
        for (pugi::xml_node c = t.first_child(); c; c = c.next_sibling()) {
            if (strcmp(c.name(), "BeginTime") == 0)
                SplitTime(c.child_value(), entry.beginHour, entry.beginMinute, entry.beginSecond);
            else if (strcmp(c.name(), "EndTime") == 0)
                SplitTime(c.child_value(), entry.endHour, entry.endMinute, entry.endSecond);
            else if (strcmp(c.name(), "AlarmGrade") == 0)
                entry.grade = ReadInt(c.child_value());
        }
        p->times.push_back(entry);
    }
    return OK;
}

int XMLAlarmParser::ReadLink(pugi::xml_node node)
{
    pugi::xml_attribute id = node.attribute("schemeID");
    if (!id)
        return ERR_ATTRIBUTE;
    AlarmLink* l = m_pData->AddLink(id.as_ullong());
    l->ruleID = ReadInt(node.attribute("ruleID"));
    l->toDomain = node.attribute("toDomain").value();
    for (pugi::xml_node t = node.child("Todo"); t; t = t.next_sibling("Todo"))
        l->todos.push_back(AllText(t));
    return OK;
}

int XMLAlarmParser::ReadEnable(pugi::xml_node node)
{
    pugi::xml_attribute id = node.attribute("schemeID");
    if (!id)
        return ERR_ATTRIBUTE;
    AlarmEnable* e = m_pData->AddEnable(id.as_ullong());
    e->ruleID = ReadInt(node.attribute("ruleID"));
    e->toDomain = node.attribute("toDomain").value();
    return ReadEnableChildren(node, e);
}

int XMLAlarmParser::ReadEnableChildren(pugi::xml_node node, AlarmEnable* e)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (strcmp(c.name(), "Type") == 0) {
            for (pugi::xml_node t = c.child("AlarmType"); t; t = t.next_sibling("AlarmType")) {
                pugi::xml_attribute type = t.attribute("type");
                pugi::xml_attribute base = t.attribute("baseType");
                if (!type || !base || ReadInt(type) == 0)
                    return ERR_ATTRIBUTE;
                e->types[ReadInt(type)] = base.value();
            }
        } else if (strcmp(c.name(), "Object") == 0) {
            for (pugi::xml_node o = c.first_child(); o; o = o.next_sibling()) {
                if (strcmp(o.name(), "Device") == 0) {
                    pugi::xml_attribute did = o.attribute("id");
                    if (!did)
                        return ERR_ATTRIBUTE;
                    AlarmDeviceEntry* d = e->FindDevice(did.value());
                    if (!d)
                        d = e->AddDevice(did.value());
                    for (pugi::xml_node x = o.first_child(); x; x = x.next_sibling()) {
                        bool input = strcmp(x.name(), "Input") == 0;
                        if (!input && strcmp(x.name(), "Channel") != 0)
                            continue;
                        pugi::xml_attribute num = x.attribute("num");
                        if (!num)
                            return ERR_ATTRIBUTE;
                        (input ? d->inputs : d->channels).push_back(ReadInt(num));
                    }
                } else if (strcmp(o.name(), "Department") == 0) {
                    pugi::xml_attribute coding = o.attribute("coding");
                    if (!coding)
                        return ERR_ATTRIBUTE;
                    e->departments.push_back(coding.value());
                }
            }
        } else if (strcmp(c.name(), "Sound") == 0) {
            pugi::xml_node s = c.child("AlarmSound");
            if (s) {
                pugi::xml_attribute file = s.attribute("soundfile");
                if (!file)
                    return ERR_ATTRIBUTE;
                e->soundFile = file.value();
            }
        }
    }
    return OK;
}

std::string XMLAlarmParser::Print(int mask)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child("Alarm");
    if (m_pData && (mask & AlarmSchemeData::MASK_METADATA)) {
        for (const auto& m : m_pData->metadata) {
            pugi::xml_node n = root.append_child("AlarmMetadata");
            n.append_attribute("schemeID") = static_cast<unsigned long long>(m->schemeID);
            SetUnsigned(n, "templateID", m->templateID);
            n.append_attribute("toDomain") = m->toDomain.c_str();
            n.append_attribute("schemeName") = m->schemeName.c_str();
            SetUnsigned(n, "configType", m->configType);
            for (const std::string& o : m->others)
                n.append_child("Other").append_child(pugi::node_cdata).set_value(o.c_str());
        }
    }
    if (m_pData && (mask & AlarmSchemeData::MASK_PERIOD)) {
        for (const auto& p : m_pData->periods) {
            pugi::xml_node n = root.append_child("AlarmPeriod");
            n.append_attribute("schemeID") = static_cast<unsigned long long>(p->schemeID);
            n.append_attribute("toDomain") = p->toDomain.c_str();
            for (const AlarmTimeEntry& t : p->times) {
                pugi::xml_node tn = n.append_child("Time");
                SetUnsigned(tn, "id", t.id);
                SetText(tn, "BeginTime", TimeText(t.beginHour, t.beginMinute, t.beginSecond));
                SetText(tn, "EndTime", TimeText(t.endHour, t.endMinute, t.endSecond));
                SetText(tn, "AlarmGrade", std::to_string(static_cast<unsigned int>(t.grade)));
            }
        }
    }
    if (m_pData && (mask & AlarmSchemeData::MASK_LINK)) {
        for (const auto& l : m_pData->links) {
            pugi::xml_node n = root.append_child("AlarmLink");
            n.append_attribute("schemeID") = static_cast<unsigned long long>(l->schemeID);
            SetUnsigned(n, "ruleID", l->ruleID);
            n.append_attribute("toDomain") = l->toDomain.c_str();
            for (const std::string& t : l->todos)
                n.append_child("Todo").append_child(pugi::node_cdata).set_value(t.c_str());
        }
    }
    if (m_pData && (mask & AlarmSchemeData::MASK_ENABLE)) {
        for (const auto& e : m_pData->enables) {
            pugi::xml_node n = root.append_child("AlarmEnable");
            n.append_attribute("schemeID") = static_cast<unsigned long long>(e->schemeID);
            SetUnsigned(n, "ruleID", e->ruleID);
            n.append_attribute("toDomain") = e->toDomain.c_str();
            pugi::xml_node types = n.append_child("Type");
            for (const auto& t : e->types) {
                pugi::xml_node tn = types.append_child("AlarmType");
                SetUnsigned(tn, "type", t.first);
                tn.append_attribute("baseType") = t.second.c_str();
            }
            if (!e->devices.empty() || !e->departments.empty()) {
                pugi::xml_node object = n.append_child("Object");
                for (const auto& d : e->devices) {
                    pugi::xml_node dn = object.append_child("Device");
                    dn.append_attribute("id") = d.first.c_str();
                    for (int i : d.second.inputs)
                        SetUnsigned(dn.append_child("Input"), "num", i);
                    for (int c : d.second.channels)
                        SetUnsigned(dn.append_child("Channel"), "num", c);
                }
                for (const std::string& coding : e->departments)
                    object.append_child("Department").append_attribute("coding") = coding.c_str();
            }
            if (!e->soundFile.empty())
                n.append_child("Sound").append_child("AlarmSound").append_attribute("soundfile") =
                    e->soundFile.c_str();
        }
    }
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

int XMLAlarmParser::SaveToBuffer(char* buffer, size_t size, size_t& length, int mask)
{
    int used = mask;
    m_nMask = 15;
    if (!buffer)
        return ERR_ELEMENT;
    std::string text = Print(used);
    if (text.size() + 1 > size) {
        length = text.size();
        if (size > 0) {
            memcpy(buffer, text.data(), size - 1);
            buffer[size - 1] = '\0';
        }
        return ERR_TOO_SMALL;
    }
    memcpy(buffer, text.c_str(), text.size() + 1);
    length = text.size();
    return OK;
}

int XMLAlarmParser::SaveToFile(const char* path, int mask)
{
    m_nMask = 15;
    if (!path)
        return ERR_LOAD;
    return wbl::DWholeFile::Write(path, Print(mask)) == 0 ? OK : ERR_LOAD;
}

}  // namespace GXM
