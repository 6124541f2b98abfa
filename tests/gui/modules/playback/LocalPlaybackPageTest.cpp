// The local-file playback page over ffmpeg-made recordings: the chooser's
// file plays, and the page's buttons drive the window's play, pause, steps,
// speed and stop; a file the player refuses is reported.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "client/media/CDBHandler.h"
#include "client/media/IRenderComponent.h"
#include "client/media/Render.h"
#include "gui/common/IPageServices.h"
#include "gui/common/playwnd/LocalWndInfo.h"
#include "gui/common/playwnd/QLocalPlayBackWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/playback/QLocalPlayBackCtrl.h"
#include "gui/modules/playback/QPlayBackCtrlBar.h"
#include "gui/support/TestPageServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using GXM::QLocalPlayBackCtrl;

class LocalPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pPage = std::make_unique<QLocalPlayBackCtrl>();
        GXM::AttachPageServices(m_pPage.get(), m_services);
        ASSERT_EQ(0, m_pPage->Init());
        ASSERT_TRUE(live_test::Show(*m_pPage, 640, 480));
    }
    void TearDown() override
    {
        m_pPage->UnInit();
        m_pPage.reset();
    }
    const GXM::LocalWndInfo* Cell() const { return m_pPage->Window()->Record(); }
    int Frames() const { return m_pPage->Window()->Surface()->FrameCount(); }
    bool WaitFrames(int nMore)
    {
        const int nBefore = Frames();
        return live_test::WaitFor([&] { return Frames() >= nBefore + nMore; });
    }
    // Waits for a round of the page's once-a-second check (its timer other than the play timer), whose
    // own slot has run by then.
    ::testing::AssertionResult WaitPageCheck()
    {
        QTimer* pCheck = nullptr;
        for (QTimer* pTimer : m_pPage->findChildren<QTimer*>())
            if (pTimer != m_pPage->PlayTimer() && pTimer->interval() == 1000 && pTimer->isActive())
                pCheck = pTimer;
        if (pCheck == nullptr)
            return ::testing::AssertionFailure() << "the page runs no once-a-second check";
        int nRounds = 0;
        const QMetaObject::Connection counting =
            QObject::connect(pCheck, &QTimer::timeout, [&] { ++nRounds; });
        const ::testing::AssertionResult result = live_test::WaitFor(
            [&] { return nRounds > 0; }, "a round of the page's once-a-second check", 60000);
        QObject::disconnect(counting);
        return result;
    }
    void Click(const char* pszButton)
    {
        QAbstractButton* pButton = m_pPage->Button(pszButton);
        ASSERT_NE(nullptr, pButton) << pszButton;
        ASSERT_TRUE(pButton->isEnabled()) << pszButton;
        pButton->click();
    }

    std::unique_ptr<QLocalPlayBackCtrl> m_pPage;
    // The texts of the questions the page asked.
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& question : m_services->Questions())
            texts << question.strText;
        return texts;
    }
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
};

