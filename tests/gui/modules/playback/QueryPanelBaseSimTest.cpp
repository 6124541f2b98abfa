// The common search of the query panels, logged in to the platform simulator:
// the lock panel's limit of ten channels and its tree menu's force unlock, and
// a record search from devices, which leaves out a channel of an offline device
// with a toast and logs each ticked channel.
#include "RecordPageFixture.h"
#include "gui/support/TestPageServices.h"

#include "cfl/further/CFLCUOptNotify.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "client/media/CQueryComponent.h"
#include "client/media/CQueryImp.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/query/QQueryLockRecImp.h"
#include "gui/modules/playback/QQueryMarkCtrls.h"

#include <QCheckBox>
#include <QTimeEdit>

#include <set>

namespace {

using namespace playback_test;

// Two channels on an online device, eleven on one that is offline.
std::string TwoDevices()
{
    std::string xml =
        R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/><Device id="DEV2"/></Department>)"
        R"(<Devices><Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">)"
        R"(<Channel id="DEV1$1$0$1" name="gate" channelType="1" rights="11"/>)"
        R"(<Channel id="DEV1$1$0$2" name="yard" channelType="1" rights="11"/>)"
        R"(</UnitNodes></Device><Device id="DEV2" name="store room" status="0" type="1"><UnitNodes type="1">)";
    for (int i = 1; i <= 11; ++i)
        xml += "<Channel id=\"DEV2$1$0$" + std::to_string(i) + "\" name=\"" +
               (i == 11 ? std::string("twelve chars") : "shelf " + std::to_string(i)) +
               "\" channelType=\"1\" rights=\"11\"/>";
    return xml + "</UnitNodes></Device></Devices></Organization>";
}

std::string Shelf(int n)
{
    return "DEV2$1$0$" + std::to_string(n);
}

// The record panel's search as the base runs it, from the record type box.
class RecordSearchPanel : public GXM::QQueryRecordCtrl {
public:
    void OnBnClickedBtnSearch() override
    {
        m_nStreamType = 0;
        m_vecRecordType = RecordTypes();
        m_nRecordType = m_vecRecordType.empty() ? 0 : m_vecRecordType.front();
        QQueryBaseCtrl::OnBnClickedBtnSearch();
    }
};

class QueryPanelBaseSim : public RecordPage {
protected:
    std::string Organisation() const override { return TwoDevices(); }
    void SetUp() override
    {
        RecordPage::SetUp();
        ASSERT_EQ(0, m_worker.SetRWSDKEntity(m_entity.get()));
        m_query.SetWSdkPlayBack(m_entity.get());
    }
    void TearDown() override
    {
        for (GXM::QQueryBaseCtrl* pPanel : m_panels)
            pPanel->UnInit();
        m_panels.clear();
        m_lock.reset();
        m_record.reset();
        m_plain.reset();
        m_tag.reset();
        m_query.CanncelQueryRequest();
        m_query.DetachComponent();
        m_worker.UnInit();
        RecordPage::TearDown();
    }
    // A panel given the page's components, its tree read.
    template <class Panel>
    void Start(Panel& panel)
    {
        panel.SetWSDK(m_entity.get());
        panel.SetTreeMsgTransfer(&m_worker);
        ASSERT_EQ(0, panel.InitQuery(&m_info, &m_query, &m_oprLog));
        ASSERT_EQ(0, panel.InitTree());
        panel.GetTreeWnd()->RequestTree();
        m_panels.push_back(&panel);
        ASSERT_TRUE(live_test::Show(panel, 300, 700));
        // Its InitTree and the request above each build the tree: a build after a pick drops it.
        ASSERT_TRUE(guitest::TreeBuilt(panel.GetTreeWnd()->TreeCtrl()));
        ASSERT_TRUE(
            live_test::WaitFor([&] { return panel.GetTreeWnd()->FindItemById(Shelf(11)) != nullptr; }));
    }
    static int Ticked(GXM::QDeviceTreeWnd* pTree)
    {
        int n = 0;
        for (GXM::TreeItem* pItem : pTree->GetCheckedItems())
            n += pItem->IsChannel() ? 1 : 0;
        return n;
    }
    // The texts shown by one search.
    static QStringList Told(GXM::QQueryBaseCtrl& panel)
    {
        LastSearch() = guitest::TestPageServices::Make();
        GXM::AttachPageServices(&panel, LastSearch());
        panel.OnBnClickedBtnSearch();
        QStringList told;
        for (const auto& question : LastSearch()->Questions())
            told << question.strText;
        return told;
    }
    // What the last search told and noticed.
    static std::shared_ptr<guitest::TestPageServices>& LastSearch()
    {
        static std::shared_ptr<guitest::TestPageServices> s_pServices;
        return s_pServices;
    }

