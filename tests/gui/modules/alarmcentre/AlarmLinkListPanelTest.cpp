// The linkage window's source list against the demo site's device data: its
// store of sources, their locks, deletion, the 1000-source limit, and the
// alarm outputs an alarm switches on for their time. The grid's reports are
// sent as the grid sends them.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>

#include <QCheckBox>
#include "AlarmCentreSimFixture.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkControlBtnDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkListShowDlg.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"

namespace alarmtest {

namespace {

// The ids must match the demo site's device data: the tests expect the tables to show "Reception"
// and "Siren 警笛", names that are nowhere in the alarms built here.
const char kReception[] = "DEMO-NVR-01$1$0$0";
const char kCorridor[] = "DEMO-NVR-01$1$0$1";
const char kSiren[] = "DEMO-NVR-01$4$0$0";

// Builds one alarm notice with a fixed alarm time and ten seconds of stay for each linked camera.
// The scheme name stays unset, so a test that goes through the window's scheme check has to fill
// it in. Callers keep the result in a named variable because the intake takes its address.
GXM::AlarmLinkInfo Alarm(const std::string& strSource, int nType, std::vector<std::string> videos,
                         int nSirenSeconds = 0)
{
    GXM::AlarmLinkInfo a;
    a.sourceId = strSource;
    a.sourceName = "Source " + strSource;
    a.alarmType = nType;
    a.alarmTime = 1767000000;
    for (const std::string& v : videos)
        a.videos[v].stayTime = 10;
    // Indexing the actions creates the entry, so with zero seconds the siren must not be touched
    // at all; otherwise an alarm meant to have no output would still link one.
    if (nSirenSeconds > 0) {
        a.actions[kSiren].stayTime = nSirenSeconds;
        a.actions[kSiren].autoOpen = true;
    }
    return a;
}

// Drives a list panel of its own, apart from the one inside m_link. No grid is connected to it, so
// its requests end in signal spies and the tests play the grid's part by calling its slots.
class AlarmLinkList : public AlarmCentreSim {
protected:
    void SetUp() override
    {
        AlarmCentreSim::SetUp();
        // Questions such as the one before a delete then go to m_services, which answers from what
        // the test queued and records the text, so no box waits for a user.
        GXM::AttachPageServices(&m_list, m_services);
        m_list.Init(m_entity.get(), nullptr, m_init->OwnDeviceInfo());
        // The clock reads m_nNow at each call, so a test moves time by changing the member and
        // then calls OnTimer() itself instead of waiting.
        m_list.SetClock([this] { return m_nNow; });
    }
    // What the grid reports when it gave the camera a window and the stream opened.
    void Opened(const GXM::AlarmSource_t& source, const char* pszCamera, int nWnd)
    {
        // The window report comes before the stream result, and both name the source and the
        // camera. The index counts from 0, while the table shows it from 1; the result 0 becomes
        // "open success".
        GXM::AlarmLinkVideo_t info;
        info.nWndIndex = nWnd;
        info.nVideoState = 1;
        m_list.OnUpdateLinkVideoInfo(pszCamera, source, info);
        m_list.OnOpenVideoResult(source, pszCamera, 0);
    }
    // A row or column that does not exist gives an invalid index and so an empty string. A missing
    // row therefore shows up as a failed comparison, not as a crash.
    QString Cell(QStandardItemModel* pModel, int nRow, int nCol) const
    {
        return pModel->index(nRow, nCol).data().toString();
    }

