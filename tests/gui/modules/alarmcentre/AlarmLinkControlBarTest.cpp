// The linkage window's bottom bar on its own: the split buttons and slider,
// the screen division lock, the hidden sound button and the split preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonCtrl/QSliderX.h"
#include "gui/modules/alarmcentre/QAlarmLinkCellGrid.h"
#include "gui/modules/alarmcentre/QAlarmLinkControlBtnDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkRMRClickAction.h"

namespace {

using GXM::QAlarmLinkControlBtnDlg;

QList<int> Splits(const QSignalSpy& spy)
{
    QList<int> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toInt();
    return out;
}

TEST(AlarmLinkControlBar, SplitButtonsMoveTheSliderAndSendTheirPosition)
{
    const struct {
        const char* pszButton;
        int nFrom;
        QList<int> sent;  // the slider's change first, then the button's own
    } cases[] = {
        {"m_btnSplitOne", 3, {0, 0}},
        {"m_btnSplitOne", 0, {0}},
        {"m_btnSplitSixteen", 0, {6, 6}},
        {"m_btnSplitSixteen", 6, {6}},
    };
    for (const auto& c : cases) {
        QAlarmLinkControlBtnDlg bar;
        bar.Slider()->setValue(c.nFrom);
        QSignalSpy splits(&bar, &QAlarmLinkControlBtnDlg::sgnSetSplitNum);
        QTest::mouseClick(bar.findChild<QPushButton*>(c.pszButton), Qt::LeftButton);
        EXPECT_EQ(c.sent, Splits(splits)) << c.pszButton << " from " << c.nFrom;
    }
    // The video window's own split change moves the slider, which sends it back once.
    QAlarmLinkControlBtnDlg bar;
    QSignalSpy splits(&bar, &QAlarmLinkControlBtnDlg::sgnSetSplitNum);
    bar.OnSplitChangeNotify(2);
    bar.OnSplitChangeNotify(2);
    EXPECT_EQ((QList<int>{2}), Splits(splits));
}

TEST(AlarmLinkControlBar, TheDivisionLockHoldsTheSplitControlsAndARefusalUndoesIt)
{
    QAlarmLinkControlBtnDlg bar;
    bar.show();
    QSignalSpy locks(&bar, &QAlarmLinkControlBtnDlg::sgnLockScreenDivision);
    bar.LockScreenBox()->click();
    ASSERT_EQ(1, locks.count());
    EXPECT_TRUE(locks.at(0).at(0).toBool());
    for (QWidget* p :
         std::initializer_list<QWidget*>{bar.SplitOneButton(), bar.SplitSixteenButton(), bar.Slider()})
        EXPECT_FALSE(p->isEnabled()) << p->objectName().toStdString();
    // While the slider is off no preview shows.
    QTest::mouseMove(bar.Slider(), QPoint(20, 10));
    EXPECT_FALSE(bar.SplitTip()->isVisible());
    // The video window refused (the operator kept the hidden videos).
    bar.OnSetLockScreenDivision(false);
    EXPECT_FALSE(bar.LockScreenBox()->isChecked());
    for (QWidget* p :
         std::initializer_list<QWidget*>{bar.SplitOneButton(), bar.SplitSixteenButton(), bar.Slider()})
        EXPECT_TRUE(p->isEnabled()) << p->objectName().toStdString();
}

TEST(AlarmLinkControlBar, TheSoundButtonStaysHiddenAndFollowsTheSound)
{
    QAlarmLinkControlBtnDlg bar;
    bar.show();
    QPushButton* pSound = bar.SoundButton();
    EXPECT_FALSE(pSound->isVisible());
    QSignalSpy closed(&bar, &QAlarmLinkControlBtnDlg::sgnSendVolumeClosed);
    bar.OnBtnClickVolum();
    EXPECT_FALSE(pSound->isEnabled());
    ASSERT_EQ(1, closed.count());
    EXPECT_TRUE(closed.at(0).at(0).toBool());
    bar.OnOpenSound();
    EXPECT_TRUE(pSound->isEnabled());
    bar.SetCtrlEnable(false);
    EXPECT_TRUE(pSound->isEnabled()) << "the disconnection leaves the sound button";
    EXPECT_FALSE(bar.TalkButton()->isEnabled());
    EXPECT_FALSE(bar.LockAlarmBox()->isEnabled());
    bar.DisableSoundBtn();
    EXPECT_FALSE(pSound->isEnabled());
    EXPECT_FALSE(pSound->isVisible());
    bar.SetCtrlEnable(true);
    EXPECT_TRUE(bar.OpenVideoButton()->isEnabled());

    bar.OnUpdateTalkBtnText("Close Talk", false);
    EXPECT_EQ("Close Talk", bar.TalkButton()->text());
    EXPECT_FALSE(bar.TalkButton()->isEnabled());
    bar.OnUpdateVideoBtnText("close video");
    EXPECT_EQ("close video", bar.OpenVideoButton()->text());
    EXPECT_TRUE(bar.OpenVideoButton()->isEnabled());
}

TEST(AlarmLinkControlBar, ThePreviewShowsEachLayoutAndNothingOutsideTheRange)
{
    QAlarmLinkControlBtnDlg bar;
    bar.show();
    for (int v : {-1, 10})
        EXPECT_FALSE(bar.ShowSplitTip(v)) << v;
    QImage first;
    for (int v = 0; v < 10; ++v) {
        ASSERT_TRUE(bar.ShowSplitTip(v)) << v;
        EXPECT_EQ(QSize(39, 39), bar.SplitTip()->size());
        const QImage picture = bar.SplitTip()->pixmap(Qt::ReturnByValue).toImage();
        if (v == 0)
            first = picture;
        else
            EXPECT_NE(first, picture) << "layout " << v << " looks like one window";
    }
}

// The skin's own preview pictures are shown when it has them.
TEST(AlarmLinkControlBar, ThePreviewShowsTheSkinsPictures)
{
    const QString strOld = GXM::QAppPaths::ProgramDir();
    const QString strSkins = QString::fromUtf8(KVA_SOURCE_DIR) + "/gui/common";
    GXM::QAppPaths::SetProgramDir(strSkins);
    QAlarmLinkControlBtnDlg bar;
    bar.show();
    const struct {
        int position;
        int cells;
    } kCases[] = {{0, 1}, {6, 16}, {9, 36}};
    for (const auto& c : kCases) {
        ASSERT_TRUE(bar.ShowSplitTip(c.position));
        const QImage want(strSkins + QString("/skin/theme/public/tip_%1.png").arg(c.cells));
        ASSERT_FALSE(want.isNull()) << c.cells;
        EXPECT_EQ(want.convertToFormat(QImage::Format_RGB32),
                  bar.SplitTip()->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32))
            << c.position;
    }
    GXM::QAppPaths::SetProgramDir(strOld);
}

}  // namespace