    GXM::CTreeMsgTransfer m_worker;
    GXM::CQueryComponent m_query;
    std::unique_ptr<GXM::QQueryRecordLockCtrl> m_lock = std::make_unique<GXM::QQueryRecordLockCtrl>();
    std::unique_ptr<RecordSearchPanel> m_record = std::make_unique<RecordSearchPanel>();
    std::unique_ptr<GXM::QQueryTagCtrl> m_tag = std::make_unique<GXM::QQueryTagCtrl>();
    std::unique_ptr<GXM::QQueryRecordCtrl> m_plain = std::make_unique<GXM::QQueryRecordCtrl>();
    std::vector<GXM::QQueryBaseCtrl*> m_panels;
};

TEST_F(QueryPanelBaseSim, TheLockPanelSearchesTenChannelsAtMostAndItsMenuForceUnlocksTheTicked)
{
    GXM::QQueryRecordLockCtrl& panel = *m_lock;
    ASSERT_NO_FATAL_FAILURE(Start(panel));
    GXM::QDeviceTreeWnd* pTree = panel.GetTreeWnd();
    const struct {
        const char* what;
        int nTicked;
        bool bReversed;
        QStringList told;
        int nSearched;
    } rows[] = {
        {"no channel", 0, false, {"Please select one channel at least!"}, -1},
        {"eleven channels", 11, false, {"Please select 10 channels at most!"}, -1},
        {"ten channels the wrong way round", 10, true, {"Please check the time!"}, -1},
        {"ten channels", 10, false, {}, 10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        for (int i = 1; i <= 11; ++i)
            pTree->SetItemCheckById(Shelf(i), i <= row.nTicked);
        ASSERT_EQ(row.nTicked, Ticked(pTree));
        const QDateTime day(QDate::currentDate(), QTime(0, 0));
        panel.BeginEdit()->setDateTime(row.bReversed ? day.addSecs(86399) : day);
        panel.EndEdit()->setDateTime(row.bReversed ? day : day.addSecs(86399));
        QSignalSpy searched(&panel, &GXM::QQueryBaseCtrl::sgnBnSearchClicked);
        EXPECT_EQ(row.told, Told(panel));
        EXPECT_EQ(row.nSearched < 0 ? 0 : 1, searched.count());
        if (!searched.isEmpty()) {
            EXPECT_EQ(row.nSearched, searched[0][0].toInt());
        }
    }
    EXPECT_TRUE(panel.LockImp()->IsWaiting()) << "the lock answer is watched";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(panel.grab().save(QString(KVA_ARTEFACT_DIR) + "/lock-query-panel.png"));

    // The tree's menu: the ticked channels are force-unlocked, and then no item is ticked.
    QSignalSpy force(&panel, &GXM::QQueryRecordLockCtrl::sgnForceUnLockRecord);
    int nTickedAtForce = -1;
    QObject::connect(&panel, &GXM::QQueryRecordLockCtrl::sgnForceUnLockRecord, &panel,
                     [&] { nTickedAtForce = Ticked(pTree); });
    emit panel.TreeWndRClickAction()->sgnForceUnlockRec();
    EXPECT_EQ(1, force.count());
    EXPECT_EQ(10, nTickedAtForce) << "told while the channels are still ticked";
    EXPECT_TRUE(pTree->GetCheckedItems().isEmpty());
}

TEST_F(QueryPanelBaseSim, ARecordSearchFromDevicesLeavesOutAnOfflineDevicesChannelWithAToast)
{
    RecordSearchPanel& panel = *m_record;
    ASSERT_NO_FATAL_FAILURE(Start(panel));
    GXM::QDeviceTreeWnd* pTree = panel.GetTreeWnd();
    m_sim.SetRecordQueryBody(RecordBody(2, {{kRecordStart, kRecordStart + 30}}));
    if (!panel.SourceButton(2)->isChecked())
        panel.SourceButton(2)->click();
    for (const std::string& strId : {std::string("DEV1$1$0$1"), std::string("DEV1$1$0$2"), Shelf(1)})
        ASSERT_TRUE(pTree->SetItemCheckById(strId, true));
    const size_t nLogged = Asked(CFLCUOptNotifyRequest::kOperation, "channelid").size();
    QSignalSpy searched(&panel, &GXM::QQueryBaseCtrl::sgnBnSearchClicked);
    EXPECT_EQ(QStringList{}, Told(panel));
    ASSERT_EQ(1, searched.count());
    EXPECT_EQ(2, searched[0][0].toInt()) << "the offline device's channel is left out";
    EXPECT_EQ(2, Ticked(pTree)) << "and unticked";
    for (GXM::TreeItem* pItem : pTree->GetCheckedItems())
        EXPECT_NE(Shelf(1), pItem->GetId());
    ASSERT_TRUE(live_test::WaitFor([&] { return !LastSearch()->Notices().isEmpty(); }))
        << "the offline channel is noticed";
    EXPECT_EQ(QString("DevNamestore room\nChannelNameshelf 1offline"),
              GXM::QQueryBaseCtrl::ChannelErrorText(&m_info, Shelf(1), "DEV2", -7305));
    EXPECT_EQ(GXM::QQueryBaseCtrl::ChannelErrorText(&m_info, Shelf(1), "DEV2", -7305),
              LastSearch()->Notices().last());
    // A name of twelve characters or more is cut there.
    EXPECT_EQ(QString("DevNamestore room\nChannelNametwelve chars...offline"),
              GXM::QQueryBaseCtrl::ChannelErrorText(&m_info, Shelf(11), "DEV2", -7305));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(panel.grab().save(QString(KVA_ARTEFACT_DIR) + "/record-query-panel-offline.png"));

    // Every ticked channel was logged as searched from the device, the offline one too.
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return Asked(CFLCUOptNotifyRequest::kOperation, "channelid").size() >= nLogged + 3; }));
    const std::vector<std::string> channels = Asked(CFLCUOptNotifyRequest::kOperation, "channelid");
    const std::vector<std::string> texts = Asked(CFLCUOptNotifyRequest::kOperation, "msg1");
    std::set<std::string> logged;
    for (size_t i = nLogged; i < channels.size(); ++i) {
        logged.insert(channels[i]);
        EXPECT_EQ("Query Record in Device", texts[i]);
    }
    EXPECT_EQ((std::set<std::string>{"DEV1$1$0$1", "DEV1$1$0$2", Shelf(1)}), logged);

    // The device's two channels are asked for, over the calendar's picked day.
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUQueryRecordRequest::kOperation, 2));
    std::set<std::string> asked;
    for (const std::string& strId : Asked(CFLCUQueryRecordRequest::kOperation, "cameraid"))
        asked.insert(strId);
    EXPECT_EQ((std::set<std::string>{"DEV1$1", "DEV1$2"}), asked);
    EXPECT_EQ(panel.QueryEnd() - panel.QueryBegin(), 86399);
}