TEST_F(LocalPage, AChosenFilePlaysAndTheButtonsDriveTheWindow)
{
    EXPECT_FALSE(m_pPage->Button("BTN_PLAY")->isEnabled()) << "nothing to play yet";
    EXPECT_FALSE(m_pPage->Button("BTN_STOP")->isEnabled());
    const QString strPath = QString::fromStdString(live_test::MediaPath("h264_aac.mp4"));
    Click("BTN_OPEN");
    EXPECT_TRUE(Cell() == nullptr || Cell()->nPlayStatus == 0) << "cancelled: nothing plays";
    m_services->ChoosePath(strPath);
    Click("BTN_OPEN");
    ASSERT_EQ(2, m_services->FileRequests().size());
    for (const auto& request : m_services->FileRequests()) {
        EXPECT_EQ(guitest::TestPageServices::FileRequest::Open, request.request);
        EXPECT_EQ(GXM::FileKind::Recording, request.kind) << "the chooser opens among the user's recordings";
    }
    EXPECT_EQ(1, Cell()->nPlayStatus);
    EXPECT_EQ(strPath, Cell()->strFilePath);
    ASSERT_TRUE(WaitFrames(5)) << "frames " << Frames();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/local-page-playing.png"));

    // Each button or speed level of the bar: the window's state, the speed, and the status line after it.
    struct Step {
        const char* button;  // nullptr: the speed level
        int level;
        int status;
        int speed;
        const char* text;
    } steps[] = {
        {"BTN_PLAY", 0, 2, 1024, "Paused  x1"},  {"BTN_PLAY", 0, 1, 1024, "Playing  x1"},
        {nullptr, 6, 1, 2048, "Playing  x2"},    {nullptr, 5, 1, 1024, "Playing  x1"},
        {nullptr, 4, 1, 512, "Playing  x1/2"},   {"BTN_STEP", 0, 3, 1024, "Step  x1"},
        {"BTN_PLAY", 0, 1, 1024, "Playing  x1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button != nullptr ? step.button : "speed");
        if (step.button == nullptr) {
            ASSERT_TRUE(m_pPage->SpeedSlider()->isEnabled());
            m_pPage->SpeedSlider()->setValue(step.level);
        } else {
            Click(step.button);
        }
        EXPECT_EQ(step.status, Cell()->nPlayStatus);
        EXPECT_EQ(step.speed, Cell()->nSpeed);
        EXPECT_EQ(QString(step.text), m_pPage->StatusText());
    }
    EXPECT_TRUE(WaitFrames(3)) << "playing again after the steps";

    Click("BTN_STOP");
    EXPECT_EQ(0, Cell()->nPlayStatus);
    EXPECT_FALSE(m_pPage->Window()->Surface()->HasFrame());
    EXPECT_FALSE(m_pPage->Button("BTN_STOP")->isEnabled());
    // Play after a stop starts the same file again.
    Click("BTN_PLAY");
    EXPECT_EQ(1, Cell()->nPlayStatus);
    EXPECT_TRUE(WaitFrames(3));
    EXPECT_EQ(0, m_services->Questions().size());
}

TEST_F(LocalPage, AFileThePlayerRefusesIsReportedAndAnotherPlaysAfterIt)
{
    EXPECT_EQ(-1, m_pPage->PlayFile(QString()));
    const QString strMissing = QDir::tempPath() + "/no-such-recording.mp4";
    EXPECT_EQ(-1, m_pPage->PlayFile(strMissing));
    EXPECT_EQ(1, m_services->Questions().size()) << "the operator is told";
    EXPECT_EQ(0, Cell()->nPlayStatus);
    EXPECT_FALSE(m_pPage->SpeedSlider()->isEnabled()) << "nothing plays";
    m_pPage->OnSpeedChanged(6);
    EXPECT_EQ(0, Cell()->nPlayStatus);

    ASSERT_EQ(0, m_pPage->PlayFile(QString::fromStdString(live_test::MediaPath("h264_aac.ts"))));
    ASSERT_TRUE(WaitFrames(5));
    // A new file replaces the one that plays.
    const QString strOther = QString::fromStdString(live_test::MediaPath("h264_aac.mp4"));
    ASSERT_EQ(0, m_pPage->PlayFile(strOther));
    EXPECT_EQ(strOther, Cell()->strFilePath);
    EXPECT_EQ(1, Cell()->nPlayStatus);
    EXPECT_TRUE(WaitFrames(5));
}

// Files on disk that are not what they say: garbage under a recording's name is
// refused with its name, a recording cut in half plays what it has and stops;
// either way the page goes on with the next file.
TEST_F(LocalPage, ACutFileOrOneThatIsNoRecordingIsToldAndThePageGoesOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strGarbage = dir.filePath("holiday.mp4");
    {
        QFile file(strGarbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64 * 1024, '\x5a'));
    }
    EXPECT_EQ(-1, m_pPage->PlayFile(strGarbage));
    EXPECT_EQ(QStringList{"The file cannot be played: holiday.mp4"}, Texts());
    EXPECT_EQ(0, Cell()->nPlayStatus);
    EXPECT_EQ(0, m_pPage->PlayedFiles()->rowCount()) << "a refused file is not listed";

    // Half of a 4 s transport stream.
    const QString strCut = dir.filePath("cut.ts");
    {
        QFile whole(QString::fromStdString(live_test::MediaPath("h264_aac.ts")));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QFile cut(strCut);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(bytes.left(bytes.size() / 2));
    }
    ASSERT_EQ(0, m_pPage->PlayFile(strCut));
    ASSERT_TRUE(WaitFrames(3));
    EXPECT_TRUE(m_pPage->PlayTimer()->isActive());
    ASSERT_TRUE(live_test::WaitFor([&] { return Cell()->nPlayStatus == 0; }, 60000))
        << "the cut file ends; status " << Cell()->nPlayStatus;
    EXPECT_FALSE(m_pPage->PlayTimer()->isActive());
    EXPECT_EQ(1, m_pPage->PlaySlider()->value()) << "back at the start";
    EXPECT_EQ(1, Texts().size()) << Texts().join("|").toStdString();

    // The page goes on: a whole file plays, both are listed, the newest first, once each.
    const QString strGood = QString::fromStdString(live_test::MediaPath("h264_aac.mp4"));
    ASSERT_EQ(0, m_pPage->PlayFile(strGood));
    ASSERT_TRUE(WaitFrames(5));
    ASSERT_EQ(0, m_pPage->PlayFile(strGood));
    EXPECT_EQ((QStringList{QDir::toNativeSeparators(strGood), QDir::toNativeSeparators(strCut)}),
              m_pPage->PlayedFiles()->stringList());

    // A listed file deleted meanwhile is told on a double click, and nothing plays.
    ASSERT_TRUE(QFile::remove(strCut));
    m_pPage->OnListDbClicked(m_pPage->PlayedFiles()->index(1));
    EXPECT_EQ("the file is not existed!", Texts().back());
    EXPECT_EQ(0, Cell()->nPlayStatus);
}

