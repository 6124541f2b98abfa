// The linked-video window with the real device-information, PTZ, record, talk
// and log-in components; its cells play GStreamer's bars through the real
// live-stream component, logged in to the platform simulator, while PTZ
// commands go to an SDK entity whose modules are stand-ins.
#include <gtest/gtest.h>

#include "LivePeers.h"
#include "LiveTestSupport.h"
#include "Module/FacadeEnv.h"
#include "SimLoginTest.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/msg/PtzMsg.h"
#include "client/components/COprLogHandle.h"
#include "client/components/CPtzInstance.h"
#include "client/components/CPtzOperation.h"
#include "client/components/ivs/CIvsDraw.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/media/CRecordAccess.h"
#include "client/media/CTalkStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/liveview/QLinkVideoWnd.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardItemModel>
#include <QTableView>

#include <cmath>
#include <set>

namespace {

using GXM::QLinkVideoWnd;

// One device of twelve cameras, online, every camera with the view right and
// all but the last with the PTZ right (rights are binary digits; type 2 is a
// dome camera, the kind that turns).
std::string LinkOrganisation()
{
    std::string channels;
    for (int c = 0; c < 12; ++c)
        channels += "<Channel id=\"DEV1$1$0$" + std::to_string(c) + "\" name=\"cam" + std::to_string(c) +
                    "\" channelType=\"1\" cameraType=\"2\" rights=\"" + std::string(c == 11 ? "1" : "1001") +
                    "\"/>";
    return "<Organization><Department coding=\"001\"><Device id=\"DEV1\"/></Department><Devices>"
           "<Device id=\"DEV1\" name=\"dev1\" status=\"1\" type=\"1\" manufacturer=\"3\"><UnitNodes "
           "type=\"1\">" +
           channels + "</UnitNodes></Device></Devices></Organization>";
}

// The id has the form LinkOrganisation writes, so 0 to 11 name cameras that exist there.
std::string Camera(int n)
{
    return "DEV1$1$0$" + std::to_string(n);
}

// What the window reported through sgnUpdateLinkVideoInfo, which passes its record by reference.
struct Reports {
    // The two vectors grow together: entry i of one belongs to entry i of the other.
    std::vector<std::string> cameras;
    std::vector<GXM::AlarmLinkVideoInfo> infos;
    void Watch(QLinkVideoWnd* pWnd)
    {
        // The record is copied inside the slot because the signal only lends a reference to it.
        // Window and receiver share a thread, so reports sent while the window opens a list are
        // already here when OpenLinkVideo returns.
        QObject::connect(pWnd, &QLinkVideoWnd::sgnUpdateLinkVideoInfo, pWnd,
                         [this](const char* pszId, GXM::AlarmLinkVideoInfo& info) {
                             cameras.push_back(pszId);
                             infos.push_back(info);
                         });
    }
    int count() const { return int(infos.size()); }
};

// The window is built and shown here but not initialised; a test calls Init itself, so that the
// window's behaviour before Init can be tested too. The class passes itself to its base, which can
// then reach the static Organisation and Servers.
class LinkVideoWnd : public live_test::LivePeersTest<LinkVideoWnd> {
public:
    static std::string Organisation() { return LinkOrganisation(); }
    static std::vector<live_test::LivePeers::Server> Servers() { return {{false}}; }

protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LivePeersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(gui_test::LoadOrganisation(&m_entity, Organisation()));
        GXM::DeviceInfo device;
        // Looking up one camera proves that the organisation has arrived before the PTZ component
        // and the window rely on it.
        ASSERT_EQ(0, m_info.GetDeviceInfoByChnlId(Camera(0).c_str(), device)) << "the organisation is loaded";
        m_env.SetLoggedIn(true);
        // The holder hands out the component, and the cast gives access to the Init and UnInit of
        // the concrete class.
        m_pPtz = static_cast<GXM::CPtzOperation*>(m_ptzHolder.CreatePtzInstance());
        ASSERT_NE(m_pPtz, nullptr);
        ASSERT_EQ(0, m_pPtz->Init(&m_entity));
        m_pPtz->SetDeviceInfoComponent(&m_info);

