// The local settings the shell hands the alarm-host, door and sensor pages by
// name reach their linked-video windows.
#include <gtest/gtest.h>

#include <QVariant>

#include <functional>
#include <memory>

#include "gui/common/QMetaCall.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/modules/alarmhost/QAlarmHostCtrl.h"
#include "gui/modules/door/QDoorCtrl.h"
#include "gui/modules/dynenv/QDynamicEnvironmentCtrl.h"

using namespace GXM;

namespace {

// Each row pairs a setter's name and one argument with a check that reads the result back from the
// popup. The test runs the whole table against the door and alarm-host pages, calling the page by
// name and then asking its linked-video window, so a setting has to pass through both. The sensor
// page gets the same calls while it has no window.
struct Case {
    const char* pszMethod;
    QVariant value;
    std::function<bool(const QLinkVideoPopup&)> took;
};

// The expected value is written twice, in the argument and in the lambda, so change both together:
// 300 goes in and nRecordMaxSeconds must read 300. The record path holds a non-ASCII character, so
// the text must also survive the trip through QVariant.
const Case kCases[] = {
    {"SetAutoAdapt", true, [](const QLinkVideoPopup& w) { return w.Settings().bAutoAdapt; }},
    {"SetStreamType", 2, [](const QLinkVideoPopup& w) { return w.Settings().nStreamType == 2; }},
    {"SetMultiCast", true, [](const QLinkVideoPopup& w) { return w.Settings().bMultiCast; }},
    {"SetConnectType", 1, [](const QLinkVideoPopup& w) { return w.Settings().nConnectType == 1; }},
    {"SetDelayTime", 3, [](const QLinkVideoPopup& w) { return w.Settings().nDelayTime == 3; }},
    {"SetPtzBtnShow", false, [](const QLinkVideoPopup& w) { return !w.PtzButtonShown(); }},
    {"SetPlayMode", 2, [](const QLinkVideoPopup& w) { return w.Settings().nPlayMode == 2; }},
    {"SetShowFPS", true, [](const QLinkVideoPopup& w) { return w.Settings().bShowFps; }},
    {"SetShowErrorInfo", true, [](const QLinkVideoPopup& w) { return w.Settings().bShowErrorInfo; }},
    {"SetRecordMaxTime", 300, [](const QLinkVideoPopup& w) { return w.Settings().nRecordMaxSeconds == 300; }},
    {"SetRecordPath", QString("/rec/门"),
     [](const QLinkVideoPopup& w) { return w.RecordPath() == "/rec/门"; }},
};

TEST(LinkVideoSettings, EverySettingByNameReachesTheLinkedVideoWindow)
{
    QDoorCtrl door;
    QAlarmHostCtrl host;
    const std::pair<QObject*, QLinkVideoPopup*> pages[] = {{&door, door.LinkVideoWnd()},
                                                           {&host, host.LinkVideoWnd()}};
    for (const auto& page : pages) {
        // The checks below dereference this pointer, so a missing window has to end the test here.
        ASSERT_NE(nullptr, page.second);
        for (const Case& c : kCases) {
            // A failed call ends the test, while a wrong value below is only recorded and the
            // remaining rows still run.
            ASSERT_TRUE(CallByName(page.first, c.pszMethod, {c.value}))
                << page.first->metaObject()->className() << " " << c.pszMethod;
            EXPECT_TRUE(c.took(*page.second)) << page.first->metaObject()->className() << " " << c.pszMethod;
        }
    }
    // The sensor page has its window only after its set-up: until then the settings change nothing.
    QDynamicEnvironmentCtrl sensors;
    ASSERT_EQ(nullptr, sensors.LinkVideoWnd());
    for (const Case& c : kCases)
        EXPECT_TRUE(CallByName(&sensors, c.pszMethod, {c.value})) << c.pszMethod;
    // The loop made this same call by name and got true, so CallByName's result does not reflect
    // the setter's own -1.
    EXPECT_EQ(-1, sensors.SetMultiCast(true));
}

}  // namespace
