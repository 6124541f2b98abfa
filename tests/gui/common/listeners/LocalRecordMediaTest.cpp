// The local recorder with the real media components behind it: the real-stream
// component opens cameras through the SDK (the platform simulator answers the
// media URL, GStreamer's RTSP server sends colour bars), the record component
// writes the files, and ffprobe reads them back.
#include "../GuiTestSupport.h"

#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/GetGroupMsg.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/media/CDBHandler.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/CRecordAccess.h"
#include "client/media/RealStreamEvents.h"
#include "gui/common/listeners/QLocalRecord.h"
#include "gui/common/listeners/QRealStreamListener.h"
#include "net/socket/SocketTestUtil.h"
#include "platformsim/PlatformSim.h"
#include "support/Process.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

using GXM::QLocalRecord;
using realstream_test::Event;

const char* const kCamera = "DEV1$1$0$1";

// Takes the data of a stream whose pictures do not matter, where a test looks just at how the
// opening ends.
int NoData(int, int, const char*, int, const unsigned char*, int, void*)
{
    return 0;
}

// GStreamer's RTSP server with colour bars as H.264 in TS over RTP, on a port of its own.
class LiveServer {
public:
    // Starts the server, waits up to a minute for the port it names, and then connects once. It
    // reports success only if that connection was accepted, so a test does not begin before the
    // server can be reached.
    bool Start()
    {
        m_process = std::make_unique<kva_test::Process>();
        // Port 0: the server takes one itself and names it.
        if (!m_process->Start({"/usr/bin/python3",
                               std::string(KVA_SOURCE_DIR) + "/tests/client/media/ts_rtsp_server.py", "0"}))
            return false;
        // A value of 0 or less means that no port was named, and then no connection is tried.
        m_nPort = m_process->WaitForListening(60000);
        const int fd = m_nPort > 0 ? socktest::RawConnect(m_nPort) : -1;
        if (fd >= 0)
            close(fd);
        return fd >= 0;
    }
    // Usable only after Start, because the port is 0 until then.
    std::string Url() const { return "rtsp://127.0.0.1:" + std::to_string(m_nPort) + "/live"; }

private:
    std::unique_ptr<kva_test::Process> m_process;
    int m_nPort = 0;
};

// The (id, result) pairs a recorder's sgnRecordResult carried.
std::vector<std::pair<int, int>> Results(const QSignalSpy& spy)
{
    // The pairs keep the order of the signals, so comparing the whole list also catches a missing,
    // doubled or foreign result. In these tests 0 means that writing began, 1 that it could not
    // start, 2 that it was stopped and 3 that the stop failed.
    std::vector<std::pair<int, int>> out;
    for (const QList<QVariant>& args : spy)
        out.emplace_back(args.at(0).toInt(), args.at(1).toInt());
    return out;
}

// The largest file under the folder, or "" when there is none.
QString LargestFile(const QString& strFolder, qint64* pSize = nullptr)
{
    QString strBest;
    // Starting at -1 lets a file of 0 bytes count as found, and leaves -1 as the size when the
    // folder holds no file.
    qint64 nBest = -1;
    QDirIterator it(strFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().size() > nBest) {
            nBest = it.fileInfo().size();
            strBest = it.filePath();
        }
    }
    if (pSize != nullptr)
        *pSize = nBest;
    return strBest;
}

// A record component that answers every new record session with an error
// code of its own (neither 0 nor -1).
class ErrorCodeRecordAccess : public GXM::CRecordAccess {
public:
    // A recorder that compared the answer with -1 alone would take this -2 for a valid session.
    int CreateRecordSession(int, const char*, const char*, int, int, bool) override { return -2; }
};

