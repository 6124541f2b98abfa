// A live cell's talk, local recording and platform recording with the real
// components behind them: the real live-stream component plays GStreamer's
// bars from the platform simulator's RTSP address, the talk component and the
// extra facade speak to an SDK entity whose modules are stand-ins, the record
// component writes files that ffprobe reads.
#include <gtest/gtest.h>

#include "Boxes.h"
#include "GridFixture.h"
#include "LivePeers.h"
#include "LiveTestSupport.h"
#include "LogLines.h"
#include "Module/FacadeEnv.h"
#include "SimLoginTest.h"
#include "Src/IRWSDKEntity.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/GeneralRightMsg.h"
#include "Src/msg/TalkMsg.h"
#include "audio/AudioBackend.h"
#include "audio/WavFileBackend.h"
#include "client/components/COprLogHandle.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/media/CDBHandler.h"
#include "client/media/CRecordAccess.h"
#include "client/media/CTalkStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/QTalkAudioSettings.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/liveview/QRealMonitorWndBtnMgr.h"
#include "support/Process.h"
#include "support/UserFolders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using GXM::QRealMonitorWnd;
namespace Grid = GXM::Grid;

// DEV1's cameras carry the talk right (0x4000), DEV2's do not.
const char* kOrg =
    R"(<Organization><Department coding="001"><Device id="DEV1"/><Device id="DEV2"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="100000000000001"/>
    <Channel id="DEV1$1$0$1" name="cam1" channelType="1" rights="100000000000001"/>
  </UnitNodes></Device>
  <Device id="DEV2" name="dev2" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV2$1$0$0" name="cam0" channelType="1" rights="1"/>
  </UnitNodes></Device>
</Devices></Organization>)";

// An entity that hides some of the facades of the real one.
class MaskedEntity : public RWSdk::IRWSDKEntity {
public:
    // Keeps a reference to the real entity, which must outlive this one. The hidden list holds
    // function module ids.
    MaskedEntity(RWSdk::IRWSDKEntity& real, std::vector<int> hidden)
        : m_real(real), m_hidden(std::move(hidden))
    {
    }
    // Answers success without passing the call on, so a masked entity cannot start or stop the
    // real one that the environment owns.
    int Init() override { return 0; }
    int UnInit() override { return 0; }
    RWSdk::IRWSDKFuncBase* GetFuncMdl(int nFunc) override
    {
        return std::find(m_hidden.begin(), m_hidden.end(), nFunc) != m_hidden.end()
                   ? nullptr
                   : m_real.GetFuncMdl(nFunc);
    }
    int SetOptions(int, int, int, int) override { return 0; }
    void SetFlag(bool) override {}
    int SetDevInfoCompress(int) override { return 0; }
    // Passed on, so that sequence numbers keep coming from the one real entity.
    int NewSequence() override { return m_real.NewSequence(); }

private:
    RWSdk::IRWSDKEntity& m_real;
    std::vector<int> m_hidden;
};

// Whether the file's H.264 holds a sequence parameter set and a key picture
// after it: where a reader can begin. The cameras here share one encoder, so
// a recording joins mid group and begins with pictures no reader can decode.
bool HoldsKeyFrame(const QString& strFile)
{
    QFile file(strFile);
    // A file that cannot be opened counts as one without a key frame, and the polling caller
    // simply tries again.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // The length is given because the pattern begins with zero bytes: read as a plain C string it
    // would be empty.
    const QByteArray start("\0\0\1", 3);
    bool bParameters = false;
    // The bound on at + 3 keeps the read of the header byte inside the data when a start code ends
    // the file, which can happen while it is still being written. A four-byte start code is found
    // too, as it ends in these three bytes.
    for (int at = bytes.indexOf(start); at >= 0 && at + 3 < bytes.size(); at = bytes.indexOf(start, at + 3)) {
        // The low five bits are the NAL unit type: 0x67 gives 7, a sequence parameter set, and
        // 0x65 gives 5, a slice of a key picture.
        const int nType = bytes[at + 3] & 0x1f;
        // The order matters: with the types 5, 7, 5 the first 5 is passed over and the second one
        // returns true.
        if (nType == 7)
            bParameters = true;
        else if (nType == 5 && bParameters)
            return true;
    }
    return false;
}

class CellMedia : public live_test::LivePeersTest<CellMedia> {
public:
    static std::string Organisation() { return kOrg; }
    static std::vector<live_test::LivePeers::Server> Servers() { return {{false}}; }

protected:
    void SetUp() override
    {
        // The backend is global and is set before any component starts, so sound comes from a tone
        // file and is played into the test's folder. TearDown takes it back last.
        zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>(
            live_test::MediaPath("tone1k_8k.wav"), m_dir.path().toStdString() + "/played.wav", false));
        ASSERT_NO_FATAL_FAILURE(LivePeersTest::SetUp());

