// The preview's record pane: the capture time in local standard time, long titles cut to their fields.
#include <gtest/gtest.h>

#include "client/media/CDBHandler.h"
#include "client/media/LocalResRecords.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/modules/localres/QLocalResStore.h"
#include "gui/modules/localres/QPicPreviewCtrl.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// A zone whose summer is the test's December: local time there is standard time plus one hour.
class SummerZone {
public:
    SummerZone()
    {
        const char* pszOld = std::getenv("TZ");
        m_bHad = pszOld != nullptr;
        if (m_bHad)
            m_strOld = pszOld;
        setenv("TZ", "Australia/Sydney", 1);
        tzset();
    }
    ~SummerZone()
    {
        if (m_bHad)
            setenv("TZ", m_strOld.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_bHad = false;
    std::string m_strOld;
};

TEST(PicPreviewRecord, TheCaptureTimeIsStandardTimeAndLongTitlesAreCut)
{
    SummerZone zone;
    GXM::ReloadDstSwitch();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(dir.filePath("shot.jpg"), "JPG"));
    GXM::CDBHandler db;
    ASSERT_EQ(0, db.Open(QFile::encodeName(dir.path()).constData(), "demo"));
    GXM::PicCaptureInfo row(1);
    row.szFilePath = QFile::encodeName(dir.path()).toStdString();
    row.szFileName = "shot.jpg";
    row.szDevTitle = std::string(120, 'd');
    row.szChnlTitle = "gate camera of the northern yard, second floor, by the loading bays";
    row.nFinishTime = QDateTime(QDate(2026, 12, 28), QTime(0, 30), Qt::UTC).toSecsSinceEpoch();
    ASSERT_EQ(0, db.InsertPicCapture(row));
    GXM::PicCaptureInfoSet rows;
    ASSERT_EQ(0, db.ListPicCaptures(rows));
    ASSERT_EQ(1u, rows.size());

    GXM::QLocalResItem item;
    item.nId = rows.begin()->second.nID;
    item.strFolder = dir.path();
    item.strName = "shot.jpg";
    GXM::QPicPreviewCtrl preview;
    preview.SetDatabase(&db);
    ASSERT_EQ(0, preview.SetPictureList(0, &item, {item}, false));
    preview.resize(900, 600);
    preview.show();

    auto* pTime = preview.findChild<QLineEdit*>("m_editCatchTime");
    ASSERT_NE(nullptr, pTime);
    // Sydney's standard time is UTC+10; its summer clock would say 11:30.
    EXPECT_EQ("2026-12-28 10:30:00", pTime->text().toStdString());
    EXPECT_EQ(pTime->text(), pTime->toolTip());
    for (const char* pszName : {"m_editDevTitle", "m_editChnlTitle"}) {
        auto* pLabel = preview.findChild<QLineEdit*>(pszName);
        ASSERT_NE(nullptr, pLabel);
        const QString strTitle = QString::fromStdString(pszName[6] == 'D' ? row.szDevTitle : row.szChnlTitle);
        EXPECT_EQ(strTitle, pLabel->toolTip()) << pszName;
        EXPECT_TRUE(pLabel->text().contains("...")) << pszName << ": " << pLabel->text().toStdString();
        EXPECT_LE(pLabel->fontMetrics().horizontalAdvance(pLabel->text()), std::max(20, pLabel->width()))
            << pszName;
    }
    GXM::ReloadDstSwitch();
}

// A picture whose row cannot be read says so in every field of the pane, the remark too; the
// dialog keeps its form's sizes.
TEST(PicPreviewRecord, ARowThatCannotBeReadIsSaidInEveryField)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(dir.filePath("lost.jpg"), "JPG"));
    // A database that did not open reads no row.
    GXM::CDBHandler db;
    GXM::QLocalResItem item;
    item.nId = 4711;
    item.strFolder = dir.path();
    item.strName = "lost.jpg";
    GXM::QPicPreviewCtrl preview;
    EXPECT_EQ(QSize(713, 648), preview.size());
    EXPECT_EQ(QSize(460, 440), preview.findChild<QScrollArea*>("m_scrollMainView")->minimumSize());
    EXPECT_EQ(221, preview.findChild<QWidget*>("wgtPicInfo")->width());
    preview.SetDatabase(&db);
    ASSERT_EQ(0, preview.SetPictureList(0, &item, {item}, false));
    for (const char* pszName : {"m_editDevTitle", "m_editChnlTitle", "m_editCatchTime", "m_editRatio"}) {
        auto* pEdit = preview.findChild<QLineEdit*>(pszName);
        ASSERT_NE(nullptr, pEdit) << pszName;
        EXPECT_EQ("Get picture info failed.", pEdit->text().toStdString()) << pszName;
    }
    EXPECT_EQ("Get picture info failed.", preview.RemarkEdit()->toPlainText().toStdString());
    EXPECT_EQ(-1, preview.ReasonBox()->currentIndex());
    EXPECT_FALSE(preview.SaveButton()->isEnabled());
}

// A query's answer lists a picture at the clock the snapshot stored it at.
TEST(LocalResStoreTimes, PicturesAreListedAtTheClockTheyWereTakenAt)
{
    SummerZone zone;
    GXM::ReloadDstSwitch();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("pics"));
    const QString strFolder = dir.filePath("pics");
    QImage image(32, 18, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(QDir(strFolder).filePath("stored.jpg"), "JPG"));
    // Summer in the zone: its clock is an hour ahead of its standard time.
    const QDateTime taken(QDate(2026, 12, 28), QTime(11, 30));

    GXM::QLocalResStore store;
    ASSERT_EQ(0, store.Open("demo", dir.path()));
    store.SetFolders(strFolder, dir.filePath("recs"));
    GXM::PicCaptureInfo row(1);
    row.szFilePath = QFile::encodeName(strFolder + "/").toStdString();
    row.szFileName = "stored.jpg";
    row.nFinishTime = QNoDstDateTime(taken).toTime_t();
    ASSERT_EQ(0, store.Database()->InsertPicCapture(row));
    GXM::PicCaptureInfoSet rows;
    ASSERT_EQ(0, store.Database()->ListPicCaptures(rows));
    GXM::RecordInfoSet records;
    const GXM::ResFile_List items = store.Found(rows, records);
    ASSERT_EQ(1, items.size());
    EXPECT_EQ("2026-12-28 11:30:00", items[0].time.toString("yyyy-MM-dd hh:mm:ss").toStdString());
    GXM::ReloadDstSwitch();
}

}  // namespace
