// The wanted-vehicle pictures: an alarm that carries them, handed to the
// centre as the analysis does, opens the picture window, which asks the
// alarm's picture servers (here the simulator's, the first one closed) and
// shows the vehicle with its plate and colours; later alarms wait for "Next".
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

#include <functional>
#include <thread>

#include "AlarmCentreSimFixture.h"
#include "client/components/AlarmLinkInfo.h"
#include "gui/common/webhost/CWebViewPlugin.h"
#include "gui/common/webhost/QWebHost.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageBayPicShowDlg.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"
#include "platformsim/SimPictureServer.h"

namespace alarmtest {

namespace {
using GXM::QAlarmManageBayPicShowDlg;

// A port on the loopback that nobody listens on.
int ClosedPort()
{
    // Listening without a port number lets the system pick a free one. The probe closes when it
    // goes out of scope, so the returned number is no longer listened on.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Builds an alarm with two picture servers, a plate and a front and a rear picture. The two ports
// let the caller decide which server can answer.
GXM::AlarmLinkInfo Wanted(const std::string& strId, const std::string& strPlate, int nPort1, int nPort2)
{
    GXM::AlarmLinkInfo link;
    link.alarmId = strId;
    link.sourceId = "DEMO-NVR-01$1$0$0";
    link.sourceName = "Reception";
    // A type that IsBayAlarmType accepts. Together with autoShowPic it makes the centre open the
    // window; the tests below change one or the other to keep it shut.
    link.alarmType = 321;
    link.grade = 1;
    link.alarmTime = 1767000000;
    link.message = "Stolen vehicle seen at the gate";
    link.autoShowPic = true;
    // The order matters: both ports, then the plate colour, the vehicle colour and the way. The
    // window shows 1, 9 and 2 as "Yellow", "White" and "2".
    const int values[5] = {nPort1, nPort2, 1, 9, 2};
    std::copy(values, values + 5, link.picValues);
    link.picTexts[0] = strPlate;
    // The first server's address is on the loopback too, but nothing listens there.
    link.picTexts[1] = "127.0.0.2";
    link.picTexts[2] = "127.0.0.1";
    // The first folder is not part of what the server is asked for: "bay/W-1-front.jpg" is
    // requested as "/W-1-front.jpg". The rear path has a backslash to take the other separator
    // through the same cut.
    link.picPaths[0] = "bay/" + strId + "-front.jpg";
    link.picPaths[1] = "bay\\" + strId + "-rear.jpg";
    return link;
}

QString Label(QAlarmManageBayPicShowDlg* pDlg, const char* pszName)
{
    return pDlg->Value(pszName)->text();
}
}  // namespace

TEST(BayPictures, TypesColoursAndPathsAsTheServersName)
{
    // The accepted types are no single range: 325 and 327 are in while 326 between them is out,
    // and so is 572 between 571 and 573.
    for (int type : {321, 325, 327, 571, 573, 580, 583})
        EXPECT_TRUE(QAlarmManageBayPicShowDlg::IsBayAlarmType(type)) << type;
    for (int type : {320, 326, 572, 574, 575, 579, 584, 3})
        EXPECT_FALSE(QAlarmManageBayPicShowDlg::IsBayAlarmType(type)) << type;
    // One code names different colours for the car and for the plate: 1 is Black on the car and
    // Yellow on the plate. The codes 9 and -1 give White for both.
    const struct {
        int code;
        const char* car;
        const char* plate;
    } colours[] = {{0, "White", "Blue"},  {1, "Black", "Yellow"}, {3, "Yellow", "Black"},
                   {6, "Green", "White"}, {9, "White", "White"},  {-1, "White", "White"}};
    for (const auto& c : colours) {
        EXPECT_EQ(c.car, QAlarmManageBayPicShowDlg::CarColorName(c.code)) << c.code;
        EXPECT_EQ(c.plate, QAlarmManageBayPicShowDlg::PlateColorName(c.code)) << c.code;
    }
    // The path is cut after its first slash, so "a/b/c.jpg" keeps "b/c.jpg". A slash goes before
    // an earlier backslash, as "a\b/c.jpg" gives "c.jpg", and a path without a separator gives an
    // empty one.
    const struct {
        const char* path;
        const char* relative;
    } paths[] = {{"pics/car.jpg", "car.jpg"}, {"a/b/c.jpg", "b/c.jpg"}, {"pics\\car.jpg", "car.jpg"},
                 {"a\\b/c.jpg", "c.jpg"},     {"car.jpg", ""},          {"", ""}};
    for (const auto& p : paths)
        EXPECT_EQ(p.relative, QAlarmManageBayPicShowDlg::RelativePath(p.path)) << p.path;
}

// Alarms that come while nobody looks wait up to the bound; past it new ones are left out.
TEST(BayPictures, TheWaitingAlarmsAreBoundedAndKeepTheOldest)
{
    QAlarmManageBayPicShowDlg dlg;
    GXM::Alarm_Info alarm;
    alarm.m_nAlarmType = 321;
    // The bound is pinned as a number because the plates and counts expected below are worked out
    // from it.
    ASSERT_EQ(1001, QAlarmManageBayPicShowDlg::kMaxWaiting);
    // nCount is 1006, and the loop includes it, so 1007 alarms come in. P0 is shown at once, P1 to
    // P1001 fill the 1001 places, and the five from P1002 to P1006 are dropped.
    const int nCount = QAlarmManageBayPicShowDlg::kMaxWaiting + 5;
    for (int n = 0; n <= nCount; ++n) {
        alarm.m_strPlateNo = "P" + std::to_string(n);
        dlg.AddBayAlarm(alarm);
    }
    EXPECT_EQ("P0", Label(&dlg, "m_labelCarNOValue").toStdString()) << "the first is shown";
    EXPECT_EQ(1001, dlg.Waiting());
    EXPECT_EQ(QString("1001"), Label(&dlg, "m_labelNumValue"));
    // Takes P1 out of the queue and leaves P2 to P1001, which makes 1000.
    dlg.OnBtnNextClicked();
    EXPECT_EQ("P1", Label(&dlg, "m_labelCarNOValue").toStdString()) << "the oldest waiting comes next";
    EXPECT_EQ(1000, dlg.Waiting());
    // Room again: the next one waits at the end.
    alarm.m_strPlateNo = "LAST";
    // Takes the one free place, behind P1001.
    dlg.AddBayAlarm(alarm);
    EXPECT_EQ(1001, dlg.Waiting());
    // The thousand clicks show P2 to P1001 in turn and leave only "LAST" waiting.
    for (int n = 0; n < 1000; ++n)
        dlg.OnBtnNextClicked();
    EXPECT_EQ("P1001", Label(&dlg, "m_labelCarNOValue").toStdString()) << "the last let in before the bound";
    dlg.OnBtnNextClicked();
    EXPECT_EQ("LAST", Label(&dlg, "m_labelCarNOValue").toStdString());
    dlg.OnClose();
}

// The views come from the web view plug-in; without it the window says so in
// their place and still shows the vehicle's text.
TEST(BayPictures, WithoutTheWebViewPluginTheWindowShowsANoticeInPlaceOfThePictures)
{
    QTemporaryDir empty;
    // A plug-in object of its own that looks only in the empty folder, so the one shared through
    // Program() is not involved. It is declared before the dialog and so outlives it.
    GXM::CWebViewPlugin plugin({empty.path()});
    QAlarmManageBayPicShowDlg dlg(nullptr, plugin);
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(nullptr, dlg.View(n));
    ASSERT_NE(nullptr, dlg.Notice());
    EXPECT_EQ(GXM::QWebHost::MissingViewText(), dlg.Notice()->text());
    GXM::Alarm_Info alarm;
    alarm.m_nAlarmType = 321;
    alarm.m_strPlateNo = "A12345";
    // A server that really listens, so that the probe has something to connect to. The count of 0
    // below then comes from the missing views and not from a server that could not be reached.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    alarm.m_strPicServer1 = "127.0.0.1";
    alarm.m_nPicPort1 = server.serverPort();
    alarm.m_strPicPath[0] = "bay/front.jpg";
    // The spy is in place before the alarm is handed over, so the signal cannot be missed.
    QSignalSpy asked(&dlg, &QAlarmManageBayPicShowDlg::sgnPicturesAsked);
    dlg.AddBayAlarm(alarm);
    EXPECT_EQ("A12345", Label(&dlg, "m_labelCarNOValue").toStdString());
    ASSERT_TRUE(live_test::WaitFor([&] { return asked.count() > 0; }, 60000));
    EXPECT_EQ(0, asked.last().at(0).toInt()) << "no picture is asked for without a view";
    // isVisibleTo asks whether the notice would show along with the dialog, so the check does not
    // depend on the dialog itself being on screen.
    EXPECT_TRUE(dlg.Notice()->isVisibleTo(&dlg));
    dlg.OnClose();
}

TEST_F(AlarmCentreSim, AWantedVehicleShowsItsPicturesFromTheServerThatAnswersAndTheNextWaits)
{
    platformsim::SimPictureServer pictures;
    ASSERT_EQ(0, pictures.Start());
    for (const char* pszId : {"W-1", "W-2"}) {
        pictures.AddPicture(std::string(pszId) + "-front.jpg", pszId);
        pictures.AddPicture(std::string(pszId) + "-rear.jpg", pszId);
    }
    QAlarmManageBayPicShowDlg* pDlg = m_centre->BayPictures();
    ASSERT_FALSE(pDlg->isVisible());
    // Both spies are attached before the alarm is sent. The second follows the first view only,
    // the one with the front picture.
    QSignalSpy asked(pDlg, &QAlarmManageBayPicShowDlg::sgnPicturesAsked);
    QSignalSpy loaded(PictureView(pDlg, 0), &QWebView::loadFinished);
    // Picked while the picture server is already listening, so the system does not hand out that
    // server's port.
    const int nClosed = ClosedPort();
    // The alarm comes from a thread other than the GUI's and lives only until the lambda ends. The
    // centre has to take what it needs from the pointer during the call.
    std::thread worker([&] {
        GXM::AlarmLinkInfo first = Wanted("W-1", "A12345", nClosed, pictures.Port());
        m_centre->OnAlarmNotify(&first);
    });
    // The GUI thread is blocked here, so OnAlarmNotify must return without waiting for it. The
    // window can open only in the wait that follows.
    worker.join();
    ASSERT_TRUE(live_test::WaitFor([&] { return pDlg->isVisible(); }));
    ASSERT_TRUE(live_test::WaitFor([&] { return asked.count() > 0; }, 60000)) << "the probe decided";
    EXPECT_EQ(2, asked.last().at(0).toInt()) << "both pictures asked for";
    EXPECT_EQ(QStringLiteral("127.0.0.1:%1").arg(pictures.Port()), pDlg->ChosenServer())
        << "the first server is closed, the second answers";
    ASSERT_TRUE(live_test::WaitFor([&] { return loaded.count() > 0; }, 60000));
    EXPECT_TRUE(loaded.last().at(0).toBool());
    const std::vector<std::string> served = pictures.Requests();
    EXPECT_NE(served.end(), std::find(served.begin(), served.end(), "/W-1-front.jpg"));
    EXPECT_EQ("A12345", Label(pDlg, "m_labelCarNOValue"));
    EXPECT_EQ("Yellow", Label(pDlg, "m_labelCarBkColorValue"));
    EXPECT_EQ("White", Label(pDlg, "m_labelCarColorValue")) << "an unknown colour code";
    EXPECT_EQ("2", Label(pDlg, "m_labelWayValue"));
    EXPECT_EQ("Stolen vehicle seen at the gate", pDlg->Value("m_labelDesValue")->toolTip());
    EXPECT_FALSE(PictureView(pDlg, 2)->isVisible()) << "no third picture";
    const QImage shot = skin_test::Save(pDlg->grab().toImage(), "alarmcentre-wanted-vehicle");
    // The grab has the dialog's coordinates, so the view's rectangle is mapped into them before
    // its pixels are counted.
    const QRect view(PictureView(pDlg, 0)->mapTo(pDlg, QPoint(0, 0)), PictureView(pDlg, 0)->size());
    // Counts the pixels that differ from the view's top left one and asks for more than a
    // twentieth of the area. A view of 200 by 100 needs over 1000 of them, which a blank one does
    // not reach.
    EXPECT_GT(
        view.width() * view.height() - skin_test::CountNear(shot, view, shot.pixelColor(view.topLeft()), 12),
        view.width() * view.height() / 20)
        << "the car picture is drawn in the first view";

    // A second alarm while open waits; "Next" shows it from the server already known.
    std::thread second([&] {
        GXM::AlarmLinkInfo next = Wanted("W-2", "B67890", nClosed, pictures.Port());
        m_centre->OnAlarmNotify(&next);
    });
    second.join();
    // The alarm joins the queue behind the one on show, so the count goes to 1 while the plate
    // stays A12345.
    ASSERT_TRUE(live_test::WaitFor([&] { return pDlg->Waiting() == 1; }));
    EXPECT_EQ("1", Label(pDlg, "m_labelNumValue"));
    EXPECT_EQ("A12345", Label(pDlg, "m_labelCarNOValue"));
    auto* pNext = pDlg->findChild<QPushButton*>("m_btnNext");
    QTest::mouseClick(pNext, Qt::LeftButton);
    // Read without waiting: mouseClick delivers the press and release before it returns, and the
    // text has to change within that click.
    EXPECT_EQ("B67890", Label(pDlg, "m_labelCarNOValue"));
    EXPECT_EQ("0", Label(pDlg, "m_labelNumValue"));
    EXPECT_EQ(QStringLiteral("127.0.0.1:%1").arg(pictures.Port()), pDlg->ChosenServer());
    QTest::mouseClick(pNext, Qt::LeftButton);
    EXPECT_EQ("B67890", Label(pDlg, "m_labelCarNOValue")) << "nothing waits: nothing changes";

    // Closing empties it; an alarm that carries no pictures or of another type opens nothing.
    QTest::mouseClick(pDlg->findChild<QPushButton*>("m_btnClose"), Qt::LeftButton);
    EXPECT_FALSE(pDlg->isVisible());
    EXPECT_EQ("", Label(pDlg, "m_labelCarNOValue"));
    // The list still holds the earlier alarms, so the two new ones are counted from this number.
    const int nListed = m_centre->RealTime()->TotalCount();
    // Each of these fails just one condition: W-3 has an accepted type but does not ask for its
    // pictures to be shown, and W-4 asks for them but has type 326.
    std::thread others([&] {
        GXM::AlarmLinkInfo plain = Wanted("W-3", "C1", nClosed, pictures.Port());
        plain.autoShowPic = false;
        m_centre->OnAlarmNotify(&plain);
        GXM::AlarmLinkInfo face = Wanted("W-4", "C2", nClosed, pictures.Port());
        face.alarmType = 326;
        m_centre->OnAlarmNotify(&face);
    });
    others.join();
    // The pass that lists an alarm hands it to the window: once both are listed, neither opened it.
    ASSERT_TRUE(live_test::WaitFor([&] { return m_centre->RealTime()->TotalCount() == nListed + 2; },
                                   "both alarms listed", [&] { return m_centre->RealTime()->TotalCount(); },
                                   60000));
    EXPECT_FALSE(pDlg->isVisible());
    pictures.Stop();
}

// Each way an operator closes the window, once its pictures are on screen: the
// window's cross, the window manager's close, Escape and the centre's own close
// (a locked or switched session). None faults, and the next alarm opens it again.
TEST_F(AlarmCentreSim, TheWantedVehicleWindowClosesEveryWayOnceItShowsItsPictures)
{
    platformsim::SimPictureServer pictures;
    ASSERT_EQ(0, pictures.Start());
    QAlarmManageBayPicShowDlg* pDlg = m_centre->BayPictures();
    const struct {
        const char* how;
        std::function<bool()> close;
        // Tells whether the plate and the waiting count must be empty after this way of closing.
        // For the module close they are not checked.
        bool cleared;
    } ways[] = {
        {"cross",
         [&] {
             QTest::mouseClick(pDlg->findChild<QPushButton*>("m_btnClose"), Qt::LeftButton);
             return true;
         },
         true},
        {"window close", [&] { return pDlg->close(); }, true},
        {"Escape",
         [&] {
             // The operator clicks into the window first: it popped up without the keyboard.
             pDlg->activateWindow();
             // The result says whether the key reached the window; the loop asserts it, so a
             // missing keyboard focus is told apart from a window that ignores Escape.
             return live_test::PressEscapeIn(pDlg, 30000);
         },
         true},
        {"module close",
         [&] {
             // Enabled again straight away, as the next row needs a centre that takes alarms.
             m_centre->Disable();
             m_centre->Enable();
             return true;
         },
         false},
        {"cross again",
         [&] {
             // The same click as in the first row, but after the module close: it shows that the
             // window still opens and closes once the centre has been disabled and enabled.
             QTest::mouseClick(pDlg->findChild<QPushButton*>("m_btnClose"), Qt::LeftButton);
             return true;
         },
         true},
    };
    int nAlarm = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // A new id each round, C-1, C-2 and so on, gives each round its own picture names. Pages
        // left in the views from the round before cannot satisfy the wait below.
        const std::string strId = "C-" + std::to_string(++nAlarm);
        pictures.AddPicture(strId + "-front.jpg", strId);
        pictures.AddPicture(strId + "-rear.jpg", strId);
        std::thread worker([&] {
            // Both servers get the simulator's port. Which of them is chosen does not matter here,
            // since the wait compares only the path of the address.
            GXM::AlarmLinkInfo alarm = Wanted(strId, "P" + strId, pictures.Port(), pictures.Port());
            m_centre->OnAlarmNotify(&alarm);
        });
        worker.join();
        // Both pictures are drawn: the frames hold the images the server sent.
        const QString strFront = QStringLiteral("/%1-front.jpg").arg(QString::fromStdString(strId));
        const QString strRear = QStringLiteral("/%1-rear.jpg").arg(QString::fromStdString(strId));
        ASSERT_TRUE(live_test::WaitFor(
            [&] {
                // The address only tells which picture a view was sent to. A contents width above
                // 0 is asked for as well, so that the window is not closed before the frames hold
                // something.
                return pDlg->isVisible() && PictureView(pDlg, 0)->url().path() == strFront &&
                       PictureView(pDlg, 1)->url().path() == strRear &&
                       PictureView(pDlg, 0)->page()->mainFrame()->contentsSize().width() > 0 &&
                       PictureView(pDlg, 1)->page()->mainFrame()->contentsSize().width() > 0;
            },
            30000))
            << "waited for both pictures of " << strId << "; view 0 shows "
            << PictureView(pDlg, 0)->url().toString().toStdString();
        EXPECT_EQ("P" + strId, Label(pDlg, "m_labelCarNOValue").toStdString());
        skin_test::Save(pDlg->grab().toImage(), QStringLiteral("alarmcentre-wanted-before-%1").arg(nAlarm));
        // A fatal check, because a way that could not be carried out leaves the window open, and
        // the wait below would then fail for a less clear reason.
        ASSERT_TRUE(way.close()) << "the window did not take the keyboard";
        // Waited for rather than read at once, so a way that hides the window only after more
        // events have run passes too.
        ASSERT_TRUE(live_test::WaitFor([&] { return !pDlg->isVisible(); }));
        if (way.cleared) {
            EXPECT_EQ("", Label(pDlg, "m_labelCarNOValue"));
            EXPECT_EQ(0, pDlg->Waiting());
        }
    }
    pictures.Stop();
}

}  // namespace alarmtest
