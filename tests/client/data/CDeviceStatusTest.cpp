/*
 * Drives CDeviceStatus with notices of sessions, talks, device status and channel status, then
 * checks the session table, the cached bits and the listener calls. An open notice ties a session
 * number to an id; the matching close carries the number alone, so the table must supply the
 * channel or device. Most tests call from the test thread and read the result at once. Two others
 * use further threads, to read the cache during a storm of notices and to remove a listener while
 * it is being told.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/data/DeviceInfo/CDeviceStatus.h"
#include "wbl/log/DPrintLog.h"

using namespace GXM;

namespace {

// Writes both kinds of status call into one list, so their relative order can be compared. The
// lock is needed because notices may be handled on a thread other than the test's.
struct Recorder : IDeviceInfoListener {
    int OnStatusChange(const std::string& id, int kind, int status) override
    {
        std::lock_guard<std::mutex> guard(lock);
        calls.push_back("status " + id + " " + std::to_string(kind) + " " + std::to_string(status));
        return 0;
    }
    int OnStatusChangeFromPCS(const std::string& id, int kind, int status) override
    {
        std::lock_guard<std::mutex> guard(lock);
        calls.push_back("pcs " + id + " " + std::to_string(kind) + " " + std::to_string(status));
        return 0;
    }
    int OnGroupChange(int, const std::string&) override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnUserDelete(int reason) override
    {
        calls.push_back("user " + std::to_string(reason));
        return 0;
    }
    std::mutex lock;
    std::vector<std::string> calls;
};

// Session and status default to 0, so a test names just the fields its notice uses; a close passes
// an empty id because the session number finds it.
StatusNotice Notice(int type, const std::string& id, int session = 0, int status = 0)
{
    StatusNotice n;
    n.m_nType = type;
    n.m_strId = id;
    n.m_nSessionId = session;
    n.m_nStatus = status;
    return n;
}

class Status : public ::testing::Test {
protected:
    void SetUp() override { status.AddListener(&recorder); }
    ChannelActivity Activity(const std::string& id)
    {
        ChannelActivity a;
        cache.GetChannelActivity(id, a);
        return a;
    }
    CDeviceStatusCache cache;
    CDeviceStatus status{cache};
    Recorder recorder;
};

}  // namespace

TEST_F(Status, LiveSessionsShareTheCount)
{
    // The part from # on is dropped: both opens count for c$1$0$0, giving 2. The first close
    // leaves 1 and the bit 0x02, the second clears it.
    status.OnStatusNotify(Notice(102, "c$1$0$0#main", 1));
    status.OnStatusNotify(Notice(102, "c$1$0$0", 2));
    status.OnStatusNotify(Notice(103, "", 1));
    EXPECT_EQ(0x02, Activity("c$1$0$0").m_nState);
    EXPECT_EQ(1, Activity("c$1$0$0").m_nLiveCount);
    status.OnStatusNotify(Notice(103, "", 2));
    EXPECT_EQ(0, Activity("c$1$0$0").m_nState);

    status.OnStatusNotify(Notice(102, "v", 3));
    // A 704 session uses the same count but bit 0x20. Closing it takes the count from 2 back to 1
    // and leaves both bits, 0x22.
    status.OnStatusNotify(Notice(704, "v", 4));
    status.OnStatusNotify(Notice(705, "", 4));
    EXPECT_EQ(0x22, Activity("v").m_nState);
    EXPECT_EQ(1, Activity("v").m_nLiveCount);
    status.OnStatusNotify(Notice(103, "", 3));
    EXPECT_EQ(0x20, Activity("v").m_nState) << "bit 0x02 cleared, 0x20 stays";

    status.OnStatusNotify(Notice(102, "x", 5));
    status.OnStatusNotify(Notice(102, "x", 6));
    // 106 names the channel and no session, so it has to remove both sessions opened on x and
    // bring the count to 0.
    status.OnStatusNotify(Notice(106, "x"));
    EXPECT_EQ(0, Activity("x").m_nLiveCount);
    EXPECT_EQ(0u, status.SessionCount()) << "both broken sessions removed";

    recorder.calls.clear();
    status.OnStatusNotify(Notice(103, "", 99));
    EXPECT_TRUE(recorder.calls.empty()) << "an unknown session notifies nobody";
    StatusNotice failed = Notice(102, "y", 7);
    failed.m_nResult = 5;
    status.OnStatusNotify(failed);
    EXPECT_EQ(0u, status.SessionCount());
}

// The logger's lines while it lives.
class LogLines {
public:
    // Sets the level to debug so that the expected lines reach the hook, and remembers the old one
    // because the logger is a shared instance.
    LogLines()
    {
        m_nOldLevel = wbl::DPrintLog::instance().GetLevel();
        wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_DEBUG);
        wbl::DPrintLog::instance().SetHook([this](int, const std::string& line) {
            std::lock_guard<std::mutex> guard(m_lock);
            m_lines.push_back(line);
        });
    }
    // The hook holds a pointer to this object, so it must go before the object does; a later log
    // line would otherwise write into destroyed members.
    ~LogLines()
    {
        wbl::DPrintLog::instance().SetHook(nullptr);
        wbl::DPrintLog::instance().SetLevel(m_nOldLevel);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    int Count(const std::string& text)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        int n = 0;
        for (const std::string& line : m_lines)
            n += line.find(text) != std::string::npos;
        return n;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_lines;
    int m_nOldLevel = 0;
};

TEST_F(Status, OpensOfBothKindsAreLoggedAndAnUnknownCloseIsNamed)
{
    LogLines log;
    status.OnStatusNotify(Notice(102, "c$1$0$0", 11));
    status.OnStatusNotify(Notice(704, "c$1$0$0", 12));
    // The blank after the number belongs to the search: without it 11 would also match 110.
    EXPECT_EQ(1, log.Count("RwsSdk_OpenVideo, return : sessionid = 11 "));
    EXPECT_EQ(1, log.Count("RwsSdk_OpenVideo, return : sessionid = 12 "));
    recorder.calls.clear();
    status.OnStatusNotify(Notice(705, "", 13));
    EXPECT_EQ(1, log.Count("RwsSdk_CloseVideo, NOT FIND session : sessionid = 13 "));
    EXPECT_TRUE(recorder.calls.empty());

    // A picture stream's RTP close changes nothing.
    const ChannelActivity before = Activity("c$1$0$0");
    status.OnStatusNotify(Notice(706, "c$1$0$0", 12));
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(before.m_nState, Activity("c$1$0$0").m_nState);
    EXPECT_EQ(before.m_nLiveCount, Activity("c$1$0$0").m_nLiveCount);
    EXPECT_EQ(2u, status.SessionCount());
}

TEST_F(Status, AListenerTwiceIsToldTwiceAndOnlyARegisteredOneLeaves)
{
    // Together with the registration in SetUp the recorder is now listed twice, and each removal
    // takes out one entry: two succeed, the third gives -7001.
    ASSERT_EQ(0, status.AddListener(&recorder));
    status.OnStatusNotify(Notice(240, "c$1$0$0", 0, 2));
    EXPECT_EQ(2u, recorder.calls.size());
    Recorder stranger;
    EXPECT_EQ(-7001, status.RemoveListener(&stranger));
    EXPECT_EQ(-7001, status.RemoveListener(nullptr));
    EXPECT_EQ(-7001, status.AddListener(nullptr));
    EXPECT_EQ(0, status.RemoveListener(&recorder));
    EXPECT_EQ(0, status.RemoveListener(&recorder));
    EXPECT_EQ(-7001, status.RemoveListener(&recorder));
}

TEST_F(Status, APcsDeviceStatusIsToldAsSuchBeforeThePlainNotice)
{
    StatusNotice n = Notice(238, "d1", 0, 2);
    n.m_nSource = 2;
    status.OnStatusNotify(n);
    EXPECT_EQ((std::vector<std::string>{"pcs d1 1 2", "status d1 1 2"}), recorder.calls);
}

TEST_F(Status, DeviceOfflineMatchesWholeDeviceCodes)
{
    // d1 is a prefix of d10 and the tail of ad1, so a loose match at either end would remove the
    // wrong sessions.
    status.OnStatusNotify(Notice(102, "d1$1$0$0", 1));
    status.OnStatusNotify(Notice(102, "d10$1$0$0", 2));
    status.OnStatusNotify(Notice(102, "ad1$1$0$0", 3));
    status.OnStatusNotify(Notice(238, "d1", 0, 1));
    EXPECT_EQ(3u, status.SessionCount()) << "online removes nothing";
    recorder.calls.clear();
    StatusNotice offline = Notice(238, "d1", 0, 2);
    offline.m_nSource = 2;
    status.OnStatusNotify(offline);
    EXPECT_EQ(2u, status.SessionCount());
    int state = 0;
    EXPECT_EQ(-1, cache.GetChannelState("d1$1$0$0", state));
    EXPECT_EQ(0, cache.GetChannelState("d10$1$0$0", state));
    EXPECT_EQ(0, cache.GetChannelState("ad1$1$0$0", state));
    EXPECT_EQ((std::vector<std::string>{"pcs d1 1 2", "status d1 1 2"}), recorder.calls);
}

TEST_F(Status, ChannelStatusNotifiesOnlyChanges)
{
    // Status 2 is told as 8 and status 1 as 0; the repeat in between finds 8 already there and
    // stays silent.
    status.OnStatusNotify(Notice(240, "c", 0, 2));
    status.OnStatusNotify(Notice(240, "c", 0, 2));
    status.OnStatusNotify(Notice(240, "c", 0, 1));
    EXPECT_EQ((std::vector<std::string>{"status c 2 8", "status c 2 0"}), recorder.calls);
}

TEST_F(Status, TalkStates)
{
    // A talk sets bit 4 in the device's state, and its close clears it. When nothing else is left
    // the entry is erased, so the look-up gives false and not a state of 0.
    status.OnStatusNotify(Notice(402, "dev", 1));
    int state = 0;
    ASSERT_TRUE(cache.GetDeviceState("dev", state));
    EXPECT_EQ(4, state);
    status.OnStatusNotify(Notice(403, "", 1));
    EXPECT_FALSE(cache.GetDeviceState("dev", state)) << "an entry of the talk bit alone goes";

    // With another bit present the entry stays: 8 | 4 is 12, and the close leaves 8.
    cache.SetDeviceState("host", 8);
    status.OnStatusNotify(Notice(402, "host", 2));
    ASSERT_TRUE(cache.GetDeviceState("host", state));
    EXPECT_EQ(12, state);
    status.OnStatusNotify(Notice(403, "", 2));
    ASSERT_TRUE(cache.GetDeviceState("host", state));
    EXPECT_EQ(8, state);

    status.OnStatusNotify(Notice(402, "t", 3));
    recorder.calls.clear();
    // 406 names the device, ends its talk session and is told as status 1.
    status.OnStatusNotify(Notice(406, "t"));
    EXPECT_EQ((std::vector<std::string>{"status t 1 1"}), recorder.calls);
    EXPECT_EQ(0u, status.SessionCount());

    StatusNotice user = Notice(27, "");
    user.m_nChangeKind = 4;
    status.OnStatusNotify(user);
    EXPECT_EQ("user 27", recorder.calls.back());
    EXPECT_EQ(-7001, status.AddListener(nullptr));
    EXPECT_EQ(0, status.RemoveListener(&recorder));
    EXPECT_EQ(-7001, status.RemoveListener(&recorder));
}

TEST_F(Status, NoticesFromTheOrganisationMarkOfflineDevices)
{
    DGP::DGroupParser parser;
    parser.AddDevice("off", 2);
    status.SetGroupParser(&parser);
    status.OnStatusNotify(Notice(240, "off", 0, 1));
    // A channel status of 2 is told as 8 in the tests without an organisation; here the parser's
    // status 2 for this id takes precedence.
    status.OnStatusNotify(Notice(240, "off", 0, 2));
    EXPECT_EQ("status off 2 2", recorder.calls.back()) << "an offline device's id reads as 2";
}

TEST_F(Status, AStormOfNoticesWhileOtherThreadsRead)
{
    std::atomic<bool> stop{false};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            int state = 0;
            while (!stop) {
                cache.GetChannelState("DEV7$1$0$0", state);
                cache.GetDeviceState("DEV7", state);
            }
        });
    }
    std::thread writer([&] {
        for (int i = 0; i < 10000; ++i) {
            int dev = i % 50;
            std::string id = "DEV" + std::to_string(dev) + "$1$0$0";
            // Each pass over the 50 devices flips the status, so no notice repeats the one before
            // it for that channel. The first pass sends 2, a change from having no record, and 200
            // passes of 50 give the 10000 calls counted below.
            status.OnStatusNotify(Notice(240, id, 0, (i / 50) % 2 ? 1 : 2));
        }
    });
    writer.join();
    stop = true;
    for (std::thread& t : readers)
        t.join();
    // The last notice of every channel: i / 50 == 199, odd, online.
    for (int dev = 0; dev < 50; ++dev) {
        int state = -1;
        ASSERT_EQ(0, cache.GetChannelState("DEV" + std::to_string(dev) + "$1$0$0", state));
        EXPECT_EQ(0, state) << dev;
    }
    EXPECT_EQ(10000u, recorder.calls.size()) << "every notice changed its channel";
}

// A page frees its listener once removal returns, while the worker may be
// telling it of a change that very moment.
TEST_F(Status, RemovalWaitsForTheListenerBeingToldAndAListenerMayLeaveDuringItsTurn)
{
    // Holds the telling thread inside the call until removal is announced or 200 ms pass. The wait
    // releases the mutex, so Set can get in; removedWhileTold becomes true if removal returned
    // during the call.
    struct Slow : IDeviceInfoListener {
        int OnStatusChange(const std::string&, int, int) override
        {
            std::unique_lock<std::mutex> lock(mutex);
            entered = true;
            changed.notify_all();
            // Long enough for the removing thread to return, were it not held.
            removedWhileTold =
                changed.wait_for(lock, std::chrono::milliseconds(200), [&] { return removed; });
            return 0;
        }
        int OnStatusChangeFromPCS(const std::string&, int, int) override { return 0; }
        int OnGroupChange(int, const std::string&) override { return 0; }
        int OnGrantChange() override { return 0; }
        int OnUserDelete(int) override { return 0; }
        void Set(bool Slow::*flag)
        {
            std::lock_guard<std::mutex> guard(mutex);
            this->*flag = true;
            changed.notify_all();
        }
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool removed = false;
        bool removedWhileTold = false;
    } slow;
    status.AddListener(&slow);
    std::thread worker([&] { status.OnStatusNotify(Notice(240, "c", 0, 2)); });
    {
        // Removing before the worker is inside the listener would not test the wait, so the test
        // first waits for entered, with 60 seconds as a limit.
        std::unique_lock<std::mutex> lock(slow.mutex);
        EXPECT_TRUE(slow.changed.wait_for(lock, std::chrono::seconds(60), [&] { return slow.entered; }))
            << "the listener was told";
    }
    EXPECT_EQ(0, status.RemoveListener(&slow));
    // Set after RemoveListener has returned, so the listener can see it during its call only if
    // removal did not wait for it.
    slow.Set(&Slow::removed);
    worker.join();
    EXPECT_FALSE(slow.removedWhileTold) << "removal returned while the listener was being told";

    // The telling thread itself may remove a listener in its turn.
    for (IDeviceInfoListener* l : status.Listeners())
        EXPECT_EQ(0, status.RemoveListener(l));
    status.OnStatusNotify(Notice(240, "c", 0, 1));
    EXPECT_EQ((std::vector<std::string>{"status c 2 8"}), recorder.calls);
}
