// The task editor's live preview, its tree menu and the decoder notices,
// logged in to the demo wall whose cameras play bars.
#include "TVWallSimFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QSignalSpy>
#include <algorithm>
#include <cmath>

#include "client/components/CPtzInstance.h"
#include "client/components/IPtzComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/FileStore.h"
#include "client/data/GXMRecords.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/QMetaCall.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/tvwall/QCommonScreenDlg.h"
#include "gui/common/tvwall/QCommonTitleDlg.h"
#include "gui/common/tvwall/QTVWallOpenWndDlg.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"
#include "gui/modules/tvwall/QTVStepDialogs.h"
#include "gui/modules/tvwall/QTVStepTable.h"
#include "gui/modules/tvwall/QTVWallScreenSwitchDlg.h"
#include "gui/modules/tvwall/QTaskMonitorBtnMgr.h"
#include "gui/support/MediaServers.h"
#include "gui/support/SkinLook.h"

namespace {

using namespace tvwall_test;

// The text before the first $ is the device's id. The tests push notices for a device such as
// DEMO-NVR-01 and expect this channel to follow it, so the two spellings must stay in step.
const char* const kReception = "DEMO-NVR-01$1$0$0";  // a unit of two streams
const char* const kCorridor = "DEMO-NVR-01$1$0$1";
const char* const kStairs = "DEMO-IPC-03$1$0$0";  // a unit of one stream
const char* const kDome = "DEMO-PTZ-01$1$0$0";    // a dome the operator may steer, of maker 2

// The real render, telling the maker value the last port was opened for.
class MakerRender : public GXM::Render {
public:
    // The value is stored before the real call, so it is known even when opening the port fails.
    // Everything else is left to Render, which is why pictures still arrive through this class.
    int OpenPort(int nProvider, PlayWnd wnd, int* pPort, bool bRaw) override
    {
        m_nLastMaker = nProvider;
        return Render::OpenPort(nProvider, wnd, pPort, bRaw);
    }
    // Zero means no port opened since the last reset. A test may set it back to 0 to prove that
    // the next value comes from a new opening.
    int m_nLastMaker = 0;
};

// The demo wall with cameras that play, and the north gate encoder's unit
// offering three streams.
class TVWallPreviewSim : public TVWallSim {
protected:
    // The bars server has to run first, because the media address is built from the port it
    // listens on. The organisation text is then edited in m_org and reaches the simulator in one
    // go through SetEncoderStreams.
    void ConfigureWall() override
    {
        ASSERT_TRUE(m_bars.Start());
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_bars.Port()) + "/live");
        QFile file(QString(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        m_org = file.readAll().toStdString();
        const size_t dome = m_org.find("<Device id=\"DEMO-PTZ-01\" type=");
        // The search starts at the dome's own tag, so the maker changed is the first one after it.
        // If the dome is not in the text, the search starts at npos, finds nothing and the
        // assertion below stops the set-up.
        const size_t maker = m_org.find("manufacturer=\"1\"", dome);
        ASSERT_NE(std::string::npos, maker);
        // 16 is the length of the text replaced: 12 letters, the equals sign and the quoted digit.
        m_org.replace(maker, 16, "manufacturer=\"2\"");
        ASSERT_TRUE(SetEncoderStreams("3"));
    }
    // Rewrites the encoder unit's opening tag in m_org and hands the whole text to the simulator.
    // It returns false when the tag is not found or the simulator refuses the text. Connected
    // clients learn of a later change only after PushOrganisation, as the tests that call this
    // again show.
    bool SetEncoderStreams(const char* pszCount)
    {
        const std::string unit = "<UnitNodes type=\"1\" index=\"0\" channelnum=\"3\" subType=\"0\"";
        const size_t at = m_org.find(unit, m_org.find("id=\"DEMO-ENC-01\" type="));
        if (at == std::string::npos)
            return false;
        const size_t end = m_org.find('>', at);
        // Everything from the tag's start up to its closing bracket is replaced, so a second call
        // does not add a second streamType. After "3" the tag ends in streamType="3"; a call with
        // "1" finds the same beginning and leaves streamType="1" alone there.
        m_org.replace(at, end - at, unit + " streamType=\"" + pszCount + "\"");
        return m_sim.SetOrganisation(m_org);
    }
    void SetUp() override
    {
        // The base set-up comes first because the entity, the wall and the device information used
        // below belong to it.
        TVWallSim::SetUp();
        // The page again, with the PTZ component the preview's bar steers through.
        m_ptz = m_ptzHolder.CreatePtzInstance();
        ASSERT_EQ(0, m_ptz->Init(m_entity.get()));
        ASSERT_EQ(0, m_ptz->SetDeviceInfoComponent(DeviceInfo()));
        m_page.reset(new QTVMatrixTaskCtrl(nullptr, 0));
        ASSERT_EQ(0, m_page->Init(m_wall, DeviceInfo(), m_entity.get(), m_ptz));
        ASSERT_TRUE(live_test::Show(*m_page, 1280, 760));
        // Render and stream are initialised before the page receives them. The page takes them
        // once: a second hand-over returns -1 and must leave the preview already made in place.
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_EQ(0, m_page->SetVideoComponents(&m_stream, &m_render));
        EXPECT_EQ(-1, m_page->SetVideoComponents(&m_stream, &m_render)) << "one preview";
    }
    void TearDown() override
    {
        // The page goes first because its preview was given pointers to the stream, the render and
        // the PTZ component. Only then are these shut down, and the base, which owns the entity
        // they were initialised with, comes last.
        m_page.reset();
        m_stream.DetachComponent();
        m_render.UnInit();
        // The pointer is still null when the set-up stopped before the PTZ component was created.
        if (m_ptz != nullptr)
            m_ptz->UnInit();
        TVWallSim::TearDown();
    }
    QRealPlayWnd* Preview() const { return Editor()->Preview(); }
    bool Plays(int nFrames = 5)
    {
        // The count must exceed nFrames, so the default asks for a sixth frame and Plays(0) for
        // the first. The preview is fetched anew at each poll, and the result is false if the
        // limit of 60000 passes first.
        return live_test::WaitFor([&] { return Preview()->FrameCount(0) > nFrames; }, 60000);
    }
    // Opens the tree menu on a channel and closes it again, leaving its actions set.
    void PopMenuOn(const char* pszChannel)
    {
        // The menu's actions carry no channel of their own when a test triggers them; they act on
        // the item popped last. Each trigger in a test therefore needs a pop on its channel before
        // it. A failed lookup ends only this helper, and the actions then keep their earlier
        // target.
        TreeItem* pItem = TreeItemOf(pszChannel);
        ASSERT_NE(nullptr, pItem) << pszChannel;
        Editor()->OnPopRCTreeMenu(pItem, Editor()->Tree());
        Editor()->TreeMenu()->hide();
    }

    CPtzInstance m_ptzHolder;
    // Obtained from m_ptzHolder, so it is shut down with UnInit and not deleted here.
    IPtzComponent* m_ptz = nullptr;
    gui_test::BarsServer m_bars;
    // The organisation as last edited. It is kept between calls so that a change of the encoder's
    // streams also keeps the dome's changed maker.
    std::string m_org;
    MakerRender m_render;
    GXM::CRealStreamOperation m_stream;
};

TEST_F(TVWallPreviewSim, AStepsChannelPlaysInThePreviewAndTheTreeMenuOpensItsStreams)
{
    // The phases of this test build on each other: each one starts from the channel and stream the
    // one before left in the preview. Moving or removing a phase changes what the next one must
    // expect.
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    BoxAnswers boxes(*m_services);
    ASSERT_NE(nullptr, Preview());
    EXPECT_TRUE(Preview()->isVisible());
    EXPECT_TRUE(Editor()->findChild<QLabel*>("m_VideoPreview")->isVisible());
    EXPECT_FALSE(Editor()->PtzBar()->isEnabled()) << "nothing plays yet";
    // BoundChnlToWnd takes no window; it binds to the current one. Without this selection the two
    // steps would have no window to go to.
    SelectWnd(1, 0);
    for (const char* channel : {kReception, kLane1})
        ASSERT_EQ(0, m_page->BoundChnlToWnd(channel)) << channel;
    ASSERT_EQ(2, Editor()->StepModel()->rowCount());

    // The row's preview icon plays its channel live on the main stream.
    QTVMatrixTableView* pView = Editor()->StepTable();
    // Clicks the first icon in column 8 of a row, as an operator would. The delegate lays its
    // icons out from the cell's size alone, so the cell's top left corner is added to get a point
    // in the viewport, and the click has to go to the viewport, not to the table.
    const auto clickPreviewIcon = [&](int nRow) {
        pView->selectRow(nRow);
        QCoreApplication::processEvents();
        const QRect cell = pView->visualRect(Editor()->StepModel()->index(nRow, 8));
        const QPoint at = Editor()->StepDelegate()->IconRects(cell.size())[0].center() + cell.topLeft();
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    };
    // Row 1 holds kLane1, because rows follow the order of binding and kReception was bound first.
    clickPreviewIcon(1);
    EXPECT_EQ(QStringList{kLane1}, Preview()->Channels());
    EXPECT_EQ(1, Preview()->StreamType());
    ASSERT_TRUE(Plays()) << "the preview plays";
    // The cell's bar names the stream and switches the sound.
    QTaskMonitorBtnMgr* pBar = Editor()->MonitorBtnMgr();
    ASSERT_NE(nullptr, pBar);
    EXPECT_TRUE(pBar->isVisible());
    EXPECT_EQ("Main stream", pBar->TitleLabel()->text());
    pBar->VoiceBox()->click();
    EXPECT_TRUE(Preview()->IsSoundOpen(0));
    EXPECT_TRUE(pBar->VoiceBox()->isChecked());
    pBar->VoiceBox()->click();
    EXPECT_FALSE(Preview()->IsSoundOpen(0));
    const QImage shot = skin_test::Save(m_page->grab().toImage(), "tvwall-editor-preview");
    QWidget* pCell = Preview()->Cell(0);
    // The picture was grabbed from the whole page, so the cell's corner has to be mapped to page
    // coordinates before its pixels are counted.
    const QRect cell(pCell->mapTo(m_page.get(), QPoint(0, 0)), pCell->size());
    // More than half of the cell must differ from black. In a cell of 400 by 300, which has 120000
    // pixels, fewer than 60000 may be near black. An opened but empty cell would fail here even if
    // frames were counted.
    EXPECT_GT(cell.width() * cell.height() - skin_test::CountNear(shot, cell, QColor(0, 0, 0), 16),
              cell.width() * cell.height() / 2)
        << "a picture fills the preview cell";
    // The check rests on the frame count starting over when a cell is opened again: a count that
    // has not fallen means the stream kept running through the second click.
    const int nFrames = Preview()->FrameCount(0);
    clickPreviewIcon(1);
    EXPECT_GE(Preview()->FrameCount(0), nFrames) << "the row already playing is not opened again";

    // The menu offers to close what plays and to open the rest, by stream.
    struct MenuCase {
        const char* channel;
        bool bOpen;
        bool bClose;
    };
    // kLane1 is the channel playing, so it can be closed but not opened, and kReception is the
    // reverse. The sub and third stream actions are enabled for both, although kReception's unit
    // has no third stream: that refusal comes when the action is triggered, not from a disabled
    // entry.
    for (const MenuCase& c : {MenuCase{kLane1, false, true}, MenuCase{kReception, true, false}}) {
        PopMenuOn(c.channel);
        EXPECT_EQ(c.bOpen, Editor()->OpenVideoAction()->isEnabled()) << c.channel;
        EXPECT_EQ(c.bClose, Editor()->CloseVideoAction()->isEnabled()) << c.channel;
        EXPECT_TRUE(Editor()->SubStreamAction()->isEnabled()) << c.channel;
        EXPECT_TRUE(Editor()->ThirdStreamAction()->isEnabled()) << c.channel;
    }

    // Streams by what the channel's unit offers: a refusal names the missing stream and keeps the preview.
    struct StreamCase {
        const char* channel;
        int nStream;
        const char* refusal;  // null: opened on that stream
    };
    // The order matters. The first case leaves kLane1 on stream 3; the next three are refused and
    // must leave exactly that playing, whichever channel was asked for. The last case then shows
    // that the same unit that refused stream 3 does open stream 2.
    const StreamCase streams[] = {
        {kLane1, 3, nullptr},
        {kReception, 3, "This device has no ThirdStream!"},
        {kStairs, 2, "This device has no AssisStream!"},
        {kStairs, 3, "This device has no ThirdStream!"},
        {kReception, 2, nullptr},
    };
    for (const StreamCase& c : streams) {
        // Channel and stream are read before the trigger, since a refusal is judged by both being
        // the same afterwards.
        const QStringList before = Preview()->Channels();
        const int nBefore = Preview()->StreamType();
        // Emptied for each case, so that a box from an earlier refusal is not counted for this
        // one.
        boxes.Clear();
        PopMenuOn(c.channel);
        // The table holds only streams 2 and 3, so everything that is not 2 goes to the third
        // stream action. A case for the main stream would need a branch of its own.
        if (c.nStream == 2)
            Editor()->SubStreamAction()->trigger();
        else
            Editor()->ThirdStreamAction()->trigger();
        if (c.refusal == nullptr) {
            EXPECT_TRUE(boxes.Texts().isEmpty()) << c.channel << " " << c.nStream;
            EXPECT_EQ(QStringList{c.channel}, Preview()->Channels()) << c.nStream;
            EXPECT_EQ(c.nStream, Preview()->StreamType()) << c.channel;
            EXPECT_TRUE(Plays(0)) << c.channel << " " << c.nStream;
            EXPECT_EQ(QTaskMonitorBtnMgr::StreamText(c.nStream), pBar->TitleLabel()->text()) << c.channel;
        } else {
            EXPECT_EQ(QStringList{c.refusal}, boxes.Texts()) << c.channel << " " << c.nStream;
            EXPECT_EQ(before, Preview()->Channels()) << c.channel;
            EXPECT_EQ(nBefore, Preview()->StreamType()) << c.channel;
        }
    }

    // With the local settings' multicast switch on, only the main stream is offered.
    ASSERT_EQ(0, m_page->ApplyLocalSetting(true));
    // kCorridor is not the channel playing, so its open action has to stay enabled. Its unit
    // offers a second stream, which means the disabled entry can only come from the multicast
    // switch.
    PopMenuOn(kCorridor);
    EXPECT_FALSE(Editor()->SubStreamAction()->isEnabled());
    EXPECT_FALSE(Editor()->ThirdStreamAction()->isEnabled());
    EXPECT_TRUE(Editor()->OpenVideoAction()->isEnabled());
    // Switched back so that the setting does not reach into the steps below.
    ASSERT_EQ(0, m_page->ApplyLocalSetting(false));

    // The PTZ bar steers what the preview plays, while the camera may be steered.
    EXPECT_FALSE(Editor()->PtzBar()->isEnabled()) << "a fixed camera";
    PopMenuOn(kDome);
    Editor()->OpenVideoAction()->trigger();
    ASSERT_EQ(QStringList{kDome}, Preview()->Channels());
    EXPECT_TRUE(Editor()->PtzBar()->isEnabled());
    PopMenuOn(kDome);
    Editor()->CloseVideoAction()->trigger();
    EXPECT_FALSE(Editor()->PtzBar()->isEnabled()) << "its stream closed";
    // Puts a channel back in the cell, since closing the dome left it empty and the last check
    // needs something to close.
    PopMenuOn(kReception);
    Editor()->OpenVideoAction()->trigger();

    // Closing from the menu empties the cell.
    PopMenuOn(kReception);
    ASSERT_TRUE(Editor()->CloseVideoAction()->isEnabled());
    Editor()->CloseVideoAction()->trigger();
    EXPECT_TRUE(Editor()->PreviewChannel().isEmpty());
    EXPECT_FALSE(Preview()->CellHasVideo(0));
    EXPECT_FALSE(pBar->isVisible()) << "the bar goes with the video";
}

// The preview draws a channel for its device's maker, from the menu and from
// a step's row, and marks a dome steerable while it plays.
TEST_F(TVWallPreviewSim, ThePreviewOpensForTheDevicesMakerAndMarksASteerableChannelWhileItPlays)
{
    // The cell is replaced without being closed first: from the dome to a fixed camera and back.
    // This way the test sees the mark being set, taken away by a replacement and set again.
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    struct OpenCase {
        const char* channel;
        int nMaker;
        bool bSteerable;
    };
    // Neighbouring cases differ in maker: 2, 1, 2. A value left in m_nLastMaker by the case before
    // can therefore not pass for the current one.
    for (const OpenCase& c :
         {OpenCase{kDome, 2, true}, OpenCase{kReception, 1, false}, OpenCase{kDome, 2, true}}) {
        PopMenuOn(c.channel);
        Editor()->OpenVideoAction()->trigger();
        ASSERT_EQ(QStringList{c.channel}, Preview()->Channels());
        EXPECT_EQ(c.nMaker, Preview()->CellDeviceValue(0)) << c.channel;
        EXPECT_EQ(c.nMaker, m_render.m_nLastMaker) << c.channel << ": the stream is drawn for its maker";
        EXPECT_TRUE(Plays(0)) << c.channel;
        EXPECT_EQ(c.bSteerable, Preview()->IsCellPtzEnabled(0)) << c.channel;
        EXPECT_EQ(c.bSteerable, Editor()->PtzBar()->isEnabled()) << c.channel;
        // This fails only when the case is not steerable and the dome is still marked. For the
        // dome's own cases it holds by itself, as the lines above already checked the mark.
        EXPECT_FALSE(Preview()->IsChannelPtzEnabled(kDome) && !c.bSteerable)
            << c.channel << ": the dome replaced is no longer marked";
    }
    // Closed: the dome's mark goes with its stream.
    PopMenuOn(kDome);
    Editor()->CloseVideoAction()->trigger();
    EXPECT_FALSE(Preview()->IsChannelPtzEnabled(kDome));
    EXPECT_FALSE(Preview()->IsCellPtzEnabled(0));
    EXPECT_FALSE(Editor()->PtzBar()->isEnabled());

    // A step's row plays its source for the maker the binding stored.
    SelectWnd(1, 0);
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kDome));
    ASSERT_EQ(1, Editor()->StepModel()->rowCount());
    MatrixWndSource source;
    ASSERT_NE(nullptr, Editor()->Graphic()->Draft().CurrentStep(0));
    // The step is copied, so the check below does not depend on the draft's own storage. Maker 2
    // here comes from the organisation text edited in ConfigureWall, taken over when the channel
    // was bound.
    source = *Editor()->Graphic()->Draft().CurrentStep(0);
    EXPECT_EQ(2, source.manufacturerType);
    Editor()->StepTable()->selectRow(0);
    // The menu openings above already left a 2 here. Reset to 0, a 2 afterwards proves that
    // opening from the step's row passed the maker too.
    m_render.m_nLastMaker = 0;
    Editor()->OnBnClickedOpenVideo();
    ASSERT_EQ(QStringList{kDome}, Preview()->Channels());
    EXPECT_EQ(2, Preview()->CellDeviceValue(0));
    EXPECT_EQ(2, m_render.m_nLastMaker);
    EXPECT_TRUE(Preview()->IsCellPtzEnabled(0));
    EXPECT_TRUE(Plays(0));

    // A step's camera the operator may no longer see is refused in the cell.
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kReception));
    ASSERT_EQ(2, Editor()->StepModel()->rowCount());
    // The simulator changes first, then tells its clients, and the client takes the change over in
    // its own time. Opening before the wait has succeeded could still play the camera under the
    // old rights.
    ASSERT_TRUE(m_sim.SetChannelRights(kReception, 0));
    ASSERT_GE(m_sim.PushOrganisation(), 1);
    ASSERT_TRUE(live_test::WaitFor([&] { return !DeviceInfo()->IsRight(kReception, 1, 1); }));
    Editor()->StepTable()->selectRow(1);
    Editor()->OnBnClickedOpenVideo();
    // The refusal does not fall back to what was playing: the dome is gone from the cell as well,
    // and the note takes its place.
    EXPECT_TRUE(Preview()->Channels().isEmpty());
    EXPECT_EQ("No device right", Preview()->CellNote(0));
    EXPECT_TRUE(Editor()->PreviewChannel().isEmpty());
    EXPECT_FALSE(Editor()->PtzBar()->isEnabled()) << "the dome it replaced is unmarked";
    EXPECT_FALSE(Preview()->IsChannelPtzEnabled(kDome));
}

