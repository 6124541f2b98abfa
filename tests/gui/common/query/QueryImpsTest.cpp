// The query implementations over the real query core, logged in to the
// platform simulator: what each kind of search asks the platform, what it
// gives back to its panel, and the watch on an unanswered lock search.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <string>
#include <vector>

#include "cfl/client/CFLCUGetRecordStatus.h"
#include "cfl/client/CFLCUQueryRecord.h"
#include "cfl/further/CFLCUQueryRecordTag.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "client/media/CQueryComponent.h"
#include "client/media/CQueryImp.h"
#include "client/media/IQuerySubsscriber.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/query/QQueryLockRecImp.h"
#include "gui/common/query/QQueryRecordImp.h"
#include "gui/common/query/QQueryTagImp.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SimLoginTest.h"
#include "gui/support/TestPageServices.h"

namespace {

using namespace GXM;

// One device of type 1 with three channels. kThree below repeats the channel ids, so an id changed
// here must be changed there too.
const char kOrg[] =
    R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$1" name="gate" channelType="1" rights="111"/>
    <Channel id="DEV1$1$0$2" name="yard" channelType="1" rights="111"/>
    <Channel id="DEV1$1$0$3" name="door" channelType="1" rights="111"/>
  </UnitNodes></Device>
</Devices></Organization>)";
// Order matters: the tests compare these lists whole with the requests in the order the simulator
// received them, so channels asked in another order would fail.
const std::vector<std::string> kThree = {"DEV1$1$0$1", "DEV1$1$0$2", "DEV1$1$0$3"};
// The same channels as a record request names them to the platform.
const std::vector<std::string> kThreeAsked = {"DEV1$1", "DEV1$2", "DEV1$3"};

// Counts the notifications and ignores what they carry. The counters are atomic, so a notification
// may come on another thread while the test polls them.
struct Counting : IQuerySubsscriber {
    std::atomic<int> nRecordSets{0};
    std::atomic<int> nDates{0};
    std::atomic<int> nTagSets{0};
    std::atomic<int> nLockSets{0};
    void OnQueryInfoNotify(const QueryRecFileSet_t*) override { ++nRecordSets; }
    void OnQueryHasRecordDate(const char*, const char*, int, int, int) override { ++nDates; }
    void OnQueryRecordTagNotify(const QueryRecTagSet_t*) override { ++nTagSets; }
    void OnQueryRecordLockNotify(const QueryRecLockSet_t*) override { ++nLockSets; }
};

// All four kinds of search share the one component m_query, so a test can mix them over a single
// logged in connection and see their requests side by side.
class QueryImps : public gui_test::SimLoginTest {
protected:
    // The order is fixed: the simulator runs before the log-in, the component gets the entity
    // next, and only then are the searches bound to it. The helpers stand in
    // ASSERT_NO_FATAL_FAILURE because a failed ASSERT inside a helper leaves only that helper, not
    // SetUp.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartSim("rtsp://127.0.0.1:1/none"));
        ASSERT_NO_FATAL_FAILURE(LogIn(kOrg));
        ASSERT_EQ(0, m_query.SetWSdkPlayBack(m_entity.get()));
        for (QQueryBaseImp* pImp :
             std::initializer_list<QQueryBaseImp*>{&m_record, &m_days, &m_tags, &m_locks})
            ASSERT_EQ(0, pImp->SetQueryComponent(&m_query));
    }
    // Undone in reverse: the component lets go of the entity before the base fixture takes its own
    // part down.
    void TearDown() override
    {
        m_query.DetachComponent();
        SimLoginTest::TearDown();
    }
    // A span one second short of 24 hours, 1393603200 to 1393689599. The condition keeps a plain
    // pointer to the fixture's m_subscriber, so it must not outlive the test.
    RecordQueryCondition Records(const std::vector<std::string>& channels)
    {
        RecordQueryCondition c;
        c.channelIds = channels;
        c.nBegin = 1393603200;  // 2014-03-01 00:00:00 local, give or take the zone
        c.nEnd = c.nBegin + 86399;
        c.nSource = 3;
        c.pSubscriber = &m_subscriber;
        return c;
    }
    // Counts over the whole test so far, not since the last call, so a test that wants only new
    // requests takes a count first and compares with it. A null method counts every request of the
    // operation.
    size_t Count(uint32_t nOperation, const char* pszMethod = nullptr)
    {
        size_t n = 0;
        // Each comparison adds 1 or 0. The count of the field comes before at(), which would throw
        // on a request without a method.
        for (const platformsim::Received& r : m_sim.Requests())
            n += r.operation == nOperation &&
                 (pszMethod == nullptr || (r.fields.count("method") && r.fields.at("method") == pszMethod));
        return n;
    }
    // The values in the order the requests arrived. A request without the field is skipped, so the
    // list can be shorter than Count gives for the same operation.
    std::vector<std::string> Field(uint32_t nOperation, const char* pszField)
    {
        std::vector<std::string> values;
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.operation == nOperation && r.fields.count(pszField))
                values.push_back(r.fields.at(pszField));
        return values;
    }
    // JSON requests share this one operation, so a lock search is told from other JSON traffic by
    // its method name.
    static constexpr uint32_t kJson = CFLGeneralJsonTransportRequest::kOperation;

    // Members are destroyed in reverse order, so the component and the subscriber, declared first,
    // outlive the searches that point to them.
    CQueryComponent m_query;
    Counting m_subscriber;
    QQueryRecordImp m_record;
    QQueryRecordDateImp m_days;
    QQueryTagImp m_tags;
    // The panel the lock search asks over, and the operator answering there.
    QWidget m_panel;
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    // Takes the address of m_panel, which must therefore stay declared above it, and goes before
    // the panel at the end.
    QQueryLockRecImp m_locks{&m_panel};
};

