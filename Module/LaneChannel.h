#pragma once

#include <string>

namespace DGP {
class DGroupParser;
class ChannelInfo;
}  // namespace DGP

namespace RWSdk {
namespace srvmdl {

// Reads a channel of the organisation into the record of its kind. A
// checkpoint's lane is kept apart from the plain encoder channels: when an
// encoder record is asked for and not found, the lane of that id is read.
// The channel's device code and channel index; false when neither is held.
bool ReadChannelOrLane(DGP::DGroupParser* org, const char* channelId, DGP::ChannelInfo& record,
                       std::string& device, int& channel);

}  // namespace srvmdl
}  // namespace RWSdk
