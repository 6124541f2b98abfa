#include "DGP/DGPDevUnit.h"

#include <cstring>

#include "DGP/DGPChnlKinds.h"
#include "DGP/DGPDevUnitKinds.h"
#include "DGP/DGPUtil.h"

namespace DGP {

namespace {

// Filing never replaces: a list that has the id keeps its channel. past: the
// id sorts after the list's last one.
void File(DGPChnlList& list, bool past, const char* id, size_t length, const CodeParts& parts,
          wbl::DRefPtr<DGPChnl> channel)
{
    if (past)
        list.Append(id, length, parts, std::move(channel));
    else
        list.Insert(id, length, std::move(channel));
}

}  // namespace

int DGPDevUnit::Read(DGPElementSource& source)
{
    const DGPAttrList& attrs = source.Attrs();
    const int level = source.Level();
    if (const DGPAttr* a = attrs.Find("channelnum"))
        m_nChannelNum = a->AsInt();
    if (const DGPAttr* a = attrs.Find("index"))
        m_nIndex = a->AsInt();
    if (const DGPAttr* a = attrs.Find("streamType"))
        m_nStreamType = a->AsInt();
    // Room for the channels the unit says it has; the list bounds it.
    if (m_nChannelNum > 0)
        m_mainChannels.reserve(static_cast<size_t>(m_nChannelNum));
    {
        // The unit's channels take the pool's lock once per run, not each.
        DGPChnlPool::Batch batch;
        DGPChnlAttrMemo memo;
        while (source.NextChild(level))
            ReadChannel(source, &memo);
    }
    ReadOwn(attrs);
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
    DGPDomSource source(element);
    return ReadChannel(source);
}

int DGPDevUnit::ReadChannel(DGPElementSource& source, DGPChnlAttrMemo* memo)
{
    // One walk of the attributes: the id and type pick the channel, which
    // then reads them all from the list.
    const DGPAttrList& attrs = source.Attrs();
    DGPSortEntries sorts;
    DGPChnl::ReadSorts(source, sorts);
    const char* idText = "";
    size_t length = 0;
    int channelType = 0;
    bool haveId = false, haveType = false;
    for (const DGPAttr& a : attrs) {
        if (!haveId && a.Is("id")) {
            idText = a.value;
            length = a.valueLength;
            haveId = true;
        } else if (!haveType && a.Is("channelType")) {
            channelType = a.AsInt();
            haveType = true;
        }
        if (haveId && haveType)
            break;
    }
    CodeParts parts;
    parts.Parse(idText, length);

    // Documents list a unit's channels in code order, so a new id usually
    // sorts after the last one filed and needs no search.
    DGPChnl* first = nullptr;
    DGPChnl* second = nullptr;
    const bool pastMain = m_mainChannels.SortsLast(idText, length, parts);
    const bool pastBay = m_bayChannels.SortsLast(idText, length, parts);
    if (!pastMain && (first = m_mainChannels.Find(idText, length)) != nullptr) {
        if (!pastBay)
            second = m_bayChannels.Find(idText, length);
    } else if (!pastBay) {
        first = m_bayChannels.Find(idText, length);
    }

    if (!first) {
        DGPChnl* created = NewChannel(channelType);
        if (!created)
            return 0;
        auto hold = wbl::DRefPtr<DGPChnl>::AdoptNew(created);
        created->Read(attrs, sorts, memo);
        if (created->m_nChannelType == 2) {
            File(m_bayChannels, pastBay, idText, length, parts, std::move(hold));
        } else if (created->m_nChannelType == 3) {
            File(m_bayChannels, pastBay, idText, length, parts, std::move(hold));
            auto plain = wbl::DRefPtr<DGPChnl>::AdoptNew(new DGPEncChnl);
            plain->Read(attrs, sorts);
            File(m_mainChannels, pastMain, idText, length, parts, std::move(plain));
        } else {
            File(m_mainChannels, pastMain, idText, length, parts, std::move(hold));
        }
        return 0;
    }

    wbl::DRefPtr<DGPChnl> holdFirst(first), holdSecond(second);
    int before = first->m_nChannelType;
    first->Read(attrs, sorts, memo);
    int after = first->m_nChannelType;
    if (before == 2 && after == 3) {
        wbl::DRefPtr<DGPChnl> plain(new DGPEncChnl);
        plain->Read(attrs, sorts);
        m_mainChannels.Insert(idText, length, std::move(plain));
    } else if (before == 3 && after == 2) {
        m_mainChannels.Erase(idText, length);
    }
    if (second)
        second->Read(attrs, sorts);
    return 0;
}

int DGPDevUnit::SetChannel(const std::string& id, ChannelInfo& record)
{
    DGPChnl* found = m_mainChannels.Find(id);
    if (!found)
        found = m_bayChannels.Find(id);
    wbl::DRefPtr<DGPChnl> channel(found);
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
            m_mainChannels.Insert(id, channel);
        else if (before == 3 && type != 3)
            m_mainChannels.Erase(id);
        return 0;
    }
    if (type != 2)
        m_mainChannels.Insert(id, channel);
    if (type == 2 || type == 3)
        m_bayChannels.Insert(id, channel);
    return 0;
}

wbl::DRefPtr<DGPChnl> DGPDevUnit::GetMainChannel(const std::string& id) const
{
    return wbl::DRefPtr<DGPChnl>(m_mainChannels.Find(id));
}

wbl::DRefPtr<DGPChnl> DGPDevUnit::GetBayChannel(const std::string& id) const
{
    return wbl::DRefPtr<DGPChnl>(m_bayChannels.Find(id));
}

wbl::DRefPtr<DGPChnl> DGPDevUnit::MainChannelAt(size_t n) const
{
    return wbl::DRefPtr<DGPChnl>(m_mainChannels.At(n));
}

wbl::DRefPtr<DGPChnl> DGPDevUnit::BayChannelAt(size_t n) const
{
    return wbl::DRefPtr<DGPChnl>(m_bayChannels.At(n));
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
    for (DGPChnlList* list : {&m_mainChannels, &m_bayChannels}) {
        if (DGPChnl* channel = list->Find(id)) {
            channel->m_rights.m_nRights = rights;
            result = 0;
        }
    }
    return result;
}

int DGPDevUnit::EraseChannel(DGPChnlList& list, const std::string& id)
{
    return list.Erase(id) ? 0 : -1;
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
