// The e-map as the shell opens it from its tile: logged in to the simulator,
// whose CMS names its e-map server; the server's page draws the plan with the
// site's cameras, a double click on one opens a popup playing its live video
// (GStreamer's colour bars through media transit), and device states and
// alarms reach the page.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QWindow>
#include "cfl/client/CFLCUMessage.h"

#include <QTableWidget>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include "../modules/liveview/LogLines.h"
#include "AppTestSupport.h"
#include "LiveTestSupport.h"
#include "MediaServers.h"
#include "PostedEvents.h"
#include "ShellModuleTest.h"
#include "TestPageServices.h"
#include "audio/AudioBackend.h"
#include "audio/WavFileBackend.h"
#include "cfl/client/CFLCUPtzArrange.h"
#include "cfl/client/CFLCUStartTalk.h"
#include "client/components/AlarmLinkInfo.h"
#include "client/components/ivs/IIvsDrawComponent.h"
#include "gui/app/QAnprPopups.h"
#include "gui/app/QEmapModules.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonCtrl/QEmapTVMatrixWnd.h"
#include "gui/common/QCommonCtrl/QPlaybackProgressBar.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QTalkMediaTranDlg.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/listeners/QAlarmListener.h"
#include "gui/common/listeners/QDeviceInfoListener.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/popupplay/QComPlaybackBtn.h"
#include "gui/common/popupplay/QMultiPlaybackCommonctrl.h"
#include "gui/common/popupplay/QPlaybackCommonCtrl.h"
#include "gui/common/popupvideo/QRealPlayBtnMgr.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "gui/common/webhost/QWebHost.h"
#include "gui/modules/anpr/QAnprCarQueryCtrl.h"
#include "gui/modules/emap/QEmapCtrl.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"
#include "gui/modules/tvwall/QTVMatrixTaskCtrl.h"
#include "gui/modules/tvwall/QTVStepTable.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimEmapServer.h"
#include "platformsim/SimTvWallDemo.h"
#include "support/Process.h"
#include "wbl/md5/DMD5.h"

using namespace GXM;

namespace {

constexpr char kCam0[] = "DEV1$1$0$0";
constexpr char kCam1[] = "DEV1$1$0$1";
const QPoint kAt0(200, 200);
const QPoint kAt1(500, 200);

class EmapShell : public apptest::ShellModuleTest {
protected:
    void SetUp() override
    {
        if (!g_bHaveX)
            GTEST_SKIP() << "no Xvfb";
        ASSERT_TRUE(m_bars.Start()) << "the test camera runs";
        ASSERT_NO_FATAL_FAILURE(StartShellSim("Map-pass", apptest::kTwoCameraSite,
                                              "rtsp://127.0.0.1:" + std::to_string(m_bars.Port()) + "/live"));
        m_emap.SetItems({{kCam0, "cam0", platformsim::SimEmapServer::kCamera, kAt0.x(), kAt0.y()},
                         {kCam1, "cam1", platformsim::SimEmapServer::kCamera, kAt1.x(), kAt1.y()}});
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
        // The page may call in before its plan has loaded; till then the loading
        // notice covers the map and takes the clicks.
        ASSERT_TRUE(apptest::WaitFor([&] { return pPage->PageReady() && pPage->StatusText().isEmpty(); }))
            << pPage->PageUrl().toStdString() << ": " << pPage->StatusText().toStdString();
    }

    static QString Js(QEmapCtrl* pPage, const QString& strScript)
    {
        return pPage->WebHost()->CallJavaScritp(strScript).toString();
    }
    static QString MarkClass(QEmapCtrl* pPage, const char* pszId)
    {
        return Js(pPage, QStringLiteral("markClass('%1')").arg(QLatin1String(pszId)));
    }
    static QImage Shot(QEmapCtrl* pPage, const QString& strName)
    {
        const QImage image = pPage->WebHost()->View()->grab().toImage();
        QDir().mkpath(KVA_ARTEFACT_DIR);
        image.save(QString(KVA_ARTEFACT_DIR) + "/" + strName + ".png");
        return image;
    }
    // A double click as the window system delivers it: press, release, press, release.
    static void DoubleClick(QWidget* pView, QPoint at)
    {
        QWindow* pWindow = pView->window()->windowHandle();
        ASSERT_NE(nullptr, pWindow);
        QTest::mouseDClick(pWindow, Qt::LeftButton, Qt::NoModifier, pView->mapTo(pView->window(), at));
    }
    static void RightClick(QWidget* pView, QPoint at)
    {
        QWindow* pWindow = pView->window()->windowHandle();
        ASSERT_NE(nullptr, pWindow);
        QTest::mouseClick(pWindow, Qt::RightButton, Qt::NoModifier, pView->mapTo(pView->window(), at));
    }
    // The marker's fill, a few pixels inside its border.
    static QColor Marker(const QImage& image, QPoint at) { return image.pixelColor(at + QPoint(0, -6)); }

    gui_test::BarsServer m_bars;
    platformsim::SimEmapServer m_emap{m_sim};
};

TEST_F(EmapShell, TheMapShowsTheCamerasAndADoubleClickOpensTheirLiveVideo)
{
    const auto low32 = [] { return quint32(quint64(QDateTime::currentMSecsSinceEpoch()) & 0xFFFFFFFFu); };
    const quint32 nBefore = low32();
    live_test::LogLines log;
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    const quint32 nAfter = low32();

    // The page was asked for with the user's token, which the server accepted, and the time in
    // milliseconds (its low 32 bits).
    const std::string token = wbl::DMD5::HexDigest(std::string("admin:map:Map-pass"));
    const std::string strAsk = "/emap?loginName=admin&loginPass=" + token + "&time=";
    bool bTokenSeen = false;
    for (const std::string& request : m_emap.Requests()) {
        if (request.rfind(strAsk, 0) != 0)
            continue;
        bTokenSeen = true;
        const quint32 nTime = QString::fromStdString(request.substr(strAsk.size())).toUInt();
        if (nBefore <= nAfter) {  // the 32 bits did not wrap meanwhile
            EXPECT_TRUE(nBefore <= nTime && nTime <= nAfter) << nBefore << " " << nTime << " " << nAfter;
        }
    }
    EXPECT_TRUE(bTokenSeen);
    EXPECT_EQ(0, m_emap.Refused());
    // The address is logged, the token's value left out.
    const std::string strLogged = log.Line("e-map page http");
    EXPECT_NE(std::string::npos, strLogged.find("/emap?loginName=admin&loginPass=&time=")) << strLogged;
    EXPECT_TRUE(pPage->StatusText().isEmpty()) << pPage->StatusText().toStdString();

    // Both cameras are on the plan, on line (green), as the page was told.
    ASSERT_TRUE(apptest::WaitFor([&] { return MarkClass(pPage, kCam1) == "dev k1"; }))
        << MarkClass(pPage, kCam1).toStdString();
    QImage plan = Shot(pPage, "emap-plan");
    EXPECT_TRUE(apptest::Near(Marker(plan, kAt0), QColor(0x30, 0xa4, 0x6c)));
    EXPECT_TRUE(apptest::Near(Marker(plan, kAt1), QColor(0x30, 0xa4, 0x6c)));

    // A double click on the first camera opens a popup playing it.
    auto* pView = qobject_cast<QWebView*>(pPage->WebHost()->View());
    ASSERT_NO_FATAL_FAILURE(DoubleClick(pView, kAt0));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().size() == 1; }))
        << "a popup opens; the page called " << Js(pPage, "seen.join('|')").toStdString();
    QRealPlayWnd* pPopup = pPage->Popups().first();
    EXPECT_EQ(QSize(QRealPlayWnd::kWidth, QRealPlayWnd::kHeight), pPopup->size());
    EXPECT_EQ(QStringList{kCam0}, pPopup->Channels());
    EXPECT_EQ("cam0", pPopup->Title().toStdString());
    ASSERT_TRUE(apptest::WaitFor([&] { return pPopup->FrameCount(0) > 5; }, 60000)) << "the camera plays";
    const QImage cell = pPopup->Cell(0)->grab().toImage();
    cell.save(QString(KVA_ARTEFACT_DIR) + "/emap-popup-cell.png");
    const QImage popup = pPopup->grab().toImage();
    popup.save(QString(KVA_ARTEFACT_DIR) + "/emap-popup.png");
    EXPECT_TRUE(apptest::Near(popup.pixelColor(QRealPlayWnd::kWidth / 2, 3), QColor(0x2b, 0x2d, 0x31)))
        << "the popup's frame is drawn in the panel colour";
    EXPECT_TRUE(live_test::ShowsBars(cell));
    // A double click on its title row fills the screen's available area; another puts it back at the
    // point it opened at, with its first size, wherever the operator had taken it.
    const QRect placed = pPopup->geometry();
    EXPECT_EQ(QSize(QRealPlayWnd::kMinWidth, QRealPlayWnd::kMinHeight), pPopup->minimumSize());
    pPopup->setGeometry(placed.translated(30, 20).adjusted(0, 0, 40, 30));
    QTest::mouseDClick(pPopup, Qt::LeftButton, {}, QPoint(QRealPlayWnd::kWidth / 2, 8));
    EXPECT_NE(placed.size(), pPopup->size());
    QTest::mouseDClick(pPopup, Qt::LeftButton, {}, QPoint(QRealPlayWnd::kWidth / 2, 8));
    EXPECT_EQ(placed, pPopup->geometry());
    // A double click in a cell takes the grid to the whole screen, the popup staying as it is; Escape
    // in the grid brings it back, Escape in it once more takes it there again, and hiding the popup
    // takes it back into the popup.
    QWidget* pCell = pPopup->Cell(0);
    const QRect cellHome = pCell->geometry();
    QTest::mouseDClick(pCell, Qt::LeftButton, {}, pCell->rect().center());
    ASSERT_TRUE(pPopup->IsGridFullScreen());
    EXPECT_TRUE(pPopup->Grid()->isFullScreen());
    EXPECT_EQ(placed, pPopup->geometry());
    EXPECT_TRUE(pPopup->BtnMgr()->isVisible()) << "the bar goes with the grid";
    QSignalSpy keys(pPopup, &QRealPlayWnd::SgnSendMessToMap);
    QTest::keyClick(pPopup->Grid(), Qt::Key_Up);
    ASSERT_EQ(1, keys.count()) << "Up in the full-screen grid goes to the page";
    EXPECT_EQ(38, keys.first().first().toInt());
    QTest::keyClick(pPopup->Grid(), Qt::Key_Escape);
    EXPECT_FALSE(pPopup->IsGridFullScreen());
    ASSERT_TRUE(apptest::WaitFor([&] { return pCell->geometry() == cellHome; }))
        << "the layout gives the grid its place back";
    EXPECT_TRUE(pPopup->isVisible());
    QTest::keyClick(pPopup->Grid(), Qt::Key_Escape);
    EXPECT_TRUE(pPopup->IsGridFullScreen());
    pPopup->hide();
    EXPECT_FALSE(pPopup->IsGridFullScreen());
    EXPECT_FALSE(pPopup->Grid()->isVisible());
    pPopup->show();
    // The PTZ-button setting is kept; the popup has no buttons over its video for it, and its PTZ
    // panel stays.
    EXPECT_TRUE(pPage->PtzBtnShow());
    EXPECT_TRUE(pPopup->PtzPanel()->isVisible());
    pPage->SetPtzBtnShow(false);
    EXPECT_FALSE(pPage->PtzBtnShow());
    EXPECT_TRUE(pPopup->PtzPanel()->isVisible());
    pPage->SetPtzBtnShow(true);
    // The popup goes and comes with the page.
    ASSERT_TRUE(pPopup->isVisible());
    pPage->hide();
    EXPECT_FALSE(pPopup->isVisible());
    pPage->show();
    EXPECT_TRUE(pPopup->isVisible());

    // A second double click on the same camera raises that popup, no second one.
    ASSERT_NO_FATAL_FAILURE(DoubleClick(pView, kAt0));
    ASSERT_TRUE(apptest::WaitFor([&] { return Js(pPage, "seen.join('|')").count("openVedio") == 2; }))
        << "the page asks again; it called " << Js(pPage, "seen.join('|')").toStdString();
    ASSERT_TRUE(apptest::HandledPosted()) << "the page's call is handled";
    EXPECT_EQ(1, pPage->Popups().size());

    // An alarm of the second camera, from the alarm component's thread, turns it red.
    std::thread([&] {
        AlarmLinkInfo alarm;
        alarm.sourceId = kCam1;
        alarm.sourceName = "cam1's motion";
        alarm.alarmType = 1;
        alarm.alarmState = 1;
        alarm.alarmTime = 1767000000;
        pPage->OnAlarmNotify(&alarm);
    }).join();
    ASSERT_TRUE(apptest::WaitFor([&] { return MarkClass(pPage, kCam1).contains("alarm"); }));
    plan = Shot(pPage, "emap-alarm");
    EXPECT_TRUE(apptest::Near(Marker(plan, kAt1), QColor(0xe5, 0x48, 0x4d)));
    EXPECT_TRUE(apptest::Near(Marker(plan, kAt0), QColor(0x30, 0xa4, 0x6c)));

    // The CMS says the device went off line: its cameras turn grey on the plan, and the open popup
    // stops its camera and says why, keeping it.
    EXPECT_GE(m_sim.PushDeviceStatus("DEV1", 2), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return MarkClass(pPage, kCam0).contains("off"); }))
        << MarkClass(pPage, kCam0).toStdString();
    ASSERT_TRUE(apptest::WaitFor([&] { return pPopup->CellNote(0) == "Device is offline"; }))
        << pPopup->CellNote(0).toStdString();
    EXPECT_EQ(QStringList{kCam0}, pPopup->Channels());
    EXPECT_EQ(-1, pPopup->SwitchSound(0)) << "the cell plays nothing";

    // The popup's close button closes it; an off-line camera's popup says so in its cell and plays nothing.
    QTest::mouseClick(pPopup->CloseButton(), Qt::LeftButton);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(DoubleClick(pView, kAt0));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().size() == 1; }));
    pPopup = pPage->Popups().first();
    EXPECT_EQ("Device is offline", pPopup->CellNote(0).toStdString());
    EXPECT_EQ("cam0", pPopup->Title().toStdString());
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('|').toStdString();
    // The popup decided not to play as it opened: nothing was asked for.
    EXPECT_EQ(0, pPopup->FrameCount(0));
    pPopup->grab().save(QString(KVA_ARTEFACT_DIR) + "/emap-popup-offline.png");
    // Back on line, the popup plays the camera again by itself; a double click keeps the one popup.
    EXPECT_GE(m_sim.PushDeviceStatus("DEV1", 1), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return !MarkClass(pPage, kCam0).contains("off"); }));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPopup->FrameCount(0) > 5; }, 60000))
        << "the camera plays again";
    EXPECT_TRUE(pPopup->CellNote(0).isEmpty());
    ASSERT_NO_FATAL_FAILURE(DoubleClick(pView, kAt0));
    ASSERT_TRUE(apptest::WaitFor([&] { return Js(pPage, "seen.join('|')").count("openVedio") == 4; }))
        << Js(pPage, "seen.join('|')").toStdString();
    ASSERT_TRUE(apptest::HandledPosted());
    EXPECT_EQ(1, pPage->Popups().size());
    EXPECT_TRUE(pPopup->CellNote(0).isEmpty());

    // Up and Down in the popup go to the page.
    QTest::keyClick(pPopup, Qt::Key_Up);
    QTest::keyClick(pPopup, Qt::Key_Down);
    QTest::keyClick(pPopup, Qt::Key_Escape);
    EXPECT_TRUE(pPopup->isVisible()) << "Escape does not close the popup";
    EXPECT_TRUE(Js(pPage, "seen.join('|')").contains("downKeyHandle:38"));
    EXPECT_TRUE(Js(pPage, "seen.join('|')").contains("downKeyHandle:40"));

    // The platform lost: the popup stays, its cell saying so; back, it plays again.
    EXPECT_EQ(0, pPage->Disable());
    EXPECT_EQ(1, pPage->Popups().size());
    EXPECT_EQ("CMS is offLine", pPopup->CellNote(0).toStdString());
    EXPECT_TRUE(pPopup->Channels().isEmpty());
    pPopup->grab().save(QString(KVA_ARTEFACT_DIR) + "/emap-popup-cms-offline.png");
    EXPECT_EQ(0, pPage->Enable());
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->PageReady(); }));
    EXPECT_EQ(QStringList{kCam0}, pPopup->Channels());
    EXPECT_TRUE(pPopup->CellNote(0).isEmpty());
    const int nFrames = pPopup->FrameCount(0);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPopup->FrameCount(0) > nFrames + 5; }, 60000))
        << "it plays again";

    // The rights change: the popup opens its camera again with the right checked; without the view
    // right it says so, and the right given back plays it again.
    ASSERT_TRUE(m_sim.SetChannelRights(kCam0, 0));
    ASSERT_GE(m_sim.PushOrganisation(), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPopup->CellNote(0) == "No device right"; }))
        << pPopup->CellNote(0).toStdString();
    EXPECT_TRUE(pPopup->Channels().isEmpty());
    ASSERT_TRUE(m_sim.SetChannelRights(kCam0, 1));
    ASSERT_GE(m_sim.PushOrganisation(), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPopup->Channels() == QStringList{kCam0}; }))
        << pPopup->CellNote(0).toStdString();
    const int nGranted = pPopup->FrameCount(0);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPopup->FrameCount(0) > nGranted + 5; }, 60000))
        << "it plays once more";
    EXPECT_TRUE(pPopup->CellNote(0).isEmpty());

    // Leaving the e-map logs the page out, and says so without the token.
    pPage->CloseAll();
    EXPECT_TRUE(Js(pPage, "seen.join('|')").contains("logOut:{"))
        << Js(pPage, "seen.join('|')").toStdString();
    EXPECT_EQ(1, log.Count(wbl::DPrintLog::LEVEL_INFO, "e-map page: admin logs out"));
    EXPECT_EQ("", log.Line(token)) << "the token is never logged";
    EXPECT_EQ("", log.Line("Map-pass")) << "nor the password";
    app.ExitInstance();
}