namespace {

// A right click on a free cell of the linkage grid runs the grid's own action,
// whose menu offers the overlays disabled, unchecked and not checkable.
TEST(AlarmLinkCellMenu, ARightClickRunsTheGridsActionWhichOffersAFreeCellNothing)
{
    GXM::QAlarmLinkCellGrid grid;
    grid.resize(320, 240);
    grid.show();
    auto* pAction = qobject_cast<GXM::AlarmCentre::QAlarmLinkRMRClickAction*>(grid.RClickAction());
    ASSERT_NE(nullptr, pAction) << "the grid makes its own linkage action";
    ASSERT_NE(nullptr, qobject_cast<GXM::QAlarmLinkRMMenu*>(pAction->Menu()));
    // A second action offered later is not taken: the grid keeps its first.
    GXM::AlarmCentre::QAlarmLinkRMRClickAction other(&grid);
    grid.InstallRClickAction(&other);
    EXPECT_EQ(pAction, grid.RClickAction());

    bool bSeen = false;
    bool bCoverEnabled = true;
    bool bCheckable = true;
    QTimer reader;
    reader.setInterval(20);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pMenu || pMenu != pAction->Menu() || pMenu->actions().isEmpty())
            return;
        QAction* pCover = pMenu->actions().first();
        bSeen = pCover->text() == QObject::tr("IVS Cover");
        bCoverEnabled = pCover->isEnabled();
        bCheckable = false;
        for (QAction* pEntry : pCover->menu()->actions())
            bCheckable = bCheckable || pEntry->isCheckable() || pEntry->isChecked();
        pMenu->close();
    });
    // A menu that never shows is given up, so the checks below fail instead of hanging.
    QTimer::singleShot(20000, &grid, [] {
        while (QWidget* pPopup = QApplication::activePopupWidget())
            pPopup->close();
    });
    reader.start();
    QWidget* pCell = grid.Cell(0);
    QContextMenuEvent click(QContextMenuEvent::Mouse, pCell->rect().center(),
                            pCell->mapToGlobal(pCell->rect().center()));
    QApplication::sendEvent(pCell, &click);
    EXPECT_TRUE(bSeen);
    EXPECT_FALSE(bCoverEnabled);
    EXPECT_FALSE(bCheckable);
    EXPECT_EQ(0, pAction->ExecMenuAction(nullptr));

    // An action handed its menu has no command object, so it takes no grid.
    QMenu menu;
    GXM::AlarmCentre::QAlarmLinkRMRClickAction handed(&grid, &menu);
    EXPECT_EQ(-1, handed.SetPlayWnd(&grid));
    EXPECT_EQ(-1, pAction->SetPlayWnd(nullptr));
}

}  // namespace

