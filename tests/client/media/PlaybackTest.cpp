// The playback component over the entity, with a stand-in for media transit
// that answers each request: streams by time and by file, their controls,
// series play over the record files of a query, and the listener dispatch.
#include <gtest/gtest.h>

#include <future>
#include <mutex>

#include "Module/FacadeEnv.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/StartPbByFileMsg.h"
#include "Src/msg/StartPbByTimeMsg.h"
#include "client/media/CPlayback.h"
#include "client/media/CPlaybackInstance.h"
#include "client/media/IPlaybackListener.h"
#include "platform/player/PlayerTestUtil.h"

namespace {

int NoData(int, int, const char*, int, const unsigned char*, int, void*)
{
    return 0;
}

struct PbEvent {
    std::string kind;
    int a = 0;
    int b = 0;
    int c = 0;
    int64_t when = 0;
};

class PbLog : public GXM::IPlaybackListener {
public:
    int OnStreamRunState(int result, int type, int id, int session, IPlaybackListener*) override
    {
        return Add({"state", result, id, session, type});
    }
    int OnCenterNextFilePlay(int id, int session, int64_t begin, IPlaybackListener*) override
    {
        return Add({"next", id, session, 0, begin});
    }
    int OnRecordTagNotify(int result, int, int, const char*, const char*, int seq,
                          IPlaybackListener*) override
    {
        return Add({"tag", result, seq});
    }
    int OnGeneralJsonTransNotify(int result, int seq, IPlaybackListener*) override
    {
        return Add({"json", result, seq});
    }
    int OnPlaybackDataOver(int id, IPlaybackListener*) override { return Add({"dataover", id}); }
    int OnPlaybackOver(int id, int session, int kind, IPlaybackListener*) override
    {
        return Add({"over", id, session, kind});
    }
    std::vector<PbEvent> Of(const std::string& kind)
    {
        std::lock_guard<std::mutex> lock(waiter.Mutex());
        std::vector<PbEvent> out;
        for (const PbEvent& e : events)
            if (e.kind == kind)
                out.push_back(e);
        return out;
    }
    bool WaitCount(const std::string& kind, size_t n)
    {
        return waiter.WaitUntil(
            [&] {
                size_t k = 0;
                for (const PbEvent& e : events)
                    k += e.kind == kind;
                return k >= n;
            },
            30000);
    }
    player_test::Waiter waiter;
    std::vector<PbEvent> events;

private:
    int Add(const PbEvent& e)
    {
        {
            std::lock_guard<std::mutex> lock(waiter.Mutex());
            events.push_back(e);
        }
        waiter.Notify();
        return 0;
    }
};

RWSdk::RecordQueryItem File(int64_t begin, int64_t end, int type, int mark, const char* name)
{
    RWSdk::RecordQueryItem f;
    f.nBeginTime = int32_t(begin);
    f.nEndTime = int32_t(end);
    f.nValue1 = type;
    f.nValue6 = mark;
    snprintf(f.szFileName, sizeof f.szFileName, "%s", name);
    return f;
}

class PlaybackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_env.SetLoggedIn(true);
        ASSERT_EQ(0, m_pb.Init(m_env.m_entity.get(), nullptr, 0));
        ASSERT_EQ(0, m_pb.GetRunStatus());
        ASSERT_EQ(0, m_pb.AddListen(&m_all, true));
    }
    void TearDown() override { m_pb.DetachComponent(); }
    rwsdktest::StandInModule* Transit() { return m_env.Module(RWSdk::RWSDK_MDL_TRANSIT); }
    // What the transit stand-in received of one type.
    template <class T>
    std::vector<T> Sent(int typeId)
    {
        std::vector<T> out;
        // Only requests already answered: the answer is written into the
        // message on the module's thread.
        for (const rwsdktest::Received& r : Transit()->All())
            if (r.typeId == typeId && m_env.Log(RWSdk::RWSDK_FUNC_MDL_PLAYBACK).Has(r.sequence))
                if (auto* p = dynamic_cast<T*>(r.Payload()))
                    out.push_back(*p);
        return out;
    }
    void DataOver(int session, int mode = 1)
    {
        RWSdk::DataOverMsg over;
        over.m_nSessionId = session;
        over.m_nPlayType = mode;
        EXPECT_EQ(0, GXM::CPlayback::RWSDKCallback(0, &over, &m_pb));
    }

    PbLog m_all;
    rwsdktest::FacadeEnv m_env;
    GXM::CPlayback m_pb;
};