// The control a host window holds (editor mode 1): its tree lists the
// channels the host hands it, and its preview plays through the host's components.
TEST_F(TVWallPreviewSim, AHostWindowsEditorListsTheHandedChannelsAndPreviewsThem)
{
    std::unique_ptr<QTVMatrixTaskCtrl> pHosted(new QTVMatrixTaskCtrl(nullptr, 1));
    AttachPageServices(pHosted.get(), m_services);
    QSetMatrixTaskDlg* pEditor = pHosted->Editor();
    // Channels handed before the tree stands wait for it.
    pHosted->ShowTreeChannels({kReception});
    EXPECT_EQ(QStringList{kReception}, pEditor->PendingTreeChannels());
    // The components go in by position and as void pointers, so one put at the wrong index still
    // compiles. A null entry is a component this host does not hand over; entry 1, the log-in
    // record, is left out here and filled in the test of the record file.
    void* const cores[9] = {m_wall,    nullptr, DeviceInfo(), m_entity.get(), &m_stream,
                            &m_render, nullptr, nullptr,      m_ptz};
    ASSERT_EQ(0, pHosted->Init(cores, 0));
    ASSERT_TRUE(live_test::Show(*pHosted, 1280, 760));
    ASSERT_TRUE(WallLoaded(*pHosted, 3));
    EXPECT_FALSE(pEditor->Button("m_btnModelLine")->isVisible());
    EXPECT_FALSE(pEditor->Button("m_btnTvPlan")->isVisible());
    // The cast brings the temporary tree to the type Tree() returns, so that the same object is
    // compared as the same pointer.
    ASSERT_EQ(static_cast<QDeviceTreeWnd*>(pEditor->TempTree()), pEditor->Tree());
    EXPECT_TRUE(pEditor->TempTree()->isVisible());
    EXPECT_FALSE(pEditor->OrgTree()->isVisible());
    EXPECT_TRUE(pEditor->PendingTreeChannels().isEmpty());
    ASSERT_NE(nullptr, pEditor->Tree()->GetRootItem());
    EXPECT_NE(nullptr, pEditor->Tree()->FindItemById(kReception)) << "the waiting channel is listed";

    // A new list replaces the old; ids of no video or wall-input unit, or unknown, are left out.
    pHosted->ShowTreeChannels({kLane1, kStairs, "DEMO-DEC-01$2$0$0", "NO-SUCH$1$0$0", kLane1});
    TreeItem* pRoot = pEditor->Tree()->GetRootItem();
    ASSERT_NE(nullptr, pRoot);
    // Five ids went in and two items come out: the decoder's id and the unknown one are left out,
    // and the repeated kLane1 is listed once, at its first place.
    ASSERT_EQ(2, pRoot->childCount());
    EXPECT_EQ(kLane1, pRoot->child(0)->GetId());
    EXPECT_EQ(kStairs, pRoot->child(1)->GetId());
    EXPECT_EQ(nullptr, pEditor->Tree()->FindItemById(kReception));
    EXPECT_TRUE(pRoot->child(0)->IsChannel());
    EXPECT_NE(0, pRoot->child(0)->GetStatus()) << "on line";

    // Its preview plays through the host's live components.
    ASSERT_NE(nullptr, pEditor->Preview());
    // PopMenuOn works on the editor of the fixture's page, so the menu of this second editor is
    // popped by hand. The hidden menu keeps its actions set for kLane1.
    pEditor->OnPopRCTreeMenu(pRoot->child(0), pEditor->Tree());
    pEditor->TreeMenu()->hide();
    pEditor->OpenVideoAction()->trigger();
    ASSERT_EQ(QStringList{kLane1}, pEditor->Preview()->Channels());
    EXPECT_TRUE(live_test::WaitFor([&] { return pEditor->Preview()->FrameCount(0) > 5; }, 60000))
        << "the host window's preview plays";
    skin_test::Save(pHosted->grab().toImage(), "tvwall-host-editor");

    // A listed channel binds to the selected window like one of the organisation tree.
    pEditor->Graphic()->OnSelectScreen(1, 0);
    pEditor->OnItemDbClicked(pRoot->child(1), pEditor->Tree());
    ASSERT_EQ(1, pEditor->StepModel()->rowCount());
    // The preview is closed here, before the tree pane and the connection are switched, so that no
    // stream runs through those steps.
    pEditor->ClosePreview();

    // The host's tree button hides and shows the whole tree column.
    pHosted->ShowTreePane(false);
    EXPECT_FALSE(pEditor->IsTreePaneShown());
    EXPECT_FALSE(pEditor->TempTree()->isVisible());
    pHosted->ShowTreePane(true);
    EXPECT_TRUE(pEditor->TempTree()->isVisible());

    // Off line the list goes; channels handed meanwhile are listed once the platform is back.
    pHosted->Disable();
    EXPECT_EQ(nullptr, pEditor->Tree()->GetRootItem());
    // With the tree gone the list waits as it did before Init, and Enable fills the new tree from
    // it.
    pHosted->ShowTreeChannels({kReception});
    pHosted->Enable();
    ASSERT_NE(nullptr, pEditor->Tree()->GetRootItem());
    EXPECT_NE(nullptr, pEditor->Tree()->FindItemById(kReception));
    pHosted.reset();
}