// Ten popups at most: the eleventh camera of one "openVedio" is refused with
// the limit. The cameras linked to an alarm host's channel open beyond it, in
// one popup named after the channel; a camera channel has no links to open,
// and an alarm host's channel without links is told so.
TEST_F(EmapShell, TenLivePopupsAtMostAndAChannelWithoutLinkedCamerasIsTold)
{
    QString strChannels;
    QString strOthers;
    for (int i = 0; i < 11; ++i)
        strChannels +=
            QStringLiteral("<Channel id=\"DEV1$1$0$%1\" name=\"cam%1\" channelType=\"1\" rights=\"11\"/>")
                .arg(i);
    // The last of these the user may not watch.
    for (int i = 0; i < 6; ++i)
        strOthers +=
            QStringLiteral("<Channel id=\"DEV2$1$0$%1\" name=\"other%1\" channelType=\"1\" rights=\"%2\"/>")
                .arg(i)
                .arg(i == 5 ? 0 : 11);
    // The second camera device is another maker's (2); the alarm host's first channel is linked to its
    // six cameras, its second to none.
    ASSERT_TRUE(m_sim.SetOrganisation(
        (QStringLiteral(
             "<Organization><Department coding=\"001\" name=\"site\"><Device id=\"DEV1\"/>"
             "<Device id=\"DEV2\"/><Device id=\"AH1\"/></Department>"
             "<Devices><Device id=\"DEV1\" name=\"dev1\" status=\"1\" type=\"1\" manufacturer=\"1\">"
             "<UnitNodes type=\"1\" index=\"0\" streamType=\"1\">") +
         strChannels +
         QStringLiteral("</UnitNodes></Device>"
                        "<Device id=\"DEV2\" name=\"dev2\" status=\"1\" type=\"1\" manufacturer=\"2\">"
                        "<UnitNodes type=\"1\" index=\"0\" streamType=\"1\">") +
         strOthers +
         QStringLiteral("</UnitNodes></Device>"
                        "<Device id=\"AH1\" name=\"host\" status=\"1\" type=\"196609\" manufacturer=\"1\">"
                        "<UnitNodes type=\"3\" index=\"0\">"
                        "<Channel id=\"AH1$3$0$0\" name=\"zone0\" channelType=\"3\" rights=\"11\"/>"
                        "<Channel id=\"AH1$3$0$1\" name=\"zone1\" channelType=\"3\" rights=\"11\"/>"
                        "</UnitNodes></Device></Devices></Organization>"))
            .toStdString()));
    {
        std::string strLinks =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ResourceBandInfo>"
            "<Device id=\"AH1$3$0$0\" type=\"3\">";
        for (int i = 0; i < 6; ++i)
            strLinks += "<link id=\"DEV2$1$0$" + std::to_string(i) + "\" type=\"1\"/>";
        strLinks += "</Device></ResourceBandInfo>";
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        m_sim.Groups().linkedResources = strLinks;
    }
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    QStringList elements;
    for (int i = 0; i < 11; ++i)
        elements << QStringLiteral("{channelId: 'DEV1$1$0$%1'}").arg(i);
    Js(pPage, QStringLiteral("client('openVedio', JSON.stringify({array: [%1]}))").arg(elements.join(',')));
    ASSERT_TRUE(apptest::WaitFor([&] { return !m_boxes.isEmpty(); })) << pPage->Popups().size();
    EXPECT_EQ(QStringList{"The max wnds of Video Played is 10!"}, m_boxes);
    EXPECT_EQ(10, pPage->Popups().size());
    QSet<QPair<int, int>> places;
    for (QRealPlayWnd* pPopup : pPage->Popups()) {
        EXPECT_NE(QStringList{"DEV1$1$0$10"}, pPopup->Channels());
        places.insert({pPopup->x(), pPopup->y()});
    }
    EXPECT_EQ(10, places.size()) << "the popups of one command are tiled";

    // A camera channel has no links: nothing opens and nothing is said.
    m_boxes.clear();
    Js(pPage, "client('OnOpenLinkVideo', JSON.stringify({array: [{channelId: 'DEV1$1$0$3'}]}))");
    ASSERT_TRUE(apptest::HandledPosted());
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('|').toStdString();
    EXPECT_EQ(10, pPage->Popups().size());
    // An alarm host's channel without links is told so.
    Js(pPage, "client('OnOpenLinkVideo', JSON.stringify({array: [{channelId: 'AH1$3$0$1'}]}))");
    ASSERT_TRUE(apptest::WaitFor([&] { return !m_boxes.isEmpty(); }));
    EXPECT_EQ(QStringList{"No Linking Camera!"}, m_boxes);
    // The linked cameras open past the ten: the first four in their order, each for its maker.
    m_boxes.clear();
    Js(pPage,
       "client('OnOpenLinkVideo', JSON.stringify({array: [{channelId: 'AH1$3$0$0', screenX: 250, screenY: "
       "150}]}))");
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().size() == 11; }))
        << m_boxes.join('|').toStdString();
    QRealPlayWnd* pLinked = nullptr;
    for (QRealPlayWnd* pPopup : pPage->Popups())
        if (pPopup->LinkSource() == "AH1$3$0$0")
            pLinked = pPopup;
    ASSERT_NE(nullptr, pLinked);
    EXPECT_EQ((QStringList{"DEV2$1$0$0", "DEV2$1$0$1", "DEV2$1$0$2", "DEV2$1$0$3"}), pLinked->Channels());
    EXPECT_EQ(4, pLinked->ShownCells());
    EXPECT_EQ("zone0", pLinked->Title().toStdString());
    EXPECT_EQ(QPoint(250, 150), pLinked->pos());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(2, pLinked->CellDeviceValue(i)) << i;
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('|').toStdString();
    // Asked again, the same popup shows.
    Js(pPage, "client('OnOpenLinkVideo', JSON.stringify({array: [{channelId: 'AH1$3$0$0'}]}))");
    ASSERT_TRUE(apptest::HandledPosted());
    EXPECT_EQ(11, pPage->Popups().size());
    // At the limit every element is refused, also one whose popup is open.
    GXM::EMapOpenVideo again;
    again.strChannelId = QStringLiteral("DEV1$1$0$0");
    EXPECT_EQ(-1, pPage->OnOpenVideo(&again, 1));
    EXPECT_EQ(QStringList{"The max wnds of Video Played is 10!"}, m_boxes);
    m_boxes.clear();
    // The linked cameras' popup is the source channel's: a camera of it names no popup, the channel does.
    GXM::EMapCloseVideo closing;
    closing.strChannelId = QStringLiteral("DEV2$1$0$1");
    EXPECT_EQ(-1, pPage->OnCloseVideo(&closing, 1));
    EXPECT_EQ(11, pPage->Popups().size());
    closing.strChannelId = QStringLiteral("AH1$3$0$0");
    EXPECT_EQ(0, pPage->OnCloseVideo(&closing, 1));
    EXPECT_EQ(10, pPage->Popups().size());
    EXPECT_FALSE(pPage->Popups().contains(pLinked));

    // Closing them all frees the places; one camera opens at the element's screen point.
    Js(pPage, "client('closeAllVedio', '')");
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().isEmpty(); }));
    // One camera opens at the element's screen point, drawn for its device's maker.
    Js(pPage,
       "client('openVedio', JSON.stringify({array: [{channelId: 'DEV2$1$0$2', screenX: 300, screenY: "
       "200}]}))");
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().size() == 1; }));
    EXPECT_EQ(QPoint(300, 200), pPage->Popups().first()->pos());
    EXPECT_EQ(QStringList{"DEV2$1$0$2"}, pPage->Popups().first()->Channels());
    EXPECT_EQ(2, pPage->Popups().first()->CellDeviceValue(0));
    // Asked for again at another point, the popup comes there.
    Js(pPage,
       "client('openVedio', JSON.stringify({array: [{channelId: 'DEV2$1$0$2', screenX: 350, screenY: "
       "260}]}))");
    ASSERT_TRUE(apptest::HandledPosted());
    EXPECT_EQ(1, pPage->Popups().size());
    EXPECT_EQ(QPoint(350, 260), pPage->Popups().first()->pos());
    Js(pPage, "client('closeAllVedio', '')");
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().isEmpty(); }));
    // A camera the user may not watch opens a popup whose cell says so; a channel that is no camera
    // opens nothing; neither is told in a box.
    Js(pPage,
       "client('openVedio', JSON.stringify({array: [{channelId: 'DEV2$1$0$5'}, {channelId: "
       "'AH1$3$0$1'}]}))");
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().size() == 1; }));
    ASSERT_TRUE(apptest::HandledPosted());
    EXPECT_EQ(1, pPage->Popups().size());
    EXPECT_EQ("No device right", pPage->Popups().first()->CellNote(0).toStdString());
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('|').toStdString();
    Js(pPage, "client('closeAllVedio', '')");
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().isEmpty(); }));

    // The page's numbered window 3 is one popup, reused for each channel the page puts into it; its
    // closing stops the video and keeps the popup, which the next channel fills again.
    const auto inWindow = [&](const char* pszVerb, const char* pszChannel) {
        Js(pPage, QStringLiteral("client('%1', JSON.stringify({array: [{channelId: '%2', windowID: 3, "
                                 "dialogFlag: 1, screenX: 320, screenY: 240}]}))")
                      .arg(QLatin1String(pszVerb), QLatin1String(pszChannel)));
        ASSERT_TRUE(apptest::HandledPosted());
    };
    ASSERT_NO_FATAL_FAILURE(inWindow("openVedio", "DEV1$1$0$1"));
    ASSERT_EQ(1, pPage->Popups().size());
    QRealPlayWnd* pNumbered = pPage->Popups().first();
    EXPECT_EQ(QStringList{"DEV1$1$0$1"}, pNumbered->Channels());
    ASSERT_NO_FATAL_FAILURE(inWindow("openVedio", "DEV1$1$0$2"));
    ASSERT_EQ(1, pPage->Popups().size());
    EXPECT_EQ(pNumbered, pPage->Popups().first());
    EXPECT_EQ(QStringList{"DEV1$1$0$2"}, pNumbered->Channels());
    ASSERT_NO_FATAL_FAILURE(inWindow("closeVedio", "DEV1$1$0$2"));
    ASSERT_EQ(1, pPage->Popups().size());
    EXPECT_TRUE(pNumbered->Channels().isEmpty());
    // An ordinary popup of the same channel is another window.
    Js(pPage, "client('openVedio', JSON.stringify({array: [{channelId: 'DEV1$1$0$1'}]}))");
    ASSERT_TRUE(apptest::HandledPosted());
    EXPECT_EQ(2, pPage->Popups().size());
    ASSERT_NO_FATAL_FAILURE(inWindow("openVedio", "DEV1$1$0$1"));
    EXPECT_EQ(2, pPage->Popups().size());
    EXPECT_EQ(QStringList{"DEV1$1$0$1"}, pNumbered->Channels());
    Js(pPage, "client('closeAllVedio', '')");
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().isEmpty(); }));
    app.ExitInstance();
}

