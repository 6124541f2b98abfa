#include "client/data/ToolKit/XMLArea.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "wbl/base64/DBase64.h"
#include "wbl/charset/DCharsetConv.h"
#include "wbl/doc/pugi.h"

namespace RWSdkToolKit {

namespace {

using wbl::pugi::xml_document;
using wbl::pugi::xml_node;

void Cut(char* field, size_t size, const char* text)
{
    wbl::DStr::strcpy_x(field, size, text ? text : "");
}

bool Parse(xml_document& doc, char* buffer, size_t length)
{
    return buffer && doc.load_buffer_inplace(buffer, length);
}

xml_node BeginAreaDoc(xml_document& doc)
{
    xml_node decl = doc.append_child(wbl::pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("UTF-8");
    return doc;
}

// Cut to size - 1 bytes and terminated; a text that did not fit is reported.
int Print(xml_document& doc, char* output, size_t size, int& length)
{
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_default, wbl::pugi::encoding_utf8);
    std::string text = out.str();
    length = 0;
    if (!output || size == 0)
        return text.empty() ? 0 : -2;
    size_t kept = std::min(text.size(), size - 1);
    memcpy(output, text.data(), kept);
    output[kept] = '\0';
    length = static_cast<int>(kept);
    return kept == text.size() ? 0 : -2;
}

std::string Double(double v)
{
    char text[64];
    snprintf(text, sizeof text, "%lf", v);
    return text;
}

void WritePositions(xml_node root, const std::list<AreaPos>& positions)
{
    xml_node area = root.append_child("AreaPosition");
    area.append_child("posCount").text().set(static_cast<int>(positions.size()));
    for (const AreaPos& p : positions) {
        xml_node pos = area.append_child("pos");
        pos.append_attribute("dwLongitude").set_value(Double(p.m_dLongitude).c_str());
        pos.append_attribute("dwLatidude").set_value(Double(p.m_dLatitude).c_str());
    }
}

// UTF-8 cut to at most max bytes, not inside a character.
std::string CutUtf8(const std::string& text, size_t max)
{
    if (text.size() <= max)
        return text;
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return text.substr(0, n);
}

}  // namespace

int XMLArea::ParseAreaInfos(char* buffer, size_t length)
{
    m_areas.clear();
    xml_document doc;
    if (!Parse(doc, buffer, length))
        return 1;
    xml_node root = doc.child("AreaInfos");
    if (!root)
        return 2;
    if (root.attribute("count").as_int() == 0)
        return 0;
    for (xml_node e = root.first_child(); e; e = e.next_sibling()) {
        if (e.type() != wbl::pugi::node_element)
            continue;
        std::string id = e.attribute("areaid").value();
        AreaInfo& area = m_areas[id];
        area.m_nAreaType = e.attribute("areatype").as_int();
        area.m_nMaxSpeed = e.attribute("maxspeed").as_int();
        area.m_nCarLimit = e.attribute("carlimit").as_int();
        Cut(area.m_szAreaId, sizeof area.m_szAreaId, id.c_str());
        Cut(area.m_szAreaAttr, sizeof area.m_szAreaAttr, e.attribute("areaattr").value());
        Cut(area.m_szAreaName, sizeof area.m_szAreaName, e.attribute("areaname").value());
        std::string positions;
        if (wbl::DBase64::Decode(e.attribute("area_xml").value(), positions) > 0)
            ParseAreaPosition(id, positions.data(), positions.size());
    }
    return 0;
}

int XMLArea::ParseAreaPosition(const wbl::DStr& areaId, char* buffer, size_t length)
{
    AreaInfo& area = m_areas[areaId.str()];
    area.m_positions.clear();
    xml_document doc;
    if (!Parse(doc, buffer, length))
        return 1;
    xml_node root = doc.child("AreaPosition");
    if (!root)
        return 2;
    if (wbl::DStr::atoi(root.child("posCount").text().get()) == 0)
        return 0;
    for (xml_node p = root.child("pos"); p; p = p.next_sibling("pos")) {
        AreaPos pos;
        pos.m_dLongitude = p.attribute("dwLongitude").as_double();
        pos.m_dLatitude = p.attribute("dwLatidude").as_double();
        area.m_positions.push_back(pos);
    }
    if (xml_node time = doc.child("time")) {
        AreaSchedule schedule;
        schedule.m_nEnable = time.attribute("enable").as_int();
        bool accepted = false;
        for (xml_node day = time.child("weekdays"); day; day = day.next_sibling("weekdays")) {
            int value = day.attribute("value").as_int(-1);
            if (value < 0 || value > 6)
                continue;
            AreaWeekday weekday;
            weekday.m_nWeekday = value;
            for (xml_node period = day.child("period"); period; period = period.next_sibling("period"))
                weekday.m_periods.push_back(
                    {period.attribute("beginTime").value(), period.attribute("endTime").value()});
            schedule.m_days[value] = weekday;
            accepted = true;
        }
        if (accepted)
            area.m_schedule = schedule;
    }
    return 0;
}

int XMLArea::ParseDeviceAreaRelations(char* buffer, size_t length)
{
    m_relations.clear();
    xml_document doc;
    if (!Parse(doc, buffer, length))
        return 1;
    xml_node root = doc.child("DeviceAreaRelations");
    if (!root)
        return 2;
    if (root.attribute("count").as_int() == 0)
        return 0;
    for (xml_node e = root.first_child(); e; e = e.next_sibling()) {
        if (e.type() != wbl::pugi::node_element)
            continue;
        int type = e.attribute("areatype").as_int();
        std::string device = e.attribute("deviceid").value();
        std::string ids = e.attribute("areaids").value();
        size_t start = 0;
        for (size_t end = ids.find('$'); end != std::string::npos; end = ids.find('$', start)) {
            std::string id = ids.substr(start, end - start);
            if (m_areas.count(id))
                m_relations[device][id] = type;
            start = end + 1;
        }
    }
    return 0;
}

int XMLArea::ParseRightConfig(char* buffer, size_t length)
{
    m_rights.clear();
    xml_document doc;
    if (!Parse(doc, buffer, length))
        return 1;
    xml_node root = doc.child("RightConfig");
    xml_node area = root.child("area");
    xml_node ocx = root.child("ConfigOCX");
    if (!root || !area || !ocx)
        return 2;
    struct Right {
        const char* name;
        bool inArea;
        int key;
    };
    static const Right rights[] = {
        {"LocalLimitSpeed", true, 1}, {"AllowRunArea", true, 2},     {"ForbidRunArea", true, 4},
        {"LeaveArea", true, 8},       {"DestinationArea", true, 16}, {"CrossOverSpeed", true, 32},
        {"Show", false, 64}};
    for (const Right& r : rights) {
        xml_node e = (r.inArea ? area : ocx).child(r.name);
        if (!e)
            return 2;
        wbl::pugi::xml_attribute enable = e.attribute("enable");
        if (!enable)
            return 4;
        m_rights[r.key] = enable.as_int();
    }
    return 0;
}

bool XMLArea::IsRightEnabled(int key)
{
    return m_rights[key] == 1;
}

int XMLArea::GetAreaInfo(const wbl::DStr& areaId, AreaInfo& info) const
{
    auto it = m_areas.find(areaId.str());
    if (it == m_areas.end())
        return -1;
    info = it->second;
    return 0;
}

int XMLArea::AddAreaInfo(const wbl::DStr& areaId, const AreaInfo& info)
{
    m_areas[areaId.str()] = info;
    return 0;
}

int XMLArea::DelAreaInfo(const wbl::DStr& areaId)
{
    m_areas.erase(areaId.str());
    return 0;
}

int XMLArea::GetAreaCountByType(int areaType) const
{
    int count = 0;
    for (const auto& entry : m_areas)
        count += entry.second.m_nAreaType == areaType;
    return count;
}

bool XMLArea::IsAreaNameExist(const wbl::DStr& name) const
{
    for (const auto& entry : m_areas) {
        if (name.str() == entry.second.m_szAreaName)
            return true;
    }
    return false;
}

int XMLArea::SetDeviceRelation(const wbl::DStr& deviceId, const std::map<std::string, int>& areas)
{
    m_relations[deviceId.str()] = areas;
    return 0;
}

int XMLArea::DelDeviceRelation(const wbl::DStr& deviceId)
{
    m_relations.erase(deviceId.str());
    return 0;
}

int XMLArea::AddRelation(const wbl::DStr& deviceId, const wbl::DStr& areaId, int areaType)
{
    m_relations[deviceId.str()][areaId.str()] = areaType;
    m_changed[deviceId.str()] = areaType;
    return 0;
}

int XMLArea::DelRelation(const wbl::DStr& deviceId, const wbl::DStr& areaId)
{
    auto device = m_relations.find(deviceId.str());
    if (device == m_relations.end())
        return 0;
    auto area = device->second.find(areaId.str());
    if (area == device->second.end())
        return 0;
    m_changed[deviceId.str()] = area->second;
    device->second.erase(area);
    return 0;
}

int XMLArea::GetRelationCount(const wbl::DStr& deviceId) const
{
    auto it = m_relations.find(deviceId.str());
    return it == m_relations.end() ? 0 : static_cast<int>(it->second.size());
}

int XMLArea::BuildDeviceAreaRelations(char* output, size_t size, int& length)
{
    if (m_changed.empty())
        return -1;
    xml_document doc;
    xml_node root = BeginAreaDoc(doc).append_child("DeviceAreaRelations");
    if (!root)
        return 4;
    root.append_attribute("count").set_value(static_cast<int>(m_changed.size()));
    for (const auto& changed : m_changed) {
        std::string ids;
        auto device = m_relations.find(changed.first);
        if (device != m_relations.end()) {
            for (const auto& area : device->second) {
                if (area.second == changed.second)
                    ids += area.first + "$";
            }
        }
        xml_node e = root.append_child("relation");
        e.append_attribute("deviceid").set_value(changed.first.c_str());
        e.append_attribute("areatype").set_value(changed.second);
        e.append_attribute("areaids").set_value(ids.c_str());
    }
    int result = Print(doc, output, size, length);
    m_changed.clear();
    return result;
}

int XMLArea::BuildAreaPosition(const std::list<AreaPos>& positions, char* output, size_t size, int& length)
{
    if (positions.empty())
        return -1;
    xml_document doc;
    WritePositions(BeginAreaDoc(doc), positions);
    return Print(doc, output, size, length);
}

int XMLArea::BuildAreaPositionTime(const std::list<AreaPos>& positions, const AreaSchedule& schedule,
                                   char* output, size_t size, int& length)
{
    if (positions.empty())
        return -1;
    xml_document doc;
    xml_node top = BeginAreaDoc(doc);
    WritePositions(top, positions);
    xml_node time = top.append_child("time");
    time.append_attribute("enable").set_value(schedule.m_nEnable);
    for (const AreaWeekday& day : schedule.m_days) {
        if (day.m_nWeekday < 0 || day.m_nWeekday > 6)
            continue;
        xml_node e = time.append_child("weekdays");
        e.append_attribute("value").set_value(day.m_nWeekday);
        for (const AreaPeriod& p : day.m_periods) {
            xml_node period = e.append_child("period");
            period.append_attribute("beginTime").set_value(p.m_strBeginTime.c_str());
            period.append_attribute("endTime").set_value(p.m_strEndTime.c_str());
        }
    }
    return Print(doc, output, size, length);
}

std::list<std::string> XMLArea::OsdLines(const std::string& utf8)
{
    std::string local;
    if (wbl::DCharsetConv::Utf8ToLocal(utf8, local) != 0)
        local = utf8;
    if (local.size() > 1023)
        local.resize(1023);
    std::list<std::string> lines;
    std::string line;
    for (size_t i = 0; i < local.size();) {
        unsigned char c = static_cast<unsigned char>(local[i]);
        size_t width = (c & 0x80) && i + 1 < local.size() ? 2 : 1;
        size_t limit = width == 2 ? 33 : 34;
        if (line.size() >= limit) {
            lines.push_back(line);
            line.clear();
        }
        line.append(local, i, width);
        i += width;
    }
    lines.push_back(line);
    for (std::string& l : lines) {
        std::string back;
        if (wbl::DCharsetConv::LocalToUtf8(l, back) != 0)
            back = l;
        l = CutUtf8(back, 127);
    }
    return lines;
}

int XMLArea::BuildOsd(const std::string& deviceId, bool numberGroups, int channelNo, const std::string& text,
                      char* output, size_t size, int& length)
{
    xml_document doc;
    xml_node device = BeginAreaDoc(doc).append_child("Config").append_child("Device");
    if (!device)
        return 4;
    device.append_child("ID").text().set(deviceId.c_str());
    std::list<std::string> lines = OsdLines(text);
    int place = 0;
    int group = 0;
    xml_node channel;
    for (const std::string& line : lines) {
        if (place == 0) {
            channel = device.append_child("Channel");
            channel.append_child("ChannelNo").text().set(numberGroups ? group + 1 : channelNo);
            ++group;
        }
        xml_node info = channel.append_child("OSDInfo");
        info.append_child("Index").text().set(place + 2);
        for (const char* name : {"FG", "BG", "TOP", "Bottom", "Left", "Right"})
            info.append_child(name).text().set(0);
        info.append_child("Preview").text().set(1);
        info.append_child("Encode").text().set(1);
        info.append_child("Name").text().set(line.c_str());
        place = (place + 1) % 6;
    }
    return Print(doc, output, size, length);
}

int XMLArea::BuildOsdConfig(const wbl::DStr& deviceId, const wbl::DStr& text, char* output, size_t size,
                            int& length)
{
    return BuildOsd(deviceId.str(), true, 0, text.str(), output, size, length);
}

int XMLArea::BuildChannelOsdConfig(const wbl::DStr& deviceId, int channelIndex, const wbl::DStr& text,
                                   char* output, size_t size, int& length)
{
    return BuildOsd(deviceId.str(), false, channelIndex + 1, text.str(), output, size, length);
}

}  // namespace RWSdkToolKit
