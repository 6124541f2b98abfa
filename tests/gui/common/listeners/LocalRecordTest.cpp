#include "../GuiTestSupport.h"

#include "gui/common/listeners/QLocalRecord.h"
#include "gui/common/listeners/QRealStreamListener.h"
#include "gui/common/listeners/QRecordAccessListener.h"
#include "gui/common/listeners/QTalkStreamListener.h"

#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <thread>

using namespace GXM;

// The record adapter on the record component's worker: each call's record is
// copied, so the receiver on the GUI thread sees the values of that call.
TEST(QRecordAccessListenerTest, RecordsReachTheGuiThreadAsCopies)
{
    QRecordAccessListener adapter;
    EXPECT_EQ(adapter.qt_metacast("IRecordAccessListen"),
              static_cast<void*>(static_cast<IRecordAccessListen*>(&adapter)));
    qRegisterMetaType<Record_Status_t>("GXM::Record_Status_t");
    qRegisterMetaType<Record_Result_t>("GXM::Record_Result_t");
    QObject receiver;
    std::atomic<int> nWrongThread{0};
    std::vector<Record_Status_t> statuses;
    std::vector<std::pair<uint, Record_Result_t>> results;
    QObject::connect(&adapter, &QRecordAccessListener::SgnRecordStatus, &receiver,
                     [&](uint, Record_Status_t status) {
                         nWrongThread += QThread::currentThread() != qApp->thread();
                         statuses.push_back(status);
                     });
    QObject::connect(&adapter, &QRecordAccessListener::SgnRecordResult, &receiver,
                     [&](uint nSession, Record_Result_t result) { results.emplace_back(nSession, result); });
    std::thread worker([&]() {
        IRecordAccessListen* pListener = &adapter;
        Record_Status_t status;
        status.nSessionId = 7;
        status.nSeconds = 3;
        status.nBytes = int64_t(3) << 31;  // past 4 GiB
        pListener->OnRecordStatus(7, status);
        status.nSeconds = 99;
        Record_Result_t result{7, 11, 0, 1};
        pListener->OnRecordResult(7, result);
        result.nCode = 0;
    });
    worker.join();
    ASSERT_TRUE(guitest::WaitFor([&]() { return statuses.size() == 1 && results.size() == 1; }));
    EXPECT_EQ(nWrongThread.load(), 0);
    EXPECT_EQ(statuses[0].nSeconds, 3);
    EXPECT_EQ(statuses[0].nBytes, int64_t(3) << 31);
    EXPECT_EQ(results[0].first, 7u);
    EXPECT_EQ(results[0].second.nPlayId, 11);
    EXPECT_EQ(results[0].second.nCode, 1);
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
    // A camera id beyond ASCII reads the same in the exception as in the other notices.
    QSignalSpy failure(&adapter, &QTalkStreamListener::sgnTalkStreamException);
    QSignalSpy timeout(&adapter, &QTalkStreamListener::sgnTalkStreamTimeOut);
    const char* pszCamera = "\xe5\x8d\x97\xe9\x97\xa8$1$0$1";
    adapter.OnTalkException(-1, 3, pszCamera, 77);
    adapter.OnTalkTimeOut(3, pszCamera, 77);
    ASSERT_EQ(failure.count(), 1);
    ASSERT_EQ(timeout.count(), 1);
    EXPECT_EQ(failure.at(0).at(2).toString(), QString::fromUtf8(pszCamera));
    EXPECT_EQ(failure.at(0).at(2).toString(), timeout.at(0).at(1).toString());
    QRealStreamListener stream;
    QSignalSpy lock(&stream, &QRealStreamListener::SgnVideoLockedNotify);
    stream.OnVideoLockedNotify(nullptr, true);
    ASSERT_EQ(lock.count(), 1);
    EXPECT_EQ(lock.at(0).at(0).toString(), "");
    IRealStreamListener* pStream = &stream;
    EXPECT_EQ(stream.qt_metacast("IRealStreamListener"), static_cast<void*>(pStream));
    const std::string fields[6];
    EXPECT_EQ(pStream->OnHDPlatformFlow(fields, 0, 1), 0);  // the interface's own body
}

// A window's recorder tells each result in the window's words, nothing for a number out of the list.
// A recording the record component ended stops in the cell that held its stream session, told by
// its reason (one past the known ones by the last text); other cells keep theirs. The ended
// session comes as the recorder's own report would bring it, which needs no recording to run.
TEST(LocalRecordTextsTest, ResultsAndEndedRecordingsAreToldInTheWindowsWords)
{
    const LocalRecordTexts texts{{"started", "not started", "stopped", "not stopped"},
                                 {"full", "unwritable", "no file", "other"}};
    struct Told {
        int nResult;
        const char* pszText;
    };
    for (const Told& c : {Told{0, "started"}, Told{1, "not started"}, Told{2, "stopped"},
                          Told{3, "not stopped"}, Told{4, ""}, Told{-1, ""}})
        EXPECT_EQ(c.pszText, texts.ForResult(c.nResult).toStdString()) << c.nResult;

    struct Ended {
        uint nSession;
        Enum_Record_info info;
        std::vector<int> after;  // the cells' stream sessions afterwards
        const char* pszText;     // empty: nothing told
    };
    const Ended cases[] = {
        {9, Record_Info_TimeLimit, {5, 0, 0}, "full"},
        {9, Record_Info_WriteFailed, {5, 0, 0}, "unwritable"},
        {5, Record_Info_NoFile, {0, 0, 9}, "no file"},
        {5, Record_Info_DataDropped, {0, 0, 9}, "other"},
        {5, Enum_Record_info(-1), {0, 0, 9}, "other"},
        {7, Record_Info_TimeLimit, {5, 0, 9}, ""},  // no cell holds it
        {0, Record_Info_TimeLimit, {5, 0, 9}, ""},  // no session: not the empty cell's
    };
    for (const Ended& c : cases) {
        QLocalRecord recorder;
        QObject window;
        struct Cell {
            int nRecord;
        };
        std::vector<Cell> cells{{5}, {0}, {9}};
        QStringList told;
        int nChanged = 0;
        recorder.TellResults(
            &window, texts, &cells,
            [&](const QString& strText) {
                if (!strText.isEmpty())
                    told << strText;
            },
            [&] { ++nChanged; });
        emit recorder.sgnStopRecord(c.nSession, c.info);
        std::vector<int> after;
        for (const Cell& cell : cells)
            after.push_back(cell.nRecord);
        EXPECT_EQ(c.after, after) << c.nSession << " " << int(c.info);
        EXPECT_EQ(c.pszText, told.join("|").toStdString()) << c.nSession << " " << int(c.info);
        EXPECT_EQ(1, nChanged);
        emit recorder.sgnRecordResult(int(c.nSession), 1);
        EXPECT_EQ("not started", told.value(told.size() - 1).toStdString());
    }
}
