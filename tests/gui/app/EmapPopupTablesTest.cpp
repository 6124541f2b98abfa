// The e-map's tables of popups against the simulator: a live popup closed in any way leaves them at
// once, the ten record popups refuse every further element, and a record query sent while another
// batch runs is told to the operator and always sent again.
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "MediaServers.h"
#include "PostedEvents.h"
#include "ShellModuleTest.h"
#include "cfl/client/CFLCUQueryRecord.h"
#include "gui/app/QEmapModules.h"
#include "gui/common/IPageServices.h"
#include "gui/common/popupplay/QPlaybackCommonCtrl.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/modules/emap/QEmapCtrl.h"
#include "platformsim/SimEmapServer.h"

using namespace GXM;

namespace {

QString Camera(int i)
{
    return QStringLiteral("DEV1$1$0$%1").arg(i);
}

class EmapPopupTables : public apptest::ShellModuleTest {
protected:
    void SetUp() override
    {
        if (!g_bHaveX)
            GTEST_SKIP() << "no Xvfb";
        ASSERT_TRUE(m_bars.Start());
        QString strChannels;
        for (int i = 0; i < 11; ++i)
            strChannels +=
                QStringLiteral("<Channel id=\"%1\" name=\"cam%2\" channelType=\"1\" rights=\"11\"/>")
                    .arg(Camera(i))
                    .arg(i);
        const QString strOrg =
            QStringLiteral(
                "<Organization><Department coding=\"001\" name=\"site\"><Device id=\"DEV1\"/>"
                "</Department><Devices><Device id=\"DEV1\" name=\"dev1\" status=\"1\" type=\"1\" "
                "manufacturer=\"1\"><UnitNodes type=\"1\" index=\"0\" streamType=\"1\">") +
            strChannels + QStringLiteral("</UnitNodes></Device></Devices></Organization>");
        ASSERT_NO_FATAL_FAILURE(StartShellSim("Map-pass", strOrg.toStdString(),
                                              "rtsp://127.0.0.1:" + std::to_string(m_bars.Port()) + "/live"));
        m_emap.SetItems({{"DEV1$1$0$0", "cam0", platformsim::SimEmapServer::kCamera, 200, 200}});
        ASSERT_EQ(0, m_emap.Start());
    }
    void TearDown() override
    {
        m_emap.Stop();
        ShellModuleTest::TearDown();
    }
    void OpenEmap(QKVAClientApp& app, QEmapCtrl*& pPage)
    {
        ASSERT_NO_FATAL_FAILURE(LogInAndOpen(app, 2));
        auto* pModule = dynamic_cast<QEmapModule*>(app.Module("GXM::QEmapCtrl"));
        ASSERT_NE(nullptr, pModule);
        pPage = pModule->Page();
        ASSERT_NE(nullptr, pPage);
        ASSERT_TRUE(apptest::WaitFor([&] { return pPage->PageReady(); }));
    }
    static EMapOpenRecord Record(int nCamera)
    {
        EMapOpenRecord item;
        item.strChannelId = Camera(nCamera);
        item.nSource = 3;
        item.end = QNoDstDateTime::currentDateTime();
        item.begin = item.end.addSecs(-3600);
        item.nScreenX = 100 + 10 * nCamera;
        item.nScreenY = 100;
        return item;
    }

