#include "Module/LaneChannel.h"

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"

namespace RWSdk {
namespace srvmdl {

bool ReadChannelOrLane(DGP::DGroupParser* org, const char* channelId, DGP::ChannelInfo& record,
                       std::string& device, int& channel)
{
    if (!org || !channelId)
        return false;
    if (org->GetChannelInfo(channelId, record) == 0) {
        device = record.m_strDevCode;
        channel = record.m_nChannelIndex;
        return true;
    }
    DGP::BayChannelInfo lane;
    if (!dynamic_cast<DGP::EncChannelInfo*>(&record) ||
        org->GetChannelInfoEx(channelId, &lane, sizeof lane) != 0)
        return false;
    device = lane.m_strDevCode;
    channel = lane.m_nChannelIndex;
    return true;
}

}  // namespace srvmdl
}  // namespace RWSdk
