#pragma once

#include <QString>

namespace GXM {

class IDeviceInfoComponent;

// The right bits and unit types the live view asks the device information for.
namespace ChannelRight {
constexpr int kView = 1;
constexpr int kPtz = 8;
constexpr int kAlarmOut = 128;
constexpr int kTalk = 0x4000;
constexpr int kUnitVideo = 1;
constexpr int kUnitAlarmOut = 4;
}  // namespace ChannelRight

// The per-user rights of the organisation as the live view asks them: the
// CMS sends each channel's right bits with the organisation at log-in and
// again when it pushes a changed one; the device-information component keeps
// them. A filter over no component holds nothing and grants nothing.
class CChannelRightFilter {
public:
    explicit CChannelRightFilter(IDeviceInfoComponent* pDeviceInfo) : m_pDeviceInfo(pDeviceInfo) {}

    // True once the component holds the user's organisation, whose channels carry the rights.
    bool IsRightFilterOn() const;
    // Whether the user holds the right bits nRight on the channel of the organisation (nTree 0;
    // the component keeps one set of rights, so the tree is not read). Channels of unit types
    // 1 to 8 carry rights; any other id holds none.
    bool HasChannelRight(int nTree, const QString& strChannelId, int nRight) const;
    // The unit type of a channel id ("device$unit type$unit$channel"); -1 when it has none.
    static int UnitTypeOf(const QString& strChannelId);

private:
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
};

}  // namespace GXM