    // This is 100 seconds after the alarm time that Alarm() sets. An output timed from the alarm
    // time would already be past its 10 seconds, so the tests also show that its time runs from
    // the arrival. It is declared before m_list because the list's clock reads it.
    int64_t m_nNow = 1767000100;
    GXM::QAlarmLinkListShowDlg m_list;
};

}  // namespace

TEST_F(AlarmLinkList, SourcesAreKeptByIdAndTypeAndARepeatMovesToTheBottom)
{
    QStandardItemModel* pSources = m_list.SourceModel();
    QSignalSpy opens(&m_list, &GXM::QAlarmLinkListShowDlg::sgnOpenVideo);
    // The steps build on one another in the same list. The third has a known id with another type
    // and gets its own row; the fourth repeats the first key, so that row goes from the top to the
    // bottom with its count at 2.
    const struct {
        const char* pszSource;
        int nType;
        QStringList rows;  // "<source id>:<type>:<times>" top down
    } steps[] = {
        {kReception, 3, {"DEMO-NVR-01$1$0$0:3:1"}},
        {kCorridor, 3, {"DEMO-NVR-01$1$0$0:3:1", "DEMO-NVR-01$1$0$1:3:1"}},
        {kReception, 1, {"DEMO-NVR-01$1$0$0:3:1", "DEMO-NVR-01$1$0$1:3:1", "DEMO-NVR-01$1$0$0:1:1"}},
        {kReception, 3, {"DEMO-NVR-01$1$0$1:3:1", "DEMO-NVR-01$1$0$0:1:1", "DEMO-NVR-01$1$0$0:3:2"}},
    };
    for (const auto& step : steps) {
        GXM::AlarmLinkInfo a = Alarm(step.pszSource, step.nType, {kReception, kCorridor});
        ASSERT_EQ(0, m_list.AddAlarmLinkInfo(&a));
        QStringList rows;
        for (int r = 0; r < pSources->rowCount(); ++r) {
            // The first column's item carries the source id and, one role further, the alarm type.
            // Together they are the key, and the visible text is not needed to find a record
            // again.
            const GXM::AlarmSource_t key{pSources->item(r, 0)->data(Qt::UserRole).toString().toStdString(),
                                         pSources->item(r, 0)->data(Qt::UserRole + 1).toInt()};
            rows << QString("%1:%2:%3")
                        .arg(key.strSourceId.c_str())
                        .arg(key.nAlarmType)
                        .arg(Cell(pSources, r, 3));
        }
        EXPECT_EQ(step.rows, rows) << step.pszSource << " " << step.nType;
    }
    // The corridor only came with type 3, so the right id with another type must find nothing.
    EXPECT_EQ(nullptr, m_list.Record({kCorridor, 1}));
    EXPECT_EQ(-1, m_list.AddAlarmLinkInfo(nullptr));
    // The last alarm's source is shown: its alarm time and both linked cameras by name.
    EXPECT_FALSE(m_list.AlarmTimeLabel()->text().isEmpty());
    ASSERT_EQ(2, m_list.VideoModel()->rowCount());
    // The alarm carries only the camera's id, so this name has to come from the device data given
    // to Init().
    EXPECT_EQ("Reception", Cell(m_list.VideoModel(), 0, 3));
    EXPECT_EQ("close", Cell(m_list.VideoModel(), 0, 4));
    // Every alarm asked the grid for both cameras, none of which reported a window.
    EXPECT_EQ(8, opens.count());
}

// The source list's menu offers its delete only over a selection.
TEST_F(AlarmLinkList, TheSourceMenuOpensOnlyOverASelection)
{
    GXM::AlarmLinkInfo a = Alarm(kReception, 3, {kReception});
    ASSERT_EQ(0, m_list.AddAlarmLinkInfo(&a));
    // Adding an alarm may leave its source selected, so the selection is cleared to make the first
    // request a real case of none.
    m_list.SourceTable()->clearSelection();
    bool bShown = false;
    QTimer watch;
    watch.setInterval(20);
    // The result is checked right after the emit, so an open menu has to run its own event loop
    // inside that call. This timer fires in that loop and closes the menu; without it the test
    // would hang there.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* pPopup = QApplication::activePopupWidget()) {
            bShown = true;
            pPopup->close();
        }
    });
    watch.start();
    emit m_list.SourceTable()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_FALSE(bShown);
    m_list.SourceTable()->selectRow(0);
    emit m_list.SourceTable()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(bShown) << "a selected source offers its delete";
    EXPECT_EQ(1, m_list.SourceModel()->rowCount()) << "a closed menu deletes nothing";
}

