/*
 * Checks how an alarm's source name is built from a device record and a channel index on the
 * simulated demo site. Each device is first fetched by its id from the device information the
 * fixture has logged in with, then handed to CreateAlarmSourceByChannel, which joins device and
 * channel name.
 */
#include <gtest/gtest.h>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/AlarmStateTexts.h"
#include "tests/gui/modules/alarmcentre/AlarmCentreSimFixture.h"

namespace {

using alarmtest::AlarmCentreSim;

// Full source names of the demo site's channels, found by device and channel index.
TEST_F(AlarmCentreSim, AlarmSourcesAreNamedByTheirDevicesChannel)
{
    GXM::IDeviceInfoComponent* pInfo = m_init->OwnDeviceInfo();
    ASSERT_NE(pInfo, nullptr);
    // With avoid false the names are joined by "-", with true by "_". A type of 0 leaves the
    // device type unchecked.
    const struct {
        const char* device;
        int type;
        int index;
        bool avoid;
        int result;
        const char* name;
    } cases[] = {
        {"DEMO-NVR-01", 0, 2, false, 0, "Office Recorder-Meeting Room"},
        {"DEMO-NVR-01", 0, 3, true, 0, "Office Recorder_Server Room"},
        {"DEMO-BAY-01", 501, 1, true, 0, "North Gate Bay_Gate Out"},
        {"DEMO-DOOR-01", 701, 1, true, 0, "门禁控制器 Door Controller_Back Door 后门"},
        {"DEMO-ENV-01", 801, 1, false, 0, "动环主机 Power and Environment-湿度"},
        {"DEMO-NVR-01", 0, 9, true, -1, "untouched"},
        {"DEMO-ENV-01", 801, 99, true, -1, "untouched"},
    };
    for (const auto& c : cases) {
        GXM::DeviceInfo device;
        ASSERT_EQ(0, pInfo->GetDeviceInfo(c.device, device)) << c.device;
        if (c.type != 0) {
            ASSERT_EQ(c.type, device.m_nDevType) << c.device;
        }
        // Preset so that an index without a channel, such as 9 or 99, shows the string was left
        // alone.
        std::string strName = "untouched";
        const int nResult = GXM::CreateAlarmSourceByChannel(device, pInfo, c.index, c.avoid, &strName);
        EXPECT_EQ(c.result == 0, nResult == 0) << c.device << " " << c.index;
        EXPECT_EQ(c.name, strName) << c.device << " " << c.index;
    }
    GXM::DeviceInfo device;
    ASSERT_EQ(0, pInfo->GetDeviceInfo("DEMO-NVR-01", device));
    // With no string to fill, the call must return -1.
    EXPECT_EQ(-1, GXM::CreateAlarmSourceByChannel(device, pInfo, 0, true, nullptr));
}

}  // namespace
