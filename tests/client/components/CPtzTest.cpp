// The PTZ component over the SDK entity whose modules are stand-ins: what each
// request posts, and what each answer gives the listeners.
#include "PtzFixture.h"

using namespace ptztest;

// Holds two rules of the holder: a second CreatePtzInstance hands back the same pointer, and a
// component whose Init failed refuses requests with -1. Nothing here depends on the fixture, so
// the component is seen before any entity is attached.
TEST(CPtzInstance, MakesOneComponentAndRefusesANullEntity)
{
    CPtzInstance holder;
    IPtzComponent* a = holder.CreatePtzInstance();
    EXPECT_EQ(a, holder.CreatePtzInstance());
    EXPECT_EQ(-1, a->Init(nullptr));
    EXPECT_EQ(-1, a->ControlDirection(kCam, 1, false)) << "no facade before Init";
    EXPECT_EQ(-1, a->QueryAllPrePoint(kCam));
    // The list call answers -1 here too, so a caller must check the result before it reads the
    // vector.
    std::vector<PtzPrePoint> points;
    EXPECT_EQ(-1, a->GetPrePointList(kCam, points));
}

// The fixture's recorder is already registered when the test starts, so adding it again is refused
// and the next listener gets id 1. Removal goes by that id, not by pointer.
TEST_F(PtzTest, ListenersAreRegisteredOnceAndRemovedById)
{
    Recorder other;
    int id = -1;
    EXPECT_EQ(-1, m_ptz->AddListener(&m_rec, id)) << "registered already";
    EXPECT_EQ(0, m_ptz->AddListener(&other, id));
    EXPECT_EQ(1, id);
    // Ids that were not handed out and ids already removed give the same -1; only the first
    // removal of 1 succeeds.
    EXPECT_EQ(-1, m_ptz->RemoveListener(7));
    EXPECT_EQ(0, m_ptz->RemoveListener(1));
    EXPECT_EQ(-1, m_ptz->RemoveListener(1));
}

