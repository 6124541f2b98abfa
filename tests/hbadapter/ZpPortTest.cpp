/*
 * Exercises the table of 64 ports behind the ZP_ calls: which ports are refused, in what order
 * free ones are handed out, and whether the table holds up under several threads. The tests share
 * one loaded library and the fixture has no TearDown, so each test gives back the ports it took.
 * The hand-out test counts on that, as it expects port 0 first and all 64 free.
 */
#include <thread>

#include "ZpTestUtil.h"

namespace {

class ZpPortTest : public ::testing::Test {
protected:
    // The member zp is initialised when the fixture is constructed, so a load has been tried
    // before this runs. A failed assertion here keeps the test body from running, and the second
    // one prints the loader's error.
    void SetUp() override
    {
        ASSERT_TRUE(zp_test::Plugin().IsLoaded() || zp_test::Load().missing.empty());
        ASSERT_TRUE(zp_test::Plugin().IsLoaded()) << zp_test::Plugin().Error();
    }
    const zp_test::Zp& zp = zp_test::Load();
};

// A real function to register, so that a 0 from ZP_SetFileEndCallBack on a bad port cannot be put
// down to a null callback.
int DummyFileCallBack(int32_t, void*)
{
    return 0;
}

// Every export that takes a port, on a port outside 0 to 63 and on one that holds no handle.
TEST_F(ZpPortTest, PortOutsideTheTableOrWithoutHandleFails)
{
    kva_test::TempDir dir;
    std::string snap = dir.File("never.jpg");
    const uint8_t bytes[4] = {0, 0, 1, 0xF2};
    int32_t a = 7, b = 7, c = 7, d = 7;
    ZP_RECT rect{0, 0, 16, 16};
    // The exports return integers or a float; double holds any 32-bit integer and any float
    // exactly, so one comparison with 0.0 serves every row.
    struct Row {
        const char* szName;
        std::function<double(int32_t)> call;
    };
    std::vector<Row> rows = {
        {"ZP_Play", [&](int32_t p) { return zp.ZP_Play(p, 0); }},
        {"ZP_InputData", [&](int32_t p) { return zp.ZP_InputData(p, bytes, 4); }},
        {"ZP_CloseStream", [&](int32_t p) { return zp.ZP_CloseStream(p); }},
        {"ZP_CloseFile", [&](int32_t p) { return zp.ZP_CloseFile(p); }},
        {"ZP_Stop", [&](int32_t p) { return zp.ZP_Stop(p); }},
        {"ZP_RegisterDrawFun", [&](int32_t p) { return zp.ZP_RegisterDrawFun(p, nullptr, nullptr); }},
        {"ZP_SetColor", [&](int32_t p) { return zp.ZP_SetColor(p, 0, 64, 64, 64, 64); }},
        {"ZP_GetColor", [&](int32_t p) { return zp.ZP_GetColor(p, 0, &a, &b, &c, &d); }},
        {"ZP_SetVolume", [&](int32_t p) { return zp.ZP_SetVolume(p, 100); }},
        {"ZP_GetVolume", [&](int32_t p) { return zp.ZP_GetVolume(p); }},
        {"ZP_SnapPicture", [&](int32_t p) { return zp.ZP_SnapPicture(p, snap.c_str(), 1); }},
        {"ZP_GetPictureSize", [&](int32_t p) { return zp.ZP_GetPictureSize(p, &a, &b); }},
        {"ZP_Fast", [&](int32_t p) { return zp.ZP_Fast(p); }},
        {"ZP_Slow", [&](int32_t p) { return zp.ZP_Slow(p); }},
        {"ZP_Pause", [&](int32_t p) { return zp.ZP_Pause(p, 1); }},
        {"ZP_SetPlayPos", [&](int32_t p) { return zp.ZP_SetPlayPos(p, 0.5f); }},
        {"ZP_GetPlayPos", [&](int32_t p) { return zp.ZP_GetPlayPos(p); }},
        {"ZP_PlayOneByOne", [&](int32_t p) { return zp.ZP_PlayOneByOne(p); }},
        {"ZP_PlayOneByOneBack", [&](int32_t p) { return zp.ZP_PlayOneByOneBack(p); }},
        {"ZP_GetPlayedTime", [&](int32_t p) { return zp.ZP_GetPlayedTime(p); }},
        {"ZP_GetCurrentFrameRate", [&](int32_t p) { return zp.ZP_GetCurrentFrameRate(p); }},
        {"ZP_GetFileTime", [&](int32_t p) { return zp.ZP_GetFileTime(p); }},
        {"ZP_GetFileTotalFrames", [&](int32_t p) { return zp.ZP_GetFileTotalFrames(p); }},
        {"ZP_SetPlayedTimeEx", [&](int32_t p) { return zp.ZP_SetPlayedTimeEx(p, 1000); }},
        {"ZP_GetPlayedTimeEx", [&](int32_t p) { return zp.ZP_GetPlayedTimeEx(p); }},
        {"ZP_SetDecCallBackEx", [&](int32_t p) { return zp.ZP_SetDecCallBackEx(p, nullptr, nullptr); }},
        {"ZP_SetDisplayRegion", [&](int32_t p) { return zp.ZP_SetDisplayRegion(p, 1, &rect, 0, 1); }},
        {"ZP_OpenSound", [&](int32_t p) { return zp.ZP_OpenSound(p); }},
    };
    // 64 is the first number past the table, and the negative ones would pass a check of the upper
    // bound alone. 10 is in range and fails only because nothing is open on it, so no earlier test
    // may leave a handle there.
    for (int32_t port : {64, 65, 1000, -1, INT32_MIN, 10}) {
        for (const Row& row : rows) {
            EXPECT_EQ(row.call(port), 0.0) << row.szName << " on port " << port;
        }
    }
    // Range checks only: these store or hand out and need no handle.
    for (int32_t port : {64, -1}) {
        EXPECT_EQ(zp.ZP_SetStreamOpenMode(port, 1), 0);
        EXPECT_EQ(zp.ZP_SetFileEndCallBack(port, &DummyFileCallBack, nullptr), 0);
        EXPECT_EQ(zp.ZP_SetFileRefCallBack(port, &DummyFileCallBack, nullptr), 0);
        EXPECT_EQ(zp.ZP_FreePort(port), 0);
        EXPECT_EQ(zp.ZP_OpenFile(port, snap.c_str()), 0);
    }
    // In range these succeed without a handle. The mode goes back to 0, so the 1 does not linger
    // on port 10.
    EXPECT_EQ(zp.ZP_SetStreamOpenMode(10, 1), 1);
    EXPECT_EQ(zp.ZP_SetStreamOpenMode(10, 0), 1);
    EXPECT_EQ(zp.ZP_SetFileEndCallBack(10, nullptr, nullptr), 1);
    // 0 even after storing.
    EXPECT_EQ(zp.ZP_SetFileRefCallBack(10, nullptr, nullptr), 0);
    EXPECT_EQ(zp.ZP_FreePort(10), 1);
    // A file that does not exist, or is not an HB file, opens nothing.
    EXPECT_EQ(zp.ZP_OpenFile(10, dir.File("missing.hav").c_str()), 0);
    EXPECT_EQ(zp.ZP_OpenFile(10, nullptr), 0);
    // The failed opens left no handle behind, so there is still nothing to play.
    EXPECT_EQ(zp.ZP_Play(10, 0), 0);
    // No open port: no SDK call, still 1.
    EXPECT_EQ(zp.ZP_CloseSound(), 1);
    int32_t port = 5;
    EXPECT_EQ(zp.ZP_GetPort(nullptr), 0);
    ASSERT_EQ(zp.ZP_GetPort(&port), 1);
    EXPECT_EQ(zp.ZP_FreePort(port), 1);
}

TEST_F(ZpPortTest, GetPortHandsOutTheLowestFreePortUntilAllAreTaken)
{
    std::vector<int32_t> ports;
    for (int i = 0; i < 64; ++i) {
        // -2 is neither a port nor the -1 of a failed call, so a call that returned 1 without
        // writing the port would show in the comparison below.
        int32_t port = -2;
        ASSERT_EQ(zp.ZP_GetPort(&port), 1);
        ports.push_back(port);
    }
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(ports[size_t(i)], i);
    }
    // Starts at 0 so that the -1 checked below must have been written by the failing call.
    int32_t port = 0;
    EXPECT_EQ(zp.ZP_GetPort(&port), 0);
    EXPECT_EQ(port, -1);

