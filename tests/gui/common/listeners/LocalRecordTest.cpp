#include "../GuiTestSupport.h"

#include "gui/common/listeners/QLocalRecord.h"
#include "gui/common/listeners/QRealStreamListener.h"
#include "gui/common/listeners/QRecordAccessListener.h"
#include "gui/common/listeners/QTalkStreamListener.h"

#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <mutex>
#include <thread>

using namespace GXM;

namespace {
int DataSink(int, const uint8_t*, int, void*)
{
    return 0;
}

// The two media components as a recorder sees them: they answer as told and
// remember what they were asked, from any thread.
class FakeMedia : public IRealStreamComponent, public IRecordAccessComponent {
public:
    int AddListen(IRealStreamListener* pListener, int) override
    {
        m_pStreamListener = pListener;
        return 0;
    }
    int DeleteListen(IRealStreamListener*, int) override
    {
        m_pStreamListener = nullptr;
        return 0;
    }
    int GetStream(const char* szCameraId, int, StreamDataCallback pCallback, void* pUser, long nState,
                  int) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strCamera = szCameraId;
        m_nState = nState;
        m_bCallbackGiven = pCallback == &DataSink && pUser == static_cast<IRecordAccessComponent*>(this);
        return m_nNextStream;
    }
    int CloseStream(int nSession) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed.push_back(nSession);
        return 0;
    }
    int AddListener(IRecordAccessListen* pListener, int) override
    {
        m_pRecordListener = pListener;
        return 0;
    }
    int DelListener(IRecordAccessListen*) override
    {
        m_pRecordListener = nullptr;
        return 0;
    }
    StreamDataCallback GetDataCallback() override { return &DataSink; }
    int CreateRecordSession(int, const char*, const char* szFolder, int, int, int) override
    {
        m_strFolder = szFolder;
        return m_nNextRecord;
    }
    int StartRecordSession(int nRecord) override
    {
        m_nStarted = nRecord;
        return m_nStartResult;
    }
    int StopRecordSession(int nRecord) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped.push_back(nRecord);
        return m_nStopResult;
    }

    IRealStreamListener* m_pStreamListener = nullptr;
    IRecordAccessListen* m_pRecordListener = nullptr;
    std::mutex m_mutex;
    std::string m_strCamera;
    std::string m_strFolder;
    long m_nState = 0;
    bool m_bCallbackGiven = false;
    int m_nNextStream = 11;
    int m_nNextRecord = 501;
    std::atomic<int> m_nStarted{0};
    int m_nStartResult = 0;
    int m_nStopResult = 0;
    std::vector<int> m_closed;
    std::vector<int> m_stopped;
};
}  // namespace

class QLocalRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_recorder.SetRecordAccessComponent(&m_media), 0);
        ASSERT_EQ(m_recorder.SetRealStreamComponent(&m_media), 0);
        ASSERT_NE(m_media.m_pStreamListener, nullptr);
    }
    FakeMedia m_media;
    QLocalRecord m_recorder;
};

TEST_F(QLocalRecordTest, FirstDataOnTheComponentThreadStartsWriting)
{
    QSignalSpy results(&m_recorder, &QLocalRecord::sgnRecordResult);
    const int nSession = m_recorder.StartRecord(QString::fromUtf8("cam\xe4\xb8\x80"), 1, 2,
                                                QString::fromUtf8("/tmp/\xe5\xbd\x95"), 0);
    ASSERT_EQ(nSession, 11);
    EXPECT_EQ(m_media.m_strCamera, "cam\xe4\xb8\x80");
    EXPECT_EQ(m_media.m_strFolder, "/tmp/\xe5\xbd\x95");
    EXPECT_TRUE(m_media.m_bCallbackGiven);
    EXPECT_EQ(m_recorder.RecordingCount(), 1);
    std::atomic<bool> bOnGui{false};
    QObject::connect(&m_recorder, &QLocalRecord::sgnRecordResult, &m_recorder,
                     [&](int, int) { bOnGui = QThread::currentThread() == qApp->thread(); });
    IRealStreamListener* pListener = m_media.m_pStreamListener;
    const long nState = m_media.m_nState;
    std::thread worker([&]() {
        pListener->OnFirstStreamOccur(0, 99, nState);       // not ours: ignored
        pListener->OnFirstStreamOccur(0, nSession, 12345);  // another recorder's stream
        pListener->OnFirstStreamOccur(0, nSession, nState);
    });
    worker.join();
    ASSERT_TRUE(guitest::WaitFor([&]() { return results.count() == 1; }));
    EXPECT_EQ(results.at(0).at(0).toInt(), 11);
    EXPECT_EQ(results.at(0).at(1).toInt(), 0);
    EXPECT_EQ(m_media.m_nStarted.load(), 501);
    EXPECT_TRUE(bOnGui.load());
    EXPECT_EQ(m_recorder.StopRecord(11), 0);
    EXPECT_EQ(results.last().at(1).toInt(), 2);
    EXPECT_EQ(m_media.m_closed, std::vector<int>{11});
    EXPECT_EQ(m_recorder.StopRecord(11), -1);
    m_recorder.DetachComponents();
    EXPECT_EQ(m_media.m_pStreamListener, nullptr);
    EXPECT_EQ(m_media.m_pRecordListener, nullptr);
}