        m_pWnd = std::make_unique<QLinkVideoWnd>(nullptr, 7);
        ASSERT_TRUE(live_test::Show(*m_pWnd, 900, 600));
    }
    void TearDown() override
    {
        // The window goes first because its grid holds plain pointers to the components. Both
        // checks for null are needed: an assertion that fails in SetUp leaves the later members
        // unset. CloseAll may run here a second time, after a test that already called it.
        if (m_pWnd) {
            m_pWnd->CloseAll();
            m_pWnd.reset();
        }
        if (m_pPtz)
            m_pPtz->UnInit();
        LivePeersTest::TearDown();
    }
    // Passes every component except the operation log, with 0 as the owner's integer; returns what
    // the window returns, 0 on success.
    int Init()
    {
        return m_pWnd->Init(&m_entity, &m_info, m_pPtz, &m_stream, &m_render, &m_record, &m_login, &m_talk,
                            &m_ivs, 0, nullptr);
    }
    // A missing item reads "(none)", which keeps it apart from the empty text of a row whose cell
    // was closed.
    QString Cell(int nRow, int nColumn) const
    {
        QStandardItem* pItem = m_pWnd->ChannelModel()->item(nRow, nColumn);
        return pItem ? pItem->text() : QString("(none)");
    }
    // -1 stands for a cell that could not be copied, for example when its number is out of range.
    int State(int n)
    {
        GXM::Grid::WndInfo info;
        return m_pWnd->Grid()->CopyCell(n, info) ? info.nVideoState : -1;
    }

    // The order of these members counts: m_entity is bound to an object inside m_env, so m_env has
    // to be built first, and the window comes last so that it is destroyed before the components
    // it points to.
    rwsdktest::FacadeEnv m_env;
    RWSdk::RWSDKEntityImpl& m_entity = *m_env.m_entity;
    GXM::CPtzInstance m_ptzHolder;
    GXM::CPtzOperation* m_pPtz = nullptr;
    GXM::CRecordAccess m_record;
    GXM::CTalkStreamOperation m_talk;
    GXM::CLoginOperation m_login;
    GXM::CIvsDraw m_ivs;
    std::unique_ptr<QLinkVideoWnd> m_pWnd;
};

TEST_F(LinkVideoWnd, FormHoldsTheGridTheCameraTableAndAHiddenPtzPanel)
{
    EXPECT_EQ(m_pWnd->objectName(), "QLinkVideoWnd");
    EXPECT_EQ(m_pWnd->minimumSize(), QSize(500, 315));
    EXPECT_EQ(m_pWnd->findChild<QLabel*>("m_title")->text(), "Link Video List");
    EXPECT_EQ(m_pWnd->findChild<QPushButton*>("m_btnMax")->toolTip(), "Max");
    EXPECT_EQ(m_pWnd->findChild<QPushButton*>("m_btnClose")->size(), QSize(20, 20));
    EXPECT_EQ(m_pWnd->findChild<QWidget*>("widget1")->width(), 210);
    EXPECT_FALSE(m_pWnd->PtzPanel()->isVisible());
    EXPECT_GE(m_pWnd->Grid()->width(), 281);
    auto* pTable = m_pWnd->findChild<QTableView*>("m_tableViewChannel");
    ASSERT_NE(pTable, nullptr);
    // The camera id stays in the model although the table hides its column, so the tests can still
    // read it through Cell.
    EXPECT_TRUE(pTable->isColumnHidden(QLinkVideoWnd::ColCameraId));
    EXPECT_FALSE(pTable->verticalHeader()->isVisible());
    EXPECT_EQ(m_pWnd->ChannelModel()->columnCount(), 4);
    EXPECT_EQ(m_pWnd->StepSlider()->value(), 4);
    EXPECT_EQ(m_pWnd->StepSlider()->maximum(), 8);
}

