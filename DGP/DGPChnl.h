#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "DGP/ChannelInfo.h"
#include "DGP/DGPAttrs.h"
#include "DGP/DGPBase.h"
#include "DGP/DGPChnlPool.h"
#include "DGP/DGPRights.h"
#include "DGP/DGPStr.h"
#include "DGP/DGPUtil.h"
#include "wbl/ref/DRefObj.h"

namespace DGP {

// The sortInfo codings of a channel: read, handed to records, never written.
// Few channels have any, so the map is made when the first is filed.
// One sortInfo child of a channel, and which of its two it carries.
struct DGPSortEntry {
    bool hasCoding;
    bool hasSort;
    int32_t sort;
    std::string coding;
};
using DGPSortEntries = std::vector<DGPSortEntry>;

class DGPSortInfo {
public:
    using Map = std::map<std::string, int32_t>;

    DGPSortInfo() = default;
    DGPSortInfo(const DGPSortInfo& o) : m_map(o.m_map ? new Map(*o.m_map) : nullptr) {}
    DGPSortInfo& operator=(const DGPSortInfo& o)
    {
        if (this != &o)
            m_map.reset(o.m_map ? new Map(*o.m_map) : nullptr);
        return *this;
    }

    int32_t& operator[](const std::string& coding)
    {
        if (!m_map)
            m_map.reset(new Map);
        return (*m_map)[coding];
    }
    bool empty() const { return !m_map || m_map->empty(); }
    size_t size() const { return m_map ? m_map->size() : 0; }
    Map ToMap() const { return m_map ? *m_map : Map(); }

    friend bool operator==(const DGPSortInfo& a, const Map& b) { return a.m_map ? *a.m_map == b : b.empty(); }
    friend bool operator==(const Map& a, const DGPSortInfo& b) { return b == a; }
    friend std::ostream& operator<<(std::ostream& os, const DGPSortInfo& s)
    {
        for (const auto& entry : s.ToMap())
            os << entry.first << '=' << entry.second << ' ';
        return os;
    }

private:
    std::unique_ptr<Map> m_map;
};

class DGPChnl;

// The attributes a channel kind reads, the base ones and its own, found by
// name in one look-up: a channel element has a dozen, and a large
// organisation hundreds of thousands of channels. A name met first keeps its
// place, so a kind's field never hides a base one.
class DGPChnlAttrIndex {
public:
    enum How : uint8_t { kNone, kId, kName, kText, kNumber, kRights, kExt };
    struct Entry {
        const char* name = nullptr;
        size_t length = 0;
        How how = kNone;
        DGPStr DGPChnl::*text = nullptr;
        int32_t DGPChnl::*number = nullptr;
    };

    // The base attributes alone.
    DGPChnlAttrIndex();
    // A kind's field; its member is the kind's, cast to the base.
    void AddText(const char* name, DGPStr DGPChnl::*member);
    void AddNumber(const char* name, int32_t DGPChnl::*member);
    // Null for a name the kind does not hold.
    const Entry* Find(const DGPAttr& a) const
    {
        if (a.nameLength == 0)
            return nullptr;
        for (size_t i = Hash(a.name, a.nameLength);; i = (i + 1) % kSlots) {
            const Entry& e = m_slots[i];
            if (e.how == kNone)
                return nullptr;
            if (e.length == a.nameLength && SameBytes(e.name, a.name, e.length))
                return &e;
        }
    }
    size_t size() const { return m_nSize; }
    static bool Matches(const Entry& e, const DGPAttr& a)
    {
        return e.length == a.nameLength && SameBytes(e.name, a.name, e.length);
    }

private:
    static constexpr size_t kSlots = 64;  // at most half full

    static size_t Hash(const char* name, size_t length)
    {
        const auto first = static_cast<uint8_t>(name[0]);
        const auto last = static_cast<uint8_t>(name[length - 1]);
        return (length * 11 + first * 5 + last) % kSlots;
    }
    void Add(const Entry& entry);

    Entry m_slots[kSlots];
    size_t m_nSize = 0;
};

// What a run of channel reads found at each attribute position: the channels
// of a unit list the same attributes in the same order, so the next one
// checks the name there before it looks it up.
struct DGPChnlAttrMemo {
    static constexpr size_t kSize = 16;
    const DGPChnlAttrIndex* index = nullptr;
    const DGPChnlAttrIndex::Entry* at[kSize] = {};
};

// One Channel element. The kinds add their own attributes; every attribute
// is read when present and always written, in a fixed order.
class DGPChnl : public DGPBase, public wbl::DRefObj {
public:
    // Every kind lives in the channel pool; deleting through the base passes
    // the kind's own size.
    static void* operator new(size_t size) { return DGPChnlPool::Allocate(size); }
    static void operator delete(void* p, size_t size) noexcept { DGPChnlPool::Release(p, size); }

    int Read(DGPElementSource& source) override;
    // The element's attributes and what its sortInfo children carry; memo,
    // when given, is kept from one channel of a run to the next.
    void Read(const DGPAttrList& attrs, const DGPSortEntries& sorts, DGPChnlAttrMemo* memo = nullptr);
    // The sortInfo children of the source's current element.
    static void ReadSorts(DGPElementSource& source, DGPSortEntries& sorts);
    int WriteXml(wbl::pugi::xml_node element) override;
    // Takes id, name, desc, channel type, serial and extension and the kind's
    // own fields; never status, rights or the sort map.
    virtual int Copy(const DGPChnl& other);
    // False for no record.
    virtual bool ToInfo(ChannelInfo* record) const;
    virtual bool FromInfo(const ChannelInfo* record);

    DGPIdStr m_strId;
    DGPNameStr m_strName;
    DGPStr m_strDesc;
    DGPRights m_rights;
    int32_t m_nStatus = 0;
    int32_t m_nChannelType = 0;
    DGPStr m_strChannelSN;
    DGPStr m_strExt;         // decoded cmsXmlExt
    DGPSortInfo m_sortInfo;  // read, never written

protected:
    // The attributes the kind reads by table.
    virtual const DGPChnlAttrIndex& AttrIndex() const;
    // A kind's attribute that its table does not hold: true when it took it.
    virtual bool ReadOwnAttr(const DGPAttr&) { return false; }
    // Fields a kind sets at every read, present or not.
    virtual void ResetOwnOnRead() {}
    virtual void WriteOwn(wbl::pugi::xml_node) {}
    virtual void CopyOwn(const DGPChnl&) {}
    virtual void ToInfoOwn(ChannelInfo&) const {}
    virtual void FromInfoOwn(const ChannelInfo&) {}
};

}  // namespace DGP