TEST_F(QLocalRecordTest, FailuresAreReportedAndNothingIsLeftOpen)
{
    QSignalSpy results(&m_recorder, &QLocalRecord::sgnRecordResult);
    m_media.m_nNextStream = 0;
    EXPECT_EQ(m_recorder.StartRecord("cam", 1, 2, "/tmp", 0), 0);
    m_media.m_nNextStream = 12;
    m_media.m_nNextRecord = -1;
    EXPECT_EQ(m_recorder.StartRecord("cam", 1, 2, "/tmp", 0), 0);
    EXPECT_EQ(m_media.m_closed, std::vector<int>{12});  // the stream opened for it is closed again
    EXPECT_EQ(m_recorder.RecordingCount(), 0);
    m_media.m_nNextRecord = 502;
    ASSERT_EQ(m_recorder.StartRecord("cam", 1, 2, "/tmp", 0), 12);
    const long nState = m_media.m_nState;
    m_media.m_pStreamListener->OnGetStreamResult(7, 12, nState);
    ASSERT_EQ(results.count(), 1);
    EXPECT_EQ(results.at(0).at(1).toInt(), 1);
    m_media.m_nStartResult = -1;
    m_media.m_pStreamListener->OnFirstStreamOccur(0, 12, nState);
    EXPECT_EQ(results.last().at(1).toInt(), 1);
    EXPECT_EQ(m_media.m_stopped, std::vector<int>{502});
    m_media.m_nStopResult = -1;
    EXPECT_EQ(m_recorder.StopRecord(12), -1);
    EXPECT_EQ(results.last().at(1).toInt(), 3);
    EXPECT_EQ(m_recorder.RecordingCount(), 1);
    // The component's end of a file names the recording by its stream.
    QSignalSpy stopped(&m_recorder, &QLocalRecord::sgnStopRecord);
    const Record_Result_t end{502, 0, 0, Record_Info_FileEnd};
    EXPECT_EQ(m_media.m_pRecordListener->OnRecordResult(502, &end), 0);
    EXPECT_EQ(m_media.m_pRecordListener->OnRecordResult(502, nullptr), -1);
    ASSERT_EQ(stopped.count(), 1);
    EXPECT_EQ(stopped.at(0).at(0).toUInt(), 12u);
    EXPECT_EQ(stopped.at(0).at(1).value<Enum_Record_info>(), Record_Info_FileEnd);
}

TEST(QTalkStreamListenerTest, TheTalkComponentsInterfaceReachesEverySignal)
{
    QTalkStreamListener adapter;
    GXM::ITalkStreamListener* pListener = &adapter;
    QSignalSpy timeout(&adapter, &QTalkStreamListener::sgnTalkStreamTimeOut);
    QSignalSpy failure(&adapter, &QTalkStreamListener::sgnTalkStreamException);
    QSignalSpy stop(&adapter, &QTalkStreamListener::sgnStopTalkResult);
    EXPECT_EQ(pListener->OnTalkTimeOut(5, "DEV1$1$0$1", 9), 0);
    EXPECT_EQ(pListener->OnTalkException(-3, 5, "DEV1$1$0$1", 9), 0);
    EXPECT_EQ(pListener->OnStopTalkResult(0, nullptr, 9), 0);
    ASSERT_EQ(timeout.count(), 1);
    EXPECT_EQ(timeout.at(0).at(1).toString(), "DEV1$1$0$1");
    ASSERT_EQ(failure.count(), 1);
    EXPECT_EQ(failure.at(0).at(0).toInt(), -3);
    EXPECT_EQ(failure.at(0).at(3).value<long>(), 9);
    ASSERT_EQ(stop.count(), 1);
    EXPECT_EQ(stop.at(0).at(1).toString(), "");
}

TEST(QTalkStreamListenerTest, TextsAreConverted)
{
    QTalkStreamListener adapter;
    QSignalSpy start(&adapter, &QTalkStreamListener::sgnStartTalkResult);
    adapter.OnStartTalkResult(0, "\xe5\xaf\xb9\xe8\xae\xb2", 3, 1, 16, 8000, 77);
    ASSERT_EQ(start.count(), 1);
    EXPECT_EQ(start.at(0).at(1).toString(), QString::fromUtf8("\xe5\xaf\xb9\xe8\xae\xb2"));
    EXPECT_EQ(start.at(0).at(5).value<long>(), 8000);
    QRealStreamListener stream;
    QSignalSpy lock(&stream, &QRealStreamListener::SgnVideoLockedNotify);
    stream.OnVideoLockedNotify(nullptr, true);
    ASSERT_EQ(lock.count(), 1);
    EXPECT_EQ(lock.at(0).at(0).toString(), "");
    EXPECT_EQ(stream.OnStreamOther1(1, 2, 3), 0);
}
