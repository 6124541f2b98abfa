// Ports, sessions and the codes of the render component.
#include <gtest/gtest.h>

#include "client/media/PlayerAX.h"
#include "client/media/Render.h"
#include "client/media/RenderImp.h"

namespace {

// Every call here runs before Init, and each has its own value for that state: 1 from OpenPort, -1
// from GetProviderType and the data callback, null from the two getters.
TEST(Render, WithoutModuleSlotsReturnTheirNoModuleValues)
{
    GXM::Render render;
    int port = 0;
    EXPECT_EQ(render.OpenPort(1, 0, &port, false), 1);
    EXPECT_EQ(render.GetPlayer(101), nullptr);
    EXPECT_EQ(render.GetProviderType(101), -1);
    EXPECT_EQ(render.GetDataCallback(), nullptr);
    // The static callback is called directly because the getter has just returned null. Its last
    // argument is the user pointer that carries the render: a render without Init and a null
    // pointer both end in -1.
    EXPECT_EQ(GXM::RenderImp::fMediaDataCallBack(1, 1, 0, 0, nullptr, 0, &render), -1);
    EXPECT_EQ(GXM::RenderImp::fMediaDataCallBack(1, 1, 0, 0, nullptr, 0, nullptr), -1);
}

TEST(Render, InstanceIsCreatedOnce)
{
    GXM::CRenderInstance holder;
    GXM::IRenderComponent* first = holder.CreateRenderInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(holder.CreateRenderInstance(), first);
    // The test never calls Init, yet the callback is there, so the holder hands out a render that
    // is ready for use, unlike the plain Render above.
    EXPECT_NE(first->GetDataCallback(), nullptr);
}

class RenderPorts : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so the tests below can rely on an
    // initialised render.
    void SetUp() override { ASSERT_TRUE(m_render.Init()); }
    GXM::Render m_render;
};

// The pool runs from 101 to 499, which is 399 ports, handed out in rising order while none has
// been closed.
TEST_F(RenderPorts, AllPortsOpenThenTheNextFailsAndLeavesNothing)
{
    std::vector<int> ports;
    for (int i = 0; i < 399; ++i) {
        int port = 0;
        ASSERT_EQ(m_render.OpenPort(1, 0, &port, true), 0);
        ports.push_back(port);
    }
    EXPECT_EQ(ports.front(), 101);
    EXPECT_EQ(ports.back(), 499);
    // The odd start value shows that a failed open leaves the caller's variable untouched.
    int port = -5;
    EXPECT_EQ(m_render.OpenPort(1, 0, &port, true), 2);
    EXPECT_EQ(port, -5);
    // 500 is the number that would have followed, and no player may be left under it.
    EXPECT_EQ(m_render.GetPlayer(500), nullptr);
    // With the pool full, 300 becomes the one free number, so the next open has to return it.
    EXPECT_EQ(m_render.ClosePort(300, true), 0);
    EXPECT_EQ(m_render.OpenPort(1, 0, &port, true), 0);
    EXPECT_EQ(port, 300);
}

TEST_F(RenderPorts, ReopenedPortIsADifferentOne)
{
    int a = 0;
    int b = 0;
    ASSERT_EQ(m_render.OpenPort(1, 0, &a, false), 0);
    EXPECT_EQ(m_render.ClosePort(a, true), 0);
    ASSERT_EQ(m_render.OpenPort(1, 0, &b, false), 0);
    // While other numbers are free, the one just closed is not handed out at once, so a caller
    // still holding the old number does not reach the new player.
    EXPECT_NE(a, b);
}

