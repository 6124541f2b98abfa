// The record query component over the entity, with a stand-in for the CMS
// module that answers each query as the platform would.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "client/media/CQueryImp.h"
#include "client/media/IQuerySubsscriber.h"

namespace {

using RWSdk::RecordQueryItem;

RecordQueryItem File(int64_t begin, int64_t end, int size)
{
    RecordQueryItem item;
    item.nBeginTime = int32_t(begin);
    item.nEndTime = int32_t(end);
    item.nValue2 = size;
    return item;
}

// Keeps copies of every set it is handed.
class Sets : public GXM::IQuerySubsscriber {
public:
    void OnQueryInfoNotify(const GXM::QueryRecFileSet_t* set) override
    {
        // The set is copied inside the callback, so the test does not depend on how long the
        // caller keeps it.
        Add([&] { files.push_back(*set); });
    }
    void OnQueryHasRecordDate(const char* channel, const char* days, int year, int month, int value) override
    {
        // The values are joined into one text so that a test can compare a whole answer at once,
        // such as "A$1|1,2,5|2026-3|3".
        Add([&] {
            dates.push_back(std::string(channel) + "|" + days + "|" + std::to_string(year) + "-" +
                            std::to_string(month) + "|" + std::to_string(value));
        });
    }
    void OnQueryRecordTagNotify(const GXM::QueryRecTagSet_t* set) override
    {
        Add([&] { tags.push_back(*set); });
    }
    void OnQueryRecordLockNotify(const GXM::QueryRecLockSet_t* set) override
    {
        Add([&] { locks.push_back(*set); });
    }
    // The condition runs with the mutex held, so it may read the lists directly but must not lock
    // the mutex again, which would deadlock. False means the time ran out with the condition still
    // not met.
    bool WaitUntil(const std::function<bool()>& done, int ms = 60000)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cond.wait_for(lock, std::chrono::milliseconds(ms), done);
    }

    // Guards the four lists below, which the callbacks fill while the test waits.
    std::mutex mutex;
    std::condition_variable cond;
    std::vector<GXM::QueryRecFileSet_t> files;
    std::vector<std::string> dates;
    std::vector<GXM::QueryRecTagSet_t> tags;
    std::vector<GXM::QueryRecLockSet_t> locks;

private:
    // The callbacks all store through here. The waiters are woken after the lock is released, so a
    // woken thread can take the mutex at once to test its condition.
    void Add(const std::function<void()>& keep)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            keep();
        }
        cond.notify_all();
    }
};

class QueryImpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_env.SetLoggedIn(true);
        // A failed assertion here makes gtest skip the test body, so the tests can count on the
        // entity being set.
        ASSERT_EQ(0, m_query.SetWSdkPlayBack(m_env.m_entity.get()));
    }
    void TearDown() override
    {
        // The component lets go of the entity while its modules still run; only then is the entity
        // shut down.
        m_query.DetachComponent();
        // The modules' threads stop before the handler that uses the test's locals goes.
        m_env.m_entity->UnInit();
        Cms()->m_onRequest = nullptr;
    }
    rwsdktest::StandInModule* Cms() { return m_env.Module(RWSdk::RWSDK_MDL_CMS); }
    GXM::QueryRecordParam Param(const std::string& channel, int64_t begin, int64_t end)
    {
        GXM::QueryRecordParam p;
        p.strChannelId = channel;
        // Source 3 and record type 7 are fixed values that a handler can check on the other side,
        // to prove that they arrive unchanged in the message.
        p.nSourceType = 3;
        p.nRecordType = 7;
        p.nBegin = begin;
        p.nEnd = end;
        p.pSubscriber = &m_sets;
        return p;
    }

    // Members go in reverse order, so the component is destroyed before the environment whose
    // entity it was given.
    rwsdktest::FacadeEnv m_env;
    GXM::CQueryImp m_query;
    Sets m_sets;
};