// With the log-in record a host window's tree keeps what it was handed in a
// file of its server, user and window: the next run of that window lists it
// again, another window does not.
TEST_F(TVWallPreviewSim, AHostWindowsTreeKeepsItsChannelsInTheWindowsRecordFile)
{
    // Builds a host window's control with the given window index, the part of the record file's
    // name that tells two windows apart. It checks with EXPECT because ASSERT can only be used
    // where nothing is returned. The caller owns the control and releases it before letting go of
    // it.
    const auto hosted = [&](int nIndex) {
        std::unique_ptr<QTVMatrixTaskCtrl> pHosted(new QTVMatrixTaskCtrl(nullptr, 1));
        AttachPageServices(pHosted.get(), m_services);
        // Entry 1 holds the log-in record this time. The server and user in the file's name come
        // from it.
        void* const cores[9] = {m_wall,    m_init,  DeviceInfo(), m_entity.get(), &m_stream,
                                &m_render, nullptr, nullptr,      m_ptz};
        EXPECT_EQ(0, pHosted->Init(cores, nIndex));
        EXPECT_TRUE(live_test::Show(*pHosted, 1280, 760));
        return pHosted;
    };
    ClientInfo info;
    InitClientInfo(info);
    ASSERT_EQ(0, m_init->GetClientInfo(&info));
    const std::string strUser = info.m_szUserName;
    const std::string strServer = info.m_szServerIp;
    std::string strPath;
    {
        std::unique_ptr<QTVMatrixTaskCtrl> pFirst = hosted(3);
        QSetMatrixTaskDlg* pEditor = pFirst->Editor();
        strPath = pEditor->TempTreeRecordPath();
        // For a server S and a user U, window 3 gets S-U--MatrixTemp-3.record in the data folder.
        // Both parts pass through SanitizeNamePart here as well, so characters it changes do not
        // make the comparison fail.
        EXPECT_EQ(FileStore::DataFolder() + FileStore::SanitizeNamePart(strServer) + "-" +
                      FileStore::SanitizeNamePart(strUser) + "--MatrixTemp-3.record",
                  strPath);
        // Removes what an earlier run may have left, so that the text found in the file below was
        // written during this run.
        QFile::remove(QString::fromStdString(strPath));
        // The tree is built by a worker. Channels handed over before its root exists would only be
        // pending, and the lookup right after ShowTreeChannels would find nothing.
        ASSERT_TRUE(live_test::WaitFor([&] { return pEditor->Tree()->GetRootItem() != nullptr; },
                                       "the temporary tree from its worker"));
        pFirst->ShowTreeChannels({kLane1, kStairs});
        ASSERT_NE(nullptr, pEditor->Tree()->FindItemById(kLane1));
        // The file is opened anew at each poll, because it is written some time after the channels
        // are listed. A file that does not exist yet gives an empty text, which counts as not
        // recorded and keeps the wait going.
        const auto recorded = [&] {
            QFile file(QString::fromStdString(strPath));
            const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            return text.contains(kLane1) && text.contains(kStairs);
        };
        ASSERT_TRUE(live_test::WaitFor(recorded, "both channels in the window's record file"));
        // The first control is released and destroyed before the next one with index 3 is made, so
        // what that one lists has to come from the file and not from a control still alive.
        pFirst->Release();
    }
    {
        // The same window again lists them without being handed anything.
        std::unique_ptr<QTVMatrixTaskCtrl> pAgain = hosted(3);
        QSetMatrixTaskDlg* pEditor = pAgain->Editor();
        EXPECT_TRUE(live_test::WaitFor(
            [&] {
                return pEditor->Tree()->FindItemById(kLane1) != nullptr &&
                       pEditor->Tree()->FindItemById(kStairs) != nullptr;
            },
            "the recorded channels listed again"));
        pAgain->Release();
    }
    // Another window has a file of its own.
    std::unique_ptr<QTVMatrixTaskCtrl> pOther = hosted(4);
    EXPECT_NE(strPath, pOther->Editor()->TempTreeRecordPath());
    QFile::remove(QString::fromStdString(pOther->Editor()->TempTreeRecordPath()));
    pOther->Release();
}

