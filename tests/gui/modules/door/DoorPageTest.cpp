// The door page on its own: the door alarms and confirmations its listener
// parts take from the alarm analysis' thread, and the panels behind its form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QStandardItemModel>

#include <cstring>
#include <thread>

#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/door/QDoorAlarmInfoWnd.h"
#include "gui/modules/door/QDoorCtrl.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"

using namespace GXM;

namespace {

// Runs the call on a thread of its own, as the alarm analysis calls its listeners.
template <typename Call>
int OnCoreThread(Call call)
{
    int nResult = 0;
    std::thread core([&] { nResult = call(); });
    core.join();
    return nResult;
}

int Report(QDoorCtrl& page, const char* pszKey, int nType)
{
    RWSdk::ADSReportAlarmMsg report;
    report.m_szChannelName[0] = '\0';
    report.m_szMessage[0] = '\0';
    snprintf(report.m_szChannelId, sizeof report.m_szChannelId, "%s", "DOOR-9$7$0$0");
    snprintf(report.m_szAlarmId, sizeof report.m_szAlarmId, "%s", pszKey);
    report.m_nAlarmType = nType;
    report.m_nAlarmTime = 1767000000;
    return OnCoreThread([&] { return page.OnADSReportAlarm(&report); });
}

int Confirm(QDoorCtrl& page, const char* pszKey, int nType, int nSequence, int nState)
{
    RWSdk::ConfirmAlarmMsg confirm;
    confirm.m_nSequence = nSequence;
    snprintf(confirm.m_info.szAlarmId, sizeof confirm.m_info.szAlarmId, "%s", pszKey);
    confirm.m_info.nAlarmType = nType;
    confirm.m_info.nAlarmLevel = int64_t(1) << nState;
    return OnCoreThread([&] { return page.OnConfirmAlarm(&confirm); });
}

}  // namespace

// Only door alarms (types 40 to 70) reach the list; a confirmation that is no
// answer (negative sequence number) changes nothing, a real one the row's state.
TEST(DoorPage, TheListenerTakesDoorAlarmsAndIgnoresConfirmationsWithoutASequence)
{
    QDoorCtrl page;
    QStandardItemModel* pAll = page.AlarmWnd()->Model(QDoorAlarmInfoWnd::TableAll);
    EXPECT_EQ(-1, page.OnADSReportAlarm(nullptr));
    EXPECT_EQ(-1, page.OnConfirmAlarm(nullptr));
    const struct {
        const char* pszKey;
        int nType;
    } reports[] = {{"K39", 39}, {"K40", 40}, {"K70", 70}, {"K71", 71}};
    for (const auto& r : reports)
        EXPECT_EQ(0, Report(page, r.pszKey, r.nType)) << r.nType;
    ASSERT_TRUE(live_test::WaitFor([&] { return pAll->rowCount() == 2; }));
    EXPECT_TRUE(page.AlarmWnd()->Alarms(QDoorAlarmInfoWnd::TableAll).contains("K40"));
    EXPECT_TRUE(page.AlarmWnd()->Alarms(QDoorAlarmInfoWnd::TableAll).contains("K70"));
    EXPECT_EQ(1, page.AlarmWnd()->Model(QDoorAlarmInfoWnd::TableTimeOut)->rowCount());

    // Not a door alarm's confirmation: refused on the core thread.
    EXPECT_EQ(-1, Confirm(page, "K40", 39, 7, 1));
    // No answer: K40 stays unhandled. The next confirmation, queued behind it, resolves K70.
    EXPECT_EQ(0, Confirm(page, "K40", 40, -1, 1));
    EXPECT_EQ(0, Confirm(page, "K70", 70, 0, 1));
    const int nState = QDoorAlarmInfoWnd::StateColumn(QDoorAlarmInfoWnd::TableAll);
    const auto rowOf = [&](const QString& strKey) {
        for (int r = 0; r < pAll->rowCount(); ++r)
            if (pAll->item(r, QDoorAlarmInfoWnd::ColAddress)->data(Qt::UserRole).toString() == strKey)
                return r;
        return -1;
    };
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return pAll->item(rowOf("K70"), nState)->text() == QDoorAlarmInfoWnd::HandleStateName(1); }));
    EXPECT_EQ(QDoorAlarmInfoWnd::tr("unhandled"), pAll->item(rowOf("K40"), nState)->text());
    EXPECT_EQ(4, page.AlarmWnd()->Alarms(QDoorAlarmInfoWnd::TableAll).value("K40").nHandleState);
}

// The page's own name, and behind its form the base panel, the strip along its
// bottom and the tree's frame, drawn in the skin's colours.
TEST(DoorPage, ThePanelsLieBehindTheFormAndFrameTheTree)
{
    skin_test::SkinnedProgram program;
    QDoorCtrl page;
    EXPECT_EQ(QString("QCoorCtrl"), page.objectName());
    EXPECT_EQ(QDoorCtrl::tr("QDoorCtrl"), page.windowTitle());
    auto* pBase = page.findChild<QWidget*>("m_pBaseWidget");
    auto* pStrip = page.findChild<QWidget*>("m_pButtonBack");
    auto* pFrame = page.findChild<QWidget*>("m_pTreeBack");
    ASSERT_TRUE(pBase && pStrip && pFrame);
    EXPECT_FALSE(page.findChild<QPushButton*>("m_btnShowAlarmList")->isVisible());
    ASSERT_TRUE(live_test::Show(page, 1100, 720));
    for (const QSize& size : {QSize(1100, 720), QSize(1300, 800)}) {
        page.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(page.rect(), pBase->geometry());
        EXPECT_EQ(QRect(0, size.height() - 31, size.width(), 30), pStrip->geometry());
        const QRect tree(page.TreeWnd()->mapTo(&page, QPoint(0, 0)), page.TreeWnd()->size());
        EXPECT_EQ(tree.adjusted(-5, -5, 3, 3), pFrame->geometry());
    }
    const QImage shot = skin_test::Save(page.grab().toImage(), "door-page-panels");
    const QRect tree(page.TreeWnd()->mapTo(&page, QPoint(0, 0)), page.TreeWnd()->size());
    const QColor panel = QSkinPalette::Color(QSkinPalette::Panel);
    const QColor window = QSkinPalette::Color(QSkinPalette::Window);
    EXPECT_TRUE(skin_test::Near(shot.pixelColor(tree.left() - 3, tree.center().y()), panel, 3))
        << "the tree's frame";
    EXPECT_TRUE(skin_test::Near(shot.pixelColor(tree.left() - 8, tree.center().y()), window, 3))
        << "the base beside it";
    EXPECT_TRUE(skin_test::Near(shot.pixelColor(page.width() / 2, page.height() - 12), panel, 3))
        << "the bottom strip";
}
