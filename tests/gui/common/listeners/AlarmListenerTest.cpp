/*
 * Drives QAlarmListener as the alarm component would, calling its On... methods directly and
 * looking at the signals they emit. Message structures should arrive as counted carriers that hold
 * copies, because the component's own message dies soon after the call. Some tests read the
 * signals through a spy on the same thread. Others call from a worker thread and receive through a
 * queued connection, which needs the GUI thread's event loop to run before anything arrives. A
 * null message is mostly answered with -1.
 */
#include "../GuiTestSupport.h"

#include "gui/common/listeners/QAlarmListener.h"

#include <QSignalSpy>
#include <QThread>

#include <cstring>
#include <thread>

using namespace GXM;

TEST(QAlarmListenerTest, ReportCarrierCopiesWhatItCarries)
{
    QAlarmListener adapter;
    QSignalSpy reports(&adapter, &QAlarmListener::sgnADSReportAlarm);
    QSignalSpy gps(&adapter, &QAlarmListener::sgnGpsNotify);
    auto* pMsg = new RWSdk::ADSReportAlarmMsg;
    pMsg->m_nSequence = 17;
    std::strcpy(pMsg->m_szChannelId, "dev$1$0$2");
    std::strcpy(pMsg->m_szMessage, "smoke");
    std::strcpy(pMsg->m_szMsgExtra, "not carried");
    pMsg->m_nAlarmType = 1802;
    // This field and the extra text are set just to show that they are left behind: the carrier is
    // expected to hold 0 and an empty string.
    pMsg->m_nChannelAlarmType = 9;
    pMsg->m_strData.assign(100, 'd');
    pMsg->m_nDataLength = 100;
    pMsg->m_strPicture = "p";
    pMsg->m_nPictureLength = 0;  // a picture pointer without a length is no picture
    EXPECT_EQ(adapter.OnADSReportAlarm(pMsg), 0);
    // The same message type serves a second callback, which has its own signal and is expected to
    // carry the same content.
    EXPECT_EQ(adapter.OnGpsNotify(pMsg), 0);
    delete pMsg;  // the component frees its message after the call
    // The counts checked next stay at one, so a null message emits nothing.
    EXPECT_EQ(adapter.OnADSReportAlarm(nullptr), -1);
    ASSERT_EQ(reports.count(), 1);
    ASSERT_EQ(gps.count(), 1);
    const ADSReportAlarmInfoPtr carrier = reports.at(0).at(0).value<ADSReportAlarmInfoPtr>();
    const ADSReportAlarmInfoPtr same = gps.at(0).at(0).value<ADSReportAlarmInfoPtr>();
    ASSERT_TRUE(carrier);
    EXPECT_EQ(carrier->m_nSequence, 17);
    EXPECT_STREQ(carrier->m_szChannelId, "dev$1$0$2");
    EXPECT_STREQ(carrier->m_szMessage, "smoke");
    EXPECT_STREQ(carrier->m_szMsgExtra, "");
    EXPECT_EQ(carrier->m_nChannelAlarmType, 0);
    EXPECT_EQ(carrier->m_strData.size(), 100u);
    EXPECT_EQ(carrier->m_nPictureLength, 0);
    EXPECT_TRUE(carrier->m_strPicture.empty());
    EXPECT_STREQ(same->m_szChannelId, carrier->m_szChannelId);
    EXPECT_EQ(same->m_strData, carrier->m_strData);
}

TEST(QAlarmListenerTest, QueryAndConfirmCarriers)
{
    QAlarmListener adapter;
    QSignalSpy queries(&adapter, &QAlarmListener::sgnQueryAlarm);
    QSignalSpy confirms(&adapter, &QAlarmListener::sgnConfirmAlarm);
    RWSdk::QueryAlarmMsg query;
    // The record count is smaller than the list, and the count decides: of five alarms three are
    // to be carried.
    query.m_nRecordCount = 3;
    query.m_alarms.resize(5);
    // The handled alarms and the condition's nExtended are filled in so that their absence from
    // the carrier can be seen.
    query.m_handledAlarms.resize(2);
    std::strcpy(query.m_condition.szChannelId, "c1");
    query.m_condition.nExtended = 1;
    adapter.OnQueryAlarm(&query);
    const QueryAlarmInfoPtr qCarrier = queries.at(0).at(0).value<QueryAlarmInfoPtr>();
    EXPECT_EQ(qCarrier->m_alarms.size(), 3u);
    EXPECT_TRUE(qCarrier->m_handledAlarms.empty());
    EXPECT_EQ(qCarrier->m_condition.nExtended, 0);
    EXPECT_STREQ(qCarrier->m_condition.szChannelId, "c1");
    RWSdk::ConfirmAlarmMsg confirm;
    std::strcpy(confirm.m_info.szAlarmId, "a-9");
    // The user is not carried, while the alarm id and type are.
    std::strcpy(confirm.m_info.szUser, "not carried");
    confirm.m_info.nAlarmType = 3;
    adapter.OnConfirmAlarm(&confirm);
    const ConfirmAlarmInfoPtr cCarrier = confirms.at(0).at(0).value<ConfirmAlarmInfoPtr>();
    EXPECT_STREQ(cCarrier->m_info.szAlarmId, "a-9");
    EXPECT_EQ(cCarrier->m_info.nAlarmType, 3);
    EXPECT_STREQ(cCarrier->m_info.szUser, "");
}