TEST(QueryImpSize, EstimatesTheBytesOfAWindow)
{
    // This file comes to 1000 bytes a second. The two files of the next list come to 1 and 3 bytes
    // a second, or 4000 / 2000 = 2 on average.
    const std::vector<RecordQueryItem> one = {File(0, 3600, 3600000)};
    const std::vector<RecordQueryItem> two = {File(0, 1000, 1000), File(1000, 2000, 3000)};
    const std::vector<RecordQueryItem> instant = {File(500, 500, 700)};
    // The expected sizes fit the window's length times the mean rate of all the files: 500 to 1500
    // gives 1000 x 2 = 2000, and 500 to 5000 gives 4500 x 2 = 9000, with no cut at the last file's
    // end. A window that begins before the first file is an error, while an empty list is a plain
    // zero.
    struct Row {
        const char* what;
        const std::vector<RecordQueryItem>* records;
        int64_t begin;
        int64_t end;
        bool second;
        int result;
        int64_t bytes;
    } rows[] = {
        {"900 s inside one 3600 s file", &one, 1000, 1900, false, 0, 900000},
        {"across two files", &two, 500, 1500, false, 0, 2000},
        {"end after the last file", &two, 500, 5000, false, 0, 9000},
        {"begin before every file", &two, -10, 500, false, -1, 0},
        {"no files", nullptr, 0, 10, false, 0, 0},
        {"a file without length", &instant, 500, 500, false, 0, 0},
        {"a file without length, second form", &instant, 500, 501, true, 0, 700},
    };
    const std::vector<RecordQueryItem> none;
    for (const Row& row : rows) {
        // The odd start value shows that the size is written in each case, also when the result is
        // -1.
        int64_t bytes = -5;
        EXPECT_EQ(row.result, GXM::CQueryImp::EstimateSize(row.records ? *row.records : none, row.begin,
                                                           row.end, row.second, &bytes))
            << row.what;
        EXPECT_EQ(row.bytes, bytes) << row.what;
    }
}

TEST_F(QueryImpTest, RecordFilesOfSeveralChannelsComeAsOneSet)
{
    std::vector<std::string> asked;
    Cms()->m_onRequest = [&](RWSdk::RWSDKMessage* msg) {
        auto* q = msg->Payload<RWSdk::QueryRecordMsg>();
        if (!q)
            return false;
        asked.push_back(q->m_szCameraId);  // the module's thread only
        EXPECT_EQ(3, q->m_nSource);
        EXPECT_EQ(7, q->m_nRecordType);
        const std::string camera = q->m_szCameraId;
        if (camera == "A$1")
            q->m_records = {File(0, 3600, 3600000)};
        else if (camera == "C$1")
            q->m_records = {File(0, 1000, 1000), File(1000, 2000, 3000)};
        // For B$1 no records are filled in, so the count is 0 and the channel ends with -7303.
        q->m_nCount = int(q->m_records.size());
        return false;
    };
    // The window of "bad" begins and ends at 50, so it is empty and the condition is left out of
    // the batch. The other three keep their order.
    std::vector<GXM::QueryRecordParam> params = {Param("A$1", 1000, 1900), Param("B$1", 0, 100),
                                                 Param("bad", 50, 50), Param("C$1", 1000, 1900)};
    params[2].pSubscriber = &m_sets;
    ASSERT_EQ(0, m_query.QueryRecord(params.data(), int(params.size())));
    EXPECT_EQ(-7308, m_query.QueryRecord(params.data(), 1)) << "one batch at a time";
    ASSERT_TRUE(m_sets.WaitUntil([&] { return !m_sets.files.empty(); }));
    // The whole batch arrives in one callback, after the last channel's answer.
    const GXM::QueryRecFileSet_t set = m_sets.files[0];
    ASSERT_EQ(3, set.nChannelCount) << "the bad condition was never sent";
    ASSERT_EQ(3u, set.channels.size());
    EXPECT_EQ("A$1", set.channels[0].strChannelId);
    EXPECT_EQ(0, set.channels[0].nResult);
    EXPECT_EQ(1, set.channels[0].nCount);
    EXPECT_EQ(900000, set.channels[0].nSize) << "a quarter of the hour's file";
    EXPECT_EQ("B$1", set.channels[1].strChannelId);
    EXPECT_EQ(-7303, set.channels[1].nResult);
    EXPECT_EQ(0, set.channels[1].nCount);
    EXPECT_EQ("C$1", set.channels[2].strChannelId);
    // The count is that of the records in the answer: both files count, though the first ends at
    // 1000, where the window begins.
    EXPECT_EQ(2, set.channels[2].nCount);
    // Each channel is sent as a query of its own, so a later channel has a higher sequence number.
    EXPECT_GT(set.channels[2].nSequence, set.channels[0].nSequence);
    EXPECT_EQ((std::vector<std::string>{"A$1", "B$1", "C$1"}), asked);
    // The batch is over: the next one is taken.
    ASSERT_EQ(0, m_query.QueryRecord(params.data(), 1));
    ASSERT_TRUE(m_sets.WaitUntil([&] { return m_sets.files.size() == 2; }));
    EXPECT_EQ(1, m_sets.files[1].nChannelCount);
}

