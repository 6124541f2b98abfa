/*
 * Works out the state number of a device or channel from the device-information component and
 * hands it to the sink as page calls. A channel's state combines its device's type, its device's
 * state and its own flags, brought together in RuleState. Single ids go through ReadState and
 * SendOne; channel lists go through SendChannels, which SendAll runs for the organisation's
 * devices that have such a list. Both ways end in Flush, which turns items into one message.
 * ReadState, SendChannels and SendAll test m_pInfo for null; the smaller helpers rely on that.
 */
#include "gui/modules/emap/EmapStates.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/OrgDevices.h"
#include "gui/modules/emap/EmapPageText.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

constexpr int kNvr = 6;
constexpr int kUnitEncoder = 1;
constexpr int kUnitAlarmIn = 3;
constexpr int kUnitDoor = 7;
constexpr int kAlarmHostZones = 601;
constexpr int kDoorChannels = 701;

bool IsAlarmHost(int nType)
{
    return nType >= 600 && nType <= 602;
}
bool IsDoor(int nType)
{
    return nType >= 700 && nType <= 702;
}

}  // namespace

int EmapStates::StateOf(const std::string& strId, int nType) const
{
    int nState = 0;
    return ReadState(strId, nType, &nState) ? nState : 0;
}

bool EmapStates::ReadState(const std::string& strId, int nType, int* pState) const
{
    if (!m_pInfo)
        return false;
    if (nType == 1) {
        DeviceInfo device;
        return m_pInfo->GetDeviceInfo(strId.c_str(), device) == 0 && ReadDeviceState(strId, pState);
    }
    // Whatever is not type 1 is read as a channel. SendOne has already refused types other than 1
    // and 2, while StateOf passes its type on untested.
    DeviceInfo device;
    int nDevState = 0;
    if (m_pInfo->GetDeviceInfoByChnlId(strId.c_str(), device) != 0 ||
        !ReadDeviceState(device.m_strId, &nDevState))
        return false;
    // Flags from the status cache, else from the channel's base record.
    int nFlags = 0;
    if (m_pInfo->GetChannelState(strId.c_str(), nFlags) != 0) {
        ChannelInfo channel;
        if (m_pInfo->GetChannelBaseInfo(strId.c_str(), channel) != 0)
            return false;
        nFlags = channel.m_nStatus;
    }
    // Asked by id, only the 601 alarm host and the 701 door controller have channel rules of their own.
    const int nDevType = device.m_nDevType;
    // Rule type 0 makes RuleState return the device's state and ignore the flags. A channel of a
    // 602 device in state 1 with flags 2 therefore reads 1 here, while SendChannels, which passes
    // the real type, tells it as 2.
    const int nRuleType =
        nDevType == kNvr || nDevType == kAlarmHostZones || nDevType == kDoorChannels ? nDevType : 0;
    *pState = RuleState(nRuleType, nDevState, nFlags);
    return true;
}

bool EmapStates::ReadDeviceState(const std::string& strDevice, int* pState) const
{
    return m_pInfo->GetDeviceState(strDevice.c_str(), *pState) == 0;
}

int EmapStates::ChannelState(int nDevType, int nDevState, const std::string& strChannel) const
{
    int nFlags = 0;
    m_pInfo->GetChannelState(strChannel.c_str(), nFlags);
    return RuleState(nDevType, nDevState, nFlags);
}

// The first match wins, so the order of the tests is part of the rule. An alarm host in state 8
// gives 2 for flags 10, because bit 2 is tested before bit 8, and 32 for flags 8; in state 1,
// flags 8 give 8. A door ignores bit 8 and gives 1.
int EmapStates::RuleState(int nDevType, int nDevState, int nFlags)
{
    if (nDevType == kNvr)
        return (nFlags & 8) != 0 ? 2 : 1;
    if (IsAlarmHost(nDevType) || IsDoor(nDevType)) {
        if (nDevState == 2)
            return 1;
        if (nFlags & 2)
            return 2;
        if (nFlags & 4)
            return 4;
        if (IsAlarmHost(nDevType) && (nFlags & 8))
            return nDevState == 8 ? 32 : 8;
        return 1;
    }
    return nDevState;
}

void EmapStates::SendOne(int nType, const std::string& strId) const
{
    if (strId.empty() || (nType != 1 && nType != 2))
        return;
    // A device or channel whose state cannot be read is not told at all.
    EMapDevState item{strId, nType, 0};
    if (!ReadState(strId, nType, &item.nState))
        return;
    // NVR channels have a page function of their own, the same one SendChannels picks, and
    // ReadState does not hand out the device's type, so it is looked up again.
    bool bNvr = false;
    if (nType == 2) {
        DeviceInfo device;
        bNvr = m_pInfo->GetDeviceInfoByChnlId(strId.c_str(), device) == 0 && device.m_nDevType == kNvr;
    }
    std::vector<EMapDevState> items{item};
    int nCalls = 0;
    Flush(bNvr ? QStringLiteral("NVRstateChange") : QStringLiteral("devStateChange"), items, &nCalls);
}