TEST_F(TVWallPreviewSim, AnEncoderThatLosesTheStreamPlayedIsPreviewedOnItsMainStream)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    PopMenuOn(kLane1);
    // Stream 3 can be opened because the fixture set the encoder's unit to three streams.
    Editor()->ThirdStreamAction()->trigger();
    ASSERT_EQ(3, Preview()->StreamType());
    ASSERT_TRUE(Plays(0));
    // A notice of another device, or of another kind, leaves the preview alone.
    ASSERT_TRUE(SetEncoderStreams("1"));
    ASSERT_GE(m_sim.PushOrganisation(), 1);
    // The notices below carry a device id but no stream count. The client must know the new
    // organisation before they arrive, or the editor would still find three streams and have no
    // reason to reopen.
    ASSERT_TRUE(live_test::WaitFor([&] { return DeviceInfo()->GetUnitStreamType("DEMO-ENC-01", 1, 0) == 1; }))
        << "the client reads the new organisation";
    // The first notice names the right device with another kind, the second the right kind with
    // another device. Only the third call, with kind 2 and the encoder's id, may move the preview
    // from stream 3 to 1.
    Editor()->OnDeviceChange(1, QString(), "DEMO-ENC-01", QString(), QString());
    Editor()->OnDeviceChange(2, QString(), "DEMO-NVR-01", QString(), QString());
    EXPECT_EQ(3, Preview()->StreamType());
    Editor()->OnDeviceChange(2, QString(), "DEMO-ENC-01", QString(), QString());
    EXPECT_EQ(QStringList{kLane1}, Preview()->Channels());
    EXPECT_EQ(1, Preview()->StreamType()) << "reopened on the main stream";
    EXPECT_TRUE(Plays(0));
}