TEST_F(AlarmLinkList, ARepeatKeepsTheWindowsOfVideosStillLinkedAndClosesTheOthers)
{
    GXM::AlarmLinkInfo first = Alarm(kReception, 3, {kReception, kCorridor});
    m_list.AddAlarmLinkInfo(&first);
    const GXM::AlarmSource_t source{kReception, 3};
    Opened(source, kReception, 0);
    Opened(source, kCorridor, 1);
    EXPECT_EQ("1", Cell(m_list.VideoModel(), 0, 1));
    EXPECT_EQ("open success", Cell(m_list.VideoModel(), 1, 4));

    // The spies start after the first alarm and its windows, so they count only what the repeat
    // causes.
    QSignalSpy closes(&m_list, &GXM::QAlarmLinkListShowDlg::sgnListDlgCloseVideo);
    // The signal is overloaded, and the cast picks the form that takes a window index.
    QSignalSpy refreshed(&m_list, static_cast<void (GXM::QAlarmLinkListShowDlg::*)(int)>(
                                      &GXM::QAlarmLinkListShowDlg::sgnUpdateWndInfo));
    QSignalSpy opens(&m_list, &GXM::QAlarmLinkListShowDlg::sgnOpenVideo);
    GXM::AlarmLinkInfo again = Alarm(kReception, 3, {kReception});
    m_list.AddAlarmLinkInfo(&again);
    ASSERT_EQ(1, closes.count()) << "the corridor is no longer linked";
    // The corridor was given window 1 and the reception window 0, so the argument shows that the
    // right one of the two is closed.
    EXPECT_EQ(1, closes.at(0).at(0).toInt());
    ASSERT_EQ(1, refreshed.count()) << "the reception keeps its window";
    EXPECT_EQ(0, refreshed.at(0).at(0).toInt());
    EXPECT_EQ(0, opens.count());
    EXPECT_EQ(0, m_list.Record(source)->mapLinkVideo.at(kReception).nWndIndex);

    // An alarm without videos closes nothing and forgets them.
    closes.clear();
    GXM::AlarmLinkInfo bare = Alarm(kReception, 3, {});
    m_list.AddAlarmLinkInfo(&bare);
    EXPECT_EQ(0, closes.count());
    EXPECT_TRUE(m_list.Record(source)->mapLinkVideo.empty());
    EXPECT_EQ(0, m_list.VideoModel()->rowCount());
    // The first alarm, the repeat with one camera and the bare one make three: losing its videos
    // does not restart a source's count.
    EXPECT_EQ(3, m_list.Record(source)->nTimes);
}

TEST_F(AlarmLinkList, ALockNeedsAPlayingVideoAndDeletingAPlayingSourceAsks)
{
    GXM::AlarmLinkInfo a = Alarm(kReception, 3, {kReception});
    m_list.AddAlarmLinkInfo(&a);
    // The model owns this item and deletes it with its row, so the pointer must not be used after
    // the source is deleted.
    QStandardItem* pBox = m_list.SourceModel()->item(0, 0);
    QSignalSpy locks(&m_list, &GXM::QAlarmLinkListShowDlg::sgnLockAlarmSource);
    // A click in the view flips the box first and reports the click afterwards. The test does both
    // by hand, and the handler puts the box back when it refuses.
    pBox->setCheckState(Qt::Checked);
    m_list.OnListAlarmSourceClicked(m_list.SourceModel()->index(0, 0));
    EXPECT_EQ(Qt::Unchecked, pBox->checkState()) << "refused: nothing plays yet";
    EXPECT_EQ(0, locks.count());

    const GXM::AlarmSource_t source{kReception, 3};
    Opened(source, kReception, 4);
    pBox->setCheckState(Qt::Checked);
    m_list.OnListAlarmSourceClicked(m_list.SourceModel()->index(0, 0));
    ASSERT_EQ(1, locks.count());
    EXPECT_TRUE(locks.at(0).at(1).toBool());
    EXPECT_TRUE(m_list.Record(source)->bLocked);
    // The grid reports a window of the source unlocked: the box follows.
    m_list.OnUpdateSourceLock(source, false);
    EXPECT_EQ(Qt::Unchecked, m_list.SourceModel()->item(0, 0)->checkState());
    EXPECT_FALSE(m_list.Record(source)->bLocked);

    QSignalSpy closes(&m_list, &GXM::QAlarmLinkListShowDlg::sgnListDlgCloseVideo);
    // Only the difference is compared, so questions asked earlier do not matter. Both rounds ask
    // because the source has a playing video; the cancelled one must leave the window and the row
    // alone, which is why a single close is expected.
    const int nAsked = m_services->Questions().size();
    for (GXM::Answer answer : {GXM::Answer::Cancel, GXM::Answer::Ok}) {
        m_services->Answer(answer);
        m_list.DeleteAlarmSources({source});
    }
    EXPECT_EQ(nAsked + 2, m_services->Questions().size());
    ASSERT_EQ(1, closes.count()) << "declined first, then confirmed";
    EXPECT_EQ(4, closes.at(0).at(0).toInt());
    EXPECT_EQ(0, m_list.SourceModel()->rowCount());
    EXPECT_EQ(nullptr, m_list.Record(source));
    EXPECT_EQ(0, m_list.VideoModel()->rowCount());
    // A report about the deleted source changes nothing.
    m_list.OnOpenVideoResult(source, kReception, 0);
    EXPECT_EQ(0, m_list.SourceCount());
}

