// The face page's panel: created hidden and shown by the page's face button;
// face alarms (579) of the alarm listener, from the alarm component's thread,
// reach its face strip and match list with the pictures the alarm carries, and
// every other alarm goes to the page's cells.
#include "LiveTestSupport.h"

#include "gui/common/QSkinPalette.h"
#include "gui/common/face/CFaceListDlg.h"
#include "gui/common/face/CMatchListDlg.h"
#include "gui/common/face/QPixmapWidget.h"
#include "gui/common/listeners/QAlarmListener.h"
#include "gui/modules/liveview/CIvsFDlg.h"
#include "gui/modules/liveview/QRealMonitorIVSF.h"
#include "gui/modules/liveview/QRealMonitorIVSTOOL.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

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

// What the panel's lists took from the writer so far.
struct Taken {
    int nFaces;
    int nMatches;
    bool operator==(const Taken& other) const { return nFaces == other.nFaces && nMatches == other.nMatches; }
};
Taken TakenBy(const GXM::CIvsFDlg& panel)
{
    return {panel.FaceStrip()->FacesAdded(), panel.MatchList()->View()->MatchesAdded()};
}

// One second of the lists' timers: the next face and the next match move in.
void Tick(const GXM::CIvsFDlg& panel)
{
    panel.FaceStrip()->OnUpdateTimerOut();
    panel.MatchList()->View()->OnUpdateTimerOut();
}

TEST(FacePage, FaceAlarmsReachTheStripAndTheMatchListAndOthersGoToTheCells)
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
    EXPECT_EQ(pPanel->size(), QSize(1000, 635));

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
    GXM::CFaceListDlg* pStrip = pPanel->FaceStrip();
    GXM::QMatchView* pMatches = pPanel->MatchList()->View();

    // The face and its one candidate; the caller's buffers go right after the call.
    {
        FaceAlarm alarm(1);
        send(579, alarm.event, alarm.event.size(), alarm.blob, alarm.blob.size());
    }
    ASSERT_TRUE(live_test::WaitFor([&] { return TakenBy(*pPanel) == Taken{1, 1}; }, 30000));
    ASSERT_TRUE(live_test::WaitFor([&] {
        Tick(*pPanel);
        return pStrip->Thumbnails().last()->HasPicture() && pMatches->Items().size() == 1;
    }));
    const GXM::QMatchItemView* pItem = pMatches->Items().first();
    EXPECT_EQ(pItem->Values().mid(0, 5), QStringList({"Alice", "", "man", "Faces", "Door"}));
    EXPECT_EQ(pItem->Caption(1).toStdString(), "candidate(conform:87%%)");
    EXPECT_TRUE(pItem->Picture(0)->HasPicture()) << "the detected face";
    EXPECT_TRUE(pItem->Picture(1)->HasPicture()) << "the candidate's picture";
    EXPECT_FALSE(pItem->Picture(2)->HasPicture());
    // As the operator sees it: the red snapshot in the strip, red and green in the match.
    QApplication::processEvents();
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
    EXPECT_GT(nRed, 1000) << "the strip's thumbnail and the match's face";
    EXPECT_GT(nGreen, 500);
    EXPECT_EQ(shot.pixelColor(3, 3), GXM::QSkinPalette::Color(GXM::QSkinPalette::Window))
        << "the panel's own colour";

    // Ranges outside the pictures, a blob without its mark, lengths beyond the bytes, a count beyond
    // the record: nothing read past what came, and only what was written reaches the lists.
    const struct {
        int nCandidates;
        bool bMarked;
        int nExtraLength;
        int nFaceLength;
        Taken more;
    } rows[] = {{1, false, 0, -1, {0, 0}},
                {1, true, 1 << 20, 1 << 20, {0, 0}},
                {1000, true, 0, -1, {1, 0}},  // the entries past the first have no picture
                {0, true, 0, -1, {1, 0}}};
    Taken taken = TakenBy(*pPanel);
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
        taken = {taken.nFaces + row.more.nFaces, taken.nMatches + row.more.nMatches};
        ASSERT_TRUE(live_test::WaitFor([&] {
            return pPanel->PendingAlarms() == 0 && TakenBy(*pPanel) == taken;
        })) << row.nCandidates;
    }
    // Pictures that are no JPEG, even ones Qt could read: the files are kept as they came and
    // never decoded; the candidate's slot tells its quality instead of the similarity.
    for (const char* pszFormat : {"PNG", "BMP"}) {
        FaceAlarm alarm(1, pszFormat);
        send(579, alarm.event, alarm.event.size(), alarm.blob, alarm.blob.size());
        taken = {taken.nFaces + 1, taken.nMatches + 1};
        ASSERT_TRUE(live_test::WaitFor([&] {
            return pPanel->PendingAlarms() == 0 && TakenBy(*pPanel) == taken;
        })) << pszFormat;
    }
    while (pStrip->QueuedFaces() > 0 || pMatches->PendingMatches() > 0)
        Tick(*pPanel);
    EXPECT_FALSE(pStrip->Thumbnails().last()->HasPicture());
    EXPECT_TRUE(pStrip->Thumbnails().at(3)->HasPicture())
        << "the first alarm's face, five faces from the right";
    EXPECT_FALSE(pMatches->Items().first()->Picture(0)->HasPicture());
    EXPECT_EQ(pMatches->Items().first()->Caption(1).toStdString(), "candidate(good)");
    EXPECT_EQ(pMatches->Items().first()->Values().first().toStdString(), "Alice");

    // An alarm without pictures and one of another type: nothing for the panel, the cells take the other.
    send(579, QByteArray(), 0, QByteArray(), 0);
    EXPECT_EQ(pPanel->AddFacePic("DEV9$1$0$0", 579, 1, "", "", 0, "", {}, 0, {}, 0), -1);
    const QByteArray tripwire(2000, '\0');
    EXPECT_EQ(page.OnAlarmIvsNotify("DEV9$1$0$0", 302, 1, "", "", 0, "", tripwire, tripwire.size(), {}, 0),
              0);
    EXPECT_EQ(pPanel->AddFacePic("DEV9$1$0$0", 302, 1, "", "", 0, "", tripwire, tripwire.size(), {}, 0), -1);
    QApplication::processEvents();
    EXPECT_EQ(pPanel->PendingAlarms(), 0);
    EXPECT_TRUE(TakenBy(*pPanel) == taken);
    page.Release();
}

