#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "Module/SdkEnv.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {
class RealTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_env.AddOrganisation();
        m_env.LoginAdmin();
    }
    FrameLog m_frames;  // outlives the module threads that deliver into it
    SdkEnv m_env;
};
}  // namespace

TEST_F(RealTest, OpenVideoEndToEndReachesTheMediaCallback)
{
    int seq = m_env.m_real->OpenVideo("DEV1$1$0$1", 1, 0, 2, FrameLog::OnData, &m_frames, 0, "extra=1");
    ASSERT_GT(seq, 0);
    Answer a = m_env.m_realLog.WaitSeq(seq);
    EXPECT_EQ(RWSDK_CMD_OPEN_VIDEO, a.typeId);
    EXPECT_EQ(0, a.result);
    EXPECT_EQ("msgCallBack", a.thread);
    EXPECT_EQ(seq, a.open.m_nSessionId) << "the session id is the sequence number";
    EXPECT_EQ("rtsp://127.0.0.1:554/live/DEV1$1", a.open.m_strUrl);
    EXPECT_EQ(7000 + seq, a.open.m_nCmsSession);
    EXPECT_EQ(4242, a.open.m_nToken);
    EXPECT_EQ(2, a.open.m_nTransportType);
    EXPECT_EQ("extra=1", a.open.m_strExtra);

    // transit -> CMS -> transit -> callback module
    auto transit = m_env.Transit()->Seen();
    ASSERT_EQ(1u, transit.size());
    EXPECT_EQ("transitMdl", transit[0].thread);
    EXPECT_EQ(1, m_env.Cms()->CountOf(RWSDK_CMD_OPEN_VIDEO));

    ASSERT_TRUE(m_frames.WaitCount(1));
    Frame f = m_frames.All()[0];
    EXPECT_EQ(seq, f.sessionId);
    EXPECT_EQ(RWSDK_MEDIA_REAL, f.mediaType);
    EXPECT_EQ("DEV1$1$0$1", f.cameraId);
    EXPECT_EQ(1, f.streamType);
    EXPECT_EQ(std::vector<unsigned char>(FakeTransit::kFrame, FakeTransit::kFrame + 8), f.data);
    EXPECT_EQ("transitMdl", f.thread);
    EXPECT_EQ(2u, m_env.m_generalLog.Count()) << "only the two log-in answers: Real ones stay out";
}

TEST_F(RealTest, ChannelProblemsComeBackAsResults)
{
    struct Row {
        const char* camera;
        int result;
    } rows[] = {
        {"", RWSDK_RET_CHANNEL_EMPTY},
        {"DEV9$1$0$1", RWSDK_RET_UNKNOW_CHANNEL},
        {"DEV1$1$0$2", RWSDK_RET_NODE_NO_RIGHT},
        {"DEV2$1$0$1", RWSDK_RET_DEVICE_OFFLINE},
    };
    for (const Row& row : rows) {
        int seq = m_env.m_real->OpenVideo(row.camera, 0, 0, 1, FrameLog::OnData, &m_frames, 0, nullptr);
        ASSERT_GT(seq, 0) << row.camera;
        EXPECT_EQ(row.result, m_env.m_realLog.WaitSeq(seq).result) << row.camera;
        EXPECT_FALSE(m_env.Transit()->GetRealSession(seq));
    }
    EXPECT_EQ(0, m_env.Cms()->CountOf(RWSDK_CMD_OPEN_VIDEO)) << "never asked the CMS for a URL";
    EXPECT_TRUE(m_frames.All().empty());
}

TEST_F(RealTest, NoCheckAndTheEntityBypassSkipTheChannelCheck)
{
    int seq = m_env.m_real->OpenVideo("DEV9$1$0$4", 0, 0, 1, FrameLog::OnData, &m_frames, 1, nullptr);
    EXPECT_EQ(0, m_env.m_realLog.WaitSeq(seq).result);
    m_env.m_entity->SetOptions(0, 1, 0, 0);
    seq = m_env.m_real->OpenVideo("DEV8$1$0$5", 0, 0, 1, FrameLog::OnData, &m_frames, 0, nullptr);
    Answer a = m_env.m_realLog.WaitSeq(seq);
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(1, a.open.m_nNoCheck);
    EXPECT_EQ("rtsp://127.0.0.1:554/live/DEV8$5", a.open.m_strUrl);
}