// The loop fills the list exactly, from SRC-0 to SRC-999. SRC-5 is already known, so it needs no
// room; SRC-new does, and SRC-0 goes for it, which leaves the count at 1000.
TEST_F(AlarmLinkList, TheThousandAndFirstSourceDropsTheOldest)
{
    for (int i = 0; i < GXM::QAlarmLinkListShowDlg::kSourceLimit; ++i) {
        GXM::AlarmLinkInfo a = Alarm("SRC-" + std::to_string(i), 3, {});
        m_list.AddAlarmLinkInfo(&a);
    }
    ASSERT_EQ(1000, m_list.SourceModel()->rowCount());
    GXM::AlarmLinkInfo repeat = Alarm("SRC-5", 3, {});
    m_list.AddAlarmLinkInfo(&repeat);
    EXPECT_EQ(1000, m_list.SourceCount()) << "a repeat drops nothing";
    GXM::AlarmLinkInfo next = Alarm("SRC-new", 3, {});
    m_list.AddAlarmLinkInfo(&next);
    EXPECT_EQ(1000, m_list.SourceModel()->rowCount());
    EXPECT_EQ(nullptr, m_list.Record({"SRC-0", 3}));
    EXPECT_NE(nullptr, m_list.Record({"SRC-new", 3}));
    EXPECT_NE(nullptr, m_list.Record({"SRC-5", 3}));
}

TEST_F(AlarmLinkList, AnAlarmSwitchesItsOutputOnForItsTimeAndTheOperatorByHandWithout)
{
    const GXM::AlarmSource_t source{kReception, 3};
    GXM::AlarmLinkInfo a = Alarm(kReception, 3, {}, 10);
    m_list.AddAlarmLinkInfo(&a);
    QStandardItemModel* pOutputs = m_list.OutputModel();
    ASSERT_EQ(1, pOutputs->rowCount());
    EXPECT_EQ("Siren 警笛", Cell(pOutputs, 0, 2));
    EXPECT_EQ(Qt::Checked, pOutputs->item(0, 0)->checkState());
    EXPECT_EQ(1, m_list.TimedOutputCount());
    EXPECT_TRUE(m_list.TimerActive());

    // A repeat five seconds on restarts the time without counting the output twice.
    m_nNow += 5;
    m_list.AddAlarmLinkInfo(&a);
    EXPECT_EQ(1, m_list.TimedOutputCount());
    // Counted from the repeat, the ticks come at 9 and 10 seconds. The first is already 14 seconds
    // after the first alarm, so the output is still on only because the repeat restarted its time;
    // at exactly 10 it goes off.
    const struct {
        int nAdvance;
        bool bOn;
    } ticks[] = {{9, true}, {1, false}};
    for (const auto& t : ticks) {
        m_nNow += t.nAdvance;
        m_list.OnTimer();
        EXPECT_EQ(t.bOn, m_list.Record(source)->mapAlarmOut.at(kSiren).bOpened) << t.nAdvance;
        EXPECT_EQ(t.bOn ? Qt::Checked : Qt::Unchecked, pOutputs->item(0, 0)->checkState());
    }
    EXPECT_EQ(0, m_list.TimedOutputCount());
    EXPECT_FALSE(m_list.TimerActive());

    // By hand it stays on: no time runs.
    pOutputs->item(0, 0)->setCheckState(Qt::Checked);
    // Changing the box alone switches the output, with no click handler called, unlike the lock
    // box of a source.
    EXPECT_TRUE(m_list.Record(source)->mapAlarmOut.at(kSiren).bOpened);
    EXPECT_EQ(0, m_list.TimedOutputCount());
    m_nNow += 3600;
    m_list.OnTimer();
    EXPECT_TRUE(m_list.Record(source)->mapAlarmOut.at(kSiren).bOpened);

    // A clock set back below the start time ends a timed output at the next tick.
    GXM::AlarmLinkInfo b = Alarm(kCorridor, 3, {}, 10);
    m_list.AddAlarmLinkInfo(&b);
    // Both sources link the same siren, but only the corridor's record is timed; the reception's,
    // switched by hand, is not counted.
    EXPECT_EQ(1, m_list.TimedOutputCount());
    // The start now lies 100 seconds ahead of the clock. A plain signed difference of -100 would
    // count as less than 10 and keep the siren on for another 110 seconds.
    m_nNow -= 100;
    m_list.OnTimer();
    EXPECT_FALSE(m_list.Record({kCorridor, 3})->mapAlarmOut.at(kSiren).bOpened);

    // A deleted source's timed output no longer holds the timer.
    GXM::AlarmLinkInfo c = Alarm(kCorridor, 1, {}, 10);
    m_list.AddAlarmLinkInfo(&c);
    ASSERT_TRUE(m_list.TimerActive());
    // No video of this source plays, so the delete goes through without a question and no answer
    // is queued for it.
    m_list.DeleteAlarmSources({{kCorridor, 1}});
    EXPECT_EQ(0, m_list.TimedOutputCount());
    EXPECT_FALSE(m_list.TimerActive());
}