// Bad input: a page from another address gets no bridge at all, and the
// platform's own page calling with arguments of the wrong types gets nothing.
TEST_F(EmapShell, ABridgeCallFromAnotherOriginOrOfTheWrongTypesDoesNothing)
{
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    QWebHost* pHost = pPage->WebHost();
    const int nRefusedBefore = pHost->RefusedCalls();

    // Wrong types: a number as the method, an object as the argument, JSON whose members
    // have the wrong types, and a text that is not JSON.
    const char* const kCalls[] = {
        "kvaClient.OnWebCall(12, '')",
        "kvaClient.OnWebCall('openVedio', {array: [{channelId: 'DEV1$1$0$0'}]})",
        "kvaClient.OnWebCall('openVedio', 5)",
        "kvaClient.OnWebCall('openVedio', '{\"array\":[{\"channelId\":7,\"windowID\":\"x\"}]}')",
        "kvaClient.OnWebCall('openVedio', '{\"array\":{\"channelId\":\"DEV1$1$0$0\"}}')",
        "kvaClient.OnWebCall('openVedio', 'not json')",
        "kvaClient.OnWebCall('OpenVedio', '{\"array\":[{\"channelId\":\"DEV1$1$0$0\"}]}')",
    };
    for (const char* pszCall : kCalls)
        EXPECT_EQ(0, pHost->CallJavaScritp(QString::fromLatin1(pszCall)).toInt()) << pszCall;
    ASSERT_TRUE(apptest::HandledPosted()) << "the calls taken are handled";
    EXPECT_TRUE(pPage->Popups().isEmpty());
    EXPECT_EQ(nRefusedBefore + 3, pHost->RefusedCalls());

    // The same page served from another address (another port) sees no bridge.
    platformsim::SimEmapServer other(m_sim);
    other.SetItems({{kCam0, "cam0", platformsim::SimEmapServer::kCamera, kAt0.x(), kAt0.y()}});
    ASSERT_EQ(0, other.Start(false));
    const std::string token = wbl::DMD5::HexDigest(std::string("admin:map:Map-pass"));
    bool bLoaded = false;
    QObject::connect(pHost, &QWebHost::sgnLoadFinished, [&](bool bOk) { bLoaded = bOk; });
    pHost->Load(QUrl(QString::fromStdString("http://127.0.0.1:" + std::to_string(other.Port()) +
                                            "/emap?loginName=admin&loginPass=" + token + "&time=1")));
    ASSERT_TRUE(apptest::WaitFor([&] { return bLoaded; }));
    EXPECT_EQ("undefined", Js(pPage, "typeof window.kvaClient").toStdString());
    EXPECT_TRUE(Js(pPage, "seen.join('|')").contains("initComplete")) << "the page ran";
    ASSERT_NO_FATAL_FAILURE(DoubleClick(pHost->View(), kAt0));
    ASSERT_TRUE(apptest::WaitFor([&] { return Js(pPage, "seen.join('|')").contains("openVedio"); }))
        << "the page asks; it called " << Js(pPage, "seen.join('|')").toStdString();
    ASSERT_TRUE(apptest::HandledPosted());
    EXPECT_TRUE(pPage->Popups().isEmpty());
    other.Stop();

    // An address that is no host name is not loaded; the operator is told and may reload.
    const struct {
        const char* pszAddress;
        int nPort;
    } kBadAddresses[] = {
        {"", 80}, {"127.0.0.1/evil", 80}, {"a b", 80}, {"127.0.0.1", 0}, {"127.0.0.1", 70000}};
    for (const auto& c : kBadAddresses) {
        EXPECT_EQ(-3, pPage->SetEmapUrl(c.pszAddress, c.nPort)) << c.pszAddress;
        EXPECT_TRUE(pPage->StatusText().startsWith("The platform gave no usable address")) << c.pszAddress;
    }
    auto* pReload = pPage->findChild<QPushButton*>("BTN_RELOAD");
    ASSERT_NE(nullptr, pReload);
    EXPECT_TRUE(pReload->isVisible());
    pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/emap-bad-address.png");

    // Reload takes the platform's address again; a lost connection stops the page until it is back.
    QTest::mouseClick(pReload, Qt::LeftButton);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->PageReady() && pPage->StatusText().isEmpty(); }));
    EXPECT_EQ(0, pPage->Disable());
    EXPECT_FALSE(pPage->PageReady());
    EXPECT_TRUE(pPage->StatusText().startsWith("The connection to the platform is lost"));
    // A linked alarm that comes while the page is not ready is dropped as it comes, and not sent when
    // the page is ready by the time its copy would have been handled.
    QSignalSpy alarms(pPage, &QEmapCtrl::sgnAlarmNotify);
    int nEarly = 0;
    std::thread([&] {
        AlarmLinkInfo alarm;
        alarm.sourceId = kCam1;
        alarm.alarmType = 1;
        alarm.alarmState = 1;
        nEarly = pPage->OnAlarmNotify(&alarm);
    }).join();
    EXPECT_EQ(-1, nEarly);
    // The page's commands still run; what would go back to the page waits for the platform.
    const QString strSeen = Js(pPage, "seen.join('|')");
    EXPECT_EQ(-1, pPage->MainCall("initComplete", ""));
    EXPECT_TRUE(pPage->PageReady()) << "a command runs while the platform is away";
    ASSERT_TRUE(apptest::HandledPosted());
    EXPECT_EQ(0, alarms.count());
    EXPECT_EQ(strSeen, Js(pPage, "seen.join('|')")) << "the page is told nothing";
    EXPECT_EQ(0, pPage->Enable());
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->PageReady() && pPage->StatusText().isEmpty(); }));

    // Released, the module hears the page no more and keeps no adapter.
    QSignalSpy commands(pPage, &QEmapCtrl::SgnInitComplete);
    EXPECT_EQ(0, pPage->Release());
    EXPECT_EQ(nullptr, pPage->AlarmListener());
    pHost->CallJavaScritp(QStringLiteral("kvaClient.OnWebCall('initComplete', '')"));
    ASSERT_TRUE(apptest::HandledPosted());
    EXPECT_EQ(0, commands.count());
    app.ExitInstance();
}

// A "test.html" of the program folder stands in for the server's page, without a log-in token and
// without the bridge; one in the working folder is not taken.
TEST_F(EmapShell, ALocalTestPageIsTakenOnlyFromTheProgramFolder)
{
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    const auto writePage = [](const QString& strFolder) {
        QFile file(strFolder + "/test.html");
        return file.open(QIODevice::WriteOnly) &&
               file.write("<html><head><title>local map</title></head><body></body></html>") > 0;
    };
    QTemporaryDir working;
    ASSERT_TRUE(working.isValid());
    ASSERT_TRUE(writePage(working.path()));
    const QString strOldCurrent = QDir::currentPath();
    ASSERT_NE(QDir(working.path()).canonicalPath(), QDir(QAppPaths::ProgramDir()).canonicalPath());
    QDir::setCurrent(working.path());
    EXPECT_EQ(0, pPage->ReloadEmapPage());
    QDir::setCurrent(strOldCurrent);
    EXPECT_TRUE(pPage->PageUrl().startsWith("http://")) << pPage->PageUrl().toStdString();
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->PageReady(); })) << "the server's page again";

    ASSERT_TRUE(writePage(QAppPaths::ProgramDir()));
    EXPECT_EQ(0, pPage->ReloadEmapPage());
    EXPECT_EQ(QUrl::fromLocalFile(QAppPaths::ProgramFile("test.html")), QUrl(pPage->PageUrl()));
    ASSERT_TRUE(apptest::WaitFor([&] { return Js(pPage, "document.title") == "local map"; }));
    EXPECT_EQ("undefined", Js(pPage, "typeof window.kvaClient").toStdString());
    EXPECT_FALSE(pPage->PageReady());
    // A popup follows its device while the page is not ready (once it has been): off line it says so,
    // back it plays again.
    ASSERT_EQ(0, pPage->OpenVideoByChannel(kCam0, kAt0.x(), kAt0.y()));
    ASSERT_EQ(1, pPage->Popups().size());
    QRealPlayWnd* pPopup = pPage->Popups().first();
    ASSERT_TRUE(apptest::WaitFor([&] { return pPopup->FrameCount(0) > 5; }, 60000));
    EXPECT_GE(m_sim.PushDeviceStatus("DEV1", 2), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPopup->CellNote(0) == "Device is offline"; }))
        << pPopup->CellNote(0).toStdString();
    const int nFrames = pPopup->FrameCount(0);
    EXPECT_GE(m_sim.PushDeviceStatus("DEV1", 1), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPopup->FrameCount(0) > nFrames + 5; }, 60000))
        << pPopup->CellNote(0).toStdString();
    ASSERT_TRUE(QFile::remove(QAppPaths::ProgramFile("test.html")));
    EXPECT_EQ(0, pPage->ReloadEmapPage());
    EXPECT_TRUE(pPage->PageUrl().contains("loginPass=")) << pPage->PageUrl().toStdString();
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->PageReady(); }));
    app.ExitInstance();
}

// Each page command reaches its handler through the module's signal of its name, carrying the
// records read from its argument and their count; a name in another case reaches none.
TEST_F(EmapShell, EachPageCommandIsCarriedByTheSignalOfItsName)
{
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    QStringList seen;
    auto count = [&seen](const char* pszName) {
        return [&seen, pszName](auto* pItems, int nCount) {
            seen << QStringLiteral("%1:%2:%3")
                        .arg(QLatin1String(pszName))
                        .arg(nCount)
                        .arg(pItems && nCount > 0 ? pItems[0].strChannelId : QString());
        };
    };
    auto bare = [&seen](const char* pszName) { return [&seen, pszName] { seen << QLatin1String(pszName); }; };
    QObject::connect(pPage, &QEmapCtrl::SgnInitComplete, bare("SgnInitComplete"));
    QObject::connect(pPage, &QEmapCtrl::SgnOpenVideo, count("SgnOpenVideo"));
    QObject::connect(pPage, &QEmapCtrl::SgnCloseAllVideo, bare("SgnCloseAllVideo"));
    QObject::connect(pPage, QOverload<>::of(&QEmapCtrl::SgnOpenPicture), bare("SgnOpenPicture"));
    QObject::connect(pPage, QOverload<void*, int>::of(&QEmapCtrl::SgnOpenPicture), [&seen](void* p, int n) {
        seen << QStringLiteral("SgnOpenPicture:%1:%2")
                    .arg(n)
                    .arg(static_cast<EMapOpenVideo*>(p)->strChannelId);
    });
    QObject::connect(pPage, &QEmapCtrl::SgnCloseAllPicture, bare("SgnCloseAllPicture"));
    QObject::connect(pPage, &QEmapCtrl::SgnOpenRecord, count("SgnOpenRecord"));
    QObject::connect(pPage, &QEmapCtrl::SgnCloseAllRecord, bare("SgnCloseAllRecord"));
    QObject::connect(pPage, &QEmapCtrl::SgnToScreen, bare("SgnToScreen"));
    QObject::connect(pPage, &QEmapCtrl::SgnRunPreTask, count("SgnRunPreTask"));
    QObject::connect(pPage, &QEmapCtrl::SgnCloseVideo, count("SgnCloseVideo"));
    QObject::connect(pPage, &QEmapCtrl::sgnOpenLinkVideo, count("sgnOpenLinkVideo"));
    QObject::connect(pPage, &QEmapCtrl::SgnOperatorDoorCtrl, [&seen](DoorCtrlMsg* p, int n) {
        seen << QStringLiteral("SgnOperatorDoorCtrl:%1:%2").arg(n).arg(p[0].strDevId);
    });
    QObject::connect(pPage, &QEmapCtrl::SgnOperatorAlarmHost, [&seen](AlarmHostMsg* p, int n) {
        seen << QStringLiteral("SgnOperatorAlarmHost:%1:%2").arg(n).arg(p[0].strDevId);
    });
    QObject::connect(pPage, &QEmapCtrl::sgnOperatingLockRecord, [&seen](EMapOperatorLockRecord* p, int n) {
        seen << QStringLiteral("sgnOperatingLockRecord:%1:%2").arg(n).arg(p->channels.size());
    });
    QObject::connect(pPage, &QEmapCtrl::sgnStatusChanged, [&seen](int nType, const QString& strId) {
        seen << QStringLiteral("sgnStatusChanged:%1:%2").arg(nType).arg(strId);
    });
    const QString strNoCamera =
        QStringLiteral("{\"array\":[{\"channelId\":\"NO$1$0$0\"},{\"channelId\":\"NO$1$0$1\"}]}");
    QStringList eleven;
    for (int i = 0; i < 11; ++i)
        eleven << QStringLiteral("NO$1$0$%1").arg(i);
    const struct {
        const char* pszMethod;
        QString strArgument;
        QStringList expected;
    } kCases[] = {
        {"initComplete", QString(), {"SgnInitComplete"}},
        {"InitComplete", QString(), {}},
        {"openVedio", strNoCamera, {"SgnOpenVideo:2:NO$1$0$0"}},
        {"openVedio", "not json", {}},
        {"closeAllVedio", QString(), {"SgnCloseAllVideo"}},
        {"openPicture", strNoCamera, {"SgnOpenPicture", "SgnOpenPicture:2:NO$1$0$0"}},
        {"closeAllPicture", QString(), {"SgnCloseAllPicture"}},
        {"openRecord",
         "{\"array\":[{\"channelId\":\"NO$1$0$0\",\"beginTime\":\"2026-12-01 "
         "00:00:00\",\"endTime\":\"2026-12-01 01:00:00\"}]}",
         {"SgnOpenRecord:1:NO$1$0$0"}},
        {"closeAllRecord", QString(), {"SgnCloseAllRecord"}},
        {"toScreen", QString(), {"SgnToScreen"}},
        {"runPreTask",
         "{\"array\":[{\"channelId\":\"NO$1$0$5\",\"prePoint\":3}]}",
         {"SgnRunPreTask:1:NO$1$0$5"}},
        {"closeVedio", strNoCamera, {"SgnCloseVideo:2:NO$1$0$0"}},
        {"changeDoorState",
         "{\"array\":[{\"devId\":\"NODOOR\",\"cmdType\":1}]}",
         {"SgnOperatorDoorCtrl:1:NODOOR"}},
        {"changeAHostState",
         "{\"array\":[{\"devId\":\"NOHOST\",\"cmdType\":1}]}",
         {"SgnOperatorAlarmHost:1:NOHOST"}},
        {"OnOpenLinkVideo", "{\"array\":[]}", {"sgnOpenLinkVideo:0:"}},
        {"OperatingRecordLock",
         "{\"array\":[{\"chanlList\":\"" + eleven.join(',') + "\",\"nOperatingType\":1}]}",
         {"sgnOperatingLockRecord:1:11"}},
        {"getDeviceState",
         "{\"array\":[{\"devId\":\"DEV1\",\"type\":1},{\"devId\":\"DEV1$1$0$1\",\"type\":2}]}",
         {"sgnStatusChanged:1:DEV1", "sgnStatusChanged:2:DEV1$1$0$1"}},
    };
    for (const auto& c : kCases) {
        seen.clear();
        EXPECT_EQ(-1, pPage->MainCall(QLatin1String(c.pszMethod), c.strArgument));
        EXPECT_EQ(c.expected, seen) << c.pszMethod;
    }
    EXPECT_TRUE(pPage->Popups().isEmpty());
    EXPECT_TRUE(pPage->PlaybackPopups().isEmpty());
    EXPECT_EQ(3, pPage->Presets().value("NO$1$0$5").nPrePoint) << "the preset is kept for the channel";
    app.ExitInstance();
}