TEST_F(RealTest, ByDeviceAndMulticastRequests)
{
    int seq = m_env.m_real->OpenVideoByDevice("DEV7", 1, 0, 1, 3, FrameLog::OnData, &m_frames, 0);
    Answer a = m_env.m_realLog.WaitSeq(seq);
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(1, a.open.m_bByDevice);
    EXPECT_EQ("rtsp://127.0.0.1:554/live/DEV7$3", a.open.m_strUrl);

    seq = m_env.m_real->OpenVideoMulticast("DEV1$1$0$1", 0, 0, FrameLog::OnData, &m_frames, 901);
    a = m_env.m_realLog.WaitSeq(seq);
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(1, a.open.m_bMulticast);
    EXPECT_EQ(0, a.open.m_nTransportType);
    EXPECT_EQ(901, a.open.m_nTrackId);

    seq = m_env.m_real->OpenVideoMulticastByDevice("DEV7", 0, 0, 2, FrameLog::OnData, &m_frames, 901);
    a = m_env.m_realLog.WaitSeq(seq);
    EXPECT_EQ("rtsp://127.0.0.1:554/live/DEV7$2", a.open.m_strUrl);
    EXPECT_EQ(1, a.open.m_bMulticast);

    seq = m_env.m_real->OpenVideoEx("DEV1$1$0$1", 0, 0, 0, "10.0.0.5", 6000, "?x=1", 2);
    a = m_env.m_realLog.WaitSeq(seq);
    EXPECT_EQ(RWSDK_CMD_OPEN_VIDEO_EX, a.typeId);
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(seq, a.intValue);

    seq = m_env.m_real->OpenVideoMgw("DEV1$1$0$1", 0, FrameLog::OnData, &m_frames, 1, 2, 3, 4, 5);
    a = m_env.m_realLog.WaitSeq(seq);
    EXPECT_EQ(RWSDK_CMD_OPEN_VIDEO_MGW, a.typeId);
    EXPECT_EQ(0, a.result);
}

