// The face page's panel: created hidden and shown by the page's face button;
// face alarms (579) of the alarm listener, from the alarm component's thread,
// become its rows with the pictures the alarm carries, and every other alarm
// goes to the page's cells.
#include "LiveTestSupport.h"

#include "gui/common/listeners/QAlarmListener.h"
#include "gui/modules/liveview/CIvsFDlg.h"
#include "gui/modules/liveview/QRealMonitorIVSF.h"
#include "gui/modules/liveview/QRealMonitorIVSTOOL.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstring>
#include <thread>

namespace {

// A picture in the format given ("JPG" as devices send them).
QByteArray Picture(const QColor& colour, const char* pszFormat = "JPG")
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, pszFormat);
    return bytes;
}

void PutFaceInt(QByteArray& bytes, int nAt, int32_t nValue)
{
    memcpy(bytes.data() + nAt, &nValue, 4);
}

// A device's face alarm: the event record and the picture blob it points into.
struct FaceAlarm {
    QByteArray event = QByteArray(4000, '\0');
    QByteArray blob;
    FaceAlarm(int nCandidates, const char* pszFormat = "JPG")
    {
        const QByteArray face = Picture(Qt::red, pszFormat);
        const QByteArray candidate = Picture(Qt::green, pszFormat);
        blob = QByteArray("IVSPIC") + QByteArray(122, '\0') + face + candidate;
        PutFaceInt(event, 600, 0);
        PutFaceInt(event, 604, face.size());
        PutFaceInt(event, 852, nCandidates);
        for (int i = 0; i < nCandidates && 856 + (i + 1) * 2072 <= event.size(); ++i) {
            const int nAt = 856 + i * 2072;
            memcpy(event.data() + nAt, "Alice", 5);
            PutFaceInt(event, nAt + 56, face.size());
            PutFaceInt(event, nAt + 60, candidate.size());
            event[nAt + 1656] = char(87);
        }
    }
};

// The face writer's files go to a data folder of the test's own.
struct DataFolder {
    QTemporaryDir dir;
    DataFolder() { qputenv("KVA_DATA_DIR", QFile::encodeName(dir.path() + "/")); }
    ~DataFolder() { qunsetenv("KVA_DATA_DIR"); }
};