// The PTZ locks the platform was asked for, as "command/device/channel".
QStringList PtzLocks(platformsim::PlatformSim& sim)
{
    QStringList out;
    for (const platformsim::Received& r : sim.Requests())
        if (r.operation == CFLCUPtzArrangeRequest::kOperation)
            out << QString::fromStdString(r.fields.at("command") + "/" + r.fields.at("id") + "/" +
                                          r.fields.at("channelno"));
    return out;
}

// The page's other commands, sent from the page itself: PTZ locks reach the platform, door and alarm-host
// commands the modules that carry them out (a camera's device answers the page that it is no alarm host),
// presets wait for the popup of their channel, and licence-plate pictures open the application's popups.
TEST_F(EmapShell, ThePagesCommandsReachThePlatformAndTheModules)
{
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));

    // The page's "Lock PTZ" button, then one camera's lock and the unlock of all.
    Js(pPage, "document.getElementById('lockAll').click()");
    Js(pPage,
       QStringLiteral("client('lockLinePtz', JSON.stringify({array: [{channelId: '%1'}]}))").arg(kCam1));
    Js(pPage, "document.getElementById('unlockAll').click()");
    ASSERT_TRUE(apptest::WaitFor([&] { return PtzLocks(m_sim).size() == 3; }))
        << PtzLocks(m_sim).join(" ").toStdString();
    EXPECT_EQ((QStringList{"4//0", "1/DEV1/1", "3//0"}), PtzLocks(m_sim));

    QSignalSpy doors(pPage, &QEmapCtrl::sgnDoorOperate);
    QSignalSpy hosts(pPage, &QEmapCtrl::sgnAlarmHostOperate);
    Js(pPage,
       "client('changeDoorState', JSON.stringify({array: [{devId: 'DOOR7', cmdType: 2, start: 1767000000000, "
       "end: 1767000060000}]}))");
    // The bridge carries page calls out after the page's script returns.
    ASSERT_TRUE(apptest::WaitFor([&] { return doors.size() == 1; }));
    EXPECT_EQ((QList<QVariant>{"DOOR7", 2, qint64(1767000000000), qint64(1767000060000)}), doors.first());
    Js(pPage, "client('changeAHostState', JSON.stringify({array: [{devId: 'DEV1', type: 1, cmdType: 1}]}))");
    ASSERT_TRUE(apptest::WaitFor([&] { return Js(pPage, "seen.join('|')").contains("alarmMessage:"); }));
    EXPECT_EQ(0, hosts.size());
    const QString seen = Js(pPage, "seen.join('|')");
    EXPECT_TRUE(
        seen.contains(QRegularExpression("alarmMessage:\\{[^|]*\"alarmId\"\\s*:\\s*\"DEV1\"[^|]*"
                                         "\"alarmState\"\\s*:\\s*2")))
        << seen.toStdString();

    // Two presets for one camera: the second is kept until its popup closes.
    Js(pPage, QStringLiteral("client('runPreTask', JSON.stringify({array: [{channelId: '%1', prePoint: 3}, "
                             "{channelId: '%1', prePoint: 5, prePointName: 'gate'}]}))")
                  .arg(kCam0));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Presets().value(kCam0).nPrePoint == 5; }));
    EXPECT_EQ(5, pPage->Presets()[kCam0].nPrePoint);
    EXPECT_EQ("gate", pPage->Presets()[kCam0].strPrePointName.toStdString());
    Js(pPage, QStringLiteral("client('openVedio', JSON.stringify({array: [{channelId: '%1'}]}))").arg(kCam0));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().size() == 1; }));
    // A channel no popup shows ends the command with -1: the channels after it stay open.
    GXM::EMapCloseVideo closing[2];
    closing[0].strChannelId = QStringLiteral("NO$1$0$0");
    closing[1].strChannelId = QString::fromLatin1(kCam0);
    EXPECT_EQ(-1, pPage->OnCloseVideo(closing, 2));
    EXPECT_EQ(1, pPage->Popups().size());
    EXPECT_EQ(5, pPage->Presets().value(kCam0).nPrePoint);
    Js(pPage,
       QStringLiteral("client('closeVedio', JSON.stringify({array: [{channelId: '%1'}]}))").arg(kCam0));
    EXPECT_TRUE(apptest::WaitFor([&] { return pPage->Popups().isEmpty(); }));
    EXPECT_TRUE(pPage->Presets().isEmpty());
    // The popup keeps its channel's preset; closed by the operator, it takes the preset with it.
    Js(pPage,
       QStringLiteral("client('runPreTask', JSON.stringify({array: [{channelId: '%1', prePoint: 7}]}))")
           .arg(kCam0));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Presets().value(kCam0).nPrePoint == 7; }));
    Js(pPage, QStringLiteral("client('openVedio', JSON.stringify({array: [{channelId: '%1'}]}))").arg(kCam0));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().size() == 1; }));
    EXPECT_EQ(7, pPage->Popups().first()->PrePoint());
    QTest::mouseClick(pPage->Popups().first()->CloseButton(), Qt::LeftButton);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().isEmpty(); }));
    EXPECT_TRUE(pPage->Presets().isEmpty());
    Js(pPage, QStringLiteral("client('openVedio', JSON.stringify({array: [{channelId: '%1'}]}))").arg(kCam0));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().size() == 1; }));
    EXPECT_EQ(0, pPage->Popups().first()->PrePoint());
    Js(pPage, "client('closeAllVedio', '')");
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().isEmpty(); }));

    // A licence-plate picture call opens the application's popup for the channel; closing all closes it.
    Js(pPage, QStringLiteral("client('openPicture', JSON.stringify({array: [{channelId: '%1', screenX: 40, "
                             "screenY: 40}]}))")
                  .arg(kCam1));
    EXPECT_TRUE(apptest::WaitFor([&] { return app.AnprPopups().Count(QAnprPopups::KindMini) == 1; }));
    Js(pPage, "client('closeAllPicture', '')");
    EXPECT_TRUE(apptest::WaitFor([&] { return app.AnprPopups().Count(QAnprPopups::KindMini) == 0; }));
    Js(pPage, "client('toScreen', '')");
    EXPECT_TRUE(pPage->Popups().isEmpty());
    app.ExitInstance();
}

// The lock operations the platform was asked for, as "type:channel|begin|end;".
QStringList LockOperations(platformsim::PlatformSim& sim)
{
    QStringList out;
    for (const platformsim::Received& r : sim.Requests()) {
        auto type = r.fields.find("OperatingType");
        auto channels = r.fields.find("channels");
        if (type != r.fields.end() && channels != r.fields.end())
            out << QString::fromStdString(type->second + ":" + channels->second);
    }
    return out;
}

// The page locks and unlocks a camera's recordings; the toast names the camera and the outcome. A record
// of more than ten channels, and the empty part of a list, are not sent.
TEST_F(EmapShell, ThePageLocksAndUnlocksRecordings)
{
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    const auto pNotices = guitest::TestPageServices::Make();
    GXM::AttachPageServices(pPage, pNotices);
    const QString strSpan = "beginTime: '2026-12-01 08:00:00', endTime: '2026-12-01 09:00:00'";

    QStringList eleven;
    for (int i = 0; i < 11; ++i)
        eleven << kCam0;
    Js(pPage, QStringLiteral("client('OperatingRecordLock', JSON.stringify({array: [{chanlList: '%1', %2, "
                             "nOperatingType: 1, szReason: 'evidence'}]}))")
                  .arg(eleven.join(','), strSpan));
    Js(pPage, QStringLiteral("client('OperatingRecordLock', JSON.stringify({array: [{chanlList: '%1,', %2, "
                             "nRecSrcType: 1, nOperatingType: 1, szReason: 'evidence'}]}))")
                  .arg(kCam0, strSpan));
    ASSERT_TRUE(apptest::WaitFor([&] { return !pNotices->Notices().isEmpty(); }))
        << LockOperations(m_sim).join(" ").toStdString();
    EXPECT_EQ("Device Name:dev1\nChannel Name:cam0 Success to Lock Record",
              pNotices->Notices().first().toStdString());
    EXPECT_EQ(QStringList{"1:DEV1$1$0$0|2026-12-01 08:00:00|2026-12-01 09:00:00;"}, LockOperations(m_sim));

    // Unlocked again: a second outcome follows the first.
    Js(pPage, QStringLiteral("client('OperatingRecordLock', JSON.stringify({array: [{chanlList: '%1', %2, "
                             "nOperatingType: 2}]}))")
                  .arg(kCam0, strSpan));
    ASSERT_TRUE(apptest::WaitFor([&] { return pNotices->Notices().size() == 2; }))
        << LockOperations(m_sim).join(" ").toStdString();
    EXPECT_EQ(2, LockOperations(m_sim).size());
    app.ExitInstance();
}

// The page hears of rights changes, of changed devices and of a vehicle's position; a position from a
// device that is no vehicle recorder, or without its values, is not sent.
// A report alarm the page shows carries the cameras the platform's alarm scheme links to it.
TEST_F(EmapShell, AReportAlarmCarriesItsLinkedCameras)
{
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        platformsim::GroupState::Scheme& scheme = m_sim.Groups().schemes[950];
        scheme.name = "gate watch";
        scheme.status = 1;
        scheme.file =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><Alarm><AlarmMetadata schemeID=\"950\" "
            "templateID=\"0\" "
            "toDomain=\"\" schemeName=\"gate watch\" configType=\"0\"/><AlarmLink schemeID=\"950\" "
            "ruleID=\"1\" "
            "toDomain=\"\"><Todo><![CDATA[<AlarmConfig><Notice><AlarmType id=\"41\" name=\"a\" "
            "file=\"a.wav\"/>"
            "</Notice><Other><TimePeriod defaultlevel=\"2\" divide=\"1\"><Period beginhour=\"0\" "
            "beginmin=\"0\" "
            "beginsec=\"0\" endhour=\"23\" endmin=\"59\" endsec=\"59\" level=\"2\"/></TimePeriod></Other>"
            "<LinkVideo><Video ruleID=\"1\"><Content deviceid=\"DEV1$1$0$1\" staytime=\"10\" prepoint=\"0\" "
            "devicename=\"cam1\"/></Video></LinkVideo></AlarmConfig>]]></Todo></AlarmLink>"
            "<AlarmEnable schemeID=\"950\" ruleID=\"1\" toDomain=\"\"><Type><AlarmType type=\"41\" "
            "baseType=\"41\"/></Type><Object><Device id=\"DEV1\"><Channel num=\"0\"/></Device></Object>"
            "</AlarmEnable></Alarm>";
        if (m_sim.Groups().nextSchemeId <= 950)
            m_sim.Groups().nextSchemeId = 951;
    }
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    const auto report = [&](const char* pszSource) {
        std::thread([&] {
            RWSdk::ADSReportAlarmMsg msg;
            snprintf(msg.m_szChannelId, sizeof msg.m_szChannelId, "%s", pszSource);
            msg.m_nAlarmType = 41;
            msg.m_nStatus = 1;
            msg.m_nAlarmTime = 1767000000;
            pPage->AlarmListener()->OnADSReportAlarm(&msg);
        }).join();
    };
    const QRegularExpression linked(
        QStringLiteral("alarmMessage:\\{[^|]*\"alarmId\"\\s*:\\s*\"%1\"[^|]*\"linkCameras\"\\s*:\\s*\"%2,\"")
            .arg(QRegularExpression::escape(kCam0), QRegularExpression::escape(kCam1)));
    // The schemes load after the log-in: the report is repeated until they have.
    ASSERT_TRUE(apptest::WaitFor([&] {
        report(kCam0);
        apptest::HandledPosted();
        return Js(pPage, "seen.join('|')").contains(linked);
    })) << Js(pPage, "seen.join('|')").toStdString();
    // A source no scheme names carries none.
    report(kCam1);
    const QRegularExpression unlinked(
        QStringLiteral("alarmMessage:\\{[^|]*\"alarmId\"\\s*:\\s*\"%1\"[^|]*\"linkCameras\"\\s*:\\s*\"\"")
            .arg(QRegularExpression::escape(kCam1)));
    ASSERT_TRUE(apptest::WaitFor([&] { return Js(pPage, "seen.join('|')").contains(unlinked); }))
        << Js(pPage, "seen.join('|')").toStdString();

    // An alarm a scheme matched carries its linked cameras and the alarm outputs it switches.
    std::thread([&] {
        GXM::AlarmLinkInfo info;
        info.sourceId = "DEV1$3$0$0";
        info.sourceName = "gate input";
        info.alarmType = 5;
        info.alarmState = 1;
        info.alarmTime = 1767000000;
        info.videos[kCam1] = GXM::LinkVideoInfo();
        info.actions["DEV1$4$0$0"] = GXM::LinkActionInfo();
        info.actions["DEV1$4$0$1"] = GXM::LinkActionInfo();
        pPage->OnAlarmNotify(&info);
    }).join();
    const QRegularExpression outputs(
        QStringLiteral("alarmMessage:\\{[^|]*\"alarmId\"\\s*:\\s*\"DEV1\\$3\\$0\\$0\"[^|]*"
                       "\"linkAlarmOuts\"\\s*:\\s*\"DEV1\\$4\\$0\\$0,DEV1\\$4\\$0\\$1,\""
                       "[^|]*\"linkCameras\"\\s*:\\s*\"%1,\"")
            .arg(QRegularExpression::escape(kCam1)));
    ASSERT_TRUE(apptest::WaitFor([&] { return Js(pPage, "seen.join('|')").contains(outputs); }))
        << Js(pPage, "seen.join('|')").toStdString();
    app.ExitInstance();
}