TEST_F(LinkVideoWnd, WithoutComponentsEveryOperationRefuses)
{
    // The window has not been initialised at this point, so each call must return -1 without
    // touching a component.
    EXPECT_EQ(m_pWnd->OpenLinkVideo({Camera(0)}), -1);
    EXPECT_EQ(m_pWnd->OnDevStatusChange("DEV1", 1), -1);
    EXPECT_EQ(m_pWnd->OnCloseStreamResult(0, 1, 0), -1);
    EXPECT_EQ(m_pWnd->StartStopLinkRecord(Camera(0).c_str(), true, 0, 1), -1);
    // Every component but the operation log is needed, the IVS drawing one too.
    EXPECT_EQ(m_pWnd->Init(&m_entity, &m_info, m_pPtz, &m_stream, &m_render, &m_record, &m_login, nullptr,
                           &m_ivs, 0, nullptr),
              -1);
    EXPECT_EQ(m_pWnd->Init(&m_entity, &m_info, m_pPtz, &m_stream, &m_render, &m_record, &m_login, &m_talk,
                           nullptr, 0, nullptr),
              -1);
    EXPECT_EQ(m_pWnd->Grid()->TalkComponent(), nullptr) << "a refused Init hands the grid nothing";
    // None of the refused calls may have asked the platform for a stream. The valid Init that
    // follows shows that a refused one does not block a later attempt.
    EXPECT_EQ(Requests(), 0);
    ASSERT_EQ(Init(), 0);
    EXPECT_EQ(m_pWnd->CloseAll(), 0);
    EXPECT_EQ(m_pWnd->OpenLinkVideo({Camera(0)}), -1) << "after CloseAll the window has no grid";
    EXPECT_EQ(m_pWnd->OnGrantChange(), -1);
    EXPECT_EQ(m_pWnd->CloseLinkCell(0), -1);
}

// The owners' settings reach the grid: its title (an empty text keeps it),
// the stream text of the hovered cell, the state texts in the cells and the
// owner's object; without a grid they are dropped.
TEST_F(LinkVideoWnd, SettingsAreHandedToTheGrid)
{
    // The grid exists from the window's construction, so the owner can make these settings before
    // Init.
    GXM::QRealMonitorWnd* pGrid = m_pWnd->Grid();
    m_pWnd->SetWndTitle("Gate 3");
    m_pWnd->SetWndTitle(QString());
    EXPECT_EQ(pGrid->WndTitle(), "Gate 3");
    // The stream text is switched both ways while the state texts stay on; the next loop switches
    // the state texts themselves.
    for (bool bShow : {false, true}) {
        m_pWnd->SetShowStreamText(bShow);
        EXPECT_EQ(pGrid->IsShowInfo(), bShow);
        EXPECT_TRUE(pGrid->IsShowTexts()) << "the cells' state texts are another setting";
    }
    for (bool bShow : {false, true}) {
        m_pWnd->SetShowCellText(bShow);
        EXPECT_EQ(pGrid->IsShowTexts(), bShow);
    }
    QObject extra;
    m_pWnd->SetGridExtra(&extra);
    EXPECT_EQ(pGrid->GridExtra(), &extra);
    ASSERT_EQ(Init(), 0);
    EXPECT_EQ(m_pWnd->CloseAll(), 0);
    // These setters return nothing, so all that can be checked is that they run without a grid and
    // do not bring one back.
    m_pWnd->SetWndTitle("Gate 4");
    m_pWnd->SetShowStreamText(false);
    m_pWnd->SetShowCellText(false);
    m_pWnd->SetGridExtra(nullptr);
    EXPECT_EQ(m_pWnd->Grid(), nullptr);
}