    // Freed as 40, then 12, but handed out as 12, then 40: the lowest number wins, not the order
    // of freeing.
    EXPECT_EQ(zp.ZP_FreePort(40), 1);
    EXPECT_EQ(zp.ZP_FreePort(12), 1);
    ASSERT_EQ(zp.ZP_GetPort(&port), 1);
    EXPECT_EQ(port, 12);
    ASSERT_EQ(zp.ZP_GetPort(&port), 1);
    EXPECT_EQ(port, 40);

    // Closing a stream frees its port as well.
    ASSERT_EQ(zp.ZP_OpenStream(30, nullptr, 0, 0), 1);
    ASSERT_EQ(zp.ZP_CloseStream(30), 1);
    // The first close already dropped the handle. With the other 63 ports still taken, 30 is the
    // only one the next ZP_GetPort can give.
    EXPECT_EQ(zp.ZP_CloseStream(30), 0);
    ASSERT_EQ(zp.ZP_GetPort(&port), 1);
    EXPECT_EQ(port, 30);
    for (int i = 0; i < 64; ++i) {
        zp.ZP_FreePort(i);
    }
}

// Several host threads at once on the port table, while streams decode and relays read it.
TEST_F(ZpPortTest, PortTableTakesCallsFromSeveralThreads)
{
    std::vector<uint8_t> stream = zp_test::HbStream();
    // Atomic, because callbacks of several streams may add to it at once. It is declared before
    // the threads, so it outlives the streams they close.
    std::atomic<int> decoded{0};
    auto onDecoded = [](int32_t, char*, int32_t, ZP_FrameInfo*, void* user, intptr_t) {
        static_cast<std::atomic<int>*>(user)->fetch_add(1);
    };
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t) {
        // t is copied because the loop changes it while the thread runs; the rest is held by
        // reference and lives past the joins. Threads count failures and the main thread checks
        // the sum, since an ASSERT in here would leave only the lambda. Four threads hold at most
        // four ports at a time, so ZP_GetPort has no reason to run out.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 3; ++round) {
                int32_t port = -1;
                if (zp.ZP_GetPort(&port) != 1) {
                    ++failures;
                    return;
                }
                zp.ZP_SetStreamOpenMode(port, round % 2);
                if (zp.ZP_OpenStream(port, nullptr, 0, 0) != 1 ||
                    zp.ZP_SetDecCallBackEx(port, onDecoded, &decoded) != 1 || zp.ZP_Play(port, 0) != 1) {
                    ++failures;
                    return;
                }
                size_t part = stream.size() / 4;
                // Each thread feeds its own quarter: with 1000 bytes, thread 1 sends 250 to 499.
                // The cut may fall inside a packet, and the result is not checked.
                zp.ZP_InputData(port, stream.data() + part * size_t(t), uint32_t(part));
                zp.ZP_GetCurrentFrameRate(port);
                zp.ZP_OpenSound(port);
                // ZP_CloseSound takes no port, so it may meet the sound another thread has just
                // opened; neither result is counted.
                zp.ZP_CloseSound();
                if (zp.ZP_CloseStream(port) != 1) {
                    ++failures;
                }
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    EXPECT_EQ(failures.load(), 0);
    // A close that returns 0 means no handle is left, so every port opened by the threads was
    // closed again.
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(zp.ZP_CloseStream(i), 0) << i;
    }
}

}  // namespace

// The C library's time-zone code guards its own state with a lock the thread
// checker cannot see: mktime on a parser's thread and localtime_r in the log on
// another both pass through it.
extern "C" const char* __tsan_default_suppressions()
{
    // The ThreadSanitizer runtime finds this function by its unmangled name, hence extern "C" and
    // a place outside the unnamed namespace. The entry silences only race reports whose stack has
    // a function matching tzset_internal; other races are still reported.
    return "race:tzset_internal\n";
}