// Builds the whole chain for a recording. The simulator accepts the login and names the RTSP
// server's address, the SDK entity connects to it, and the stream, device and record components
// work on that entity or with each other. The recorders under test sit on top and are made by the
// tests themselves.
class LocalRecordMedia : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Start()) << "GStreamer's RTSP server starts";
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "admin");
        m_sim.SetDigest(false);
        // The simulator gives this address out when a camera is opened, so a test can send later
        // streams elsewhere by setting another one.
        m_sim.SetMediaUrl(m_server.Url());
        m_entity = std::make_unique<RWSdk::RWSDKEntityImpl>(1, &RWSdk::GetDefaultModuleFactory());
        ASSERT_EQ(0, m_entity->Init());
        rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
        m_pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        ASSERT_NE(nullptr, m_pGeneral);
        ASSERT_EQ(0, m_pGeneral->AddCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log));
        // PreLogin and Login just send a request and return its sequence number. The answer
        // arrives through the callback registered above, so each step waits for its own answer
        // before the next one starts.
        const int nPre = m_pGeneral->PreLogin("127.0.0.1", m_sim.Port(), "admin");
        ASSERT_GT(nPre, 0);
        m_log.WaitSeq(nPre);
        const int nSeq = m_pGeneral->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1);
        ASSERT_GT(nSeq, 0);
        ASSERT_EQ(0, m_log.WaitSeq(nSeq).result);

        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_EQ(0, m_stream.AddListen(&m_events, -1));
        ASSERT_EQ(0, m_info.SetIRWSDKEntity(m_entity.get()));
        RWSdk::GetGroupMsg answer;
        answer.m_nKind = 1;
        // The answer is handed to the callback directly instead of being requested. WaitIdle then
        // holds the set-up until the worker has dealt with it, so the record component does not
        // get the device data half loaded.
        GXM::CDeviceInfo::RWSDKCallback(0, &answer, &m_info.Worker());
        m_info.Worker().WaitIdle();
        // The database is opened in the test's own folder before the record component is given it.
        ASSERT_EQ(0, m_db.Open(m_dir.path().toUtf8().constData(), "server1"));
        ASSERT_EQ(0, m_access.SetDBHandler(&m_db));
        ASSERT_EQ(0, m_access.SetDevInfoComponent(&m_info));
    }
    // Takes the chain down from the top: recorders, then components, then the SDK entity they were
    // built on, and the simulator last. Each layer is still there while the one above it lets go.
    void TearDown() override
    {
        // As an owner does before it lets the components go.
        for (const std::unique_ptr<QLocalRecord>& pRecorder : m_recorders)
            pRecorder->DetachComponents();
        m_recorders.clear();
        m_stream.DetachComponent();
        m_access.DetachComponent();
        m_info.UnInit();
        // GoogleTest calls TearDown even when an assertion ended SetUp early, so the pointer may
        // still be null here.
        if (m_pGeneral != nullptr)
            m_pGeneral->DelCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log);
        m_entity.reset();
        m_sim.Stop();
        // Problems the simulator noted would otherwise pass unseen, so each one fails the test.
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    // A recorder without components, detached before they go.
    QLocalRecord* NewRecorder()
    {
        // The fixture owns the recorder. The pointer returned stays valid when the vector grows,
        // because just the unique_ptr moves.
        m_recorders.push_back(std::make_unique<QLocalRecord>());
        return m_recorders.back().get();
    }
    QLocalRecord* MakeRecorder()
    {
        // Gives the recorder both components that a recording needs. A test that wants one of them
        // missing or replaced starts from NewRecorder.
        QLocalRecord* pRecorder = NewRecorder();
        EXPECT_EQ(pRecorder->SetRecordAccessComponent(&m_access), 0);
        EXPECT_EQ(pRecorder->SetRealStreamComponent(&m_stream), 0);
        return pRecorder;
    }
    QString Folder(const QString& strName)
    {
        const QString strPath = m_dir.path() + "/" + strName;
        QDir().mkpath(strPath);
        return strPath;
    }
    // What ffprobe reads in the file's first video stream: "codec,width,height".
    static std::string Probe(const QString& strFile)
    {
        std::string out;
        if (kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                                  "stream=codec_name,width,height", "-of", "csv=p=0", strFile.toStdString()},
                                 &out) != 0)
            return "ffprobe failed";
        // Cuts the line end, so "h264,320,240" can be compared as it is. For empty output
        // find_last_not_of gives npos, and adding 1 wraps to 0, which leaves an empty string.
        return out.substr(0, out.find_last_not_of("\r\n") + 1);
    }

    QTemporaryDir m_dir;
    LiveServer m_server;
    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::IRWSDKGeneral* m_pGeneral = nullptr;
    rwsdktest::AnswerLog m_log;
    realstream_test::EventLog m_events;
    // A member and not a local of the test, because no test takes it off the stream component's
    // listeners again. It is declared before m_stream and so is destroyed after it.
    realstream_test::EventLog m_own;
    GXM::CRealStreamOperation m_stream;
    GXM::CDeviceInfoOper m_info;
    GXM::CDBHandler m_db;
    GXM::CRecordAccess m_access;
    std::vector<std::unique_ptr<QLocalRecord>> m_recorders;
};