TEST_F(LocalPage, ARecordOfTheLocalResourcesShowsItsChannelAndTheSliderSeeks)
{
    GXM::RecordInfo record;
    const std::string strPath = live_test::MediaPath("h264_aac.mp4");
    record.szFilePath = strPath.substr(0, strPath.rfind('/') + 1);
    record.szFileName = strPath.substr(strPath.rfind('/') + 1);
    record.szChnlTitle = "<b>gate</b> camera with a rather long name";
    record.szDevTitle = "dev1";
    record.nStartTime = QDateTime(QDate(2026, 3, 2), QTime(9, 30)).toSecsSinceEpoch();
    ASSERT_EQ(0, m_pPage->SetPlayRecord(record));
    EXPECT_EQ(Qt::PlainText, m_pPage->ChannelLabel()->textFormat()) << "names from outside stay text";
    EXPECT_EQ(QString::fromStdString(record.szChnlTitle), m_pPage->ChannelLabel()->toolTip());
    EXPECT_EQ("dev1", m_pPage->DeviceLabel()->text());
    EXPECT_EQ("2026-03-02 09:30:00", m_pPage->TimeLabel()->text());
    EXPECT_EQ(0, Cell()->nPlayStatus) << "set, not yet played";
    Click("BTN_PLAY");
    EXPECT_EQ(1, Cell()->nPlayStatus);
    ASSERT_TRUE(WaitFrames(3));
    // A click at three quarters of the track goes there at once.
    QSlider* pSlider = m_pPage->PlaySlider();
    QTest::mouseClick(pSlider, Qt::LeftButton, Qt::NoModifier,
                      QPoint(pSlider->width() * 3 / 4, pSlider->height() / 2));
    EXPECT_NEAR(75, pSlider->value(), 1);
    EXPECT_EQ(1, Cell()->nPlayStatus);
    EXPECT_TRUE(WaitFrames(3));
    m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/local-page-record.png");
    m_pPage->OnRecordFileDeleted(QString::fromStdString(strPath));
    EXPECT_EQ(0, Cell()->nPlayStatus) << "a file about to be deleted stops";
}