TEST_F(EmapShell, RightsDeviceChangesAndPositionsReachThePage)
{
    ASSERT_TRUE(m_sim.SetOrganisation(
        R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/><Device id="CAR1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1" manufacturer="1"><UnitNodes type="1" index="0" streamType="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="1"/>
    <Channel id="DEV1$1$0$1" name="cam1" channelType="1" rights="1"/>
  </UnitNodes></Device>
  <Device id="CAR1" name="bus 7" status="1" type="65541" manufacturer="1"><UnitNodes type="1" index="0" streamType="1">
    <Channel id="CAR1$1$0$0" name="front" channelType="1" rights="1"/>
    <Channel id="CAR1$1$0$1" name="rear" channelType="1" rights="1"/>
  </UnitNodes></Device>
</Devices></Organization>)"));
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));

    pPage->OnGrantChange();
    pPage->OnDeviceChange("DEV1", 2);
    QString seen = Js(pPage, "seen.join('|')");
    EXPECT_TRUE(seen.contains("devRightChange:|")) << seen.toStdString();
    EXPECT_TRUE(seen.contains(
        QRegularExpression("devInfoChange:\\{[^|]*\"devId\"\\s*:\\s*\"DEV1\"[^|]*\"devType\"\\s*:"
                           "\\s*1[^|]*\"method\"\\s*:\\s*2")))
        << seen.toStdString();

    // Positions from the alarm component's thread: the bus's is shown, the camera's and a cut one are not.
    auto report = [&](const char* pszSource, const char* pszMessage) {
        std::thread([&] {
            RWSdk::ADSReportAlarmMsg msg;
            snprintf(msg.m_szChannelId, sizeof msg.m_szChannelId, "%s", pszSource);
            snprintf(msg.m_szMessage, sizeof msg.m_szMessage, "%s", pszMessage);
            msg.m_nAlarmType = 8;
            msg.m_nAlarmTime = 1767000000;
            pPage->AlarmListener()->OnGpsNotify(&msg);
        }).join();
    };
    report(kCam0, "longitude(120.5)latidude(30.25)speed(60)angle(90)height(12)");
    report("CAR1$1$0$0", "longitude(120.5)latidude(30.25)speed(60)");
    report("CAR1$1$0$0", "longitude(120.5)latidude(30.25)speed(60)angle(90)height(12)");
    ASSERT_TRUE(apptest::WaitFor([&] { return Js(pPage, "seen.join('|')").contains("realGpsInfo:"); }))
        << "the bus's position is shown; the page saw " << Js(pPage, "seen.join('|')").toStdString();
    ASSERT_TRUE(apptest::HandledPosted()) << "the reports before it are handled";
    seen = Js(pPage, "seen.join('|')");
    EXPECT_EQ(1, seen.count("realGpsInfo:")) << seen.toStdString();
    for (const char* pszPart :
         {"\"devId\"\\s*:\\s*\"CAR1\"", "\"title\"\\s*:\\s*\"bus 7\"", "\"mapX\"\\s*:\\s*120.5",
          "\"mapY\"\\s*:\\s*30.25", "\"channelAmount\"\\s*:\\s*2", "\"devType\"\\s*:\\s*5"})
        EXPECT_TRUE(seen.contains(QRegularExpression(QString("realGpsInfo:[^|]*") + pszPart)))
            << pszPart << " in " << seen.toStdString();
    app.ExitInstance();
}

// While the page has not said it is ready, device states, report alarms, positions and the TV-wall list
// are dropped, not kept: once it is ready, the first it hears is the ready burst of channel lists.
TEST_F(EmapShell, NothingOfTheSiteReachesAPageBeforeItIsReady)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(m_sim.SetOrganisation(org));
    platformsim::InstallDemoTvWall(m_sim.Groups());
    // A recorder whose positions the page shows.
    const char kEntrance[] = "DEMO-IPC-01$1$0$0";
    m_emap.SetItems({{kEntrance, "Entrance", platformsim::SimEmapServer::kCamera, kAt0.x(), kAt0.y()}});
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    ASSERT_TRUE(apptest::WaitFor([&] { return Js(pPage, "seen.join('|')").contains("tvMatrixNotify:"); }))
        << "the walls are known";

    // The page again, saying it is ready only when told to.
    m_emap.SetHoldReady(true);
    bool bLoaded = false;
    QObject::connect(pPage->WebHost(), &QWebHost::sgnLoadFinished, pPage, [&](bool bOk) { bLoaded = bOk; });
    ASSERT_EQ(0, pPage->ReloadEmapPage());
    ASSERT_TRUE(apptest::WaitFor([&] { return bLoaded; }));
    ASSERT_FALSE(pPage->PageReady());
    Js(pPage,
       "var got = []; ['devStateChange', 'NVRstateChange', 'alarmMessage', 'realGpsInfo', 'tvMatrixNotify']"
       ".forEach(function (f) { var o = window[f]; window[f] = function (t) { got.push(f + ':' + t); o(t); "
       "}; });"
       "'ok'");

    // A camera's state, a report alarm and a position through the module's adapters, and the walls.
    auto* pInfoListener = pPage->findChild<QDeviceInfoListener*>();
    ASSERT_NE(nullptr, pInfoListener);
    std::thread([&] {
        pInfoListener->OnStatusChange("DEMO-IPC-02", 1, 2);
        RWSdk::ADSReportAlarmMsg alarm;
        snprintf(alarm.m_szChannelId, sizeof alarm.m_szChannelId, "%s", kEntrance);
        alarm.m_nAlarmType = 41;
        alarm.m_nStatus = 1;
        alarm.m_nAlarmTime = 1767000000;
        pPage->AlarmListener()->OnADSReportAlarm(&alarm);
        RWSdk::ADSReportAlarmMsg gps;
        snprintf(gps.m_szChannelId, sizeof gps.m_szChannelId, "%s", kEntrance);
        snprintf(gps.m_szMessage, sizeof gps.m_szMessage, "%s",
                 "longitude(120.5)latidude(30.25)speed(60)angle(90)height(12)");
        gps.m_nAlarmType = 8;
        gps.m_nAlarmTime = 1767000000;
        pPage->AlarmListener()->OnGpsNotify(&gps);
    }).join();
    emit pPage->sgnTVWallListNotify();
    ASSERT_TRUE(apptest::HandledPosted()) << "the notices are taken";
    EXPECT_EQ("", Js(pPage, "got.join('|')").toStdString()) << "nothing before the page is ready";

    // Ready: the burst comes first, and nothing of before follows it.
    Js(pPage, "ready(); 'ok'");
    ASSERT_TRUE(apptest::WaitFor([&] { return Js(pPage, "got.join('|')").contains("tvMatrixNotify:"); }))
        << Js(pPage, "got.join('|')").toStdString();
    ASSERT_TRUE(apptest::HandledPosted());
    const QStringList got = Js(pPage, "got.join('\\n')").split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(got.isEmpty());
    EXPECT_TRUE(got.first().startsWith("NVRstateChange:") || got.first().startsWith("devStateChange:"))
        << got.first().toStdString();
    EXPECT_TRUE(got.first().contains(QRegularExpression("\"type\"\\s*:\\s*2"))) << "a channel list";
    EXPECT_EQ(1, got.filter("tvMatrixNotify:").size());
    for (const QString& call : got) {
        EXPECT_FALSE(call.startsWith("alarmMessage:") || call.startsWith("realGpsInfo:"))
            << call.toStdString();
        EXPECT_FALSE(call.contains("DEMO-IPC-02"))
            << "a camera is told when the page asks; " << call.toStdString();
    }
    app.ExitInstance();
}

// Asked for a device the page shows by its channels, the module tells the
// device's kind by its signal and the channel list follows at once; another
// device is sent itself. A channel opened by its id must exist.
TEST_F(EmapShell, ADevicesChannelStatesFollowItsSignalAndAChannelOpensByItsId)
{
    std::string strDevices;
    std::string strMembers;
    const struct {
        const char* pszId;
        int nCode;
        int nUnitType;
        int nChannels;
    } kDevices[] = {
        {"DEV1", 65537, 1, 2}, {"NVR1", 65542, 1, 14}, {"AH1", 196609, 3, 3}, {"DOOR1", 524289, 7, 2}};
    for (const auto& d : kDevices) {
        strMembers += std::string("<Device id=\"") + d.pszId + "\"/>";
        strDevices += std::string("<Device id=\"") + d.pszId + "\" name=\"" + d.pszId +
                      "\" status=\"1\" type=\"" + std::to_string(d.nCode) +
                      "\" manufacturer=\"1\"><UnitNodes type=\"" + std::to_string(d.nUnitType) +
                      "\" index=\"0\" streamType=\"1\">";
        for (int c = 0; c < d.nChannels; ++c)
            strDevices += std::string("<Channel id=\"") + d.pszId + "$" + std::to_string(d.nUnitType) +
                          "$0$" + std::to_string(c) + "\" name=\"c" + std::to_string(c) +
                          "\" channelType=\"" + std::to_string(d.nUnitType) + "\" rights=\"11\"/>";
        strDevices += "</UnitNodes></Device>";
    }
    ASSERT_TRUE(m_sim.SetOrganisation("<Organization><Department coding=\"001\" name=\"site\">" + strMembers +
                                      "</Department><Devices>" + strDevices + "</Devices></Organization>"));
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    // The page's state functions are watched from here on.
    Js(pPage,
       "var states = []; var od = devStateChange, on = NVRstateChange;"
       "devStateChange = function(t) { states.push('dev:' + t); od(t); };"
       "NVRstateChange = function(t) { states.push('nvr:' + t); on(t); }; 'ok'");
    std::vector<std::string> signalled;
    const auto watch = [&](const char* pszKind) {
        return [&signalled, pszKind](std::string strDevice, int nStatus) {
            signalled.push_back(std::string(pszKind) + ":" + strDevice + ":" + std::to_string(nStatus));
        };
    };
    QObject::connect(pPage, &QEmapCtrl::sgnAlarmhostChannelStatus, pPage, watch("alarmhost"));
    QObject::connect(pPage, &QEmapCtrl::sgnDoorChannelStatus, pPage, watch("door"));
    QObject::connect(pPage, &QEmapCtrl::sgnNVRChannelStatus, pPage, watch("nvr"));
    QObject::connect(pPage, &QEmapCtrl::sgnDVRChannelStatus, pPage, watch("dvr"));
    const struct {
        const char* pszDevice;
        const char* pszSignal;
        const char* pszFunction;
        int nCalls;
    } kCases[] = {
        {"NVR1", "nvr:NVR1:1", "nvr:", 2},
        {"AH1", "alarmhost:AH1:1", "dev:", 1},
        {"DOOR1", "door:DOOR1:1", "dev:", 1},
        {"DEV1", nullptr, "dev:", 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszDevice);
        signalled.clear();
        Js(pPage, "states = []; 'ok'");
        ASSERT_EQ(0, pPage->ChangeDevStatus(1, QString::fromLatin1(c.pszDevice)));
        EXPECT_EQ(c.pszSignal ? std::vector<std::string>{c.pszSignal} : std::vector<std::string>{},
                  signalled);
        const QStringList states = Js(pPage, "states.join('|')").split('|', Qt::SkipEmptyParts);
        ASSERT_EQ(c.nCalls, states.size()) << Js(pPage, "states.join('|')").toStdString();
        for (const QString& call : states)
            EXPECT_TRUE(call.startsWith(QLatin1String(c.pszFunction))) << call.toStdString();
        // A channel list names the channels, not the device.
        const QString strDeviceItem = QStringLiteral("\"devId\"\\s*:\\s*\"%1\"").arg(c.pszDevice);
        EXPECT_EQ(c.pszSignal == nullptr, states.join('|').contains(QRegularExpression(strDeviceItem)))
            << states.join('|').toStdString();
    }

    // By its id: an unknown channel is told and opens nothing, a camera opens its popup.
    m_boxes.clear();
    EXPECT_EQ(-1, pPage->OpenVideoByChannel(QStringLiteral("DEV9$1$0$0"), 100, 100));
    EXPECT_EQ(QStringList{"This Chanel not exist!"}, m_boxes);
    EXPECT_TRUE(pPage->Popups().isEmpty());
    m_boxes.clear();
    EXPECT_EQ(0, pPage->OpenVideoByChannel(QString::fromLatin1(kCam0), 100, 100));
    ASSERT_EQ(1, pPage->Popups().size());
    EXPECT_EQ(QStringList{kCam0}, pPage->Popups().first()->Channels());
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('|').toStdString();

    // The platform loaded the whole organisation again: the page is told to read its devices anew.
    Js(pPage, "seen = []; 'ok'");
    auto* pPush = new CFLCUMessageRequest;
    pPush->AddRef();
    // The CMS's notice that the whole organisation changed.
    pPush->m_nCode = 1;
    pPush->m_nParam1 = 1;
    pPush->m_nSequence = 93;
    EXPECT_EQ(1, m_sim.Push(pPush));
    pPush->Release();
    EXPECT_TRUE(apptest::WaitFor([&] {
        return Js(pPage, "seen.join('|')")
            .contains(
                QRegularExpression("devInfoChange:\\{[^|]*\"devId\"\\s*:\\s*\"\"[^|]*\"method\"\\s*:\\s*2"));
    })) << Js(pPage, "seen.join('|')").toStdString();
    app.ExitInstance();
}

}  // namespace

