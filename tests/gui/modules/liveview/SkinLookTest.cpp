// The live view's menus, strips, bars and windows on the program's common
// sheet: they read on the dark palette, over any picture, and each button
// draws its icon in the tint of its state.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "SkinLook.h"
#include "gui/common/QCommonCtrl/QSliderX.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/liveview/QInstantPlaybackBar.h"
#include "gui/modules/liveview/QLinkVideoWnd.h"
#include "gui/modules/liveview/QRMRClickAction.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorMenu.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/liveview/QRealMonitorWndBtnMgr.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

using GXM::QRealMonitorBar;
using GXM::QSkinPalette;

using skin_test::CountNear;
using skin_test::CountUnlike;
using skin_test::Lightest;
using skin_test::Name;
using skin_test::Near;
using skin_test::Role;
using skin_test::Save;
using skin_test::SkinnedProgram;
using skin_test::TintOf;
using skin_test::Where;

TEST(SkinLook, CellMenuReadsOnThePalette)
{
    // Declared first, so it is destroyed after the widgets below it. The colour checks mean
    // something only with the sheet in place, hence the ASSERT.
    SkinnedProgram program;
    ASSERT_TRUE(program.HasSheet());
    GXM::QRealMonitorWnd wnd;
    ASSERT_EQ(wnd.InitWndCount(4), 0);
    wnd.SetRClickMode(true, nullptr);
    auto* pAction = wnd.findChild<GXM::QRMRClickAction*>();
    ASSERT_NE(pAction, nullptr);
    GXM::QRealMonitorMenu* pMenu = pAction->Menu();
    // An empty cell while another one plays: entries of both kinds.
    GXM::RealMonitorMenuState state = pAction->CollectState(0);
    // The state is collected for cell 0 and then this flag is set by hand, so no video has to play
    // for the menu to be built as if one did.
    state.bAnyVideo = true;
    pMenu->BuildMenu(state);
    QAction* pHovered = pMenu->Entry(20);
    QAction* pEnabled = pMenu->Entry(2);
    QAction* pDisabled = pMenu->Entry(1);
    QAction* pSubmenu = pMenu->StreamTypeEntry();
    // The four pointers are checked here because the next line already dereferences three of them.
    ASSERT_TRUE(pHovered && pEnabled && pDisabled && pSubmenu);
    // The colour checks below rest on this split: entries 20 and 2 are enabled, entry 1 is not.
    ASSERT_TRUE(pHovered->isEnabled() && pEnabled->isEnabled() && !pDisabled->isEnabled());

    pMenu->popup(QPoint(40, 40));
    // popup() returns at once, unlike exec(), so the test waits until the menu is up before it
    // grabs it.
    ASSERT_TRUE(live_test::WaitFor([&] { return pMenu->isVisible(); }));
    // Highlights the entry without a real pointer, so the shot does not depend on where the mouse
    // is.
    pMenu->setActiveAction(pHovered);
    const QImage shot = Save(pMenu->grab().toImage(), "skin-cell-menu");
    pMenu->hide();
    const char* pszSee = "see skin-cell-menu.png";

    // Midway across and two rows below the top edge, a spot expected to show the menu's own ground
    // and neither frame nor text.
    const QColor ground = shot.pixelColor(shot.width() / 2, 2);
    EXPECT_TRUE(Near(ground, Role(QSkinPalette::Panel))) << Name(ground) << "; " << pszSee;
    // Text is lighter than its dark ground and its smoothed edges are mixtures of the two, so the
    // lightest pixel of the entry stands for the text colour.
    const QColor enabled = Lightest(shot, pMenu->actionGeometry(pEnabled));
    EXPECT_TRUE(Near(enabled, Role(QSkinPalette::Text), 16)) << "enabled text " << Name(enabled);
    const QColor disabled = Lightest(shot, pMenu->actionGeometry(pDisabled));
    EXPECT_TRUE(Near(disabled, Role(QSkinPalette::DisabledText), 16)) << "disabled text " << Name(disabled);
    // A gap of more than 60 grey levels: with enabled text at 220, disabled text has to stay below
    // 160.
    EXPECT_LT(qGray(disabled.rgb()) + 60, qGray(enabled.rgb())) << "disabled is dimmer; " << pszSee;

    const QRect hovered = pMenu->actionGeometry(pHovered);
    // Four pixels in from the left at mid-height, to hit the highlight's fill and not the entry's
    // text.
    const QColor highlight = shot.pixelColor(hovered.left() + 4, hovered.center().y());
    EXPECT_TRUE(Near(highlight, Role(QSkinPalette::Accent))) << "hovered item " << Name(highlight);
    EXPECT_GT(qGray(Lightest(shot, hovered).rgb()), 200) << "its text stays light";
    // Hovering a disabled entry highlights nothing.
    pMenu->setActiveAction(pDisabled);
    // The menu is hidden by now, but grab() renders a hidden widget as well, so it need not pop up
    // again.
    const QImage onDisabled = pMenu->grab().toImage();
    const QRect off = pMenu->actionGeometry(pDisabled);
    EXPECT_TRUE(Near(onDisabled.pixelColor(off.left() + 4, off.center().y()), Role(QSkinPalette::Panel)));

    const QRect sub = pMenu->actionGeometry(pSubmenu);
    // The 24 columns at the entry's right end, less the very last one: for an entry from x 0 to
    // 199 the rectangle covers 175 to 198. The entry's text at the left thus cannot pass for the
    // arrow.
    const QRect arrow(sub.right() - 24, sub.top(), 24, sub.height());
    EXPECT_GT(qGray(Lightest(shot, arrow).rgb()), qGray(Role(QSkinPalette::Panel).rgb()) + 40)
        << "the submenu arrow shows; " << pszSee;
    EXPECT_GT(CountNear(shot, QRect(0, 0, shot.width(), shot.height()), Role(QSkinPalette::Border), 6), 40)
        << "frame and separators in the border colour";
}