// A subscriber forgotten while its answers are on their way (its panel closed) is never called:
// the answers end their batch and the next query is answered.
TEST_F(QueryImpTest, AForgottenSubscriberIsNotCalledByTheAnswersOnTheirWay)
{
    std::promise<void> release;
    // A shared future, because the handler waits on it more than once and a plain future gives its
    // result a single time.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> held{0};
    Cms()->m_onRequest = [&, released](RWSdk::RWSDKMessage* msg) {
        if (auto* q = msg->Payload<RWSdk::QueryRecordMsg>())
            q->m_records = {File(0, 3600, 3600000)};
        if (auto* d = msg->Payload<RWSdk::QueryDateHasRecordMsg>())
            snprintf(d->m_szResult, sizeof d->m_szResult, "%s", "1,2");
        // The first two requests are held in the module's thread until the promise is set, and
        // later ones pass straight through. That keeps both answers on their way while the
        // subscriber is forgotten.
        if (held < 2) {
            ++held;
            released.wait();
        }
        return false;
    };
    auto gone = std::make_unique<Sets>();
    {
        // Sets the promise on each way out of the block. Without it a failed assertion would leave
        // the module's thread waiting, and the shutdown in TearDown could not finish.
        struct Release {
            std::promise<void>& p;
            ~Release() { p.set_value(); }
        } guard{release};
        GXM::QueryRecordParam p = Param("A$1", 1000, 1900);
        p.pSubscriber = gone.get();
        // Pushes are counted from here, so those made before the test's own queries do not matter.
        const int nPushed = Cms()->Pushes();
        ASSERT_EQ(0, m_query.QueryRecord(&p, 1));
        ASSERT_GT(m_query.QueryRecordDate("A$1", 3, 0, 1000, 1900, gone.get()), 0);
        // The record query goes out at the batch's first tick, the day query at once: both are
        // queued at the module before it answers, ahead of the next day query.
        ASSERT_TRUE(Cms()->WaitPushes(nPushed + 2)) << "the record and day queries reach the module";
        ASSERT_EQ(nPushed + 2, Cms()->Pushes());
        ASSERT_TRUE(Cms()->WaitCount(1));
        // Forget has to come before the object is destroyed, as the component was given a bare
        // pointer. The guard releases the answers after both steps, at the end of the block, so
        // they meet a subscriber that no longer exists.
        m_query.Forget(gone.get());
        gone.reset();
    }
    // Answers come back in the order asked: once a later day answer has reached a live subscriber,
    // the forgotten batch has ended and the next one is taken.
    ASSERT_GT(m_query.QueryRecordDate("A$1", 3, 0, 1000, 1900, &m_sets), 0);
    ASSERT_TRUE(m_sets.WaitUntil([&] { return !m_sets.dates.empty(); }));
    GXM::QueryRecordParam next = Param("A$1", 1000, 1900);
    // Zero instead of -7308 shows that the forgotten batch no longer blocks the component.
    ASSERT_EQ(0, m_query.QueryRecord(&next, 1));
    ASSERT_TRUE(m_sets.WaitUntil([&] { return !m_sets.files.empty(); }));
    EXPECT_EQ(1, m_sets.files[0].nChannelCount);
}