        // Talk, platform recording and the operation log speak to the stand-in modules.
        m_env.SetLoggedIn(true);
        // Borrowed from m_env, which keeps owning it.
        RWSdk::RWSDKEntityImpl* pEntity = m_env.m_entity.get();
        ASSERT_NO_FATAL_FAILURE(gui_test::LoadOrganisation(pEntity, kOrg));
        // The database lies in the test's own folder and is open before the record component gets
        // it.
        ASSERT_EQ(0, m_db.Open(m_dir.path().toUtf8().constData(), "server1"));
        ASSERT_EQ(0, m_access.SetDBHandler(&m_db));
        ASSERT_EQ(0, m_access.SetDevInfoComponent(&m_info));
        ASSERT_EQ(0, m_talk.Init(pEntity));

        ASSERT_NO_FATAL_FAILURE(
            grid_test::MakeGrid(m_pWnd, m_dir.path(), 4, 4, &m_stream, m_render, &m_info));
        // The window is given pointers to members of this fixture. They have to stay usable until
        // CloseGrid has run.
        ASSERT_EQ(m_pWnd->SetRecordComponent(&m_access), 0);
        ASSERT_EQ(m_pWnd->SetTalkComponent(&m_talk), 0);
        ASSERT_EQ(m_pWnd->SetRWSDKEntity(pEntity), 0);
        ASSERT_TRUE(live_test::Show(*m_pWnd, 640, 480));
        // The spy starts here, so notices raised while the window was being set up are not in the
        // list.
        m_pNotices = std::make_unique<QSignalSpy>(m_pWnd.get(), &QRealMonitorWnd::sgnshowNotify);
        m_pBoxes = std::make_unique<page_test::Boxes>(*m_pWnd);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of use: the boxes refer to the window, the window uses
        // the talk and record components, and these go before the base.
        m_pBoxes.reset();
        grid_test::CloseGrid(m_pWnd);
        m_talk.DetachComponent();
        m_access.DetachComponent();
        LivePeersTest::TearDown();
        zaudio::SetAudioBackend(nullptr);
    }

    // A copy of the cell's record, or a default one if the cell cannot be read. Changing it does
    // nothing until it is handed back with SetWndInfo, so tests read, change and write back.
    Grid::WndInfo Cell(int n)
    {
        Grid::WndInfo info;
        m_pWnd->CopyCell(n, info);
        return info;
    }
    void OpenPlaying(int n, const QString& strChannel)
    {
        ASSERT_EQ(m_pWnd->OpenVideo(strChannel, 1, 1, n, true), 0);
        // Both the finished state and a frame on the surface are awaited, so that recording and
        // sound tests start from a stream that really delivers.
        ASSERT_TRUE(live_test::WaitFor([&] {
            GXM::QCellVideoSurface* pSurface = m_pWnd->CellSurface(n);
            return Cell(n).nVideoState == Grid::OpenVideo_Result_Complete && pSurface != nullptr &&
                   pSurface->HasFrame();
        })) << "cell "
            << n << " plays";
    }
    // A cell that holds a channel as playing, without a stream behind it.
    void MarkPlaying(int n, const QString& strChannel, int nStreamType = 1)
    {
        // Starts from the present record, so the fields not set below keep their values. This is
        // enough for talk and platform recording, which look at the channel and state; local
        // recording and sound tests use OpenPlaying.
        Grid::WndInfo info = Cell(n);
        info.strChannelId = strChannel;
        info.nVideoState = Grid::OpenVideo_Result_Complete;
        info.nStreamType = nStreamType;
        ASSERT_EQ(m_pWnd->SetWndInfo(n, &info), 0);
    }
    // The first argument of each notice, oldest first. The list grows until a test clears the spy.
    QStringList Notices() const
    {
        QStringList out;
        for (const QList<QVariant>& args : *m_pNotices)
            out << args.at(0).toString();
        return out;
    }
    // Looks through all notices so far, so a text already shown earlier satisfies it at once.
    // Clear the spy first when the same text is expected again.
    bool WaitNotice(const QString& strText)
    {
        return live_test::WaitFor([&] { return Notices().contains(strText); });
    }
    // Recording commands and operation log entries arrive at this module, talk commands at
    // Transit().
    rwsdktest::StandInModule* Cms() { return m_env.Module(RWSdk::RWSDK_MDL_CMS); }
    rwsdktest::StandInModule* Transit() { return m_env.Module(RWSdk::RWSDK_MDL_TRANSIT); }
    size_t CountOf(rwsdktest::StandInModule* pModule, int nType)
    {
        size_t n = 0;
        for (const rwsdktest::Received& r : pModule->All())
            n += r.typeId == nType;
        return n;
    }
    // What reached a stand-in of one type, once the count stops short of nAtLeast no more.
    size_t SentOf(rwsdktest::StandInModule* pModule, int nType, size_t nAtLeast = 0)
    {
        // The result of the wait is not used: the caller compares the returned count, which also
        // shows requests too many. With nAtLeast 0 the condition holds from the start, so the
        // count is that of the moment.
        live_test::WaitFor([&] { return CountOf(pModule, nType) >= nAtLeast; }, 5000);
        return CountOf(pModule, nType);
    }

    // First of the members and so destroyed last: the database, the recordings and the played
    // sound lie in it.
    QTemporaryDir m_dir;
    rwsdktest::FacadeEnv m_env;
    GXM::CDBHandler m_db;
    GXM::CRecordAccess m_access;
    GXM::CTalkStreamOperation m_talk;
    // Connected only by the operation log test, which also detaches it itself.
    GXM::COprLogHandle m_oprLog;
    // Declared after the components it points to, so it is destroyed before them.
    std::unique_ptr<QRealMonitorWnd> m_pWnd;
    std::unique_ptr<QSignalSpy> m_pNotices;
    std::unique_ptr<page_test::Boxes> m_pBoxes;
};