// A recording opened from the local resources comes with its row of the local
// recordings, or, without one, as the bare file with its extension's provider;
// deleting it, under any form of its path, stops it.
TEST_F(LocalPage, ARecordingOfTheLocalResourcesIsPlayedWithItsRow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GXM::CDBHandler db;
    ASSERT_EQ(0, db.Open(QFile::encodeName(dir.filePath("res")).constData(), "demo"));
    const std::string strPath = live_test::MediaPath("h264_aac.mp4");
    GXM::RecordInfo row;
    row.nProvider = 2;
    row.szFilePath = strPath.substr(0, strPath.rfind('/') + 1);
    row.szFileName = strPath.substr(strPath.rfind('/') + 1);
    row.szChnlTitle = "gate";
    row.szDevTitle = "dev1";
    row.nStartTime = QDateTime(QDate(2026, 3, 2), QTime(9, 30)).toSecsSinceEpoch();
    ASSERT_LE(0, db.InsertLocalRecord(row));
    const struct {
        const char* file;
        int nProvider;
    } bare[] = {{"a.hav", 2}, {"b.ZAV", 1}, {"c.avi", 0}, {"d", 0}};
    for (const auto& file : bare) {
        const GXM::RecordInfo record = QLocalPlayBackCtrl::RecordOfFile(dir.filePath(file.file), &db);
        EXPECT_EQ(file.nProvider, record.nProvider) << file.file;
        EXPECT_EQ(file.file, record.szFileName);
        EXPECT_TRUE(record.szChnlTitle.empty());
    }
    EXPECT_EQ(2, QLocalPlayBackCtrl::RecordOfFile(dir.filePath("a.hav"), nullptr).nProvider);

    const QString strWritten = QString::fromStdString(strPath);
    ASSERT_EQ(0, m_pPage->PlayRecordFile(
                     QFileInfo(strWritten).absolutePath() + "/./" + QFileInfo(strWritten).fileName(), &db));
    EXPECT_EQ("gate", m_pPage->ChannelLabel()->toolTip().isEmpty() ? m_pPage->ChannelLabel()->text()
                                                                   : m_pPage->ChannelLabel()->toolTip());
    EXPECT_EQ("dev1", m_pPage->DeviceLabel()->text());
    EXPECT_EQ("2026-03-02 09:30:00", m_pPage->TimeLabel()->text());
    EXPECT_EQ(1, Cell()->nPlayStatus);
    ASSERT_TRUE(WaitFrames(3));
    m_pPage->OnRecordFileDeleted(QFileInfo(strWritten).absolutePath() + "//" +
                                 QFileInfo(strWritten).fileName());
    EXPECT_EQ(0, Cell()->nPlayStatus) << "a file about to be deleted stops";
}