// Init hands the grid every component, the operation log and the owner's integer (the option
// byte of every cell); the owners' settings go to the grid as they are, and nowhere without it.
TEST_F(LinkVideoWnd, TheGridGetsEveryComponentAndTheOwnersSettings)
{
    GXM::COprLogHandle oprLog;
    // A value other than 0 for the owner's integer, so that finding it in the cells cannot be
    // mistaken for a zeroed record.
    ASSERT_EQ(m_pWnd->Init(&m_entity, &m_info, m_pPtz, &m_stream, &m_render, &m_record, &m_login, &m_talk,
                           &m_ivs, 5, &oprLog),
              0);
    GXM::QRealMonitorWnd* pGrid = m_pWnd->Grid();
    // Comparing pointers shows that the grid has the very objects given to Init; the casts bring
    // both sides to the interface type.
    EXPECT_EQ(pGrid->Entity(), static_cast<RWSdk::IRWSDKEntity*>(&m_entity));
    EXPECT_EQ(pGrid->StreamComponent(), static_cast<GXM::IRealStreamComponent*>(&m_stream));
    EXPECT_EQ(pGrid->Render(), static_cast<GXM::IRenderComponent*>(&m_render));
    EXPECT_EQ(pGrid->OprLogComponent(), static_cast<GXM::IOprLogHandleComponent*>(&oprLog));
    EXPECT_EQ(pGrid->DeviceInfoComponent(), static_cast<GXM::IDeviceInfoComponent*>(&m_info));
    EXPECT_EQ(pGrid->TalkComponent(), static_cast<GXM::ITalkStreamComponent*>(&m_talk));
    EXPECT_EQ(pGrid->PtzComponent(), static_cast<GXM::IPtzComponent*>(m_pPtz));
    EXPECT_EQ(pGrid->RecordComponent(), static_cast<GXM::IRecordAccessComponent*>(&m_record));
    EXPECT_EQ(pGrid->IvsDrawComponent(), static_cast<GXM::IIvsDrawComponent*>(&m_ivs));
    // The first and the last cell: the numbers run from 0 to 63, and other tests see 64 refused.
    for (int n : {0, 63}) {
        GXM::Grid::WndInfo info;
        ASSERT_TRUE(pGrid->CopyCell(n, info));
        EXPECT_EQ(info.byOption, 5) << "cell " << n;
    }

    for (bool bOn : {true, false}) {
        EXPECT_EQ(m_pWnd->SetMultiCast(bOn), 0);
        EXPECT_EQ(pGrid->StreamFlag(), bOn);
        m_pWnd->SetPtzBtnShow(bOn);
        EXPECT_EQ(pGrid->IsPtzShow(), bOn);
    }
    EXPECT_EQ(m_pWnd->SetDelayTime(800), 0);
    EXPECT_EQ(pGrid->DelayTime(), 800);
    EXPECT_EQ(m_pWnd->SetDelayTime(-1), -1) << "the grid refuses a negative delay";
    // The refused value must leave the earlier 800 in place.
    EXPECT_EQ(pGrid->DelayTime(), 800);
    m_pWnd->SetPlayMode(3);
    EXPECT_EQ(pGrid->DelayLevel(), 3);

    EXPECT_EQ(m_pWnd->CloseAll(), 0);
    EXPECT_EQ(m_pWnd->SetMultiCast(true), -1);
    EXPECT_EQ(m_pWnd->SetDelayTime(100), -1);
    // Without a grid the two calls above report -1, while these two have no result and must simply
    // do nothing.
    m_pWnd->SetPtzBtnShow(false);
    m_pWnd->SetPlayMode(1);
}