TEST_F(QueryImps, ARecordSearchAsksEachChannelThenItsTagsAndLocks)
{
    const RecordQueryCondition c = Records(kThree);
    ASSERT_EQ(0, m_record.Query(&c));
    EXPECT_EQ(RecordQueryResult::kBusy, m_record.Query(&c)) << "one batch at a time";
    // Each counter reaches 1 and not 3: the answers of the three channels reach the subscriber as
    // one set of each kind.
    ASSERT_TRUE(live_test::WaitFor([&] {
        return m_subscriber.nRecordSets == 1 && m_subscriber.nTagSets == 1 && m_subscriber.nLockSets == 1;
    }));
    // The record request names a channel in short, DEV1$1$0$2 as DEV1$2, while the tag and lock
    // requests below keep the full id. Exactly three entries also show that the busy call sent
    // nothing.
    EXPECT_EQ(kThreeAsked, Field(CFLCUQueryRecordRequest::kOperation, "cameraid"));
    EXPECT_EQ(kThree, Field(CFLCUQueryRecordTagRequest::kOperation, "cameraid"))
        << "the busy call asked nothing";
    EXPECT_EQ(kThree, Field(kJson, "ChannelId"));
    // One begin time per channel, sent as text. The size is asserted first because begins[0] is
    // read next.
    const std::vector<std::string> begins = Field(kJson, "BeginTime");
    ASSERT_EQ(3u, begins.size());
    EXPECT_EQ(QNoDstDateTime::fromTime_t(uint32_t(c.nBegin)).toString("yyyy-MM-dd hh:mm:ss").toStdString(),
              begins[0]);

    // Time slices: equal requests of the first channel, the condition's tags, no locks.
    ASSERT_EQ(0, m_record.QueryTimeSlice(&c, 4));
    // Only records and tags are waited for. The lock count is checked at the end, once these
    // answers are in.
    ASSERT_TRUE(
        live_test::WaitFor([&] { return m_subscriber.nRecordSets == 2 && m_subscriber.nTagSets == 2; }));
    // The list still holds the first search's three requests, so four slices make 3 + 4 = 7, and
    // entries 3 to 6 must all name the first channel.
    const std::vector<std::string> asked = Field(CFLCUQueryRecordRequest::kOperation, "cameraid");
    ASSERT_EQ(7u, asked.size());
    EXPECT_EQ(std::vector<std::string>(4, kThreeAsked[0]),
              std::vector<std::string>(asked.begin() + 3, asked.end()));
    // The slices cover one channel, yet the tags are asked for all three of the condition: 3 + 3 =
    // 6.
    const std::vector<std::string> tagged = Field(CFLCUQueryRecordTagRequest::kOperation, "cameraid");
    ASSERT_EQ(6u, tagged.size());
    EXPECT_EQ(kThree, std::vector<std::string>(tagged.begin() + 3, tagged.end()));
    EXPECT_EQ(3u, Count(kJson, "record.queryLockInfo"));
}