// Pairs a button with the name that failure messages print. The pointer is borrowed from the bar,
// so a row must not outlive it.
struct BarButton {
    const char* pszName;
    QAbstractButton* pButton;
};

std::vector<BarButton> BarButtons(QRealMonitorBar& bar)
{
    // The order matters: the bar test calls this twice and matches the second list by index with
    // brightness values it gathered from the first.
    return {{"save task", bar.SaveTaskButton()},
            {"start", bar.StartButton()},
            {"stop", bar.StopButton()},
            {"four windows", bar.FourButton()},
            {"sixteen windows", bar.SixteenButton()},
            {"custom split", bar.CustomButton()},
            {"full screen", bar.FullScreenButton()},
            {"share", bar.ShareVideoButton()},
            {"TV wall", bar.TVWallButton()}};
}

// Pixels of the rectangle in the accent: a checked button's picture.
int AccentPixels(const QImage& image, const QRect& rect)
{
    // Callers expect 0 from a box that is off and at least 8 from one that is on, so a few pixels
    // of the picture are enough and its exact shape does not matter.
    return CountNear(image, rect, Role(QSkinPalette::Accent), 24);
}

TEST(SkinLook, CellStripTitleReadsOverAnyPicture)
{
    SkinnedProgram program;
    ASSERT_TRUE(program.HasSheet());
    // The strip lies over the cell's picture, which its parent here stands for.
    const struct {
        const char* pszName;
        QColor picture;
    } rows[] = {
        {"white", Qt::white}, {"yellow", Qt::yellow}, {"grey", QColor(128, 128, 128)}, {"black", Qt::black}};
    // A fresh parent and strip for each colour, so no checked box or title carries over from the
    // row before.
    for (const auto& row : rows) {
        QWidget picture;
        // Without this a child-less area of the widget would not be sure to paint its palette's
        // Window colour, which is what plays the picture here.
        picture.setAutoFillBackground(true);
        QPalette palette = picture.palette();
        palette.setColor(QPalette::Window, row.picture);
        picture.setPalette(palette);
        // Owned by its parent, which deletes it when the loop body ends.
        auto* pStrip = new GXM::QRealMonitorWndBtnMgr(&picture);
        ASSERT_EQ(pStrip->SetPlayState(true), 0);
        // The strip takes the top 18 of the 60 rows, which leaves row 40 as bare picture for the
        // check further down.
        pStrip->setGeometry(0, 0, 420, 18);
        pStrip->show();
        ASSERT_TRUE(live_test::Show(picture, 420, 60));
        ASSERT_EQ(pStrip->SetTitle("Main Stream(Entrance, 320x240)"), 0);
        const QString strShot = QString("skin-strip-over-%1").arg(row.pszName);
        const QImage shot = Save(picture.grab().toImage(), strShot);
        const QRect title = Where(pStrip->TitleLabel(), &picture);
        // Makes sure there is a real area to count over; a collapsed label would make the colour
        // statistics meaningless.
        ASSERT_GT(title.width(), 100) << row.pszName;
        // The title's ground is the band: the colour most of its pixels have.
        QMap<QRgb, int> counts;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // <= in both loops.
        for (int y = title.top(); y <= title.bottom(); ++y) {
            for (int x = title.left(); x <= title.right(); ++x)
                ++counts[shot.pixel(x, y)];
        }
        // Zero is a fully transparent pixel, which an opaque picture does not contain, so
        // counts.value(0) is 0 and the first colour met replaces it. After that only a strictly
        // larger count wins: of 5000 band pixels and 300 text pixels the band is kept.
        QRgb ground = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > counts.value(ground))
                ground = it.key();
        }
        // Both limits work together: a band at grey 110, the lightest allowed, needs title text of
        // at least 210. Over white, whose grey is 255, the strip must therefore darken what lies
        // beneath it.
        const int nGround = qGray(ground);
        const int nText = qGray(Lightest(shot, title).rgb());
        EXPECT_LE(nGround, 110) << row.pszName << ": the band darkens the picture; see "
                                << strShot.toStdString() << ".png";
        EXPECT_GE(nText - nGround, 100) << row.pszName << ": the title stands out";
        // Below the strip the picture is untouched.
        EXPECT_EQ(shot.pixelColor(200, 40), row.picture) << row.pszName;
        // A switched-on box (sound here) shows its picture in the accent over the band.
        auto* pSound = qobject_cast<QAbstractButton*>(pStrip->Btn(GXM::QRealMonitorWndBtnMgr::BtnVoice));
        ASSERT_NE(pSound, nullptr);
        const QRect sound = Where(pSound, &picture);
        // The count with the box off has to be zero, otherwise accent pixels from the picture or
        // the band could satisfy the check made after switching it on.
        EXPECT_EQ(AccentPixels(shot, sound), 0) << row.pszName << ": sound off";
        pSound->setChecked(true);
        const QImage on = Save(picture.grab().toImage(), strShot + "-sound-on");
        EXPECT_GE(AccentPixels(on, sound), 8)
            << row.pszName << ": sound on; see " << strShot.toStdString() << "-sound-on.png";
    }
}

