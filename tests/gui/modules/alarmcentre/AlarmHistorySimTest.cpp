// The alarm history as an operator uses it: channels ticked with the mouse in
// the page's tree of the demo site, Search, and the records the alarm server
// keeps, through the SDK's alarm session.
#include <QApplication>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>

#include "AlarmCentreSimFixture.h"
#include "Src/IRWSDKGeneral.h"
#include "cfl/client/CFLCUQueryAlarm.h"
#include "gui/common/QAlarmManageTableView.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/query/QQueryAlarmCtrl.h"
#include "gui/common/query/QQueryCalendarWnd.h"
#include "gui/common/query/QueryTree.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmDealWithDlgEx.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmQueryDlg.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"
#include "gui/support/LiveTestSupport.h"

namespace alarmtest {

namespace {

class AlarmHistorySim : public AlarmCentreSim {
protected:
    void SetUp() override
    {
        AlarmCentreSim::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(live_test::Show(*m_centre, 1200, 700));
        m_centre->OnBtnQueryListClicked();
        m_pHistory = m_centre->History();
        m_pTree = m_pHistory->Panel()->Tree();
    }

    // Clicks the item's check box, its folders opened first, as the operator does.
    void ClickTick(const char* pszId)
    {
        GXM::TreeItem* pItem = m_pTree->FindItemById(pszId);
        ASSERT_NE(nullptr, pItem) << pszId;
        GXM::QDeviceTreeCtrl* pView = m_pTree->TreeCtrl();
        // The folders open at once: a click while one opens animated lands on its picture.
        pView->setAnimated(false);
        if (pItem->parent() != nullptr)
            pView->ExpandToItem(pItem->parent());
        const QModelIndex index = pView->IndexFromItem(pItem);
        pView->scrollTo(index);
        QRect box;
        // The folders open animated: the item is clicked once it stands where it is drawn.
        ASSERT_TRUE(live_test::WaitFor([&] {
            QStyleOptionViewItem option;
            option.initFrom(pView);
            option.rect = pView->visualRect(index);
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
            box = pView->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, pView);
            return !box.isEmpty() && pView->indexAt(box.center()) == index;
        })) << pszId;
        const int nBefore = pItem->GetCheckState();
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        // Two clicks in a row on one spot would make a double click.
        ASSERT_NE(nBefore, pItem->GetCheckState()) << pszId << " took the click";
    }

    QStringList Ticked() const { return GXM::CheckedChannelIds(m_pTree); }
    int Queries() { return m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation); }
    std::string LastQuestion() const
    {
        return m_services->Questions().isEmpty() ? std::string()
                                                 : m_services->Questions().back().strText.toStdString();
    }

    GXM::QAlarmManageAlarmQueryDlg* m_pHistory = nullptr;
    GXM::QDeviceTreeWnd* m_pTree = nullptr;
};

}  // namespace

TEST_F(AlarmHistorySim, TheChannelChecksCountOnlyTickedChannelsAndSendNothingWhenRefused)
{
    const int nAsked = Queries();
    QTest::mouseClick(m_pHistory->QueryButton(), Qt::LeftButton);
    EXPECT_EQ("Please select one channel at least!", LastQuestion());

    // Car Park holds fifteen channels, its bays among them.
    ASSERT_NO_FATAL_FAILURE(ClickTick("001002"));
    EXPECT_EQ(15, Ticked().size());
    QTest::mouseClick(m_pHistory->QueryButton(), Qt::LeftButton);
    EXPECT_EQ("Please select 10 channels at most!", LastQuestion());
    EXPECT_EQ(nAsked, Queries()) << "a refused search sends nothing";
    ASSERT_NO_FATAL_FAILURE(ClickTick("001002"));
    EXPECT_TRUE(Ticked().isEmpty());

    // A device of four cameras and one of two: six channels, searched one after the other,
    // and still ticked when the search is over.
    ASSERT_NO_FATAL_FAILURE(ClickTick("DEMO-NVR-01"));
    ASSERT_NO_FATAL_FAILURE(ClickTick("DEMO-IPC-02"));
    const QStringList six = Ticked();
    ASSERT_EQ(6, six.size()) << six.join(' ').toStdString();
    const int nQuestions = m_services->Questions().size();
    QSignalSpy finished(m_pHistory->Panel(), &GXM::QQueryAlarmCtrl::sgnSearchFinished);
    QTest::mouseClick(m_pHistory->QueryButton(), Qt::LeftButton);
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 1; }, 60000));
    EXPECT_EQ(0, finished[0][0].toInt()) << m_pHistory->Panel()->StatusText().toStdString();
    EXPECT_EQ(nQuestions, m_services->Questions().size()) << LastQuestion();
    EXPECT_EQ(nAsked + 6, Queries());
    EXPECT_EQ(six.join(' ').toStdString(), Ticked().join(' ').toStdString())
        << "the answers leave the operator's ticks";
}

