/*
 * Checks the adapters that turn component callbacks into Qt signals, for start-up, devices, the
 * matrix, PTZ, snapshots and tasks. A test calls an adapter's On... method, either directly with a
 * spy on the signal or from a worker thread with a queued connection to a receiver. In the second
 * case the test overwrites or drops the arguments after the call, so what arrives must be a copy.
 * Snapshot carriers are also counted through PicCapRetTempInfo::LiveCount, which must return to
 * its starting value once nobody holds them.
 */
#include "../GuiTestSupport.h"

#include "gui/common/listeners/QClientInitListener.h"
#include "gui/common/listeners/QDeviceInfoListener.h"
#include "gui/common/listeners/QMatrixTaskListener.h"
#include "gui/common/listeners/QPtzListener.h"
#include "gui/common/listeners/QSnapPicListener.h"
#include "gui/common/listeners/QTaskListener.h"

#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <thread>

using namespace GXM;

namespace {
// A capture result as the picture component hands it over.
PicBufferInfo Picture(int status, int format, const uint8_t* bytes, size_t length)
{
    PicBufferInfo info;
    info.nStatus = status;
    info.nFormat = format;
    info.nLength = static_cast<int>(length);
    // The record gets its own copy of the bytes, so it does not depend on the caller's array.
    info.data.assign(bytes, bytes + length);
    return info;
}
}  // namespace

namespace {
// Runs the calls on a thread of its own, as a component's worker does, and waits for it.
void OnWorker(const std::function<void()>& calls)
{
    std::thread worker(calls);
    // After the join the calls have been made and their queued signals posted, but the slots still
    // wait for this thread's event loop.
    worker.join();
}
}  // namespace

TEST(ListenerAdapterTest, AdaptersAnswerTheirInterfaceName)
{
    QPtzListener ptz;
    // The address is compared, not just tested for null. A class with several bases can hold the
    // interface at another address than the object itself, and a caller that uses the void pointer
    // needs the interface's own.
    EXPECT_EQ(ptz.qt_metacast("IPtzListener"), static_cast<void*>(static_cast<IPtzListener*>(&ptz)));
    EXPECT_NE(ptz.qt_metacast("GXM::QPtzListener"), nullptr);
    QTaskListener task;
    EXPECT_EQ(task.qt_metacast("ITaskListener"), static_cast<void*>(static_cast<ITaskListener*>(&task)));
    QSnapPicListener snap;
    EXPECT_NE(snap.qt_metacast("IPicAccessListener"), nullptr);
}

TEST(ListenerAdapterTest, InitStatusRecognisesTheEndOfInitialisation)
{
    QClientInitListener adapter;
    QSignalSpy status(&adapter, &QClientInitListener::sgnInitStatus);
    // The match is exact: a trailing space or a shortened text is passed on but does not count as
    // the end. A null status arrives as an empty string.
    const struct {
        const char* pszStatus;
        bool bOk;
        const char* pszText;
    } rows[] = {{"Client Init OK", true, "Client Init OK"},
                {"Client Init OK ", false, "Client Init OK "},
                {"Client Init", false, "Client Init"},
                {"", false, ""},
                {nullptr, false, ""}};
    for (const auto& row : rows) {
        EXPECT_EQ(adapter.OnInitStatus(&adapter, 40, row.pszStatus, 7), 0);
        ASSERT_FALSE(status.isEmpty());
        // Taking the entry out empties the spy, so each row reads its own signal and the check
        // after the password result starts from nothing.
        const QList<QVariant> args = status.takeFirst();
        EXPECT_EQ(args.at(0).toInt(), 40);
        EXPECT_EQ(args.at(1).toString(), row.pszText);
        EXPECT_EQ(args.at(2).toBool(), row.bOk) << (row.pszStatus ? row.pszStatus : "null");
        EXPECT_EQ(args.at(3).toInt(), 7);
    }
    // The server's loss and return, as the component tells them.
    QSignalSpy lost(&adapter, &QClientInitListener::sgnCmsDisconnected);
    QSignalSpy back(&adapter, &QClientInitListener::sgnCmsReConnected);
    EXPECT_EQ(adapter.OnCmsDisconnect(), 0);
    EXPECT_EQ(adapter.OnCmsReconnect(), 0);
    EXPECT_EQ(1, lost.count());
    EXPECT_EQ(1, back.count());
    EXPECT_EQ(adapter.OnChangePswResult(&adapter, 20, 0), 0);
    // The password result must not appear as an initialisation status.
    EXPECT_TRUE(status.isEmpty());
}