// Reverse waits for the player's index of the file; a step holds the slider at
// the frame stepped to until the playback moves again.
TEST_F(LocalPage, AnIndexedFilePlaysBackwardsAndAStepHoldsTheSlider)
{
    QAbstractButton* pBack = m_pPage->Button("BTN_BACK");
    EXPECT_FALSE(pBack->isEnabled()) << "nothing plays";
    EXPECT_EQ(-1, m_pPage->SwitchDirection());
    ASSERT_EQ(0, m_pPage->PlayFile(QString::fromStdString(live_test::MediaPath("h264_aac.mp4"))));
    ASSERT_TRUE(live_test::WaitFor([&] { return pBack->isEnabled(); }, 60000)) << "no index notice";
    QSlider* pSlider = m_pPage->PlaySlider();
    QTest::mouseClick(pSlider, Qt::LeftButton, Qt::NoModifier,
                      QPoint(pSlider->width() * 3 / 4, pSlider->height() / 2));
    ASSERT_TRUE(WaitFrames(2));

    Click("BTN_BACK");
    EXPECT_TRUE(Cell()->bBackward);
    EXPECT_TRUE(pBack->isChecked());
    EXPECT_EQ("Reverse  x1", m_pPage->StatusText());
    EXPECT_TRUE(live_test::WaitFor([&] { return pSlider->value() > 1 && pSlider->value() < 60; }, 60000))
        << "the position runs down; slider " << pSlider->value();
    EXPECT_TRUE(WaitFrames(2)) << "pictures while going backwards";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/local-page-reverse.png");
    Click("BTN_BACK");
    EXPECT_FALSE(Cell()->bBackward);
    EXPECT_EQ("Playing  x1", m_pPage->StatusText());

    // Each step stops the ticks; a speed change plays and ticks again.
    struct Step {
        const char* button;  // nullptr: the speed level
        int level;
        int status;
        bool ticking;
    } steps[] = {{"BTN_STEP", 0, 3, false},
                 {nullptr, 6, 1, true},
                 {"BTN_STEP_BACK", 0, 3, false},
                 {nullptr, 4, 1, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button != nullptr ? step.button : "speed");
        if (step.button == nullptr)
            m_pPage->SpeedSlider()->setValue(step.level);
        else
            Click(step.button);
        EXPECT_EQ(step.status, Cell()->nPlayStatus);
        EXPECT_EQ(step.ticking, m_pPage->PlayTimer()->isActive());
    }
    const int nHeld = pSlider->value();
    Click("BTN_STEP");
    // The step's picture, then a round of the page's timers: the slider has not gone on.
    EXPECT_TRUE(WaitFrames(1)) << "frames " << Frames();
    ASSERT_TRUE(WaitPageCheck());
    EXPECT_NEAR(nHeld, pSlider->value(), 3) << "held while stepping";
    EXPECT_EQ(0, m_services->Questions().size());
}

TEST_F(LocalPage, TheSoundOpensAndItsVolumeReachesThePlayer)
{
    QSlider* pVolume = m_pPage->VolumeSlider();
    EXPECT_FALSE(pVolume->isEnabled()) << "nothing plays";
    ASSERT_EQ(0, m_pPage->PlayFile(QString::fromStdString(live_test::MediaPath("h264_aac.mp4"))));
    ASSERT_TRUE(WaitFrames(2));
    EXPECT_FALSE(pVolume->isEnabled()) << "the sound is off";
    Click("BTN_SOUND");
    ASSERT_TRUE(Cell()->bAudioOpen);
    EXPECT_TRUE(pVolume->isEnabled());
    EXPECT_EQ(Cell()->nVolume * 5 / 65535, pVolume->value()) << "the player's volume " << Cell()->nVolume;
    // Level by level, the window's volume follows the slider and the slider stays where it was put.
    for (int nLevel : {2, 0, 5}) {
        pVolume->setValue(nLevel);
        EXPECT_EQ(nLevel * 65535 / 5, Cell()->nVolume) << nLevel;
    }
    ASSERT_TRUE(WaitPageCheck());
    EXPECT_EQ(5, pVolume->value()) << "the voice check keeps the player's own volume";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/local-page-sound.png");
    Click("BTN_SOUND");
    EXPECT_FALSE(Cell()->bAudioOpen);
    EXPECT_FALSE(pVolume->isEnabled());
    EXPECT_EQ(0, m_services->Questions().size());
}

