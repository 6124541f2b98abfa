#pragma once

#include "gui/modules/tour/TaskDraft.h"

namespace GXM {

class IDeviceInfoComponent;
class IPtzComponent;

// What the task editor knows of a channel, read from the organisation data and
// the PTZ component's presets; without them it knows nothing.
class TaskChannelFacts : public ITaskChannelFacts {
public:
    void SetDeviceInfo(IDeviceInfoComponent* pDevInfo) { m_pDevInfo = pDevInfo; }
    void SetPtz(IPtzComponent* pPtz) { m_pPtz = pPtz; }

    int UnitStreams(const std::string& strChannel) const override;
    bool OnEncoderUnit(const std::string& strChannel) const override;
    int CameraType(const std::string& strChannel) const override;
    std::string ChannelName(const std::string& strChannel) const override;
    std::vector<int> Presets(const std::string& strChannel) const override;

private:
    IDeviceInfoComponent* m_pDevInfo = nullptr;
    IPtzComponent* m_pPtz = nullptr;
};

}  // namespace GXM
