#include "client/data/DGP/DGPDevUnit.h"

#include <cstring>

#include "client/data/DGP/DGPChnlKinds.h"
#include "client/data/DGP/DGPDevUnitKinds.h"
#include "client/data/DGP/DGPUtil.h"

namespace DGP {

namespace {

// Filing never replaces: a map that has the id keeps its channel. past: the
// caller knows the id sorts after the map's last one.
void File(ChannelMap& map, std::string id, wbl::DRefPtr<DGPChnl> channel, bool past = false)
{
    if (past || map.empty() || CodeLess()(map.rbegin()->first, id))
        map.emplace_hint(map.end(), std::move(id), std::move(channel));
    else
        map.emplace(std::move(id), std::move(channel));
}

wbl::DRefPtr<DGPChnl> Find(const ChannelMap& map, const std::string& id)
{
    auto it = map.find(id);
    return it == map.end() ? wbl::DRefPtr<DGPChnl>() : it->second;
}

wbl::DRefPtr<DGPChnl> At(const ChannelMap& map, size_t n)
{
    if (n >= map.size())
        return wbl::DRefPtr<DGPChnl>();
    auto it = map.begin();
    std::advance(it, n);
    return it->second;
}

}  // namespace

int DGPDevUnit::ReadXml(wbl::pugi::xml_node element)
{
    if (wbl::pugi::xml_attribute a = element.attribute("channelnum"))
        m_nChannelNum = a.as_int();
    if (wbl::pugi::xml_attribute a = element.attribute("index"))
        m_nIndex = a.as_int();
    if (wbl::pugi::xml_attribute a = element.attribute("streamType"))
        m_nStreamType = a.as_int();
    for (wbl::pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == wbl::pugi::node_element)
            ReadChannel(child);
    }
    ReadOwn(element);
    return 0;
}

int DGPDevUnit::WriteXml(wbl::pugi::xml_node element)
{
    element.append_attribute("index").set_value(m_nIndex);
    element.append_attribute("channelnum").set_value(m_nChannelNum);
    element.append_attribute("streamType").set_value(m_nStreamType);
    for (const auto& entry : m_mainChannels)
        entry.second->WriteXml(element.append_child("Channel"));
    for (const auto& entry : m_bayChannels)
        entry.second->WriteXml(element.append_child("Channel"));
    WriteOwn(element);
    return 0;
}

void DGPDevUnit::WriteOwn(wbl::pugi::xml_node element)
{
    element.append_attribute("type").set_value(UnitType());
}

int DGPDevUnit::Copy(const DGPDevUnit& other)
{
    m_nIndex = other.m_nIndex;
    m_nChannelNum = other.m_nChannelNum;
    m_nStreamType = other.m_nStreamType;
    CopyOwn(other);
    return 0;
}

int DGPDevUnit::ReadChannel(wbl::pugi::xml_node element)
{
    // Both attributes in one walk: a channel element has many.
    wbl::pugi::xml_attribute idAttr, typeAttr;
    for (wbl::pugi::xml_attribute a = element.first_attribute(); a && !(idAttr && typeAttr);
         a = a.next_attribute()) {
        const char* name = a.name();
        if (!idAttr && name[0] == 'i' && name[1] == 'd' && name[2] == '\0')
            idAttr = a;
        else if (!typeAttr && name[0] == 'c' && SameName(name, "channelType"))
            typeAttr = a;
    }
    std::string id = idAttr.value();
    int channelType = typeAttr.as_int();

    // Documents list a unit's channels in code order, so a new id usually
    // sorts after the last one filed and needs no search.
    DGPChnl* first = nullptr;
    DGPChnl* second = nullptr;
    CodeLess less;
    bool pastMain = m_mainChannels.empty() || less(m_mainChannels.rbegin()->first, id);
    bool pastBay = m_bayChannels.empty() || less(m_bayChannels.rbegin()->first, id);
    auto main = pastMain ? m_mainChannels.end() : m_mainChannels.find(id);
    if (main != m_mainChannels.end()) {
        first = main->second.get();
        auto bay = pastBay ? m_bayChannels.end() : m_bayChannels.find(id);
        if (bay != m_bayChannels.end())
            second = bay->second.get();
    } else if (!pastBay) {
        auto bay = m_bayChannels.find(id);
        if (bay != m_bayChannels.end())
            first = bay->second.get();
    }

    if (!first) {
        DGPChnl* created = NewChannel(channelType);
        if (!created)
            return 0;
        wbl::DRefPtr<DGPChnl> hold(created);
        created->ReadXml(element);
        if (created->m_nChannelType == 2) {
            File(m_bayChannels, std::move(id), std::move(hold), pastBay);
        } else if (created->m_nChannelType == 3) {
            File(m_bayChannels, id, std::move(hold), pastBay);
            auto* plain = new DGPEncChnl;
            wbl::DRefPtr<DGPChnl> holdPlain(plain);
            plain->ReadXml(element);
            File(m_mainChannels, std::move(id), std::move(holdPlain), pastMain);
        } else {
            File(m_mainChannels, std::move(id), std::move(hold), pastMain);
        }
        return 0;
    }

    wbl::DRefPtr<DGPChnl> holdFirst(first), holdSecond(second);
    int before = first->m_nChannelType;
    first->ReadXml(element);
    int after = first->m_nChannelType;
    if (before == 2 && after == 3) {
        auto* plain = new DGPEncChnl;
        wbl::DRefPtr<DGPChnl> holdPlain(plain);
        plain->ReadXml(element);
        File(m_mainChannels, id, plain);
    } else if (before == 3 && after == 2) {
        m_mainChannels.erase(id);
    }
    if (second)
        second->ReadXml(element);
    return 0;
}