TEST_F(QueryImpTest, DaysAndAlarmRecordsReachTheirSubscriber)
{
    Cms()->m_onRequest = [&](RWSdk::RWSDKMessage* msg) {
        if (auto* d = msg->Payload<RWSdk::QueryDateHasRecordMsg>())
            snprintf(d->m_szResult, sizeof d->m_szResult, "%s",
                     std::string(d->m_szCameraId) == "A$1" ? "1,2,5" : "");
        // Alarm answers carry two files of 100 and 50 bytes, which give the 150 checked at the
        // end.
        if (auto* a = msg->Payload<RWSdk::QueryAlarmRecordMsg>())
            a->m_records = {File(0, 10, 100), File(10, 20, 50)};
        return false;
    };
    // Months count from 0 in struct tm, so 2 is March, reported as 3 in the answer. Noon in
    // mid-month keeps the time far from a change of month.
    struct tm local {};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 15;
    local.tm_hour = 12;
    const int64_t march = int64_t(mktime(&local));
    EXPECT_EQ(-7001, m_query.QueryRecordDate(nullptr, 3, 0, march, march + 10, &m_sets));
    EXPECT_EQ(-7001, m_query.QueryRecordDate("A$1", 3, 0, march, march + 10, nullptr));
    // The query is accepted and gets a sequence number, but its empty list of days calls nobody. B
    // is asked before A, so by the time A's answer is in, the exact comparison below also proves
    // that B's was dropped.
    EXPECT_GT(m_query.QueryRecordDate("B$1", 3, 0, march, march + 10, &m_sets), 0)
        << "no days: not delivered";
    EXPECT_GT(m_query.QueryRecordDate("A$1", 3, 0, march, march + 10, &m_sets), 0);
    ASSERT_TRUE(m_sets.WaitUntil([&] { return !m_sets.dates.empty(); }));
    EXPECT_EQ((std::vector<std::string>{"A$1|1,2,5|2026-3|3"}), m_sets.dates);

    EXPECT_EQ(-7001, m_query.QueryAlarmRecord("", &m_sets));
    // Alarm records use the same callback as record files, with the alarm's id in the place of the
    // channel and a size that is the plain sum, since there is no window.
    ASSERT_EQ(0, m_query.QueryAlarmRecord("ALARM-9", &m_sets));
    ASSERT_TRUE(m_sets.WaitUntil([&] { return !m_sets.files.empty(); }));
    ASSERT_EQ(1u, m_sets.files[0].channels.size());
    EXPECT_EQ("ALARM-9", m_sets.files[0].channels[0].strChannelId);
    EXPECT_EQ(2, m_sets.files[0].channels[0].nCount);
    EXPECT_EQ(150, m_sets.files[0].channels[0].nSize);
}

TEST_F(QueryImpTest, TagAnswersAreReadByTheirResult)
{
    Cms()->m_onRequest = [&](RWSdk::RWSDKMessage* msg) {
        auto* q = msg->Payload<RWSdk::QueryTagInfoMsg>();
        if (!q)
            return false;
        const std::string camera = q->m_szCameraId;
        EXPECT_STREQ("gate", q->m_szSubject);
        if (camera == "A$1") {
            RWSdk::TagInfo tag;
            snprintf(tag.szSubject, sizeof tag.szSubject, "gate opened");
            q->m_tags = {tag, tag};
            q->m_nCount = 2;
            RWSdk::ReturnMsg(msg, 0);
        } else {
            // The two failures must stay apart: nothing found becomes -7310 for the channel, and
            // another error code becomes -7309.
            RWSdk::ReturnMsg(msg, camera == "B$1" ? GXM::CQueryImp::kNothingFound : 1000400);
        }
        return true;
    };
    GXM::RecordTagRequest request;
    request.cameraIds = {"A$1", "B$1", "C$1"};
    request.strKeyWord = "gate";
    request.nBegin = 100;
    request.nEnd = 200;
    request.nUserId = 42;
    request.pSubscriber = &m_sets;
    EXPECT_EQ(-7001, m_query.QueryRecordTag(nullptr));
    ASSERT_EQ(0, m_query.QueryRecordTag(&request));
    ASSERT_TRUE(m_sets.WaitUntil([&] { return !m_sets.tags.empty(); }));
    const GXM::QueryRecTagSet_t set = m_sets.tags[0];
    ASSERT_EQ(3, set.nChannelCount);
    // The user id is not part of an answer; it is carried over from the request.
    EXPECT_EQ(42, set.nUserId);
    const int want[] = {0, -7310, -7309};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(request.cameraIds[size_t(i)], set.channels[size_t(i)].strChannelId);
        EXPECT_EQ(want[i], set.channels[size_t(i)].nResult) << i;
        // The index is the channel's place in the request, so an answer can be matched even when
        // its channel failed.
        EXPECT_EQ(i, set.channels[size_t(i)].nIndex);
    }
    EXPECT_EQ(2, set.channels[0].nCount);
    EXPECT_STREQ("gate opened", set.channels[0].tags[1].szSubject);
}