TEST_F(TVWallPreviewSim, ARightsChangeStopsThePreviewOfAChannelNoLongerSeenAndDropsItsStepsAndThoseOfOneGone)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    SelectWnd(1, 0);
    for (const char* channel : {kReception, kLane1})
        ASSERT_EQ(0, m_page->BoundChnlToWnd(channel)) << channel;
    PopMenuOn(kReception);
    Editor()->OpenVideoAction()->trigger();
    ASSERT_EQ(QStringList{kReception}, Preview()->Channels());
    // Rights unchanged: the preview plays on, the steps stay.
    EXPECT_EQ(0, m_page->OnGrantChange());
    EXPECT_EQ(QStringList{kReception}, Preview()->Channels());
    EXPECT_EQ(2, Editor()->StepModel()->rowCount());
    // The operator may no longer see the previewed camera.
    ASSERT_TRUE(m_sim.SetChannelRights(kReception, 0));
    ASSERT_GE(m_sim.PushOrganisation(), 1);
    ASSERT_TRUE(live_test::WaitFor([&] { return !DeviceInfo()->IsRight(kReception, 1, 1); }));
    // While the host says its tree is not ready nothing is checked: what played plays again.
    m_page->SetTreeLoaded(false);
    EXPECT_EQ(0, m_page->OnGrantChange());
    EXPECT_EQ(QStringList{kReception}, Preview()->Channels());
    EXPECT_EQ(2, Editor()->StepModel()->rowCount());
    m_page->SetTreeLoaded(true);
    EXPECT_EQ(0, m_page->OnGrantChange());
    EXPECT_FALSE(Preview()->CellHasVideo(0)) << "no longer shown";
    // Nor is it kept in the task.
    ASSERT_EQ(1, Editor()->StepModel()->rowCount()) << "its step is gone";
    std::vector<MatrixWndSource> sources;
    sources = Model()->Draft().CurrentSteps();
    ASSERT_EQ(1u, sources.size());
    EXPECT_EQ(kLane1, sources[0].channelId);
    // A camera gone from the organisation leaves the task.
    ASSERT_GE(m_sim.PushDeviceRemoved("DEMO-ENC-01"), 1);
    ASSERT_TRUE(live_test::WaitFor([&] { return !DeviceInfo()->IsExist(kLane1, 0); }));
    EXPECT_EQ(0, m_page->OnGrantChange());
    EXPECT_EQ(0, Editor()->StepModel()->rowCount()) << "its step is gone";
    sources = Model()->Draft().CurrentSteps();
    EXPECT_TRUE(sources.empty());
}

// What the e-map window and the live view ask of the module by name.
TEST_F(TVWallPreviewSim, TheHostsCallsByNameCloseThePreviewAndReachTheTree)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    PopMenuOn(kReception);
    Editor()->OpenVideoAction()->trigger();
    ASSERT_EQ(QStringList{kReception}, Preview()->Channels());
    // The method is found by the text of its name and its arguments while the program runs.
    // Renaming it or changing its parameters would still compile, and the call would then no
    // longer return true.
    EXPECT_TRUE(CallByName(m_page.get(), "ClosePreview", {}));
    EXPECT_TRUE(Preview()->Channels().isEmpty()) << "cell 0 closed";
    EXPECT_FALSE(Preview()->CellHasVideo(0));

    const QStringList shown{kReception, kStairs};
    EXPECT_TRUE(CallByName(m_page.get(), "ShowTreeChannels", {shown}));
    // The list stays pending in this page, which was made with mode 0, so the pending list is
    // where the call can be seen to arrive.
    EXPECT_EQ(shown, Editor()->PendingTreeChannels());

    // While the host's tree is not loaded, a group change leaves the preview alone.
    PopMenuOn(kReception);
    Editor()->OpenVideoAction()->trigger();
    ASSERT_TRUE(m_sim.SetChannelRights(kReception, 0));
    ASSERT_GE(m_sim.PushDeviceRemoved("DEMO-NVR-01"), 1);
    // The channel is gone before the tree is marked as not loaded. Both group changes below are
    // the same call on the same data, so the different outcome can only come from the flag.
    ASSERT_TRUE(live_test::WaitFor([&] { return !DeviceInfo()->IsExist(kReception, 0); }));
    EXPECT_TRUE(CallByName(m_page.get(), "SetTreeLoaded", {false}));
    EXPECT_FALSE(Editor()->IsTreeLoaded());
    EXPECT_TRUE(CallByName(m_page.get(), "OnGroupChange", {1, QString("002")}));
    EXPECT_EQ(QStringList{kReception}, Preview()->Channels());
    EXPECT_TRUE(CallByName(m_page.get(), "SetTreeLoaded", {true}));
    EXPECT_TRUE(CallByName(m_page.get(), "OnGroupChange", {1, QString("002")}));
    EXPECT_TRUE(Preview()->Channels().isEmpty()) << "a channel gone stops";
}

TEST_F(TVWallPreviewSim, ADecoderGoingOffLineAndBackShowsOnTheWallAndInTheOpenSwitchDialog)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    Click("m_btnSwitch");
    QTVWallScreenSwitchDlg* pDialog = Editor()->SwitchDialog();
    ASSERT_TRUE(pDialog->isVisible());
    QGraphicConfigWnd* pSwitch = pDialog->Graphic();
    // The dialog has a wall model of its own and gets its screens some time after it opens.
    // Looking one up before all three are there would fail.
    ASSERT_TRUE(live_test::WaitFor([&] { return pSwitch->GetScreenDlgCount() == 3; }));
    const auto online = [](QGraphicConfigWnd* pModel, int nScreen) {
        return pModel->Screens().at(nScreen).online != 0;
    };
    const auto cellText = [](QGraphicConfigWnd* pModel, int nScreen) {
        return pModel->FindScreenDlg(nScreen)->Grid()->GetWndTitle(0);
    };
    ASSERT_TRUE(online(Model(), 1) && online(pSwitch, 1));
    // Read before any notice is pushed, as the text that screen 3 has to keep through both status
    // changes.
    const QString strUndriven = cellText(pSwitch, 3);
    struct Step {
        int nStatus;  // as the platform pushes it
        bool bOnline;
    };
    // Off line first and then on line, so the second step also shows that the offline text goes
    // away again.
    for (const Step& s : {Step{2, false}, Step{1, true}}) {
        ASSERT_GE(m_sim.PushDeviceStatus("DEMO-DEC-01", s.nStatus), 1);
        // The wait watches screen 1 in both models. Screen 2 is checked right after it without a
        // wait of its own, because one notice of the decoder has to cover both of its screens.
        ASSERT_TRUE(live_test::WaitFor([&] {
            return online(Model(), 1) == s.bOnline && online(pSwitch, 1) == s.bOnline;
        })) << s.nStatus;
        for (int nScreen : {1, 2}) {
            EXPECT_EQ(s.bOnline, online(Model(), nScreen)) << nScreen;
            EXPECT_EQ(s.bOnline, online(pSwitch, nScreen)) << nScreen;
            // This works in both directions: off line, the cell must show exactly this text; on
            // line, it may show anything else.
            EXPECT_EQ(s.bOnline, cellText(pSwitch, nScreen) != "Device is offline") << nScreen;
            EXPECT_EQ(s.bOnline, cellText(Model(), nScreen) != "Device is offline") << nScreen;
        }
        EXPECT_EQ(strUndriven, cellText(pSwitch, 3)) << "a screen without decoder";
        if (!s.bOnline)
            skin_test::Save(pDialog->grab().toImage(), "tvwall-screen-switch-offline");
    }
    // Notices that are not of a device, or of a device that drives no screen, change nothing.
    Editor()->OnStatusChange("DEMO-DEC-01", 2, 2);
    Editor()->OnStatusChange(QString(), 1, 2);
    Editor()->OnStatusChange("DEMO-NVR-01", 1, 2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(online(Model(), 1) && online(pSwitch, 1));

    // A status change that keeps the decoder on line still reaches the screen's widget,
    // which keeps its windows.
    QCommonScreenDlg* pScreen = Model()->FindScreenDlg(1);
    ASSERT_NE(nullptr, pScreen);
    // Both counts are taken before the notice, so that rebuilding the screen's widget with fewer
    // cells or windows would show.
    const int nCells = pScreen->Grid()->GetSplitNum();
    const int nWindows = pScreen->GetChildWndCount();
    ASSERT_TRUE(pScreen->DecoderStatus());
    // The two flags are the decoder's status and whether it is on line. Here only the first one
    // drops, so the widget has to keep them apart.
    Model()->OnDecoderStatusChange("DEMO-DEC-01", false, true);
    EXPECT_FALSE(pScreen->DecoderStatus());
    EXPECT_TRUE(pScreen->DecoderOnline());
    EXPECT_EQ(nCells, pScreen->Grid()->GetSplitNum());
    EXPECT_EQ(nWindows, pScreen->GetChildWndCount());
    // The task's draft took the screen's split capacity from the notice.
    Model()->Draft().SetSplit(1, 100);
    EXPECT_EQ(Model()->Screens().at(1).maxSplit, Layout(1).windowCount);
}