// A tag search the platform has not answered yet: the next one is refused as
// busy, not reported as started.
TEST_F(QueryPanelBaseSim, ATagSearchWhileOneIsUnansweredIsBusy)
{
    GXM::QQueryTagCtrl& panel = *m_tag;
    ASSERT_NO_FATAL_FAILURE(Start(panel));
    // The tag panel's button names what it searches; the lock panel's says "Search".
    EXPECT_EQ(QString("SearchTag"), panel.SearchButton()->text());
    m_sim.SetNoAnswer(CFLCUQueryRecordTagRequest::kOperation, true);
    ASSERT_TRUE(panel.GetTreeWnd()->SetItemCheckById("DEV1$1$0$1", true));
    QSignalSpy searched(&panel, &GXM::QQueryBaseCtrl::sgnBnSearchClicked);
    QSignalSpy busy(&panel, &GXM::QQueryBaseCtrl::sgnQueryBusy);
    EXPECT_EQ(QStringList{}, Told(panel));
    ASSERT_EQ(1, searched.count());
    EXPECT_EQ(1, searched[0][0].toInt());
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUQueryRecordTagRequest::kOperation, 1));
    EXPECT_EQ(QStringList{}, Told(panel));
    EXPECT_EQ(1, searched.count()) << "the second search did not start";
    EXPECT_EQ(1, busy.count());
    m_sim.SetNoAnswer(CFLCUQueryRecordTagRequest::kOperation, false);
}