TEST(FacePage, FaceAlarmsBecomeRowsOfThePanelAndOthersGoToTheCells)
{
    DataFolder data;
    GXM::QRealMonitorIVSF page;
    ASSERT_EQ(page.Init(), 0);
    ASSERT_EQ(page.SetupVariant(), 0);
    ASSERT_TRUE(live_test::Show(page, 1000, 700));
    GXM::CIvsFDlg* pPanel = page.FacePanel();
    ASSERT_NE(pPanel, nullptr);
    EXPECT_FALSE(pPanel->isVisible()) << "made hidden";
    page.ToolStrip()->FaceButton()->click();
    EXPECT_TRUE(pPanel->isVisible());

    GXM::QAlarmListener alarms;
    QObject::connect(&alarms, &GXM::QAlarmListener::sgnAlarmIvsNotify, &page,
                     &GXM::QRealMonitorCtrl::OnAlarmIvsNotify, Qt::QueuedConnection);
    auto send = [&](int nType, const QByteArray& event, int nEventLength, const QByteArray& blob,
                    int nBlobLength) {
        std::thread sender([&] {
            alarms.OnAlarmIvsNotify("DEV9$1$0$0", nType, 1, "Door", "Faces", 1700000000, "face",
                                    event.constData(), nEventLength, blob.constData(), nBlobLength);
        });
        sender.join();
    };
    QListWidget* pList = pPanel->List();

    // The face and its one candidate; the caller's buffers go right after the call.
    {
        FaceAlarm alarm(1);
        send(579, alarm.event, alarm.event.size(), alarm.blob, alarm.blob.size());
    }
    ASSERT_TRUE(live_test::WaitFor([&] { return pList->count() == 2; }));
    EXPECT_TRUE(pList->item(0)->text().contains("Door"));
    EXPECT_TRUE(pList->item(0)->text().contains("Faces"));
    // The pictures show once the writer has written them.
    EXPECT_TRUE(live_test::WaitFor([&] { return !pList->item(0)->icon().isNull(); }, 30000))
        << "the face snapshot";
    EXPECT_TRUE(pList->item(1)->text().contains("Alice"));
    EXPECT_TRUE(pList->item(1)->text().contains("87%"));
    EXPECT_TRUE(live_test::WaitFor([&] { return !pList->item(1)->icon().isNull(); }, 30000))
        << "the candidate's picture";
    // As the operator sees it: the red snapshot and the green candidate in the list.
    const QImage shot = pPanel->grab().toImage();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    shot.save(QString(KVA_ARTEFACT_DIR) + "/face-panel.png");
    int nRed = 0;
    int nGreen = 0;
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) {
            const QColor c = shot.pixelColor(x, y);
            nRed += c.red() > 200 && c.green() < 60 && c.blue() < 60 ? 1 : 0;
            nGreen += c.green() > 200 && c.red() < 60 && c.blue() < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(nRed, 20);
    EXPECT_GT(nGreen, 20);

    // Ranges outside the pictures, a blob without its mark, lengths beyond the bytes, a count beyond
    // the record: rows without pictures, nothing read past what came.
    const struct {
        int nCandidates;
        bool bMarked;
        int nExtraLength;
        int nFaceLength;
        int nRows;
    } rows[] = {
        {1, false, 0, -1, 2}, {1, true, 1 << 20, 1 << 20, 2}, {1000, true, 0, -1, 2}, {0, true, 0, -1, 1}};
    int nCount = pList->count();
    for (const auto& row : rows) {
        FaceAlarm alarm(row.nCandidates);
        if (!row.bMarked)
            alarm.blob[0] = 'X';
        if (row.nFaceLength >= 0)
            PutFaceInt(alarm.event, 604, row.nFaceLength);
        if (row.nExtraLength == 0)
            send(579, alarm.event, alarm.event.size(), alarm.blob, alarm.blob.size());
        else  // the lengths that travel beside the page's shared bytes
            EXPECT_EQ(page.OnAlarmIvsNotify("DEV9$1$0$0", 579, 1, "Door", "Faces", 0, "", alarm.event,
                                            alarm.event.size() + row.nExtraLength, alarm.blob,
                                            alarm.blob.size() + row.nExtraLength),
                      0);
        nCount += row.nRows;
        ASSERT_TRUE(live_test::WaitFor([&] {
            return pList->count() == nCount && pPanel->PendingAlarms() == 0;
        })) << row.nCandidates;
        if (!row.bMarked || row.nFaceLength >= 0)
            EXPECT_TRUE(pList->item(0)->icon().isNull());
    }
    // Pictures that are no JPEG, even ones Qt could read: the rows show without them.
    for (const char* pszFormat : {"PNG", "BMP"}) {
        FaceAlarm alarm(1, pszFormat);
        send(579, alarm.event, alarm.event.size(), alarm.blob, alarm.blob.size());
        nCount += 2;
        ASSERT_TRUE(live_test::WaitFor([&] {
            return pList->count() == nCount && pPanel->PendingAlarms() == 0;
        })) << pszFormat;
        EXPECT_TRUE(pList->item(0)->icon().isNull()) << pszFormat;
        EXPECT_TRUE(pList->item(1)->icon().isNull()) << pszFormat;
        EXPECT_TRUE(pList->item(1)->text().contains("Alice")) << pszFormat;
    }
    send(579, QByteArray(), 0, QByteArray(), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return pList->count() == nCount + 1; }))
        << "an empty alarm still shows";

    // Not a face alarm: the page's cells take it, the panel not.
    const QByteArray tripwire(2000, '\0');
    EXPECT_EQ(page.OnAlarmIvsNotify("DEV9$1$0$0", 302, 1, "", "", 0, "", tripwire, tripwire.size(), {}, 0),
              0);
    EXPECT_EQ(pPanel->HandleIvsAlarm("DEV9$1$0$0", 302, 1, "", "", 0, "", tripwire, tripwire.size(), {}, 0),
              -1);
    EXPECT_EQ(pList->count(), nCount + 1);
    page.Release();
}

TEST(FacePage, ThePanelKeepsItsNewestRows)
{
    QTemporaryDir dir;
    GXM::CIvsFDlg panel(nullptr, dir.path());
    FaceAlarm alarm(0);
    for (int i = 0; i < GXM::CIvsFDlg::kMaxRows + 5; ++i)
        ASSERT_EQ(panel.HandleIvsAlarm("DEV9$1$0$0", 579, 1, QString("cam%1").arg(i), "dev", 0, "",
                                       alarm.event, alarm.event.size(), alarm.blob, alarm.blob.size()),
                  0);
    EXPECT_EQ(panel.List()->count(), GXM::CIvsFDlg::kMaxRows);
    EXPECT_TRUE(panel.List()->item(0)->text().contains(QString("cam%1").arg(GXM::CIvsFDlg::kMaxRows + 4)));
    // The writer's reports for rows already gone change nothing.
    EXPECT_TRUE(live_test::WaitFor([&] { return panel.PendingAlarms() == 0; }, 60000));
    EXPECT_EQ(panel.List()->count(), GXM::CIvsFDlg::kMaxRows);
}

}  // namespace