TEST(ListenerAdapterTest, WorkerCallsArriveOnTheGuiThread)
{
    QTaskListener adapter;
    // A queued connection stores copies of its arguments, and for that Qt must know the type by
    // the name used in the signal.
    qRegisterMetaType<SmartWnd_SplitInfo_t>("GXM::SmartWnd_SplitInfo_t");
    QObject receiver;
    std::atomic<int> nWrongThread{0};
    QStringList cameras;
    QList<int> values;
    SmartWnd_SplitInfo_t layout;
    QObject::connect(
        &adapter, &QTaskListener::sgnOnOpenVideo, &receiver,
        [&](QString strCamera, int nStream, int nWnd) {
            nWrongThread += QThread::currentThread() != qApp->thread();
            cameras.append(strCamera);
            values << nStream << nWnd;
        },
        Qt::QueuedConnection);
    QObject::connect(
        &adapter, &QTaskListener::sgnOnGetPlayWndInfo, &receiver,
        [&](int nWnd, int nSwitch) {
            nWrongThread += QThread::currentThread() != qApp->thread();
            values << nWnd << nSwitch;
        },
        Qt::QueuedConnection);
    // The signal's name is overloaded, so the variant that carries the layout is picked
    // explicitly.
    QObject::connect(
        &adapter, QOverload<SmartWnd_SplitInfo_t>::of(&QTaskListener::sgnOnSpliteWindow), &receiver,
        [&](SmartWnd_SplitInfo_t info) { layout = info; }, Qt::QueuedConnection);
    OnWorker([&]() {
        // The component's texts and values die with the call.
        std::string strCamera = "dev01$1$0$3";
        adapter.OnOpenVideo(strCamera.c_str(), 1, 5);
        // The characters are overwritten after the call, so an adapter that had kept just the
        // pointer would deliver x's.
        strCamera.assign(strCamera.size(), 'x');
        int nSwitch = 9;
        adapter.OnGetPlayWndInfo(2, &nSwitch);
        // The signal must carry the 9 that was there during the call, not this 0.
        nSwitch = 0;
        // A null pointer is refused and emits nothing, or the list of values below would grow
        // beyond four.
        EXPECT_EQ(adapter.OnGetPlayWndInfo(2, nullptr), -1);
        // Two rows of three columns make the six windows expected in layout.count.
        SmartWnd_SplitInfo_t info = TaskWndScheme::Uniform(2, 3);
        adapter.OnSpliteWindow(info);
        info.Clear();
    });
    // Two values come from the opened video and two from the window query. The layout arrives
    // through a connection of its own and is waited for as well.
    ASSERT_TRUE(guitest::WaitFor([&]() { return values.size() == 4 && layout.rows == 2; }));
    EXPECT_EQ(nWrongThread.load(), 0);
    EXPECT_EQ(cameras, QStringList{"dev01$1$0$3"});
    EXPECT_EQ(values, (QList<int>{1, 5, 2, 9}));
    EXPECT_EQ(layout.cols, 3);
    EXPECT_EQ(layout.count, 6);
}

TEST(ListenerAdapterTest, SnapshotCarriersAreCountedAndFreedOnce)
{
    // The test compares with this starting value, so carriers that are alive for other reasons do
    // not disturb it.
    const int nBefore = PicCapRetTempInfo::LiveCount();
    {
        QSnapPicListener adapter;
        QObject receiver;
        QList<PicCapRetTempInfoPtr> kept;
        QList<int> sequences;
        std::atomic<int> nWrongThread{0};
        QObject::connect(
            &adapter, &QSnapPicListener::SgnCaptureResult, &receiver,
            [&](int nSeq, PicCapRetTempInfoPtr carrier) {
                nWrongThread += QThread::currentThread() != qApp->thread();
                sequences.append(nSeq);
                kept.append(carrier);
            },
            Qt::QueuedConnection);
        OnWorker([&]() {
            for (int i = 0; i < 50; ++i) {
                // Each picture differs in length (1000 to 1049 bytes) and in its second byte, so a
                // mixed-up or shared buffer would show. The first byte is not zero, because a
                // leading zero means no picture.
                std::vector<uint8_t> picture(1000 + i, uint8_t(0xff));
                picture[1] = uint8_t(i);
                const PicBufferInfo record = Picture(0, 2, picture.data(), picture.size());
                EXPECT_EQ(adapter.OnCaptureResult(i, &record), 0);
            }
            // A picture that begins with a zero byte is not a picture.
            const uint8_t zero[4] = {0, 1, 2, 3};
            const PicBufferInfo empty = Picture(0, 2, zero, 4);
            adapter.OnCaptureResult(50, &empty);
            // The null record uses sequence 51 but emits nothing, so the receiver gets 51 results,
            // numbered 0 to 50.
            EXPECT_EQ(adapter.OnCaptureResult(51, nullptr), -1);
        });
        ASSERT_TRUE(guitest::WaitFor([&]() { return sequences.size() == 51; }));
        EXPECT_EQ(nWrongThread.load(), 0);
        for (int i = 0; i < 50; ++i) {
            ASSERT_EQ(kept[i]->nLength, 1000 + i);
            EXPECT_EQ(kept[i]->picture[1], uint8_t(i));
            EXPECT_EQ(kept[i]->nPicType, 2);
            EXPECT_EQ(kept[i]->refcount(), 1);  // only the receiver holds it now
        }
        // The record's own status was 0. The result becomes 1 because the bytes do not count as a
        // picture, and none of them are carried.
        EXPECT_EQ(kept[50]->nResult, 1);
        EXPECT_EQ(kept[50]->nLength, 0);
        EXPECT_TRUE(kept[50]->picture.empty());
        EXPECT_EQ(PicCapRetTempInfo::LiveCount(), nBefore + 51);
    }
    // Leaving the block destroyed the list of kept carriers together with the adapter and the
    // receiver, so the count is back where it began.
    EXPECT_EQ(PicCapRetTempInfo::LiveCount(), nBefore);
}