// One Key Set on the demo wall: every window outside batch mode, the checked
// screens in it; refused stream types keep the step's type and are noticed.
TEST_F(TVWallPreviewSim, OneKeySetCoversEveryWindowOrTheCheckedScreensAndRefusesMissingStreams)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    BoxAnswers boxes(*m_services);
    QSignalSpy notices(Editor(), &QSetMatrixTaskDlg::sgnShowNotify);
    // Screen 1: cells 0 and 1; screen 2: cell 0; the current window is 1-0.
    const struct {
        int nScreen;
        int nWnd;
        std::vector<const char*> channels;
    } bindings[] = {{2, 0, {kLane2}}, {1, 1, {kCorridor}}, {1, 0, {kReception, kStairs}}};
    // Both screens are split before anything is bound, since window 1-1 exists only after the
    // split.
    for (int nScreen : {1, 2}) {
        SelectWnd(nScreen, 0);
        Click("m_btnOpenWnd_4");
    }
    // The order of the table makes 1-0 the last window selected, with two steps of its own: one
    // whose unit offers two streams and one whose unit offers a single one.
    for (const auto& b : bindings) {
        SelectWnd(b.nScreen, b.nWnd);
        for (const char* channel : b.channels)
            ASSERT_EQ(0, m_page->BoundChnlToWnd(channel)) << channel;
    }
    // Reads a window's steps from the draft by its key, screen and window joined by a dash, as
    // pairs of stream and stay. A window without an entry gives an empty list, which then fails
    // the comparison instead of adding an entry.
    const auto steps = [&](const char* pszKey) {
        std::vector<std::pair<int, int>> out;
        auto it = Model()->Draft().Sources().find(pszKey);
        if (it != Model()->Draft().Sources().end())
            for (const MatrixWndSource& s : it->second)
                out.emplace_back(s.subStream, s.timeSpan);
        return out;
    };
    using Steps = std::vector<std::pair<int, int>>;
    const auto checkScreen = [&](int nScreen, bool bOn) {
        QCheckBox* pBox = Model()->FindScreenDlg(nScreen)->TitleBar()->findChild<QCheckBox*>("m_chSel");
        ASSERT_NE(nullptr, pBox);
        ASSERT_TRUE(pBox->isVisible()) << "shown in batch mode";
        // A click toggles the box, so it is sent only when the state has to change. Without this
        // check a screen left checked by an earlier case would be unchecked by asking for it
        // again.
        if (pBox->isChecked() != bOn)
            QTest::mouseClick(pBox, Qt::LeftButton, Qt::NoModifier, QPoint(4, 7));
        ASSERT_EQ(bOn, pBox->isChecked());
    };
    struct Case {
        const char* what;
        bool bBatch;
        std::vector<int> checked;  // screens checked in batch mode
        // Row 0 stands for stream 1, row 1 for stream 2 and row 2 for stream 3, as the expected
        // steps show.
        int nStream;               // the panel's row
        // An empty text leaves the stay as it is: in the fourth case window 2-0 takes stream 3 and
        // keeps its 20.
        const char* stay;
        Steps w10, w11, w20;  // (stream, stay) of the steps of windows 1-0, 1-1 and 2-0
        const char* notice;   // null: none
        const char* tableStay;
    };
    // The cases run on one task, and each expectation includes what the earlier ones left. In the
    // first, kStairs has no second stream and keeps 1, yet its stay still becomes 40: a refusal
    // covers the stream alone. In the fourth, only the step of 2-0 can take stream 3; the others
    // keep theirs and bring the notice.
    const Case cases[] = {
        {"every window",
         false,
         {},
         1,
         "40",
         {{2, 40}, {1, 40}},
         {{2, 40}},
         {{2, 40}},
         "Some devices have not set sub stream!",
         "40"},
        {"the checked screen only",
         true,
         {2},
         0,
         "20",
         {{2, 40}, {1, 40}},
         {{2, 40}},
         {{1, 20}},
         nullptr,
         "40"},
        {"no screen checked", true, {}, 0, "30", {{2, 40}, {1, 40}}, {{2, 40}}, {{1, 20}}, nullptr, "40"},
        {"a stream no unit offers",
         false,
         {},
         2,
         "",
         {{2, 40}, {1, 40}},
         {{2, 40}},
         {{3, 20}},
         "Some devices have not set sub stream 2!",
         "40"},
        {"both screens", true, {1, 2}, 0, "15", {{1, 15}, {1, 15}}, {{1, 15}}, {{1, 15}}, nullptr, "15"},
    };
    QOneKeyChangeDlg* pPanel = Editor()->OneKeyDialog();
    QPushButton* pBatch = Editor()->Button("m_btnOperator");
    for (const Case& c : cases) {
        SelectWnd(1, 0);
        // The button toggles batch mode, so it is clicked only when the mode has to change.
        if (pBatch->isChecked() != c.bBatch)
            Click("m_btnOperator");
        ASSERT_EQ(c.bBatch, pBatch->isChecked()) << c.what;
        // The boxes are visible only in batch mode, and checkScreen insists on that, so the other
        // cases leave them alone.
        if (c.bBatch)
            for (int nScreen : {1, 2})
                checkScreen(nScreen,
                            std::find(c.checked.begin(), c.checked.end(), nScreen) != c.checked.end());
        // Emptied right before the panel is used, so that the count below holds only what this one
        // setting sent out, at most one notice however many steps were refused.
        notices.clear();
        Click("m_btnSet");
        ASSERT_TRUE(pPanel->isVisible()) << c.what;
        pPanel->StreamCombo()->setCurrentIndex(c.nStream);
        pPanel->StayEdit()->setText(c.stay);
        if (c.checked.size() == 1)
            skin_test::Save(m_page->grab().toImage(), "tvwall-one-key-batch");
        pPanel->OnBtnOKClick();
        EXPECT_FALSE(pPanel->isVisible()) << c.what;
        EXPECT_FALSE(Editor()->Button("m_btnSet")->isChecked()) << c.what;
        EXPECT_EQ(c.w10, steps("1-0")) << c.what;
        EXPECT_EQ(c.w11, steps("1-1")) << c.what;
        EXPECT_EQ(c.w20, steps("2-0")) << c.what;
        if (c.notice == nullptr) {
            EXPECT_EQ(0, notices.count()) << c.what;
        } else {
            ASSERT_EQ(1, notices.count()) << c.what;
            EXPECT_EQ(c.notice, notices.at(0).at(0).toString().toStdString()) << c.what;
        }
        // The table shows the current window's steps as the wall model holds them.
        EXPECT_EQ(c.tableStay, Editor()->StepModel()->index(0, 3).data().toString().toStdString()) << c.what;
        EXPECT_EQ(c.tableStay, Editor()->StepModel()->index(1, 3).data().toString().toStdString()) << c.what;
        EXPECT_TRUE(Editor()->IsModified()) << c.what;
    }
    // Row 0 and the text 15 of the last case are what remains as stream 1 and stay 15.
    EXPECT_EQ(1, Editor()->DefaultStream()) << "the last values are the defaults of new steps";
    EXPECT_EQ(15, Editor()->DefaultStay());

    // In batch mode a count button splits each checked screen; the third has no decoder.
    ASSERT_TRUE(pBatch->isChecked());
    // checkScreen leaves a box alone that is already checked, so this works whatever state the
    // last case left the screens in.
    checkScreen(1, true);
    checkScreen(2, true);
    EXPECT_TRUE(Editor()->Button("m_btnOpenWnd_9")->isEnabled());
    Click("m_btnOpenWnd_9");
    EXPECT_EQ(9, Layout(1).windowCount);
    EXPECT_EQ(9, Layout(2).windowCount);
    Click("m_btnOperator");
    EXPECT_FALSE(Model()->FindScreenDlg(1)->IsTitleSelChecked()) << "leaving batch mode unchecks the screens";
    EXPECT_FALSE(Model()->FindScreenDlg(1)->TitleBar()->IsSelCheckVisible());
    // Checked over the whole test: the refused streams came as notices, and none of them opened a
    // message box.
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("; ").toStdString();
}

}  // namespace

