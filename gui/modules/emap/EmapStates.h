#pragma once

#include "gui/modules/emap/EmapPageText.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace GXM {

class IDeviceInfoComponent;

// The device and channel states the map page is told: worked out from the
// device-information component, and sent as page calls in batches.
class EmapStates {
public:
    // Items a state message carries at most.
    static constexpr int kBatch = 12;
    // Receives one page call: the page function and its JSON text.
    using Sink = std::function<void(const QString& strFunction, const std::string& strText)>;

    EmapStates(IDeviceInfoComponent* pInfo, Sink sink) : m_pInfo(pInfo), m_sink(std::move(sink)) {}

    // The state of a device (type 1) or channel (type 2) as the page shows it; 0 when it
    // cannot be read.
    int StateOf(const std::string& strId, int nType) const;
    // One device or channel asked for by the page; nothing when its state cannot be read.
    void SendOne(int nType, const std::string& strId) const;
    // After the page said it is ready: the channel lists of every NVR, alarm
    // host and door controller of the organisation; the number of page calls made.
    int SendAll() const;
    // The channels of unit 0 of an NVR, alarm host or door controller in the given state, in
    // batches, up to a batch that cannot be told; one message with a null list when their count
    // cannot be read; the number of page calls made (none for another kind of device).
    int SendChannels(const std::string& strDevice, int nDevState) const;
    // Whether the page hears of a device of that type by its channels instead of itself.
    static bool HasChannelList(int nDevType);

private:
    // False when the device's state, or for a channel its device's state or its flags, cannot be read.
    bool ReadState(const std::string& strId, int nType, int* pState) const;
    bool ReadDeviceState(const std::string& strDevice, int* pState) const;
    // A channel's state from its device's type and state and its own flags.
    int ChannelState(int nDevType, int nDevState, const std::string& strChannel) const;
    // The state rule of a channel of a device of that type, in that state, with those flags.
    static int RuleState(int nDevType, int nDevState, int nFlags);
    // Sends the items as one message and empties them; false when they do not fit one.
    bool Flush(const QString& strFunction, std::vector<EMapDevState>& items, int* pCalls) const;
    // A channel's id by its place, empty when the organisation has none there.
    std::string ChannelId(const std::string& strDevice, int nUnitType, int nUnit, int nChannel) const;

    IDeviceInfoComponent* m_pInfo;
    Sink m_sink;
};

}  // namespace GXM