TEST(ListenerAdapterTest, UnreceivedCarriersAreFreed)
{
    const int nBefore = PicCapRetTempInfo::LiveCount();
    QSnapPicListener adapter;
    const uint8_t picture[3] = {1, 2, 3};
    const PicBufferInfo record = Picture(0, 1, picture, 3);
    // Nothing is connected yet, so the carrier must be gone by the time the call returns.
    adapter.OnCaptureResult(1, &record);
    EXPECT_EQ(PicCapRetTempInfo::LiveCount(), nBefore);
    // Queued to a receiver that is destroyed before delivery: the event is dropped and the carrier freed.
    auto* pReceiver = new QObject;
    QObject::connect(
        &adapter, &QSnapPicListener::SgnCaptureResult, pReceiver,
        [](int, PicCapRetTempInfoPtr) { ADD_FAILURE(); }, Qt::QueuedConnection);
    OnWorker([&]() { adapter.OnCaptureResult(2, &record); });
    // The one extra carrier is held by the event waiting for the receiver, as this thread has not
    // run its event loop since.
    EXPECT_EQ(PicCapRetTempInfo::LiveCount(), nBefore + 1);
    delete pReceiver;
    // Destroying a QObject removes its pending events, and with them the copies of their
    // arguments.
    EXPECT_EQ(PicCapRetTempInfo::LiveCount(), nBefore);
}

TEST(ListenerAdapterTest, PtzOperationStylesAndPassThrough)
{
    QPtzListener adapter;
    QSignalSpy operations(&adapter, &QPtzListener::sgnDiviceOperationResult);
    QSignalSpy preset(&adapter, &QPtzListener::sgnPrepointOperResult);
    // Each method stands for one style, and its number becomes the signal's first argument.
    // OnDeviceOperationResult3(30), for example, is expected as the pair 3 and 30.
    adapter.OnDeviceOperationResult1(10);
    adapter.OnDeviceOperationResult2(20);
    adapter.OnDeviceOperationResult3(30);
    adapter.OnDeviceOperationResult4(40);
    adapter.OnDeviceOperationResult5(50);
    adapter.OnDeviceOperationResult6(60);
    adapter.OnDeviceOperationResult7(70);
    ASSERT_EQ(operations.count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(operations.at(i).at(0).toInt(), i + 1);
        EXPECT_EQ(operations.at(i).at(1).toInt(), (i + 1) * 10);
    }
    // The null text must arrive as an empty string and the last one be decoded as UTF-8.
    adapter.OnPrepointOperResult("cam", nullptr, 3, 1, 0, "\xe5\xbc\xa0");
    ASSERT_EQ(preset.count(), 1);
    EXPECT_EQ(preset.at(0).at(1).toString(), "");
    EXPECT_EQ(preset.at(0).at(5).toString(), QString::fromUtf8("\xe5\xbc\xa0"));
    EXPECT_EQ(adapter.OnAlarmInReport(1, "cam", 2, 3), 0);
    EXPECT_EQ(adapter.OnAlarmInEnableResult(1, "cam", 2), 0);

    qRegisterMetaType<uint32_t>("uint32_t");  // the receiver registers what the adapter does not
    QMatrixTaskListener matrix;
    QSignalSpy wall(&matrix, &QMatrixTaskListener::SgnNotifyTVWallInfo);
    // 4000000000 does not fit a signed int, so it is passed as -294967296. The signal must give
    // the same 32 bits back as an unsigned number.
    matrix.OnNotifyTVWallInfo(2, static_cast<int>(4000000000u));
    ASSERT_EQ(wall.count(), 1);
    EXPECT_EQ(wall.at(0).at(1).value<uint32_t>(), 4000000000u);
    EXPECT_EQ(matrix.OnLockResult(1, 2, "client", 4, 5), 0);
    QSignalSpy updates(&matrix, &QMatrixTaskListener::sgnTaskUpdateNotify);
    matrix.OnTaskUpdate(1, 6, 9);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(2).toInt(), 9);

    QDeviceInfoListener devices;
    QSignalSpy changed(&devices, &QDeviceInfoListener::SgnDeviceChange);
    // The list in the last argument is passed on as one text and not split.
    devices.OnDeviceChange(1, "dep", "dev", "name", "1,2");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(4).toString(), "1,2");
}