TEST_F(PtzTest, CommandsPostTheirFacadeRequests)
{
    // Direction with the camera's step: 1 until one is set.
    auto* d = Posted<PtzDirectionMsg>(SM, m_ptz->ControlDirection(kCam, 4, true));
    // The check must be an ASSERT, because the next lines read through the pointer; an EXPECT
    // would go on and crash on null.
    ASSERT_NE(nullptr, d);
    EXPECT_STREQ(kCam, d->m_szChannelId);
    EXPECT_EQ(4, d->m_nCommand);
    EXPECT_EQ(1, d->m_nStep);
    EXPECT_EQ(1, d->m_bStop);
    EXPECT_EQ(0, m_ptz->SetStep(kCam, 6));
    // The second SetStep replaces the first, so the direction command below carries 7, not 6. The
    // step stays set for the rest of this test, and the zoom, focus and iris rows rely on it.
    EXPECT_EQ(0, m_ptz->SetStep(kCam, 7));
    d = Posted<PtzDirectionMsg>(SM, m_ptz->ControlDirection(kCam, 2, false));
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(7, d->m_nStep) << "the last step set";

    // Extended commands: (operation, command, parameter).
    struct Cmd {
        const char* name;
        // The call is kept as a function so that each request is posted only when its row is
        // reached in the loop, and not while the table is built.
        std::function<int()> call;
        // An on/off flag picks one of two neighbouring numbers: RecTrack gives 45 for on and 46
        // for off. A row with the pair swapped would start what it should stop.
        int command;
        // Extended commands reuse the direction message, and their parameter travels in its step
        // field. RecTrack(kCam, true, 3) arrives as command 45 with step 3. Menu and rotate
        // commands carry -1 there, line scan and border carry 0, and in no row is it the camera's
        // step.
        int param;
    } cmds[] = {
        {"RecTrack on", [&] { return m_ptz->RecTrack(kCam, true, 3); }, 45, 3},
        {"RecTrack off", [&] { return m_ptz->RecTrack(kCam, false, 3); }, 46, 3},
        {"DelTrack", [&] { return m_ptz->DelTrack(kCam, 2); }, 49, 2},
        {"EnableTrack on", [&] { return m_ptz->EnableTrack(kCam, true, 1); }, 47, 1},
        {"EnableTrack off", [&] { return m_ptz->EnableTrack(kCam, false, 1); }, 48, 1},
        {"EnablePtzMenu on", [&] { return m_ptz->EnablePtzMenu(kCam, true); }, 54, -1},
        {"EnablePtzMenu off", [&] { return m_ptz->EnablePtzMenu(kCam, false); }, 55, -1},
        {"MovePtzMenu 1", [&] { return m_ptz->MovePtzMenu(kCam, 1); }, 58, -1},
        {"MovePtzMenu 2", [&] { return m_ptz->MovePtzMenu(kCam, 2); }, 59, -1},
        {"MovePtzMenu 3", [&] { return m_ptz->MovePtzMenu(kCam, 3); }, 60, -1},
        {"MovePtzMenu 4", [&] { return m_ptz->MovePtzMenu(kCam, 4); }, 61, -1},
        {"OpenPtzMenuItem", [&] { return m_ptz->OpenPtzMenuItem(kCam); }, 56, -1},
        {"CanclePtzMenu", [&] { return m_ptz->CanclePtzMenu(kCam); }, 57, -1},
        {"AutoRotate on", [&] { return m_ptz->AutoRotate(kCam, true); }, 39, -1},
        {"AutoRotate off", [&] { return m_ptz->AutoRotate(kCam, false); }, 40, -1},
        {"ControlLineScan on", [&] { return m_ptz->ControlLineScan(kCam, true); }, 43, 0},
        {"ControlLineScan off", [&] { return m_ptz->ControlLineScan(kCam, false); }, 44, 0},
        {"SetBorder 0", [&] { return m_ptz->SetBorder(kCam, 0); }, 41, 0},
        {"SetBorder 1", [&] { return m_ptz->SetBorder(kCam, 1); }, 42, 0},
        {"ControlAssisentPoint on", [&] { return m_ptz->ControlAssisentPoint(kCam, true, 9); }, 52, 9},
        {"ControlAssisentPoint off", [&] { return m_ptz->ControlAssisentPoint(kCam, false, 9); }, 53, 9},
    };
    for (const Cmd& c : cmds) {
        SCOPED_TRACE(c.name);
        // c.call() runs first, as an argument, and the sequence number it returns is what Posted
        // gets to find the message.
        auto* p = Posted<PtzDirectionMsg>(SM, c.call());
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(c.command, p->m_nCommand);
        EXPECT_EQ(c.param, p->m_nStep);
    }
    // One past the end of each range is refused: menu moves 1 to 4 map to commands 58 to 61, and
    // border sides 0 and 1 map to 41 and 42, so 5 and 2 have no command.
    EXPECT_EQ(-1, m_ptz->MovePtzMenu(kCam, 5));
    EXPECT_EQ(-1, m_ptz->SetBorder(kCam, 2));

    // Zoom, focus and iris: (value, kind) with the two directions of each.
    struct Op {
        std::function<int()> call;
        // The method decides this number: zoom is 1, focus 2 and aperture 3.
        int operation;
        // The message counts the two ways from 1 while the caller counts from 0, so value 0 is
        // sent as type 1 and value 1 as type 2.
        int type;
    } ops[] = {
        {[&] { return m_ptz->ChangeZoom(kCam, 0, false); }, 1, 1},
        {[&] { return m_ptz->ChangeZoom(kCam, 1, true); }, 1, 2},
        {[&] { return m_ptz->ChangeFocus(kCam, 0, false); }, 2, 1},
        {[&] { return m_ptz->ChangeFocus(kCam, 1, false); }, 2, 2},
        {[&] { return m_ptz->ChangeAperture(kCam, 0, false); }, 3, 1},
        {[&] { return m_ptz->ChangeAperture(kCam, 1, false); }, 3, 2},
    };
    for (const Op& o : ops) {
        auto* p = Posted<PtzCameraOperationMsg>(SM, o.call());
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(o.operation, p->m_nOperation);
        EXPECT_EQ(o.type, p->m_nType);
        // 7 is the step set near the top of the test. The extended commands in between put their
        // own parameters into the step field of their messages, and this shows that they left the
        // camera's stored step alone.
        EXPECT_EQ(7, p->m_nStep);
    }

    auto* sit = Posted<PtzSitMsg>(SM, m_ptz->PtzSite(kCam, 10, 20, 30, 4));
    ASSERT_NE(nullptr, sit);
    EXPECT_EQ(10, sit->m_nX);
    EXPECT_EQ(4, sit->m_nExtend);
    auto* light = Posted<PtzOpenOperMsg>(SM, m_ptz->EnableLight(kCam, true));
    ASSERT_NE(nullptr, light);
    // Light, wiper and infrared share one message type, so the command constant is the only thing
    // that tells them apart; each of the three is checked for that reason.
    EXPECT_EQ(PtzOpenOperMsg::LIGHT, light->m_nCommand);
    EXPECT_EQ(1, light->m_bOn);
    auto* wiper = Posted<PtzOpenOperMsg>(SM, m_ptz->EnableRainBrush(kCam, false));
    ASSERT_NE(nullptr, wiper);
    EXPECT_EQ(PtzOpenOperMsg::RAIN_BRUSH, wiper->m_nCommand);
    auto* ir = Posted<PtzOpenOperMsg>(SM, m_ptz->EnableInfrared(kCam, true));
    ASSERT_NE(nullptr, ir);
    EXPECT_EQ(PtzOpenOperMsg::INFRARED, ir->m_nCommand);
    auto* out = Posted<PtzCtrlOutMsg>(SM, m_ptz->PtzCtrlOut(kCam, true));
    ASSERT_NE(nullptr, out);
    EXPECT_EQ(1, out->m_nCommand);
    auto* focus = Posted<FocuseControlMsg>(SM, m_ptz->FocusControl(kCam, 2, 1.5f, 0.25f));
    ASSERT_NE(nullptr, focus);
    EXPECT_EQ(2, focus->m_nMode);
    EXPECT_FLOAT_EQ(0.25f, focus->m_fFocus);
    // These three get a null channel id, which must come back as -1 and not as a sequence number.
    EXPECT_EQ(-1, m_ptz->SetAlarmInEnable(nullptr, true));
    EXPECT_EQ(-1, m_ptz->QueryAlarmInStatus(nullptr));
    EXPECT_EQ(-1, m_ptz->FishEyeSetInfo(nullptr, 1, 2, 3));

    // GB device operations go to the device's server.
    auto* rec = Posted<GbtSnCommandMsg>(SM, m_ptz->StartManualRecording("DEV1", "SN9"));
    ASSERT_NE(nullptr, rec);
    EXPECT_STREQ("DEV1", rec->m_szDeviceId);
    EXPECT_STREQ("SN9", rec->m_szSn);
    auto* reset = Posted<GbtTypedCommandMsg>(SM, m_ptz->DeviceAlarmReset("DEV1", "SN8"));
    ASSERT_NE(nullptr, reset);
    // The caller gives no type or channel for an alarm reset; both go out as 0.
    EXPECT_EQ(0, reset->m_nType);
    EXPECT_EQ(0, reset->m_nChannel);
}