namespace {

// The split buttons are pictures named by their tips; the button group is
// 70 high, never under 270 wide, and wide enough for each button's text.
TEST(AlarmLinkControlBar, SplitButtonsArePicturesAndTheButtonGroupHoldsItsTexts)
{
    QAlarmLinkControlBtnDlg bar;
    bar.resize(857, 70);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    for (const char* pszName : {"m_btnSplitOne", "m_btnSplitSixteen"}) {
        auto* pButton = bar.findChild<QPushButton*>(pszName);
        ASSERT_NE(nullptr, pButton);
        EXPECT_TRUE(pButton->text().isEmpty()) << pszName;
        EXPECT_FALSE(pButton->icon().isNull()) << pszName;
        EXPECT_FALSE(pButton->toolTip().isEmpty()) << pszName;
    }
    auto* pGroup = bar.findChild<QWidget*>("m_groupBoxMGBK");
    ASSERT_NE(nullptr, pGroup);
    EXPECT_EQ(70, pGroup->height());
    EXPECT_GE(pGroup->width(), 270);
    for (const char* pszName : {"m_btnTalk", "m_btnAlarmManager", "m_btnOpenVideo"}) {
        auto* pButton = bar.findChild<QPushButton*>(pszName);
        ASSERT_NE(nullptr, pButton);
        EXPECT_GE(pButton->width(), 90) << pszName;
        EXPECT_LE(pButton->fontMetrics().horizontalAdvance(pButton->text()), pButton->width()) << pszName;
    }
}

}  // namespace

namespace {

// The cell bar's four picture buttons act on the cell under the pointer; a free
// cell can be locked but has nothing to share, talk to or listen to.
TEST(AlarmLinkCellMenu, TheCellBarsPictureButtonsActOnTheHoveredCell)
{
    GXM::QAlarmLinkCellGrid grid;
    grid.resize(320, 240);
    grid.show();
    GXM::QAlarmLinkCtrlBtnMgr* pBar = grid.BtnMgr();
    ASSERT_NE(nullptr, pBar);
    EXPECT_EQ(-1, pBar->UpdateBtnState()) << "no cell under the pointer";
    QList<QAbstractButton*> buttons{pBar->LockBox(), pBar->TalkBox(), pBar->VoiceBox(), pBar->ShareButton()};
    const char* names[] = {"BTN_LOCK", "BTN_TALK", "BTN_VOICE", "BTN_ALARMSEND"};
    for (int i = 0; i < buttons.size(); ++i) {
        ASSERT_NE(nullptr, buttons[i]);
        EXPECT_EQ(names[i], buttons[i]->objectName().toStdString());
        EXPECT_EQ(QSize(20, 18), buttons[i]->size()) << names[i];
        EXPECT_TRUE(buttons[i]->text().isEmpty()) << names[i];
        EXPECT_FALSE(buttons[i]->icon().isNull()) << names[i];
        EXPECT_FALSE(buttons[i]->toolTip().isEmpty()) << names[i];
    }
    grid.SetHoverWnd(0);
    EXPECT_EQ(0, pBar->UpdateBtnState());
    EXPECT_FALSE(pBar->ShareButton()->isEnabled());
    EXPECT_FALSE(pBar->VoiceBox()->isEnabled());
    EXPECT_FALSE(pBar->TalkBox()->isEnabled());
    QSignalSpy shared(&grid, &GXM::QAlarmLinkCellGrid::sgnAlarmSendChannelID);
    pBar->OnBtnSendAlarm();
    EXPECT_EQ(0, shared.count()) << "a free cell shares nothing";
    QSignalSpy locks(&grid, &GXM::QAlarmLinkCellGrid::sgnLockStateChanged);
    pBar->OnBtnLock();
    ASSERT_EQ(1, locks.count());
    EXPECT_EQ(0, locks.at(0).at(0).toInt());
    EXPECT_TRUE(locks.at(0).at(1).toBool());
    EXPECT_TRUE(pBar->LockBox()->isChecked()) << "the bar follows the cell's lock";
    EXPECT_EQ(0, pBar->SetBtnEnable(true));
    EXPECT_TRUE(pBar->VoiceBox()->isEnabled());
    EXPECT_FALSE(pBar->TalkBox()->isEnabled()) << "no talk component";
    EXPECT_EQ(0, pBar->SetBtnRequesting(true));
    EXPECT_FALSE(pBar->VoiceBox()->isEnabled());
}

}  // namespace