TEST_F(CellMedia, LocalRecordingWritesAFileThatFfprobeReads)
{
    OpenPlaying(0, "DEV1$1$0$0");
    EXPECT_EQ(m_pWnd->SwitchLocalRecord(3), -1) << "nothing plays in cell 3";
    ASSERT_EQ(m_pWnd->SwitchLocalRecord(0), 0);
    // The flag and the handle are set when the call returns. The notice follows later and is
    // waited for.
    ASSERT_EQ(Cell(0).byLocalRecord, 1);
    ASSERT_NE(Cell(0).nLocalRecordHandle, 0);
    ASSERT_TRUE(WaitNotice("Start Record Succeed"));
    // The recording asks for a stream of its own.
    ASSERT_TRUE(live_test::WaitFor([&] { return Requests() == 2; })) << Requests();
    // About two seconds of the stream reach the file, a key frame among them.
    ASSERT_TRUE(live_test::WaitFor([&] {
        // Each poll needs a new iterator, as one runs through the folder only once. The size is
        // tested first, so small files are not read and searched.
        QDirIterator it(m_dir.path() + "/Record", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (it.fileInfo().size() > 150000 && HoldsKeyFrame(it.filePath()))
                return true;
        }
        return false;
    })) << "the recording grows and holds a key frame";
    // Asked again after the file has grown: one request for the cell and one for the recording,
    // and none added since.
    EXPECT_EQ(Requests(), 2) << "the recording has one stream of its own";

    // The second press stops it.
    ASSERT_EQ(m_pWnd->SwitchLocalRecord(0), 0);
    EXPECT_EQ(Cell(0).byLocalRecord, 0);
    EXPECT_EQ(Cell(0).nLocalRecordHandle, 0);
    ASSERT_TRUE(WaitNotice("Stop Record Succeed"));
    EXPECT_TRUE(Peers().WaitOpenStreams(1))
        << "only the cell's own stream is left: " << Peers().OpenStreams();

    // Listed only after the recording has stopped and its stream is closed, so the file is no
    // longer growing.
    QStringList files;
    QDirIterator it(m_dir.path() + "/Record", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    ASSERT_EQ(files.size(), 1) << files.join(", ").toStdString();
    std::string out, errors;
    // The answer is one line with codec, width and height of the first video stream. Its errors
    // are collected apart, to be shown if the program fails.
    ASSERT_EQ(
        kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                              "stream=codec_name,width,height", "-of", "csv=p=0", files[0].toStdString()},
                             &out, &errors),
        0)
        << files[0].toStdString() << " (" << QFileInfo(files[0]).size() << " bytes): " << errors;
    // Drops the line end: for h264,320,240 and a newline the last other character is at 11, so 12
    // characters remain. With empty output npos + 1 wraps to 0 and the comparison fails on an
    // empty string without throwing.
    EXPECT_EQ(out.substr(0, out.find_last_not_of("\r\n") + 1), "h264,320,240") << files[0].toStdString();
}

TEST_F(CellMedia, ClosingACellStopsItsRecording)
{
    OpenPlaying(1, "DEV1$1$0$1");
    ASSERT_EQ(m_pWnd->SwitchLocalRecord(1), 0);
    ASSERT_TRUE(WaitNotice("Start Record Succeed"));
    // The cell's stream and the recording's, so that the zero after the close means both have
    // ended.
    EXPECT_TRUE(Peers().WaitOpenStreams(2)) << Peers().OpenStreams();
    // Record is not pressed a second time: the close alone has to clear the flag, end the second
    // stream and give the notice.
    ASSERT_EQ(m_pWnd->CloseVideoByWnd(1), 0);
    EXPECT_TRUE(Peers().WaitOpenStreams(0))
        << "the cell's stream and its recording's stream are closed: " << Peers().OpenStreams();
    EXPECT_EQ(Cell(1).byLocalRecord, 0);
    EXPECT_TRUE(WaitNotice("Stop Record Succeed"));
}

