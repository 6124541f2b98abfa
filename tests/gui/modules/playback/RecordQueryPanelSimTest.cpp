// The record query panel of the playback page, logged in to the platform
// simulator: its own organisation tree, whose ticked channels it searches and
// logs, and its time slices, offered for centre records only, remembered per
// source and refused with the operator's reason.
#include "RecordPageFixture.h"

#include "cfl/further/CFLCUOptNotify.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/query/QQueryRecordCondWnd.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimeEdit>

#include <set>

namespace {

using namespace playback_test;

const char kGate[] = "DEV1$1$0$1";

class RecordQueryPanelSim : public RecordPage {
protected:
    GXM::QQueryRecordCtrl* Panel() const { return m_pPage->QueryEntry(); }
    void Source(int nSource)
    {
        if (!Panel()->SourceButton(nSource)->isChecked())
            Panel()->SourceButton(nSource)->click();
    }
    // The texts the operator was shown by the next click of the search button.
    QStringList SearchTold()
    {
        QStringList told;
        m_pBoxes->AnswerWith([&](QMessageBoxEx& box) {
            told << box.m_txtMsg->text();
            return GXM::Answer::Ok;
        });
        Panel()->QueryButton()->click();
        m_pBoxes->AnswerWith([](QMessageBoxEx&) { return GXM::Answer::Ok; });
        return told;
    }
    void Save(const QString& strName)
    {
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/" + strName + ".png"));
    }
};

TEST_F(RecordQueryPanelSim, ItsOwnTreeHoldsTheChannelsItSearchesAndEachSearchIsLogged)
{
    GXM::QQueryRecordCtrl* pPanel = Panel();
    GXM::QDeviceTreeWnd* pTree = pPanel->TreeWnd();
    ASSERT_NE(nullptr, pTree);
    EXPECT_EQ(pTree, m_pPage->OrgTree()) << "the page's organisation is the panel's tree";
    EXPECT_TRUE(pPanel->isAncestorOf(pTree));
    ASSERT_TRUE(live_test::WaitFor([&] { return pTree->FindItemById(kCamera) != nullptr; }));
    EXPECT_TRUE(pTree->isVisible());

    // Both channels ticked in the panel's tree are searched, from the device.
    m_sim.SetRecordQueryBody(RecordBody(2, {{kRecordStart, kRecordStart + 30}}));
    Source(2);
    ASSERT_TRUE(pTree->SetItemCheckById(kGate, true));
    ASSERT_TRUE(pTree->SetItemCheckById(kCamera, true));
    pPanel->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart - 60));
    pPanel->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart + 60));
    const size_t nLogged = Asked(CFLCUOptNotifyRequest::kOperation, "channelid").size();
    QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
    pPanel->QueryButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }));
    // The platform names a channel by its device and number.
    std::set<std::string> asked;
    for (const std::string& strId : Asked(CFLCUQueryRecordRequest::kOperation, "cameraid"))
        asked.insert(strId);
    EXPECT_EQ((std::set<std::string>{"DEV1$1", "DEV1$2"}), asked);

    // One query entry a channel in the operation log, of type 8, with the source's text.
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return Asked(CFLCUOptNotifyRequest::kOperation, "channelid").size() >= nLogged + 2; }));
    const std::vector<std::string> channels = Asked(CFLCUOptNotifyRequest::kOperation, "channelid");
    const std::vector<std::string> types = Asked(CFLCUOptNotifyRequest::kOperation, "type");
    const std::vector<std::string> texts = Asked(CFLCUOptNotifyRequest::kOperation, "msg1");
    std::set<std::string> logged;
    for (size_t i = nLogged; i < channels.size(); ++i) {
        logged.insert(channels[i]);
        EXPECT_EQ("8", types[i]);
        EXPECT_EQ("Query Record in Device", texts[i]);
    }
    EXPECT_EQ((std::set<std::string>{kGate, kCamera}), logged);
    Save("record-query-panel-tree");

    // The favourites take the tree's place on the side; the organisation comes back.
    for (QPushButton* pButton : m_pPage->findChildren<QPushButton*>())
        if (pButton->text() == "Favorites")
            pButton->click();
    EXPECT_FALSE(pTree->isVisible());
    EXPECT_TRUE(m_pPage->FavTree()->isVisible());
    EXPECT_TRUE(pPanel->QueryButton()->isVisible()) << "the rest of the panel stays";
    Save("record-query-panel-favourites");
    ASSERT_TRUE(m_pPage->SelectChannel(kCamera));
    EXPECT_TRUE(pTree->isVisible());
    EXPECT_FALSE(m_pPage->FavTree()->isVisible());
}