TEST(SkinLook, BarIsOnThePaletteAndEachButtonDrawsItsIconByState)
{
    SkinnedProgram program;
    ASSERT_TRUE(program.HasSheet());
    QRealMonitorBar bar;
    ASSERT_TRUE(live_test::Show(bar, 1200, 60));
    const QImage shot = Save(bar.grab().toImage(), "skin-bar");
    const char* pszSee = "see skin-bar.png";
    // A point near the left edge, outside the groups: the bar itself is in the Panel colour, while
    // the inside of a group, sampled next, is in the Window colour.
    EXPECT_TRUE(Near(shot.pixelColor(2, 30), Role(QSkinPalette::Panel))) << Name(shot.pixelColor(2, 30));
    const QRect group = Where(bar.TaskGroup(), &bar);
    const QColor inGroup = shot.pixelColor(group.left() + 6, group.center().y());
    EXPECT_TRUE(Near(inGroup, Role(QSkinPalette::Window))) << Name(inGroup) << "; " << pszSee;

    const QColor ground = Role(QSkinPalette::Window);
    struct Tint {
        QIcon::Mode mode;
        QIcon::State state;
        QSkinPalette::Tint tint;
    };
    // Disabled outranks checked: a button that is both takes TintDisabled, not TintActive. The
    // other rows give the plain cases.
    const Tint tints[] = {{QIcon::Normal, QIcon::Off, QSkinPalette::TintNormal},
                          {QIcon::Disabled, QIcon::Off, QSkinPalette::TintDisabled},
                          {QIcon::Normal, QIcon::On, QSkinPalette::TintActive},
                          {QIcon::Disabled, QIcon::On, QSkinPalette::TintDisabled}};
    // Brightness of each button while enabled and not hovered, in the order of BarButtons. The
    // disabled check at the end compares against it by index.
    std::vector<int> lightest;
    for (const BarButton& row : BarButtons(bar)) {
        const QRect rect = Where(row.pButton, &bar);
        EXPECT_GE(CountUnlike(shot, rect, ground), 12) << row.pszName << " draws its icon; " << pszSee;
        // The common sheet's group title margin stays out of the bar.
        const int nAbove = row.pButton->y();
        // bottom() is the last row inside the button, so one more is taken off. In a group 40
        // high, a button at y 8 with height 24 has bottom 31, which leaves 40 - 31 - 1 = 8 below
        // and 8 above.
        const int nBelow = row.pButton->parentWidget()->height() - row.pButton->geometry().bottom() - 1;
        EXPECT_LE(qAbs(nAbove - nBelow), 3) << row.pszName << " sits in the middle of its group";
        lightest.push_back(qGray(Lightest(shot, rect).rgb()));
        EXPECT_GT(lightest.back(), qGray(ground.rgb()) + 50) << row.pszName << " reads; " << pszSee;
        for (const Tint& t : tints) {
            // Asks the icon itself for the picture of this mode and state, so states the bar is
            // not in at the moment are covered too.
            const QColor tint = TintOf(row.pButton->icon(), t.mode, t.state);
            EXPECT_TRUE(Near(tint, QSkinPalette::TintColor(t.tint), 3))
                << row.pszName << " mode " << t.mode << " state " << t.state << ": " << Name(tint);
        }
        // Enter is delivered straight to the button, and sendEvent returns only after it is
        // handled. The hover look comes from the icon: its Normal/Off picture itself changes tint,
        // which is why the same mode and state are asked for again.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(row.pButton, &enter);
        EXPECT_TRUE(Near(TintOf(row.pButton->icon(), QIcon::Normal, QIcon::Off),
                         QSkinPalette::TintColor(QSkinPalette::TintHover), 3))
            << row.pszName << " under the pointer";
        // This grab holds the button alone, so its whole rectangle is searched, with no mapping
        // into the bar.
        const QImage hovered = row.pButton->grab().toImage();
        EXPECT_GT(qGray(Lightest(hovered, hovered.rect()).rgb()), lightest.back())
            << row.pszName << " hovered";
        // The leave must bring the normal tint back; a button left in the hover tint would also
        // spoil the later comparisons with the first shot.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(row.pButton, &leave);
        EXPECT_TRUE(Near(TintOf(row.pButton->icon(), QIcon::Normal, QIcon::Off),
                         QSkinPalette::TintColor(QSkinPalette::TintNormal), 3))
            << row.pszName << " after the pointer left";
    }

    // A running task checks the start button: its pause picture in the accent.
    bar.UpdateStartButton(true, false);
    const QImage running = Save(bar.grab().toImage(), "skin-bar-running");
    const QRect start = Where(bar.StartButton(), &bar);
    // Counts clearly blue pixels by how far blue exceeds red. A grey pixel has equal channels and
    // does not count, whatever its brightness; one of (40, 120, 210) differs by 170 and does.
    int nBlue = 0;
    // Two pixels are left out on all four sides, so a coloured button edge is not taken for the
    // icon.
    for (int y = start.top() + 2; y < start.bottom() - 1; ++y) {
        for (int x = start.left() + 2; x < start.right() - 1; ++x) {
            const QColor c = running.pixelColor(x, y);
            nBlue += c.blue() - c.red() > 60 ? 1 : 0;
        }
    }
    EXPECT_GE(nBlue, 8) << "see skin-bar-running.png";
    EXPECT_NE(running.copy(start), shot.copy(start)) << "pause is not the start picture";
    // Back to the idle picture before the disabled shot, because the start button's stored
    // brightness was measured in that state.
    bar.UpdateStartButton(false, false);

    bar.SetControlsEnabled(false);
    const QImage disabled = Save(bar.grab().toImage(), "skin-bar-disabled");
    const std::vector<BarButton> buttons = BarButtons(bar);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int nLightest = qGray(Lightest(disabled, Where(buttons[i].pButton, &bar)).rgb());
        // The one button that SetControlsEnabled(false) must leave alone. Its brightness has to
        // match the first shot exactly, which also shows that the hover was fully undone.
        if (buttons[i].pButton == bar.FullScreenButton()) {
            EXPECT_EQ(nLightest, lightest[i]) << "full screen stays enabled";
            continue;
        }
        // Disabled icons are held between two limits: more than 20 levels below their enabled
        // brightness, yet more than 15 above the ground, so they dim without vanishing.
        EXPECT_LT(nLightest + 20, lightest[i])
            << buttons[i].pszName << " disabled is dimmer; see skin-bar-disabled.png";
        EXPECT_GT(nLightest, qGray(ground.rgb()) + 15) << buttons[i].pszName << " disabled still shows";
    }
}

