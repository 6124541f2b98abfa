#include "Module/ExtraAreaStore.h"

#include <cstdio>
#include <sstream>

#include "wbl/base64/DBase64.h"
#include "wbl/doc/pugi.h"

namespace RWSdk {

namespace {

using wbl::pugi::xml_document;
using wbl::pugi::xml_node;

bool Load(xml_document& doc, const std::string& xml)
{
    return !xml.empty() && doc.load_buffer(xml.data(), xml.size());
}

xml_node Declared(xml_document& doc)
{
    xml_node decl = doc.append_child(wbl::pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("UTF-8");
    return doc;
}

int Save(const xml_document& doc, std::string& out, size_t limit)
{
    std::ostringstream text;
    doc.save(text, "\t", wbl::pugi::format_default, wbl::pugi::encoding_utf8);
    out = text.str();
    if (out.size() <= limit)
        return 0;
    out.resize(limit);
    return -2;
}

void Copy(char* field, size_t size, const char* text)
{
    wbl::DStr::strcpy_x(field, size, text ? text : "");
}

// Text cut to at most max bytes, never inside a UTF-8 character.
std::string Cut(const std::string& text, size_t max)
{
    if (text.size() <= max)
        return text;
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return text.substr(0, n);
}

}  // namespace

int ExtraAreaStore::LoadAreas(const std::string& xml)
{
    xml_document doc;
    if (!Load(doc, xml))
        return -1;
    xml_node root = doc.child("AreaInfos");
    if (!root)
        return -2;
    m_areas.clear();
    for (xml_node e = root.first_child(); e; e = e.next_sibling()) {
        if (e.type() != wbl::pugi::node_element)
            continue;
        const std::string id = e.attribute("areaid").value();
        ExtraMRecord& area = m_areas[wbl::DStr(id.c_str())];
        Copy(area.szAreaId, sizeof area.szAreaId, id.c_str());
        area.nAreaType = e.attribute("areatype").as_int();
        area.nMaxSpeed = e.attribute("maxspeed").as_int();
        area.nCarLimit = e.attribute("carlimit").as_int();
        Copy(area.szAreaAttr, sizeof area.szAreaAttr, e.attribute("areaattr").value());
        Copy(area.szAreaName, sizeof area.szAreaName, e.attribute("areaname").value());
        std::string points;
        if (wbl::DBase64::Decode(e.attribute("area_xml").value(), points) > 0)
            LoadAreaPoints(id, points);
    }
    return 0;
}

int ExtraAreaStore::LoadAreaPoints(const std::string& areaId, const std::string& xml)
{
    xml_document doc;
    if (!Load(doc, xml))
        return -1;
    xml_node root = doc.child("AreaPosition");
    if (!root)
        return -2;
    ExtraMRecord& area = m_areas[wbl::DStr(areaId.c_str())];
    area.points.clear();
    for (xml_node p = root.child("pos"); p; p = p.next_sibling("pos"))
        area.points.push_back(
            {p.attribute("dwLongitude").as_double(), p.attribute("dwLatidude").as_double()});
    // The weekly periods, when the document has them; a day outside 0-6 is
    // skipped and the old periods stay when no day is taken.
    xml_node time = doc.child("time");
    if (!time)
        return 0;
    ExtraMRecord::Weekday days[7];
    bool taken = false;
    for (xml_node d = time.child("weekdays"); d; d = d.next_sibling("weekdays")) {
        const int value = d.attribute("value").as_int(-1);
        if (value < 0 || value > 6)
            continue;
        ExtraMRecord::Weekday& day = days[value];
        day.nValue = value;
        day.periods.clear();
        for (xml_node p = d.child("period"); p; p = p.next_sibling("period"))
            day.periods.push_back(
                {wbl::DStr(p.attribute("beginTime").value()), wbl::DStr(p.attribute("endTime").value())});
        taken = true;
    }
    if (taken) {
        area.nTimeEnable = time.attribute("enable").as_int();
        for (int i = 0; i < 7; ++i)
            area.weekdays[i] = days[i];
    }
    return 0;
}

int ExtraAreaStore::LoadRelations(const std::string& xml)
{
    xml_document doc;
    if (!Load(doc, xml))
        return -1;
    xml_node root = doc.child("DeviceAreaRelations");
    if (!root)
        return -2;
    m_relations.clear();
    for (xml_node e = root.first_child(); e; e = e.next_sibling()) {
        if (e.type() != wbl::pugi::node_element)
            continue;
        const int type = e.attribute("areatype").as_int();
        const wbl::DStr device(e.attribute("deviceid").value());
        std::istringstream ids(e.attribute("areaids").value());
        // Only areas the store knows are related.
        for (std::string id; std::getline(ids, id, '$');)
            if (!id.empty() && m_areas.count(wbl::DStr(id.c_str())))
                m_relations[device][wbl::DStr(id.c_str())] = type;
    }
    return 0;
}

int ExtraAreaStore::LoadRights(const std::string& xml)
{
    xml_document doc;
    if (!Load(doc, xml))
        return -1;
    xml_node root = doc.child("RightConfig");
    xml_node area = root.child("area");
    xml_node ocx = root.child("ConfigOCX");
    if (!root || !area || !ocx)
        return -2;
    static const struct {
        const char* name;
        bool inArea;
        int key;
    } kRights[] = {{"LocalLimitSpeed", true, 1}, {"AllowRunArea", true, 2},     {"ForbidRunArea", true, 4},
                   {"LeaveArea", true, 8},       {"DestinationArea", true, 16}, {"CrossOverSpeed", true, 32},
                   {"Show", false, 64}};
    std::map<int, int> rights;
    for (const auto& r : kRights) {
        wbl::pugi::xml_attribute enable = (r.inArea ? area : ocx).child(r.name).attribute("enable");
        if (!enable)
            return -2;
        rights[r.key] = enable.as_int();
    }
    m_rights.swap(rights);
    return 0;
}

bool ExtraAreaStore::IsRightEnabled(int right) const
{
    auto it = m_rights.find(right);
    return it != m_rights.end() && it->second == 1;
}

int ExtraAreaStore::GetArea(const std::string& areaId, ExtraMRecord& out) const
{
    auto it = m_areas.find(wbl::DStr(areaId.c_str()));
    if (it == m_areas.end())
        return -1;
    out = it->second;
    return 0;
}

void ExtraAreaStore::PutArea(const std::string& areaId, const ExtraMRecord& area)
{
    ExtraMRecord& kept = m_areas[wbl::DStr(areaId.c_str())];
    kept = area;
    Copy(kept.szAreaId, sizeof kept.szAreaId, areaId.c_str());
}

void ExtraAreaStore::RemoveArea(const std::string& areaId)
{
    const wbl::DStr id(areaId.c_str());
    m_areas.erase(id);
    for (auto device = m_relations.begin(); device != m_relations.end();) {
        auto area = device->second.find(id);
        if (area != device->second.end()) {
            m_changed[device->first.str()] = area->second;
            device->second.erase(area);
        }
        device = device->second.empty() ? m_relations.erase(device) : std::next(device);
    }
}

int ExtraAreaStore::CountAreasOfType(int areaType) const
{
    int n = 0;
    for (const auto& entry : m_areas)
        n += entry.second.nAreaType == areaType;
    return n;
}

bool ExtraAreaStore::HasAreaNamed(const std::string& name) const
{
    for (const auto& entry : m_areas)
        if (name == entry.second.szAreaName)
            return true;
    return false;
}

void ExtraAreaStore::AddRelation(const std::string& deviceId, const std::string& areaId, int areaType)
{
    m_relations[wbl::DStr(deviceId.c_str())][wbl::DStr(areaId.c_str())] = areaType;
    m_changed[deviceId] = areaType;
}

void ExtraAreaStore::RemoveRelation(const std::string& deviceId, const std::string& areaId)
{
    auto device = m_relations.find(wbl::DStr(deviceId.c_str()));
    if (device == m_relations.end())
        return;
    auto area = device->second.find(wbl::DStr(areaId.c_str()));
    if (area == device->second.end())
        return;
    m_changed[deviceId] = area->second;
    device->second.erase(area);
    if (device->second.empty())
        m_relations.erase(device);
}

int ExtraAreaStore::RelationCount(const std::string& deviceId) const
{
    auto device = m_relations.find(wbl::DStr(deviceId.c_str()));
    return device == m_relations.end() ? 0 : static_cast<int>(device->second.size());
}

int ExtraAreaStore::DevicesWithRelations() const
{
    int n = 0;
    for (const auto& device : m_relations)
        n += !device.second.empty();
    return n;
}

int ExtraAreaStore::DevicesToSave() const
{
    int n = DevicesWithRelations();
    for (const auto& changed : m_changed) {
        auto device = m_relations.find(wbl::DStr(changed.first.c_str()));
        n += device == m_relations.end() || device->second.empty();
    }
    return n;
}

int ExtraAreaStore::WriteRelations(std::string& out, size_t limit) const
{
    xml_document doc;
    xml_node root = Declared(doc).append_child("DeviceAreaRelations");
    // One entry per device and area type, its areas joined with "$".
    std::map<std::pair<std::string, int>, std::string> entries;
    for (const auto& device : m_relations)
        for (const auto& area : device.second)
            entries[{device.first.str(), area.second}] += area.first.str() + "$";
    // A changed device with no areas of that type left is named empty (and
    // counted), so the server drops the relations it still holds for it.
    for (const auto& changed : m_changed)
        entries.insert({{changed.first, changed.second}, std::string()});
    root.append_attribute("count").set_value(static_cast<int>(entries.size()));
    for (const auto& entry : entries) {
        xml_node e = root.append_child("relation");
        e.append_attribute("deviceid").set_value(entry.first.first.c_str());
        e.append_attribute("areatype").set_value(entry.first.second);
        e.append_attribute("areaids").set_value(entry.second.c_str());
    }
    return Save(doc, out, limit);
}

int ExtraAreaStore::WritePoints(const ExtraMRecord& area, std::string& out, size_t limit) const
{
    xml_document doc;
    xml_node root = Declared(doc).append_child("AreaPosition");
    root.append_child("posCount").text().set(static_cast<int>(area.points.size()));
    for (const ExtraMRecord::Point& p : area.points) {
        char lon[64], lat[64];
        snprintf(lon, sizeof lon, "%lf", p.dLongitude);
        snprintf(lat, sizeof lat, "%lf", p.dLatitude);
        xml_node pos = root.append_child("pos");
        pos.append_attribute("dwLongitude").set_value(lon);
        pos.append_attribute("dwLatidude").set_value(lat);
    }
    return Save(doc, out, limit);
}

int ExtraAreaStore::WriteOsd(const std::string& deviceId, const std::string& text, int channel,
                             std::string& out, size_t limit) const
{
    xml_document doc;
    xml_node device = Declared(doc).append_child("Config").append_child("Device");
    device.append_child("ID").text().set(deviceId.c_str());
    // Lines of at most 34 bytes, six lines to a channel group.
    std::vector<std::string> lines;
    std::string rest = Cut(text, 1023);
    do {
        std::string line = Cut(rest, 34);
        if (line.empty() && !rest.empty())
            line = rest.substr(0, 1);  // a malformed byte still moves on
        lines.push_back(line);
        rest.erase(0, line.size());
    } while (!rest.empty());
    xml_node group;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i % 6 == 0) {
            group = device.append_child("Channel");
            group.append_child("ChannelNo")
                .text()
                .set(channel < 0 ? static_cast<int>(i / 6) + 1 : channel + 1);
        }
        xml_node info = group.append_child("OSDInfo");
        info.append_child("Index").text().set(static_cast<int>(i % 6) + 2);
        for (const char* name : {"FG", "BG", "TOP", "Bottom", "Left", "Right"})
            info.append_child(name).text().set(0);
        info.append_child("Preview").text().set(1);
        info.append_child("Encode").text().set(1);
        info.append_child("Name").text().set(lines[i].c_str());
    }
    return Save(doc, out, limit);
}

}  // namespace RWSdk