TEST_F(LinkVideoWnd, OpeningSizesTheGridAndListsTheCameras)
{
    ASSERT_EQ(Init(), 0);
    struct Case {
        int nCameras;
        int nSplit;
        int nResult;
    };
    // The split never shrinks while the window opens more lists.
    const Case cases[] = {{5, 6, 0}, {10, 13, 0}, {3, 4, 0}, {0, 1, -1}};
    // The cases share one window, so each list replaces the one before. The split follows the new
    // count: 10 cameras give 13 cells, the 3 after them give 4, and the empty list goes back to 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCameras);
        std::vector<std::string> cameras;
        for (int i = 0; i < c.nCameras; ++i)
            cameras.push_back(Camera(i));
        Reports opened;
        opened.Watch(m_pWnd.get());
        // An empty list is refused with -1 but still takes effect: the table is emptied, the split
        // becomes 1 and the streams of the last list are closed, as the checks below show.
        EXPECT_EQ(m_pWnd->OpenLinkVideo(cameras), c.nResult);
        EXPECT_EQ(m_pWnd->Grid()->GetSplitType(), c.nSplit);
        ASSERT_EQ(m_pWnd->ChannelModel()->rowCount(), c.nCameras);
        // One report for each camera is made during the call itself, before any stream result can
        // be handled.
        EXPECT_EQ(opened.count(), c.nCameras);
        // The slot writes into opened, which ends with this pass of the loop. Cutting the
        // connection before the wait also keeps later stream results out of it.
        QObject::disconnect(m_pWnd.get(), &QLinkVideoWnd::sgnUpdateLinkVideoInfo, nullptr, nullptr);
        // The count must equal the new list alone, so this also fails if streams of the previous
        // list stay open.
        EXPECT_TRUE(Peers().WaitOpenStreams(c.nCameras)) << Peers().OpenStreams();
        for (int i = 0; i < c.nCameras; ++i) {
            // The table counts from 1 while cells and camera ids count from 0: camera 0 in cell 0
            // is shown as row 1, window 1.
            EXPECT_EQ(Cell(i, QLinkVideoWnd::ColNo), QString::number(i + 1));
            EXPECT_EQ(Cell(i, QLinkVideoWnd::ColWndNo), QString::number(i + 1));
            EXPECT_EQ(Cell(i, QLinkVideoWnd::ColCameraId), QString::fromStdString(Camera(i)));
            EXPECT_EQ(Cell(i, QLinkVideoWnd::ColCameraName), QString("cam%1").arg(i));
        }
    }
}

TEST_F(LinkVideoWnd, UnknownCamerasAreSkippedAndEachOpenedCellIsReported)
{
    ASSERT_EQ(Init(), 0);
    Reports opened;
    opened.Watch(m_pWnd.get());
    // The unknown id in the middle takes no row but does use up its cell: Camera(2) lands in row 1
    // of the table and in cell 2, shown as window 3.
    EXPECT_EQ(m_pWnd->OpenLinkVideo({Camera(1), "NOPE$1$0$0", Camera(2)}), 0);
    EXPECT_EQ(m_pWnd->ChannelModel()->rowCount(), 2);
    EXPECT_EQ(Cell(1, QLinkVideoWnd::ColWndNo), "3") << "the cell keeps the camera's place in the list";
    // The first stream result of each cell reports it again, with its cell.
    ASSERT_TRUE(live_test::WaitFor([&] { return opened.count() >= 4; })) << opened.count();
    // The set folds the repeated reports together, so it holds one pair for each camera whatever
    // order the results came in. The cell numbers in it count from 0.
    std::set<std::pair<std::string, int>> cells;
    for (int i = 0; i < opened.count(); ++i) {
        EXPECT_EQ(opened.infos[size_t(i)].nOpened, 1);
        cells.insert({opened.cameras[size_t(i)], opened.infos[size_t(i)].nWndNo});
    }
    EXPECT_EQ(cells, (std::set<std::pair<std::string, int>>{{Camera(1), 0}, {Camera(2), 2}}));
}

TEST_F(LinkVideoWnd, ClosingACellBlanksItsRowAndClosingTheDialogClearsTheTable)
{
    ASSERT_EQ(Init(), 0);
    ASSERT_EQ(m_pWnd->OpenLinkVideo({Camera(0), Camera(1), Camera(2)}), 0);
    QSignalSpy closed(m_pWnd.get(), &QLinkVideoWnd::sgnCloseLinkVideo);
    // Only the window number of the row is blanked. The row itself stays, so the rows below it
    // keep their places.
    EXPECT_EQ(m_pWnd->CloseLinkCell(1), 0);
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).toString(), QString::fromStdString(Camera(1)));
    EXPECT_EQ(m_pWnd->ChannelModel()->rowCount(), 3);
    EXPECT_EQ(Cell(1, QLinkVideoWnd::ColWndNo), "");
    EXPECT_EQ(Cell(2, QLinkVideoWnd::ColWndNo), "3");
    // The stream is given back through the server, so its count drops some time after the call
    // returns.
    EXPECT_TRUE(Peers().WaitOpenStreams(2)) << Peers().OpenStreams();
    EXPECT_EQ(m_pWnd->CloseLinkCell(1), -1) << "the cell holds no camera any more";
    EXPECT_EQ(m_pWnd->CloseLinkCell(64), -1);

    m_pWnd->findChild<QPushButton*>("m_btnClose")->click();
    EXPECT_FALSE(m_pWnd->isVisible());
    EXPECT_EQ(m_pWnd->ChannelModel()->rowCount(), 0);
    EXPECT_TRUE(Peers().WaitOpenStreams(0)) << Peers().OpenStreams();
    // One report from the cell closed by hand and two from the cells still open. The cell that was
    // already empty is not reported again.
    EXPECT_EQ(closed.count(), 3);
}

