#include "DGP/DGPChnl.h"

#include <cstring>
#include <stdexcept>

#include "DGP/DGPUtil.h"

namespace DGP {

int DGPRights::Read(DGPElementSource& source)
{
    const DGPAttr* a = source.Attrs().Find("rights");
    if (!a)
        return -1;
    m_nRights = ReadBase2(a->value);
    return 0;
}

int DGPChnl::Read(DGPElementSource& source)
{
    const DGPAttrList& attrs = source.Attrs();
    DGPSortEntries sorts;
    ReadSorts(source, sorts);
    Read(attrs, sorts);
    return 0;
}

void DGPChnl::ReadSorts(DGPElementSource& source, DGPSortEntries& sorts)
{
    const int level = source.Level();
    while (source.NextChild(level)) {
        if (!source.NameIs("sortInfo"))
            continue;
        const DGPAttrList& attrs = source.Attrs();
        const DGPAttr* c = attrs.Find("coding");
        const DGPAttr* s = attrs.Find("sort");
        sorts.push_back(DGPSortEntry{c != nullptr, s != nullptr, s ? s->AsInt() : 0, c ? c->value : ""});
    }
}

DGPChnlAttrIndex::DGPChnlAttrIndex()
{
    Add(Entry{"id", 2, kId, nullptr, nullptr});
    Add(Entry{"name", 4, kName, nullptr, nullptr});
    Add(Entry{"desc", 4, kText, &DGPChnl::m_strDesc, nullptr});
    Add(Entry{"status", 6, kNumber, nullptr, &DGPChnl::m_nStatus});
    Add(Entry{"rights", 6, kRights, nullptr, nullptr});
    Add(Entry{"channelSN", 9, kText, &DGPChnl::m_strChannelSN, nullptr});
    Add(Entry{"cmsXmlExt", 9, kExt, nullptr, nullptr});
    Add(Entry{"channelType", 11, kNumber, nullptr, &DGPChnl::m_nChannelType});
}

void DGPChnlAttrIndex::AddText(const char* name, DGPStr DGPChnl::*member)
{
    Add(Entry{name, strlen(name), kText, member, nullptr});
}

void DGPChnlAttrIndex::AddNumber(const char* name, int32_t DGPChnl::*member)
{
    Add(Entry{name, strlen(name), kNumber, nullptr, member});
}

void DGPChnlAttrIndex::Add(const Entry& entry)
{
    if (entry.length == 0 || 2 * (m_nSize + 1) > kSlots)
        throw std::logic_error("a channel kind's attribute table is full");
    for (size_t i = Hash(entry.name, entry.length);; i = (i + 1) % kSlots) {
        Entry& e = m_slots[i];
        if (e.how == kNone) {
            e = entry;
            ++m_nSize;
            return;
        }
        if (e.length == entry.length && memcmp(e.name, entry.name, e.length) == 0)
            return;
    }
}

const DGPChnlAttrIndex& DGPChnl::AttrIndex() const
{
    static const DGPChnlAttrIndex index;
    return index;
}

void DGPChnl::Read(const DGPAttrList& attrs, const DGPSortEntries& sorts, DGPChnlAttrMemo* memo)
{
    ResetOwnOnRead();
    const DGPChnlAttrIndex& index = AttrIndex();
    if (memo && memo->index != &index) {
        *memo = DGPChnlAttrMemo();
        memo->index = &index;
    }
    size_t at = 0;
    for (const DGPAttr& a : attrs) {
        const DGPChnlAttrIndex::Entry* e;
        if (memo && at < DGPChnlAttrMemo::kSize) {
            e = memo->at[at];
            if (!e || !DGPChnlAttrIndex::Matches(*e, a))
                e = memo->at[at] = index.Find(a);
        } else {
            e = index.Find(a);
        }
        ++at;
        if (!e) {
            ReadOwnAttr(a);
            continue;
        }
        switch (e->how) {
            case DGPChnlAttrIndex::kId:
                m_strId.assign(a.value, a.valueLength);
                break;
            case DGPChnlAttrIndex::kName:
                m_strName.assign(a.value, a.valueLength);
                break;
            case DGPChnlAttrIndex::kText:
                (this->*e->text).assign(a.value, a.valueLength);
                break;
            case DGPChnlAttrIndex::kNumber:
                this->*e->number = a.AsInt();
                break;
            case DGPChnlAttrIndex::kRights:
                m_rights.m_nRights = ReadBase2(a.value);
                break;
            case DGPChnlAttrIndex::kExt:
                if (*a.value)
                    m_strExt = Base64Decode(a.value);
                break;
            case DGPChnlAttrIndex::kNone:
                break;
        }
    }
    // A sortInfo without coding or sort keeps the previous child's value.
    if (sorts.empty())
        return;
    std::string coding;
    int32_t sort = 0;
    for (const DGPSortEntry& e : sorts) {
        if (e.hasCoding)
            coding = e.coding;
        if (e.hasSort)
            sort = e.sort;
        if (sort != 0)
            m_sortInfo[coding] = sort;
    }
}

int DGPChnl::WriteXml(wbl::pugi::xml_node element)
{
    element.append_attribute("id").set_value(m_strId.c_str());
    element.append_attribute("name").set_value(m_strName.c_str());
    element.append_attribute("desc").set_value(m_strDesc.c_str());
    element.append_attribute("status").set_value(m_nStatus);
    element.append_attribute("channelType").set_value(m_nChannelType);
    element.append_attribute("channelSN").set_value(m_strChannelSN.c_str());
    element.append_attribute("rights").set_value(WriteBase2(m_rights.m_nRights).c_str());
    if (!m_strExt.empty())
        element.append_attribute("cmsXmlExt").set_value(Base64Encode(m_strExt).c_str());
    WriteOwn(element);
    return 0;
}

int DGPChnl::Copy(const DGPChnl& other)
{
    m_strId = other.m_strId;
    m_strName = other.m_strName;
    m_strDesc = other.m_strDesc;
    m_nChannelType = other.m_nChannelType;
    m_strChannelSN = other.m_strChannelSN;
    m_strExt = other.m_strExt;
    CopyOwn(other);
    return 0;
}

bool DGPChnl::ToInfo(ChannelInfo* record) const
{
    if (!record)
        return false;
    record->m_nRight = m_rights.m_nRights;
    record->m_strDesc = m_strDesc;
    record->m_strChannelId = m_strId;
    record->m_strName = m_strName;
    record->m_nChannelType = m_nChannelType;
    record->m_nStatus = m_nStatus;
    record->m_strSN = m_strChannelSN;
    record->m_strExt = m_strExt.c_str();  // up to the first zero byte
    record->m_sortInfo = m_sortInfo.ToMap();
    char dev[48];
    int length = sizeof dev;
    if (GetDevIdFromChnlId(dev, m_strId.c_str(), length))
        record->m_strDevCode = dev;
    int value = 0;
    if (GetChnlIdField(value, m_strId.c_str(), 1))
        record->m_nChannelIndex = value;
    if (GetChnlIdField(value, m_strId.c_str(), 2))
        record->m_nUnitIndex = value;
    ToInfoOwn(*record);
    return true;
}

bool DGPChnl::FromInfo(const ChannelInfo* record)
{
    if (!record)
        return false;
    m_rights.m_nRights = record->m_nRight;
    if (!record->m_strDesc.empty())
        m_strDesc = record->m_strDesc;
    if (!record->m_strChannelId.empty())
        m_strId = record->m_strChannelId;
    if (!record->m_strName.empty())
        m_strName = record->m_strName;
    if (!record->m_strSN.empty())
        m_strChannelSN = record->m_strSN;
    if (!record->m_strExt.empty())
        m_strExt = record->m_strExt;
    m_nChannelType = record->m_nChannelType;
    m_nStatus = record->m_nStatus;
    FromInfoOwn(*record);
    return true;
}

}  // namespace DGP