TEST_F(AlarmHistorySim, ABaysLaneIsSearchedAndItsAlarmsFound)
{
    platformsim::SimAlarmServer::Alarm lost = Motion("BAY-LOST-1");
    lost.deviceId = "DEMO-BAY-01";
    lost.channel = 0;
    lost.type = 1;
    lost.message = "Gate In lost its picture";
    ASSERT_EQ(1, m_ads.Push(lost));
    // North Gate > Gate House > North Gate Bay > Gate In.
    ASSERT_NO_FATAL_FAILURE(ClickTick("DEMO-BAY-01$1$0$0"));
    m_pHistory->SetAlarmType(1);
    QSignalSpy finished(m_pHistory->Panel(), &GXM::QQueryAlarmCtrl::sgnSearchFinished);
    QTest::mouseClick(m_pHistory->QueryButton(), Qt::LeftButton);
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 1; }, 60000));
    EXPECT_EQ(0, finished[0][0].toInt()) << m_pHistory->Panel()->StatusText().toStdString();
    GXM::QAlarmTableModel* pRows = m_pHistory->Model();
    ASSERT_EQ(1, pRows->rowCount()) << "the alarm the server keeps for the bay's lane";
    EXPECT_EQ("BAY-LOST-1", pRows->At(0)->m_strAlarmId);
    EXPECT_EQ("DEMO-BAY-01$1$0$0", pRows->At(0)->m_strChnId);
    EXPECT_EQ("DEMO-BAY-01$1$0$0", Ticked().join(' ').toStdString());

    // Off line the table, the search, the period and the handling dialog are greyed and the tree
    // emptied; back, the organisation read again brings the tree with the operator's ticks.
    emit m_pHistory->View()->sgnProcessClicked(0);
    GXM::QAlarmManageAlarmDealWithDlgEx* pDeal = m_pHistory->DealWithDialog();
    ASSERT_TRUE(pDeal != nullptr && pDeal->isVisible());
    GXM::QQueryAlarmCtrl* pPanel = m_pHistory->Panel();
    const std::vector<QWidget*> greyed = {m_pHistory->View(), pPanel->SearchButton(), pPanel->CalendarWnd(),
                                          pDeal->OkButton(), pDeal->TextEdit()};
    ASSERT_EQ(0, m_centre->Disable());
    for (QWidget* pWidget : greyed)
        EXPECT_FALSE(pWidget->isEnabled()) << pWidget->metaObject()->className();
    EXPECT_EQ(nullptr, m_pTree->FindItemById("DEMO-BAY-01$1$0$0"));
    ASSERT_EQ(0, m_centre->Enable());
    for (QWidget* pWidget : greyed)
        EXPECT_TRUE(pWidget->isEnabled()) << pWidget->metaObject()->className();
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    ASSERT_NE(nullptr, pGeneral);
    ASSERT_GT(pGeneral->GetGroup("001", 0, -1), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pTree->FindItemById("DEMO-BAY-01$1$0$0") != nullptr; }));
    EXPECT_EQ("DEMO-BAY-01$1$0$0", Ticked().join(' ').toStdString());
}

}  // namespace alarmtest