// The picture-scale box shows each of its items whole in the sheet's font,
// and the split group still holds all its controls.
TEST(SkinLook, ScaleBoxShowsEachItemWhole)
{
    SkinnedProgram program;
    ASSERT_TRUE(program.HasSheet());
    QRealMonitorBar bar;
    ASSERT_TRUE(live_test::Show(bar, 1200, 60));
    QComboBox* pScale = bar.ScaleCombo();
    EXPECT_GE(pScale->width(), 65);
    EXPECT_EQ(pScale->height(), 24);
    for (int i = 0; i < pScale->count(); ++i) {
        // The item is made current because both the style option and the measured text below are
        // taken from the current text.
        pScale->setCurrentIndex(i);
        QStyleOptionComboBox option;
        // initFrom() fills in only what widgets have in common, such as rectangle, font and state;
        // the text of the combo box has to be set separately.
        option.initFrom(pScale);
        option.currentText = pScale->currentText();
        // The style gives the part of the box left for text, without the drop-down arrow. An item
        // 50 pixels wide in a field of 48 would be cut off and fails, even if the box as a whole
        // is wider.
        const QRect field = pScale->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, pScale);
        const int nText = pScale->fontMetrics().horizontalAdvance(pScale->currentText());
        EXPECT_LE(nText, field.width()) << pScale->currentText().toStdString() << " fits its box";
    }
    // Returns to the first item, so the saved picture does not depend on how many items the loop
    // went through.
    pScale->setCurrentIndex(0);
    Save(bar.grab().toImage(), "skin-bar-scale");
    const QRect group = Where(bar.SplitGroup(), &bar);
    // Direct children only: the inner widgets of a combo box or slider are not looked at. Hidden
    // children are skipped, as their geometry need not fit the group.
    for (QWidget* pChild : bar.SplitGroup()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pChild->isVisible()) {
            EXPECT_TRUE(group.contains(Where(pChild, &bar))) << pChild->objectName().toStdString();
        }
    }
}