TEST_F(QueryImpTest, LocksComeFromTheJsonAnswers)
{
    Cms()->m_onRequest = [&](RWSdk::RWSDKMessage* msg) {
        auto* q = msg->Payload<RWSdk::GeneralJsonTransportMsg>();
        // Lock queries travel as general JSON messages, so the payload type alone does not tell
        // them apart and the method name has to be compared as well.
        if (!q || q->m_request["method"].asString() != "record.queryLockInfo")
            return false;
        const wbl::Json::Value& params = q->m_request["params"];
        EXPECT_EQ("2026-01-01 00:00:00", params["BeginTime"].asString());
        EXPECT_EQ(3, params["RecordSource"].asInt());
        EXPECT_EQ(7, params["OwnerId"].asInt());
        EXPECT_EQ("evidence", params["Reason"].asString());
        const std::string channel = params["ChannelId"].asString();
        if (channel == "C$1") {
            RWSdk::ReturnMsg(msg, GXM::CQueryImp::kNothingFound);
            return true;
        }
        wbl::Json::Value answer;
        answer["result"] = 0;
        // An explicit array value makes B's answer a real empty list and not a null member.
        answer["params"]["RecordLockList"] = wbl::Json::Value(wbl::Json::arrayValue);
        if (channel == "A$1") {
            wbl::Json::Value lock;
            lock["ChannelId"] = "A$1";
            lock["RecordSource"] = 3;
            lock["BeginTime"] = "2026-01-01 08:00:00";
            lock["OwnerId"] = 7;
            lock["OwnerName"] = std::string(100, 'n');  // cut to its field
            answer["params"]["RecordLockList"].append(lock);
        }
        // The answer is put into the message before ReturnMsg hands it back.
        q->m_answer = answer;
        RWSdk::ReturnMsg(msg, 0);
        return true;
    };
    GXM::RecordLockRequest request;
    request.nOwnerId = 7;
    request.strReason = "evidence";
    request.nRecordSource = 3;
    request.channelIds = {"A$1", "B$1", "C$1"};
    request.strBeginTime = "2026-01-01 00:00:00";
    request.strEndTime = "2026-01-02 00:00:00";
    request.pSubscriber = &m_sets;
    ASSERT_EQ(0, m_query.QueryRecordLock(&request));
    ASSERT_TRUE(m_sets.WaitUntil([&] { return !m_sets.locks.empty(); }));
    const GXM::QueryRecLockSet_t set = m_sets.locks[0];
    ASSERT_EQ(3, set.nChannelCount);
    EXPECT_EQ(0, set.channels[0].nResult);
    ASSERT_EQ(1, set.channels[0].nCount);
    EXPECT_STREQ("2026-01-01 08:00:00", set.channels[0].locks[0].szBeginTime);
    // Of the 100 characters 63 are left, which with the closing zero fill 64 bytes.
    EXPECT_EQ(63u, strlen(set.channels[0].locks[0].szOwnerName));
    // A successful answer with no locks and the nothing-found code lead to the same channel
    // result, -7313.
    EXPECT_EQ(-7313, set.channels[1].nResult) << "an empty list";
    EXPECT_EQ(-7313, set.channels[2].nResult) << "nothing found";

    // Another JSON answer changes nothing: the next lock query is taken.
    auto* general = m_env.Facade<RWSdk::IRWSDKGeneral>(RWSdk::RWSDK_FUNC_MDL_GENERAL);
    wbl::Json::Value other;
    other["method"] = "record.other";
    other["params"]["x"] = 1;
    const int seq = general->GeneralJsonTransport(other, 1, 0);
    ASSERT_GT(seq, 0);
    // Waits until the foreign answer has come through, so the lock query after it meets whatever
    // that answer may have left behind.
    m_env.Log(RWSdk::RWSDK_FUNC_MDL_GENERAL).WaitSeq(seq);
    request.channelIds = {"B$1"};
    ASSERT_EQ(0, m_query.QueryRecordLock(&request));
    ASSERT_TRUE(m_sets.WaitUntil([&] { return m_sets.locks.size() == 2; }));
    EXPECT_EQ(1, m_sets.locks[1].nChannelCount);
}