// Opening a channel and a cell's local recording reach the platform's operation log, each in its
// category.
TEST_F(CellMedia, OpeningAndRecordingAreWrittenToTheOperationLog)
{
    ASSERT_EQ(0, m_oprLog.Init(m_env.m_entity.get()));
    // Connected before the cell is opened, as the opening itself has to be logged.
    ASSERT_EQ(0, m_pWnd->SetOprLogComponent(&m_oprLog));
    OpenPlaying(0, "DEV1$1$0$0");
    ASSERT_EQ(m_pWnd->SwitchLocalRecord(0), 0);
    ASSERT_TRUE(WaitNotice("Start Record Succeed"));
    ASSERT_EQ(m_pWnd->SwitchLocalRecord(0), 0);
    // Turns each log request into type, channel and message, for example 3 DEV1$1$0$0 Open Video.
    // Other messages to the same module are passed over.
    auto entries = [this] {
        QStringList out;
        for (const rwsdktest::Received& r : Cms()->All()) {
            auto* pSent = dynamic_cast<RWSdk::SaveOptLogMsg*>(r.Payload());
            if (r.typeId == RWSdk::RWSDK_CMD_SAVE_OPT_LOG && pSent != nullptr)
                out << QString("%1 %2 %3").arg(pSent->m_nType).arg(pSent->m_szChannelId, pSent->m_szMessage);
        }
        return out;
    };
    ASSERT_TRUE(live_test::WaitFor([&] { return entries().size() >= 3; }))
        << entries().join(", ").toStdString();
    // The whole list is compared, so the order counts and an entry too many fails as well.
    EXPECT_EQ(entries(), QStringList({"3 DEV1$1$0$0 Open Video", "7 DEV1$1$0$0 Record start!",
                                      "7 DEV1$1$0$0 Record stop!"}));
    // The cells are closed while the log component is still attached to its entity.
    m_pWnd->CloseAllVideo(0);
    m_oprLog.DetachComponent();
}

TEST_F(CellMedia, RecorderReportsOfUnknownHandlesChangeNothing)
{
    live_test::LogLines log;
    MarkPlaying(0, "DEV1$1$0$0");
    Grid::WndInfo info = Cell(0);
    // A made-up handle with no recorder behind it, so the test itself plays the recorder and calls
    // OnStopRecord.
    info.nLocalRecordHandle = 77;
    info.byLocalRecord = 1;
    ASSERT_EQ(m_pWnd->SetWndInfo(0, &info), 0);
    // No cell holds handle 78, so the flag of cell 0 stays and no notice appears.
    m_pWnd->OnStopRecord(78, 1);
    EXPECT_EQ(Cell(0).byLocalRecord, 1);
    EXPECT_TRUE(Notices().isEmpty());
    // One row for each report number: 1, 0 and 2 have their own notice and log line, while 9
    // stands for a number not known and gets a general notice with no log line checked.
    const struct {
        int nInfo;
        const char* pszNotice;
        const char* pszLog;  // null: none
    } rows[] = {
        {1, "Record can not be Written,Please check Disk",
         "***** QRealMonitorWnd::OnStopRecord Write File Err "},
        {0, "Record is Finished", "***** QRealMonitorWnd::OnStopRecord Record is Finished"},
        {2, "Record File Open Err", " ***** QRealMonitorWnd::OnStopRecord Read File Err "},
        {9, "Record Unkown Err", nullptr},
    };
    for (const auto& row : rows) {
        m_pNotices->clear();
        // The report of the row before has cleared the flag, so each row marks the recording
        // afresh.
        info = Cell(0);
        info.nLocalRecordHandle = 77;
        info.byLocalRecord = 1;
        ASSERT_EQ(m_pWnd->SetWndInfo(0, &info), 0);
        m_pWnd->OnStopRecord(77, row.nInfo);
        // value(0) gives an empty string when there is no notice, so a missing one fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(Notices().value(0), row.pszNotice) << row.nInfo;
        EXPECT_EQ(Cell(0).byLocalRecord, 0) << "the report stops the recording";
        if (row.pszLog != nullptr) {
            EXPECT_EQ(log.Count(wbl::DPrintLog::LEVEL_ERROR, row.pszLog), 1) << row.pszLog;
        }
    }
}