// Three failures are answered in turn, 7, 1001524 and 1001523, and only 1001524 leads to a
// listener call. The last request succeeds and marks the end, so the list can be compared whole
// and an extra call for 7 or 1001523 would show in it.
TEST_F(PtzTest, RefusalsByAnotherUsersLockReachListenersAndOtherFailuresDoNot)
{
    StandInModule* sm = m_env.Module(SM);
    sm->m_onRequest = [](RWSDKMessage* msg) {
        // The hook sees every request to this module, and the cast picks out the one that asks who
        // holds the lock. The name written here is what the "lockbyuser" call must carry.
        if (auto* p = dynamic_cast<PtzLockUserInfoMsg*>(msg->GetPayload()))
            strcpy(p->m_szLockUser, "admin");
        // False lets the module go on and answer with m_answer; true would leave the request
        // unanswered, as the idle unlock test below uses it.
        return false;
    };
    sm->m_answer = 7;
    int first = m_ptz->ControlDirection(kCam, 1, false);
    ASSERT_GT(first, 0);
    m_env.Log(RWSDK_FUNC_MDL_PTZ).WaitSeq(first);  // answered before the next result is set
    sm->m_answer = 1001524;
    ASSERT_GT(m_ptz->ChangeZoom(kCam, 1, false), 0);
    ASSERT_TRUE(m_rec.WaitFor("lockbyuser"));
    sm->m_answer = 1001523;
    int refused = m_ptz->QueryFocusStatus(kCam);
    ASSERT_GT(refused, 0);
    // m_answer is shared by all requests, so it may change only once this one has been answered;
    // without the wait the refused query could be answered with the 0 set next.
    m_env.Log(RWSDK_FUNC_MDL_PTZ).WaitSeq(refused);
    sm->m_answer = 0;
    ASSERT_GT(m_ptz->QueryFocusStatus(kCam), 0);
    ASSERT_TRUE(m_rec.WaitFor("focus"));
    EXPECT_EQ((std::vector<std::string>{"lockbyuser: 1001524 admin", "focus: DEV1$1$0$1 0"}), m_rec.Calls());
}