TEST_F(RealTest, ArgumentsAndTheGate)
{
    EXPECT_EQ(-1, m_env.m_real->OpenVideo(nullptr, 0, 0, 1, nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(-1, m_env.m_real->OpenVideoEx("DEV1$1$0$1", 0, 0, 0, nullptr, 1, nullptr, 1));
    EXPECT_EQ(-1, m_env.m_real->OpenVideoByDevice(nullptr, 0, 0, 1, 1, nullptr, nullptr, 0));
    EXPECT_EQ(-1, m_env.m_real->GetStreamUrl(nullptr, 0, 0, 1));
    EXPECT_EQ(-1, m_env.m_real->GetExternalStreamUrl(nullptr));
    EXPECT_EQ(-1, m_env.m_real->OpenVideoMgw(nullptr, 0, nullptr, nullptr, 0, 0, 0, 1, 256));

    m_env.m_realLog.WaitCount(0);
    int logout = m_env.m_general->Logout();
    m_env.m_generalLog.WaitSeq(logout);
    EXPECT_EQ(-1, m_env.m_real->OpenVideo("DEV1$1$0$1", 0, 0, 1, nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(-1, m_env.m_real->LockVideo("DEV1$1$0$1", 1));
    EXPECT_EQ(-1, m_env.m_real->VideoRecord(1, "DEV1$1$0$1", 0));
    EXPECT_EQ(-1, m_env.m_real->CloseStreamUrl(5));
    EXPECT_GT(m_env.m_real->CloseVideo(12345), 0) << "streams can be closed after a log-out";
}

TEST_F(RealTest, PauseResumeAndCloseSetTheSessionStateFirst)
{
    int seq = m_env.m_real->OpenVideo("DEV1$1$0$1", 0, 0, 1, FrameLog::OnData, &m_frames, 0, nullptr);
    ASSERT_EQ(0, m_env.m_realLog.WaitSeq(seq).result);
    wbl::DRefPtr<RealSession> session = m_env.Transit()->GetRealSession(seq);
    ASSERT_TRUE(session);

    int pause = m_env.m_real->PauseVideo(seq);
    EXPECT_EQ(MediaSession::STATE_PAUSED, session->GetState()) << "set on the caller's thread";
    EXPECT_EQ(0, m_env.m_realLog.WaitSeq(pause).result);
    ASSERT_TRUE(m_frames.WaitCount(1));
    session->onMulticastData(seq, FakeTransit::kFrame, 4);
    EXPECT_EQ(2u, m_frames.All().size()) << "a paused stream still delivers";

    int resume = m_env.m_real->ResumeVideo(seq);
    EXPECT_EQ(MediaSession::STATE_RUNNING, session->GetState());
    EXPECT_EQ(0, m_env.m_realLog.WaitSeq(resume).result);

    int close = m_env.m_real->CloseVideo(seq);
    EXPECT_EQ(MediaSession::STATE_STOPPED, session->GetState());
    EXPECT_EQ(0, m_env.m_realLog.WaitSeq(close).result);
    session->onMulticastData(seq, FakeTransit::kFrame, 4);
    EXPECT_EQ(2u, m_frames.All().size()) << "nothing after close";
    EXPECT_FALSE(m_env.Transit()->GetRealSession(seq));

    int unknown = m_env.m_real->CloseVideo(99999);
    ASSERT_GT(unknown, 0) << "an unknown session still posts";
    EXPECT_EQ(RWSDK_RET_UNKNOWN_SESSION, m_env.m_realLog.WaitSeq(unknown).result);
}

TEST_F(RealTest, CloseWithTheCallersSequence)
{
    int seq = m_env.m_real->OpenVideo("DEV1$1$0$1", 0, 0, 1, FrameLog::OnData, &m_frames, 0, nullptr);
    ASSERT_EQ(0, m_env.m_realLog.WaitSeq(seq).result);
    int mine = m_env.m_general->GetSequence();
    EXPECT_EQ(0, m_env.m_real->CloseVideoWithSeq(seq, mine));
    Answer a = m_env.m_realLog.WaitSeq(mine);
    EXPECT_EQ(RWSDK_CMD_CLOSE_VIDEO, a.typeId);
    EXPECT_EQ(0, a.result);
}

TEST_F(RealTest, UrlsLocksAndRecords)
{
    int seq = m_env.m_real->GetStreamUrl("DEV1$1$0$1", 0, 0, 1);
    Answer a = m_env.m_realLog.WaitSeq(seq);
    EXPECT_EQ(0, a.result);
    EXPECT_EQ("rtsp://127.0.0.1:554/url/DEV1$1$0$1", a.text);
    EXPECT_EQ(1, m_env.Transit()->CountOf(RWSDK_CMD_GET_STREAM_URL)) << "through media transit";
    EXPECT_EQ(0, m_env.m_realLog.WaitSeq(m_env.m_real->CloseStreamUrl(3)).result);

    ExternalStreamUrlParam param = {};
    std::strcpy(param.szCameraId, "DEV1$1$0$1");
    param.nSubStream = 1;
    param.nTrackId = 701;
    a = m_env.m_realLog.WaitSeq(m_env.m_real->GetExternalStreamUrl(&param));
    EXPECT_EQ("rtsp://127.0.0.1:554/kva/monitor/param?cameraid=DEV1%241&substream=1&trackID=701", a.text);
    std::strcpy(param.szCameraId, "nodollar");
    EXPECT_EQ(-1, m_env.m_realLog.WaitSeq(m_env.m_real->GetExternalStreamUrl(&param)).result);

    int lock = m_env.m_real->LockVideo("DEV1$1$0$1", 1);
    EXPECT_EQ(0, m_env.m_realLog.WaitSeq(lock).result);
    int record = m_env.m_real->VideoRecord(1, "DEV1$1$0$1", 0);
    EXPECT_EQ(0, m_env.m_realLog.WaitSeq(record).result);
    EXPECT_EQ(1, m_env.Cms()->CountOf(RWSDK_CMD_LOCK_VIDEO)) << "straight to the CMS module";
    EXPECT_EQ(1, m_env.Cms()->CountOf(RWSDK_CMD_VIDEO_RECORD));
    EXPECT_EQ(0, m_env.Transit()->CountOf(RWSDK_CMD_LOCK_VIDEO));
}

TEST_F(RealTest, ALateOpenAnswerOfAClosedSessionIsDropped)
{
    // Close the stream while the CMS stand-in still holds the URL request.
    m_env.Cms()->m_holdRequests = true;
    int seq = m_env.m_real->OpenVideo("DEV1$1$0$1", 0, 0, 1, FrameLog::OnData, &m_frames, 0, nullptr);
    while (m_env.Cms()->CountOf(RWSDK_CMD_OPEN_VIDEO) == 0)
        std::this_thread::yield();
    wbl::DRefPtr<RealSession> session = m_env.Transit()->GetRealSession(seq);
    ASSERT_TRUE(session);
    int close = m_env.m_real->CloseVideo(seq);
    EXPECT_EQ(MediaSession::STATE_STOPPED, session->GetState());
    EXPECT_EQ(0, m_env.m_realLog.WaitSeq(close).result);
    m_env.Cms()->AnswerHeld();
    while (m_env.Transit()->m_responses.load() == 0)
        std::this_thread::yield();
    m_env.m_entity->UnInit();
    EXPECT_FALSE(m_env.m_realLog.Has(seq)) << "the open is never answered as if it played";
    EXPECT_TRUE(m_frames.All().empty());
}
