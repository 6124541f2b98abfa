#include "client/components/AlarmConfigData.h"

#include <cstring>
#include <sstream>

#include "wbl/doc/pugi.h"

namespace GXM {

namespace {
bool Has(pugi::xml_node n, const char* name)
{
    return static_cast<bool>(n.attribute(name));
}

int ReadOther(pugi::xml_node other, AlarmConfigData& d)
{
    for (pugi::xml_node c = other.first_child(); c; c = c.next_sibling()) {
        const char* name = c.name();
        bool* flag = strcmp(name, "PlaySoundLoop") == 0      ? &d.playSoundLoop
                     : strcmp(name, "AlarmAlwaysFlash") == 0 ? &d.alarmAlwaysFlash
                     : strcmp(name, "AutoShowPic") == 0      ? &d.autoShowPic
                                                             : nullptr;
        if (flag || strcmp(name, "LoopCount") == 0) {
            if (!Has(c, "value"))
                return AlarmConfigData::ERR_ATTRIBUTE;
            int v = c.attribute("value").as_int();
            if (flag)
                *flag = v != 0;
            else
                d.loopCount = v;
        } else if (strcmp(name, "TimePeriod") == 0) {
            if (!Has(c, "defaultlevel") || !Has(c, "divide"))
                continue;  // not reported
            d.defaultLevel = c.attribute("defaultlevel").as_int();
            d.divide = c.attribute("divide").as_int();
            d.periods.clear();
            static const char* const kNames[] = {"beginhour", "beginmin", "beginsec", "endhour",
                                                 "endmin",    "endsec",   "level"};
            for (pugi::xml_node p = c.first_child(); p; p = p.next_sibling()) {
                if (p.type() != pugi::node_element)
                    continue;
                int v[7];
                bool all = true;
                for (int i = 0; i < 7 && all; ++i) {
                    all = Has(p, kNames[i]);
                    v[i] = p.attribute(kNames[i]).as_int();
                }
                if (!all)
                    break;
                d.periods.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
            }
        }
    }
    return AlarmConfigData::OK;
}

template <class Entry, class Fill>
int ReadRules(pugi::xml_node list, std::map<int, std::vector<Entry>>& table, const char* extra, Fill fill)
{
    for (pugi::xml_node rule = list.first_child(); rule; rule = rule.next_sibling()) {
        if (rule.type() != pugi::node_element)
            continue;
        if (!Has(rule, "ruleID"))
            return AlarmConfigData::ERR_ATTRIBUTE;
        std::vector<Entry> entries;
        for (pugi::xml_node c = rule.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            if (!Has(c, "deviceid") || !Has(c, "devicename") || !Has(c, "staytime") || !Has(c, extra))
                return AlarmConfigData::ERR_ATTRIBUTE;
            Entry e;
            e.deviceId = c.attribute("deviceid").value();
            e.deviceName = c.attribute("devicename").value();
            e.stayTime = c.attribute("staytime").as_int();
            fill(e, c.attribute(extra).as_int());
            entries.push_back(e);
        }
        table[rule.attribute("ruleID").as_int()] = entries;
    }
    return AlarmConfigData::OK;
}
}  // namespace

int AlarmConfigData::Read(const char* text, size_t length)
{
    if (!text || length == 0)
        return ERR_PARSE;
    pugi::xml_document doc;
    if (!doc.load_buffer(text, length, pugi::parse_default, pugi::encoding_auto))
        return ERR_PARSE;
    pugi::xml_node root = doc.child("AlarmConfig");
    if (!root)
        return ERR_NO_ROOT;
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
        int ret = OK;
        if (strcmp(c.name(), "Notice") == 0) {
            for (pugi::xml_node t = c.child("AlarmType"); t; t = t.next_sibling("AlarmType")) {
                if (!Has(t, "id") || !Has(t, "name") || !Has(t, "file"))
                    return ERR_ATTRIBUTE;
                AlarmConfigType type;
                type.id = t.attribute("id").as_int();
                type.name = t.attribute("name").value();
                type.soundFile = t.attribute("file").value();
                notices[type.id] = type;
            }
        } else if (strcmp(c.name(), "Other") == 0) {
            ret = ReadOther(c, *this);
        } else if (strcmp(c.name(), "LinkAction") == 0) {
            ret = ReadRules(c, actions, "autoopen", [](AlarmConfigAction& e, int v) { e.autoOpen = v; });
        } else if (strcmp(c.name(), "LinkVideo") == 0) {
            ret = ReadRules(c, videos, "prepoint", [](AlarmConfigVideo& e, int v) { e.prePoint = v; });
        }
        if (ret != OK)
            return ret;
    }
    return OK;
}