// A right click on a camera plays its last hour of recordings in a popup with
// its own controls; a camera without the playback right, or a span the page
// got wrong, opens nothing; the page's "close recordings" closes them all.
TEST_F(EmapShell, ACamerasRecordingsPlayInAPopupOpenedFromTheMap)
{
    gui_test::RecordServer records(0, true);
    ASSERT_TRUE(records.Start());
    ASSERT_TRUE(m_sim.SetOrganisation(
        R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1" manufacturer="1"><UnitNodes type="1" index="0" streamType="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="11"/>
    <Channel id="DEV1$1$0$1" name="cam1" channelType="1" rights="1"/>
  </UnitNodes></Device>
</Devices></Organization>)"));
    m_sim.SetDemoRecords(true);
    m_sim.SetRecordUrl("rtsp://127.0.0.1:" + std::to_string(records.Port()) + "/rec/{begintime}-{endtime}");
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    ASSERT_TRUE(apptest::WaitFor([&] { return MarkClass(pPage, kCam1) == "dev k1"; }));

    auto* pView = qobject_cast<QWebView*>(pPage->WebHost()->View());
    ASSERT_NO_FATAL_FAILURE(RightClick(pView, kAt0));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->PlaybackPopups().size() == 1; }))
        << "the page called " << Js(pPage, "seen.join('|')").toStdString();
    QPlaybackCommonCtrl* pPopup = pPage->PlaybackPopupOf(kCam0);
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ("cam0", pPopup->Title().toStdString());
    EXPECT_EQ(QSize(302, 340), pPopup->size());
    // The play box holds the play buttons (play and pause in one place), the sound box the sound.
    const struct {
        const char* pszName;
        const char* pszBox;
        QSize size;
    } kControls[] = {
        {"m_btnEmapPlay", "m_pGropBoxPlay", {31, 31}},   {"m_btnEmapPause", "m_pGropBoxPlay", {31, 31}},
        {"m_btnStop", "m_pGropBoxPlay", {19, 19}},       {"m_btnFrameForward", "m_pGropBoxPlay", {19, 19}},
        {"m_btnOpenAudio", "m_pGropBoxVolun", {19, 19}}, {"m_btnCloseAudio", "m_pGropBoxVolun", {19, 19}},
        {"m_sliderSound", "m_pGropBoxVolun", {55, 19}},  {"m_pGropBoxPlay", nullptr, {79, 35}},
        {"m_pGropBoxVolun", nullptr, {85, 36}}};
    for (const auto& c : kControls) {
        // The grid has buttons of the same names: each is looked for in its box only.
        const QWidget* pBox = c.pszBox ? pPopup->findChild<QWidget*>(QLatin1String(c.pszBox)) : pPopup;
        ASSERT_NE(nullptr, pBox) << c.pszBox;
        const QWidget* pWidget =
            pBox->findChild<QWidget*>(QLatin1String(c.pszName), Qt::FindDirectChildrenOnly);
        ASSERT_NE(nullptr, pWidget) << c.pszName;
        EXPECT_EQ(c.size, pWidget->size()) << c.pszName;
    }
    EXPECT_EQ(3, pPopup->Request().nSource);
    EXPECT_EQ(3600, pPopup->Request().begin.secsTo(pPopup->Request().end));
    GXM::QCellVideoSurface* pCell = pPopup->Grid()->CellSurface(0);
    ASSERT_TRUE(apptest::WaitFor([&] { return pCell->FrameCount() > 5; }, 60000))
        << pPopup->CellText(0).toStdString() << "; server saw " << records.Log();
    EXPECT_TRUE(apptest::WaitFor([&] { return pPopup->CellText(0).isEmpty(); }))
        << "the stream answered: " << pPopup->CellText(0).toStdString();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pPopup->grab().save(QString(KVA_ARTEFACT_DIR) + "/emap-record-popup.png");

    // Its controls: pause holds the cell, play goes on; a click on the speed slider
    // jumps it there (its sixth ninth doubles the speed, its right end is the fastest).
    pPopup->PauseButton()->click();
    EXPECT_EQ(2, pPopup->Grid()->Record(0)->nPlayStatus);
    pPopup->PlayButton()->click();
    EXPECT_EQ(1, pPopup->Grid()->Record(0)->nPlayStatus);
    QSlider* pSpeed = pPopup->SpeedSlider();
    ASSERT_NE(nullptr, pSpeed);
    EXPECT_EQ(QSize(65, 16), pSpeed->size());
    QTest::mouseClick(pSpeed, Qt::LeftButton, Qt::NoModifier, QPoint(pSpeed->width(), 8));
    EXPECT_EQ(9, pSpeed->value());
    EXPECT_EQ(16384, pPopup->Grid()->Record(0)->nSpeed);
    EXPECT_EQ("16X", pPopup->SpeedLabel()->text().toStdString());
    QTest::mouseClick(pSpeed, Qt::LeftButton, Qt::NoModifier, QPoint(40, 8));
    EXPECT_EQ(6, pSpeed->value());
    EXPECT_EQ(2048, pPopup->Grid()->Record(0)->nSpeed);
    EXPECT_EQ("2X", pPopup->SpeedLabel()->text().toStdString());
    const int nFrames = pCell->FrameCount();
    EXPECT_TRUE(apptest::WaitFor([&] { return pCell->FrameCount() > nFrames + 5; }, 60000));

    // Sound: off at first, so the row offers to turn it on and the volume rests;
    // on, the other button stands and the volume follows the slider.
    QToolButton* pOpen = pPopup->OpenAudioButton();
    QToolButton* pClose = pPopup->CloseAudioButton();
    QSlider* pVolume = pPopup->VolumeSlider();
    EXPECT_TRUE(pClose->isVisible() && pClose->isEnabled());
    EXPECT_FALSE(pOpen->isVisible());
    EXPECT_EQ("OpenAudio", pClose->toolTip().toStdString());
    EXPECT_FALSE(pVolume->isEnabled());
    EXPECT_EQ(0, pVolume->value());
    pClose->click();
    ASSERT_TRUE(pPopup->Grid()->Record(0)->bAudioOpen);
    EXPECT_TRUE(pOpen->isVisible() && pOpen->isEnabled());
    EXPECT_FALSE(pClose->isVisible());
    EXPECT_EQ("CloseAudio", pOpen->toolTip().toStdString());
    EXPECT_TRUE(pVolume->isEnabled());
    pVolume->setValue(4);
    EXPECT_EQ(4 * 65535 / 5, pPopup->Grid()->Record(0)->nVolume);
    pPopup->grab().save(QString(KVA_ARTEFACT_DIR) + "/emap-record-popup-sound.png");
    pOpen->click();
    EXPECT_FALSE(pPopup->Grid()->Record(0)->bAudioOpen);
    EXPECT_TRUE(pClose->isVisible());
    EXPECT_FALSE(pVolume->isEnabled());
    // The volume of a cell that does not play: refused for a cell or position out of range.
    EXPECT_EQ(-2, pPopup->SetVolume(1, -1));
    EXPECT_EQ(-1, pPopup->SetVolume(7, 2));
    EXPECT_EQ(0, pPopup->SetVolume(1, 2));
    EXPECT_EQ(-1, pPopup->SwitchSound(4));

    // No playback right on cam1: the operator is told, nothing opens.
    ASSERT_NO_FATAL_FAILURE(RightClick(pView, kAt1));
    ASSERT_TRUE(apptest::WaitFor([&] { return m_boxes.contains("cam1 has no right to playback!"); }))
        << m_boxes.join('|').toStdString();
    EXPECT_EQ(1, pPage->PlaybackPopups().size());
    // A span the page wrote wrong opens nothing.
    Js(pPage, QStringLiteral("client('openRecord', JSON.stringify({array: [{channelId: '%1', source: 3, "
                             "beginTime: '2026-1-1 8:00:00', endTime: '2026-12-01 09:00:00'}]}))")
                  .arg(kCam0));
    Js(pPage, QStringLiteral("client('openRecord', '[not json')"));
    ASSERT_TRUE(apptest::HandledPosted()) << "the page's calls are handled";
    EXPECT_EQ(1, pPage->PlaybackPopups().size());

    // The page's button closes every record popup.
    Js(pPage, "document.getElementById('closeRecords').click()");
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->PlaybackPopups().isEmpty(); }));

    // Opened again and closed from its own button: the module forgets it.
    ASSERT_NO_FATAL_FAILURE(RightClick(pView, kAt0));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->PlaybackPopups().size() == 1; }));
    pPage->PlaybackPopups().first()->CloseButton()->click();
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->PlaybackPopups().isEmpty(); }));
    EXPECT_EQ(nullptr, pPage->PlaybackPopupOf(kCam0));
    app.ExitInstance();
}

// The car query's linked recordings of a pass open in one multi-channel popup
// that plays each camera in its cell; a second pass replaces the popup.
TEST_F(EmapShell, APassesLinkedRecordingsPlayInOneMultiChannelPopup)
{
    gui_test::RecordServer records(0, true);
    ASSERT_TRUE(records.Start());
    ASSERT_TRUE(m_sim.SetOrganisation(
        R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1" manufacturer="1"><UnitNodes type="1" index="0" streamType="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="11"/>
    <Channel id="DEV1$1$0$1" name="cam1" channelType="1" rights="11"/>
  </UnitNodes></Device>
</Devices></Organization>)"));
    m_sim.SetDemoRecords(true);
    m_sim.SetRecordUrl("rtsp://127.0.0.1:" + std::to_string(records.Port()) + "/rec/{begintime}-{endtime}");
    QTemporaryDir dir;
    const QString strOldDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    std::unique_ptr<QWidget> pQuery(
        QModuleCreators::Instance().Create("GXM::QAnprCarQueryCtrl", &app, nullptr));
    auto* pCarQuery = dynamic_cast<QAnprCarQueryCtrl*>(pQuery.get());
    ASSERT_NE(nullptr, pCarQuery);

    const QDateTime now = QDateTime::currentDateTime();
    // The bay's first two linked cameras, in their places.
    QVector<AnprRecordSegment> segments;
    for (const char* pszCamera : {kCam0, kCam1}) {
        const int nSlot = segments.size();
        segments.push_back({QString::fromLatin1(pszCamera), now.addSecs(-3600), now, 3, 100 + 200 * nSlot,
                            200 + 40 * nSlot, nSlot});
    }
    emit pCarQuery->sgnPlayLinkedRecords(segments);
    QMultiPlaybackCommonctrl* pPopup = nullptr;
    ASSERT_TRUE(apptest::WaitFor(
        [&] {
            pPopup = pCarQuery->findChild<QMultiPlaybackCommonctrl*>();
            return pPopup != nullptr && pPopup->Grid()->CellSurface(0)->FrameCount() > 5 &&
                   pPopup->Grid()->CellSurface(1)->FrameCount() > 5;
        },
        60000))
        << (pPopup ? pPopup->CellText(0).toStdString() : std::string("no popup"));
    EXPECT_EQ("1:cam0,2:cam1", pPopup->TitleText().toStdString());
    EXPECT_TRUE(pPopup->isVisible());
    // It lands at the first camera's place in the page.
    EXPECT_EQ(pCarQuery->mapToGlobal(QPoint(100, 200)), pPopup->pos());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pPopup->grab().save(QString(KVA_ARTEFACT_DIR) + "/anpr-linked-records.png");

    // Another pass, of the second camera alone: a one-cell popup of its own beside the first, under a
    // new id, at the page's corner as the first camera gave nothing.
    QPointer<QMultiPlaybackCommonctrl> pFirst = pPopup;
    emit pCarQuery->sgnPlayLinkedRecords({segments.back()});
    QPointer<QMultiPlaybackCommonctrl> pSecond;
    ASSERT_TRUE(apptest::WaitFor([&] {
        for (QMultiPlaybackCommonctrl* pEach : pCarQuery->findChildren<QMultiPlaybackCommonctrl*>())
            if (pEach != pFirst.data())
                pSecond = pEach;
        return !pSecond.isNull();
    }));
    ASSERT_FALSE(pFirst.isNull()) << "the first popup stays";
    EXPECT_EQ(1, pSecond->ActiveCells());
    EXPECT_NE(pFirst->WndId(), pSecond->WndId());
    EXPECT_EQ(pCarQuery->mapToGlobal(QPoint(0, 0)), pSecond->pos());
    ASSERT_TRUE(pSecond->isVisible());
    // At exit every popup is hidden and stops playing; both stay until the page goes.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    for (QMultiPlaybackCommonctrl* pEach : {pFirst.data(), pSecond.data()}) {
        EXPECT_FALSE(pEach->isVisible());
        EXPECT_FALSE(pEach->IsPlaying(0));
        EXPECT_FALSE(pEach->IsPlaying(1));
    }
    // Closing the first takes it alone away.
    emit pFirst->SgnClosePlayback(int(pFirst->WndId()));
    ASSERT_TRUE(apptest::WaitFor([&] { return pFirst.isNull(); }));
    EXPECT_FALSE(pSecond.isNull());
    pQuery.reset();
    app.ExitInstance();
    QDir::setCurrent(strOldDir);
}

namespace {

// The last hours of a camera's device recordings asked for by the page itself.
void OpenDeviceRecords(QEmapCtrl* pPage, const char* pszCamera, int nHours)
{
    pPage->WebHost()->CallJavaScritp(
        QStringLiteral(
            "var now = new Date(); client('openRecord', JSON.stringify({array: [{channelId: '%1', "
            "source: 2, alarmType: 0, beginTime: pageTime(new Date(now.getTime() - %2 * 3600000)), "
            "endTime: pageTime(now), screenX: 40, screenY: 40}]}))")
            .arg(QLatin1String(pszCamera))
            .arg(nHours));
}

}  // namespace

