// Plans of the demo wall, logged in to the platform simulator: a relative-time
// plan and a fixed-time plan composed, saved, started, and the demo decoder
// switching tasks at the plan's times on a clock the test moves.
#include "TVWallSimFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>

#include <atomic>
#include <ctime>

#include "gui/common/QCommonCtrl/QAbsoluteTimeCtrl.h"
#include "gui/common/QCommonCtrl/QThumbContainer.h"
#include "gui/common/QCommonCtrl/QThumbWidget.h"
#include "gui/common/QCommonCtrl/QTimeBarHoverWidget.h"
#include "gui/common/QCommonCtrl/QTimeInputDlg.h"
#include "gui/common/QCommonCtrl/QZRComboBox.h"
#include "gui/common/QCommonCtrl/QZRLineEdit.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"
#include "gui/modules/tvwall/QSetMatrixPlanDlg.h"
#include "gui/support/SkinLook.h"

namespace GXM {
// The operators stand in GXM, the namespace of TVWallProjectItem, because std::vector's comparison
// finds them there by argument-dependent lookup. In the unnamed namespace below, EXPECT_EQ on two
// item vectors would not find them.
bool operator==(const TVWallProjectItem& a, const TVWallProjectItem& b)
{
    return a.taskId == b.taskId && a.beginTime == b.beginTime && a.endTime == b.endTime && a.span == b.span;
}

// GoogleTest prints the items of a failed comparison through this operator. The order is task id,
// begin, end, span, the same as in the braces of the expected lists below.
std::ostream& operator<<(std::ostream& os, const TVWallProjectItem& i)
{
    return os << "(" << i.taskId << ", " << i.beginTime << ", " << i.endTime << ", " << i.span << ")";
}

}  // namespace GXM

namespace {

using namespace tvwall_test;

// A stored task of the demo wall: the left screen split in four, one channel in its first window.
platformsim::GroupState::WallTask DemoTask(uint32_t nId, const char* pszName, const char* pszChannel)
{
    // The id and name are held twice, as fields and inside the scheme text, so both are filled
    // from the same arguments. StoredPlanSim cuts the Task element out of this text, so the "<Task
    // " and "</Tasks>" marks must stay in it.
    platformsim::GroupState::WallTask task;
    task.id = nId;
    task.name = pszName;
    task.text =
        std::string("<TVWallScheme><Tasks><Task id=\"") + std::to_string(nId) + "\" name=\"" + pszName +
        "\" screen=\"1\" tvWallCfgId=\"1\">"
        "<Screen wndNo=\"0\" decodeId=\"DEMO-DEC-01$2$0$0\" tvIdx=\"0\" splitNum=\"4\" screenId=\"1\" "
        "screenMode=\"1\" isCombined=\"0\" name=\"Left\">"
        "<SubTv id=\"0\"><Channel id=\"" +
        pszChannel +
        "\" deviceId=\"DEMO-ENC-01\" subStream=\"1\" timeSpan=\"10\"/></SubTv>"
        "</Screen></Task></Tasks></TVWallScheme>";
    return task;
}

// Fixture whose simulator reads the time from m_now instead of the system clock. A test sets m_now
// before it starts a plan, then calls MoveClock to pass to a later moment, so minutes and hours of
// a plan take no real time.
class TVWallPlanSim : public TVWallSim {
protected:
    // The lock lasts to the end of this function and is free again when it returns, so an override
    // can call this first and then go on to configure the simulator itself.
    void ConfigureWall() override
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        // The two tasks differ in the channel they put into the same window: kLane1 means Morning
        // is on the wall and kSentry means Evening. The plan checks below rest on this difference.
        m_sim.Groups().wallTasks[platformsim::kDemoTvWallId] = {DemoTask(1, "Morning", kLane1),
                                                                DemoTask(2, "Evening", kSentry)};
        // The clock captures the address of m_now, not its value, so a later store is seen at the
        // next call. A captured value would freeze the plan at the time of configuration.
        std::atomic<int64_t>* pNow = &m_now;
        m_sim.Groups().wallClock = [pNow] { return pNow->load(); };
    }
    // Opens the plan editor once both tasks' layouts are known to the component.
    QSetMatrixPlanDlg* OpenPlans()
    {
        EXPECT_TRUE(WallLoaded(*m_page, 3));
        // The tiles arrive after the wall itself, so the wait comes before the click that opens
        // the plan editor.
        EXPECT_TRUE(live_test::WaitFor([&] { return int(Editor()->TaskTiles().size()) == 2; }));
        QTest::mouseClick(Editor()->Button("m_btnTvPlan"), Qt::LeftButton);
        QSetMatrixPlanDlg* pPlans = Editor()->PlanEditor();
        // GoogleTest's ASSERT macros return without a value and cannot be used in a function that
        // returns a pointer. The failure is recorded here, nullptr is returned, and the caller
        // ends its test with ASSERT_NE.
        EXPECT_NE(nullptr, pPlans);
        if (pPlans == nullptr)
            return nullptr;
        EXPECT_TRUE(pPlans->isVisible());
        EXPECT_TRUE(live_test::WaitFor([&] {
            // A result of 0 for both ids means both layouts are in the cache. Tests that go on to
            // look at a tile's picture or a hover preview start from this state.
            BandOprTaskMap a, b;
            return m_wall->GetCachedTaskLayout(1, &a) == 0 && m_wall->GetCachedTaskLayout(2, &b) == 0;
        })) << "the plan editor has every task's layout fetched";
        return pPlans;
    }
    // The channel the left screen's first window shows.
    std::string FirstWindow()
    {
        // The key "1-0" matches screenId 1 and SubTv 0 in the text of DemoTask. An absent window
        // and a window without channels both give an empty string, which equals neither of the two
        // channels, so a WaitFor on a channel simply goes on waiting.
        const auto shows = Shows();
        const auto it = shows.find("1-0");
        return it == shows.end() || it->second.empty() ? std::string() : it->second.front();
    }
    // The time is stored before the tick, since the tick works out the due task from the clock.
    // The tests read FirstWindow right after this call without waiting.
    void MoveClock(int64_t nNow)
    {
        m_now = nNow;
        platformsim::TickTvWallPlans(m_sim.Groups());
    }
    // Gives the epoch seconds of a local time of day on the current date, as needed for fixed-time
    // plans, whose sections count seconds from midnight.
    static int64_t TodayAt(int nHour, int nMinute)
    {
        const time_t now = time(nullptr);
        struct tm local;
        localtime_r(&now, &local);
        local.tm_hour = nHour;
        local.tm_min = nMinute;
        local.tm_sec = 0;
        // With -1, mktime works out for itself whether daylight saving time holds at the wanted
        // hour. The flag copied from the present moment could shift the result by an hour on a day
        // when the clocks change.
        local.tm_isdst = -1;
        return int64_t(mktime(&local));
    }
    // The result of the query is not passed on, so a plan the component does not know shows up as
    // an empty list. The deletion check relies on that.
    std::vector<TVWallProjectItem> Items(const char* pszPlan)
    {
        std::vector<TVWallProjectItem> items;
        m_wall->GetProjectItems(pszPlan, &items);
        return items;
    }
    // Atomic because the simulator may read the clock on another thread while a test stores a new
    // time.
    std::atomic<int64_t> m_now{1000000};
};