TEST_F(CellMedia, PlatformRecordingFollowsThePlatformsAnswers)
{
    live_test::LogLines log;
    // Cells 0 and 1 show the same channel, to see an answer reach both. Cell 2 differs by its
    // stream type 3.
    MarkPlaying(0, "DEV1$1$0$0");
    MarkPlaying(1, "DEV1$1$0$0");
    MarkPlaying(2, "DEV1$1$0$1", 3);

    // This stream type is turned down before anything is sent: the call fails, a notice says why
    // and the platform gets no request.
    EXPECT_EQ(m_pWnd->SwitchPlatformRecord(2), -1);
    EXPECT_EQ(Notices().value(0), "not support this stream");
    EXPECT_EQ(SentOf(Cms(), RWSdk::RWSDK_CMD_START_RECORD), 0u);

    struct Row {
        const char* pszCase;
        int nAnswer;
        int nType;
        const char* pszNotice;  // null: none
        bool bRecording;
    };
    // The rows build on each other and must keep their order. A press starts or stops according to
    // the flag the row before left: after the start the next press is a stop, and as the refused
    // stop also clears the flag, the press after it is a start again.
    const Row rows[] = {
        {"refused start", 1000547, RWSdk::RWSDK_CMD_START_RECORD,
         "STR_START_M_REC_FAILED_WITH: STR_REC_NO_DISK", false},
        {"unknown refusal", 42, RWSdk::RWSDK_CMD_START_RECORD, "Start Manual Record Failed", false},
        {"start", 0, RWSdk::RWSDK_CMD_START_RECORD, "Start Manual Record", true},
        {"refused stop", 1000565, RWSdk::RWSDK_CMD_STOP_RECORD,
         "Stop Manual Record Failed, other user record", false},
        {"start again", 0, RWSdk::RWSDK_CMD_START_RECORD, "Start Manual Record", true},
        {"stop", 0, RWSdk::RWSDK_CMD_STOP_RECORD, "Stop Manual Record", false},
    };
    size_t nSent[2] = {0, 0};
    for (const Row& row : rows) {
        m_pNotices->clear();
        Cms()->m_answer = row.nAnswer;
        ASSERT_EQ(m_pWnd->SwitchPlatformRecord(0), 0) << row.pszCase;
        const int nSlot = row.nType == RWSdk::RWSDK_CMD_START_RECORD ? 0 : 1;
        ++nSent[nSlot];
        ASSERT_EQ(SentOf(Cms(), row.nType, nSent[nSlot]), nSent[nSlot]) << row.pszCase;
        ASSERT_TRUE(WaitNotice(row.pszNotice)) << row.pszCase << ": " << Notices().join("|").toStdString();
        ASSERT_TRUE(live_test::WaitFor([&] { return Cell(0).byPlatformRecord == (row.bRecording ? 1 : 0); }))
            << row.pszCase;
        // Cell 1 is never pressed. It follows because it shows the same channel.
        EXPECT_EQ(Cell(1).byPlatformRecord, row.bRecording ? 1 : 0)
            << row.pszCase << ": every cell of the channel";
        EXPECT_EQ(m_pWnd->IsPlatformRecording("DEV1$1$0$0"), row.bRecording) << row.pszCase;
    }
    // Copied into a local, so the payload pointer below is not taken from a temporary list. The
    // first message is the refused start, as the press on cell 2 sent nothing.
    const std::vector<rwsdktest::Received> all = Cms()->All();
    auto* pStart = dynamic_cast<RWSdk::StartRecordMsg*>(all.front().Payload());
    ASSERT_NE(pStart, nullptr);
    EXPECT_STREQ(pStart->m_strChannelId.c_str(), "DEV1$1$0$0");
    EXPECT_EQ(pStart->m_nStreamType, 1);
    EXPECT_EQ(log.Count(wbl::DPrintLog::LEVEL_ERROR, "Start Manual Record Failed: 42"), 1)
        << "a refusal without a reason of its own goes to the log with its code";
}

// The platform's recording answers come through the extra facade, which the grid takes only behind the
// intelligent one.
TEST_F(CellMedia, WithoutTheIntelligentFacadeNeitherCallbackIsTaken)
{
    MarkPlaying(0, "DEV1$1$0$0");
    struct Row {
        const char* pszCase;
        std::vector<int> hidden;
    };
    // Each row hides just one facade, which shows that either of them missing is enough for the
    // entity to be refused.
    const Row rows[] = {
        {"no intelligent facade", {RWSdk::RWSDK_FUNC_MDL_INTELLIGENT}},
        {"no extra facade", {RWSdk::RWSDK_FUNC_MDL_EXTRA_M}},
    };
    for (const Row& row : rows) {
        MaskedEntity masked(*m_env.m_entity, row.hidden);
        EXPECT_EQ(m_pWnd->SetRWSDKEntity(&masked), -1) << row.pszCase;
        EXPECT_EQ(m_pWnd->SwitchPlatformRecord(0), 0) << row.pszCase;
        EXPECT_EQ(CountOf(Cms(), RWSdk::RWSDK_CMD_START_RECORD), 0u) << row.pszCase << ": nothing is asked";
    }
    // After two refusals a complete entity is still accepted, and the callback works.
    ASSERT_EQ(m_pWnd->SetRWSDKEntity(m_env.m_entity.get()), 0);
    Cms()->m_answer = 0;
    ASSERT_EQ(m_pWnd->SwitchPlatformRecord(0), 0);
    ASSERT_EQ(SentOf(Cms(), RWSdk::RWSDK_CMD_START_RECORD, 1), 1u);
    EXPECT_TRUE(WaitNotice("Start Manual Record")) << "the answer reaches the grid";
    // Taken apart, the grid keeps no component, entity or facade: nothing more is asked.
    m_pWnd->UnInit();
    EXPECT_EQ(m_pWnd->Render(), nullptr);
    EXPECT_EQ(m_pWnd->OprLogComponent(), nullptr);
    // Marked again, so that the press below meets a playing cell and is not turned down for an
    // empty one.
    MarkPlaying(0, "DEV1$1$0$0");
    // Messages of every type are counted, so any request at all after UnInit would show.
    const size_t nAsked = Cms()->All().size();
    EXPECT_EQ(m_pWnd->SwitchPlatformRecord(0), 0);
    EXPECT_EQ(Cms()->All().size(), nAsked) << "no request after the un-initialisation";
}