TEST(SkinLook, SplitTipPicturesTheLayoutUnderThePointer)
{
    // No sheet is set up in this test; the tip's picture is compared with palette colours alone.
    QRealMonitorBar bar;
    ASSERT_TRUE(live_test::Show(bar, 1200, 60));
    GXM::QSliderX* pSlider = bar.SplitSlider();
    const int y = pSlider->height() / 2;
    // Moves a made-up pointer to x at the slider's mid-height and returns the picture the tip
    // holds afterwards. The event is handled before sendEvent returns, so no waiting is needed. A
    // tip without a picture gives a null image, which the asserts below catch.
    auto tipAt = [&](int x) {
        QHoverEvent move(QEvent::HoverMove, QPointF(x, y), QPointF(0, y));
        QApplication::sendEvent(pSlider, &move);
        return bar.SplitTip()->pixmap(Qt::ReturnByValue).toImage();
    };
    const QImage one = Save(tipAt(0), "skin-split-tip-1");
    // The last column inside the slider is width() - 1; the width itself would already lie
    // outside.
    const QImage many = Save(tipAt(pSlider->width() - 1), "skin-split-tip-64");
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(many.isNull());
    EXPECT_EQ(one.size(), QSize(39, 39));
    const QColor lines = Role(QSkinPalette::SecondaryText);
    // A one-pixel frame round a 39 by 39 picture has 4 * 38 = 152 pixels. With that count for one
    // window, the picture at the other end needs more than 304 to pass.
    const int nOne = CountNear(one, one.rect(), lines, 24);
    const int nMany = CountNear(many, many.rect(), lines, 24);
    EXPECT_GT(nOne, 40) << "one window's frame; see skin-split-tip-1.png";
    EXPECT_GT(nMany, 2 * nOne) << "sixty-four windows draw many more lines; see skin-split-tip-64.png";
    // With a single window no dividing line crosses the middle, so the centre pixel (19, 19) shows
    // plain ground.
    EXPECT_TRUE(Near(one.pixelColor(one.width() / 2, one.height() / 2), Role(QSkinPalette::Window)));
}