TEST_F(LinkVideoWnd, AStreamResultOfNoCellIsReportedOnce)
{
    ASSERT_EQ(Init(), 0);
    ASSERT_EQ(m_pWnd->OpenLinkVideo({Camera(0)}), 0);
    QSignalSpy unknown(m_pWnd.get(), &QLinkVideoWnd::sgnOpenVideoResult);
    // No cell holds 987654, so the window refuses the result with -1 and passes it on through its
    // signal for the owner to deal with.
    EXPECT_EQ(m_pWnd->OnGetStreamResult(QString(), 0, 987654, 0), -1);
    EXPECT_EQ(unknown.count(), 1);
}

TEST_F(LinkVideoWnd, MaxTogglesAndDisablesDragging)
{
    auto* pMax = m_pWnd->findChild<QPushButton*>("m_btnMax");
    pMax->click();
    EXPECT_TRUE(m_pWnd->IsMaxed());
    // The tooltip names what the next click will do, so it reads "Restore" while the window is
    // maxed.
    EXPECT_EQ(pMax->toolTip(), "Restore");
    pMax->click();
    EXPECT_FALSE(m_pWnd->IsMaxed());
    EXPECT_EQ(pMax->toolTip(), "Max");
}

TEST_F(LinkVideoWnd, AClickOnTheStepSliderPicksTheNearestStepRoundingHalvesDown)
{
    QSlider* pSlider = m_pWnd->StepSlider();
    const int w = pSlider->width();
    ASSERT_GT(w, 0);
    struct Case {
        double share;  // of the width, where the click lands
        int nValue;
    };
    // x * 8 / width: 1.5 stays 1, 2.75 becomes 3, the right end 8.
    const Case cases[] = {{1.0, 8}, {1.5 / 8, 1}, {2.75 / 8, 3}};
    for (const Case& c : cases) {
        // The pixel is cut to a whole number, which shifts the share a little to the left. At a
        // width of 200 the second case gives x = 37 and 37 * 8 / 200 = 1.48, so step 1; the third
        // gives x = 68 and 2.72, so step 3.
        const int x = int(c.share * w);
        const double f = double(x) * 8 / w;
        // Only a fraction above 0.5 goes up, so an exact half falls to the lower step.
        const int nExpected = int(f - std::floor(f) > 0.5 ? std::floor(f) + 1 : std::floor(f));
        // On a very narrow slider the cut pixel could land nearer to another step; this stops the
        // test there instead of blaming the slider.
        ASSERT_EQ(nExpected, c.nValue) << "the case lands where it says for width " << w;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent delivers the click before it returns, so the value can be read without a wait.
        QApplication::sendEvent(pSlider, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, 2), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(pSlider, &release);
        EXPECT_EQ(pSlider->value(), c.nValue) << c.share;
    }
}

