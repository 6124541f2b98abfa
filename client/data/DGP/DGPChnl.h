#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "client/data/DGP/ChannelInfo.h"
#include "client/data/DGP/DGPAttrs.h"
#include "client/data/DGP/DGPBase.h"
#include "client/data/DGP/DGPChnlPool.h"
#include "client/data/DGP/DGPRights.h"
#include "client/data/DGP/DGPStr.h"
#include "wbl/ref/DRefObj.h"

namespace DGP {

// One Channel element. The kinds add their own attributes; every attribute
// is read when present and always written, in a fixed order.
class DGPChnl : public DGPBase, public wbl::DRefObj {
public:
    // Every kind lives in the channel pool; deleting through the base passes
    // the kind's own size.
    static void* operator new(size_t size) { return DGPChnlPool::Allocate(size); }
    static void operator delete(void* p, size_t size) noexcept { DGPChnlPool::Release(p, size); }

    int ReadXml(wbl::pugi::xml_node element) override;
    // The element's attributes, walked already, and its sortInfo children.
    void ReadXml(const DGPAttrList& attrs, wbl::pugi::xml_node element);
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
    DGPStr m_strExt;                            // decoded cmsXmlExt
    std::map<std::string, int32_t> m_sortInfo;  // read, never written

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