TEST(QAlarmListenerTest, QueuedCarriersOutliveTheMessageAndAreFreedAfterTheSlot)
{
    QAlarmListener adapter;
    QObject receiver;
    std::atomic<int> nWrongThread{0};
    QList<int> refsInSlot;
    ADSPeccancyAlarmInfoPtr kept;
    QList<QByteArray> ivsData;
    QList<int> ivsLengths;
    QObject::connect(
        &adapter, &QAlarmListener::sgnADSPeccancyAlarm, &receiver,
        [&](ADSPeccancyAlarmInfoPtr carrier) {
            // The comparison adds 1 for each delivery on a thread other than the GUI thread, so
            // the sum must still be 0 at the end.
            nWrongThread += QThread::currentThread() != qApp->thread();
            refsInSlot.append(carrier->refcount());
            // This reference keeps the carrier alive after the slot has returned, so that its
            // content and count can be read later.
            kept = carrier;
        },
        Qt::QueuedConnection);
    QObject::connect(
        &adapter, &QAlarmListener::sgnAlarmIvsNotify, &receiver,
        [&](QString, int, int, QString, QString, long long, QString, QByteArray data, int nDataLen,
            QByteArray, int) {
            ivsData.append(data);
            ivsLengths.append(nDataLen);
        },
        Qt::QueuedConnection);
    std::thread worker([&]() {
        auto* pMsg = new RWSdk::ADSPeccancyAlarmMsg;
        pMsg->m_nCurrentSpeed = 88;
        std::strcpy(pMsg->m_szDevName, "radar");
        adapter.OnADSPeccancyAlarm(pMsg);
        delete pMsg;
        const char data[3] = {1, 2, 3};
        adapter.OnAlarmIvsNotify("cam", 302, 1, "ch", "dev", 100, "m", data, 3, nullptr, 0);
        // For a negative length the data is expected to be a null array, while the length itself
        // is passed on unchanged as -4.
        adapter.OnAlarmIvsNotify("cam", 302, 1, "ch", "dev", 100, "m", data, -4, nullptr, 0);
    });
    worker.join();
    // After the join the signals are merely queued for the receiver. They are delivered while this
    // thread runs its event loop.
    ASSERT_TRUE(guitest::WaitFor([&]() { return kept && ivsData.size() == 2; }));
    EXPECT_EQ(nWrongThread.load(), 0);
    EXPECT_EQ(kept->m_nCurrentSpeed, 88);
    EXPECT_STREQ(kept->m_szDevName, "radar");
    // Gives a delivered event that is still being cleared away the chance to drop its copy before
    // the references are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(kept->refcount(), 1);  // the queued copy is gone, only ours is left
    EXPECT_EQ(ivsData[0], QByteArray("\x01\x02\x03", 3));
    EXPECT_TRUE(ivsData[1].isNull());
    EXPECT_EQ(ivsLengths[1], -4);
}

TEST(QAlarmListenerTest, SchemeNoticesAndNullRecords)
{
    // The spy can store only argument types that Qt's meta-type system knows by name.
    qRegisterMetaType<long long>("long long");
    QAlarmListener adapter;
    QSignalSpy saved(&adapter, &QAlarmListener::sgnSaveAlarmScheme);
    // The number needs more than 32 bits, so a narrowing on the way to the signal would change it.
    // The text is UTF-8 and must not be read as Latin-1.
    adapter.OnSaveAlarmScheme(0, 1234567890123LL, "\xe6\x96\xb9\xe6\xa1\x88");
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.at(0).at(1).toLongLong(), 1234567890123LL);
    EXPECT_EQ(saved.at(0).at(2).toString(), QString::fromUtf8("\xe6\x96\xb9\xe6\xa1\x88"));
    EXPECT_EQ(adapter.OnAlarmNotify(nullptr), -1);
    EXPECT_EQ(adapter.OnQueryIvsbPicData(nullptr), -1);
    EXPECT_EQ(adapter.OnServerAlarmNotify(nullptr), 0);  // the system alarm keeps its default
    EXPECT_NE(adapter.qt_metacast("IAlarmListener"), nullptr);
}

TEST(QAlarmListenerTest, AQueuedAlarmIsACopyThatOutlivesTheComponentsRecord)
{
    QAlarmListener adapter;
    QObject receiver;
    AlarmLinkInfoPtr kept;
    std::atomic<int> nWrongThread{0};
    QObject::connect(
        &adapter, &QAlarmListener::sgnAlarmNotify, &receiver,
        [&](AlarmLinkInfoPtr info) {
            nWrongThread += QThread::currentThread() != qApp->thread();
            kept = info;
        },
        Qt::QueuedConnection);
    std::thread worker([&]() {
        // The record is released when the worker's function ends, so a slot that runs later
        // depends on the copy.
        AlarmLinkInfoPtr record(new AlarmLinkInfo);
        int marker = 0;
        // The address of a local variable would dangle once the worker is done, which is why the
        // copy must hold null here.
        record->reserved = &marker;
        record->sourceId = "DEV1$1$0$1";
        record->grade = 2;
        record->schemeName = "gate watch";
        record->videos["DEV1$1$0$2"].stayTime = 10;
        EXPECT_EQ(adapter.OnAlarmNotify(record.get()), 0);
        // A carrier that shared the record, and had not copied it, would show this text in the
        // slot.
        record->sourceId = "changed after the call";
    });
    worker.join();
    ASSERT_TRUE(guitest::WaitFor([&]() { return bool(kept); }));
    EXPECT_EQ(nWrongThread.load(), 0);
    EXPECT_EQ(kept->sourceId, "DEV1$1$0$1");
    EXPECT_EQ(kept->grade, 2);
    EXPECT_EQ(kept->schemeName, "gate watch");
    // The map of videos has to be copied with its entries, not just the plain fields.
    ASSERT_EQ(kept->videos.size(), 1u);
    EXPECT_EQ(kept->videos.begin()->second.stayTime, 10);
    EXPECT_EQ(kept->reserved, nullptr) << "the component's own pointer stays behind";
}