// A stream that fails under a recording cell, here the new stream of an exchange, stops the cell's
// recordings, its own and the platform's.
TEST_F(CellMedia, AFailedStreamStopsTheCellsRecordings)
{
    OpenPlaying(0, "DEV1$1$0$0");
    ASSERT_EQ(m_pWnd->SwitchLocalRecord(0), 0);
    ASSERT_TRUE(WaitNotice("Start Record Succeed"));
    Grid::WndInfo info = Cell(0);
    // Set by hand without a start request. The flag alone must be enough for the platform to be
    // asked to stop.
    info.byPlatformRecord = 1;
    ASSERT_EQ(m_pWnd->SetWndInfo(0, &info), 0);
    // The platform refuses the next request of the camera: its video is locked.
    Peers().Sim().RefuseVideo("DEV1$0", 555);
    // The call itself succeeds. The refusal comes later and shows only as the notice waited for
    // below.
    ASSERT_EQ(m_pWnd->ExchangeStream(0, 2), 0);
    ASSERT_TRUE(WaitNotice("Exchange Assist Stream Failed")) << Notices().join("|").toStdString();
    // Not waited for: when the failure notice can be seen, the local recording has to be over
    // already.
    EXPECT_EQ(Cell(0).byLocalRecord, 0);
    EXPECT_EQ(Cell(0).nLocalRecordHandle, 0);
    EXPECT_TRUE(WaitNotice("Stop Record Succeed"));
    EXPECT_EQ(SentOf(Cms(), RWSdk::RWSDK_CMD_STOP_RECORD, 1), 1u) << "the platform is asked to stop";
}

// A cell whose device talks already shows the talk once its stream is up.
TEST_F(CellMedia, ACellOfTheTalkingDeviceShowsTheTalkWhenItComesUp)
{
    MarkPlaying(0, "DEV1$1$0$0");
    MarkPlaying(3, "DEV1$1$0$1");
    // Stands before the dialog is accepted, as accepting it writes the talk parameters to the
    // user's settings file.
    kva_test::UserFolders folders;
    m_pBoxes->Services().AcceptTalkFormats(true);
    ASSERT_EQ(m_pWnd->SwitchTalk(0), 0);
    // The start result has marked the cells the device had then.
    ASSERT_TRUE(live_test::WaitFor([&] { return Cell(3).byTalkOn == 1; }));
    ASSERT_EQ(m_talk.GetTalkCamID(), "DEV1");
    // Opened only after the start result has been handled, so its mark can come only from the
    // stream coming up.
    OpenPlaying(1, "DEV1$1$0$1");
    EXPECT_EQ(Cell(1).byTalkOn, 1) << "the device of the cell talks";
    OpenPlaying(2, "DEV2$1$0$0");
    EXPECT_EQ(Cell(2).byTalkOn, 0) << "another device";
    // Pressing talk on the marked cell ends the talk, so none is running when the components are
    // detached.
    ASSERT_EQ(m_pWnd->SwitchTalk(0), 0);
    EXPECT_TRUE(live_test::WaitFor([&] { return m_talk.RunStatus() == 0; }));
}

// The strip's refresh over a cell first gives the render's single sound to the cell's own switch.
TEST_F(CellMedia, TheStripOverACellShowsTheSoundItReallyHas)
{
    // Both cells need real streams here, as the render's sound port is compared with the cell's
    // port.
    OpenPlaying(0, "DEV1$1$0$0");
    OpenPlaying(1, "DEV1$1$0$1");
    ASSERT_EQ(m_pWnd->SwitchSound(0), 0);
    // The cell's switch says on while the render plays another cell's sound.
    Grid::WndInfo info = Cell(1);
    // Written past SwitchSound, so both cells now say on while the render still plays cell 0.
    info.bySoundOn = 1;
    ASSERT_EQ(m_pWnd->SetWndInfo(1, &info), 0);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers before it returns, so the strip is already over cell 1 when it is
    // refreshed.
    QApplication::sendEvent(m_pWnd->SmartWnd()->Cell(1), &enter);
    auto* pBar = qobject_cast<GXM::QRealMonitorWndBtnMgr*>(m_pWnd->BtnMgr());
    ASSERT_NE(pBar, nullptr);
    ASSERT_EQ(pBar->UpdateBtnState(), 0);
    int nPort = 0;
    // Asked of the render itself, as the cells' flags are what was made to disagree.
    ASSERT_EQ(m_render.GetSoundPort(&nPort), 0);
    EXPECT_EQ(nPort, Cell(1).nPort) << "the sound is the cell's";
    EXPECT_EQ(Cell(0).bySoundOn, 0);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(pBar->Btn(GXM::QRealMonitorWndBtnMgr::BtnVoice))->isChecked());
}