// Follows two cameras through the idle rule with a clock set by hand. Both are locked at 1000, and
// the second is used at 1010. At 1035 the first has been idle for 35 s and is released, the second
// for 25 s and is kept; at 1040 the second reaches 30 s and goes too.
TEST_F(PtzTest, LockedCamerasAreReleasedWhenIdleOnePerTick)
{
    // The value is atomic so that the clock function may be read on another thread while the test
    // moves the time.
    std::atomic<int64_t> now{1000};
    m_ptz->Worker()->SetClock([&] { return now.load(); });
    EXPECT_FALSE(m_ptz->IsPtzLocked(kCam));
    ASSERT_GT(m_ptz->SetLock(kCam, 1, 1), 0);
    ASSERT_GT(m_ptz->SetLock(kCam2, 1, 1), 0);
    // Both lock answers must be in before IsPtzLocked is asked, since a camera's state follows the
    // answer and not the request.
    ASSERT_TRUE(m_rec.WaitFor("lock:", 2));
    EXPECT_TRUE(m_ptz->IsPtzLocked(kCam));
    EXPECT_TRUE(m_ptz->IsPtzLocked(kCam2));

    // The second camera is used later, so it stays locked longer.
    now = 1010;
    ASSERT_GT(m_ptz->ControlDirection(kCam2, 1, false), 0);
    now = 1035;
    CPtz* worker = m_ptz->Worker();
    // OnTimer acts only on the worker's own timer id, so the tick passes exactly that. WaitFor
    // gets the function to drive the timer while it waits.
    auto tick = [&] { worker->OnTimer(worker->TimerId()); };
    ASSERT_TRUE(m_rec.WaitFor("autounlock", 1, tick));
    // A lock call starts with its operation, 1 for lock and 2 for unlock. The camera counts as
    // locked until the unlock is answered, so this wait has to come before the check that it is
    // free.
    ASSERT_TRUE(m_rec.WaitFor("lock: 2", 1));
    EXPECT_FALSE(m_ptz->IsPtzLocked(kCam));
    EXPECT_TRUE(m_ptz->IsPtzLocked(kCam2)) << "used 25 s ago";
    now = 1040;
    ASSERT_TRUE(m_rec.WaitFor("autounlock", 2, tick));
    ASSERT_TRUE(m_rec.WaitFor("lock: 2", 2));
    EXPECT_FALSE(m_ptz->IsPtzLocked(kCam2));
    std::vector<std::string> unlocks;
    // Lock answers are mixed into the same list; comparing the first 10 characters, the length of
    // "autounlock", leaves just the releases, whose order is then checked.
    for (const std::string& c : m_rec.Calls())
        if (c.compare(0, 10, "autounlock") == 0)
            unlocks.push_back(c);
    EXPECT_EQ(
        (std::vector<std::string>{std::string("autounlock: ") + kCam, std::string("autounlock: ") + kCam2}),
        unlocks);
}

// With unlocks left unanswered, each tick must report and send the release again, and the camera
// must stay locked meanwhile.
TEST_F(PtzTest, AnUnansweredIdleUnlockIsSentAgain)
{
    std::atomic<int64_t> now{1000};
    m_ptz->Worker()->SetClock([&] { return now.load(); });
    ASSERT_GT(m_ptz->SetLock(kCam, 1, 0), 0) << "mode 0: no timer";
    ASSERT_TRUE(m_rec.WaitFor("lock:"));
    StandInModule* sm = m_env.Module(SM);
    sm->m_onRequest = [](RWSDKMessage*) { return true; };  // unlocks go unanswered
    // 1000 s after the lock is far past the idle limit, so both ticks below find the camera due.
    now = 2000;
    CPtz* worker = m_ptz->Worker();
    worker->OnTimer(worker->TimerId());
    worker->OnTimer(worker->TimerId());
    ASSERT_TRUE(m_rec.WaitFor("autounlock", 2));
    EXPECT_TRUE(m_ptz->IsPtzLocked(kCam)) << "until its unlock is answered";
    worker->OnTimer(worker->TimerId() + 1);
    // Three calls are expected in all, one "lock:" and two "autounlock"; the subtraction takes off
    // the lock.
    EXPECT_EQ(2u, m_rec.Calls().size() - 1) << "another timer's tick does nothing";
}

// The camera is locked first, so the false at the end can only come from the refused second lock
// taking it out of the table.
TEST_F(PtzTest, LockRefusalRemovesTheCamera)
{
    ASSERT_GT(m_ptz->SetLock(kCam, 1, 0), 0);
    ASSERT_TRUE(m_rec.WaitFor("lock:"));
    m_env.Module(SM)->m_answer = 5;
    ASSERT_GT(m_ptz->SetLock(kCam, 1, 0), 0);
    ASSERT_TRUE(m_rec.WaitFor("lock:", 2));
    EXPECT_FALSE(m_ptz->IsPtzLocked(kCam));
    // The refusal still reaches the listener, with operation 1, the camera and the result 5.
    EXPECT_EQ(std::string("lock: 1 ") + kCam + "  5", m_rec.Calls().back());
}