// A session belongs to one port at a time. The codes are 5 for a port that is not open, 6 for a
// session that is taken or not found, and 7 for closing an unbound port with the flag false.
TEST_F(RenderPorts, SessionBindingRules)
{
    int a = 0;
    int b = 0;
    ASSERT_EQ(m_render.OpenPort(1, 0, &a, true), 0);
    ASSERT_EQ(m_render.OpenPort(1, 0, &b, true), 0);
    EXPECT_EQ(m_render.BindSession(777, 1), 5);
    EXPECT_EQ(m_render.BindSession(a, 1), 0);
    EXPECT_EQ(m_render.BindSession(b, 1), 6);
    int port = 0;
    ASSERT_EQ(m_render.GetPortBySession(1, &port), 0);
    EXPECT_EQ(port, a);
    // A port bound again drops its old session.
    EXPECT_EQ(m_render.BindSession(a, 2), 0);
    EXPECT_EQ(m_render.GetPortBySession(1, &port), 6);
    EXPECT_EQ(m_render.ChangeSession(2, 3), 0);
    // Changing a session nobody is bound to also returns 0, so the result does not tell whether a
    // binding moved. The lookup of session 3 below shows that the first change did.
    EXPECT_EQ(m_render.ChangeSession(42, 43), 0);
    ASSERT_EQ(m_render.GetPortBySession(3, &port), 0);
    EXPECT_EQ(port, a);
    // Port b never got a binding, because session 1 was refused to it above.
    EXPECT_EQ(m_render.ClosePort(b, false), 7);
    double kbps = -1;
    EXPECT_EQ(m_render.GetBitRate(b, &kbps), 0) << "a port without binding keeps its statistics";
    EXPECT_EQ(m_render.ClosePort(a, false), 0);
    EXPECT_EQ(m_render.GetPortBySession(3, &port), 6);
    EXPECT_EQ(m_render.GetBitRate(a, &kbps), 5) << "they go with the binding";
}

// Closing with true removes the player but keeps the session's binding. Data for session 10
// therefore still finds a port, but no player behind it, and gets -2; session 11 was never bound
// and gets -1.
TEST_F(RenderPorts, DataForAKeptSessionOfAClosedPortIsRefused)
{
    int a = 0;
    int b = 0;
    ASSERT_EQ(m_render.OpenPort(1, 0, &a, true), 0);
    ASSERT_EQ(m_render.OpenPort(1, 0, &b, true), 0);
    ASSERT_EQ(m_render.BindSession(a, 10), 0);
    ASSERT_EQ(m_render.ClosePort(a, true), 0);
    GXM::MediaDataCallBack cb = m_render.GetDataCallback();
    const uint8_t block[4] = {0, 0, 0, 1};
    EXPECT_EQ(cb(10, 1, 0, 0, block, 4, &m_render), -2);
    EXPECT_EQ(cb(11, 1, 0, 0, block, 4, &m_render), -1);
}

TEST_F(RenderPorts, UnknownPortCodes)
{
    int w = 0;
    int h = 0;
    EXPECT_EQ(m_render.GetPictureSize(123, &w, &h), 5);
    EXPECT_EQ(m_render.OpenSound(123), 5);
    EXPECT_FALSE(m_render.IsFileEnd(123));
    // The code comes back through the float result, so 5.0 means an unknown port here, not a
    // position.
    EXPECT_FLOAT_EQ(m_render.GetPlayPos(123), 5.0f);
    double kbps = 0;
    EXPECT_EQ(m_render.GetBitRate(123, &kbps), 5);
    ZEPRECT rect{0, 0, 1, 1};
    EXPECT_EQ(m_render.SetDisplayRegionEx(123, 0, true, &rect), 4);
    int port = 0;
    EXPECT_EQ(m_render.OpenPort(1, 0, &port, false), 0);
    // A player that never opened has no picture: the failure is passed on.
    EXPECT_EQ(m_render.GetPictureSize(port, &w, &h), 8);
    EXPECT_EQ(m_render.GetBitRate(port, &kbps), 0);
    EXPECT_EQ(kbps, 0.0);
}

TEST_F(RenderPorts, FrameRateValueOfAPort)
{
    EXPECT_EQ(m_render.SetFrameRateValue(123, 25), 5);
    int port = 0;
    ASSERT_EQ(m_render.OpenPort(1, 0, &port, false), 0);
    // Zero, negative values and 101 are refused with 2, a different code from the 5 of an unknown
    // port.
    for (int nBad : {0, -25, 101})
        EXPECT_EQ(m_render.SetFrameRateValue(port, nBad), 2) << nBad;
    EXPECT_EQ(m_render.SetFrameRateValue(port, 25), 0);
    ASSERT_NE(m_render.GetPlayer(port), nullptr);
    EXPECT_EQ(m_render.GetPlayer(port)->FrameRate(), 25);
    GXM::Render none;
    EXPECT_EQ(none.SetFrameRateValue(port, 25), 1);
}

TEST_F(RenderPorts, TalkPortIsNinetyNineOutsideThePool)
{
    int port = 0;
    ASSERT_EQ(m_render.OpenTalkPort(1, &port, false, nullptr, nullptr), 0);
    EXPECT_EQ(port, 99);
    EXPECT_NE(m_render.GetPlayer(99), nullptr);
    int next = 0;
    ASSERT_EQ(m_render.OpenPort(1, 0, &next, false), 0);
    // The talk port takes nothing from the pool, whose first number is still 101.
    EXPECT_EQ(next, 101);
    EXPECT_EQ(m_render.ClosePort(99, true), 0);
    EXPECT_EQ(m_render.GetPlayer(99), nullptr);
}