TEST_F(CellMedia, AFailedStopOfAChannelNotRecordingShowsNothing)
{
    MarkPlaying(0, "DEV1$1$0$0");
    Grid::WndInfo info = Cell(0);
    // Set by hand, with no start sent before. In the table of platform answers the same code
    // 1000565 follows a real start and does show a notice; here it only clears the flag.
    info.byPlatformRecord = 1;
    ASSERT_EQ(m_pWnd->SetWndInfo(0, &info), 0);
    Cms()->m_answer = 1000565;
    ASSERT_EQ(m_pWnd->SwitchPlatformRecord(0), 0);
    ASSERT_EQ(SentOf(Cms(), RWSdk::RWSDK_CMD_STOP_RECORD, 1), 1u);
    ASSERT_TRUE(live_test::WaitFor([&] { return Cell(0).byPlatformRecord == 0; }));
    EXPECT_TRUE(Notices().isEmpty()) << Notices().join("|").toStdString();
    // An answer nobody asked for is ignored.
    RWSdk::StartRecordMsg stray;
    // No request carried this number, so the callback finds nothing to match the answer with and
    // gives -1. A null message gives the same.
    stray.m_nSequence = 99999;
    EXPECT_EQ(QRealMonitorWnd::ExtraCallback(0, &stray, m_pWnd.get()), -1);
    EXPECT_EQ(QRealMonitorWnd::ExtraCallback(0, nullptr, m_pWnd.get()), -1);
}

TEST_F(CellMedia, TalkStartsOnTheCellsDeviceAndRefusesConflicts)
{
    // Cells 0 and 1 belong to DEV1 and cell 2 to DEV2: one cell to press, one to see the mark
    // spread, one to stay out of it.
    MarkPlaying(0, "DEV1$1$0$0");
    MarkPlaying(1, "DEV1$1$0$1");
    MarkPlaying(2, "DEV2$1$0$0");
    EXPECT_TRUE(m_pWnd->CanTalk("DEV1$1$0$0"));
    EXPECT_FALSE(m_pWnd->CanTalk(""));

    // The transport dialog turned down: no talk, nothing kept.
    kva_test::UserFolders folders;
    m_pBoxes->Services().AcceptTalkFormats(false);
    // Turning the dialog down still returns 0, so the outcome is read from the cell's flag, the
    // talk's status and the missing settings file.
    ASSERT_EQ(m_pWnd->SwitchTalk(0), 0);
    EXPECT_EQ(m_pBoxes->Services().TalkRequests().size(), 1) << m_pBoxes->m_texts.join("|").toStdString();
    EXPECT_EQ(Cell(0).byTalkOn, 0);
    EXPECT_EQ(m_talk.RunStatus(), 0);
    EXPECT_FALSE(QFileInfo::exists(GXM::QTalkAudioSettings::File()));

    m_pBoxes->Services().AcceptTalkFormats(true);
    ASSERT_EQ(m_pWnd->SwitchTalk(0), 0);
    // The talk runs as soon as the call returns, while the marks on the cells wait for the
    // platform's start result.
    EXPECT_EQ(m_talk.RunStatus(), 1);
    {
        // The parameters chosen are kept for the next run's talks.
        int nType = -1, nBits = -1, nRate = -1;
        ASSERT_EQ(0, m_talk.GetDefaultMediaTran(&nType, &nBits, &nRate));
        QSettings kept(GXM::QTalkAudioSettings::File(), QSettings::IniFormat);
        EXPECT_EQ(nType, kept.value("TalkAudio/AudioType", -1).toInt());
        EXPECT_EQ(nBits, kept.value("TalkAudio/BitsPerSample", -1).toInt());
        EXPECT_EQ(nRate, kept.value("TalkAudio/SampleRate", -1).toInt());
    }
    // The start result marks every cell of the device.
    ASSERT_TRUE(live_test::WaitFor([&] { return Cell(1).byTalkOn == 1; }));
    EXPECT_EQ(m_talk.GetTalkCamID(), "DEV1") << "the talk is with the cell's device";
    EXPECT_EQ(Cell(0).byTalkOn, 1);
    EXPECT_EQ(Cell(2).byTalkOn, 0);
    // The request names the device and not the channel: the cell shows DEV1$1$0$0 and DEV1 is
    // sent.
    ASSERT_EQ(SentOf(Transit(), RWSdk::RWSDK_CMD_START_TALK_EX, 1), 1u);
    auto* pSent = dynamic_cast<RWSdk::StartTalkExMsg*>(Transit()->All().at(0).Payload());
    ASSERT_NE(pSent, nullptr);
    EXPECT_STREQ(pSent->m_szId, "DEV1");

    struct Row {
        const char* pszCase;
        int nWnd;
        const char* pszBox;
    };
    Grid::WndInfo info = Cell(1);
    // The mark is removed by hand, because a press on a marked cell would end the talk. Without it
    // the press asks for a new talk with the device that is talking already.
    info.byTalkOn = 0;
    ASSERT_EQ(m_pWnd->SetWndInfo(1, &info), 0);
    const Row rows[] = {
        {"another device", 2, "Other device is  talking!"},
        {"the talking device", 1, "device is talking!"},
    };
    for (const Row& row : rows) {
        m_pBoxes->m_texts.clear();
        // A refused talk returns 0 as well. Only the box and the unchanged flag tell it from a
        // started one.
        ASSERT_EQ(m_pWnd->SwitchTalk(row.nWnd), 0) << row.pszCase;
        EXPECT_EQ(m_pBoxes->m_texts, QStringList{row.pszBox}) << row.pszCase;
        EXPECT_EQ(Cell(row.nWnd).byTalkOn, 0) << row.pszCase;
    }
    m_pBoxes->m_texts.clear();
    EXPECT_EQ(m_pWnd->SwitchSound(0), -1) << "no sound while talking";
    EXPECT_EQ(m_pBoxes->m_texts, QStringList{"SoundTalking,can't open audio"});

    // Pressing talk on the talking cell ends it.
    ASSERT_EQ(m_pWnd->SwitchTalk(0), 0);
    EXPECT_TRUE(live_test::WaitFor([&] { return m_talk.RunStatus() == 0; }));
    EXPECT_EQ(Cell(0).byTalkOn, 0);
    EXPECT_EQ(SentOf(Transit(), RWSdk::RWSDK_CMD_STOP_TALK_EX, 1), 1u);
}

