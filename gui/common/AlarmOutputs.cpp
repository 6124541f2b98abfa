/*
 * Lists the alarm outputs of a device as channel ids and switches one of them on or off. An id
 * reads "<device>$<unit type>$<unit>$<channel>"; listing builds such ids by counting and keeps
 * those the device data can answer for. Switching takes an id, looks up its device and picks the
 * platform facade by device type. Nothing is stored between the calls, so each one works on the
 * device data as it stands then.
 */
#include "gui/common/AlarmOutputs.h"

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKPowerEnergy.h"
#include "Src/IRWSDKPtz.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"

namespace GXM {

namespace {

const int kUnitAlarmOut = 4;
const int kRightAlarmOut = 128;
const int kUnitDynamic = 10;
// Dynamic-environment outputs; the first kind can only be switched on.
const int kDynOutputFirst = 1850;
const int kDynOutputLast = 1867;
const int kDevPowerEnergy = 801;

}  // namespace

std::vector<std::string> ListAlarmOutputs(IDeviceInfoComponent* pDeviceInfo, const std::string& strDevice)
{
    std::vector<std::string> outputs;
    if (pDeviceInfo == nullptr || strDevice.empty())
        return outputs;
    const int nOutputs = pDeviceInfo->GetUnitChannelCount(strDevice.c_str(), kUnitAlarmOut, 0);
    for (int i = 0; i < nOutputs; ++i) {
        // The third output of device "D7" gets the id "D7$4$0$2": alarm outputs are looked for in
        // unit 0 only, and channels count from 0.
        const std::string strId = strDevice + "$" + std::to_string(kUnitAlarmOut) + "$0$" + std::to_string(i);
        ChannelInfo channel;
        if (pDeviceInfo->GetChannelBaseInfo(strId.c_str(), channel) == 0 &&
            pDeviceInfo->IsRight(strId.c_str(), kRightAlarmOut, kUnitAlarmOut))
            outputs.push_back(strId);
    }
    // The result of GetUnitCount is not looked at; starting from 0 means the loop does not run if
    // the call writes no count.
    int nUnits = 0;
    pDeviceInfo->GetUnitCount(strDevice.c_str(), kUnitDynamic, nUnits);
    for (int u = 0; u < nUnits; ++u) {
        const int nChannels = pDeviceInfo->GetUnitChannelCount(strDevice.c_str(), kUnitDynamic, u);
        for (int c = 0; c < nChannels; ++c) {
            const std::string strId = strDevice + "$" + std::to_string(kUnitDynamic) + "$" +
                                      std::to_string(u) + "$" + std::to_string(c);
            ChannelInfo channel;
            // Both ends of the range belong to it, so types 1850 and 1867 are listed; a channel of
            // any other type on these units is left out. No right is asked for here, unlike above.
            if (pDeviceInfo->GetChannelBaseInfo(strId.c_str(), channel) == 0 &&
                channel.m_nChannelType >= kDynOutputFirst && channel.m_nChannelType <= kDynOutputLast)
                outputs.push_back(strId);
        }
    }
    return outputs;
}

bool AlarmOutputClosable(const ChannelInfo& channel)
{
    return channel.m_nChannelType != kDynOutputFirst;
}

int SwitchAlarmOutput(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                      const std::string& strChannel, bool bOpen)
{
    if (pEntity == nullptr || pDeviceInfo == nullptr || strChannel.empty())
        return AlarmOutputResult::kMissing;
    DeviceInfo device;
    if (pDeviceInfo->GetDeviceInfoByChnlId(strChannel.c_str(), device) != 0)
        return -1;
    if (device.m_nDevType == kDevPowerEnergy) {
        // dynamic_cast gives null for a null pointer too, so an absent facade and one of another
        // type both end as kMissing.
        auto* pPower =
            dynamic_cast<RWSdk::IRWSDKPowerEnergy*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_POWERENERGY));
        if (pPower == nullptr)
            return AlarmOutputResult::kMissing;
        // Every negative platform result is folded into -1, which keeps it apart from kMissing.
        return pPower->ControlChannel(device.m_strId.c_str(), strChannel.c_str(), bOpen ? 1 : 0, 1) < 0 ? -1
                                                                                                        : 0;
    }
    auto* pPtz = dynamic_cast<RWSdk::IRWSDKPtz*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_PTZ));
    if (pPtz == nullptr)
        return AlarmOutputResult::kMissing;
    return pPtz->PtzCtrlOut(strChannel.c_str(), bOpen ? 1 : 0, 0, 0) < 0 ? -1 : 0;
}

}  // namespace GXM