// Walks the preset cache through a query, a set and a delete. The cache changes when the answer
// arrives, so each step waits for its listener call before the list is read.
TEST_F(PtzTest, PresetQueryAndOperationsFillTheCache)
{
    m_env.Module(RWSDK_MDL_CMS)->m_onRequest = [](RWSDKMessage* msg) {
        if (auto* q = dynamic_cast<PtzPointQueryMsg*>(msg->GetPayload())) {
            q->m_nCount = 2;
            q->m_points[0].nNumber = 1;
            strcpy(q->m_points[0].szName, "gate");
            q->m_points[1].nNumber = 5;
            // The name fills its whole array without a closing zero. Reading it back must still
            // give a terminated string, so strlen below is 31 and the zero sits in byte 32.
            memset(q->m_points[1].szName, 'n', sizeof(q->m_points[1].szName));  // no terminator
        }
        return false;
    };
    std::vector<PtzPrePoint> points;
    EXPECT_EQ(-1, m_ptz->GetPrePointList(kCam, points)) << "before any answer";
    ASSERT_GT(m_ptz->QueryAllPrePoint(kCam), 0);
    ASSERT_TRUE(m_rec.WaitFor("prepoints"));
    ASSERT_EQ(0, m_ptz->GetPrePointList(kCam, points));
    ASSERT_EQ(2u, points.size());
    EXPECT_STREQ("gate", points[0].szName);
    EXPECT_EQ(31u, strlen(points[1].szName));

    auto* set = Posted<PtzPrePointOperMsg>(SM, m_ptz->SetPrePoint(kCam, 5, "again"));
    ASSERT_NE(nullptr, set);
    // A set is operation 2 in the message.
    EXPECT_EQ(2, set->m_nOperation);
    ASSERT_TRUE(m_rec.WaitFor("prepointoper"));
    ASSERT_GT(m_ptz->DelPrePoint(kCam, 5, "again"), 0);
    ASSERT_TRUE(m_rec.WaitFor("prepointoper", 2));
    // The cache held presets 1 and 5, and the set appended another 5 named "again", making three.
    // The delete removes the first entry with number 5, whatever name was passed, which leaves 1
    // and "again".
    ASSERT_EQ(0, m_ptz->GetPrePointList(kCam, points));
    ASSERT_EQ(2u, points.size()) << "the first preset 5 went, the set one stays";
    EXPECT_STREQ("again", points[1].szName);
}

// The same hook fills the device fields for every answer, good or failed, so the expected list
// shows what the component passes on in each case.
TEST_F(PtzTest, DeviceRepliesReachListenersWithTheirRecords)
{
    StandInModule* sm = m_env.Module(SM);
    sm->m_onRequest = [](RWSDKMessage* msg) {
        if (auto* info = dynamic_cast<GetDeviceInfoMsg*>(msg->GetPayload())) {
            strcpy(info->m_szDevId, "DEV1");
            strcpy(info->m_szManu, "maker");
        }
        if (auto* st = dynamic_cast<GetDeviceStatusInfoMsg*>(msg->GetPayload()))
            strcpy(st->m_szOnline, "ONLINE");
        return false;
    };
    ASSERT_GT(m_ptz->GetDeviceInfo("DEV1", "1"), 0);
    ASSERT_TRUE(m_rec.WaitFor("devinfo"));
    // The first answer has been waited for, so changing the shared result cannot touch it. With
    // result 3 the listener gets empty fields, "||3", although the hook wrote "DEV1" and "maker"
    // again.
    sm->m_answer = 3;
    ASSERT_GT(m_ptz->GetDeviceInfo("DEV1", "1"), 0);
    ASSERT_TRUE(m_rec.WaitFor("devinfo", 2));
    sm->m_answer = 0;
    ASSERT_GT(m_ptz->GetDeviceStatusInfo("DEV1", "1"), 0);
    ASSERT_TRUE(m_rec.WaitFor("devstatus"));
    ASSERT_GT(m_ptz->DeviceReboot("DEV1", "1"), 0);
    ASSERT_TRUE(m_rec.WaitFor("op6"));
    EXPECT_EQ(
        (std::vector<std::string>{"devinfo: DEV1|maker|0", "devinfo: ||3", "devstatus: ONLINE|0", "op6: 0"}),
        m_rec.Calls());
}
