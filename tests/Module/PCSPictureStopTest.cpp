// Stopping a checkpoint picture monitor ends its stream at the picture server
// (the simulator's PCS), whether the stop comes after the start's answer or
// before it, while the PCS is still opening the stream.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "PcsEndToEnd.h"
#include "Src/IRWSDKBay.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/further/CFLCUCarInfo.h"
#include "cfl/further/CFLCUStopCarInfo.h"
#include "platformsim/SimAnprServer.h"

using namespace RWSdk;

namespace {

int OnStopTestPicture(int, const char*, const unsigned char*, int, void*, int)
{
    return 0;
}

class PcsPictureStop : public pcstest::PcsEndToEnd {
protected:
    void SetUp() override
    {
        PcsEndToEnd::SetUp();
        ASSERT_EQ(0, m_anpr.Start());
        m_anpr.SetPeriodMs(50);
        m_cmsSim.SetServers(12, {{"pcs-1", m_anpr.Address()}});
        ASSERT_NO_FATAL_FAILURE(AddCheckpoint(m_device));
        m_lane = AddBay(m_device, 0, 0x2000);
        m_entity->GetGroupParser(2)->SetDeviceStatus(m_device.c_str(), 1);
        m_bay = dynamic_cast<IRWSDKBay*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_BAY));
        ASSERT_NE(nullptr, m_bay);
    }
    void TearDown() override
    {
        {
            std::lock_guard<std::mutex> lock(m_holdMutex);
            m_quit = true;
        }
        m_holdChanged.notify_all();
        m_anpr.SetBeforeStartAnswer(nullptr);
        PcsEndToEnd::TearDown();
        m_anpr.Stop();
        for (const std::string& failure : m_anpr.Role().Failures())
            ADD_FAILURE() << "PCS simulator: " << failure;
    }
    // Logged in to the CMS, and the module to the simulator's PCS.
    void LogInToPcs()
    {
        int pre = m_general->PreLogin("127.0.0.1", m_cmsSim.Port(), "admin");
        ASSERT_GT(pre, 0);
        m_log.WaitSeq(pre);
        int seq = m_general->LoginWithEncryption("127.0.0.1", m_cmsSim.Port(), "admin", "s3cret-Pa55");
        ASSERT_GT(seq, 0);
        EXPECT_EQ(0, m_log.WaitSeq(seq).result);
        // The module's heartbeats start once it has taken the PCS's log-in answer.
        ASSERT_TRUE(m_anpr.Role().WaitForCount(CFLCUHeartBeatRequest::kOperation, 1))
            << "the module logs in to the PCS";
        EXPECT_TRUE(m_pcs->IsPcsLogined());
    }
    // The stream numbers the PCS was told to stop, in order.
    std::vector<uint32_t> StopsSeen()
    {
        std::vector<uint32_t> sessions;
        for (const auto& seen : m_anpr.Role().Requests()) {
            if (seen.operation != CFLCUStopCarInfoRequest::kOperation)
                continue;
            const size_t at = seen.body.find("session=");
            sessions.push_back(at == std::string::npos
                                   ? 0xffffffffu
                                   : static_cast<uint32_t>(strtoul(seen.body.c_str() + at + 8, nullptr, 10)));
        }
        return sessions;
    }

    platformsim::SimAnprServer m_anpr;
    std::string m_device;
    std::string m_lane;
    IRWSDKBay* m_bay = nullptr;
    // The simulator holds a start's answer until the test had the stop answered.
    std::mutex m_holdMutex;
    std::condition_variable m_holdChanged;
    bool m_held = false;
    bool m_stopAnswered = false;
    bool m_quit = false;
};

TEST_F(PcsPictureStop, TheStreamEndsAtTheServerWhenTheStopComesBeforeOrAfterTheAnswer)
{
    ASSERT_NO_FATAL_FAILURE(LogInToPcs());
    const struct {
        const char* name;
        bool stopBeforeAnswer;
        int startResult;
    } cases[] = {
        {"stopped once playing", false, 0},
        // A bay closed right after it opened: the PCS answers only once the monitor is gone here.
        {"stopped while the PCS opens it", true, RWSDK_RET_ALREADY_CANCELED},
    };
    uint32_t stream = 0;  // the simulator numbers its streams from 1
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++stream;
        {
            std::lock_guard<std::mutex> lock(m_holdMutex);
            m_held = false;
            m_stopAnswered = false;
        }
        m_anpr.SetBeforeStartAnswer(c.stopBeforeAnswer ? std::function<void()>([this] {
            std::unique_lock<std::mutex> lock(m_holdMutex);
            m_held = true;
            m_holdChanged.notify_all();
            m_holdChanged.wait_for(lock, std::chrono::seconds(60), [&] { return m_quit || m_stopAnswered; });
        })
                                                       : std::function<void()>());
        const int start = m_bay->StartPicMonitor(m_lane.c_str(), OnStopTestPicture, nullptr, 1);
        ASSERT_GT(start, 0);
        if (!c.stopBeforeAnswer) {
            ASSERT_EQ(0, m_log.WaitSeq(start).result);
            ASSERT_TRUE(m_anpr.WaitForSent(1, 60000)) << "the stream plays";
        } else {
            std::unique_lock<std::mutex> lock(m_holdMutex);
            ASSERT_TRUE(m_holdChanged.wait_for(lock, std::chrono::seconds(60), [&] { return m_held; }))
                << "the PCS got the start";
        }
        EXPECT_EQ(0, m_log.WaitSeq(m_bay->StopPicMonitor(start)).result);
        {
            std::lock_guard<std::mutex> lock(m_holdMutex);
            m_stopAnswered = true;
        }
        m_holdChanged.notify_all();
        EXPECT_EQ(c.startResult, m_log.WaitSeq(start).result);
        EXPECT_TRUE(m_anpr.WaitForOpenStreams(0, 60000))
            << "the server still streams " << m_anpr.OpenStreams();
        ASSERT_TRUE(m_anpr.Role().WaitForCount(CFLCUStopCarInfoRequest::kOperation, int(stream)));
        const std::vector<uint32_t> stops = StopsSeen();
        EXPECT_EQ(stream, stops.size()) << "one stop per monitor";
        EXPECT_EQ(stream, stops.back()) << "the stop names the server's stream";
        EXPECT_EQ(0u, m_pcs->PicSessionCount());
    }
}

}  // namespace