TEST_F(QueryImps, BadConditionsAskNothing)
{
    // These three are never given a component at all, unlike the coreless ones below, which are
    // bound to one that has nothing to send with.
    QQueryRecordImp unbound;
    QQueryTagImp unboundTags;
    QQueryRecordDateImp unboundDays;
    // A component that holds no core: every kind is bound and sends nothing.
    CQueryComponent coreless{nullptr};
    QQueryRecordImp corelessRecords;
    QQueryTagImp corelessTags;
    QQueryRecordDateImp corelessDays;
    // Declared before the lock search that is built over it, so that it outlives it.
    QWidget lockPanel;
    QQueryLockRecImp corelessLocks{&lockPanel};
    for (QQueryBaseImp* pImp :
         std::initializer_list<QQueryBaseImp*>{&corelessRecords, &corelessTags, &corelessLocks})
        ASSERT_EQ(0, pImp->SetQueryComponent(&coreless));
    ASSERT_EQ(0, corelessDays.SetQueryComponent(&coreless));
    const RecordQueryCondition records = Records(kThree);
    TagQueryCondition tags;
    tags.channelIds = kThree;
    LockQueryCondition locks;
    locks.channelIds = kThree;
    // Each row is one call and its result. The record day searches differ from the rest: without a
    // core they give 0, not -1.
    const struct {
        const char* what;
        QQueryBaseImp* pImp;
        const QueryCondition* pCondition;
        int nResult;
    } rows[] = {
        {"no condition", &m_record, nullptr, -1},
        {"a tag condition for records", &m_record, &tags, -1},
        {"records without a core", &unbound, &records, -1},
        {"tags without a core", &unboundTags, &tags, -1},
        {"a record condition for tags", &m_tags, &records, -1},
        {"a lock search without a condition", &m_locks, nullptr, -1},
        {"days without a condition", &m_days, nullptr, -1},
        {"days without a core are no error", &unboundDays, &records, 0},
        {"records, component without core", &corelessRecords, &records, -1},
        {"tags, component without core", &corelessTags, &tags, -1},
        {"locks, component without core", &corelessLocks, &locks, -1},
        {"days, component without core", &corelessDays, &records, 0},
    };
    // Sums the four kinds of request a search can send. The JSON ones are limited to the lock
    // method, so other JSON traffic does not disturb the sum.
    const auto asked = [this] {
        return Count(CFLCUQueryRecordRequest::kOperation) + Count(CFLCUQueryRecordTagRequest::kOperation) +
               Count(CFLCUGetRecordStatusRequest::kOperation) + Count(kJson, "record.queryLockInfo");
    };
    const size_t nBefore = asked();
    for (const auto& row : rows)
        EXPECT_EQ(row.nResult, row.pImp->Query(row.pCondition)) << row.what;
    // Null is refused only where nothing is bound yet; RecordDaysAreAskedPerChannel shows it
    // accepted, with 0, on a search that has a component.
    EXPECT_EQ(-1, unbound.SetQueryComponent(nullptr));
    // A lock search that was not sent must not start the watch, or the operator would be asked
    // about a search that does not exist.
    EXPECT_FALSE(m_locks.IsWaiting());
    EXPECT_FALSE(corelessLocks.IsWaiting());
    corelessRecords.CancelQuery();
    EXPECT_EQ(-1,
              coreless.QueryRecordDate(kThree[0].c_str(), 3, 0, records.nBegin, records.nEnd, &m_subscriber));
    EXPECT_EQ(-1, coreless.QueryRecordTag(nullptr));
    EXPECT_EQ(-1, coreless.QueryRecordLock(nullptr));
    EXPECT_EQ(-1, coreless.CanncelQueryRequest());
    EXPECT_EQ(nullptr, coreless.GetQueryImp());
    // A question asked after them on the same connection: once it is answered, anything they
    // had sent has arrived.
    const size_t nDays = Count(CFLCUGetRecordStatusRequest::kOperation);
    const RecordQueryCondition one = Records({kThree[0]});
    ASSERT_EQ(0, m_days.Query(&one));
    ASSERT_TRUE(live_test::WaitFor([&] { return Count(CFLCUGetRecordStatusRequest::kOperation) > nDays; }));
    // The sum includes the new day requests, so they are added to the old one: with 0 before and
    // one day asked, both sides are 1. A record, tag or lock request from the rows above would
    // make the right side larger.
    EXPECT_EQ(nBefore + Count(CFLCUGetRecordStatusRequest::kOperation) - nDays, asked());
}