TEST_F(QueryImpTest, UnansweredBatchesEndAfterSixtySeconds)
{
    // The server never answers record, tag or lock queries.
    Cms()->m_onRequest = [](RWSdk::RWSDKMessage* msg) {
        const int type = msg->GetPayload()->m_nTypeId;
        return type == RWSdk::RWSDK_CMD_QUERY_RECORD || type == RWSdk::RWSDK_CMD_QUERY_TAG_INFO ||
               type == RWSdk::RWSDK_CMD_GENERAL_JSON_TRANSPORT;
    };
    std::vector<GXM::QueryRecordParam> params = {Param("A$1", 0, 10), Param("B$1", 0, 10)};
    ASSERT_EQ(0, m_query.QueryRecord(params.data(), 2));
    GXM::RecordTagRequest tags;
    tags.cameraIds = {"A$1"};
    tags.pSubscriber = &m_sets;
    ASSERT_EQ(0, m_query.QueryRecordTag(&tags));
    // Record, tag and lock batches run side by side, each allowing one at a time and with its own
    // busy code: -7308, -7311 and -7314.
    EXPECT_EQ(-7311, m_query.QueryRecordTag(&tags));
    GXM::RecordLockRequest locks;
    locks.channelIds = {"A$1", "B$1"};
    locks.pSubscriber = &m_sets;
    ASSERT_EQ(0, m_query.QueryRecordLock(&locks));
    EXPECT_EQ(-7314, m_query.QueryRecordLock(&locks));
    // The default wait of 60 seconds is no longer than the batches' own limit, so this one gets
    // 150.
    ASSERT_TRUE(m_sets.WaitUntil(
        [&] { return !m_sets.files.empty() && !m_sets.tags.empty() && !m_sets.locks.empty(); }, 150000));
    // Only A was sent: B waited for A's answer.
    ASSERT_EQ(1, m_sets.files[0].nChannelCount);
    EXPECT_EQ(-7307, m_sets.files[0].channels[0].nResult);
    EXPECT_EQ(-7309, m_sets.tags[0].channels[0].nResult);
    // The lock batch reports both channels as timed out, whereas the record batch lists just the
    // one that was sent.
    ASSERT_EQ(2u, m_sets.locks[0].channels.size());
    EXPECT_EQ(-7312, m_sets.locks[0].channels[1].nResult);
    EXPECT_EQ(0, m_query.QueryRecordTag(&tags)) << "the tag batch is free again";
}

TEST(QueryImpNoFacade, ABatchWithoutTheFacadeEndsAtOnce)
{
    // SetWSdkPlayBack is never called here, so the component has no entity to send through.
    GXM::CQueryImp query;
    Sets sets;
    GXM::QueryRecordParam p;
    p.strChannelId = "A$1";
    p.nBegin = 0;
    p.nEnd = 10;
    p.pSubscriber = &sets;
    // The call itself still succeeds; that nothing could be sent shows only in the callback, as a
    // set with no channels.
    ASSERT_EQ(0, query.QueryRecord(&p, 1));
    ASSERT_TRUE(sets.WaitUntil([&] { return !sets.files.empty(); }, 5000)) << "not after the 60 s";
    EXPECT_EQ(0, sets.files[0].nChannelCount);
    EXPECT_EQ(0, query.QueryRecord(&p, 1)) << "and the component is free again";
    // The day query has no batch to end, so it reports the missing entity directly in its return
    // value.
    EXPECT_EQ(-7001, query.QueryRecordDate("A$1", 3, 0, 0, 10, &sets));
    GXM::RecordLockRequest locks;
    EXPECT_EQ(-7001, query.QueryRecordLock(&locks));
}

}  // namespace