TEST_F(RenderPorts, SoundListenersHearEveryOpen)
{
    struct Listener : GXM::IRenderSoundListener {
        void OnSoundOpened(int result, int port) override { calls.emplace_back(result, port); }
        std::vector<std::pair<int, int>> calls;
    } listener;
    EXPECT_EQ(m_render.AddSoundListener(nullptr), 1);
    EXPECT_EQ(m_render.AddSoundListener(&listener), 0);
    int port = 0;
    ASSERT_EQ(m_render.OpenPort(1, 0, &port, false), 0);
    int result = m_render.OpenSound(port);
    ASSERT_EQ(listener.calls.size(), 1u);
    // The listener must get the same result the caller got, whatever it is, so the test holds
    // whether or not the sound could be opened.
    EXPECT_EQ(listener.calls[0], std::make_pair(result, port));
    int sound = 0;
    EXPECT_EQ(m_render.GetSoundPort(&sound), 0);
    EXPECT_EQ(sound, port);
    EXPECT_EQ(m_render.RemoveSoundListener(&listener), 0);
    // Removing a listener that is no longer registered is not an error.
    EXPECT_EQ(m_render.RemoveSoundListener(&listener), 0);
    m_render.OpenSound(port);
    EXPECT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(m_render.ClosePort(port, true), 0);
    EXPECT_EQ(m_render.GetSoundPort(&sound), 0);
    // Closing the port that has the sound resets the sound port to 0.
    EXPECT_EQ(sound, 0);
}

// The fish-eye values the player is given, as the tables of the component say.
TEST(RenderFisheye, CirclesModesAndOperations)
{
    struct Size {
        int w, h, x, y, r;
    } sizes[] = {
        {352, 288, 930, 540, 595},      {704, 576, 930, 540, 595},      {1280, 720, 930, 540, 595},
        {1280, 1024, 930, 540, 595},    {1280, 960, 930, 540, 595},     {1600, 1200, 800, 600, 576},
        {2048, 1536, 1024, 768, 768},   {2048, 2048, 1024, 1024, 1024}, {2560, 1920, 1280, 960, 960},
        {2880, 2160, 1440, 1080, 1056}, {2880, 2880, 1440, 1440, 1216}, {3072, 2048, 1536, 1024, 1024},
        {4000, 3000, 2000, 1500, 1216}, {4096, 2160, 2048, 1080, 1056}, {1920, 1080, 930, 540, 595},
    };
    // The radius cannot be worked out as half the height: 2560x1920 gives 960, but 2880x2160 gives
    // 1056 and not 1080.
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const auto f = GXM::RenderImp::FisheyeParamsOf(s.w, s.h, 0, 0);
        EXPECT_EQ(s.x, f.nCentreX);
        EXPECT_EQ(s.y, f.nCentreY);
        EXPECT_EQ(s.r, f.nRadius);
    }
    // Rows are mount types and columns view modes, so mount 1 with view 2 gives 10. The last two
    // columns are the same for all three mounts.
    const int modes[3][6] = {{0, 5, 13, 14, 5, 12}, {1, 2, 10, 11, 5, 12}, {3, 4, 15, 16, 5, 12}};
    for (int mount = 0; mount < 3; ++mount)
        for (int view = 0; view < 6; ++view)
            EXPECT_EQ(modes[mount][view], GXM::RenderImp::FisheyeParamsOf(704, 576, mount, view).nMode)
                << mount << "/" << view;
    EXPECT_EQ(6, GXM::RenderImp::FisheyeParamsOf(704, 576, 1, 6).nMode) << "a view mode above 5 as it is";
    EXPECT_EQ(2, GXM::RenderImp::FisheyeParamsOf(704, 576, 3, 2).nMode) << "another mount type as it is";
    // The index is the operation asked for: 0 becomes 3 and 4 becomes 1. Values outside the table,
    // such as 9 and -1, come back unchanged.
    const int ops[] = {3, 4, 5, 6, 1, 2, 7, 8, 9};
    for (int op = 0; op < 9; ++op)
        EXPECT_EQ(ops[op], GXM::RenderImp::FisheyeEptzOp(op)) << op;
    EXPECT_EQ(9, GXM::RenderImp::FisheyeEptzOp(9));
    EXPECT_EQ(-1, GXM::RenderImp::FisheyeEptzOp(-1));
}

}  // namespace