// A render component handed to the page is the one its window plays through; without one the page
// starts its own. The cell's record is read only for the grid's indexes.
TEST(LocalPageComponents, AHandedRenderIsTheOneThePagePlaysThrough)
{
    GXM::Render render;
    ASSERT_TRUE(render.Init());
    {
        QLocalPlayBackCtrl page;
        EXPECT_EQ(0, page.SetComponents(&render, nullptr));
        ASSERT_EQ(0, page.Init());
        EXPECT_EQ(&render, page.RenderComponent());
        GXM::LocalWndInfo info;
        EXPECT_EQ(0, page.GetWndInfo(0, &info));
        for (int nIndex : {-1, 65})
            EXPECT_EQ(-1, page.GetWndInfo(nIndex, &info)) << nIndex;
        page.UnInit();
        EXPECT_EQ(nullptr, page.RenderComponent());
    }
    QLocalPlayBackCtrl alone;
    ASSERT_EQ(0, alone.Init());
    EXPECT_NE(nullptr, alone.RenderComponent());
    EXPECT_NE(&render, alone.RenderComponent());
    alone.UnInit();
    render.UnInit();
}

// The page's form: the window beside the recording's panel, under them the
// play slider and the shared control bar in its local form.
TEST_F(LocalPage, TheWindowSitsBesideItsPanelAboveTheSliderAndTheSharedBar)
{
    GXM::QPlayBackCtrlBar* pBar = m_pPage->CtrlBar();
    ASSERT_NE(nullptr, pBar);
    const auto at = [&](QWidget* pWidget) {
        return QRect(pWidget->mapTo(m_pPage.get(), QPoint()), pWidget->size());
    };
    auto* pPanel = m_pPage->findChild<QWidget*>("groupRightBar");
    ASSERT_NE(nullptr, pPanel);
    EXPECT_LE(at(m_pPage->Window()).right(), at(pPanel).left());
    EXPECT_GE(m_pPage->Window()->width(), 590);
    EXPECT_LE(at(m_pPage->Window()).bottom(), at(m_pPage->PlaySlider()).top());
    EXPECT_LE(at(m_pPage->PlaySlider()).bottom(), at(pBar).top());
    EXPECT_EQ(59, pBar->height());
    // The local form: steps both ways and loop; no sync, scale, full screen or downloads.
    EXPECT_TRUE(pBar->OneBackButton()->isVisible());
    EXPECT_TRUE(pBar->LoopButton()->isVisible());
    for (QWidget* pHidden : std::initializer_list<QWidget*>{pBar->SyncButton(), pBar->ScaleCombo(),
                                                            pBar->FullScreenButton(), pBar->DownloadButton()})
        EXPECT_FALSE(pHidden->isVisible()) << pHidden->objectName().toStdString();
    EXPECT_FALSE(pBar->PlayButton()->isEnabled()) << "nothing to play yet";
}