// The items are emptied even when they do not fit, so a caller cannot send them again. An empty
// list counts as success without a call, and pCalls grows only when there is a sink.
bool EmapStates::Flush(const QString& strFunction, std::vector<EMapDevState>& items, int* pCalls) const
{
    if (items.empty())
        return true;
    const std::string strText = EmapPageText::StateMessage(items);
    const size_t nItems = items.size();
    items.clear();
    if (strText.empty()) {
        WBL_LOG("Emap", wbl::DPrintLog::LEVEL_ERROR, "%d states do not fit one page message",
                static_cast<int>(nItems));
        return false;
    }
    if (m_sink) {
        m_sink(strFunction, strText);
        ++*pCalls;
    }
    return true;
}

std::string EmapStates::ChannelId(const std::string& strDevice, int nUnitType, int nUnit, int nChannel) const
{
    if (nUnitType == kUnitEncoder) {
        EncChannelInfo channel;
        return m_pInfo->GetChannelInfoByUnit(strDevice.c_str(), nUnitType, nUnit, nChannel, channel) == 0
                   ? channel.m_strId
                   : std::string();
    }
    // Zones and doors have no record of their own here: their ids are the
    // device's with the unit and the position, as the organisation names them.
    const std::string strId = strDevice + "$" + std::to_string(nUnitType) + "$" + std::to_string(nUnit) +
                              "$" + std::to_string(nChannel);
    // The composed id is returned only when the component has a record for it: device "D", unit
    // type 3, unit 0, position 4 is looked up as "D$3$0$4".
    ChannelInfo channel;
    return m_pInfo->GetChannelBaseInfo(strId.c_str(), channel) == 0 ? strId : std::string();
}

bool EmapStates::HasChannelList(int nDevType)
{
    return nDevType == kNvr || IsAlarmHost(nDevType) || IsDoor(nDevType);
}

int EmapStates::SendChannels(const std::string& strDevice, int nDevState) const
{
    if (!m_pInfo)
        return 0;
    DeviceInfo device;
    if (m_pInfo->GetDeviceInfo(strDevice.c_str(), device) != 0 || !HasChannelList(device.m_nDevType))
        return 0;
    const int nType = device.m_nDevType;
    const int nUnitType = nType == kNvr ? kUnitEncoder : IsAlarmHost(nType) ? kUnitAlarmIn : kUnitDoor;
    const QString strFunction =
        nType == kNvr ? QStringLiteral("NVRstateChange") : QStringLiteral("devStateChange");
    int nCalls = 0;
    // The channels of unit 0 only; a count that cannot be read is told as a list of nothing.
    const int nChannels = m_pInfo->GetUnitChannelCount(strDevice.c_str(), nUnitType, 0);
    if (nChannels < 0) {
        if (m_sink) {
            m_sink(strFunction, EmapPageText::NullStateMessage());
            ++nCalls;
        }
        return nCalls;
    }
    std::vector<EMapDevState> batch;
    for (int c = 0; c < nChannels; ++c) {
        const std::string strChannel = ChannelId(strDevice, nUnitType, 0, c);
        if (strChannel.empty())
            continue;
        // Positions without an id were skipped, so batches fill by channels found: 30 of them go
        // out as 12, 12 and 6. With exactly 24, the last Flush gets an empty list and sends
        // nothing.
        batch.push_back({strChannel, 2, ChannelState(nType, nDevState, strChannel)});
        // A batch that cannot be told ends the list.
        if (int(batch.size()) == kBatch && !Flush(strFunction, batch, &nCalls))
            return nCalls;
    }
    Flush(strFunction, batch, &nCalls);
    return nCalls;
}

int EmapStates::SendAll() const
{
    if (!m_pInfo)
        return 0;
    int nCalls = 0;
    // The page asks for the states of what it shows; of its own accord it hears only the channel lists.
    for (const std::string& strDevice : OrgDeviceIds(m_pInfo)) {
        DeviceInfo device;
        int nState = 0;
        if (m_pInfo->GetDeviceInfo(strDevice.c_str(), device) != 0 || !HasChannelList(device.m_nDevType) ||
            !ReadDeviceState(strDevice, &nState))
            continue;
        // The state read just above is handed over, so one reading serves the device's whole list.
        nCalls += SendChannels(strDevice, nState);
    }
    return nCalls;
}

}  // namespace GXM