// A record popup from the map: the bar over its cell takes a snapshot and
// switches the sound, a double click in the cell or Escape takes the video to
// the whole screen and back, a double click on the time bar seeks within the
// records found, and the platform's device and server notices stop the cells
// they concern with the reason.
TEST_F(EmapShell, ARecordPopupsCellBarFullScreenSeekAndNoticesWork)
{
    gui_test::RecordServer records(0, true);
    ASSERT_TRUE(records.Start());
    ASSERT_TRUE(m_sim.SetOrganisation(
        R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1" manufacturer="1"><UnitNodes type="1" index="0" streamType="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="11"/>
    <Channel id="DEV1$1$0$1" name="cam1" channelType="1" rights="11"/>
  </UnitNodes></Device>
</Devices></Organization>)"));
    m_sim.SetDemoRecords(true);
    m_sim.SetRecordUrl("rtsp://127.0.0.1:" + std::to_string(records.Port()) + "/rec/{begintime}-{endtime}");
    QTemporaryDir pictures;
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    pPage->SetPicturePath(pictures.path());

    // cam0's device recordings of three hours, cam1's central ones from its marker.
    OpenDeviceRecords(pPage, kCam0, 3);
    // The map answers one record query at a time (a second one asks to cancel the
    // first): the marker is clicked once cam0's records play.
    ASSERT_TRUE(apptest::WaitFor(
        [&] {
            QPlaybackCommonCtrl* pPopup = pPage->PlaybackPopupOf(kCam0);
            return pPopup && pPopup->Grid()->CellSurface(0)->FrameCount() > 0;
        },
        60000));
    ASSERT_NO_FATAL_FAILURE(RightClick(pPage->WebHost()->View(), kAt1));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->PlaybackPopups().size() == 2; }));
    QPlaybackCommonCtrl* pDevice = pPage->PlaybackPopupOf(kCam0);
    QPlaybackCommonCtrl* pCentre = pPage->PlaybackPopupOf(kCam1);
    ASSERT_TRUE(pDevice && pCentre);
    EXPECT_EQ(2, pDevice->Request().nSource);
    for (QPlaybackCommonCtrl* pPopup : {pDevice, pCentre})
        ASSERT_TRUE(apptest::WaitFor([&] { return pPopup->Grid()->CellSurface(0)->FrameCount() > 5; }, 60000))
            << pPopup->Title().toStdString() << ": " << pPopup->CellText(0).toStdString();

    // A double click on the window (its title row) fills the screen's available area; another puts it
    // back.
    EXPECT_EQ("Dialog", pCentre->windowTitle().toStdString()) << "the form's title, read in its context";
    const QRect homeRect = pCentre->geometry();
    QTest::mouseDClick(pCentre, Qt::LeftButton, {}, QPoint(pCentre->width() / 2, 10));
    EXPECT_NE(homeRect.size(), pCentre->size());
    QTest::mouseDClick(pCentre, Qt::LeftButton, {}, QPoint(pCentre->width() / 2, 10));
    EXPECT_EQ(homeRect, pCentre->geometry());

    // The cell bar: a snapshot of the cell lands in the pictures folder; the sound box shows the cell's
    // sound.
    QComPlaybackBtn* pBar = pDevice->PlaybackBar();
    ASSERT_NE(nullptr, pBar);
    const auto pDeviceNotices = guitest::TestPageServices::Make();
    const auto pCentreNotices = guitest::TestPageServices::Make();
    GXM::AttachPageServices(pDevice, pDeviceNotices);
    GXM::AttachPageServices(pCentre, pCentreNotices);
    pBar->SnapshotButton()->click();
    ASSERT_TRUE(apptest::WaitFor([&] { return QFileInfo::exists(pPage->Snapshots()->LastFile()); }))
        << pPage->Snapshots()->LastFile().toStdString();
    EXPECT_TRUE(pPage->Snapshots()->LastFile().startsWith(pictures.path()));
    // The popup that took it says so in a notice; the other one says nothing.
    ASSERT_TRUE(apptest::WaitFor([&] { return pDeviceNotices->Notices().contains("Snap pic Succeed"); }))
        << pDeviceNotices->Notices().join('|').toStdString();
    EXPECT_TRUE(pCentreNotices->Notices().isEmpty()) << pCentreNotices->Notices().join('|').toStdString();
    GXM::AttachPageServices(pDevice, nullptr);
    GXM::AttachPageServices(pCentre, nullptr);
    pBar->SoundBox()->click();
    EXPECT_EQ(pDevice->Grid()->Record(0)->bAudioOpen, pBar->SoundBox()->isChecked());

    // Full screen by a double click in the cell, back by Escape; the popup keeps its size.
    const QSize home = pDevice->size();
    emit pDevice->Grid()->sgnSWDbClicked(0, 10, 10);
    ASSERT_TRUE(pDevice->IsVideoFullScreen());
    EXPECT_TRUE(pDevice->Grid()->isWindow());
    EXPECT_TRUE(pDevice->Grid()->isFullScreen());
    QTest::keyClick(pDevice->Grid(), Qt::Key_Escape);
    EXPECT_FALSE(pDevice->IsVideoFullScreen());
    EXPECT_EQ(pDevice, pDevice->Grid()->parentWidget());
    QTest::keyClick(pDevice, Qt::Key_Escape);
    EXPECT_FALSE(pDevice->IsVideoFullScreen()) << "Escape on the window itself does not switch";
    EXPECT_EQ(home, pDevice->size());

    // Seeking: inside the first record it plays from there, in the gap after it the operator is told,
    // and outside the query span nothing happens.
    const Grid::PlayCtrlInfo* pCell = pDevice->Grid()->Record(0);
    ASSERT_FALSE(pCell->mapRecordFile.empty());
    // The first record whose part within the query span is long enough to seek into: the query
    // begins three hours before now, so the record it cuts may end a few seconds after it.
    const int64_t nSpanBegin = pDevice->Request().begin.toTime_t();
    const Grid::RecordFileEntry* pFirst = nullptr;
    for (const auto& entry : pCell->mapRecordFile)
        if (entry.second->nEnd - std::max<int64_t>(entry.second->nBegin, nSpanBegin) >= 60) {
            pFirst = entry.second.get();
            break;
        }
    ASSERT_NE(nullptr, pFirst);
    const Grid::RecordFileEntry first = *pFirst;
    const int64_t nInside = std::max<int64_t>(first.nBegin, nSpanBegin) + 30;
    const struct {
        int64_t nTime;
        bool bPlaysThere;
        bool bTold;
    } kSeeks[] = {{nInside, true, false},
                  {first.nEnd + 60, false, true},
                  {int64_t(pDevice->Request().begin.toTime_t()) - 600, false, false}};
    for (const auto& seek : kSeeks) {
        m_boxes.clear();
        const int64_t nBefore = pCell->nBeginTime;
        emit pDevice->ProgressBar()->doubleclickSignal(pDevice->ProgressBar(),
                                                       QNoDstDateTime::fromTime_t(uint32_t(seek.nTime)));
        EXPECT_EQ(seek.bPlaysThere ? seek.nTime : nBefore, pDevice->Grid()->Record(0)->nBeginTime)
            << seek.nTime;
        EXPECT_EQ(seek.bTold, m_boxes.contains("No record at this time")) << m_boxes.join('|').toStdString();
    }
    const int nFrames = pDevice->Grid()->CellSurface(0)->FrameCount();
    EXPECT_TRUE(
        apptest::WaitFor([&] { return pDevice->Grid()->CellSurface(0)->FrameCount() > nFrames + 5; }, 60000));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pDevice->grab().save(QString(KVA_ARTEFACT_DIR) + "/emap-record-popup-seek.png");

    // The device off line: its device recordings stop, the central ones go on.
    ASSERT_GT(m_sim.PushDeviceStatus("DEV1", 2), 0);
    ASSERT_TRUE(apptest::WaitFor([&] { return pDevice->CellText(0) == "Device is offline"; }))
        << pDevice->CellText(0).toStdString();
    EXPECT_FALSE(pDevice->IsPlaying(0));
    EXPECT_TRUE(pCentre->IsPlaying(0));
    pDevice->grab().save(QString(KVA_ARTEFACT_DIR) + "/emap-record-popup-offline.png");

    // The device removed: the central recordings stop too.
    ASSERT_GT(m_sim.PushDeviceRemoved("DEV1"), 0);
    ASSERT_TRUE(apptest::WaitFor([&] { return pCentre->CellText(0) == "Device Delete"; }))
        << pCentre->CellText(0).toStdString();
    EXPECT_FALSE(pCentre->IsPlaying(0));

    // The platform lost: the popups stay and say so.
    EXPECT_EQ(0, pPage->Disable());
    EXPECT_EQ(2, pPage->PlaybackPopups().size());
    for (QPlaybackCommonCtrl* pPopup : {pDevice, pCentre})
        EXPECT_EQ("CMS is offline", pPopup->CellText(0).toStdString());
    // Back, the device popup's records play again from its play button.
    EXPECT_EQ(0, pPage->Enable());
    pDevice->PlayButton()->click();
    EXPECT_TRUE(apptest::WaitFor([&] { return pDevice->IsPlaying(0); }))
        << pDevice->CellText(0).toStdString();
    app.ExitInstance();
}

namespace {

// The page's TV-wall buttons show the client's TV-wall window and bind the
// map's cameras on the selected wall window; the alarm-host and door modules'
// locate call marks its source on the map, and a channel is centred on it.
// The overlay as the popups use it: which ports were attached and which alarms came to them.
class RecordingIvsDraw : public IIvsDrawComponent {
public:
    ZepIVSCallBack GetIvsInfoCallback() override { return nullptr; }
    ZepDrawCallBack GetDrawCallback() override { return nullptr; }
    void* GetPortUserData(int) override { return nullptr; }
    int AttachPort(int port, PlayWnd, PlayerAX*, int) override { return attached.insert(port), 0; }
    int DetachPort(int port) override { return attached.remove(port), 0; }
    int SetRuleConfig(int, const char*, int) override { return 0; }
    int InputAlarm(int port, int type, const uint8_t*, int length) override
    {
        alarms << QStringLiteral("%1:%2:%3").arg(port).arg(type).arg(length);
        return 0;
    }
    int InputIvsData(int, const char*, int) override { return 0; }
    int GetObjectAtPoint(int, int, int) override { return -1; }
    int SetIvsShowFlag(int, int, int) override { return 0; }
    int GetPeopleCount(int, int*, int*) override { return -1; }
    int QueryOverlay(int, int, int) override { return 0; }
    int SetOverlayText(int, const char*) override { return 0; }
    int SetPeopleCountLabels(const char*, const char*) override { return 0; }
    QSet<int> attached;
    QStringList alarms;
};

// An intelligent-video alarm from the alarm component's thread is drawn in the
// live popup showing its channel, its bytes cut to the length given; a face
// alarm (579), another channel's alarm, or one while no popup is open draw nothing.
TEST_F(EmapShell, AnIntelligentVideoAlarmIsDrawnInTheLivePopupOfItsChannel)
{
    ASSERT_TRUE(m_sim.SetOrganisation(
        R"(<Organization><Department coding="001" name="site"><Device id="IVS1"/></Department><Devices>
  <Device id="IVS1" name="ivs" status="1" type="65548" manufacturer="1"><UnitNodes type="1" index="0" streamType="1">
    <Channel id="IVS1$1$0$0" name="gate" channelType="1" rights="1"/>
    <Channel id="IVS1$1$0$1" name="yard" channelType="1" rights="1"/>
  </UnitNodes></Device>
</Devices></Organization>)"));
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    RecordingIvsDraw overlay;
    pPage->SetIvsDrawComponent(&overlay);
    const auto alarm = [&](const char* pszChannel, int nType, int nLength) {
        std::thread([&] {
            const char bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
            pPage->AlarmListener()->OnAlarmIvsNotify(pszChannel, nType, 0, "gate", "ivs", 1767000000, "",
                                                     bytes, nLength, nullptr, 0);
        }).join();
        ASSERT_TRUE(apptest::HandledPosted());
    };
    alarm("IVS1$1$0$0", 500, 8);
    EXPECT_TRUE(overlay.alarms.isEmpty()) << "no popup open";

    Js(pPage, "client('openVedio', JSON.stringify({array: [{channelId: 'IVS1$1$0$0'}]}))");
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().size() == 1; }));
    QRealPlayWnd* pPopup = pPage->Popups().first();
    ASSERT_TRUE(apptest::WaitFor([&] { return pPopup->IsCellIvsAttached(0); }, 60000)) << "the stream opens";
    ASSERT_EQ(1, overlay.attached.size());
    const int nPort = *overlay.attached.begin();
    alarm("IVS1$1$0$0", 579, 8);
    alarm("IVS1$1$0$1", 500, 8);
    EXPECT_TRUE(overlay.alarms.isEmpty()) << overlay.alarms.join('|').toStdString();
    alarm("IVS1$1$0$0", 500, 6);
    EXPECT_EQ(QStringList{QStringLiteral("%1:500:6").arg(nPort)}, overlay.alarms);
    // The cell's port leaves the overlay with its video.
    pPopup->CloseVideo();
    EXPECT_TRUE(overlay.attached.isEmpty());
    Js(pPage, "client('closeAllVedio', '')");
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().isEmpty(); }));
    pPage->SetIvsDrawComponent(nullptr);
    app.ExitInstance();
}

TEST_F(EmapShell, ThePageBindsItsCamerasOnTheTVWallAndAnAlarmSourceIsLocated)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(m_sim.SetOrganisation(org));
    platformsim::InstallDemoTvWall(m_sim.Groups());
    const char kReception[] = "DEMO-NVR-01$1$0$0";
    const char kEntrance[] = "DEMO-IPC-01$1$0$0";
    m_emap.SetItems({{kReception, "Reception", platformsim::SimEmapServer::kCamera, kAt0.x(), kAt0.y()},
                     {kEntrance, "Entrance", platformsim::SimEmapServer::kCamera, kAt1.x(), kAt1.y()}});
    QKVAClientApp app;
    QEmapCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenEmap(app, pPage));
    // The page is told of the walls it may use once it is ready.
    ASSERT_TRUE(apptest::WaitFor([&] { return Js(pPage, "seen.join('|')").contains("tvMatrixNotify:"); }))
        << Js(pPage, "seen.join('|')").toStdString();
    EXPECT_EQ(QString::fromUtf8("TV wall: Control Room Wall \u76d1\u63a7\u5899"),
              Js(pPage, "document.getElementById('tvWall').textContent"));

    // The wall button only shows the window.
    EXPECT_EQ(nullptr, pPage->TVMatrixWnd());
    EXPECT_EQ(-1, pPage->ApplyLocalSetting(false)) << "no TV-wall window yet";
    Js(pPage, "document.getElementById('tvWall').click()");
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->TVMatrixWnd() && pPage->TVMatrixWnd()->isVisible(); }));
    auto* pCtrl = dynamic_cast<QTVMatrixTaskCtrl*>(pPage->TVMatrixWnd()->TaskWidget());
    ASSERT_NE(nullptr, pCtrl) << "the window holds the TV-wall module's control";
    QSetMatrixTaskDlg* pEditor = pCtrl->Editor();
    ASSERT_TRUE(apptest::WaitFor([&] { return pEditor->Graphic()->GetScreenDlgCount() == 3; }))
        << "the demo wall is drawn";
    EXPECT_EQ(0, pEditor->StepTable()->model()->rowCount());

    // The cameras button binds both cameras on the selected window.
    pEditor->Graphic()->OnSelectScreen(2, 0);
    Js(pPage, "document.getElementById('camerasToWall').click()");
    ASSERT_TRUE(apptest::WaitFor([&] { return pEditor->StepTable()->model()->rowCount() == 2; }))
        << pEditor->StepTable()->model()->rowCount() << "; " << m_boxes.join('|').toStdString();
    // The window's own tree lists the cameras the page handed it; its preview plays through the page's
    // components.
    EXPECT_NE(nullptr, pEditor->Tree()->FindItemById(kReception));
    EXPECT_NE(nullptr, pEditor->Tree()->FindItemById(kEntrance));
    ASSERT_NE(nullptr, pEditor->Preview());
    // The MultiCast setting reaches the window's preview.
    EXPECT_EQ(0, pPage->ApplyLocalSetting(true));
    EXPECT_TRUE(pEditor->Preview()->IsMultiCast());
    EXPECT_EQ(0, pPage->ApplyLocalSetting(false));
    EXPECT_FALSE(pEditor->Preview()->IsMultiCast());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pPage->TVMatrixWnd()->grab().save(QString(KVA_ARTEFACT_DIR) + "/emap-tv-wall.png");
    // A closed window comes back for the next call.
    pPage->TVMatrixWnd()->close();
    Js(pPage, "document.getElementById('tvWall').click()");
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->TVMatrixWnd()->isVisible(); }));
    EXPECT_EQ(2, pEditor->StepTable()->model()->rowCount()) << "showing binds nothing more";
    pPage->TVMatrixWnd()->close();

    // An alarm source located from another module: in the short form, only its id and state.
    EMapAlarmInfo info;
    info.bShort = true;
    info.strAlarmId = kEntrance;
    info.nAlarmState = 1;
    info.strAlarmName = "not sent";
    EXPECT_EQ(0, pPage->SendLocateAlarmDevInfo(info));
    ASSERT_TRUE(apptest::WaitFor([&] { return MarkClass(pPage, kEntrance).contains("alarm"); }));
    const QString strSent =
        Js(pPage, "seen.filter(function (s) { return s.indexOf('alarmMessage:') == 0; }).pop()");
    EXPECT_TRUE(strSent.contains(QLatin1String(kEntrance)));
    EXPECT_FALSE(strSent.contains("alarmName")) << strSent.toStdString();
    // An id holding an at sign sends nothing.
    const QString strBefore = Js(pPage, "String(seen.length)");
    info.strAlarmId = "DEMO-IPC-01@1";
    EXPECT_EQ(0, pPage->SendLocateAlarmDevInfo(info));
    ASSERT_TRUE(apptest::HandledPosted());
    EXPECT_EQ(strBefore, Js(pPage, "String(seen.length)"));

    // Centring on a channel rings its mark.
    EXPECT_EQ(-1, pPage->SetDevToMapCenter(nullptr));
    EXPECT_EQ(0, pPage->SetDevToMapCenter(kReception));
    ASSERT_TRUE(apptest::WaitFor([&] { return MarkClass(pPage, kReception).contains("located"); }));
    Shot(pPage, "emap-located.png");
    app.ExitInstance();
}

}  // namespace