// A click on the cell gives the player the sound the cell is set to have.
TEST_F(LocalPage, AClickOnTheCellGivesThePlayerTheCellsSound)
{
    ASSERT_EQ(0, m_pPage->PlayFile(QString::fromStdString(live_test::MediaPath("h264_aac.mp4"))));
    ASSERT_TRUE(WaitFrames(2));
    const int nPort = Cell()->nPort;
    GXM::IRenderComponent* pRender = m_pPage->RenderComponent();
    const auto soundPort = [&] {
        int nSound = -1;
        pRender->GetSoundPort(&nSound);
        return nSound;
    };
    struct Row {
        const char* pszName;
        bool bCellSound;
        bool bPlayerSound;  // before the click
    };
    const Row rows[] = {{"sound on, taken away", true, false}, {"sound off, left on", false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        if (Cell()->bAudioOpen != row.bCellSound)
            Click("BTN_SOUND");
        ASSERT_EQ(row.bCellSound, Cell()->bAudioOpen);
        if (row.bPlayerSound)
            pRender->OpenSound(nPort);
        else
            pRender->CloseSound(nPort, false);
        ASSERT_EQ(row.bPlayerSound, soundPort() == nPort);
        QWidget* pCell = m_pPage->Window()->GetWndHwnd(0);
        QTest::mouseClick(pCell, Qt::LeftButton, {}, pCell->rect().center());
        EXPECT_EQ(row.bCellSound, soundPort() == nPort);
    }
    // The page is a window of its own here: its close stops the file and hides it.
    Click("BTN_CLOSE");
    EXPECT_EQ(0, Cell()->nPlayStatus);
    EXPECT_FALSE(m_pPage->isVisible());
}

// The end of a file, forward and backward: without loop it stops and the slider
// goes back to the start; with loop the file plays on from the other end.
TEST_F(LocalPage, TheEndOfAFileStopsOrLoops)
{
    struct Case {
        const char* name;
        bool loop;
        bool reverse;
    } cases[] = {{"forward, no loop", false, false},
                 {"forward, loop", true, false},
                 {"reverse, no loop", false, true},
                 {"reverse, loop", true, true}};
    QSlider* pSlider = m_pPage->PlaySlider();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(0, m_pPage->PlayFile(QString::fromStdString(live_test::MediaPath("h264_aac.mp4"))));
        m_pPage->Button("BTN_LOOP")->setChecked(c.loop);
        if (c.reverse) {
            ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->SwitchDirection() == 0; }, 10000));
        }
        // Close to the end the play goes towards.
        const int nX = c.reverse ? pSlider->width() / 10 : pSlider->width() * 9 / 10;
        QTest::mouseClick(pSlider, Qt::LeftButton, Qt::NoModifier, QPoint(nX, pSlider->height() / 2));
        if (!c.loop) {
            ASSERT_TRUE(live_test::WaitFor([&] { return Cell()->nPlayStatus == 0; }, 60000))
                << "slider " << pSlider->value();
            EXPECT_EQ(1, pSlider->value()) << "back at the start";
            EXPECT_FALSE(m_pPage->PlayTimer()->isActive());
            continue;
        }
        // Past the end and well into the file again, without a stop.
        bool bStopped = false;
        EXPECT_TRUE(live_test::WaitFor(
            [&] {
                bStopped = bStopped || Cell()->nPlayStatus == 0;
                return c.reverse ? pSlider->value() > 50 && pSlider->value() < 100
                                 : pSlider->value() > 1 && pSlider->value() < 50;
            },
            8000))
            << "slider " << pSlider->value();
        EXPECT_FALSE(bStopped);
        EXPECT_EQ(1, Cell()->nPlayStatus);
        EXPECT_TRUE(WaitFrames(2)) << "pictures after the loop";
        QDir().mkpath(KVA_ARTEFACT_DIR);
        m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) +
                             (c.reverse ? "/local-page-loop-reverse.png" : "/local-page-loop.png"));
        m_pPage->Stop();
    }
    EXPECT_EQ(0, m_services->Questions().size());
}

TEST(LocalPageRules, SpeedLevels)
{
    const std::pair<int, int> rows[] = {{1, 64},   {2, 128},  {3, 256},   {4, 512},  {5, 1024},  {6, 2048},
                                        {7, 4096}, {8, 8192}, {9, 16384}, {0, 1024}, {10, 1024}, {-3, 1024}};
    for (const auto& row : rows)
        EXPECT_EQ(row.second, QLocalPlayBackCtrl::SpeedFromLevel(row.first)) << row.first;
}

TEST(LocalPageRules, TheEndIsOneOrAPositionStandingStillNearIt)
{
    // Ticks one after the other on a fresh page: position seen, end or not.
    const std::pair<float, bool> ticks[] = {{0.10f, false}, {0.50f, false},  {0.50f, false}, {0.97f, false},
                                            {0.97f, false}, {0.985f, false}, {0.985f, true}, {1.0f, true}};
    QLocalPlayBackCtrl page;
    for (const auto& tick : ticks)
        EXPECT_EQ(tick.second, page.IsPlayEnd(tick.first)) << tick.first;
}

}  // namespace
