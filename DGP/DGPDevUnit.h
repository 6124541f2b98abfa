#pragma once

#include <cstdint>
#include <string>

#include "DGP/ChannelInfo.h"
#include "DGP/DGPBase.h"
#include "DGP/DGPChnl.h"
#include "DGP/DGPChnlList.h"
#include "DGP/DGPUtil.h"
#include "wbl/ref/DRefObj.h"

namespace DGP {

// One UnitNodes element: a unit of a device with its channels. Checkpoint
// channels live in the bay list; type 3 ones also in the main list.
class DGPDevUnit : public DGPBase, public wbl::DRefObj {
public:
    virtual int UnitType() const = 0;
    // A channel of the unit's kind, or null (encoder units, for channel
    // types other than 1 to 4).
    virtual DGPChnl* NewChannel(int channelType) = 0;

    int Read(DGPElementSource& source) override;
    int WriteXml(wbl::pugi::xml_node element) override;
    // The base and own fields, never the channels.
    virtual int Copy(const DGPDevUnit& other);

    // The source's current element, a channel; memo as for DGPChnl::Read.
    int ReadChannel(DGPElementSource& source, DGPChnlAttrMemo* memo = nullptr);
    int ReadChannel(wbl::pugi::xml_node element);
    // Files or updates the channel of that id; the record's id becomes id.
    int SetChannel(const std::string& id, ChannelInfo& record);

    wbl::DRefPtr<DGPChnl> GetMainChannel(const std::string& id) const;
    wbl::DRefPtr<DGPChnl> GetBayChannel(const std::string& id) const;
    wbl::DRefPtr<DGPChnl> MainChannelAt(size_t n) const;
    wbl::DRefPtr<DGPChnl> BayChannelAt(size_t n) const;
    // The first main channel whose id's last field is channelIndex.
    wbl::DRefPtr<DGPChnl> FindMainChannel(int channelIndex) const;
    // 0 when either map has the channel, else -1.
    int SetChannelRights(const std::string& id, uint64_t rights);
    static int EraseChannel(DGPChnlList& list, const std::string& id);

    int32_t m_nIndex = -1;
    int32_t m_nChannelNum = -1;
    int32_t m_nStreamType = -1;
    DGPChnlList m_mainChannels;
    DGPChnlList m_bayChannels;

protected:
    virtual void ReadOwn(const DGPAttrList&) {}
    virtual void WriteOwn(wbl::pugi::xml_node element);  // "type"
    virtual void CopyOwn(const DGPDevUnit&) {}
};

// The unit kind of a unit type, or null for a type without one.
DGPDevUnit* NewDevUnit(int unitType);

}  // namespace DGP