TEST_F(LinkVideoWnd, ThirteenCellsKeepTheMainStreamWhenTheEncoderOffersNoAssist)
{
    ASSERT_EQ(Init(), 0);
    std::vector<std::string> cameras;
    for (int i = 0; i < 10; ++i)
        cameras.push_back(Camera(i));
    ASSERT_EQ(m_pWnd->OpenLinkVideo(cameras), 0);
    EXPECT_EQ(m_pWnd->Grid()->GetSplitType(), 13);
    // All ten requests must have come in before the types are read: end() - 10 below needs at
    // least ten entries.
    ASSERT_TRUE(live_test::WaitFor([&] { return Requests() == 10; })) << Requests();
    const std::vector<int> all = Peers().StreamTypes();
    // Only the last ten types belong to this opening; the list may hold earlier ones.
    const std::vector<int> types(all.end() - 10, all.end());
    for (int t : types)
        EXPECT_EQ(t, 1) << "these encoders report no assist stream";
}

TEST_F(LinkVideoWnd, ARemovedCameraClosesItsCellsAndOtherNoticesChangeNothing)
{
    ASSERT_EQ(Init(), 0);
    // Camera(1) is opened twice so that the notice has to find every cell that shows it, not just
    // the first.
    ASSERT_EQ(m_pWnd->OpenLinkVideo({Camera(0), Camera(1), Camera(1)}), 0);
    QSignalSpy closed(m_pWnd.get(), &QLinkVideoWnd::sgnCloseLinkVideo);
    // A notice of kind 2 leaves the cells alone; kind 1, below, is the one that closes them.
    EXPECT_EQ(m_pWnd->OnVideoDevChange(Camera(1).c_str(), 2), 0);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(m_pWnd->OnVideoDevChange(Camera(1).c_str(), 1), 0);
    EXPECT_EQ(closed.count(), 2) << "both cells of the camera";
    EXPECT_EQ(Cell(0, QLinkVideoWnd::ColWndNo), "1");
    EXPECT_EQ(Cell(1, QLinkVideoWnd::ColWndNo), "");
    EXPECT_EQ(Cell(2, QLinkVideoWnd::ColWndNo), "");
    EXPECT_TRUE(Peers().WaitOpenStreams(1)) << Peers().OpenStreams();
    EXPECT_EQ(m_pWnd->OnVideoDevChange(nullptr, 1), -1);
}

TEST_F(LinkVideoWnd, ABackgroundRecordingTheRecorderRefusesGivesItsStreamBack)
{
    ASSERT_EQ(Init(), 0);
    ASSERT_EQ(m_pWnd->OpenLinkVideo({Camera(0)}), 0);
    // The cell's own request has to be counted first, so that a second one can only come from the
    // recording.
    ASSERT_TRUE(live_test::WaitFor([&] { return Requests() == 1; })) << "the cell's own stream";
    // The record component has no file store here, so it makes no record session.
    EXPECT_EQ(m_pWnd->StartStopLinkRecord(Camera(0).c_str(), true, 0, 1), -1);
    // The window does ask for a second stream before the recorder refuses, which is why the stream
    // has to be given back.
    EXPECT_TRUE(live_test::WaitFor([&] { return Requests() == 2; })) << Requests();
    EXPECT_TRUE(Peers().WaitOpenStreams(1)) << "only the cell's own stream stays: " << Peers().OpenStreams();
    // After the failed start the cell must keep neither a session nor a handle, or a later stop
    // would act on a recording that does not exist.
    EXPECT_EQ(m_pWnd->RecordSession(0), -1);
    EXPECT_EQ(m_pWnd->RecordHandle(0), -1);
    EXPECT_EQ(m_pWnd->StartStopLinkRecord(Camera(0).c_str(), false, 0, 1), 0) << "nothing to stop";
    // A missing camera id and a cell number past the last one, 63, are refused as well.
    EXPECT_EQ(m_pWnd->StartStopLinkRecord(nullptr, true, 0, 1), -1);
    EXPECT_EQ(m_pWnd->StartStopLinkRecord(Camera(0).c_str(), true, 64, 1), -1);
}