TEST(PlaybackArgs, RefusalsOfAComponentWithoutStreams)
{
    GXM::CPlayback pb;
    GXM::QueryRecFileSet_t device;
    device.nSourceType = 2;
    device.channels.resize(1);
    struct Row {
        const char* what;
        int got;
        int want;
    } rows[] = {
        {"init without entity", pb.Init(nullptr, nullptr, 0), -7001},
        {"run status", pb.GetRunStatus(), -7001},
        {"protocol 3", pb.SetDefaultMediaTran(3), -7001},
        {"interval 0", pb.SetReGetStreamTime(0), -7001},
        {"pause of id 0", pb.PauseStream(0), -7002},
        {"pause unknown", pb.PauseStream(99), -7004},
        {"continue unknown", pb.ContinueStream(99, 1.0f), -7004},
        {"speed unknown", pb.SetPlaybackSpeed(99, 2.0f), -7004},
        {"close unknown", pb.CloseStream(99), -7004},
        {"null listener", pb.AddListen(nullptr, true), -7001},
        {"null series", pb.SetCenterSeriesPlayFiles(nullptr), -7001},
        {"device series", pb.SetCenterSeriesPlayFiles(&device), -7002},
        {"clear unknown series", pb.ClearCenterPlaySeriesFiles(5), -7004},
        {"open without facade", pb.GetDeviceStreamByTime("A$1", 0, 10, 2, NoData, nullptr, nullptr, 1, 0),
         -7001},
        {"delete without facade", pb.DelRecordPlayback(1, "d", 2, "f"), -7001},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.want, row.got) << row.what;
    EXPECT_TRUE(pb.GetSeriesPlayInfos().empty()) << "the device set left the map alone";
    RWSdk::RWSDKCBMessage other(9999, 1, 0, 0);
    EXPECT_EQ(-7002, GXM::CPlayback::RWSDKCallback(0, &other, &pb));
    EXPECT_EQ(-7001, GXM::CPlayback::RWSDKCallback(0, nullptr, &pb));
}

TEST(PlaybackInstance, OneComponentUntilTheHolderGoes)
{
    rwsdktest::FacadeEnv env;
    env.SetLoggedIn(true);
    GXM::CPlaybackInstance holder;
    GXM::IPlaybackComponent* first = holder.CreatePlaybackInstance();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, holder.CreatePlaybackInstance());
    ASSERT_EQ(0, first->Init(env.m_entity.get(), nullptr, 0));
    EXPECT_EQ(0, first->GetRunStatus());
    // Going with the holder, the running component leaves the SDK first.
}

TEST_F(PlaybackTest, ADeviceStreamOpensPausesAndClosesOnTheStopAnswer)
{
    PbLog mine;
    ASSERT_EQ(0, m_pb.AddListen(&mine, false));
    EXPECT_EQ(-7001, m_pb.GetStreamByTime(2, "", 0, 1000, NoData, nullptr, &mine, 0, 0, 0));
    const int id = m_pb.GetStreamByTime(2, "A$1", 1500500, 1600999, NoData, nullptr, &mine, 0, 1, 0);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(m_all.WaitCount("state", 1));
    EXPECT_EQ(0, m_all.Of("state")[0].a);
    EXPECT_EQ(id, m_all.Of("state")[0].b);
    EXPECT_EQ(RWSdk::RWSDK_CMD_START_PB_BY_TIME_EX, m_all.Of("state")[0].when);
    ASSERT_TRUE(mine.WaitCount("state", 1)) << "the opener hears its stream";
    auto starts = Sent<RWSdk::StartPbByTimeExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_TIME_EX);
    ASSERT_EQ(1u, starts.size());
    EXPECT_EQ(2, starts[0].m_nSource);
    EXPECT_EQ(1500, starts[0].m_nBeginTime) << "whole seconds";
    EXPECT_EQ(1600, starts[0].m_nEndTime);
    EXPECT_TRUE(m_pb.IsPlaybackOpen(id));

    EXPECT_GT(m_pb.PauseStream(id), 0);
    EXPECT_GT(m_pb.ContinueStream(id, 1.0f), 0);
    EXPECT_GT(m_pb.SetPlaybackSpeed(id, 2.0f), 0);
    EXPECT_EQ(0, m_pb.CloseStream(id));
    EXPECT_TRUE(player_test::PollUntil([&] { return !m_pb.IsPlaybackOpen(id); }, 30000))
        << "the entry goes with the stop answer";
    EXPECT_EQ(-7004, m_pb.PauseStream(id));
    // A data over of the closed session: no playback id, no series step.
    DataOver(id);
    ASSERT_TRUE(m_all.WaitCount("dataover", 1));
    EXPECT_EQ(-1, m_all.Of("dataover")[0].a);
    EXPECT_EQ(0, m_pb.DeleteListen(&mine));
}