namespace {

using namespace tvwall_test;

// The clear button of the current window's screen takes its steps from the
// table too, and leaves the other screen's steps.
TEST_F(TVWallSim, ClearingTheCurrentScreenEmptiesTheStepTable)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    BoxAnswers boxes(*m_services);
    // The other screen is bound first, so that screen 1 is the current one again when its steps go
    // into the table.
    SelectWnd(2, 0);
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kLane2));
    SelectWnd(1, 0);
    for (const char* channel : {kLane1, kSentry})
        ASSERT_EQ(0, m_page->BoundChnlToWnd(channel)) << channel;
    ASSERT_EQ(2, Editor()->StepModel()->rowCount());
    QPushButton* pClear = Model()->FindScreenDlg(1)->TitleBar()->findChild<QPushButton*>("m_btnClear");
    ASSERT_NE(nullptr, pClear);
    QTest::mouseClick(pClear, Qt::LeftButton);
    // The question comes some time after the click. Once its text is recorded it has been
    // answered, and the checks below rely on the steps being cleared by then.
    ASSERT_TRUE(live_test::WaitFor([&] { return !boxes.Texts().isEmpty(); }));
    EXPECT_EQ(QStringList{"Are you sure to clear the information of this screen?"}, boxes.Texts());
    EXPECT_EQ(0, Editor()->StepModel()->rowCount());
    EXPECT_EQ(0u, Model()->Draft().Sources().count("1-0"));
    ASSERT_EQ(1u, Model()->Draft().Sources().count("2-0"));
    EXPECT_EQ(1u, Model()->Draft().Sources().at("2-0").size());
    EXPECT_FALSE(Editor()->IsModified()) << "a task not stored yet has no changes to lose";

    // A stored task: clearing a screen or all of them is a change to it.
    Editor()->m_askTaskName = [](QString& strName) {
        strName = "Cleared";
        return true;
    };
    Click("m_btnSaveTask");
    ASSERT_GT(Editor()->CurTaskId(), 0);
    ASSERT_FALSE(Editor()->IsModified());
    boxes.Clear();
    // Screen 1 was emptied above and holds no steps any more, yet clearing it still counts as a
    // change now that the task has an id.
    QTest::mouseClick(pClear, Qt::LeftButton);
    ASSERT_TRUE(live_test::WaitFor([&] { return !boxes.Texts().isEmpty(); }));
    EXPECT_TRUE(Editor()->IsModified());
    // Stored again to take the modified mark off, so that the mark after the next clearing comes
    // from that clearing.
    Click("m_btnSaveTask");
    ASSERT_FALSE(Editor()->IsModified());
    boxes.Clear();
    Click("m_btnClean");
    EXPECT_EQ(QStringList{"Are you sure to clear the information of every screen?"}, boxes.Texts());
    EXPECT_EQ(0u, Model()->Draft().Sources().count("2-0"));
    EXPECT_TRUE(Editor()->IsModified());
}

}  // namespace