// The bar of an instant playback ten seconds long under way, at a cell's width.
bool ShowPlayback(GXM::QInstantPlaybackBar& bar)
{
    // The begin time is set before playback begins and lies ten seconds back, in line with the 10
    // passed to SetButtonState.
    bar.SetBeginTime(QDateTime::currentDateTime().addSecs(-10));
    bar.BeginPlayback();
    // The first flag is the paused one: passing true in the same call later makes the pause box
    // checked.
    bar.SetButtonState(false, true, true, 10);
    if (!live_test::Show(bar, 420, 20))
        return false;
    // Drawn again once the bar is shown and has its 420 pixels of width. Callers must stop when
    // false is returned, as this step has then been left out.
    bar.Redraw(true);
    return true;
}

TEST(SkinLook, InstantPlaybackButtonsDrawTheirIconsByState)
{
    SkinnedProgram program;
    ASSERT_TRUE(program.HasSheet());
    GXM::QInstantPlaybackBar bar;
    ASSERT_TRUE(ShowPlayback(bar));
    const QImage shot = Save(bar.grab().toImage(), "skin-instant-bar");
    const char* pszSee = "see skin-instant-bar.png";
    const struct {
        const char* pszName;
        QAbstractButton* pButton;
    } rows[] = {{"pause", bar.PauseButton()},
                {"slow", bar.SlowButton()},
                {"fast", bar.FastButton()},
                {"stop", bar.StopButton()}};
    std::vector<int> lightest;
    for (const auto& row : rows) {
        // The brightness taken below serves as the enabled baseline, so a button that is already
        // disabled here would make the later comparison worthless.
        ASSERT_TRUE(row.pButton->isEnabled()) << row.pszName;
        const QRect rect = Where(row.pButton, &bar);
        const QColor ground = Role(QSkinPalette::Window);
        EXPECT_GE(CountUnlike(shot, rect, ground), 10) << row.pszName << " draws its icon; " << pszSee;
        lightest.push_back(qGray(Lightest(shot, rect).rgb()));
        EXPECT_GT(lightest.back(), qGray(ground.rgb()) + 60) << row.pszName << " reads; " << pszSee;
        skin_test::ExpectIconTints(row.pButton, row.pszName, QSize(16, 16));
    }
    // The baseline for the paused check: while playing, no pixel of the button may be in the
    // accent.
    EXPECT_EQ(AccentPixels(shot, Where(bar.PauseButton(), &bar)), 0) << "playing: the pause picture, not lit";

    // Paused: the box is checked and shows the picture that resumes, in the accent.
    bar.SetButtonState(true, true, true, 10);
    const QImage paused = Save(bar.grab().toImage(), "skin-instant-bar-paused");
    const QRect pause = Where(bar.PauseButton(), &bar);
    EXPECT_GE(AccentPixels(paused, pause), 8) << "see skin-instant-bar-paused.png";
    EXPECT_NE(paused.copy(pause), shot.copy(pause)) << "play is not the pause picture";

    // Back to live: stop, slow and fast are disabled and dimmer, pause stays.
    bar.EndPlayback();
    // Playback ends straight from the paused state, so EndPlayback has to uncheck the pause box as
    // well as disable the other three.
    const QImage ended = Save(bar.grab().toImage(), "skin-instant-bar-live");
    for (size_t i = 0; i < 4; ++i) {
        const int nLightest = qGray(Lightest(ended, Where(rows[i].pButton, &bar)).rgb());
        // Exact equality with the playing shot: a pause box still checked would show the other
        // picture in the accent and be likely to differ.
        if (rows[i].pButton == bar.PauseButton()) {
            EXPECT_EQ(nLightest, lightest[i]) << "pause stays enabled and unchecked";
            continue;
        }
        EXPECT_LT(nLightest + 20, lightest[i])
            << rows[i].pszName << " disabled is dimmer; see skin-instant-bar-live.png";
        EXPECT_GT(nLightest, qGray(Role(QSkinPalette::Window).rgb()) + 15)
            << rows[i].pszName << " still shows";
    }
}