TEST_F(RecordQueryPanelSim, TimeSlicesAreForCentreRecordsAndEachSourceKeepsItsBox)
{
    GXM::QQueryRecordCtrl* pPanel = Panel();
    QCheckBox* pBox = pPanel->TimeSliceBox();
    EXPECT_EQ(QString("m_btnTimeSlice"), pBox->objectName());

    // From the device there is no time-slice row.
    Source(2);
    EXPECT_FALSE(pPanel->TimeSliceRow()->isVisible());
    EXPECT_FALSE(pPanel->TimeRows()->isVisible());
    // From the centre the row shows; ticked, the begin and end times show too.
    Source(3);
    EXPECT_TRUE(pPanel->TimeSliceRow()->isVisible());
    EXPECT_FALSE(pPanel->TimeRows()->isVisible());
    pBox->click();
    EXPECT_TRUE(pPanel->IsTimeSlice());
    EXPECT_TRUE(pPanel->TimeRows()->isVisible());
    Save("record-query-panel-time-slice");

    // Each source keeps its own box: the device's is off, the centre's still on.
    Source(2);
    EXPECT_FALSE(pPanel->IsTimeSlice());
    EXPECT_FALSE(pBox->isChecked());
    EXPECT_FALSE(pPanel->TimeSliceRow()->isVisible());
    Source(3);
    EXPECT_TRUE(pPanel->IsTimeSlice());
    EXPECT_TRUE(pBox->isChecked());
    EXPECT_TRUE(pPanel->TimeRows()->isVisible());

    // A folded calendar hides the times and clears the box; unfolded, both come back.
    pPanel->HideButton()->click();
    EXPECT_FALSE(pPanel->TimeRows()->isVisible());
    EXPECT_FALSE(pBox->isChecked());
    pPanel->ShowButton()->click();
    EXPECT_TRUE(pPanel->TimeRows()->isVisible());
    EXPECT_TRUE(pBox->isChecked());

    // Unticked, the times go and the centre's search is a plain one again.
    pBox->click();
    EXPECT_FALSE(pPanel->IsTimeSlice());
    EXPECT_FALSE(pPanel->TimeRows()->isVisible());
}

TEST_F(RecordQueryPanelSim, ATimeSliceSearchIsRefusedWithTheOperatorsReasonAndRunsForOneChannel)
{
    GXM::QQueryRecordCtrl* pPanel = Panel();
    GXM::QDeviceTreeWnd* pTree = pPanel->TreeWnd();
    ASSERT_TRUE(live_test::WaitFor([&] { return pTree->FindItemById(kCamera) != nullptr; }));
    m_sim.SetRecordQueryBody(RecordBody(3, {{kRecordStart, kRecordStart + 30}}));
    Source(3);
    pPanel->TimeSliceBox()->click();
    ASSERT_TRUE(pPanel->IsTimeSlice());
    const QDateTime start = QDateTime::fromSecsSinceEpoch(kRecordStart);
    pPanel->PickDay(start.date());
    ASSERT_EQ(0, m_pPage->SetSplitNum(4));

    const struct {
        const char* what;
        std::vector<const char*> ticked;
        int nFrom;
        int nTo;
        QString told;
    } rows[] = {
        {"two channels", {kGate, kCamera}, 0, 28, "TimeSlice Query:you can only select one channel!"},
        {"the end before the begin", {kCamera}, 28, 0, "Begintime must bigger than endtime"},
        {"the same second", {kCamera}, 0, 0, "Begintime must bigger than endtime"},
        {"less than a second a window", {kCamera}, 0, 3, "record length is too short!"},
    };
    const size_t nAsked = Asked(CFLCUQueryRecordRequest::kOperation, "cameraid").size();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        for (const char* pszId : {kGate, kCamera})
            pTree->SetItemCheckById(pszId, false);
        for (const char* pszId : row.ticked)
            ASSERT_TRUE(pTree->SetItemCheckById(pszId, true));
        pPanel->SliceBeginEdit()->setTime(start.addSecs(row.nFrom).time());
        pPanel->SliceEndEdit()->setTime(start.addSecs(row.nTo).time());
        EXPECT_EQ(QStringList{row.told}, SearchTold());
    }
    EXPECT_EQ(nAsked, Asked(CFLCUQueryRecordRequest::kOperation, "cameraid").size()) << "nothing was asked";

    // One channel over 28 s of the picked day: a part of 7 s in each window, from the first.
    pTree->SetItemCheckById(kCamera, true);
    Grid()->SelectWnd(2);
    pPanel->SliceBeginEdit()->setTime(start.time());
    pPanel->SliceEndEdit()->setTime(start.addSecs(28).time());
    QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
    EXPECT_EQ(QStringList{}, SearchTold());
    ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }));
    EXPECT_EQ(0, m_pPage->SelectedWnd()) << "a time slice fills the grid from its first window";
    for (int n = 0; n < 4; ++n) {
        ASSERT_EQ(1u, m_pPage->RowRecords(n).size()) << "window " << n;
        EXPECT_EQ(int64_t(kRecordStart) + 7 * n, m_pPage->RowRecords(n)[0].nBegin) << "window " << n;
        EXPECT_EQ(int64_t(kRecordStart) + 7 * (n + 1), m_pPage->SliceEnd(n)) << "window " << n;
    }
    std::vector<std::string> asked = Asked(CFLCUQueryRecordRequest::kOperation, "cameraid");
    asked.erase(asked.begin(), asked.begin() + long(nAsked));
    EXPECT_EQ(std::vector<std::string>(4, "DEV1$2"), asked) << "one request a window, all of the channel";
    // One query entry in the operation log, for the channel.
    const auto sliceLogs = [&] {
        const std::vector<std::string> texts = Asked(CFLCUOptNotifyRequest::kOperation, "msg1");
        const std::vector<std::string> channels = Asked(CFLCUOptNotifyRequest::kOperation, "channelid");
        std::vector<std::string> logged;
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i] == "Query Record in time Slice")
                logged.push_back(channels[i]);
        return logged;
    };
    ASSERT_TRUE(live_test::WaitFor([&] { return !sliceLogs().empty(); }));
    EXPECT_EQ(std::vector<std::string>{kCamera}, sliceLogs());
    Save("record-query-panel-time-slice-search");
}