TEST_F(PlaybackTest, AListenerAddedTwiceKeepsItsFirstFlag)
{
    PbLog mine;
    ASSERT_EQ(0, m_pb.AddListen(&mine, false));
    ASSERT_EQ(0, m_pb.AddListen(&mine, true));
    const int others = m_pb.GetStreamByTime(2, "A$1", 1500000, 1600000, NoData, nullptr, &m_all, 0, 1, 0);
    ASSERT_GT(others, 0);
    const int own = m_pb.GetStreamByTime(2, "A$1", 1700000, 1800000, NoData, nullptr, &mine, 0, 1, 0);
    ASSERT_GT(own, 0);
    // The worker calls in order: once its own stream's state came, the other's went by.
    ASSERT_TRUE(mine.WaitCount("state", 1));
    ASSERT_EQ(1u, mine.Of("state").size());
    EXPECT_EQ(own, mine.Of("state")[0].b) << "it hears only the streams it opened";
    EXPECT_EQ(0, m_pb.DeleteListen(&mine));
}

// A close that follows the open at once, while the component's worker is still busy with
// something else, stops the stream: nothing plays on into a window already gone.
TEST_F(PlaybackTest, AStreamClosedRightAfterItOpensIsStoppedWhileTheWorkerIsBusy)
{
    // The first stream's state call holds the worker until released.
    struct Holding : GXM::IPlaybackListener {
        int OnStreamRunState(int, int, int, int, IPlaybackListener*) override
        {
            held.set_value();
            release.get_future().wait();
            return 0;
        }
        int OnCenterNextFilePlay(int, int, int64_t, IPlaybackListener*) override { return 0; }
        int OnRecordTagNotify(int, int, int, const char*, const char*, int, IPlaybackListener*) override
        {
            return 0;
        }
        int OnGeneralJsonTransNotify(int, int, IPlaybackListener*) override { return 0; }
        int OnPlaybackDataOver(int, IPlaybackListener*) override { return 0; }
        int OnPlaybackOver(int, int, int, IPlaybackListener*) override { return 0; }
        std::promise<void> held;
        std::promise<void> release;
    } holding;
    ASSERT_EQ(0, m_pb.AddListen(&holding, false));
    std::future<void> busy = holding.held.get_future();
    ASSERT_GT(m_pb.GetStreamByTime(2, "A$1", 1500500, 1600999, NoData, nullptr, &holding, 0, 1, 0), 0);
    ASSERT_EQ(std::future_status::ready, busy.wait_for(std::chrono::seconds(30)));

    const int id = m_pb.GetStreamByTime(2, "A$1", 1700000, 1800000, NoData, nullptr, &m_all, 0, 1, 0);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(m_pb.IsPlaybackOpen(id));
    EXPECT_EQ(0, m_pb.CloseStream(id));
    holding.release.set_value();
    EXPECT_TRUE(player_test::PollUntil(
        [&] {
            for (const auto& stop : Sent<RWSdk::StopPlaybackExMsg>(RWSdk::RWSDK_CMD_STOP_PLAYBACK_EX))
                if (stop.m_nSessionId == id)
                    return true;
            return false;
        },
        30000))
        << "the stream is stopped";
    EXPECT_EQ(0, m_pb.DeleteListen(&holding));
}

TEST_F(PlaybackTest, AFailedStartClosesTheStreamAndTellsItsListeners)
{
    Transit()->m_answer = RWSdk::RWSDK_RET_SENDDATA_FAILED;
    RWSdk::PlaybackSourceInfo record;
    snprintf(record.szFileName, sizeof record.szFileName, "f1.dav");
    record.nBeginTime = 10;
    record.nEndTime = 20;
    const int id = m_pb.GetDeviceStreamByFile("A$1", &record, NoData, nullptr, nullptr);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(m_all.WaitCount("state", 1));
    EXPECT_EQ(RWSdk::RWSDK_RET_SENDDATA_FAILED, m_all.Of("state")[0].a);
    EXPECT_TRUE(player_test::PollUntil([&] { return !m_pb.IsPlaybackOpen(id); }, 30000));
    RWSdk::PlaybackSourceInfo unnamed;
    EXPECT_EQ(-7001, m_pb.GetDeviceStreamByFile("A$1", &unnamed, NoData, nullptr, nullptr));
}