TEST_F(LocalRecordMedia, EachRecorderGetsItsOwnRecordingsResults)
{
    QLocalRecord* pFirst = MakeRecorder();
    QLocalRecord* pSecond = MakeRecorder();
    // The recorders share one stream component, and this key tells their streams apart.
    EXPECT_NE(pFirst->CallbackKey(), pSecond->CallbackKey());
    GXM::CRecordAccess other;
    GXM::QRecordAccessListener* pAdapter = pFirst->RecordAdapter();
    // A second component is answered with 0 but not taken over. The unchanged adapter shows it,
    // and the recordings below run through m_access.
    EXPECT_EQ(pFirst->SetRecordAccessComponent(&other), 0) << "the first component stays";
    EXPECT_EQ(pFirst->RecordAdapter(), pAdapter);

    QSignalSpy first(pFirst, &QLocalRecord::sgnRecordResult);
    QSignalSpy second(pSecond, &QLocalRecord::sgnRecordResult);
    // One folder has a name outside ASCII, so the path must survive the way through the components
    // down to the file.
    const QString strFirstDir = Folder(QString::fromUtf8("\xe5\xbd\x95\xe5\x83\x8f"));
    const QString strSecondDir = Folder("second");
    // StartRecord returns the stream's session as the recording's id. Whether writing began is
    // told later by sgnRecordResult, once the event loop runs.
    const int nFirst = pFirst->StartRecord(kCamera, 0, 1, strFirstDir, 0);
    const int nSecond = pSecond->StartRecord(kCamera, 0, 1, strSecondDir, 0);
    ASSERT_GT(nFirst, 0);
    ASSERT_GT(nSecond, 0);
    EXPECT_NE(nFirst, nSecond);
    ASSERT_TRUE(guitest::WaitFor([&] { return first.count() >= 1 && second.count() >= 1; }, 60000));
    // Both recordings grow while their writing runs.
    ASSERT_TRUE(guitest::WaitFor(
        [&] {
            qint64 nA = 0;
            qint64 nB = 0;
            LargestFile(strFirstDir, &nA);
            LargestFile(strSecondDir, &nB);
            // Waiting for more than 60000 bytes in both folders shows that the two recordings run
            // side by side, and leaves ffprobe enough to read.
            return nA > 60000 && nB > 60000;
        },
        60000));
    using Pairs = std::vector<std::pair<int, int>>;
    // Exactly one result each, with the recorder's own id: the other recording's start must not
    // show up here.
    EXPECT_EQ(Results(first), (Pairs{{nFirst, 0}}));
    EXPECT_EQ(Results(second), (Pairs{{nSecond, 0}}));

    EXPECT_EQ(pFirst->StopRecord(nFirst), 0);
    EXPECT_EQ(pFirst->StopRecord(nFirst), -1) << "a stopped recording is not known any more";
    // The second stop returned -1 without a signal, so there are two results and not three.
    EXPECT_EQ(Results(first), (Pairs{{nFirst, 0}, {nFirst, 2}}));
    // An id is known just to the recorder that started it, and the refused stop must leave the
    // second recording running.
    EXPECT_EQ(pSecond->StopRecord(nFirst), -1) << "the other recorder's recording";
    EXPECT_EQ(pSecond->StopRecord(nSecond), 0);
    EXPECT_EQ(Results(second), (Pairs{{nSecond, 0}, {nSecond, 2}}));
    EXPECT_EQ(pFirst->RecordingCount() + pSecond->RecordingCount(), 0);
    // Stopping a recording must also close the stream that was opened for it. The loop waits for
    // the close event of both sessions.
    for (int nSession : {nFirst, nSecond})
        EXPECT_TRUE(m_events.WaitFor("close", [&](const Event& e) { return e.session == nSession; }))
            << "stream " << nSession << " is closed";

    for (const QString& strFolder : {strFirstDir, strSecondDir}) {
        const QString strFile = LargestFile(strFolder);
        ASSERT_FALSE(strFile.isEmpty()) << strFolder.toStdString();
        // The size is that of the server's colour bars, so the file holds the picture that was
        // sent.
        EXPECT_EQ(Probe(strFile), "h264,320,240") << strFile.toStdString();
    }
}

