// The windows alarms bring up (the linkage window, the wanted-vehicle
// pictures) come up behind a non-modal dialog the operator is filling in,
// which stays on screen above them and keeps the keyboard; on an X server.
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <functional>

#include "AlarmCentreSimFixture.h"
#include "gui/modules/alarmcentre/QAlarmLinkListShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmDealWithDlgEx.h"
#include "gui/modules/alarmcentre/QAlarmManageBayPicShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageDetailInfoDlg.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"

namespace alarmtest {

namespace {

// The share of the rectangle the X server shows in the dialog's colour.
double ShareOfDialogColour(const QRect& rect, QImage& screen)
{
    // Grabbing window 0 takes the whole screen as the X server composes it, so a window stacked on
    // top hides what lies under it. A widget's own grab() would draw the widget whether or not it
    // is covered. The image goes back through the reference so that the caller can save the last
    // one looked at.
    screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    int nHits = 0;
    int nAll = 0;
    // Every eighth pixel in each direction is enough for a share. A dialog of 500 by 300 without
    // decoration, less 4 pixels on each side, is 492 by 292 and gives 62 by 37 samples.
    for (int y = rect.top(); y <= rect.bottom(); y += 8)
        for (int x = rect.left(); x <= rect.right(); x += 8) {
            const QColor c = screen.pixelColor(x, y);
            ++nAll;
            // The limits leave some room around rgb(255, 0, 255), the colour the test paints the
            // dialog in.
            if (c.red() > 200 && c.green() < 60 && c.blue() > 200)
                ++nHits;
        }
    // An empty rectangle has no samples and counts as 0 instead of dividing by zero.
    return nAll ? double(nHits) / nAll : 0.0;
}

}  // namespace

TEST_F(AlarmCentreSim, AnAlarmsWindowComesUpBehindTheDialogTheOperatorIsFillingIn)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 800));
    GXM::AlarmLinkInfo linked;
    linked.sourceId = "DEMO-NVR-01$1$0$0";
    linked.sourceName = "Reception";
    linked.alarmType = 3;
    linked.alarmTime = 1767000000;
    linked.schemeName = "Demo watch";
    linked.videos["DEMO-NVR-01$1$0$0"].stayTime = 10;
    GXM::Alarm_Info wanted;
    wanted.m_nAlarmType = 327;
    wanted.m_strPlateNo = "W12345";

    // Local to the test body, so it is destroyed before the fixture's TearDown runs, while the
    // centre passed to it still exists.
    GXM::QAlarmManageAlarmDealWithDlgEx handling(m_centre.get());
    // The bringUp functions hold references to linked and wanted and are called only inside the
    // loop below, while both are alive.
    const struct {
        const char* what;
        QWidget* pDialog;  // non-modal, with the keyboard
        QWidget* pPopup;
        std::function<void()> bringUp;
    } cases[] = {
        {"the linkage window over the handling dialog", &handling, m_link.get(),
         [&] { m_link->OnAlarmNotify(&linked); }},
        {"the wanted vehicle over an alarm's detail", m_centre->Detail(), m_centre->BayPictures(),
         [&] { m_centre->BayPictures()->AddBayAlarm(wanted); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The * selector colours the child widgets too, so nearly the whole dialog counts as a hit
        // wherever it is visible.
        c.pDialog->setStyleSheet(QStringLiteral("* { background: rgb(255, 0, 255); }"));
        c.pDialog->setGeometry(400, 250, 500, 300);
        c.pDialog->show();
        auto* pEdit = c.pDialog->findChild<QTextEdit*>();
        ASSERT_NE(nullptr, pEdit);
        // Activation is a request that the window system answers later, hence the wait for
        // activeWindow(). The popup must not appear before the dialog really has the keyboard, or
        // the later checks would prove nothing.
        c.pDialog->activateWindow();
        pEdit->setFocus();
        ASSERT_TRUE(live_test::WaitFor([&] { return QApplication::activeWindow() == c.pDialog; }));
        ASSERT_EQ(nullptr, QApplication::activeModalWidget()) << "the dialog is not modal";

        c.bringUp();
        ASSERT_TRUE(live_test::WaitFor([&] { return c.pPopup->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.pPopup, 30000));
        // Where the dialog is, as the operator may have left it before.
        c.pPopup->setGeometry(350, 200, 600, 400);
        // The popup spans 350,200 to 950,600 and the dialog 400,250 to 900,550, so the popup
        // surrounds the dialog and the overlap is the dialog itself. A popup in front would cover
        // all of it and bring the share down to about 0.
        const QRect overlap = c.pDialog->frameGeometry().intersected(c.pPopup->frameGeometry());
        ASSERT_FALSE(overlap.isEmpty());
        QImage screen;
        // Restacking is asynchronous, so the screen is grabbed again until the colour shows. The 4
        // pixels cut off each side keep borders out, and half is enough because text and controls
        // have colours of their own.
        const bool bOnTop = live_test::WaitFor(
            [&] { return ShareOfDialogColour(overlap.adjusted(4, 4, -4, -4), screen) > 0.5; });
        // Saved before the expectation, so the picture is there for a failed run as well.
        skin_test::Save(screen, QStringLiteral("alarmcentre-popup-under-dialog-") +
                                    (c.pPopup == m_link.get() ? "link" : "wanted"));
        EXPECT_TRUE(bOnTop) << "waited for the dialog's colour over most of the overlap";
        EXPECT_TRUE(live_test::WaitFor([&] { return QApplication::activeWindow() == c.pDialog; }))
            << "the dialog keeps the keyboard; active is "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                             : "none");
        // The keys go to whichever widget holds the focus, not to pEdit by name. Had the popup
        // taken the focus, the text would be missing from the edit.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ok"));
        EXPECT_EQ(QStringLiteral("ok"), pEdit->toPlainText());
        c.pDialog->hide();
        c.pPopup->hide();
    }
}

}  // namespace alarmtest