namespace {

using namespace tvwall_test;

// The demo wall whose decoder opens windows on its screens (a 301).
class OneKeyWindowsSim : public TVWallSim {
protected:
    void ConfigureWall() override
    {
        QFile file(QString(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::string org = file.readAll().toStdString();
        const std::string split = "id=\"DEMO-DEC-01\" type=\"131074\"";
        const size_t at = org.find(split);
        ASSERT_NE(std::string::npos, at);
        // The length of the old text is what gets replaced, so the new type may have another
        // number of digits. The id is part of the search, which keeps the types of other devices
        // as they are.
        org.replace(at, split.size(), "id=\"DEMO-DEC-01\" type=\"393217\"");
        ASSERT_TRUE(m_sim.SetOrganisation(org));
    }
};

// In batch mode One Key Set takes the windows checked on such a screen, each by its own box.
TEST_F(OneKeyWindowsSim, OneKeySetInBatchModeTakesTheCheckedWindowsOfAWindowScreen)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    BoxAnswers boxes(*m_services);
    SelectWnd(1, 0);
    Click("m_btnOpenWnd_4");
    QCommonScreenDlg* pScreen = Model()->FindScreenDlg(1);
    ASSERT_EQ(4, pScreen->GetChildWndCount());
    const char* const channels[] = {kLane1, kLane2, kSentry};
    // Windows 0 to 2 get one step each. Window 3 stays empty, so the panel also meets a window
    // with nothing to set.
    for (int i = 0; i < 3; ++i) {
        SelectWnd(1, i);
        ASSERT_EQ(0, m_page->BoundChnlToWnd(channels[i])) << i;
    }
    // Collects the stay of the first step of windows 0, 1 and 2. A window without steps gives -1,
    // so a lost step shows in the comparison as a value of its own.
    const auto stays = [&] {
        std::vector<int> out;
        for (const char* key : {"1-0", "1-1", "1-2"}) {
            auto it = Model()->Draft().Sources().find(key);
            out.push_back(
                it == Model()->Draft().Sources().end() || it->second.empty() ? -1 : it->second[0].timeSpan);
        }
        return out;
    };
    struct Case {
        bool bBatch;
        std::vector<int> checked;  // windows of screen 1
        const char* stay;
        std::vector<int> expected;  // stay times of windows 0, 1 and 2
    };
    // Each case starts from the stays the one before left. From 10, 10, 10 the first sets window 1
    // to 25; the second sets windows 0 and 2 to 30 and must spare that 25; the third, outside
    // batch mode, sets all three to 12.
    const Case cases[] = {
        {true, {1}, "25", {10, 25, 10}},
        {true, {0, 2}, "30", {30, 25, 30}},
        {false, {}, "12", {12, 12, 12}},
    };
    QPushButton* pBatch = Editor()->Button("m_btnOperator");
    for (const Case& c : cases) {
        if (pBatch->isChecked() != c.bBatch)
            Click("m_btnOperator");
        // Every box is visited, not just those to be checked, because window 1 has to be unchecked
        // again for the second case. Outside batch mode the condition skips the loop.
        for (int i = 0; c.bBatch && i < 4; ++i) {
            QCheckBox* pBox = pScreen->ChildWnd(i)->findChild<QCheckBox*>("m_chSel");
            ASSERT_NE(nullptr, pBox);
            ASSERT_TRUE(pBox->isVisible()) << i;
            const bool bOn = std::find(c.checked.begin(), c.checked.end(), i) != c.checked.end();
            if (pBox->isChecked() != bOn)
                QTest::mouseClick(pBox, Qt::LeftButton, Qt::NoModifier, QPoint(4, 7));
            ASSERT_EQ(bOn, pScreen->IsChildWndSelChecked(i)) << i;
        }
        Click("m_btnSet");
        // The main stream is chosen, so no step is refused and the stay is the value that tells
        // which windows were taken.
        Editor()->OneKeyDialog()->StreamCombo()->setCurrentIndex(0);
        Editor()->OneKeyDialog()->StayEdit()->setText(c.stay);
        Editor()->OneKeyDialog()->OnBtnOKClick();
        EXPECT_EQ(c.expected, stays()) << c.stay;
    }
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("; ").toStdString();
}

}  // namespace

namespace {

using namespace tvwall_test;

// Clearing every screen leaves a screen of opened windows one window to bind
// to, and the table and the task empty.
TEST_F(OneKeyWindowsSim, ClearAllLeavesEachScreenOfWindowsOneWindowToBindTo)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    BoxAnswers boxes(*m_services);
    SelectWnd(1, 0);
    Click("m_btnOpenWnd_4");
    for (int i = 0; i < 2; ++i) {
        SelectWnd(1, i);
        ASSERT_EQ(0, m_page->BoundChnlToWnd(kLane1)) << i;
    }
    // Lock and batch mode are both switched on before the clearing, as the checks below expect it
    // to end both.
    Click("m_btnLock");
    ASSERT_NE(nullptr, Model()->FindScreenDlg(1)->ChildWnd(0));
    EXPECT_TRUE(Model()->FindScreenDlg(1)->ChildWnd(0)->IsMovable()) << "locked: windows drag";
    Click("m_btnOperator");
    Click("m_btnClean");
    ASSERT_TRUE(live_test::WaitFor([&] { return !boxes.Texts().isEmpty(); }));
    EXPECT_EQ(0, Editor()->StepModel()->rowCount());
    // Either form of empty is accepted: no entries at all, or entries whose lists hold no steps.
    EXPECT_TRUE(Model()->Draft().Sources().empty() ||
                std::all_of(Model()->Draft().Sources().begin(), Model()->Draft().Sources().end(),
                            [](const auto& entry) { return entry.second.empty(); }));
    EXPECT_FALSE(Editor()->Button("m_btnOperator")->isChecked()) << "batch mode ends";
    EXPECT_EQ(1, Layout(1).windowCount);
    EXPECT_EQ(1, Layout(2).windowCount);
    EXPECT_FALSE(Editor()->Button("m_btnLock")->isChecked()) << "the lock ends";
    for (int nScreen : {1, 2}) {
        const QCommonScreenDlg* pScreen = Model()->FindScreenDlg(nScreen);
        ASSERT_EQ(1, pScreen->GetChildWndCount()) << nScreen;
        const QTVWallOpenWndDlg* pWnd = nullptr;
        // The number of the one window left is not fixed, so the first one found among the numbers
        // 0 to 63 is taken. The count checked above makes sure there is no other.
        for (int n = 0; n < 64 && pWnd == nullptr; ++n)
            pWnd = pScreen->ChildWnd(n);
        ASSERT_NE(nullptr, pWnd) << nScreen;
        EXPECT_FALSE(pWnd->IsMovable()) << nScreen << ": the new window holds still like the lock says";
    }
    SelectWnd(1, 0);
    boxes.Clear();
    // Binding works again without opening a window first. If it fails, the message shows the text
    // of the box that explains it.
    EXPECT_EQ(0, m_page->BoundChnlToWnd(kLane2)) << boxes.Texts().join("; ").toStdString();
    EXPECT_TRUE(Editor()->IsModified());
}

// The screens show the layout the task's draft holds, and what the operator does
// on them (sound, closing, maximising) reaches the draft.
TEST_F(OneKeyWindowsSim, TheScreensShowTheDraftsLayoutAndTheOperatorsEditsReachIt)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    SelectWnd(1, 0);
    Click("m_btnOpenWnd_4");
    QCommonScreenDlg* pScreen = Model()->FindScreenDlg(1);
    // Compares screen 1 with the draft and names the first difference; an empty text means they
    // agree. The counts are compared first, so when each window of the draft is found on the
    // screen, the screen cannot hold an extra one.
    const auto shown = [&]() -> std::string {
        const BandOprTaskInfo& layout = Layout(1);
        if (layout.mode != 1 || pScreen->GetChildWndCount() != layout.windowCount)
            return "count";
        for (const auto& w : layout.windows) {
            const QTVWallOpenWndDlg* pWnd = pScreen->ChildWnd(w.first);
            float l = 0, t = 0, width = 0, h = 0;
            if (pWnd == nullptr || pScreen->GetChildWndRect(w.first, l, t, width, h) != 0)
                return "window " + std::to_string(w.first);
            // Places are compared with a tolerance of 0.01, since they are floats that may not
            // come back from the widget exactly.
            if (std::abs(l - w.second.left) > 0.01f || std::abs(width - w.second.width) > 0.01f ||
                std::abs(h - w.second.height) > 0.01f)
                return "place of " + std::to_string(w.first);
            // The draft stores sound and highlight as numbers, where 1 means on, and these are
            // compared with the state of the box and the frame.
            if (pWnd->GetLevel() != w.second.zorder ||
                pWnd->IsSoundChecked() != (w.second.isOpenAudio == 1) ||
                pWnd->Grid()->GetWndAlarmFrame(0) != (w.second.isHighLight == 1))
                return "marks of " + std::to_string(w.first);
        }
        return std::string();
    };
    ASSERT_EQ(4, Layout(1).windowCount);
    EXPECT_EQ("", shown());
    // Looks for the child before clicking its centre. The check ends only this lambda, so a
    // missing button shows as its own failure before those of the lines after it.
    const auto click = [](QWidget* pChild) {
        ASSERT_NE(nullptr, pChild);
        QTest::mouseClick(pChild, Qt::LeftButton, Qt::NoModifier, pChild->rect().center());
    };

    click(pScreen->ChildWnd(1)->findChild<QCheckBox*>("m_chSound"));
    EXPECT_EQ(1, Layout(1).windows.at(1).isOpenAudio);
    // Window 1 is sounding at this point. Switching window 3 on has to switch it off in the draft
    // and on its box, so only one of the two has sound.
    click(pScreen->ChildWnd(3)->findChild<QCheckBox*>("m_chSound"));
    EXPECT_EQ(0, Layout(1).windows.at(1).isOpenAudio) << "the other window's sound went off with its box";
    EXPECT_EQ(1, Layout(1).windows.at(3).isOpenAudio);
    EXPECT_EQ("", shown());
    click(pScreen->ChildWnd(2)->findChild<QPushButton*>("m_btnClose"));
    // Lets events left by the close button run before the draft is read.
    QCoreApplication::processEvents();
    // The other windows keep their numbers after the close: 0, 1 and 3 remain, and number 3 is not
    // moved down to fill the gap.
    EXPECT_EQ(0u, Layout(1).windows.count(2));
    EXPECT_EQ(3, Layout(1).windowCount);
    EXPECT_EQ("", shown());
    click(pScreen->ChildWnd(0)->findChild<QPushButton*>("m_btnMax"));
    // Places are in percent of the screen, so 100 by 100 fills it.
    EXPECT_FLOAT_EQ(100, Layout(1).windows.at(0).width);
    EXPECT_FLOAT_EQ(100, Layout(1).windows.at(0).height);
    // Three windows are left and the levels count from 0, so 2 is the highest. Maximising has to
    // raise the window as well as enlarge it, or the other two could still cover it.
    EXPECT_EQ(2, Layout(1).windows.at(0).zorder) << "on top";
    EXPECT_EQ("", shown());
    EXPECT_TRUE(Editor()->IsModified());
}

}  // namespace