TEST_F(LocalRecordMedia, TheRecordComponentsResultsNameTheRecordingsStream)
{
    // The limit is set on the shared record component before the recording starts.
    ASSERT_EQ(m_access.SetRecordTime(1), 0);
    QLocalRecord* pOwner = MakeRecorder();
    QLocalRecord* pBystander = MakeRecorder();
    QSignalSpy results(pOwner, &QLocalRecord::sgnRecordResult);
    QSignalSpy owner(pOwner, &QLocalRecord::sgnStopRecord);
    // Both recorders listen to the same record component, so the bystander hears of a recording it
    // never started.
    QSignalSpy bystander(pBystander, &QLocalRecord::sgnStopRecord);
    const int nSession = pOwner->StartRecord(kCamera, 0, 1, Folder("limit"), 0);
    ASSERT_GT(nSession, 0);
    // The time limit ends the writing; the component tells every listener.
    ASSERT_TRUE(guitest::WaitFor([&] { return owner.count() >= 1 && bystander.count() >= 1; }, 60000));
    EXPECT_EQ(results.value(0).value(1).toInt(), 0) << "writing had begun";
    // The component speaks of its record session. The recorder that holds it translates this into
    // the stream's id, the number its own caller knows.
    EXPECT_EQ(owner.at(0).at(0).toUInt(), unsigned(nSession));
    EXPECT_EQ(owner.at(0).at(1).value<GXM::Enum_Record_info>(), GXM::Record_Info_TimeLimit);
    EXPECT_EQ(bystander.at(0).at(0).toUInt(), 0u) << "a record session the recorder does not hold";
    EXPECT_EQ(bystander.at(0).at(1).value<GXM::Enum_Record_info>(), GXM::Record_Info_TimeLimit);
    // The end of the writing does not remove the recording. It stays until the owner calls
    // StopRecord, which is still expected to succeed and to report 2.
    EXPECT_EQ(pOwner->RecordingCount(), 1) << "the owner answers with a stop";
    EXPECT_EQ(pOwner->StopRecord(nSession), 0);
    EXPECT_EQ(results.last().at(1).toInt(), 2);
}