namespace emapbar {

// One camera whose rights add the talk right (bit 14) to the view right.
constexpr char kTalkCameraSite[] =
    R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/><Device id="DEV2"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1" manufacturer="1"><UnitNodes type="1" index="0" streamType="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="100000000000001"/>
  </UnitNodes></Device>
  <Device id="DEV2" name="dev2" status="1" type="1" manufacturer="2"><UnitNodes type="1" index="0" streamType="1">
    <Channel id="DEV2$1$0$0" name="other0" channelType="1" rights="1"/>
  </UnitNodes></Device>
</Devices></Organization>)";

long SizeOf(const std::string& strFile)
{
    struct stat st {};
    return ::stat(strFile.c_str(), &st) == 0 ? long(st.st_size) : 0;
}

qint64 BytesUnder(const QString& strFolder)
{
    qint64 n = 0;
    QDirIterator it(strFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        n += QFileInfo(it.next()).size();
    return n;
}

// The e-map's live popup with its cell bar, logged in to the simulator: the
// camera plays the bars, its device's talk goes to a peer that answers with a
// tone, and the operator's microphone is a file of a 440 Hz tone.
class EmapPopupBar : public apptest::ShellModuleTest {
protected:
    void SetUp() override
    {
        if (!g_bHaveX)
            GTEST_SKIP() << "no Xvfb";
        const std::string strCapture = m_files.File("microphone.wav");
        std::string out;
        ASSERT_EQ(0, kva_test::RunProgram({"ffmpeg", "-v", "error", "-f", "lavfi", "-i",
                                           "sine=frequency=440:sample_rate=8000:duration=10", "-ac", "1",
                                           "-acodec", "pcm_s16le", strCapture},
                                          &out));
        zaudio::SetAudioBackend(
            std::make_shared<zaudio::CWavFileBackend>(strCapture, m_files.File("speaker.wav"), true));
        m_strHeard = m_files.File("heard.raw");
        ASSERT_TRUE(
            m_peer.Start({"/usr/bin/python3", std::string(KVA_SOURCE_DIR) + "/tests/Module/talk_rtsp_peer.py",
                          "0", "0", m_strHeard}));
        const int nPeer = m_peer.WaitForListening(60000);
        ASSERT_GT(nPeer, 0) << m_peer.Errors();
        ASSERT_TRUE(m_bars.Start()) << "the test camera runs";
        ASSERT_NO_FATAL_FAILURE(StartShellSim("Bar-pass", kTalkCameraSite,
                                              "rtsp://127.0.0.1:" + std::to_string(m_bars.Port()) + "/live"));
        m_sim.SetTalkUrl("rtsp://127.0.0.1:" + std::to_string(nPeer) + "/talk");
        m_sim.SetTalkAudio(4, 16, 8000);
        // The operator picks the device's own audio parameters.
        m_pickDevicesFormat = [](GXM::QTalkMediaTranDlg& dlg) {
            for (auto [pszBox, pszText] : {std::pair<const char*, const char*>{"m_cmbSamPerSec", "8K"},
                                           {"m_cmbBitsPerSam", "16bits"},
                                           {"m_cmbAudioType", "G711u"}}) {
                auto* pBox = dlg.findChild<QComboBox*>(pszBox);
                if (pBox)
                    pBox->setCurrentIndex(pBox->findText(QLatin1String(pszText)));
            }
            return true;
        };
        m_emap.SetItems({{kCam0, "cam0", platformsim::SimEmapServer::kCamera, kAt0.x(), kAt0.y()}});
        ASSERT_EQ(0, m_emap.Start());
    }
    void TearDown() override
    {
        m_emap.Stop();
        zaudio::SetAudioBackend(nullptr);
        ShellModuleTest::TearDown();
    }

    GXM::QProgramPageServices::TalkFormatAnswerer m_pickDevicesFormat;
    kva_test::TempDir m_files;
    kva_test::Process m_peer;
    std::string m_strHeard;
    gui_test::BarsServer m_bars;
    platformsim::SimEmapServer m_emap{m_sim};
};

TEST_F(EmapPopupBar, TheBarOverThePlayingCellSwitchesSoundSnapsRecordsAndTalks)
{
    QKVAClientApp app;
    ASSERT_NO_FATAL_FAILURE(LogInAndOpen(app, 2));
    app.PageServices().SetTalkFormatAnswerer(m_pickDevicesFormat);
    auto* pModule = dynamic_cast<QEmapModule*>(app.Module("GXM::QEmapCtrl"));
    ASSERT_NE(nullptr, pModule);
    QEmapCtrl* pPage = pModule->Page();
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->PageReady(); })) << pPage->PageUrl().toStdString();
    // The recordings' folder as the settings change it.
    const QString strVideos = QString::fromStdString(m_files.File("Videos"));
    QDir().mkpath(strVideos);
    ASSERT_TRUE(QMetaObject::invokeMethod(pModule, "SetRecordPath", Q_ARG(QString, strVideos)));

    pPage->WebHost()->CallJavaScritp(
        QStringLiteral("client('openVedio', JSON.stringify({array: [{channelId: '%1'}]}))")
            .arg(QLatin1String(kCam0)));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().size() == 1; }));
    QRealPlayWnd* pPopup = pPage->Popups().first();
    EXPECT_EQ(strVideos, pPopup->RecordPath());
    QRealPlayBtnMgr* pBar = pPopup->BtnMgr();
    ASSERT_NE(nullptr, pBar);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPopup->FrameCount(0) > 5; }, 60000)) << "the camera plays";
    // The bar lies over the top of the playing cell, its four buttons in their order.
    ASSERT_TRUE(pBar->isVisible());
    EXPECT_EQ(pPopup->Cell(0)->geometry().topLeft(), pBar->geometry().topLeft());
    const char* const kNames[] = {"BTN_VOICE", "BTN_PIC", "BTN_TALK", "BTN_RECORD"};
    const QList<QAbstractButton*> buttons = {pBar->VoiceBox(), pBar->PictureButton(), pBar->TalkBox(),
                                             pBar->RecordBox()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(kNames[i], buttons[i]->objectName().toStdString());
        EXPECT_TRUE(buttons[i]->isEnabled()) << kNames[i];
    }
    EXPECT_EQ("Audio", pBar->VoiceBox()->toolTip().toStdString());
    EXPECT_EQ("SoundTalk", pBar->TalkBox()->toolTip().toStdString());

    // Sound: the render plays the cell's sound, and a second click stops it.
    QTest::mouseClick(pBar->VoiceBox(), Qt::LeftButton);
    EXPECT_TRUE(pPopup->IsSoundOpen(0));
    EXPECT_TRUE(pBar->VoiceBox()->isChecked());
    QTest::mouseClick(pBar->VoiceBox(), Qt::LeftButton);
    EXPECT_FALSE(pPopup->IsSoundOpen(0));
    EXPECT_FALSE(pBar->VoiceBox()->isChecked());

    // Snapshot: a picture of the bars is written, and the popup's toast says where.
    const QString strBefore = pPage->Snapshots()->LastFile();
    const auto pNotices = guitest::TestPageServices::Make();
    GXM::AttachPageServices(pPopup, pNotices);
    QTest::mouseClick(pBar->PictureButton(), Qt::LeftButton);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Snapshots()->LastFile() != strBefore; }, 30000));
    const QString strPicture = pPage->Snapshots()->LastFile();
    EXPECT_TRUE(live_test::ShowsBars(QImage(strPicture))) << strPicture.toStdString();
    EXPECT_TRUE(apptest::WaitFor([&] {
        return pPopup->NoticeText() == GXM::QSnapPic::SavedText(strPicture);
    })) << pPopup->NoticeText().toStdString();
    EXPECT_EQ(QStringList{GXM::QSnapPic::SavedText(strPicture)}, pNotices->Notices());
    GXM::AttachPageServices(pPopup, nullptr);

    // Record: the local recording grows while its box is checked and stops with it.
    QTest::mouseClick(pBar->RecordBox(), Qt::LeftButton);
    EXPECT_TRUE(pPopup->IsRecording(0));
    EXPECT_TRUE(pBar->RecordBox()->isChecked());
    ASSERT_TRUE(apptest::WaitFor([&] { return BytesUnder(strVideos) > 20000; }, 60000))
        << "the recording grows";
    QTest::mouseClick(pBar->RecordBox(), Qt::LeftButton);
    EXPECT_FALSE(pPopup->IsRecording(0));
    EXPECT_FALSE(pBar->RecordBox()->isChecked());
    const qint64 nWritten = BytesUnder(strVideos);
    // The camera goes on playing: the frames after the stop would have been recorded.
    const int nFrames = pPopup->FrameCount(0);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPopup->FrameCount(0) > nFrames + 25; }, 60000))
        << "frames after the stop; drawn " << pPopup->FrameCount(0) - nFrames;
    EXPECT_EQ(nWritten, BytesUnder(strVideos)) << "nothing more after the stop";

    // Talk: the platform is asked for it and the device hears the microphone's tone;
    // the sound cannot open meanwhile.
    const int nTalks = m_sim.CountOf(CFLCUStartTalkRequest::kOperation);
    QTest::mouseClick(pBar->TalkBox(), Qt::LeftButton);
    EXPECT_TRUE(pPopup->IsTalking(0)) << pPopup->NoticeText().toStdString();
    EXPECT_TRUE(pBar->TalkBox()->isChecked());
    ASSERT_TRUE(apptest::WaitFor([&] { return m_sim.CountOf(CFLCUStartTalkRequest::kOperation) > nTalks; }));
    ASSERT_TRUE(apptest::WaitFor([&] { return SizeOf(m_strHeard) > 8000 * 2 * 2; }, 30000))
        << "the peer heard " << SizeOf(m_strHeard) << " bytes";
    QTest::mouseClick(pBar->VoiceBox(), Qt::LeftButton);
    EXPECT_FALSE(pBar->VoiceBox()->isChecked());
    EXPECT_EQ("SoundTalking,can't open audio", pPopup->NoticeText().toStdString());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pPopup->grab().save(QString(KVA_ARTEFACT_DIR) + "/emap-popup-bar.png");
    QTest::mouseClick(pBar->TalkBox(), Qt::LeftButton);
    EXPECT_FALSE(pPopup->IsTalking(0));
    EXPECT_FALSE(pBar->TalkBox()->isChecked());

    // Closing the video ends a recording and a talk with it; the bar goes.
    QTest::mouseClick(pBar->RecordBox(), Qt::LeftButton);
    ASSERT_TRUE(pPopup->IsRecording(0));
    // The platform lets the last talk go first: until then a new one is refused as another's.
    ASSERT_TRUE(apptest::WaitFor([&] {
        QTest::mouseClick(pBar->TalkBox(), Qt::LeftButton);
        return pPopup->IsTalking(0);
    })) << pPopup->NoticeText().toStdString();
    pPopup->CloseVideo();
    EXPECT_FALSE(pPopup->IsRecording(0));
    EXPECT_FALSE(pPopup->IsTalking(0));
    EXPECT_FALSE(pBar->isVisible());

    // Another maker's camera records in its maker's file type (2, named ".hav" until its first frames
    // say otherwise).
    const QString strOther = QString::fromStdString(m_files.File("Other"));
    QDir().mkpath(strOther);
    pPage->WebHost()->CallJavaScritp(
        "client('openVedio', JSON.stringify({array: [{channelId: 'DEV2$1$0$0'}]}))");
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Popups().size() == 2; }));
    QRealPlayWnd* pOther = nullptr;
    for (QRealPlayWnd* p : pPage->Popups())
        if (p->Channels() == QStringList{"DEV2$1$0$0"})
            pOther = p;
    ASSERT_NE(nullptr, pOther);
    ASSERT_EQ(0, pOther->SetRecordPath(strOther));
    ASSERT_TRUE(apptest::WaitFor([&] { return pOther->ToggleRecord(0) == 0; }, 60000)) << "the stream opens";
    ASSERT_TRUE(pOther->IsRecording(0));
    const QStringList files = QDir(strOther).entryList(QDir::Files);
    ASSERT_EQ(1, files.size()) << files.join('|').toStdString();
    EXPECT_TRUE(files.first().endsWith(".hav")) << files.first().toStdString();
    pOther->CloseVideo();
    app.ExitInstance();
}

}  // namespace emapbar
