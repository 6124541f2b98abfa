/*
 * Fills a GroupState with the demo site's card holders and camera links, and plays door traffic on
 * a background thread. Run loops over a timed wait, a card alarm, a door opening, a second wait
 * and the closing. Both waits go through Wait, which Stop cuts short by setting m_bStop under
 * m_mutex and waking the thread. Start and Stop are meant to be called from a thread other than
 * the demo's own, since Stop joins it.
 */
#include "platformsim/SimDoorDemo.h"

#include <chrono>
#include <string>

#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimAlarmServer.h"
#include "platformsim/SimDemoNames.h"
#include "platformsim/SimDoorCtrl.h"

namespace platformsim {

namespace {
// This comes on top of the period: with a period of 5000 ms a card is read about every 8000 ms.
constexpr int kOpenForMs = 3000;
// Alarm types of the door events the demo raises: a valid card read, a door-magnet fault.
constexpr uint32_t kCardRead = 51;
constexpr uint32_t kMagnetFault = 53;
// The same numbers as the cards in kHolders.
const char* const kCards[] = {"1001", "1002", "1003"};
}  // namespace

void InstallDemoCardHolders(GroupState& groups)
{
    struct DemoHolder {
        const char* card;
        DemoName name;
        uint32_t gender;
        DemoName department;
        const char* mobile;
        const char* phone;
        DemoName remark;
    };
    static const DemoHolder kHolders[] = {
        {"1001",
         {"张伟 Zhang Wei", "Zhang Wei", "张伟"},
         1,
         {"Security", "Security", "保安部"},
         "13800001001",
         "",
         {"night shift", "night shift", "夜班"}},
        {"1002",
         {"Li Na 李娜", "Li Na", "李娜"},
         2,
         {"Reception", "Reception", "前台"},
         "",
         "010-6000-1002",
         {"", "", ""}},
        {"1003",
         {"Wang Fang", "Wang Fang", "王芳"},
         2,
         {"Facilities", "Facilities", "后勤部"},
         "13900001003",
         "",
         {"", "", ""}},
    };
    // Held to the end, because language refers to a string inside groups and the holders are
    // written in the same step.
    std::lock_guard<std::mutex> guard(groups.mutex);
    const std::string& language = groups.nameLanguage;
    for (const DemoHolder& h : kHolders)
        groups.holders[h.card] = {
            InLanguage(h.name, language),   h.gender, InLanguage(h.department, language), h.mobile, h.phone,
            InLanguage(h.remark, language), ""};
}

void InstallDemoLinks(GroupState& groups)
{
    std::lock_guard<std::mutex> guard(groups.mutex);
    // Replaces the whole text. The number after the first $ of an id repeats its type, as in
    // DEMO-DOOR-01$7$0$0 with type 7.
    groups.linkedResources =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ResourceBandInfo>"
        "<Device id=\"DEMO-AH-01$3$0$0\" type=\"3\"><link id=\"DEMO-NVR-01$1$0$0\" type=\"1\"/>"
        "<link id=\"DEMO-NVR-01$1$0$1\" type=\"1\"/></Device>"
        "<Device id=\"DEMO-AH-01$3$0$1\" type=\"3\"><link id=\"DEMO-IPC-01$1$0$0\" type=\"1\"/></Device>"
        "<Device id=\"DEMO-DOOR-01$7$0$0\" type=\"7\"><link id=\"DEMO-IPC-01$1$0$0\" type=\"1\"/>"
        "<link id=\"DEMO-NVR-01$1$0$0\" type=\"1\"/></Device>"
        "<Device id=\"DEMO-ENV-01$10$0$0\" type=\"10\"><link id=\"DEMO-NVR-01$1$0$3\" type=\"1\"/>"
        "<link id=\"DEMO-NVR-01$1$0$2\" type=\"1\"/><link id=\"DEMO-NVR-01$1$0$1\" type=\"1\"/></Device>"
        "<Device id=\"DEMO-ENV-01$10$0$5\" type=\"10\"><link id=\"DEMO-NVR-01$1$0$3\" type=\"1\"/></Device>"
        "</ResourceBandInfo>";
}

void SimDoorDemo::Start(int periodMs)
{
    // Assigning to a thread that is still joinable would end the program, so an earlier run is
    // joined first.
    Stop();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Cleared before the thread starts, or its first Wait would return false at once.
        m_bStop = false;
    }
    if (periodMs > 0)
        m_thread = std::thread([this, periodMs] { Run(periodMs); });
}

void SimDoorDemo::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    // False when no thread was started or it was already joined, so Stop may be repeated.
    if (m_thread.joinable())
        m_thread.join();
}

bool SimDoorDemo::Wait(int ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // True when the full time passed, false when a stop was asked for.
    return !m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_bStop; });
}

void SimDoorDemo::Run(int periodMs)
{
    for (unsigned pass = 0; Wait(periodMs); ++pass) {
        SimAlarmServer::Alarm card;
        card.deviceId = "DEMO-DOOR-01";
        card.channel = 0;
        card.type = kCardRead;
        // Passes 0, 1, 2, 3 read 1001, 1002, 1003, 1001.
        card.message = kCards[pass % (sizeof kCards / sizeof kCards[0])];
        m_ads.Push(card);
        m_doors.SetDoorOpen("DEMO-DOOR-01$0", true);
        if (!Wait(kOpenForMs))
            return;
        m_doors.SetDoorOpen("DEMO-DOOR-01$0", false);
        // True on passes 3, 7, 11, after the main door has closed.
        if (pass % 4 == 3) {
            SimAlarmServer::Alarm magnet;
            magnet.deviceId = "DEMO-DOOR-01";
            magnet.channel = 1;
            magnet.type = kMagnetFault;
            magnet.message = InLanguage({"Back door magnet fault", "Back door magnet fault", "后门门磁故障"},
                                        m_ads.NameLanguage());
            m_ads.Push(magnet);
        }
    }
}

}  // namespace platformsim