TEST(SkinLook, InstantPlaybackPositionReadsOnTheScale)
{
    SkinnedProgram program;
    ASSERT_TRUE(program.HasSheet());
    GXM::QInstantPlaybackBar bar;
    ASSERT_TRUE(ShowPlayback(bar));
    // Halfway along, so the marker stands well clear of both ends and there is room to sample the
    // ground beside it.
    bar.SetProgress(0.5f);
    const QImage shot = Save(bar.grab().toImage(), "skin-instant-bar-position");
    const char* pszSee = "see skin-instant-bar-position.png";
    // The position is an outline down the whole bar, over the panel above the played span and the
    // accent in it: its two sides.
    const QColor alarm = Role(QSkinPalette::Alarm);
    std::vector<int> columns;
    // A column counts only if all its pixels are near the alarm colour. The outline's short top
    // and bottom edges do not fill a column, so just its two sides are collected.
    for (int x = 0; x < shot.width(); ++x) {
        if (CountNear(shot, QRect(x, 0, 1, shot.height()), alarm, 16) == shot.height())
            columns.push_back(x);
    }
    // Must stop the test on failure, since columns[0] and columns[1] are read next.
    ASSERT_EQ(columns.size(), 2u) << "the position in the alarm colour; " << pszSee;
    // At most one column may lie between the two sides: 209 and 211 pass, 209 and 212 do not.
    EXPECT_LE(columns[1] - columns[0], 2) << "one outline";
    // Three columns left of the outline and near the top, where the panel shows above the played
    // span. Lower down the accent could be hit instead.
    const QColor ground = shot.pixelColor(columns[0] - 3, 2);
    EXPECT_TRUE(Near(ground, Role(QSkinPalette::Panel), 8)) << Name(ground);
    EXPECT_GE(qGray(alarm.rgb()) - qGray(ground.rgb()), 50) << "reads on the panel; " << pszSee;
}

