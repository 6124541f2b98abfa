/*
 * Answers questions about one channel from two component pointers, either of which may be null. A
 * missing component or a failed lookup becomes a neutral answer: 0, false, an empty name or an
 * empty list. Nothing is cached, so each call asks the components again.
 */
#include "gui/modules/tour/TaskChannelFacts.h"

#include <algorithm>

#include "client/components/IPtzComponent.h"
#include "client/components/PtzRecords.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"

namespace GXM {

namespace {
// The unit type of an encoder's channels.
constexpr int kEncoderUnit = 1;
}  // namespace

// Takes two lookups: the channel record gives the device and unit index, and these give the unit's
// stream type. A negative answer becomes 0, the same as an unknown channel.
int TaskChannelFacts::UnitStreams(const std::string& strChannel) const
{
    EncChannelInfo channel;
    if (!m_pDevInfo || m_pDevInfo->GetChannelInfo(strChannel.c_str(), channel) != 0)
        return 0;
    return std::max(
        0, m_pDevInfo->GetUnitStreamType(channel.m_strDevId.c_str(), kEncoderUnit, channel.m_nUnitIndex));
}

bool TaskChannelFacts::OnEncoderUnit(const std::string& strChannel) const
{
    return m_pDevInfo && m_pDevInfo->GetUnitTypeByChnlId(strChannel) == kEncoderUnit;
}

int TaskChannelFacts::CameraType(const std::string& strChannel) const
{
    EncChannelInfo channel;
    if (!m_pDevInfo || m_pDevInfo->GetChannelInfo(strChannel.c_str(), channel) != 0)
        return 0;
    return channel.m_nCameraType;
}

std::string TaskChannelFacts::ChannelName(const std::string& strChannel) const
{
    EncChannelInfo channel;
    if (!m_pDevInfo || m_pDevInfo->GetChannelInfo(strChannel.c_str(), channel) != 0)
        return std::string();
    return channel.m_strName;
}

std::vector<int> TaskChannelFacts::Presets(const std::string& strChannel) const
{
    std::vector<int> numbers;
    std::vector<PtzPrePoint> points;
    if (!m_pPtz || m_pPtz->GetPrePointList(strChannel.c_str(), points) != 0)
        return numbers;
    // Keeps the order of first appearance and drops repeats and numbers below 1: points 3, 0, 5, 3
    // give 3, 5.
    for (const PtzPrePoint& point : points)
        if (point.nNumber > 0 && std::find(numbers.begin(), numbers.end(), point.nNumber) == numbers.end())
            numbers.push_back(point.nNumber);
    return numbers;
}

}  // namespace GXM