// The tags the search brings for its channels are marked on their rows, where the rows hold records.
TEST_F(RecordQueryPanelSim, ASearchMarksItsChannelsTagsOnTheirRows)
{
    m_sim.SetRecordQueryBody(
        RecordBody(2, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    RWSdk::TagInfo tag;
    tag.nSource = 2;
    qstrncpy(tag.szCameraId, kCamera, sizeof tag.szCameraId);
    qstrncpy(tag.szSubject, "gate", sizeof tag.szSubject);
    for (int64_t nTime : {int64_t(kRecordStart) + 10, int64_t(kRecordStart) + 50}) {
        tag.nTagTime = nTime;
        ASSERT_GE(m_pPage->PlaybackComponent()->OperatorTagInfo(tag, QTimePlayBackCtrl::kTagAdd), 0);
    }
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUOperateRecordTagRequest::kOperation, 2));
    ASSERT_NO_FATAL_FAILURE(Query(0));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->TimeLine()->Bar(0)->TagCount() > 0; }));
    EXPECT_EQ(1, m_pPage->TimeLine()->Bar(0)->TagCount()) << "the tag past the records is left off";
    Save("record-query-panel-tag-marks");

    // With the tag manager open for the window, the next search's tags refresh its list too.
    m_pPage->OpenTagManager();
    ASSERT_TRUE(m_pPage->TagList()->isVisible());
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->TagList()->Model()->rowCount() > 0; }));
    m_pPage->TagList()->SetTagList({});
    ASSERT_NO_FATAL_FAILURE(Query(0));
    EXPECT_TRUE(live_test::WaitFor([&] { return m_pPage->TagList()->Model()->rowCount() == 1; }));
    m_pPage->TagList()->hide();
}

// With the local setting for slice placement each tag goes to the window whose
// part of the searched period it falls in: one on a part's end to the next
// window, though both windows' records hold it; one past the period to none.
TEST_F(RecordQueryPanelSim, SlicePlacementPutsEachTagInTheWindowOfItsPart)
{
    m_sim.SetRecordQueryBody(RecordBody(3, {{kRecordStart, kRecordStart + 30}}));
    RWSdk::TagInfo tag;
    tag.nSource = 3;
    qstrncpy(tag.szCameraId, kCamera, sizeof tag.szCameraId);
    qstrncpy(tag.szSubject, "gate", sizeof tag.szSubject);
    const int64_t s = kRecordStart;
    for (int64_t nTime : {s + 7, s + 10, s + 22, s + 50}) {
        tag.nTagTime = nTime;
        ASSERT_GE(m_pPage->PlaybackComponent()->OperatorTagInfo(tag, QTimePlayBackCtrl::kTagAdd), 0);
    }
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUOperateRecordTagRequest::kOperation, 4));
    const QString strIni = GXM::QAppPaths::SettingsFile();
    QDir().mkpath(QFileInfo(strIni).absolutePath());
    {
        QFile file(strIni);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[playback]\nrecordtype=3\n");
    }

    GXM::QQueryRecordCtrl* pPanel = Panel();
    ASSERT_TRUE(live_test::WaitFor([&] { return pPanel->TreeWnd()->FindItemById(kCamera) != nullptr; }));
    Source(3);
    pPanel->TimeSliceBox()->click();
    ASSERT_TRUE(pPanel->IsTimeSlice());
    const QDateTime start = QDateTime::fromSecsSinceEpoch(kRecordStart);
    pPanel->PickDay(start.date());
    ASSERT_EQ(0, m_pPage->SetSplitNum(4));
    ASSERT_TRUE(pPanel->TreeWnd()->SetItemCheckById(kCamera, true));
    pPanel->SliceBeginEdit()->setTime(start.time());
    pPanel->SliceEndEdit()->setTime(start.addSecs(28).time());
    QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
    EXPECT_EQ(QStringList{}, SearchTold());
    ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->TimeLine()->Bar(3)->TagCount() > 0; }));
    const std::vector<int> counts = {
        m_pPage->TimeLine()->Bar(0)->TagCount(), m_pPage->TimeLine()->Bar(1)->TagCount(),
        m_pPage->TimeLine()->Bar(2)->TagCount(), m_pPage->TimeLine()->Bar(3)->TagCount()};
    EXPECT_EQ((std::vector<int>{0, 2, 0, 1}), counts);
    Save("record-query-panel-tag-slices");
}

}  // namespace