TEST_F(PlaybackTest, SeriesPlayStepsThroughTheAcceptableFiles)
{
    GXM::QueryRecFileSet_t set;
    set.nSourceType = 3;
    set.nBegin = 0;
    set.nEnd = 10000;
    GXM::QueryRecFileChannel channel;
    channel.nResult = 0;
    channel.nSequence = 500;
    channel.strChannelId = "C$1";
    channel.records = {File(1000, 2000, 1, 0, "one"), File(2000, 3000, 1, 1, "marked"),
                       File(3000, 4000, 1, 0, "three"), File(4000, 5000, 2, 0, "four")};
    GXM::QueryRecFileChannel failed;
    failed.nResult = -7303;
    failed.nSequence = 501;
    set.channels = {channel, failed};
    EXPECT_EQ(-7301, m_pb.GetCenterStreamByTime("C$1", 1500, 4500, 1, NoData, nullptr, nullptr, 500, 6, 0))
        << "no series yet";
    ASSERT_EQ(0, m_pb.SetCenterSeriesPlayFiles(&set));
    EXPECT_TRUE(m_pb.GetSeriesPlayInfos().at(501)->files.empty()) << "a failed channel has an empty series";
    EXPECT_EQ(-7004, m_pb.GetCenterStreamByTime("C$1", 1500, 4500, 1, NoData, nullptr, nullptr, 77, 6, 0));
    EXPECT_EQ(-7301, m_pb.GetCenterStreamByTime("C$1", 6000, 7000, 1, NoData, nullptr, nullptr, 500, 6, 0));

    const int id = m_pb.GetCenterStreamByTime("C$1", 1500, 4500, 1, NoData, nullptr, &m_all, 500, 6, 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(1500, m_pb.GetSeriesPlayInfos().at(500)->nSeekPos) << "the window begins inside the first file";
    ASSERT_TRUE(m_all.WaitCount("state", 1));
    auto files = Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX);
    ASSERT_EQ(1u, files.size());
    EXPECT_STREQ("one", files[0].m_fileRecord.szFileName);
    EXPECT_EQ(1500, files[0].m_fileRecord.nBeginTime);
    EXPECT_EQ(2000, files[0].m_fileRecord.nEndTime);

    // Its data ends: the marked file is skipped, the third plays.
    DataOver(id);
    ASSERT_TRUE(m_all.WaitCount("next", 1));
    PbEvent next = m_all.Of("next")[0];
    EXPECT_EQ(id, next.a) << "the playback id stays";
    EXPECT_EQ(2000, next.when) << "the window now begins where the first file ended";
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX).size() >= 2u; },
        30000));
    files = Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX);
    ASSERT_EQ(2u, files.size());
    EXPECT_STREQ("three", files[1].m_fileRecord.szFileName);
    EXPECT_EQ(4000, files[1].m_fileRecord.nEndTime);
    // The controls reach the session now playing.
    ASSERT_TRUE(player_test::PollUntil([&] { return m_pb.IsPlaybackOpen(id); }, 30000));
    const size_t pausesBefore = Sent<RWSdk::PausePlaybackMsg>(RWSdk::RWSDK_CMD_PAUSE_PLAYBACK).size();
    EXPECT_GT(m_pb.PauseStream(id), 0);
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return Sent<RWSdk::PausePlaybackMsg>(RWSdk::RWSDK_CMD_PAUSE_PLAYBACK).size() > pausesBefore; },
        30000));
    EXPECT_EQ(next.b, Sent<RWSdk::PausePlaybackMsg>(RWSdk::RWSDK_CMD_PAUSE_PLAYBACK).back().m_nSessionId);

    // Filter 6 takes the fourth file (another type, not marked) up to the window end.
    DataOver(int(next.b));
    ASSERT_TRUE(m_all.WaitCount("next", 2));
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX).size() >= 3u; },
        30000));
    files = Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX);
    ASSERT_EQ(3u, files.size());
    EXPECT_STREQ("four", files[2].m_fileRecord.szFileName);
    EXPECT_EQ(4500, files[2].m_fileRecord.nEndTime);
    // The last file's end: the series is over, no new session.
    DataOver(int(m_all.Of("next")[1].b));
    ASSERT_TRUE(m_all.WaitCount("over", 1));
    EXPECT_EQ(id, m_all.Of("over")[0].a);
    EXPECT_EQ(3, m_all.Of("over")[0].c);
    EXPECT_EQ(3u, Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX).size());
}

