// The alarm pop-up: where it goes, when new alarm counts show it, and its
// shortcuts to the alarm centre's pages; the ANPR popups' tiling and upkeep.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>

#include "AlarmPopupTest.h"
#include "AppTestSupport.h"
#include "gui/app/QAlarmSuspendCtrl.h"
#include "gui/app/QAnprPopups.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/QSkinPalette.h"
#include "platformsim/PlatformSim.h"

using namespace GXM;

namespace {

TEST(AlarmPopup, Placement)
{
    const QRect area(0, 0, 1280, 1000);
    const QRect popup(500, 500, 232, 112);
    const struct {
        const char* pszName;
        QRect mainWnd;
        QRect popup;
        bool bNew;
        bool bLocation;
        bool bMoves;
        QPoint at;
    } cases[] = {
        {"new: main window's corner", QRect(100, 50, 1000, 800), popup, true, false, true, QPoint(886, 748)},
        {"old on screen stays", QRect(100, 50, 1000, 800), popup, false, false, false, QPoint()},
        {"old placed on request", QRect(100, 50, 1000, 800), popup, false, true, true, QPoint(886, 748)},
        {"old off to the right", QRect(100, 50, 1000, 800), QRect(1273, 500, 232, 112), false, false, true,
         QPoint(886, 748)},
        {"old just on the right edge", QRect(100, 50, 1000, 800), QRect(1272, 500, 232, 112), false, false,
         false, QPoint()},
        {"old off to the top left", QRect(100, 50, 1000, 800), QRect(-225, -105, 232, 112), false, false,
         true, QPoint(886, 748)},
        {"old just on the left", QRect(100, 50, 1000, 800), QRect(-224, -104, 232, 112), false, false, false,
         QPoint()},
        {"main window larger than the screen", QRect(0, 0, 1300, 1000), popup, true, false, true,
         QPoint(1048, 888)},
        // The corner of a main window that fills the screen: the pop-up stays whole on the screen.
        {"main window filling the screen", QRect(0, 0, 1280, 1000), popup, true, false, true,
         QPoint(1048, 888)},
        {"main window near the right edge", QRect(270, 0, 1000, 900), popup, true, false, true,
         QPoint(1048, 798)},
        {"main window lower than the screen", QRect(0, 10, 1280, 1000), popup, true, false, true,
         QPoint(1048, 888)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        QPoint at(-1, -1);
        EXPECT_EQ(c.bMoves,
                  QKVAClientApp::PlaceSuspendDlg(area, c.mainWnd, c.popup, c.bNew, c.bLocation, &at));
        if (c.bMoves) {
            EXPECT_EQ(c.at, at);
        }
    }
}

TEST(AlarmPopup, CountsShowItAndItOpensTheAlarmCentre)
{
    apptest::ProgramDir dir;
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    sim.SetUser("admin", "Al4rm-pass");
    apptest::FakeAlarmCentre* pCentre = nullptr;
    QModuleCreators::Instance().Register("GXM::QAlarmManageCtrl", [&](QKVAClientApp*, QWidget* pParent) {
        pCentre = new apptest::FakeAlarmCentre(pParent);
        return pCentre;
    });
    {
        QKVAClientApp app;
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(sim.Port()), "-u", "admin", "-w", "Al4rm-pass"});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_NE(nullptr, pCentre);
        // Made at start, hidden while the setting is 0.
        QAlarmSuspendCtrl* pPop = app.SuspendDlg();
        ASSERT_NE(nullptr, pPop);
        EXPECT_FALSE(pPop->isVisible());
        EXPECT_TRUE(pPop->windowFlags() & Qt::Tool);

        emit pCentre->sgnSendAlarmCount(3);
        EXPECT_EQ(3, pPop->AlarmCount());
        EXPECT_FALSE(pPop->isVisible());
        emit pCentre->sgnSendSystemAlarmCount(0);
        EXPECT_FALSE(pPop->isVisible());
        emit pCentre->sgnSendSystemAlarmCount(2);
        EXPECT_TRUE(pPop->isVisible());
        EXPECT_EQ(2, pPop->SystemAlarmCount());
        // Made hidden at the start, it opens in the main window's bottom right corner, whole on the
        // screen, not where the window system puts a window without a place.
        const QRect screenArea = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect mainRect = app.MainWindow()->geometry();
        const QPoint firstCorner(
            qMin(mainRect.x() + mainRect.width() - pPop->width() + 18, screenArea.width() - pPop->width()),
            qMin(mainRect.y() + mainRect.height() - pPop->height() + 10,
                 screenArea.height() - pPop->height()));
        EXPECT_EQ(firstCorner, pPop->pos());
        EXPECT_TRUE(screenArea.contains(pPop->frameGeometry()));
        {
            // The shell's sheet paints it: a panel framed in the alarm colour.
            QFile common(dir.File("skin/theme/style.qss"));
            QFile shell(dir.File("skin/theme/QKVAClient/QKVAClient.qss"));
            ASSERT_TRUE(common.open(QIODevice::ReadOnly) && shell.open(QIODevice::ReadOnly));
            qApp->setStyleSheet(QSkinPalette::Fill(QString::fromUtf8(common.readAll() + shell.readAll())));
            const QImage shot = pPop->grab().toImage();
            qApp->setStyleSheet(QString());
            QDir().mkpath(KVA_ARTEFACT_DIR);
            shot.save(QString(KVA_ARTEFACT_DIR) + QStringLiteral("/alarm-popup.png"));
            const QRect bg = pPop->Bg()->geometry();
            EXPECT_TRUE(apptest::Near(shot.pixelColor(bg.center().x(), bg.top()),
                                      QSkinPalette::Color(QSkinPalette::Alarm), 40))
                << shot.pixelColor(bg.center().x(), bg.top()).name().toStdString();
            EXPECT_TRUE(apptest::Near(shot.pixelColor(bg.left() + 3, bg.bottom() - 3),
                                      QSkinPalette::Color(QSkinPalette::Panel), 6))
                << "see artefacts/alarm-popup.png";
        }

        // Dragged off the screen, it comes back to the main window's corner.
        const QPoint corner = firstCorner;
        const QRect area = screenArea;
        pPop->move(area.width() + 50, 10);
        app.SetAlarmPopAtStart(1);
        emit pCentre->sgnSendAlarmCount(4);
        EXPECT_EQ(corner, pPop->pos());
        // Put somewhere on the screen, it stays.
        pPop->move(40, 60);
        emit pCentre->sgnSendStateAlarmCount(1);
        EXPECT_EQ(QPoint(40, 60), pPop->pos());
        EXPECT_EQ(1, pPop->StateAlarmCount());

        // Sound: the centre turns it on; the pop-up's switch turns it off there.
        emit pCentre->sgnSendSystemAlarmSoundOpen();
        ASSERT_TRUE(pPop->IsSoundOn());
        pPop->findChild<QPushButton*>("BtnSound")->click();
        EXPECT_FALSE(pPop->IsSoundOn());
        EXPECT_EQ(1, pCentre->m_nSoundClosed);

        // Its buttons open the centre's tab on the alarm, system and state pages.
        const struct {
            const char* pszButton;
            int nPage;
        } pages[] = {{"BtnStateAlarm", 3}, {"BtnSystemAlarm", 2}, {"BtnAlarm", 0}};
        for (const auto& p : pages) {
            SCOPED_TRACE(p.pszButton);
            pPop->findChild<QPushButton*>(p.pszButton)->click();
            EXPECT_EQ(pCentre, app.MainWindow()->CurrentModule());
            EXPECT_EQ(p.nPage, pCentre->m_pPages->currentIndex());
        }
        EXPECT_EQ(2, app.MainWindow()->TabCount());
        app.OnShowSuspendDlg(false);
        EXPECT_FALSE(pPop->isVisible());
        app.ExitInstance();
        EXPECT_EQ(nullptr, app.SuspendDlg());
    }
    QModuleCreators::Instance().Unregister("GXM::QAlarmManageCtrl");
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

TEST(AnprPopups, TilingPositions)
{
    // Four 300 x 200 columns fit a 1280 px wide area; 80 px left over is no extra column.
    const QRect area(0, 0, 1280, 1000);
    const QRect popup(0, 0, 300, 200);
    const struct {
        int n;
        QRect area;
        QRect popup;
        QPoint at;
    } cases[] = {
        {1, area, popup, QPoint(0, 799)},
        {2, area, popup, QPoint(300, 799)},
        {4, area, popup, QPoint(900, 799)},
        {5, area, popup, QPoint(0, 599)},    // the row above
        {20, area, popup, QPoint(900, -1)},  // the top row, one pixel above the area
        // Five rows of four fill the area; the 21st starts a layer offset by (10, 20).
        {21, area, popup, QPoint(10, 819)},
        {41, area, popup, QPoint(30, 839)},
        // 1200 px leave 200 px, more than two thirds of 250: an extra column past the edge.
        {5, QRect(0, 0, 1200, 1000), QRect(0, 0, 250, 200), QPoint(1000, 799)},
        {6, QRect(0, 0, 1200, 1000), QRect(0, 0, 250, 200), QPoint(0, 599)},
        // 1150 px leave 150 px, not more than two thirds: four columns.
        {5, QRect(0, 0, 1150, 1000), QRect(0, 0, 250, 200), QPoint(0, 599)},
        // An area's offset is kept.
        {1, QRect(100, 50, 1280, 1000), popup, QPoint(100, 849)},
        // No screen: one column, and no endless search for a layer.
        {7, QRect(), popup, QPoint(0, -1401)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(c.at, QAnprPopups::CalcAnprPopupPosition(c.n, c.popup, c.area));
    }
}

TEST(AnprPopups, OnePerChannelNoticesAndClosing)
{
    QWidget emap;
    QAnprPopups popups;
    int nMade = 0;
    popups.SetEntranceTest([](const QString& strChannel) { return strChannel.startsWith("E"); });
    popups.SetFactory([&](QAnprPopups::Kind, const QString&, const QPoint& pos, QWidget* pParent) {
        ++nMade;
        auto* pPopup = new apptest::TestPopup(pParent);
        pPopup->move(pos);
        return pPopup;
    });
    // Nothing for no records; one record keeps its position.
    popups.OnOpenAnprMonitor(nullptr, 3, &emap, QRect(0, 0, 1280, 1000));
    const QAnprPopups::PictureRecord one[] = {{"C1", 7, 120, 80}};
    popups.OnOpenAnprMonitor(one, 0, &emap, QRect(0, 0, 1280, 1000));
    EXPECT_EQ(0, nMade);
    popups.OnOpenAnprMonitor(one, 1, &emap, QRect(0, 0, 1280, 1000));
    ASSERT_EQ(1, nMade);
    QWidget* pC1 = popups.Popup(QAnprPopups::KindMini, "C1");
    ASSERT_NE(nullptr, pC1);
    EXPECT_EQ(QPoint(120, 80), pC1->pos());
    // The same channel again: the same popup.
    EXPECT_EQ(pC1, popups.OpenAnprMonitor("C1", QPoint(5, 5), &emap));
    EXPECT_EQ(1, nMade);

    // Three at once sit side by side at the bottom left.
    const QAnprPopups::PictureRecord three[] = {{"C2", 0, 9, 9}, {"E1", 0, 9, 9}, {"C3", 0, 9, 9}};
    popups.OnOpenAnprMonitor(three, 3, &emap, QRect(0, 0, 1280, 1000));
    EXPECT_EQ(4, nMade);
    EXPECT_EQ(3, popups.Count(QAnprPopups::KindMini));
    EXPECT_EQ(1, popups.Count(QAnprPopups::KindEntrance));
    EXPECT_EQ(QPoint(0, 799), popups.Popup(QAnprPopups::KindMini, "C2")->pos());
    EXPECT_EQ(QPoint(300, 799), popups.Popup(QAnprPopups::KindEntrance, "E1")->pos());
    EXPECT_EQ(QPoint(600, 799), popups.Popup(QAnprPopups::KindMini, "C3")->pos());

    // Notices reach the ordinary popups, not the entrance one.
    auto* pEntrance = static_cast<apptest::TestPopup*>(popups.Popup(QAnprPopups::KindEntrance, "E1"));
    popups.ForwardStatus(QString::fromUtf8("通道-1"), 3, 1);
    popups.ForwardDeviceChange("D1", 2);
    popups.ForwardGrantChange();
    popups.ForwardDisconnect();
    EXPECT_EQ(4, static_cast<apptest::TestPopup*>(pC1)->m_nNotices);
    EXPECT_EQ(QString::fromUtf8("通道-1"), static_cast<apptest::TestPopup*>(pC1)->m_strLastId);
    EXPECT_EQ(0, pEntrance->m_nNotices);

    popups.SetAllVisible(false);
    EXPECT_FALSE(pC1->isVisible());
    popups.SetAllVisible(true);
    EXPECT_TRUE(pEntrance->isVisible());

    // A popup's own close takes it out of its map; a new opening makes a new one.
    QPointer<QWidget> watch(pC1);
    static_cast<apptest::TestPopup*>(pC1)->Close();
    EXPECT_EQ(1, static_cast<apptest::TestPopup*>(pC1)->m_nReleased);
    EXPECT_EQ(nullptr, popups.Popup(QAnprPopups::KindMini, "C1"));
    ASSERT_TRUE(apptest::WaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return watch.isNull();
    }));
    popups.OpenAnprMonitor("C1", QPoint(), &emap);
    EXPECT_EQ(5, nMade);

    popups.CloseAll();
    EXPECT_EQ(0, popups.Count(QAnprPopups::KindMini));
    EXPECT_EQ(0, popups.Count(QAnprPopups::KindEntrance));
    // A popup that went with its parent is made again, not raised from the grave.
    {
        QWidget other;
        popups.OpenAnprMonitor("C9", QPoint(), &other);
    }
    EXPECT_NE(nullptr, popups.OpenAnprMonitor("C9", QPoint(), &emap));
    EXPECT_EQ(7, nMade);
}

}  // namespace