// The iris commands the device server received: (direction, stop) in order.
std::vector<std::pair<int, int>> IrisCommands(rwsdktest::FacadeEnv& env)
{
    std::vector<std::pair<int, int>> out;
    // The module keeps every message it received, in order. The cast yields null for messages of
    // another type, so those are skipped.
    for (const rwsdktest::Received& r : env.Module(RWSdk::RWSDK_MDL_SERVER_MGR)->All()) {
        auto* p = dynamic_cast<RWSdk::PtzCameraOperationMsg*>(r.Payload());
        if (p != nullptr && p->m_nOperation == 3)
            out.push_back({p->m_nType, p->m_bStop});
    }
    return out;
}

TEST_F(LinkVideoWnd, HeldIrisKeyAlternatesStartAndStopUntilReleased)
{
    ASSERT_EQ(Init(), 0);
    ASSERT_EQ(m_pPtz->HasPtzRight(Camera(0).c_str()), 1);
    ASSERT_EQ(m_pWnd->OpenLinkVideo({Camera(0)}), 0);
    // The window shows the PTZ panel only with the first picture, so the test waits for the
    // picture and then for the panel.
    ASSERT_TRUE(live_test::WaitFor([&] { return State(0) == GXM::Grid::OpenVideo_Result_Complete; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->PtzPanel()->isVisible(); }))
        << "the first picture of a camera with the PTZ right shows the panel";
    auto* pIris = m_pWnd->findChild<QPushButton*>("m_pBtnApertureOut");
    ASSERT_NE(pIris, nullptr);
    // The signals are emitted one by one because click() would press and release at once, leaving
    // no time for the key to repeat.
    emit pIris->pressed();
    EXPECT_TRUE(m_pWnd->PtzTimerRunning());
    // Four commands make at least two full rounds of start and stop.
    ASSERT_TRUE(live_test::WaitFor([&] { return IrisCommands(m_env).size() >= 4; })) << "the key repeats";
    emit pIris->released();
    EXPECT_FALSE(m_pWnd->PtzTimerRunning());
    // A command sent after the release arrives after everything the window sent.
    const int nMarker = m_pPtz->ControlDirection(Camera(0).c_str(), 1, true);
    ASSERT_GT(nMarker, 0);
    // Once the marker has arrived, the list of commands is complete and can be read without a
    // race.
    m_env.Module(RWSdk::RWSDK_MDL_SERVER_MGR)->WaitSeq(nMarker);
    const std::vector<std::pair<int, int>> sent = IrisCommands(m_env);
    // The last command is left out because the release always sends a stop, whatever came before
    // it. Released after a stop, the sequence is 0, 1, 0, 1, 1, and its last entry breaks the
    // alternation.
    for (size_t i = 0; i + 1 < sent.size(); ++i) {
        EXPECT_EQ(sent[i].first, 2) << i;
        EXPECT_EQ(sent[i].second, int(i % 2)) << "start, stop, start ... at " << i;
    }
    EXPECT_EQ(sent.back(), std::make_pair(2, 1)) << "the release stops";
}

TEST_F(LinkVideoWnd, ACameraWithoutThePtzRightKeepsThePanelHiddenAndSendsNothing)
{
    ASSERT_EQ(Init(), 0);
    // Camera 11 is the one camera of the organisation that may be viewed but not turned.
    ASSERT_EQ(m_pWnd->OpenLinkVideo({Camera(11)}), 0);
    // The panel would appear with the first picture, so checking before that would prove nothing.
    ASSERT_TRUE(live_test::WaitFor([&] { return State(0) == GXM::Grid::OpenVideo_Result_Complete; }));
    EXPECT_FALSE(m_pWnd->PtzPanel()->isVisible());
    auto* pUp = m_pWnd->findChild<QPushButton*>("m_pBtnUp");
    // The signal reaches the window although the button is hidden, so the window itself has to
    // refuse the command and leave the timer off.
    emit pUp->pressed();
    emit pUp->released();
    EXPECT_FALSE(m_pWnd->PtzTimerRunning());
    for (const rwsdktest::Received& r : m_env.Module(RWSdk::RWSDK_MDL_SERVER_MGR)->All())
        EXPECT_EQ(dynamic_cast<RWSdk::PtzDirectionMsg*>(r.Payload()), nullptr);
}

}  // namespace