TEST_F(QueryImps, RecordDaysAreAskedPerChannel)
{
    RecordQueryCondition c = Records({kThree[0], kThree[1]});
    // The simulator counts from its start, so the two expected requests, one for each channel, are
    // added to what was there.
    const size_t nBefore = Count(CFLCUGetRecordStatusRequest::kOperation);
    // A null component leaves the bound one in place.
    EXPECT_EQ(0, m_days.SetQueryComponent(nullptr));
    EXPECT_EQ(&m_query, m_days.QueryComponent());
    ASSERT_EQ(0, m_days.Query(&c));
    EXPECT_TRUE(m_sim.WaitForCount(CFLCUGetRecordStatusRequest::kOperation, nBefore + 2));
}

TEST_F(QueryImps, TagSearchesSayWhetherTheCoreTookThem)
{
    TagQueryCondition c;
    c.channelIds = {kThree[1]};
    c.nBegin = 1393603200;
    c.nEnd = c.nBegin + 3600;
    c.strTagName = std::string(200, 'v');
    c.pSubscriber = &m_subscriber;
    ASSERT_EQ(0, m_tags.Query(&c));
    // This comes while the first search is still unanswered. Tags have a busy code of their own,
    // apart from the kBusy of records.
    EXPECT_EQ(RecordQueryResult::kTagQueryBusy, m_tags.Query(&c)) << "a busy core is told, not hidden";
    ASSERT_TRUE(live_test::WaitFor([&] { return m_subscriber.nTagSets == 1; }));
    // One entry only, so the refused search did not reach the platform.
    EXPECT_EQ(std::vector<std::string>{kThree[1]}, Field(CFLCUQueryRecordTagRequest::kOperation, "cameraid"));
}

TEST_F(QueryImps, AnUnansweredLockSearchAsksWhetherToWaitOn)
{
    // The platform takes lock searches and never answers them.
    m_sim.SetJsonMethod("record.queryLockInfo",
                        [](platformsim::Connection&, CFLMessage*,
                           platformsim::Received&) -> CFLMessageResponse* { return nullptr; });
    // Set before the search starts, so the watch runs out after 200 ms and the test need not sit
    // through the usual wait.
    m_locks.SetTimeoutMs(200);
    GXM::AttachPageServices(&m_panel, m_services);
    // A reference and not a copy: the waits below watch this list grow as questions are asked.
    const auto& asked = m_services->Questions();
    LockQueryCondition c;
    c.channelIds = {kThree[0]};
    c.nBegin = 1393603200;
    c.nEnd = c.nBegin + 86399;
    c.pSubscriber = &m_subscriber;
    ASSERT_EQ(0, m_locks.Query(&c));
    EXPECT_TRUE(m_locks.IsWaiting());
    // A refused search ends the watch; the panel asks and, told to wait, watches again.
    EXPECT_EQ(RecordQueryResult::kLockQueryBusy, m_locks.Query(&c));
    EXPECT_FALSE(m_locks.IsWaiting());
    // The refusal stopped the watch though the first search is still unanswered, so it is started
    // again by hand.
    m_locks.StartTimeoutTimer();
    // Wait on: asked again after another while.
    ASSERT_TRUE(live_test::WaitFor([&] { return asked.size() >= 2; }));
    EXPECT_EQ(QString("Query record lock timeout,are you sure to continue!"), asked[0].strText);
    EXPECT_EQ(GXM::Buttons::OkCancel, asked[0].buttons);
    EXPECT_TRUE(m_locks.IsWaiting());
    // Cancel: the core drops the search, a new one is taken at once.
    m_services->AnswerAllWith(GXM::Answer::Cancel);
    // Counted anew, as the watch may have asked more than twice by now.
    const int nAsked = asked.size();
    ASSERT_TRUE(live_test::WaitFor([&] { return asked.size() > nAsked; }));
    EXPECT_FALSE(m_locks.IsWaiting());
    // The question comes only from the watch's timer: stopped, none can follow.
    QTimer* pWatch = m_locks.findChild<QTimer*>();
    // The timer is reached as a child object of the search, so this needs it to stay the only
    // QTimer there.
    ASSERT_NE(nullptr, pWatch);
    EXPECT_FALSE(pWatch->isActive()) << "no question once cancelled";
    EXPECT_EQ(nAsked + 1, asked.size());
    // A search still held by the core would give kLockQueryBusy here, as it did above, so 0 shows
    // that the cancel released it.
    ASSERT_EQ(0, m_locks.Query(&c)) << "the core is free again";
    // Locks that come while nothing is pending stop the watch for good.
    EXPECT_TRUE(pWatch->isActive());
    m_locks.StopTimeoutTimer();
    EXPECT_FALSE(pWatch->isActive());
    EXPECT_FALSE(m_locks.IsWaiting());
}

}  // namespace