// A lock search while one is unanswered asks whether to drop it: kept, the
// running one goes on and its answer is still watched; dropped, the new search
// is sent in its place.
TEST_F(QueryPanelBaseSim, ALockSearchWhileOneIsUnansweredAsksToDropIt)
{
    GXM::QQueryRecordLockCtrl& panel = *m_lock;
    ASSERT_NO_FATAL_FAILURE(Start(panel));
    const uint32_t nJson = CFLGeneralJsonTransportRequest::kOperation;
    m_sim.SetNoAnswer(nJson, true);
    ASSERT_TRUE(panel.GetTreeWnd()->SetItemCheckById("DEV1$1$0$1", true));
    ASSERT_EQ(QStringList{}, Told(panel));
    ASSERT_TRUE(m_sim.WaitForCount(nJson, 1));
    const struct {
        const char* what;
        int nAnswer;
        int nSearched;
        int nSent;
    } rows[] = {{"kept", QDialog::Rejected, 0, 1}, {"dropped", QDialog::Accepted, 1, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The panel asks through the services the last search gave it.
        const int nBefore = LastSearch()->Questions().size();
        LastSearch()->Answer(row.nAnswer == QDialog::Accepted ? GXM::Answer::Ok : GXM::Answer::Cancel);
        QSignalSpy searched(&panel, &GXM::QQueryBaseCtrl::sgnBnSearchClicked);
        panel.OnBnClickedBtnSearch();
        QStringList asked;
        for (int i = nBefore; i < LastSearch()->Questions().size(); ++i)
            asked << LastSearch()->Questions().at(i).strText;
        EXPECT_EQ(QStringList{"Querying now,cancel or not!"}, asked);
        EXPECT_EQ(row.nSearched, searched.count());
        EXPECT_TRUE(panel.LockImp()->IsWaiting());
        EXPECT_TRUE(m_sim.WaitForCount(nJson, row.nSent));
    }
    m_sim.SetNoAnswer(nJson, false);
}

// The record panel's own search from the centre: the period is widened by a
// day each side, and the records, tags and locks of the search come through
// the panel's signals. A time slice over a grid whose size was never told is
// not sent and is said to have failed, not to have started.
TEST_F(QueryPanelBaseSim, TheRecordPanelPassesOnItsSearchsRecordsTagsAndLocks)
{
    GXM::QQueryRecordCtrl& panel = *m_plain;
    ASSERT_NO_FATAL_FAILURE(Start(panel));
    m_sim.SetRecordQueryBody(RecordBody(3, {{kRecordStart, kRecordStart + 30}}));
    if (!panel.SourceButton(3)->isChecked())
        panel.SourceButton(3)->click();
    ASSERT_TRUE(panel.GetTreeWnd()->SetItemCheckById("DEV1$1$0$2", true));
    const QDateTime day(QDateTime::fromSecsSinceEpoch(kRecordStart).date(), QTime(0, 0));
    panel.PickDay(day.date());
    QSignalSpy searched(&panel, &GXM::QQueryBaseCtrl::sgnBnSearchClicked);
    QSignalSpy records(&panel, &GXM::QQueryRecordCtrl::SgnRecordQueryNotify);
    QSignalSpy tags(&panel, &GXM::QQueryRecordCtrl::SgnTagQueryNotify);
    QSignalSpy locks(&panel, &GXM::QQueryRecordCtrl::SgnLockRecordNotify);
    const size_t nAsked = Asked(CFLCUQueryRecordRequest::kOperation, "begintime").size();
    EXPECT_EQ(QStringList{}, Told(panel));
    ASSERT_EQ(1, searched.count());
    EXPECT_EQ(1, searched[0][0].toInt());
    EXPECT_FALSE(panel.IsSliceSearch());
    EXPECT_EQ(day.date(), panel.QueryDay());
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUQueryRecordRequest::kOperation, nAsked + 1));
    EXPECT_EQ(std::to_string(day.toSecsSinceEpoch() - 86400),
              Asked(CFLCUQueryRecordRequest::kOperation, "begintime").back());
    EXPECT_EQ(std::to_string(day.toSecsSinceEpoch() + 86399 + 86400),
              Asked(CFLCUQueryRecordRequest::kOperation, "endtime").back());
    ASSERT_TRUE(live_test::WaitFor([&] { return records.count() == 1; }));
    const auto set = records[0][0].value<GXM::RecordFileSetPtr>();
    ASSERT_TRUE(set);
    ASSERT_EQ(1u, set->channels.size());
    EXPECT_EQ(1u, set->channels[0].records.size());
    ASSERT_TRUE(live_test::WaitFor([&] { return tags.count() == 1 && locks.count() == 1; }));
    EXPECT_TRUE(tags[0][0].value<GXM::RecordTagSetPtr>());
    EXPECT_TRUE(locks[0][0].value<GXM::RecordLockSetPtr>());

    // Time slices over a grid of no windows: nothing is asked, and it is no started search.
    panel.TimeSliceBox()->click();
    ASSERT_TRUE(panel.IsTimeSlice());
    panel.SliceBeginEdit()->setTime(QTime(0, 0));
    panel.SliceEndEdit()->setTime(QTime(1, 0));
    QSignalSpy failed(&panel, &GXM::QQueryRecordCtrl::sgnSearchFailed);
    EXPECT_EQ(QStringList{}, Told(panel));
    EXPECT_EQ(1, searched.count());
    EXPECT_EQ(1, failed.count());
    EXPECT_EQ(nAsked + 1, Asked(CFLCUQueryRecordRequest::kOperation, "begintime").size());
}

}  // namespace