int AlarmConfigData::Write(char* buffer, size_t size, size_t& written) const
{
    if (!buffer)
        return ERR_BUFFER;
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("Version") = "1.0";
    decl.append_attribute("Encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("AlarmConfig");
    pugi::xml_node notice = root.append_child("Notice");
    for (const auto& n : notices) {
        pugi::xml_node t = notice.append_child("AlarmType");
        t.append_attribute("id") = n.first;
        t.append_attribute("name") = n.second.name.c_str();
        t.append_attribute("file") = n.second.soundFile.c_str();
    }
    pugi::xml_node other = root.append_child("Other");
    other.append_child("PlaySoundLoop").append_attribute("value") = playSoundLoop ? 1 : 0;
    other.append_child("LoopCount").append_attribute("value") = loopCount;
    other.append_child("AlarmAlwaysFlash").append_attribute("value") = alarmAlwaysFlash ? 1 : 0;
    other.append_child("AutoShowPic").append_attribute("value") = autoShowPic ? 1 : 0;
    pugi::xml_node tp = other.append_child("TimePeriod");
    tp.append_attribute("defaultlevel") = defaultLevel;
    tp.append_attribute("divide") = divide;
    for (const AlarmConfigPeriod& p : periods) {
        pugi::xml_node n = tp.append_child("Period");
        n.append_attribute("beginhour") = p.beginHour;
        n.append_attribute("beginmin") = p.beginMin;
        n.append_attribute("beginsec") = p.beginSec;
        n.append_attribute("endhour") = p.endHour;
        n.append_attribute("endmin") = p.endMin;
        n.append_attribute("endsec") = p.endSec;
        n.append_attribute("level") = p.level;
    }
    pugi::xml_node la = root.append_child("LinkAction");
    for (const auto& rule : actions) {
        if (rule.second.empty())
            continue;
        pugi::xml_node a = la.append_child("Action");
        a.append_attribute("ruleID") = rule.first;
        for (const AlarmConfigAction& e : rule.second) {
            pugi::xml_node c = a.append_child("Content");
            c.append_attribute("deviceid") = e.deviceId.c_str();
            c.append_attribute("staytime") = e.stayTime;
            c.append_attribute("autoopen") = e.autoOpen;
            c.append_attribute("devicename") = e.deviceName.c_str();
        }
    }
    pugi::xml_node lv = root.append_child("LinkVideo");
    for (const auto& rule : videos) {
        if (rule.second.empty())
            continue;
        pugi::xml_node v = lv.append_child("Video");
        v.append_attribute("ruleID") = rule.first;
        for (const AlarmConfigVideo& e : rule.second) {
            pugi::xml_node c = v.append_child("Content");
            c.append_attribute("deviceid") = e.deviceId.c_str();
            c.append_attribute("staytime") = e.stayTime;
            c.append_attribute("prepoint") = e.prePoint;
            c.append_attribute("devicename") = e.deviceName.c_str();
        }
    }
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_indent, pugi::encoding_auto);
    std::string text = out.str();
    written = text.size();
    if (size == 0)
        return ERR_TOO_SMALL;
    if (text.size() < size) {
        memcpy(buffer, text.c_str(), text.size() + 1);
        return OK;
    }
    memcpy(buffer, text.data(), size - 1);
    buffer[size - 1] = '\0';
    return ERR_TOO_SMALL;
}

}  // namespace GXM
