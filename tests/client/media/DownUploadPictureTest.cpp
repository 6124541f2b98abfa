// The picture up/download component over the entity, with a stand-in for the
// SDK's FTP module that answers each picture request.
#include <gtest/gtest.h>

#include <mutex>

#include "Module/FacadeEnv.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "client/media/CDownUploadPicture.h"
#include "platform/player/PlayerTestUtil.h"

namespace {

// Collects the answers as pairs of result and url. They may come in on another thread, so the list
// is guarded, and Got hands out a copy that can be compared without the lock.
class PicLog : public GXM::IDownUploadPicListener {
public:
    int OnDownLoadPicNotify(int result, const char* url) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The pair's std::string copies the text here, so the pointer need not outlive the
        // callback. It must not be null.
        m_got.emplace_back(result, url);
        return 0;
    }
    std::vector<std::pair<int, std::string>> Got()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_got;
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<int, std::string>> m_got;
};

class DownUploadPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_env.SetLoggedIn(true);
        ASSERT_EQ(0, m_pics.Init(m_env.m_entity.get()));
    }
    // Detached while m_env still exists, since the component works over its entity.
    void TearDown() override { m_pics.DetachComponent(); }
    rwsdktest::StandInModule* Ftp() { return m_env.Module(RWSdk::RWSDK_MDL_FTP); }
    size_t Requests()
    {
        size_t n = 0;
        // The comparison adds 1 or 0, so n counts the picture requests among everything the module
        // received.
        for (const rwsdktest::Received& r : Ftp()->All())
            n += r.typeId == RWSdk::RWSDK_CMD_OPERATOR_TAG_IMAGE;
        return n;
    }

    // Declared before m_pics, so it is destroyed after it.
    rwsdktest::FacadeEnv m_env;
    GXM::CDownUploadPicture m_pics;
};

TEST(DownUploadPictureArgs, RefusalsAndListenerRules)
{
    GXM::CDownUploadPicture pics;
    PicLog a;
    PicLog b;
    std::vector<GXM::PicOperateEntry> none;
    // The calls run while the table is built, from top to bottom, and later rows depend on earlier
    // ones: "listener again" gets -7007 because the row before added it, and "remove again" gets
    // -7004 because the listener has just gone.
    struct Row {
        const char* what;
        int got;
        int want;
    } rows[] = {
        {"init without entity", pics.Init(nullptr), -7001},
        {"single without facade", pics.OperatorSinglePicture(2, "ftp://x", "/tmp/x"), -7001},
        {"batch without facade", pics.OperateMultiPicture(2, &none), -7001},
        {"null listener", pics.AddListener(nullptr), -7001},
        {"listener", pics.AddListener(&a), 0},
        {"listener again", pics.AddListener(&a), -7007},
        {"second listener", pics.AddListener(&b), 0},
        {"remove unknown", pics.DelListener(reinterpret_cast<GXM::IDownUploadPicListener*>(&none)), -7004},
        {"remove null", pics.DelListener(nullptr), -7001},
        {"remove", pics.DelListener(&a), 0},
        {"remove again", pics.DelListener(&a), -7004},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.want, row.got) << row.what;
}

TEST_F(DownUploadPicture, DownloadAnswersReachTheListenersUploadsDoNot)
{
    PicLog first;
    PicLog second;
    ASSERT_EQ(0, m_pics.AddListener(&first));
    ASSERT_EQ(0, m_pics.AddListener(&second));
    EXPECT_EQ(-7001, m_pics.OperatorSinglePicture(RWSdk::RWSDK_FTP_DOWNLOAD, nullptr, "/tmp/a.jpg"));
    EXPECT_EQ(-7001, m_pics.OperatorSinglePicture(RWSdk::RWSDK_FTP_DOWNLOAD, "tag/a.jpg", nullptr));
    EXPECT_GT(m_pics.OperatorSinglePicture(RWSdk::RWSDK_FTP_UPLOAD, "tag/up.jpg", "/tmp/up.jpg"), 0);
    const int seq = m_pics.OperatorSinglePicture(RWSdk::RWSDK_FTP_DOWNLOAD, "tag/down.jpg", "/tmp/down.jpg");
    ASSERT_GT(seq, 0);
    // The second listener was added last. Checking the first one right afterwards relies on
    // listeners being called in the order they were added.
    ASSERT_TRUE(player_test::PollUntil([&] { return second.Got().size() == 1; }, 30000));
    auto* sent = dynamic_cast<RWSdk::OperatorTagImageMsg*>(Ftp()->WaitSeq(seq).Payload());
    ASSERT_NE(nullptr, sent);
    EXPECT_EQ(RWSdk::RWSDK_FTP_DOWNLOAD, sent->m_nOperation);
    EXPECT_STREQ("/tmp/down.jpg", sent->m_szLocalPath);
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{0, "tag/down.jpg"}}), first.Got());
    EXPECT_EQ(first.Got(), second.Got());
    // One upload and one download; the two calls with a null argument sent nothing.
    EXPECT_EQ(2u, Requests());
    // Both listeners are locals and end before TearDown runs, so they are removed here.
    EXPECT_EQ(0, m_pics.DelListener(&first));
    EXPECT_EQ(0, m_pics.DelListener(&second));
}

TEST_F(DownUploadPicture, ABatchSendsOneRequestAnEntryAndIgnoresFailures)
{
    std::vector<GXM::PicOperateEntry> batch(3);
    batch[0].strUrl = "tag/1.jpg";
    batch[0].strPath = "/tmp/1.jpg";
    batch[1].strUrl = "tag/2.jpg";
    batch[1].strPath = "/tmp/2.jpg";
    batch[2].strUrl = "tag/3.jpg";
    batch[2].strPath = "/tmp/3.jpg";
    EXPECT_EQ(-7001, m_pics.OperateMultiPicture(1, nullptr));
    EXPECT_EQ(0, m_pics.OperateMultiPicture(RWSdk::RWSDK_FTP_UPLOAD, &batch));
    // Polled, because the requests reach the module after the call has returned.
    ASSERT_TRUE(player_test::PollUntil([&] { return Requests() == 3; }, 30000));
    // Logged out, every request is refused, and the batch still says 0.
    m_env.SetLoggedIn(false);
    EXPECT_EQ(0, m_pics.OperateMultiPicture(RWSdk::RWSDK_FTP_UPLOAD, &batch));
    // Still the three of the first batch, so the refused one sent nothing.
    EXPECT_EQ(3u, Requests());
}

}  // namespace