// Three files one after the other, the series of query 700.
GXM::QueryRecFileSet_t ThreeFiles()
{
    GXM::QueryRecFileSet_t set;
    set.nSourceType = 3;
    GXM::QueryRecFileChannel channel;
    channel.nResult = 0;
    channel.nSequence = 700;
    channel.strChannelId = "C$1";
    channel.records = {File(1000, 2000, 1, 0, "one"), File(2000, 3000, 1, 0, "two"),
                       File(3000, 4000, 1, 0, "three")};
    set.channels = {channel};
    return set;
}

TEST_F(PlaybackTest, ReversePlayStepsToLowerFiles)
{
    GXM::QueryRecFileSet_t set = ThreeFiles();
    ASSERT_EQ(0, m_pb.SetCenterSeriesPlayFiles(&set));
    // Playing forward in the third file, the operator turns back from 3500.
    const int forward = m_pb.GetCenterStreamByTime("C$1", 3500, 4000, 1, NoData, nullptr, &m_all, 700, 6, 0);
    ASSERT_GT(forward, 0);
    ASSERT_EQ(0, m_pb.CloseStream(forward));
    const int id = m_pb.GetCenterStreamByTime("C$1", 1000, 3500, 1, NoData, nullptr, &m_all, 700, 6, 1);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return !Sent<RWSdk::StartPbByTimeExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_TIME_EX).empty(); },
        30000));
    auto byTime = Sent<RWSdk::StartPbByTimeExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_TIME_EX);
    EXPECT_EQ(3, byTime[0].m_nSource);
    EXPECT_EQ(1, byTime[0].m_bReverse);

    // Each end of data plays the file before, from the window's begin to that file's end.
    DataOver(id);
    ASSERT_TRUE(m_all.WaitCount("next", 1));
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX).size() >= 2u; },
        30000));
    auto files = Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX);
    EXPECT_STREQ("two", files[1].m_fileRecord.szFileName);
    EXPECT_EQ(1000, files[1].m_fileRecord.nBeginTime);
    EXPECT_EQ(3000, files[1].m_fileRecord.nEndTime);
    EXPECT_EQ(1, files[1].m_bReverse);
    EXPECT_EQ(id, m_all.Of("next")[0].a) << "the playback id stays";

    DataOver(int(m_all.Of("next")[0].b));
    ASSERT_TRUE(m_all.WaitCount("next", 2));
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX).size() >= 3u; },
        30000));
    files = Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX);
    EXPECT_STREQ("one", files[2].m_fileRecord.szFileName);
    EXPECT_EQ(2000, files[2].m_fileRecord.nEndTime);

    // The first file's begin is the window's: the series is over.
    DataOver(int(m_all.Of("next")[1].b));
    ASSERT_TRUE(m_all.WaitCount("over", 1));
    EXPECT_EQ(id, m_all.Of("over")[0].a);
    EXPECT_EQ(3u, Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX).size());
}

