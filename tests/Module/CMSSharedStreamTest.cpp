// A stream that the platform offers through the CMS, played end to end: the
// simulator offers an rtsp URL of GStreamer's RTSP server, the caller plays it
// through the SDK and media transit, and the simulator hears it taken and
// given back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Module/CmsSimFixture.h"
#include "Module/H264Probe.h"
#include "Module/TransitGstServer.h"
#include "Module/TransitModule.h"
#include "Src/IRWSDKExtra_A.h"
#include "Src/msg/ExtraAMsg.h"
#include "cfl/further/CFLShareRtspUrl.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

class CmsSharedStream : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        transittest::SpreadRtpPorts();
        CmsSimFixture::SetUp();
        m_extra = Facade<IRWSDKExtra_A>(RWSDK_FUNC_MDL_EXTRA_A);
        ASSERT_NE(nullptr, m_extra);
        m_transit = dynamic_cast<TransitModule*>(m_entity->GetModule(RWSDK_MDL_TRANSIT));
        ASSERT_NE(nullptr, m_transit);
        m_log.SetReader(RWSDK_CMD_NOTIFY_RTSP_URL,
                        ReaderOf<NotifyRtspUrlMsg>([](NotifyRtspUrlMsg& m, Fields& f) {
                            f["code"] = std::to_string(m.m_nOperateCode);
                            f["offer"] = std::to_string(m.m_nSequence);
                            f["session"] = std::to_string(m.m_nValue1);
                            f["url"] = m.m_szUrl;
                            f["token"] = std::to_string(m.m_nValue2);
                        }));
        m_log.SetReader(RWSDK_CMD_PLAY_RTSP_URL, ReaderOf<PlayRtspUrlMsg>([](PlayRtspUrlMsg& m, Fields& f) {
                            f["session"] = std::to_string(m.m_nSessionId);
                            f["handle"] = std::to_string(m.m_nValue1);
                        }));
    }

    // The simulator offers url under the CFL sequence offer; the caller is told.
    Delivered Offer(uint32_t offer, const std::string& url, uint32_t token)
    {
        auto* packet = new CFLShareRtspUrlRequest;
        packet->m_nOperateCode = 1;
        snprintf(packet->m_szFromCameraID, sizeof packet->m_szFromCameraID, "CU-A");
        snprintf(packet->m_szToCameraID, sizeof packet->m_szToCameraID, "CU-B");
        snprintf(packet->m_szShareCameraID, sizeof packet->m_szShareCameraID, "DEV1$1$0$3");
        snprintf(packet->m_szRtspUrl, sizeof packet->m_szRtspUrl, "%s", url.c_str());
        packet->m_nSessionId = 9;
        packet->m_nToken = token;
        packet->m_nSequence = offer;
        const size_t before = m_log.CountOfType(RWSDK_CMD_NOTIFY_RTSP_URL);
        EXPECT_TRUE(Push(packet));
        Delivered told = m_log.WaitNotice(RWSDK_CMD_NOTIFY_RTSP_URL, before);
        EXPECT_EQ(std::to_string(offer), told.fields["offer"]);
        EXPECT_EQ(url, told.fields["url"]);
        EXPECT_EQ("1", told.fields["code"]);
        EXPECT_EQ("9", told.fields["session"]);
        return told;
    }
    // Offers url and plays what the caller was told, into m_frames.
    int OfferAndPlay(uint32_t offer, const std::string& url, uint32_t token)
    {
        Delivered told = Offer(offer, url, token);
        return m_extra->PlayRtspUrl(atoi(told.fields["offer"].c_str()), atoi(told.fields["session"].c_str()),
                                    told.fields["url"].c_str(), atoi(told.fields["token"].c_str()),
                                    &rwsdktest::FrameLog::OnData, &m_frames);
    }
    // A port held closed: nothing listens there.
    std::string GoneUrl() const { return "rtsp://127.0.0.1:" + std::to_string(m_gone.Port()) + "/gone"; }
    const socktest::RefusingPort m_gone;

    IRWSDKExtra_A* m_extra = nullptr;
    TransitModule* m_transit = nullptr;
    rwsdktest::FrameLog m_frames;
};

