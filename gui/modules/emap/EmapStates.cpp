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
    if (!m_pInfo)
        return 0;
    if (nType == 1)
        return DeviceState(strId);
    DeviceInfo device;
    if (m_pInfo->GetDeviceInfoByChnlId(strId.c_str(), device) != 0)
        return 0;
    // Flags from the status cache, else from the channel's base record.
    int nFlags = 0;
    if (m_pInfo->GetChannelState(strId.c_str(), nFlags) != 0) {
        ChannelInfo channel;
        if (m_pInfo->GetChannelBaseInfo(strId.c_str(), channel) != 0)
            return 0;
        nFlags = channel.m_nStatus;
    }
    // Asked by id, only the 601 alarm host and the 701 door controller have channel rules of their own.
    const int nDevType = device.m_nDevType;
    const int nRuleType =
        nDevType == kNvr || nDevType == kAlarmHostZones || nDevType == kDoorChannels ? nDevType : 0;
    return RuleState(nRuleType, DeviceState(device.m_strId), nFlags);
}

int EmapStates::DeviceState(const std::string& strDevice) const
{
    int nState = 0;
    return m_pInfo->GetDeviceState(strDevice.c_str(), nState) == 0 ? nState : 2;
}

int EmapStates::ChannelState(int nDevType, int nDevState, const std::string& strChannel) const
{
    int nFlags = 0;
    m_pInfo->GetChannelState(strChannel.c_str(), nFlags);
    return RuleState(nDevType, nDevState, nFlags);
}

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
    EMapDevState item{strId, nType, StateOf(strId, nType)};
    bool bNvr = false;
    if (nType == 2 && m_pInfo) {
        DeviceInfo device;
        bNvr = m_pInfo->GetDeviceInfoByChnlId(strId.c_str(), device) == 0 && device.m_nDevType == kNvr;
    }
    std::vector<EMapDevState> items{item};
    int nCalls = 0;
    Flush(bNvr ? QStringLiteral("NVRstateChange") : QStringLiteral("devStateChange"), items, &nCalls);
}

void EmapStates::Flush(const QString& strFunction, std::vector<EMapDevState>& items, int* pCalls) const
{
    if (items.empty())
        return;
    const std::string strText = EmapPageText::StateMessage(items);
    if (strText.empty())
        WBL_LOG("Emap", wbl::DPrintLog::LEVEL_ERROR, "%d states do not fit one page message",
                static_cast<int>(items.size()));
    else if (m_sink) {
        m_sink(strFunction, strText);
        ++*pCalls;
    }
    items.clear();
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
    std::vector<EMapDevState> batch;
    int nCalls = 0;
    int nUnits = 0;
    m_pInfo->GetUnitCount(strDevice.c_str(), nUnitType, nUnits);
    for (int u = 0; u < nUnits; ++u) {
        const int nChannels = m_pInfo->GetUnitChannelCount(strDevice.c_str(), nUnitType, u);
        for (int c = 0; c < nChannels; ++c) {
            const std::string strChannel = ChannelId(strDevice, nUnitType, u, c);
            if (strChannel.empty())
                continue;
            batch.push_back({strChannel, 2, ChannelState(nType, nDevState, strChannel)});
            if (int(batch.size()) == kBatch)
                Flush(strFunction, batch, &nCalls);
        }
    }
    Flush(strFunction, batch, &nCalls);
    return nCalls;
}

int EmapStates::SendAll() const
{
    if (!m_pInfo)
        return 0;
    std::vector<EMapDevState> others;
    int nCalls = 0;
    for (const std::string& strDevice : OrgDeviceIds(m_pInfo)) {
        DeviceInfo device;
        if (m_pInfo->GetDeviceInfo(strDevice.c_str(), device) != 0)
            continue;
        if (!HasChannelList(device.m_nDevType)) {
            others.push_back({strDevice, 1, StateOf(strDevice, 1)});
            if (int(others.size()) == kBatch)
                Flush(QStringLiteral("devStateChange"), others, &nCalls);
            continue;
        }
        // The device's own state once, not again for each of its channels.
        nCalls += SendChannels(strDevice, DeviceState(strDevice));
    }
    Flush(QStringLiteral("devStateChange"), others, &nCalls);
    return nCalls;
}

}  // namespace GXM
