// The task and project cards: renaming on the card, the layout a task
// without one of its own shows, the switch's tips, what an empty card sends
// and the project card's hover choices.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "gui/common/QCommonCtrl/QZRLabel.h"
#include "gui/common/QCommonCtrl/QZRLineEdit.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/modules/tour/QTaskLayouttDrawerCtrl.h"
#include "gui/modules/tour/QThumbCtrl.h"
#include "gui/modules/tour/QThumbProjCtrl.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"
#include "gui/support/TestPageServices.h"

namespace {

using namespace GXM;

TaskInfo Lobby()
{
    // Name, layout and window list agree here: a preset of 4 with 4 windows. Tests that need them
    // to differ build their own task.
    TaskInfo task;
    task.id = 7;
    task.name = "Lobby";
    task.scheme = TaskWndScheme::Preset(4);
    task.windows.resize(4);
    return task;
}

// One double-click event at the widget's centre, as the window system delivers it.
void DoubleClick(QWidget* pWidget)
{
    const QPoint at = pWidget->rect().center();
    // Just the double-click itself is sent, with no press or release around it. This matters on
    // the card, where a press on the picture has an effect of its own. sendEvent returns after the
    // event is handled, so results can be checked at once.
    QMouseEvent event(QEvent::MouseButtonDblClick, at, pWidget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// The message boxes a card showed, answered OK.
struct Told {
    // Declared before the services, whose answer function writes into it through this: the list
    // must exist first and go last. As that function holds the address of this object, a Told must
    // stay where it was built.
    QStringList texts;
    guitest::ProgramServices program{guitest::AsOperator([this](QMessageBoxEx& box) {
        texts << box.m_txtMsg->text();
        return GXM::Answer::Ok;
    })};
};

TEST(TaskCard, ANameTypedAfterADoubleClickIsSentOnlyWhenNewShortAndClean)
{
    // The typed text is trimmed before it is judged. "  Lobby  " equals the stored name, so
    // neither a rename nor a message follows, while "lobby" differs by case and is sent. Three
    // blanks become an empty text, which differs as well and goes out as a rename.
    const struct {
        const char* typed;
        bool sent;
        const char* text;  // the rename's text, or the message shown
    } cases[] = {
        {"12345678901234567890", true, "12345678901234567890"},
        {"123456789012345678901", false, "Task name is not longer than 20!"},
        {"  Lobby  ", false, ""},
        {"lobby", true, "lobby"},
        {"   ", true, ""},
        {"Hall & gate", false, "Be true that the schemeName is not include \\%\"&<>'"},
        {"50%", false, "Be true that the schemeName is not include \\%\"&<>'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The card receives the address of the task, so the task is declared first and outlives
        // it.
        TaskInfo task = Lobby();
        QThumbCtrl card;
        card.SetTask(&task);
        card.SetPage(1);
        ASSERT_TRUE(live_test::Show(card, 180, 168));
        QSignalSpy events(&card, &QThumbCtrl::sgnThumbEvent);
        QZRLineEdit* pName = card.NameEdit();
        EXPECT_TRUE(pName->isReadOnly());
        DoubleClick(pName);
        // These are ASSERTs because typing into a name that is still locked would make the rest of
        // the case meaningless.
        ASSERT_TRUE(card.IsEditing());
        ASSERT_FALSE(pName->isReadOnly());
        pName->setText(QString::fromUtf8(c.typed));
        // Made anew for each case, just before the key that may raise a message, so the texts
        // belong to this case alone.
        Told told;
        QTest::keyClick(pName, Qt::Key_Return);
        EXPECT_FALSE(card.IsEditing());
        EXPECT_TRUE(pName->isReadOnly());
        // This holds for a sent rename too: the card does not show the new name by itself.
        EXPECT_EQ("Lobby", pName->GetFullText()) << "the card keeps the stored name until the notice";
        if (c.sent) {
            ASSERT_EQ(1, events.count());
            // Argument 1 of the signal is the event code and argument 2 the text of a rename.
            EXPECT_EQ(Thumb_Rename, events[0][1].toInt());
            EXPECT_EQ(QString::fromUtf8(c.text), events[0][2].toString());
            EXPECT_TRUE(told.texts.isEmpty());
        } else {
            EXPECT_EQ(0, events.count());
            // An empty text in a case that is not sent means silence, so no message at all may
            // have been shown.
            EXPECT_EQ(*c.text ? QStringList{QString::fromUtf8(c.text)} : QStringList(), told.texts);
        }
    }
}

TEST(TaskCard, EnterInTheReadOnlyNameAndAPressOutsideTheEditSendNothing)
{
    TaskInfo task = Lobby();
    QThumbCtrl card;
    card.SetTask(&task);
    card.SetPage(1);
    ASSERT_TRUE(live_test::Show(card, 180, 168));
    QSignalSpy events(&card, &QThumbCtrl::sgnThumbEvent);
    // The name is still read-only here. Return ends an edit, and without one it must not send the
    // unchanged name.
    QTest::keyClick(card.NameEdit(), Qt::Key_Return);
    EXPECT_EQ(0, events.count());
    DoubleClick(card.NameEdit());
    // Real unsaved text has to be there, otherwise the check for "Lobby" after the press would
    // prove nothing.
    card.NameEdit()->setText("Hall");
    // A press on the layout picture cancels the edit; the picture is no rename.
    QTest::mousePress(card.SplitPicture(), Qt::LeftButton);
    EXPECT_EQ(0, events.count()) << "after press";
    EXPECT_FALSE(card.IsEditing());
    EXPECT_EQ("Lobby", card.NameEdit()->GetFullText());
    EXPECT_EQ(0, events.count());
    // A double-click on the picture asks for the task's setting.
    DoubleClick(card.SplitPicture());
    // The spy has counted since before the first key, so a count of 1 also proves that nothing
    // earlier was sent.
    ASSERT_EQ(1, events.count());
    EXPECT_EQ(Thumb_Setting, events[0][1].toInt());
    skin_test::Save(card.grab().toImage(), "tour-task-card");
}

TEST(TaskCard, ATaskWithoutALayoutShowsTheStandardOneForItsWindows)
{
    // A scheme count of -1 leaves the choice to the number of windows: 9 and 16 have a standard
    // layout, 5 has none and falls back to the single window, as does 0. A count of 0 gives an
    // empty picture even with 9 windows. A real layout of 4 wins over 9 stored windows.
    const struct {
        int schemeCount;
        int windows;
        int shownCount;  // the preset shown; 0 for an empty picture
    } cases[] = {
        {-1, 9, 9}, {-1, 5, 1}, {-1, 16, 16}, {-1, 0, 1}, {0, 9, 0}, {4, 9, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schemeCount << " / " << c.windows);
        TaskInfo task;
        task.id = 3;
        task.name = "Gate";
        task.scheme = c.schemeCount > 0 ? TaskWndScheme::Preset(c.schemeCount) : TaskWndScheme();
        // Set after the scheme is built, so that -1 and 0 reach the card on an otherwise default
        // scheme.
        task.scheme.count = c.schemeCount;
        task.windows.resize(c.windows);
        QThumbCtrl card;
        card.SetTask(&task);
        const TaskWndScheme expected = TaskWndScheme::Preset(c.shownCount);
        EXPECT_EQ(c.shownCount > 0, card.SplitPicture()->ShowsLayout());
        if (c.shownCount > 0) {
            EXPECT_EQ(expected.rows, card.SplitPicture()->Rows());
            EXPECT_EQ(expected.cols, card.SplitPicture()->Cols());
            EXPECT_EQ(c.shownCount, card.SplitPicture()->WindowCount());
        }
        // The number reported is not always the one drawn: a task with -1 and 5 windows reports 5
        // while its picture shows one.
        EXPECT_EQ(c.schemeCount >= 0 ? c.schemeCount : c.windows, card.GetWindowCount());
    }
}

TEST(TaskCard, TheSwitchTellsByHandFromSetAndAnEmptyCardSendsOnlyAdd)
{
    TaskInfo task = Lobby();
    QThumbCtrl card;
    card.SetTask(&task);
    card.SetPage(1);
    ASSERT_TRUE(live_test::Show(card, 180, 168));
    QSignalSpy events(&card, &QThumbCtrl::sgnThumbEvent);
    card.Switch()->click();
    EXPECT_EQ("Opened", card.Switch()->toolTip());
    card.Switch()->click();
    EXPECT_EQ("Closeed", card.Switch()->toolTip());
    // Setting the state from code sends no event: the list below has one open and one close, both
    // from the clicks. It is switched on first so that switching it off is a real change.
    card.SetSwitchState(true);
    card.SetSwitchState(false);
    EXPECT_EQ("Closed", card.Switch()->toolTip());
    card.SettingButton()->click();
    card.DeleteButton()->click();
    card.AddButton()->click();  // not on the add page
    QList<int> codes;
    for (const QList<QVariant>& e : events)
        codes << e[1].toInt();
    // The click on the add button is absent from the list, since this card shows a task on page 1.
    EXPECT_EQ(QList<int>({Thumb_Open, Thumb_Close, Thumb_Setting, Thumb_Delete}), codes);

    QThumbCtrl empty;
    QSignalSpy emptyEvents(&empty, &QThumbCtrl::sgnThumbEvent);
    QSignalSpy drags(&empty, &QThumbCtrl::sgnThumbDragEvent);
    // Without a task there is nothing to run, so the switch refuses to go on.
    empty.SetSwitchState(true);
    EXPECT_FALSE(empty.Switch()->isChecked());
    // The slots are called directly, which tests their own check for a missing task and does not
    // rely on the buttons being hidden or disabled.
    empty.onBtnSetting();
    empty.onBtnDelete();
    empty.onDrag(nullptr);
    empty.AddButton()->click();
    ASSERT_EQ(1, emptyEvents.count());
    EXPECT_EQ(Thumb_Add, emptyEvents[0][1].toInt());
    EXPECT_EQ(0, drags.count());
    // -1 stands for no task. It differs from the 0 that a task with an empty layout reports as its
    // window count.
    EXPECT_EQ(-1, empty.GetTaskId());
    EXPECT_EQ(-1, empty.GetWindowCount());
}

TEST(TaskCard, ALeftDragFromTheLayoutPictureMovesTheCard)
{
    TaskInfo task = Lobby();
    QThumbCtrl card;
    card.SetTask(&task);
    card.SetPage(1);
    ASSERT_TRUE(live_test::Show(card, 180, 168));
    QSignalSpy drags(&card, &QThumbCtrl::sgnThumbDragEvent);
    QWidget* pPicture = card.SplitPicture();
    // Lies 20 pixels beyond the distance at which Qt regards a movement as a drag, whatever that
    // setting is on the machine running the test.
    const QPoint far(QApplication::startDragDistance() + 20, 20);
    // In a move event the changed button is none, and the held buttons say that the left one is
    // down. The event goes to the picture, while the drag is expected from the card.
    QMouseEvent move(QEvent::MouseMove, far, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pPicture, &move);
    EXPECT_EQ(1, drags.count());
    QMouseEvent hover(QEvent::MouseMove, far, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pPicture, &hover);
    EXPECT_EQ(1, drags.count()) << "a move without the button is no drag";
}

TEST(ProjectCard, WithoutANameOnlyTheDragCountsAndTheEmptyCardOffersBothKinds)
{
    QThumbProjCtrl card;
    ASSERT_TRUE(live_test::Show(card, 180, 120));
    QSignalSpy events(&card, &QThumbProjCtrl::sgnThumbEvent);
    QSignalSpy drags(&card, &QThumbProjCtrl::sgnThumbDragEvent);
    // The card has no name yet, so state and type are both ignored: the switch stays off and the
    // type label gets no tip.
    card.SetProjState(true, "Gate");
    card.SetProjType(1);
    EXPECT_FALSE(card.Switch()->isChecked());
    EXPECT_TRUE(card.TypeLabel()->toolTip().isEmpty());
    card.onBtnSetting();
    card.onBtnDelete();
    DoubleClick(&card);
    EXPECT_EQ(0, events.count());
    // The press gives the drag its starting point. From (5, 5) to (60, 60) is 55 pixels in both
    // directions, well past a usual drag distance.
    QTest::mousePress(&card, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPoint(60, 60), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&card, &move);
    EXPECT_EQ(1, drags.count());

    // The pointer on the empty card swaps the add button for the two kinds of project.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&card, &enter);
    // isHidden asks whether this widget itself was hidden, so the answer does not depend on its
    // parents being on screen.
    EXPECT_TRUE(card.AddButton()->isHidden());
    EXPECT_FALSE(card.AbsoluteGroup()->isHidden());
    skin_test::Save(card.grab().toImage(), "tour-project-card-choices");
    // Clicked while the choices are shown. These two clicks are the only source of the codes
    // compared at the end.
    card.AbsoluteButton()->click();
    card.RelativeButton()->click();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&card, &leave);
    EXPECT_FALSE(card.AddButton()->isHidden());
    EXPECT_TRUE(card.RelativeGroup()->isHidden());
    card.setEnabled(false);
    QApplication::sendEvent(&card, &enter);
    EXPECT_FALSE(card.AddButton()->isHidden()) << "a disabled card offers nothing";
    QList<int> codes;
    for (const QList<QVariant>& e : events)
        codes << e[1].toInt();
    EXPECT_EQ(QList<int>({ThumbProj_AddAbsolute, ThumbProj_AddRelative}), codes);
}

TEST(ProjectCard, ANamedCardShowsItsTypeAndTheTaskItPlays)
{
    QThumbProjCtrl card;
    // The name comes first, because a card without one shows no type, as the test above checks.
    card.SetProjName("Office day");
    card.SetProjType(1);
    // 5 is no known type and must leave the earlier 1 in place.
    card.SetProjType(5);
    card.SetPage(1);
    ASSERT_TRUE(live_test::Show(card, 180, 120));
    EXPECT_EQ(1, card.GetProjType());
    EXPECT_EQ("Relative Time Proj", card.TypeLabel()->toolTip());
    card.SetProjState(true, "Morning");
    // Takes the full text from the tip when there is one and from the label otherwise, so the
    // check does not depend on whether the text fits the label.
    EXPECT_EQ("Running: Morning",
              card.InfoLabel()->toolTip().isEmpty() ? card.InfoLabel()->text() : card.InfoLabel()->toolTip());
    EXPECT_EQ("Opened", card.Switch()->toolTip());
    skin_test::Save(card.grab().toImage(), "tour-project-card");
    // Running without a task name clears the line instead of leaving "Running: " or the earlier
    // "Morning" there.
    card.SetProjState(true, "");
    EXPECT_TRUE(card.InfoLabel()->text().isEmpty());
    card.SetProjState(false, "Morning");
    EXPECT_FALSE(card.Switch()->isChecked());
    EXPECT_EQ("Closed", card.Switch()->toolTip());
    QSignalSpy events(&card, &QThumbProjCtrl::sgnThumbEvent);
    // On a named card the double-click asks for the setting, where the nameless card above stayed
    // silent.
    DoubleClick(&card);
    card.DeleteButton()->click();
    QList<int> codes;
    for (const QList<QVariant>& e : events)
        codes << e[1].toInt();
    EXPECT_EQ(QList<int>({ThumbProj_Setting, ThumbProj_Delete}), codes);
}

}  // namespace
