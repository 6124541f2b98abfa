// The alarm windows an operator meets, each closed every way there is: its
// cross, Escape, and the module's own close (the platform gone, the session
// locked), and finally the modules' teardown while they are open. None faults
// (the suite runs with the address sanitizer, on Xvfb's xcb platform).
#include <QPushButton>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

#include <functional>
#include <string>
#include <thread>

#include "AlarmCentreSimFixture.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageBayPicShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageDetailInfoDlg.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"
#include "platformsim/SimPictureServer.h"

namespace alarmtest {

namespace {

// Holds functions instead of pointers because each window is opened four times, once for each way
// of closing and once for the teardown. The cross is looked up only when it is about to be
// clicked.
struct Popup {
    const char* name;
    std::function<QWidget*()> open;
    std::function<QPushButton*()> cross;
};

}  // namespace

// Three windows closed in three ways make nine rounds; then all three are opened together and the
// modules are released under them.
TEST_F(AlarmCentreSim, EveryAlarmWindowClosesByItsCrossEscapeAndTheModulesClose)
{
    // Serves the wanted vehicle's pictures from this machine. It runs until the windows are gone
    // and is stopped last.
    platformsim::SimPictureServer pictures;
    ASSERT_EQ(0, pictures.Start());
    ASSERT_TRUE(WaitForFirstReport());
    // Shared by the detail and vehicle windows, so no id comes twice: POP-1 and V-2 in the first
    // round, POP-3 and V-4 in the next, up to POP-7 and V-8 in the teardown. With a repeated id, a
    // wait could be satisfied by what an earlier round left behind.
    int nSerial = 0;
    const Popup popups[] = {
        {"linkage window",
         [&] {
             GXM::AlarmLinkInfo a;
             a.sourceId = "DEMO-NVR-01$1$0$0";
             a.sourceName = "Reception";
             a.alarmType = 3;
             a.schemeName = "Demo watch";
             a.alarmTime = 1767000000;
             a.videos["DEMO-NVR-01$1$0$0"].stayTime = 10;
             m_link->OnHandleAlarmNotify(GXM::AlarmLinkInfoPtr(new GXM::AlarmLinkInfo(a)));
             return static_cast<QWidget*>(m_link.get());
         },
         [&] { return m_link->CloseButton(); }},
        {"alarm detail",
         [&] {
             // The alarm travels through the simulated alarm server and must reach row 0 of the
             // real-time table before it can be opened.
             const std::string strId = "POP-" + std::to_string(++nSerial);
             EXPECT_EQ(1, m_ads.Push(Motion(strId)));
             GXM::QAlarmTableModel* pAll = m_centre->RealTime()->Model(0);
             EXPECT_TRUE(live_test::WaitFor(
                 [&] { return pAll->rowCount() > 0 && pAll->At(0)->m_strAlarmId == strId; }));
             // Emitted directly in place of a double-click on the row.
             emit m_centre->RealTime()->sgnDbClickedAlarmInfo(pAll->At(0));
             return static_cast<QWidget*>(m_centre->Detail());
         },
         [&] { return m_centre->Detail()->CloseButton(); }},
        {"wanted vehicle",
         [&] {
             const std::string strId = "V-" + std::to_string(++nSerial);
             pictures.AddPicture(strId + "-front.jpg", strId);
             GXM::Alarm_Info alarm;
             alarm.m_nAlarmType = 321;
             alarm.m_strPlateNo = "P" + strId;
             alarm.m_strPicServer1 = "127.0.0.1";
             alarm.m_nPicPort1 = pictures.Port();
             // The alarm's path has a folder, but the view is expected to ask for the file name
             // alone: bay/V-2-front.jpg is loaded as /V-2-front.jpg, the name the picture was
             // added under.
             alarm.m_strPicPath[0] = "bay/" + strId + "-front.jpg";
             GXM::QAlarmManageBayPicShowDlg* pDlg = m_centre->BayPictures();
             pDlg->AddBayAlarm(alarm);
             // Its picture drawn: the frame has shown the image.
             EXPECT_TRUE(live_test::WaitFor([&] {
                 // Both conditions are needed. The address shows that the view has moved on to
                 // this round's picture, since a size above 0 could still belong to the previous
                 // one; the size shows that the frame has contents.
                 return PictureView(pDlg, 0)->url().path() ==
                            QString::fromStdString("/" + strId + "-front.jpg") &&
                        PictureView(pDlg, 0)->page()->mainFrame()->contentsSize().width() > 0;
             }));
             return static_cast<QWidget*>(pDlg);
         },
         [&] { return m_centre->BayPictures()->findChild<QPushButton*>("m_btnClose"); }},
    };
    // close returns false only when the window could not be given the key press, which only the
    // Escape way can report.
    const struct {
        const char* how;
        std::function<bool(const Popup&, QWidget*)> close;
    } ways[] = {
        {"cross",
         [](const Popup& popup, QWidget*) {
             QTest::mouseClick(popup.cross(), Qt::LeftButton);
             return true;
         }},
        {"Escape",
         [](const Popup&, QWidget* pWindow) {
             // The operator clicks into the window first: an alarm window comes up without the keyboard.
             pWindow->activateWindow();
             return live_test::PressEscapeIn(pWindow, 30000);
         }},
        {"module's close",
         [&](const Popup&, QWidget*) {
             // Both modules are enabled again at once, because the next round and the teardown
             // need them to open windows.
             m_centre->Disable();
             m_link->Disable();
             m_centre->Enable();
             m_link->Enable();
             return true;
         }},
    };
    int nShot = 0;
    for (const auto& way : ways)
        for (const Popup& popup : popups) {
            SCOPED_TRACE(std::string(popup.name) + " by " + way.how);
            QWidget* pWindow = popup.open();
            ASSERT_TRUE(live_test::WaitFor([&] { return pWindow->isVisible(); })) << "waited for it to open";
            ASSERT_TRUE(QTest::qWaitForWindowExposed(pWindow, 30000));
            // Taken while the window is still open. The numbers run through the windows within
            // each way, so 1 to 3 are closed by the cross, 4 to 6 by Escape and 7 to 9 by the
            // module.
            skin_test::Save(pWindow->grab().toImage(), QStringLiteral("alarm-popup-%1").arg(++nShot));
            ASSERT_TRUE(way.close(popup, pWindow)) << "it did not take the keyboard";
            EXPECT_TRUE(live_test::WaitFor([&] { return !pWindow->isVisible(); }))
                << "waited for it to close";
        }

    // The teardown with every window open.
    for (const Popup& popup : popups) {
        // Nothing is closed between these calls, so all three windows are up when the release
        // starts.
        QWidget* pWindow = popup.open();
        ASSERT_TRUE(live_test::WaitFor([&] { return pWindow->isVisible(); })) << popup.name;
    }
    // Both modules are released before either is destroyed. After the resets the functions in
    // popups must not be called, as they reach through m_link and m_centre.
    m_link->Release();
    m_centre->Release();
    m_link.reset();
    m_centre.reset();
    pictures.Stop();
}

}  // namespace alarmtest