TEST_F(LocalRecordMedia, FailuresAreReportedAndNothingIsLeftOpen)
{
    QLocalRecord* pRecorder = NewRecorder();
    QSignalSpy results(pRecorder, &QLocalRecord::sgnRecordResult);
    ASSERT_EQ(pRecorder->SetRealStreamComponent(&m_stream), 0);
    EXPECT_EQ(pRecorder->SetRecordAccessComponent(nullptr), -1);
    // A start that fails at once returns 0. A recording's id is greater than 0, so the two cannot
    // be confused.
    EXPECT_EQ(pRecorder->StartRecord(kCamera, 0, 1, Folder("none"), 0), 0) << "no record component";
    ASSERT_EQ(pRecorder->SetRecordAccessComponent(&m_access), 0);
    // The streams opened under the recorder's callback state.
    realstream_test::EventLog& own = m_own;
    ASSERT_EQ(0, m_stream.AddListen(&own, pRecorder->CallbackKey()));

    // No file can be made under a plain file: the stream opened for it is closed again.
    QFile plain(m_dir.path() + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(pRecorder->StartRecord(kCamera, 0, 1, m_dir.path() + "/plain/sub", 0), 0);
    ASSERT_TRUE(own.WaitFor("close"));
    EXPECT_EQ(pRecorder->RecordingCount(), 0);

    // The record session is gone before the first data: writing cannot start, and then not stop.
    const int nLost = pRecorder->StartRecord(kCamera, 0, 1, Folder("lost"), 0);
    ASSERT_GT(nLost, 0);
    // The recorder's id names the stream, so the record session behind it has to be looked up
    // before it can be stopped at the component.
    const int nRecord = pRecorder->RecordSessionOf(nLost);
    ASSERT_GT(nRecord, 0);
    // Ends the session behind the recorder's back. The recorder finds out when it tries to write
    // the first data, and reports 1.
    EXPECT_EQ(m_access.StopRecordSession(nRecord), 0);
    ASSERT_TRUE(guitest::WaitFor([&] { return results.count() >= 1; }, 60000));
    EXPECT_EQ(Results(results), (std::vector<std::pair<int, int>>{{nLost, 1}}));
    EXPECT_EQ(pRecorder->StopRecord(nLost), -1);
    // The recording is still known here, so the failed stop is reported as 3. An unknown id
    // returns -1 without any signal, as the first test shows.
    EXPECT_EQ(results.last().at(1).toInt(), 3);
    EXPECT_EQ(pRecorder->RecordingCount(), 1) << "a failed stop keeps the recording";

    // Streams that cannot be opened: the recorder's own is reported once, another receiver's not at all.
    results.clear();
    // Both are declared before the connection because the lambda refers to them. nOther gets its
    // value later and is compared when the notice is delivered.
    int nOther = 0;
    int nOtherSeen = 0;
    // Queued after the recorder's own slot for the same notice, so it runs after it.
    QObject::connect(pRecorder->StreamAdapter(), &GXM::QRealStreamListener::SgnGetStreamResult, pRecorder,
                     [&](int, long nSession, long) { nOtherSeen += nSession == nOther; });
    // Has to live until both failures are in, since the address below uses its port.
    const socktest::RefusingPort closed;
    m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(closed.Port()) + "/live");
    // Opened at the component itself and not through the recorder, so the recorder hears of a
    // failure that is not its own.
    nOther = m_stream.GetStream(kCamera, 0, NoData, nullptr, 5, false);
    ASSERT_GT(nOther, 0);
    // The id is valid although the stream will fail, because the failure becomes known after the
    // call has returned.
    const int nFailed = pRecorder->StartRecord(kCamera, 0, 1, Folder("failed"), 0);
    ASSERT_GT(nFailed, 0);
    ASSERT_TRUE(own.WaitFor("get", [&](const Event& e) { return e.session == nFailed; }));
    for (const Event& e : own.Of("get"))
        if (e.session == nFailed) {
            EXPECT_NE(e.result, 0) << "the stream cannot be played";
        }
    // Waiting for the other stream's notice matters: without it a missing report could simply mean
    // that the notice had not come yet.
    ASSERT_TRUE(guitest::WaitFor([&] { return results.count() >= 1 && nOtherSeen >= 1; }, 60000));
    EXPECT_EQ(Results(results), (std::vector<std::pair<int, int>>{{nFailed, 1}}));
    // The failed recording is still held until it is stopped, and that stop succeeds.
    EXPECT_EQ(pRecorder->StopRecord(nFailed), 0);
    EXPECT_GT(m_stream.CloseStream(nOther), 0);
}

TEST_F(LocalRecordMedia, AnyNegativeRecordSessionIsRefusedAndItsStreamClosed)
{
    ErrorCodeRecordAccess refusing;
    QLocalRecord* pRecorder = NewRecorder();
    QSignalSpy results(pRecorder, &QLocalRecord::sgnRecordResult);
    ASSERT_EQ(pRecorder->SetRealStreamComponent(&m_stream), 0);
    ASSERT_EQ(pRecorder->SetRecordAccessComponent(&refusing), 0);
    ASSERT_EQ(0, m_stream.AddListen(&m_own, pRecorder->CallbackKey()));
    // The refusal comes while StartRecord is still running, so it is told by the 0 it returns.
    // That is why no result signal is expected below.
    EXPECT_EQ(pRecorder->StartRecord(kCamera, 0, 1, Folder("refused"), 0), 0);
    EXPECT_EQ(pRecorder->RecordingCount(), 0);
    ASSERT_TRUE(m_own.WaitFor("close")) << "the stream opened for it is closed again";
    EXPECT_EQ(results.count(), 0);
    // The refusing component is a local of this test and is gone before TearDown runs, so the
    // recorder has to let go of it here.
    pRecorder->DetachComponents();
}

}  // namespace