TEST_F(PlaybackTest, SeeksStayInTheFileOrOpenTheTimeAnew)
{
    GXM::QueryRecFileSet_t set = ThreeFiles();
    ASSERT_EQ(0, m_pb.SetCenterSeriesPlayFiles(&set));
    const int id = m_pb.GetCenterStreamByTime("C$1", 1000, 4000, 1, NoData, nullptr, &m_all, 700, 6, 0);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(m_all.WaitCount("state", 1));
    // Inside the file playing: a seek of its session.
    EXPECT_EQ(id, m_pb.SeekStreamPos(id, 1500, 4000, 3));
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return !Sent<RWSdk::SeekPlaybackMsg>(RWSdk::RWSDK_CMD_SEEK_PLAYBACK).empty(); }, 30000));
    EXPECT_EQ(id, Sent<RWSdk::SeekPlaybackMsg>(RWSdk::RWSDK_CMD_SEEK_PLAYBACK)[0].m_nSessionId);
    // Outside it: the stream closes and the window opens again from the seek.
    const int again = m_pb.SeekStreamPos(id, 3500, 4000, 3);
    ASSERT_GT(again, 0);
    EXPECT_NE(id, again);
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX).size() >= 2u; },
        30000));
    auto files = Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX);
    EXPECT_STREQ("three", files[1].m_fileRecord.szFileName);
    EXPECT_EQ(3500, files[1].m_fileRecord.nBeginTime);
    ASSERT_TRUE(player_test::PollUntil(
        [&] {
            for (const auto& stop : Sent<RWSdk::StopPlaybackExMsg>(RWSdk::RWSDK_CMD_STOP_PLAYBACK_EX))
                if (stop.m_nSessionId == id)
                    return true;
            return false;
        },
        30000))
        << "the first stream is stopped";
    EXPECT_EQ(-1, m_pb.SeekStreamPos(id, 1500, 4000, 3)) << "no series plays the old id";
    // A device stream seeks by its session; an unknown id finds none.
    const int device = m_pb.GetStreamByTime(2, "A$1", 1500000, 1600000, NoData, nullptr, &m_all, 0, 1, 0);
    ASSERT_GT(device, 0);
    EXPECT_GE(m_pb.SeekStreamPos(device, 1550, 1600, 2), 0);
    EXPECT_EQ(-7004, m_pb.SeekStreamPos(9999, 1550, 1600, 2));
}

TEST_F(PlaybackTest, ARecordTypeFilterSkipsOtherTypesAndKeepsMarkedFiles)
{
    GXM::QueryRecFileSet_t set;
    set.nSourceType = 3;
    GXM::QueryRecFileChannel channel;
    channel.nResult = 0;
    channel.nSequence = 600;
    channel.strChannelId = "C$1";
    channel.records = {File(1000, 2000, 2, 0, "other"), File(2000, 3000, 1, 1, "marked")};
    set.channels = {channel};
    ASSERT_EQ(0, m_pb.SetCenterSeriesPlayFiles(&set));
    const int id = m_pb.GetCenterStreamByTime("C$1", 1000, 3000, 1, NoData, nullptr, nullptr, 600, 1, 0);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return !Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX).empty(); },
        30000));
    EXPECT_STREQ(
        "marked",
        Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX)[0].m_fileRecord.szFileName);
    // With filter 6 and the switch on, marked files play too.
    ASSERT_EQ(0, m_pb.SetPlayMarkedFiles(true));
    channel.records = {File(1000, 2000, 1, 1, "marked")};
    channel.nSequence = 601;
    set.channels = {channel};
    ASSERT_EQ(0, m_pb.SetCenterSeriesPlayFiles(&set));
    EXPECT_GT(m_pb.GetCenterStreamByTime("C$1", 1000, 2000, 1, NoData, nullptr, nullptr, 601, 6, 0), 0);
}

TEST_F(PlaybackTest, LockOperationsGoAsJsonAndAnswerTheListeners)
{
    rwsdktest::StandInModule* cms = m_env.Module(RWSdk::RWSDK_MDL_CMS);
    cms->m_onRequest = [](RWSdk::RWSDKMessage* msg) {
        auto* q = msg->Payload<RWSdk::GeneralJsonTransportMsg>();
        if (!q)
            return false;
        EXPECT_EQ("record.lockOperation", q->m_request["method"].asString());
        const wbl::Json::Value& p = q->m_request["params"];
        EXPECT_EQ("", p["ChannelList"][0]["StreamId"].asString());
        EXPECT_EQ("C$1", p["ChannelList"][0]["ChannelId"].asString());
        EXPECT_EQ(9u, p["OwnerId"].asUInt());
        EXPECT_EQ(2, p["OperatingType"].asInt());
        q->m_answer["result"] = 0;  // "nothing done": read as -1
        return false;
    };
    GXM::RecordLockOperation op;
    op.channels = {{"db1", "C$1", "2026-01-01 00:00:00", "2026-01-01 01:00:00"}};
    op.nOwnerId = 9;
    op.nOperatingType = 2;
    const int seq = m_pb.OperatorLockRecord(op);
    ASSERT_GT(seq, 0);
    ASSERT_TRUE(m_all.WaitCount("json", 1));
    EXPECT_EQ(-1, m_all.Of("json")[0].a);
    EXPECT_EQ(seq, m_all.Of("json")[0].b);
    cms->m_onRequest = nullptr;
}

}  // namespace