// The window's intake: intelligent-video types skip the scheme check, others need their
// scheme; the sound speaks its count or repeats; pausing the refresh keeps the list.
TEST_F(AlarmLinkList, TheWindowTakesAlarmsOfKnownSchemesSpeaksThemAndPauseKeepsTheList)
{
    // From here on the alarms go through the whole linkage window, so the list looked at is the
    // window's own and not m_list.
    GXM::QAlarmLinkListShowDlg* pList = m_link->ListPanel();
    // Types 299 and 1001 need a known scheme and are dropped with an unknown one, while 500 is
    // listed all the same. A count of 3 is spoken three times, but once when the sound loops, and
    // a count of 0 is listed in silence.
    const struct {
        int nType;
        const char* pszScheme;
        int nLoopCount;
        bool bLoop;
        bool bListed;
        int nSpoken;
    } cases[] = {
        {500, "No such scheme", 3, false, true, 3},   {299, "No such scheme", 3, false, false, 0},
        {1001, "No such scheme", 3, false, false, 0}, {3, "Demo watch", 3, true, true, 1},
        {1, "Demo watch", 0, false, true, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets its own source id, so a record left by an earlier case cannot pass for
        // the one expected.
        GXM::AlarmLinkInfo a = Alarm("CHK-" + std::to_string(n++), c.nType, {kReception});
        a.schemeName = c.pszScheme;
        a.loopCount = c.nLoopCount;
        a.playSoundLoop = c.bLoop;
        const int nBefore = m_link->SpokenCount();
        m_link->OnHandleAlarmNotify(GXM::AlarmLinkInfoPtr(new GXM::AlarmLinkInfo(a)));
        EXPECT_EQ(c.bListed, pList->Record({a.sourceId, c.nType}) != nullptr) << c.nType;
        EXPECT_EQ(c.nSpoken, m_link->SpokenCount() - nBefore) << c.nType;
        if (c.nSpoken > 0) {
            EXPECT_TRUE(m_link->SpokenText().contains(QString::fromStdString(a.sourceName))) << c.nType;
        }
    }
    EXPECT_TRUE(m_link->isVisible());

    // A status 2 notice is no alarm; with the refresh paused an alarm is still
    // spoken and brings the window up, but its source is not listed.
    GXM::AlarmLinkInfo gone = Alarm("CHK-gone", 3, {kReception});
    gone.alarmState = 2;
    m_link->OnAlarmNotify(&gone);
    // OnAlarmNotify() only queues an alarm for later handling, so the number waiting, read at
    // once, shows whether the notice was taken in.
    EXPECT_EQ(0u, m_link->Waiting());
    m_link->ButtonBar()->LockAlarmBox()->setChecked(true);
    // The window is already up from the cases above; unless it is hidden first, the visibility
    // check below would prove nothing.
    m_link->hide();
    GXM::AlarmLinkInfo paused = Alarm("CHK-paused", 3, {kReception});
    paused.schemeName = "Demo watch";
    paused.loopCount = 1;
    const int nBefore = m_link->SpokenCount();
    const int nListed = pList->SourceModel()->rowCount();
    m_link->OnHandleAlarmNotify(GXM::AlarmLinkInfoPtr(new GXM::AlarmLinkInfo(paused)));
    EXPECT_TRUE(m_link->isVisible()) << "a paused window still comes to the front";
    EXPECT_EQ(nullptr, pList->Record({"CHK-paused", 3}));
    EXPECT_EQ(nListed, pList->SourceModel()->rowCount());
    EXPECT_EQ(1, m_link->SpokenCount() - nBefore);
    m_link->ButtonBar()->LockAlarmBox()->setChecked(false);
    m_link->OnHandleAlarmNotify(GXM::AlarmLinkInfoPtr(new GXM::AlarmLinkInfo(paused)));
    EXPECT_NE(nullptr, pList->Record({"CHK-paused", 3})) << "the refresh goes on";
}

// A linked alarm while a modal dialog is open: the linkage window comes up,
// but behind the dialog, which keeps the keyboard and stays on screen above it.
TEST_F(AlarmLinkList, ALinkedAlarmLeavesAnOpenModalDialogInFrontWithTheKeyboard)
{
    QWidget main;
    main.setWindowTitle(QStringLiteral("main"));
    main.setGeometry(0, 0, 1200, 900);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main, 30000));
    // The parent would also delete this window. Declared after main, the pointer destroys it
    // first, even when an assertion leaves the test early, and a destroyed child takes itself off
    // its parent, so it is not deleted twice.
    auto link = std::make_unique<GXM::QAlarmLinkCtrl>(&main);
    ASSERT_EQ(0, link->Init(m_alarm));
    // This form of Init() is given only the alarm component, so the list gets its device data
    // separately.
    link->ListPanel()->Init(m_entity.get(), nullptr, m_init->OwnDeviceInfo());
    QDialog dialog(&main);
    dialog.setModal(true);
    dialog.setStyleSheet(QStringLiteral("background: rgb(255, 0, 255);"));
    auto* pEdit = new QLineEdit(&dialog);
    dialog.setGeometry(400, 300, 500, 400);
    dialog.show();
    pEdit->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 30000));
    ASSERT_EQ(&dialog, QApplication::activeModalWidget());

    // The window is placed over the dialog, as a dragged-over window would be.
    link->move(350, 250);
    link->resize(700, 550);
    GXM::AlarmLinkInfo a = Alarm("MODAL-1", 3, {kReception});
    a.schemeName = "Demo watch";
    link->OnAlarmNotify(&a);
    // The alarm is handled from the event loop, so the test waits for the row as well as for the
    // window.
    ASSERT_TRUE(live_test::WaitFor([&] {
        return link->isVisible() && link->ListPanel()->SourceModel()->rowCount() > 0;
    })) << "waited for the linkage window with the alarm's source";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(link.get(), 30000));
    // What the X server shows where both lie: the dialog's colour.
    const QRect overlap = QRect(dialog.pos(), dialog.size()).intersected(QRect(link->pos(), link->size()));
    // With the positions kept as set, the overlap is the whole dialog, 500 by 400 from (400, 300).
    // Its centre, near (649, 499), is well away from the edit field in the top left corner.
    ASSERT_FALSE(overlap.isEmpty());
    QImage screen;
    const bool bOnTop = live_test::WaitFor([&] {
        // The whole screen is grabbed because only that shows which window lies on top; grabbing a
        // widget would draw it as if nothing covered it. It is repeated since the window system
        // may restack later.
        screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QColor c = screen.pixelColor(overlap.center());
        return c.red() > 200 && c.green() < 60 && c.blue() > 200;
    });
    // The picture is saved before the check, so it is there when the check fails.
    skin_test::Save(screen, "alarmcentre-link-under-modal");
    EXPECT_TRUE(bOnTop) << "waited for the dialog's colour at the overlap; saw "
                        << screen.pixelColor(overlap.center()).name().toStdString();
    EXPECT_EQ(&dialog, QApplication::activeModalWidget());
    EXPECT_TRUE(live_test::WaitFor([&] { return QApplication::activeWindow() == &dialog; }))
        << "the dialog keeps the keyboard; active is "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
    // The keys go to whichever widget has the focus, not to the edit field by name, so the text
    // arriving there proves that the dialog kept the keyboard.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ok"));
    EXPECT_EQ(QStringLiteral("ok"), pEdit->text());
    link.reset();
}

}  // namespace alarmtest