int DGPDevUnit::SetChannel(const std::string& id, ChannelInfo& record)
{
    wbl::DRefPtr<DGPChnl> channel = Find(m_mainChannels, id);
    if (!channel)
        channel = Find(m_bayChannels, id);
    bool existing = static_cast<bool>(channel);
    if (!existing) {
        channel.reset(NewChannel(record.m_nChannelType));
        if (!channel)
            return 0;
    }
    record.m_strChannelId = id;
    int before = channel->m_nChannelType;
    channel->FromInfo(&record);
    int type = channel->m_nChannelType;
    if (existing) {
        if (before == 2 && type != 2)
            File(m_mainChannels, id, channel.get());
        else if (before == 3 && type != 3)
            m_mainChannels.erase(id);
        return 0;
    }
    if (type != 2)
        File(m_mainChannels, id, channel.get());
    if (type == 2 || type == 3)
        File(m_bayChannels, id, channel.get());
    return 0;
}

wbl::DRefPtr<DGPChnl> DGPDevUnit::GetMainChannel(const std::string& id) const
{
    return Find(m_mainChannels, id);
}

wbl::DRefPtr<DGPChnl> DGPDevUnit::GetBayChannel(const std::string& id) const
{
    return Find(m_bayChannels, id);
}

wbl::DRefPtr<DGPChnl> DGPDevUnit::MainChannelAt(size_t n) const
{
    return At(m_mainChannels, n);
}

wbl::DRefPtr<DGPChnl> DGPDevUnit::BayChannelAt(size_t n) const
{
    return At(m_bayChannels, n);
}

wbl::DRefPtr<DGPChnl> DGPDevUnit::FindMainChannel(int channelIndex) const
{
    for (const auto& entry : m_mainChannels) {
        int value = 0;
        if (GetChnlIdField(value, entry.first.c_str(), 1) && value == channelIndex)
            return entry.second;
    }
    return wbl::DRefPtr<DGPChnl>();
}

int DGPDevUnit::SetChannelRights(const std::string& id, uint64_t rights)
{
    int result = -1;
    for (ChannelMap* map : {&m_mainChannels, &m_bayChannels}) {
        auto it = map->find(id);
        if (it != map->end()) {
            it->second->m_rights.m_nRights = rights;
            result = 0;
        }
    }
    return result;
}

int DGPDevUnit::EraseChannel(ChannelMap& map, const std::string& id)
{
    return map.erase(id) ? 0 : -1;
}

DGPDevUnit* NewDevUnit(int unitType)
{
    switch (unitType) {
        case UNIT_ENC:
            return new DGPEncDevUnit;
        case UNIT_DEC:
            return new DGPDecDevUnit;
        case UNIT_ALARM_IN:
            return new DGPAlarmInDevUnit;
        case UNIT_ALARM_OUT:
            return new DGPAlarmOutDevUnit;
        case UNIT_TVWALL_IN:
            return new DGPTvWallInDevUnit;
        case UNIT_TVWALL_OUT:
            return new DGPTvWallOutDevUnit;
        case UNIT_DOOR_CTRL:
            return new DGPDoorCtrlDevUnit;
        case UNIT_VOICE:
            return new DGPVoiceDevUnit;
        case UNIT_DYN:
            return new DGPDynDevUnit;
        case UNIT_ROAD_GATE:
            return new DGPRoadGateDevUnit;
        case UNIT_LED:
            return new DGPLEDDevUnit;
        default:
            return nullptr;
    }
}

}  // namespace DGP
