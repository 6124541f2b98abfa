/*
 * Moves the fields shared by the channel kinds between an XML element, another channel and a
 * ChannelInfo record. Each path handles the shared fields here and then hands over to a virtual
 * hook, where the kind deals with its own. Reading gathers the sortInfo children first and files
 * them after the attributes.
 */
#include "client/data/DGP/DGPChnl.h"

#include <cstring>

#include "client/data/DGP/DGPUtil.h"

namespace DGP {

// Without a rights attribute the result is -1 and the old bits stay.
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

// Notes for each sortInfo child whether coding and sort were present, because a missing value is
// carried over from the child before while an empty or zero one is not.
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

// Fields whose attribute is absent keep their old value, unless the kind clears them in
// ResetOwnOnRead. That call must come before the loop, or it would wipe what was just read.
void DGPChnl::Read(const DGPAttrList& attrs, const DGPSortEntries& sorts)
{
    ResetOwnOnRead();
    for (const DGPAttr& a : attrs) {
        // Dispatched on the name's length: a channel element has many attributes.
        bool base = false;
        // A shared attribute must stand under the case of its exact name length, or it is never
        // matched. Other names of the same length leave base false and go on to the kind.
        switch (a.nameLength) {
            case 2:
                if ((base = a.Is("id")))
                    m_strId.assign(a.value, a.valueLength);
                break;
            case 4:
                if ((base = a.Is("name")))
                    m_strName.assign(a.value, a.valueLength);
                else if ((base = a.Is("desc")))
                    m_strDesc.assign(a.value, a.valueLength);
                break;
            case 6:
                if ((base = a.Is("status")))
                    m_nStatus = a.AsInt();
                else if ((base = a.Is("rights")))
                    m_rights.m_nRights = ReadBase2(a.value);
                break;
            case 9:
                if ((base = a.Is("channelSN"))) {
                    m_strChannelSN.assign(a.value, a.valueLength);
                } else if ((base = a.Is("cmsXmlExt"))) {
                    // An empty extension keeps the earlier one, yet still counts as taken.
                    if (*a.value)
                        m_strExt = Base64Decode(a.value);
                }
                break;
            case 11:
                if ((base = a.Is("channelType")))
                    m_nChannelType = a.AsInt();
                break;
            default:
                break;
        }
        if (!base)
            ReadOwnAttr(a);
    }
    // A sortInfo without coding or sort keeps the previous child's value.
    if (sorts.empty())
        return;
    std::string coding;
    int32_t sort = 0;
    // Children (coding A, sort 3), (sort 5), (coding B) give A = 3, then A = 5, then B = 5. A sort
    // of 0 files nothing, but is carried on to the next child.
    for (const DGPSortEntry& e : sorts) {
        if (e.hasCoding)
            coding = e.coding;
        if (e.hasSort)
            sort = e.sort;
        if (sort != 0)
            m_sortInfo[coding] = sort;
    }
}

// Attributes are appended without looking for existing ones, so the element should come without
// them.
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

// The shared fields are copied whatever kind the other channel is; CopyOwn checks the kind for the
// rest.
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
    // The device code and both indexes are derived from the id. Where the id does not yield one,
    // the record keeps what it had.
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

// An empty text in the record means "no change", so a text cannot be cleared this way. Rights,
// channel type and status are taken even when 0. The type is set before FromInfoOwn, so the hook
// already sees the new one.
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