    gui_test::BarsServer m_bars;
    platformsim::SimEmapServer m_emap{m_sim};
};

// Closed by close() (as the window manager closes it), a popup stops its video and leaves the tables
// before anything else runs: an opening of its channel right after it gets a new popup.
TEST_F(EmapPopupTables, ALivePopupClosedAnyWayLeavesTheTablesAtOnce)
{
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    EMapOpenVideo item;
    item.strChannelId = Camera(0);
    ASSERT_EQ(0, pPage->OnOpenVideo(&item, 1));
    ASSERT_EQ(1, pPage->Popups().size());
    QPointer<QRealPlayWnd> pOld = pPage->Popups().first();
    ASSERT_TRUE(apptest::WaitFor([&] { return pOld->FrameCount(0) > 2; }, 60000));
    QSignalSpy closed(pOld.data(), &QRealPlayWnd::SgnCloseRealPlay);
    EXPECT_TRUE(pOld->close());
    EXPECT_EQ(1, closed.count());
    EXPECT_TRUE(pOld->Channels().isEmpty()) << "its video stopped";
    EXPECT_TRUE(pPage->Popups().isEmpty());
    ASSERT_EQ(0, pPage->OnOpenVideo(&item, 1));
    ASSERT_EQ(1, pPage->Popups().size());
    QRealPlayWnd* pNew = pPage->Popups().first();
    EXPECT_NE(pOld.data(), pNew);
    ASSERT_TRUE(apptest::HandledPosted());
    EXPECT_TRUE(pOld.isNull()) << "the owner freed it, later";
    ASSERT_EQ(1, pPage->Popups().size());
    EXPECT_TRUE(pNew->isVisible());
    EXPECT_EQ(QStringList{Camera(0)}, pNew->Channels());
    app.ExitInstance();
}

TEST_F(EmapPopupTables, TenRecordPopupsRefuseEveryElementAndABusyQueryIsSentAgain)
{
    // The platform keeps the record queries unanswered: the first batch stays pending.
    m_sim.SetNoAnswer(CFLCUQueryRecordRequest::kOperation, true);
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    std::vector<EMapOpenRecord> items;
    for (int i = 0; i < 10; ++i)
        items.push_back(Record(i));
    ASSERT_EQ(0, pPage->OnOpenRecord(items.data(), int(items.size())));
    ASSERT_EQ(10, pPage->PlaybackPopups().size());
    EXPECT_EQ("Querying record,please wait!", pPage->PlaybackPopupOf(Camera(0))->CellText(0).toStdString());
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUQueryRecordRequest::kOperation, 1));
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('|').toStdString();

    // At ten, also an element whose channel has its popup is refused, and nothing is queried.
    EMapOpenRecord again = Record(0);
    EXPECT_EQ(0, pPage->OnOpenRecord(&again, 1));
    EXPECT_EQ(QStringList{"The max wnds of Record Played is 10!"}, m_boxes);
    m_boxes.clear();

    // One closed from its button (clicked as the event loop delivers it) leaves the table at once;
    // the owner frees it later.
    QPointer<QPlaybackCommonCtrl> pClosed = pPage->PlaybackPopupOf(Camera(9));
    QToolButton* pButton = pClosed->CloseButton();
    int nLeft = -1;
    QMetaObject::invokeMethod(
        pButton,
        [&, pButton] {
            pButton->click();
            nLeft = pPage->PlaybackPopups().size();
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(apptest::WaitFor([&] { return pClosed.isNull(); }));
    EXPECT_EQ(9, nLeft);
    EXPECT_EQ(nullptr, pPage->PlaybackPopupOf(Camera(9)));

    // The first batch still pending: the operator is told in a plain notice, the batch is cancelled
    // and this one sent; its popup is not told that it queries.
    bool bCancelShown = true;
    app.PageServices().SetAnswerer(guitest::AsOperator([&](QMessageBoxEx& box) {
        m_boxes << box.m_txtMsg->text();
        bCancelShown = GXM::Offers(box.ShownButtons(), GXM::Answer::Cancel);
        return GXM::Answer::Ok;
    }));
    EMapOpenRecord busy = Record(10);
    EXPECT_EQ(0, pPage->OnOpenRecord(&busy, 1));
    EXPECT_EQ(QStringList{"Querying now,cancel or not!"}, m_boxes);
    EXPECT_FALSE(bCancelShown) << "a notice, not a question";
    ASSERT_NE(nullptr, pPage->PlaybackPopupOf(Camera(10)));
    EXPECT_NE("Querying record,please wait!", pPage->PlaybackPopupOf(Camera(10))->CellText(0).toStdString());
    EXPECT_TRUE(m_sim.WaitForCount(CFLCUQueryRecordRequest::kOperation, 2)) << "sent again";
    m_sim.SetNoAnswer(CFLCUQueryRecordRequest::kOperation, false);
    app.ExitInstance();
}

}  // namespace
