#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "client/data/DGP/ChannelInfo.h"
#include "client/data/DGP/DGPAttrs.h"
#include "client/data/DGP/DGPBase.h"
#include "client/data/DGP/DGPChnlPool.h"
#include "client/data/DGP/DGPRights.h"
#include "client/data/DGP/DGPStr.h"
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

// One Channel element. The kinds add their own attributes; every attribute
// is read when present and always written, in a fixed order.
class DGPChnl : public DGPBase, public wbl::DRefObj {
public:
    // Every kind lives in the channel pool; deleting through the base passes
    // the kind's own size.
    static void* operator new(size_t size) { return DGPChnlPool::Allocate(size); }
    static void operator delete(void* p, size_t size) noexcept { DGPChnlPool::Release(p, size); }

    int Read(DGPElementSource& source) override;
    // The element's attributes and what its sortInfo children carry.
    void Read(const DGPAttrList& attrs, const DGPSortEntries& sorts);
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
    // A kind's attribute: true when it took it.
    virtual bool ReadOwnAttr(const DGPAttr&) { return false; }
    // Fields a kind sets at every read, present or not.
    virtual void ResetOwnOnRead() {}
    virtual void WriteOwn(wbl::pugi::xml_node) {}
    virtual void CopyOwn(const DGPChnl&) {}
    virtual void ToInfoOwn(ChannelInfo&) const {}
    virtual void FromInfoOwn(const ChannelInfo&) {}
};

}  // namespace DGP