TEST_F(CmsSharedStream, AnOfferedStreamPlaysAndItsTeardownIsAnsweredUnderTheOffer)
{
    // The stream is asked for with its token in the query, which the server
    // matches as part of the mount: a token above 2^31 that crossed the int
    // fields of the notice and the call wrongly would not be found.
    transittest::GstServer server;
    ASSERT_TRUE(server.Start("/shared/cu-a/camera-3?token=4000000123"));
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/shared/cu-a/camera-3";
    const int play = OfferAndPlay(601, url, 4000000123u);
    ASSERT_GT(play, 0);

    // Once the stream plays, the caller hears it and the offer is taken.
    Delivered playing = m_log.WaitNotice(RWSDK_CMD_PLAY_RTSP_URL);
    EXPECT_EQ(play, playing.sequence);
    EXPECT_EQ(RWSDK_FUNC_MDL_EXTRA_A, playing.funcMdl);
    EXPECT_EQ(std::to_string(play), playing.fields["session"]);
    EXPECT_EQ("601", playing.fields["handle"]);
    ASSERT_TRUE(m_sim.WaitForPushAnswers(1));
    platformsim::Received taken = m_sim.PushAnswers()[0];
    EXPECT_EQ(CFLShareRtspUrlRequest::kOperation, taken.operation);
    EXPECT_EQ(601u, taken.sequence);
    EXPECT_EQ("1", taken.fields["_operateCode"]);
    EXPECT_EQ("0", taken.fields["_sessionId"]);
    EXPECT_EQ("", taken.fields["_fromCameraID"]);
    EXPECT_EQ("", taken.fields["_toCameraID"]);
    wbl::DRefPtr<RealSession> session = m_transit->GetRealSession(play);
    ASSERT_TRUE(session);
    EXPECT_EQ(4000000123u, session->m_token);

    // The frames reach the media callback of the live road and decode as the
    // served picture.
    ASSERT_TRUE(m_frames.WaitUntil([](const std::vector<rwsdktest::Frame>& f) { return f.size() >= 100; }));
    std::vector<std::string> payloads;
    int strays = 0;
    for (const rwsdktest::Frame& f : m_frames.All()) {
        payloads.emplace_back(f.data.begin(), f.data.end());
        strays += f.sessionId != play || f.mediaType != RWSDK_MEDIA_REAL ? 1 : 0;
    }
    EXPECT_EQ(0, strays);
    const std::string probe = transittest::ProbeH264(payloads);
    char codec[16] = {};
    int width = 0, height = 0, frames = 0;
    ASSERT_EQ(4, sscanf(probe.c_str(), "%15[^,],%d,%d,%d", codec, &width, &height, &frames)) << probe;
    EXPECT_STREQ("h264", codec);
    EXPECT_EQ(320, width);
    EXPECT_EQ(240, height);
    EXPECT_GE(frames, 10) << probe;

    // Torn down, the stream is closed and the offer given back.
    const int down = m_extra->TeardownRtspUrl(601, 9);
    ASSERT_GT(down, 0);
    EXPECT_EQ(down, m_log.WaitNotice(RWSDK_CMD_TEARDOWN_RTSP_URL).sequence);
    ASSERT_TRUE(m_sim.WaitForPushAnswers(2));
    platformsim::Received back = m_sim.PushAnswers()[1];
    EXPECT_EQ(601u, back.sequence);
    EXPECT_EQ("2", back.fields["_operateCode"]);
    EXPECT_FALSE(m_transit->GetRealSession(play));
    EXPECT_EQ(0u, m_transit->GetRtspMdlCount());
}

// An offered server that is gone: the caller gets the failure, the offer is
// not taken, and giving it back still reaches the platform.
TEST_F(CmsSharedStream, AnOfferWhoseServerIsGoneFailsThePlayAndCanBeGivenBack)
{
    const int play = OfferAndPlay(602, GoneUrl(), 0xFFFFFFFFu);
    ASSERT_GT(play, 0);
    Delivered failed = m_log.WaitSeq(play);
    EXPECT_EQ(RWSDK_CMD_PLAY_RTSP_URL, failed.typeId);
    EXPECT_NE(0, failed.result);
    EXPECT_NE(RWSDK_MSG_KIND_NOTIFY, failed.kind);
    EXPECT_FALSE(m_transit->GetRealSession(play));
    EXPECT_EQ(0u, m_transit->GetRtspMdlCount());

    ASSERT_GT(m_extra->TeardownRtspUrl(602, 9), 0);
    // The give-back is the offer's only answer: a taken offer would come first.
    ASSERT_TRUE(m_sim.WaitForPushAnswers(1));
    platformsim::Received back = m_sim.PushAnswers()[0];
    EXPECT_EQ(602u, back.sequence);
    EXPECT_EQ("2", back.fields["_operateCode"]);
}

// The platform cannot be told (the CMS connection is gone) when media transit
// passes a play or a teardown on: the caller hears of it and, on a copy, of
// the failure.
TEST_F(CmsSharedStream, AnAnswerThatCannotBeSentComesBackWithItsFailure)
{
    IRWSDKModule* cms = m_entity->GetModule(RWSDK_MDL_CMS);
    ASSERT_NE(nullptr, cms);
    m_sim.DropConnections();
    ASSERT_NE(-1, m_log.WaitType(RWSDK_CMD_CMS_CLOSE).typeId);
    for (int type : {RWSDK_CMD_PLAY_RTSP_URL, RWSDK_CMD_TEARDOWN_RTSP_URL}) {
        SCOPED_TRACE(type);
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(type));
        const int seq = m_entity->NewSequence();
        msg->GetPayload()->m_nSequence = seq;
        if (auto* play = msg->Payload<PlayRtspUrlMsg>())
            play->m_nValue1 = 604;
        else
            msg->Payload<TeardownRtspUrlMsg>()->m_nValue1 = 604;
        ASSERT_EQ(0, PostMsg(nullptr, msg.get(), cms, true));
        auto both = [&](const std::vector<Delivered>& items) {
            int seen = 0;
            for (const Delivered& d : items)
                if (d.sequence == seq)
                    seen |= d.kind == RWSDK_MSG_KIND_NOTIFY ? 1 : d.kind == RWSDK_MSG_KIND_RESPONSE ? 2 : 4;
            return seen == 3;
        };
        ASSERT_TRUE(m_log.WaitUntil(both));
        for (const Delivered& d : m_log.All())
            if (d.sequence == seq && d.kind == RWSDK_MSG_KIND_RESPONSE) {
                EXPECT_EQ(type, d.typeId);
                EXPECT_EQ(RWSDK_RET_ALREADY_LOGOUT, d.result);
            }
    }
    EXPECT_TRUE(m_sim.PushAnswers().empty());
}

}  // namespace