// The index is a position in the row of tiles, not a task id, so after a drag the same index gives
// a different step. The cast gives null when the item is not a QScreenThumbnail.
QScreenThumbnail* StepTile(QTVPlanRelativeTimeDlg* pPage, int nIndex)
{
    return qobject_cast<QScreenThumbnail*>(pPage->Container()->GetThumbItem(nIndex));
}

// Follows one plan through its whole life: refused input, composing, reordering, saving, running
// over more than one round, and deletion. The parts build on each other, so a changed stay time or
// tile order early on also changes the expected items and the timeline further down.
TEST_F(TVWallPlanSim, ARelativePlanIsComposedSavedAndRunByTheDecoderOneTaskAfterAnother)
{
    // Collects the texts of the message boxes raised during the test. Texts() grows until Clear(),
    // so a check on an exact list needs a Clear() before the action it looks at.
    BoxAnswers boxes(*m_services);
    QSetMatrixPlanDlg* pPlans = OpenPlans();
    ASSERT_NE(nullptr, pPlans);
    EXPECT_EQ(QString::fromUtf8("TVWall Plan-Control Room Wall 监控墙"), pPlans->Title());
    EXPECT_TRUE(pPlans->PlanThumbnails().isEmpty()) << "a wall without plans shows the add tile alone";
    skin_test::Save(pPlans->grab().toImage(), "tvwall-plans-empty");
    {
        // The add tile is seen for what it is: a large accent cross and its words.
        QLabel* pCross = pPlans->AddThumbnail()->findChild<QLabel*>("labAdd");
        QLabel* pWords = pPlans->AddThumbnail()->findChild<QLabel*>("labAddText");
        ASSERT_NE(nullptr, pCross);
        ASSERT_NE(nullptr, pWords);
        EXPECT_TRUE(pCross->isVisible());
        EXPECT_TRUE(pWords->isVisible());
        EXPECT_EQ("Add plan", pWords->text().toStdString());
        const QImage cross = pCross->grab().toImage();
        // Pixels near the accent colour are counted instead of comparing with a stored picture, so
        // small differences in drawing do not matter as long as enough of the cross is there.
        int nAccent = 0;
        for (int y = 0; y < cross.height(); ++y)
            for (int x = 0; x < cross.width(); ++x)
                nAccent += skin_test::Near(cross.pixelColor(x, y), QColor(0x3d, 0x8b, 0xfd)) ? 1 : 0;
        EXPECT_GT(nAccent, 150) << "the cross and its frame in the accent colour";
        const QImage words = pWords->grab().toImage();
        int nLight = 0;
        // QColor::lightness runs from 0 to 255, so pixels above 150 belong to the light half. The
        // check fails if the words are drawn dark on the dark panel, even though isVisible would
        // still be true.
        for (int y = 0; y < words.height(); ++y)
            for (int x = 0; x < words.width(); ++x)
                nLight += words.pixelColor(x, y).lightness() > 150 ? 1 : 0;
        EXPECT_GT(nLight, 20) << "light words on the dark panel";
    }

    QTest::mouseClick(pPlans->AddThumbnail()->Button("m_btnRelativeTime"), Qt::LeftButton);
    // Page numbers used throughout: 0 is the list of plans, 1 the fixed-time page and 2 the
    // relative-time page.
    ASSERT_EQ(2, pPlans->CurrentPage());
    EXPECT_EQ(QString::fromUtf8("Relative Time Plan-Control Room Wall 监控墙"), pPlans->Title());
    QTVPlanRelativeTimeDlg* pPage = pPlans->RelativeTimePage();
    ASSERT_EQ(2, pPage->TaskCombo()->count());
    EXPECT_EQ("30", pPage->StayEdit()->text().toStdString());

    // Stay times outside 1 to 1440 minutes or not digits are refused and set back.
    struct Stay {
        const char* text;
        const char* message;
    };
    // 0 and 1441 lie just outside the range. The cases also fix which message wins: "-5" is out of
    // range too but is refused for its minus sign, while an empty text gets the range message. The
    // messages are compared word for word, with their spelling.
    for (const Stay& s : {Stay{"0", "Stay time must must be within 1min-24h"},
                          Stay{"1441", "Stay time must must be within 1min-24h"},
                          Stay{"", "Stay time must must be within 1min-24h"},
                          Stay{"12a", "Stay time must be digit!"}, Stay{"-5", "Stay time must be digit!"}}) {
        boxes.Clear();
        pPage->StayEdit()->setText(QString::fromLatin1(s.text));
        QTest::mouseClick(pPage->AddButton(), Qt::LeftButton);
        EXPECT_EQ(QStringList{QString::fromLatin1(s.message)}, boxes.Texts()) << s.text;
        EXPECT_EQ("30", pPage->StayEdit()->text().toStdString()) << s.text;
    }
    // Five refused clicks must leave neither a tile nor a mark of change, or closing the page
    // would ask about a change that was not made.
    EXPECT_EQ(0, pPage->Container()->GetItemCount());
    EXPECT_FALSE(pPage->IsModified());

    // Morning 5 minutes, Evening 1, Morning 2; then the third tile dragged onto the first.
    struct Step {
        int index;
        const char* stay;
    };
    // The combo index is a position: 0 is Morning with id 1, 1 is Evening with id 2. The row
    // becomes Morning 0005, Evening 1, Morning 2. The zeros in "0005" stay on the tile but vanish
    // on saving, where it becomes 300 seconds.
    for (const Step& s : {Step{0, "0005"}, Step{1, "1"}, Step{0, "2"}}) {
        pPage->TaskCombo()->setCurrentIndex(s.index);
        pPage->StayEdit()->setText(QString::fromLatin1(s.stay));
        QTest::mouseClick(pPage->AddButton(), Qt::LeftButton);
    }
    ASSERT_EQ(3, pPage->Container()->GetItemCount());
    EXPECT_EQ("0005", StepTile(pPage, 0)->InfoText().toStdString()) << "shown as typed";
    EXPECT_EQ("Morning", StepTile(pPage, 0)->Title().toStdString());
    // The widget is shown and pending events are handled first, so the tiles have their places
    // before one is drawn and dragged.
    pPage->Container()->GetThumbWidget()->show();
    QCoreApplication::processEvents();
    // The tile's picture: the left screen in four windows, the others whole.
    QThumbnailButton* pPicture = StepTile(pPage, 0)->Button();
    // grab() draws the button at once, so its rectangles are read after a drawing and not before
    // the first one.
    pPicture->grab();
    EXPECT_EQ(4u + 2u, pPicture->Rects().size());
    // The two tiles change places; the dragged one is not inserted in front. Morning 0005, Evening
    // 1, Morning 2 becomes Morning 2, Evening 1, Morning 0005. An insertion would give 2, 0005, 1
    // and break the expected items below.
    ASSERT_TRUE(pPage->Container()->GetThumbWidget()->DropSwap(2, 0));
    EXPECT_EQ("2", StepTile(pPage, 0)->InfoText().toStdString());

    // A stay edited in place: refused texts go back to 30.
    boxes.Clear();
    // The handler is called directly with the text that an edit on the tile would deliver. 99999
    // is above 1440, so the stay falls back to 30.
    pPage->OnThumbnailOperator(0, 2, 2, StepTile(pPage, 1), QStringLiteral("99999"));
    EXPECT_EQ("30", StepTile(pPage, 1)->InfoText().toStdString());
    // This also puts Evening back to one minute. Left at 30, it would be saved as 1800 seconds and
    // move the later switching times.
    pPage->OnThumbnailOperator(0, 2, 2, StepTile(pPage, 1), QStringLiteral("1"));
    EXPECT_EQ("1", StepTile(pPage, 1)->InfoText().toStdString());

    // Names the plan may not have.
    struct Name {
        QString name;
        const char* message;
    };
    // Three blanks are refused, yet " Day Loop " is accepted below, so an inner blank is allowed
    // and outer blanks are cut off. The last name has 21 characters, one over the limit. After a
    // refusal the page stays open with its steps.
    for (const Name& n :
         {Name{QString(), "Be true that the projName is not empty."},
          Name{QStringLiteral("   "), "Be true that the projName is not include space."},
          Name{QStringLiteral("a<b"), "Be true that the projName is not include \\%\"&<>'"},
          Name{QString(21, QChar(0x76d1)), "Be sure that the length of projName is not more than 20"}}) {
        boxes.Clear();
        pPage->NameEdit()->setText(n.name);
        QTest::mouseClick(pPage->SaveButton(), Qt::LeftButton);
        EXPECT_EQ(QStringList{QString::fromLatin1(n.message)}, boxes.Texts()) << n.name.toStdString();
        EXPECT_EQ(2, pPlans->CurrentPage());
    }
    boxes.Clear();
    pPage->NameEdit()->setText(QStringLiteral(" Day Loop "));
    skin_test::Save(pPlans->grab().toImage(), "tvwall-plan-relative");
    QTest::mouseClick(pPage->SaveButton(), Qt::LeftButton);
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("; ").toStdString();
    ASSERT_EQ(0, pPlans->CurrentPage()) << "back to the list";
    ASSERT_EQ(1, pPlans->PlanThumbnails().size());
    QTVPlanThumbnail* pTile = pPlans->PlanThumbnails().front();
    EXPECT_EQ("Day Loop", pTile->GetPlanName().toStdString()) << "stored without its surrounding blanks";
    EXPECT_EQ(2, pTile->Kind());
    // The fields are task id, begin, end and span. A relative plan leaves begin and end at 0 and
    // uses the span alone: 2, 1 and 5 minutes become 120, 60 and 300 seconds.
    const std::vector<TVWallProjectItem> expected{{1, 0, 0, 120}, {2, 0, 0, 60}, {1, 0, 0, 300}};
    EXPECT_EQ(expected, Items("Day Loop")) << "the entries follow the tiles' order, minutes as seconds";

    // Started: the decoder shows the first task, then each in turn at its time, round again.
    m_now = 5000;
    // The clock is set to 5000 before the click, so this is the second from which the plan counts.
    // The first task reaches the wall without a tick, but only after a while, hence the wait.
    QTest::mouseClick(pTile->Button("m_btnSwitchEx"), Qt::LeftButton);
    EXPECT_TRUE(pTile->IsRunning());
    ASSERT_TRUE(live_test::WaitFor([&] { return FirstWindow() == kLane1; })) << "Morning runs first";
    struct At {
        int64_t seconds;
        const char* channel;
    };
    // One round lasts 120 + 60 + 300 = 480 seconds. Morning holds 0 to 119, Evening 120 to 179 and
    // Morning 180 to 479. Second 480 is second 0 of the next round, and 600 is 480 + 120, so
    // Evening again. A step ends just before its last boundary: 120 already belongs to Evening.
    for (const At& a : {At{119, kLane1}, At{120, kSentry}, At{179, kSentry}, At{180, kLane1}, At{479, kLane1},
                        At{480, kLane1}, At{600, kSentry}}) {
        MoveClock(5000 + a.seconds);
        EXPECT_EQ(a.channel, FirstWindow()) << a.seconds << " s after the start";
    }
    std::string running;
    m_wall->GetRunningProjectName(platformsim::kDemoTvWallId, &running);
    EXPECT_EQ("Day Loop", running);
    skin_test::Save(pPlans->grab().toImage(), "tvwall-plan-running");

    // A running plan is neither modified nor deleted; reopened, it is marked running again.
    boxes.Clear();
    QTest::mouseClick(pTile->Button("m_btnSet"), Qt::LeftButton);
    QTest::mouseClick(pTile->Button("m_btnDel"), Qt::LeftButton);
    // Both clicks are refused, each with its own message, and the tile stays usable, as the next
    // click on it shows.
    EXPECT_EQ((QStringList{"TV Plan is running,can not modify!", "TV Plan is running,can not delete!"}),
              boxes.Texts());
    // Switching off here takes away the mark in the editor. The component keeps the name of the
    // running plan, so the reopened editor marks the tile again.
    QTest::mouseClick(pTile->Button("m_btnSwitchEx"), Qt::LeftButton);
    EXPECT_EQ(nullptr, pPlans->RunningThumbnail());
    QTest::mouseClick(pPlans->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(pPlans->isVisible());
    QTest::mouseClick(Editor()->Button("m_btnTvPlan"), Qt::LeftButton);
    ASSERT_EQ(1, pPlans->PlanThumbnails().size());
    pTile = pPlans->PlanThumbnails().front();
    EXPECT_TRUE(pTile->IsRunning()) << "the component still reports the plan";

    // Switched off, it can be deleted.
    QTest::mouseClick(pTile->Button("m_btnSwitchEx"), Qt::LeftButton);
    // The tile has to be switched off once more before this click, because a plan marked as
    // running refuses to be deleted.
    QTest::mouseClick(pTile->Button("m_btnDel"), Qt::LeftButton);
    EXPECT_TRUE(pPlans->PlanThumbnails().isEmpty());
    EXPECT_TRUE(Items("Day Loop").empty()) << "the component forgot the plan";
}

// Takes a fixed-time plan from an empty table to running, with two sections that touch at 12:00
// and a leave task for the rest of the day. It ends with a task sent by hand, which removes the
// plan from the wall.
TEST_F(TVWallPlanSim, AFixedTimePlanRunsEachSectionsTaskAndTheLeaveTaskOutsideThem)
{
    BoxAnswers boxes(*m_services);
    QSetMatrixPlanDlg* pPlans = OpenPlans();
    ASSERT_NE(nullptr, pPlans);
    QTest::mouseClick(pPlans->AddThumbnail()->Button("m_btnFixedTime"), Qt::LeftButton);
    ASSERT_EQ(1, pPlans->CurrentPage());
    QTVPlanFixedTimeDlg* pPage = pPlans->FixedTimePage();
    EXPECT_FALSE(pPage->LeaveCombo()->isEnabled());
    EXPECT_FALSE(pPage->IsModified()) << "the page's first offered section is no change";

    // A plan of the leave task alone is refused.
    QTest::mouseClick(pPage->LeaveCheck(), Qt::LeftButton);
    // The combo can be used only once the box is ticked, and its index 0 is Morning. That choice
    // comes back as task id 1 in the saved items.
    EXPECT_TRUE(pPage->LeaveCombo()->isEnabled());
    pPage->LeaveCombo()->setCurrentIndex(0);
    // The page opens with one section already offered. It is cleared so that the leave task stands
    // alone, and OnDataChange is called by hand to make the page take over the emptied table.
    pPage->TimeInput()->ClearRows();
    pPage->OnDataChange();
    pPage->NameEdit()->setText(QStringLiteral("Shifts"));
    QTest::mouseClick(pPage->SaveButton(), Qt::LeftButton);
    EXPECT_EQ(QStringList{"The project is null, can not save!"}, boxes.Texts());

    // 08:00 to 12:00 Morning, 12:00 to 18:00 Evening, as typed into the table.
    const TimeSection morning{28800, 43200, 1};
    // The values are seconds from midnight and a task id: 43200 is 12 * 3600 and 64800 is 18 *
    // 3600. Evening begins at the very second where Morning ends, and the two must count as
    // separate sections without overlap.
    const TimeSection evening{43200, 64800, 2};
    pPage->TimeInput()->LoadSections({&morning, &evening});
    pPage->OnDataChange();
    ASSERT_EQ(2, pPage->TimeBar()->GetSections(0).size());

    // Hovering Evening's block previews its task above the bar; the empty morning hides it.
    QAbsoluteTimeCtrl* pBar = pPage->TimeBar();
    // The position is asked from the bar itself, so the test does not depend on the bar's width or
    // scale.
    const QPoint onEvening = pBar->SectionRect(0, evening).center();
    QMouseEvent move(QEvent::MouseMove, onEvening, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move before it returns, so the preview can be checked at once. The
    // real mouse pointer plays no part.
    QApplication::sendEvent(pBar, &move);
    auto* pPreview = qobject_cast<QScreenThumbnail*>(pBar->GetHoverItem());
    ASSERT_NE(nullptr, pPreview);
    EXPECT_EQ("Evening", pPreview->Title().toStdString());
    EXPECT_EQ(2, pPreview->Id());
    EXPECT_TRUE(pBar->HoverWidget()->isVisible());
    skin_test::Save(pPlans->grab().toImage(), "tvwall-plan-fixed-hover");
    // 3600 to 7200 is 01:00 to 02:00, which lies in neither section. The rectangle can be asked
    // for a section that is not on the bar.
    const QPoint onNothing = pBar->SectionRect(0, TimeSection{3600, 7200, 0}).center();
    QMouseEvent away(QEvent::MouseMove, onNothing, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pBar, &away);
    EXPECT_FALSE(pBar->HoverWidget()->isVisible());

    boxes.Clear();
    QTest::mouseClick(pPage->SaveButton(), Qt::LeftButton);
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("; ").toStdString();
    ASSERT_EQ(0, pPlans->CurrentPage());
    ASSERT_EQ(1, pPlans->PlanThumbnails().size());
    // The leave task is stored as a last item with begin and end both 0, which is how it differs
    // from the sections. The span stays 0 throughout, as a fixed-time plan does not use it.
    const std::vector<TVWallProjectItem> expected{{1, 28800, 43200, 0}, {2, 43200, 64800, 0}, {1, 0, 0, 0}};
    EXPECT_EQ(expected, Items("Shifts"));

    // A second plan of the same name is refused.
    QTest::mouseClick(pPlans->AddThumbnail()->Button("m_btnFixedTime"), Qt::LeftButton);
    // The box list is still empty from the save before, so the one message expected here comes
    // from this attempt alone.
    pPage->NameEdit()->setText(QStringLiteral("Shifts"));
    QTest::mouseClick(pPage->SaveButton(), Qt::LeftButton);
    EXPECT_EQ(QStringList{"The projName has used, please use other name!"}, boxes.Texts());
    pPage->OnBtnCancelClick();
    ASSERT_EQ(0, pPlans->CurrentPage());

    // Loaded for a change: the sections in the table, the leave task chosen, the name fixed.
    QTVPlanThumbnail* pTile = pPlans->PlanThumbnails().front();
    QTest::mouseClick(pTile->Button("m_btnSet"), Qt::LeftButton);
    ASSERT_EQ(1, pPlans->CurrentPage());
    // The stored plan has three items, but the one with begin and end 0 goes to the leave combo.
    // As a row it would be saved again as a section.
    EXPECT_EQ(2, pPage->TimeInput()->RowCount()) << "no 00:00:00 row for the leave task";
    EXPECT_TRUE(pPage->LeaveCheck()->isChecked());
    // currentData carries the task id, unlike the index 0 by which the same task was chosen
    // earlier.
    EXPECT_EQ(1, pPage->LeaveCombo()->currentData().toInt());
    EXPECT_FALSE(pPage->NameEdit()->isEnabled());
    // Filling the page from a stored plan must not count as a change, or the close below would
    // raise a question.
    EXPECT_FALSE(pPage->IsModified());
    // Closing on an unchanged page asks nothing.
    boxes.Clear();
    QTest::mouseClick(pPlans->CloseButton(), Qt::LeftButton);
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_FALSE(pPlans->isVisible());

    QTest::mouseClick(Editor()->Button("m_btnTvPlan"), Qt::LeftButton);
    pTile = pPlans->PlanThumbnails().front();
    m_now = TodayAt(9, 0);
    // The clock is set to 09:00 before the start, because a fixed-time plan picks its first task
    // by the time of day and not by the time since the click.
    QTest::mouseClick(pTile->Button("m_btnSwitchEx"), Qt::LeftButton);
    ASSERT_TRUE(live_test::WaitFor([&] { return FirstWindow() == kLane1; })) << "at 09:00 Morning";
    MoveClock(TodayAt(13, 0));
    EXPECT_EQ(kSentry, FirstWindow()) << "at 13:00 Evening";
    MoveClock(TodayAt(20, 0));
    EXPECT_EQ(kLane1, FirstWindow()) << "at 20:00 the leave task";
    // The clock goes back from 20:00 to 12:00. The task depends on the time of day alone, and at
    // 43200 both sections meet: the end does not belong to Morning, so Evening wins.
    MoveClock(TodayAt(12, 0));
    EXPECT_EQ(kSentry, FirstWindow()) << "a section begins at its first second";
    skin_test::Save(pPlans->grab().toImage(), "tvwall-plan-fixed-running");

    // A task sent by hand ends the plan on the wall.
    QTest::mouseClick(pPlans->CloseButton(), Qt::LeftButton);
    QTest::mouseClick(Editor()->TaskTiles().at(0)->Button(), Qt::LeftButton);
    // The task has one channel, so one row in the step model means its content is loaded and can
    // be sent.
    ASSERT_TRUE(live_test::WaitFor([&] { return Editor()->StepModel()->rowCount() == 1; }));
    QTest::mouseClick(Editor()->Button("m_btnMatrix"), Qt::LeftButton);
    // The mutex is taken afresh at each poll and released in between, so the simulator can handle
    // the command while the test waits.
    ASSERT_TRUE(live_test::WaitFor([&] {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        return m_sim.Groups().wallPlans.count(platformsim::kDemoTvWallId) == 0;
    }));
    // 13:00 lies in Evening's section, so a plan still at work would bring back kSentry. Seeing
    // kLane1 after the tick shows that the plan no longer acts.
    MoveClock(TodayAt(13, 0));
    EXPECT_EQ(kLane1, FirstWindow()) << "no plan switches the wall any more";
}

// A plan stored on the platform before this log-in, as another session left it.
class StoredPlanSim : public TVWallPlanSim {
protected:
    // Gives the Project elements for the stored file and can be overridden for other plans. The
    // type "1" is a relative-time plan, listed as Kind 2. The order of the ITask elements is the
    // order of running: Evening for 60 seconds, then Morning for 120.
    virtual std::string Plans() const
    {
        return "<Project name=\"Night\" type=\"1\">"
               "<ITask id=\"2\" beginTime=\"0\" endTime=\"0\" span=\"60\"/>"
               "<ITask id=\"1\" beginTime=\"0\" endTime=\"0\" span=\"120\"/></Project>";
    }
    void ConfigureWall() override
    {
        // The base call installs the clock and the two tasks. Without it the plan would name tasks
        // the wall does not have and run on another clock.
        TVWallPlanSim::ConfigureWall();
        std::string tasks;
        for (const auto& t : {DemoTask(1, "Morning", kLane1), DemoTask(2, "Evening", kSentry)}) {
            // The blank after "<Task" keeps the search from stopping at the enclosing "<Tasks>".
            // Cutting from there to "</Tasks>" leaves the bare Task element, so both tasks can be
            // joined under a single Tasks element.
            const size_t from = t.text.find("<Task ");
            const size_t to = t.text.find("</Tasks>");
            tasks += t.text.substr(from, to - from);
        }
        const std::string plan =
            "<TVWallScheme><Tasks>" + tasks + "</Tasks><Projects>" + Plans() + "</Projects></TVWallScheme>";
        // The file has to be in place before the wall is loaded, since the plans are fetched
        // together with the wall. A failed write is recorded as a failure at this point.
        ASSERT_TRUE(m_sim.SetOwnerFile("admin", "tvwallProj_1.xml", plan));
    }
};

// Checks the way from the stored text back to the page, the reverse of the saving checked above,
// and then runs the plan without having changed it.
TEST_F(StoredPlanSim, APlanStoredOnThePlatformIsListedLoadedForAChangeAndRun)
{
    BoxAnswers boxes(*m_services);
    QSetMatrixPlanDlg* pPlans = OpenPlans();
    ASSERT_NE(nullptr, pPlans);
    ASSERT_EQ(1, pPlans->PlanThumbnails().size()) << "the wall's plans were fetched with the wall";
    QTVPlanThumbnail* pTile = pPlans->PlanThumbnails().front();
    EXPECT_EQ("Night", pTile->GetPlanName().toStdString());
    EXPECT_EQ(2, pTile->Kind());
    QTest::mouseClick(pTile->Button("m_btnSet"), Qt::LeftButton);
    ASSERT_EQ(2, pPlans->CurrentPage());
    QTVPlanRelativeTimeDlg* pPage = pPlans->RelativeTimePage();
    ASSERT_EQ(2, pPage->Container()->GetItemCount());
    EXPECT_EQ("Evening", StepTile(pPage, 0)->Title().toStdString());
    // The span goes back to minutes by division: 60 / 60 gives "1", as the stay edit would take
    // it.
    EXPECT_EQ("1", StepTile(pPage, 0)->InfoText().toStdString()) << "60 s as minutes";
    EXPECT_EQ("Morning", StepTile(pPage, 1)->Title().toStdString());
    EXPECT_FALSE(pPage->NameEdit()->isEnabled()) << "a plan keeps its name";
    EXPECT_FALSE(pPage->IsModified());
    QTest::mouseClick(pPage->CancelButton(), Qt::LeftButton);
    ASSERT_EQ(0, pPlans->CurrentPage());

    m_now = 100;
    QTest::mouseClick(pTile->Button("m_btnSwitchEx"), Qt::LeftButton);
    // Started at second 100, Evening runs for 60 seconds, so 159 is its last second and 160 brings
    // Morning.
    ASSERT_TRUE(live_test::WaitFor([&] { return FirstWindow() == kSentry; })) << "Evening first";
    MoveClock(160);
    EXPECT_EQ(kLane1, FirstWindow());
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("; ").toStdString();

    // The wall renamed on the platform: the open editor's title follows.
    {
        // The lock is held just for the renaming. Kept during the query, it could block the
        // simulator from answering.
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        m_sim.Groups().walls.front().name = "Night Shift Wall";
    }
    // The new name reaches the component with this query, and the title changes when the answer
    // comes in, so it is waited for.
    m_wall->QueryTVWallList();
    EXPECT_TRUE(live_test::WaitFor([&] { return pPlans->Title() == "TVWall Plan-Night Shift Wall"; }))
        << pPlans->Title().toStdString();
}

// While a plan runs on the wall, a task takes the wall over only when the operator
// says so, once; a task the plan shows is not deleted.
TEST_F(StoredPlanSim, WhileAPlanRunsATaskTakesTheWallOnlyWhenTheOperatorSaysSoAndThePlansTasksStay)
{
    // The clock stays at 100 for the whole test, so the plan keeps showing Evening by itself. A
    // change to Morning's channel can therefore come from the task sent by hand alone.
    BoxAnswers boxes(*m_services);
    QSetMatrixPlanDlg* pPlans = OpenPlans();
    ASSERT_NE(nullptr, pPlans);
    m_now = 100;
    QTest::mouseClick(pPlans->PlanThumbnails().front()->Button("m_btnSwitchEx"), Qt::LeftButton);
    ASSERT_TRUE(live_test::WaitFor([&] { return FirstWindow() == kSentry; })) << "the plan shows Evening";
    // Hiding the editor does not stop the plan; it just clears the way to the task tiles.
    pPlans->hide();
    QScreenThumbnail* pMorning = nullptr;
    // The tile is looked up by task id, so the test does not depend on the order of the tiles.
    for (QScreenThumbnail* pTile : Editor()->TaskTiles())
        if (pTile->Id() == 1)
            pMorning = pTile;
    ASSERT_NE(nullptr, pMorning);
    QTest::mouseClick(pMorning->Button(), Qt::LeftButton);
    // Both conditions are needed: the current task id alone does not show that the windows of the
    // task have been loaded.
    ASSERT_TRUE(live_test::WaitFor([&] {
        return Editor()->CurTaskId() == 1 && Editor()->StepModel()->rowCount() == 1;
    })) << "Morning's windows loaded";
    // Takes the mutex itself, so it must not be called while the caller holds it: std::mutex
    // cannot be locked twice by one thread.
    const auto planOnWall = [&] {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        return m_sim.Groups().wallPlans.count(platformsim::kDemoTvWallId) == 1;
    };

    boxes.Clear();
    QPushButton* pRemove = pMorning->findChild<QPushButton*>("m_btnRemove");
    ASSERT_NE(nullptr, pRemove);
    pMorning->show();
    QTest::mouseClick(pRemove, Qt::LeftButton);
    // The order matters: first the general question, then the one for a task open in the editor,
    // and after both are accepted the refusal because the plan uses the task. The task must then
    // still be there and still be current.
    EXPECT_EQ((QStringList{"Are you sure to delete?",
                           "The selected task is showing int the grafic,Are sure to delete!",
                           "TVWall project is using current task, can not delete!"}),
              boxes.Texts());
    EXPECT_EQ(2u, TaskCount());
    EXPECT_EQ(1, Editor()->CurTaskId());

    boxes.AnswerWith(Answer::Cancel);
    // Going online and sending the task both ask before they take the wall, and Cancel must stop
    // either one. The list is cleared in each round, so each button has to raise its own single
    // question.
    for (const char* pszButton : {"m_btnModelLine", "m_btnMatrix"}) {
        boxes.Clear();
        Click(pszButton);
        EXPECT_EQ(QStringList{"Current TVWall has plan running,is cancel the plan?"}, boxes.Texts())
            << pszButton;
    }
    EXPECT_FALSE(Editor()->IsOnline());
    // The click on the button must not leave it looking pressed when the operator has refused to
    // go online.
    EXPECT_FALSE(Editor()->Button("m_btnModelLine")->isChecked());
    EXPECT_TRUE(planOnWall()) << "nothing was sent";
    EXPECT_EQ(kSentry, FirstWindow());

    boxes.AnswerWith(Answer::Ok);
    boxes.Clear();
    // Going online sends the loaded task, which also ends the plan. The exact list with one text
    // shows that the sending does not repeat the question.
    Click("m_btnModelLine");
    EXPECT_TRUE(Editor()->IsOnline());
    EXPECT_EQ(QStringList{"Current TVWall has plan running,is cancel the plan?"}, boxes.Texts())
        << "asked once";
    // The plan's removal and the new channel are waited for together, since the command reaches
    // the simulator some time after the click.
    EXPECT_TRUE(live_test::WaitFor([&] { return !planOnWall() && FirstWindow() == kLane1; }))
        << "the whole task took the wall: " << FirstWindow();
}

// Three stored plans: listed newest name first, one running at a time.
class ThreePlansSim : public StoredPlanSim {
protected:
    // The names are written in the order A, B, C, so a list that shows C first has been sorted and
    // does not just repeat the file.
    std::string Plans() const override
    {
        std::string plans;
        for (const char* name : {"A", "B", "C"})
            plans += std::string("<Project name=\"") + name +
                     "\" type=\"1\"><ITask id=\"1\" beginTime=\"0\" endTime=\"0\" span=\"60\"/></Project>";
        return plans;
    }
};

// Covers the list as a whole: its order, the single running mark, and the question asked before an
// unsaved page is dropped.
TEST_F(ThreePlansSim, PlansListInDescendingNameOrderAndStartingOneEndsTheMarkOfAnother)
{
    BoxAnswers boxes(*m_services);
    QSetMatrixPlanDlg* pPlans = OpenPlans();
    ASSERT_NE(nullptr, pPlans);
    QStringList names;
    for (QTVPlanThumbnail* pTile : pPlans->PlanThumbnails())
        names << pTile->GetPlanName();
    EXPECT_EQ((QStringList{"C", "B", "A"}), names);
    QTVPlanThumbnail* pB = pPlans->PlanThumbnails().at(1);
    QTVPlanThumbnail* pC = pPlans->PlanThumbnails().at(0);
    QTest::mouseClick(pB->Button("m_btnSwitchEx"), Qt::LeftButton);
    EXPECT_EQ(pB, pPlans->RunningThumbnail());
    // B is not switched off by hand first. Starting C has to clear B's mark, and the component's
    // running name has to change to C as well.
    QTest::mouseClick(pC->Button("m_btnSwitchEx"), Qt::LeftButton);
    EXPECT_FALSE(pB->IsRunning()) << "B is switched off when C starts";
    EXPECT_TRUE(pC->IsRunning());
    std::string running;
    m_wall->GetRunningProjectName(platformsim::kDemoTvWallId, &running);
    EXPECT_EQ("C", running);
    skin_test::Save(pPlans->grab().toImage(), "tvwall-plans-three");

    // A change left on a page is given up only when the operator says so.
    QTest::mouseClick(pPlans->AddThumbnail()->Button("m_btnRelativeTime"), Qt::LeftButton);
    QTVPlanRelativeTimeDlg* pPage = pPlans->RelativeTimePage();
    // One step added with the offered task and stay time is enough to mark the page as modified.
    QTest::mouseClick(pPage->AddButton(), Qt::LeftButton);
    ASSERT_TRUE(pPage->IsModified());
    boxes.AnswerWith(Answer::Cancel);
    QTest::mouseClick(pPlans->CloseButton(), Qt::LeftButton);
    // After Cancel the editor stays on page 2 with the unsaved step, so the second click on close
    // asks again. After Ok the step is dropped, the editor closes, and it is back on page 0 for
    // the next opening.
    EXPECT_EQ(QStringList{"Plan has been modified,give up or not?"}, boxes.Texts());
    EXPECT_TRUE(pPlans->isVisible());
    EXPECT_EQ(2, pPlans->CurrentPage());
    boxes.AnswerWith(Answer::Ok);
    QTest::mouseClick(pPlans->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(pPlans->isVisible());
    EXPECT_EQ(0, pPlans->CurrentPage());
    EXPECT_EQ(3, pPlans->PlanThumbnails().size()) << "nothing was saved";
}

}  // namespace