TEST(SkinLook, LinkVideoWindowTakesItsColoursFromThePalette)
{
    SkinnedProgram program;
    ASSERT_TRUE(program.HasSheet());
    // A module sheet that names palette colours, as every shipped sheet does.
    {
        // The path is relative, so the file lands under the current directory, and opening fails
        // if the folder is not there. The enclosing block closes the file, which flushes it,
        // before the window is created and takes its sheet.
        QFile sheet("skin/theme/QCommonCtrl/QLinkVideoWnd.qss");
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
        sheet.write("QLabel#m_labelChannel { background-color: @accent; }");
    }
    GXM::QLinkVideoWnd wnd(nullptr, 1);
    // An @ left in the sheet would mean a palette name that was not replaced by a colour.
    EXPECT_FALSE(wnd.styleSheet().contains('@')) << wnd.styleSheet().toStdString();
    wnd.PtzPanel()->show();
    ASSERT_TRUE(live_test::Show(wnd, 700, 544));
    auto* pChannel = wnd.findChild<QLabel*>("m_labelChannel");
    ASSERT_NE(pChannel, nullptr);
    // The step tip as the slider shows it over itself while it moves a camera.
    QLabel* pTip = wnd.StepTip();
    pTip->resize(16, 16);
    // The slider's position is relative to the panel, as mapTo() is called on the panel; the
    // result is in window coordinates, which suit the tip as placed here. The offset puts it 40
    // pixels along and 5 above the slider's top.
    pTip->move(wnd.PtzPanel()->mapTo(&wnd, wnd.StepSlider()->pos()) + QPoint(40, -5));
    pTip->setText("6");
    pTip->show();
    // Without this a sibling that overlaps the tip could cover it in the shot.
    pTip->raise();
    const QImage shot = Save(wnd.grab().toImage(), "skin-link-video");
    const char* pszSee = "see skin-link-video.png";

    const QRect channel = Where(pChannel, &wnd);
    // Sampled two pixels from the label's right end, to meet its background and not its text.
    EXPECT_TRUE(Near(shot.pixelColor(channel.right() - 2, channel.center().y()), Role(QSkinPalette::Accent)))
        << "the module sheet's colour: " << Name(shot.pixelColor(channel.right() - 2, channel.center().y()))
        << "; " << pszSee;

    // The PTZ frame in the border colour, not a light line.
    const QRect ptz = Where(wnd.PtzPanel(), &wnd);
    // The middle of the panel's topmost row, which belongs to the frame.
    const QColor frame = shot.pixelColor(ptz.center().x(), ptz.top());
    EXPECT_TRUE(Near(frame, Role(QSkinPalette::Border), 8)) << "PTZ frame " << Name(frame) << "; " << pszSee;

    const QRect tip = Where(wnd.StepTip(), &wnd);
    const QColor tipGround = shot.pixelColor(tip.left(), tip.top());
    EXPECT_TRUE(Near(tipGround, Role(QSkinPalette::Panel), 8))
        << "step tip " << Name(tipGround) << "; " << pszSee;
    EXPECT_GT(qGray(Lightest(shot, tip).rgb()), qGray(tipGround.rgb()) + 100) << "its number reads";

    // The buttons are looked up by object name, so renaming one in the window fails here with that
    // name in the message.
    for (const char* pszName :
         {"m_pBtnUp", "m_pBtnDown", "m_pBtnLeft", "m_pBtnRight", "m_pBtnZoomIn", "m_pBtnZoomOut",
          "m_pBtnFocusIn", "m_pBtnFocusOut", "m_pBtnApertureIn", "m_pBtnApertureOut"}) {
        auto* pButton = wnd.findChild<QPushButton*>(pszName);
        ASSERT_NE(pButton, nullptr) << pszName;
        const QRect rect = Where(pButton, &wnd);
        // Taken just inside the button's corner, so the icon is judged against the button's own
        // ground, not the window's. That ground may be at most 8 levels lighter than the Hover
        // colour, which rules out a light default button.
        const QColor ground = shot.pixelColor(rect.left() + 1, rect.top() + 1);
        EXPECT_LE(qGray(ground.rgb()), qGray(Role(QSkinPalette::Hover).rgb()) + 8)
            << pszName << ": " << Name(ground);
        EXPECT_GE(CountUnlike(shot, rect, ground), 10) << pszName << " draws its icon; " << pszSee;
        EXPECT_GT(qGray(Lightest(shot, rect).rgb()), qGray(ground.rgb()) + 60)
            << pszName << " reads; " << pszSee;
        // The icon is checked at the size this button draws it, whereas the playback buttons are
        // checked at a fixed 16 by 16.
        skin_test::ExpectIconTints(pButton, pszName, pButton->iconSize());
    }
}

}  // namespace