TEST_F(CellMedia, TalkNeedsTheRightAndNoOpenSound)
{
    // The rights are written as binary digits: DEV1's 100000000000001 has bits 14 and 0 set, which
    // is 0x4001 and holds 0x4000. DEV2's 1 has only bit 0, so talk is refused.
    MarkPlaying(2, "DEV2$1$0$0");
    ASSERT_EQ(m_pWnd->SwitchTalk(2), 0);
    EXPECT_EQ(m_pBoxes->m_texts, QStringList{"Device have not talk right!"});
    EXPECT_EQ(Cell(2).byTalkOn, 0);
    // The right is checked before the transport dialog, so the dialog is never asked for.
    EXPECT_EQ(m_pBoxes->Services().TalkRequests().size(), 0);

    OpenPlaying(0, "DEV1$1$0$0");
    // A real stream with its sound really on. DEV1 has the talk right, so the open sound is the
    // only thing in the way.
    ASSERT_EQ(m_pWnd->SwitchSound(0), 0);
    ASSERT_EQ(Cell(0).bySoundOn, 1);
    m_pBoxes->m_texts.clear();
    ASSERT_EQ(m_pWnd->SwitchTalk(0), 0);
    EXPECT_EQ(m_pBoxes->m_texts, QStringList{"Audio is open,can't open soundtalk!"});
    EXPECT_EQ(Cell(0).byTalkOn, 0);
    EXPECT_EQ(m_talk.RunStatus(), 0);
    // Neither press got as far as the platform.
    EXPECT_EQ(SentOf(Transit(), RWSdk::RWSDK_CMD_START_TALK_EX), 0u);
}

TEST_F(CellMedia, OpeningSoundOnASecondCellClosesTheFirst)
{
    OpenPlaying(0, "DEV1$1$0$0");
    OpenPlaying(1, "DEV1$1$0$1");
    ASSERT_EQ(m_pWnd->SwitchSound(0), 0);
    ASSERT_EQ(Cell(0).bySoundOn, 1);
    // The first sound is not switched off by hand: opening the second has to clear the flag of
    // cell 0 by itself.
    ASSERT_EQ(m_pWnd->SwitchSound(1), 0);
    EXPECT_EQ(Cell(1).bySoundOn, 1);
    EXPECT_EQ(Cell(0).bySoundOn, 0);
    int nPort = 0;
    // The flags could agree with each other and still be wrong, so the render is asked which port
    // it plays.
    ASSERT_EQ(m_render.GetSoundPort(&nPort), 0);
    EXPECT_EQ(nPort, Cell(1).nPort);
}

}  // namespace