TEST(FacePage, AHiddenPanelKeepsTheNewestFacesAndMatches)
{
    QTemporaryDir dir;
    GXM::CIvsFDlg panel(nullptr, dir.path());
    ASSERT_FALSE(panel.isVisible());
    FaceAlarm alarm(1);
    const int nAlarms = GXM::CFaceListDlg::kMaxQueued + 5;
    for (int i = 0; i < nAlarms; ++i)
        ASSERT_EQ(panel.AddFacePic("DEV9$1$0$0", 579, 1, QString("cam%1").arg(i), "dev", 0, "", alarm.event,
                                   alarm.event.size(), alarm.blob, alarm.blob.size()),
                  0);
    EXPECT_TRUE(live_test::WaitFor([&] { return panel.PendingAlarms() == 0; }, 60000));
    EXPECT_TRUE(live_test::WaitFor([&] { return TakenBy(panel) == Taken{nAlarms, nAlarms}; }, 60000));
    EXPECT_LE(panel.FaceStrip()->QueuedFaces(), GXM::CFaceListDlg::kMaxQueued);
    EXPECT_LE(panel.MatchList()->View()->PendingMatches(), GXM::QMatchView::kMaxPending);
    for (int i = 0; i < GXM::QMatchView::kMaxShown + 2; ++i)
        Tick(panel);
    EXPECT_EQ(panel.MatchList()->View()->Items().size(), GXM::QMatchView::kMaxShown);
    for (const GXM::QPixmapWidget* pThumb : panel.FaceStrip()->Thumbnails())
        EXPECT_TRUE(pThumb->HasPicture());
    // Shown later, it has the latest ones, newest on top.
    panel.show();
    const auto& items = panel.MatchList()->View()->Items();
    const int nTop = items.first()->Values().at(4).mid(3).toInt();
    EXPECT_EQ(items.last()->Values().at(4).mid(3).toInt(), nTop - (GXM::QMatchView::kMaxShown - 1));
    EXPECT_GE(nTop, GXM::QMatchView::kMaxShown + 1);
}

TEST(FacePage, TheToggleFoldsTheMatchListAwayAndBack)
{
    QTemporaryDir dir;
    GXM::CIvsFDlg panel(nullptr, dir.path());
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    auto* pToggle = panel.findChild<QCheckBox*>("m_btnExpand");
    ASSERT_NE(pToggle, nullptr);
    const QRect matches(25, 230, 950, 388);
    EXPECT_EQ(panel.MatchList()->geometry(), matches);
    EXPECT_EQ(panel.FaceStrip()->geometry(), QRect(31, 45, 937, 142));
    EXPECT_EQ(pToggle->geometry(), QRect(425, 197, 149, 18));
    EXPECT_TRUE(pToggle->text().isEmpty());
    pToggle->click();
    EXPECT_FALSE(panel.IsExpanded());
    EXPECT_EQ(panel.size(), QSize(1000, 218));
    EXPECT_TRUE(pToggle->isChecked()) << "the up arrow while folded";
    // A resize while folded leaves the match list where it was.
    panel.resize(1200, 218);
    EXPECT_EQ(panel.MatchList()->geometry(), matches);
    EXPECT_EQ(panel.FaceStrip()->width(), 1200 - 63);
    QDir().mkpath(KVA_ARTEFACT_DIR);
    panel.grab().save(QString(KVA_ARTEFACT_DIR) + "/face-panel-folded.png");
    pToggle->click();
    EXPECT_TRUE(panel.IsExpanded());
    EXPECT_EQ(panel.size(), QSize(1000, 635));
    EXPECT_EQ(panel.MatchList()->geometry(), matches);
    auto* pClose = panel.findChild<QPushButton*>("m_btnClose");
    ASSERT_NE(pClose, nullptr);
    pClose->click();
    EXPECT_FALSE(panel.isVisible());
}

}  // namespace
