// The local resources module over a database and picture and recording
// folders of its own: pages of thumbnails, preview, open, delete, export,
// move, and files that are gone.
#include <gtest/gtest.h>

#include "gui/common/IPageServices.h"

#include "LiveTestSupport.h"
#include "SkinLook.h"
#include "client/media/CDBHandler.h"
#include "gui/common/query/QQueryLocalResCtrl.h"
#include "gui/modules/localres/QFileOperator.h"
#include "gui/modules/localres/QLocalResMgrCtrl.h"
#include "gui/modules/localres/QLocalResStore.h"
#include "gui/modules/localres/QPicPreviewCtrl.h"
#include "gui/modules/localres/QResBaseViewWidget.h"
#include "gui/modules/localres/QResMgrRClickAction.h"
#include "gui/modules/localres/QResViewCtrl.h"
#include "gui/modules/localres/QResViewWidget.h"
#include "gui/modules/localres/QResWnd.h"
#include "gui/support/TestPageServices.h"
#include "support/KvaTestPaths.h"
#include "support/UserFolders.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using GXM::QLocalResItem;
using GXM::QLocalResMgrCtrl;
using GXM::QResBaseViewWidget;
using GXM::QResWnd;
using GXM::ResFile_List;

constexpr int kPictures = 40;

// How far apart two hues are on the colour circle.
int HueDistance(const QColor& a, const QColor& b)
{
    const int d = qAbs(a.hue() - b.hue()) % 360;
    return qMin(d, 360 - d);
}

// Picture n's colour: the newest (n = 0) shows first.
QColor ColourOf(int n)
{
    return QColor::fromHsv((n * 37) % 360, 220, 230);
}

// The operator of the page: every folder asked for is the test's target.
class Operator : public guitest::TestPageServices {
public:
    explicit Operator(const QString& strTarget) : m_strTarget(strTarget) {}
    QString ChooseFolder(QWidget* pParent, const QString& strCaption, GXM::FileKind kind,
                         const QString& strStart) override
    {
        TestPageServices::ChooseFolder(pParent, strCaption, kind, strStart);
        return m_strTarget;
    }
    const QString& m_strTarget;
};

class LocalRes : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strPictures = m_user.PictureFolder();
        m_strRecords = m_user.RecordFolder();
        QDir().mkpath(m_strPictures);
        QDir().mkpath(m_strRecords);
        const QDateTime now = QDateTime::currentDateTime();
        for (int n = 0; n < kPictures; ++n) {
            QImage image(640, 360, QImage::Format_RGB32);
            image.fill(ColourOf(n));
            const QString strFile =
                QString("%1/dev1_cam%2_2026_12_28_10_00_%3.jpg").arg(m_strPictures).arg(n).arg(n);
            ASSERT_TRUE(image.save(strFile, "JPG", 90));
            QFile file(strFile);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.setFileTime(now.addSecs(-60 - n), QFileDevice::FileModificationTime);
        }
        // The pictures entered as the live view does, newest first; two recordings as the recorder
        // does, one of which goes from the disk once the page shows it.
        ASSERT_EQ(0, m_db.Open(QFile::encodeName(m_dbDir.path()).constData(), "demo"));
        for (int n = 0; n < kPictures; ++n) {
            GXM::PicCaptureInfo row;
            row.szFilePath = QFile::encodeName(m_strPictures + "/").toStdString();
            row.szFileName = QString("dev1_cam%1_2026_12_28_10_00_%2.jpg").arg(n).arg(n).toStdString();
            row.szChnlTitle = QString("cam%1").arg(n).toStdString();
            row.nFinishTime = now.toSecsSinceEpoch() - 60 - n;
            ASSERT_EQ(0, m_db.InsertPicCapture(row));
        }
        for (int n = 0; n < 2; ++n) {
            GXM::RecordInfo row;
            row.szFilePath = QFile::encodeName(m_strRecords + "/").toStdString();
            row.szFileName = QString("cam%1.mp4").arg(n).toStdString();
            row.szChnlTitle = "cam";
            row.nStartTime = now.toSecsSinceEpoch() - n;
            row.nLenth = 1000;
            ASSERT_EQ(0, m_db.InsertLocalRecord(row));
        }
        for (const char* pszName : {"/cam0.mp4", "/cam1.mp4"}) {
            QFile recording(m_strRecords + pszName);
            ASSERT_TRUE(recording.open(QIODevice::WriteOnly));
            recording.write(QByteArray(1000, 'r'));
        }

        m_pPage = std::make_unique<QLocalResMgrCtrl>();
        GXM::AttachPageServices(m_pPage.get(), m_services);
        ASSERT_EQ(0, m_pPage->Init("demo", m_strPictures, m_strRecords, m_dbDir.path()));
        ASSERT_TRUE(live_test::Show(*m_pPage, 1500, 900));
        // Empty until the first query.
        EXPECT_TRUE(m_pPage->Items().isEmpty());
        EXPECT_TRUE(m_pPage->Cells().isEmpty());
        Query();
        ASSERT_TRUE(QFile::remove(m_strRecords + "/cam1.mp4"));
    }
    // A query's answer as the panel hands it on: every row of the kinds asked for
    // (0 pictures, 1 recordings, 2 both), in the sets' order.
    void Query(int nKind = 2)
    {
        GXM::PicCaptureInfoSet pictures;
        GXM::RecordInfoSet records;
        if (nKind != 1)
            m_db.ListPicCaptures(pictures);
        if (nKind != 0)
            m_db.ListLocalRecords(records);
        m_pPage->OnQueryResultNotify(pictures, records, nKind);
    }
    void TearDown() override { m_pPage.reset(); }
    bool WaitPage()
    {
        return live_test::WaitFor([this] {
            for (QResBaseViewWidget* pCell : m_pPage->Cells())
                if (pCell->isVisible() && pCell->Item().kind == QLocalResItem::Picture &&
                    !pCell->Item().bMissing && !pCell->HasThumb())
                    return false;
            return true;
        });
    }
    // The page's file jobs run on a worker: done once each is told.
    bool Idle() const
    {
        return live_test::WaitFor([this] { return !m_pPage->FileOperator()->IsBusy(); });
    }
    QString Text(const char* pszLabel) const { return m_pPage->findChild<QLabel*>(pszLabel)->text(); }
    QResBaseViewWidget* CellOf(const QString& strName) const
    {
        for (QResBaseViewWidget* pCell : m_pPage->Cells())
            if (pCell->isVisible() && pCell->Item().strName == strName)
                return pCell;
        return nullptr;
    }
    // Where a cell takes its clicks.
    QResWnd* AreaOf(const QString& strName) const
    {
        QResBaseViewWidget* pCell = CellOf(strName);
        return pCell ? pCell->PictureArea() : nullptr;
    }
    int Rows()
    {
        GXM::PicCaptureInfoSet pictures;
        GXM::RecordInfoSet records;
        m_db.ListPicCaptures(pictures);
        m_db.ListLocalRecords(records);
        return int(pictures.size() + records.size());
    }

    kva_test::UserFolders m_user;
    QTemporaryDir m_dbDir;
    QTemporaryDir m_targetDir;
    GXM::CDBHandler m_db;
    QString m_strPictures;
    QString m_strRecords;
    QString m_strTarget = m_targetDir.path();
    std::unique_ptr<QLocalResMgrCtrl> m_pPage;
    std::shared_ptr<Operator> m_services = std::make_shared<Operator>(m_strTarget);
    int m_nFirstBox = 0;
    // The questions asked since the last ClearBoxes(), in order.
    QStringList Boxes() const
    {
        QStringList texts;
        for (int n = m_nFirstBox; n < m_services->Questions().size(); ++n)
            texts << m_services->Questions()[n].strText;
        return texts;
    }
    void ClearBoxes() { m_nFirstBox = m_services->Questions().size(); }
    // The questions from now on answered with OK, or with Cancel.
    void Accept(bool bAccept) { m_services->AnswerAllWith(bAccept ? GXM::Answer::Ok : GXM::Answer::Cancel); }
};

TEST_F(LocalRes, PagesOfThumbnailsPicturesFirstAndRowsOfGoneFilesLeaveTheDatabase)
{
    EXPECT_EQ("Pic:40", Text("m_labelPicCount"));
    EXPECT_EQ("Rec:2", Text("m_RecCount"));
    EXPECT_EQ("1/2", Text("m_labelCurrentPage"));
    ASSERT_TRUE(WaitPage());
    EXPECT_EQ(kPictures + 2, Rows());
    // Every picture in the set's order, then the recordings.
    ASSERT_EQ(kPictures + 2, m_pPage->Items().size());
    for (int n = 0; n < kPictures; ++n)
        EXPECT_EQ(QLocalResItem::Picture, m_pPage->Items()[n].kind) << n;
    EXPECT_EQ("cam0.mp4", m_pPage->Items()[kPictures].strName);
    EXPECT_EQ("cam1.mp4", m_pPage->Items()[kPictures + 1].strName);
    QResBaseViewWidget* pFirst = m_pPage->Cells()[0];
    ASSERT_EQ("dev1_cam0_2026_12_28_10_00_0.jpg", pFirst->Item().strName);
    skin_test::Save(m_pPage->grab().toImage(), "local-resources-page1");
    // Level 4 cells from the grid's corner at (5, 5), the next 6 pixels right of the last one's right edge.
    EXPECT_EQ(QRect(5, 5, 252, 189), m_pPage->Cells()[0]->geometry());
    EXPECT_EQ(QPoint(5 + 251 + 6, 5), m_pPage->Cells()[1]->pos());
    const QImage shot = pFirst->PictureArea()->grab().toImage();
    const QColor seen = shot.pixelColor(shot.rect().center());
    EXPECT_LT(HueDistance(seen, ColourOf(0)), 12) << seen.name().toStdString();

    m_pPage->findChild<QPushButton*>("m_btnNextPage")->click();
    EXPECT_EQ("2/2", Text("m_labelCurrentPage"));
    int nVisible = 0;
    for (QResBaseViewWidget* pCell : m_pPage->Cells())
        nVisible += pCell->isVisible();
    EXPECT_EQ(kPictures + 2 - QLocalResMgrCtrl::kPageSize, nVisible);
    // The page's recordings after its pictures.
    EXPECT_EQ(QLocalResItem::Recording, m_pPage->Cells()[8]->Item().kind);
    EXPECT_EQ("cam1.mp4", m_pPage->Cells()[9]->Item().strName);

    // Files removed behind the module's back: at the next query their rows leave the
    // database and the counts, without a word; the answer replaces the list and shows page 1.
    ASSERT_TRUE(QFile::remove(m_strPictures + "/dev1_cam39_2026_12_28_10_00_39.jpg"));
    const int nNotices = m_services->Notices().size();
    Query();
    EXPECT_EQ("1/2", Text("m_labelCurrentPage"));
    EXPECT_EQ(kPictures - 1 + 1, m_pPage->Items().size());
    EXPECT_EQ(kPictures - 1 + 1, Rows());
    EXPECT_EQ("Pic:39", Text("m_labelPicCount"));
    EXPECT_EQ("Rec:1", Text("m_RecCount"));
    EXPECT_EQ(nNotices, m_services->Notices().size());
    EXPECT_TRUE(Boxes().isEmpty());
    // Recordings only.
    Query(1);
    EXPECT_EQ("1/1", Text("m_labelCurrentPage"));
    EXPECT_EQ("Pic:0", Text("m_labelPicCount"));
    EXPECT_EQ(nNotices, m_services->Notices().size()) << "pictures were not asked for";
    ASSERT_EQ(1, m_pPage->Items().size());
    EXPECT_EQ("cam0.mp4", m_pPage->Items()[0].strName);
}

// A result whose rows all point to deleted files: an empty page, counts 0, the rows gone.
TEST_F(LocalRes, AResultOfGoneFilesOnlyIsAnEmptyPage)
{
    for (const QFileInfo& file : QDir(m_strPictures).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::remove(file.absoluteFilePath()));
    ASSERT_TRUE(QFile::remove(m_strRecords + "/cam0.mp4"));
    const int nNotices = m_services->Notices().size();
    Query();
    EXPECT_EQ(nNotices, m_services->Notices().size()) << "rows were found, so no notice";
    EXPECT_EQ("Pic:0", Text("m_labelPicCount"));
    EXPECT_EQ("Rec:0", Text("m_RecCount"));
    EXPECT_EQ("1/1", Text("m_labelCurrentPage"));
    EXPECT_TRUE(m_pPage->Items().isEmpty());
    EXPECT_EQ(0, Rows());
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(LocalRes, DoubleClickPreviewsAPictureAndPlaysARecording)
{
    ASSERT_TRUE(WaitPage());
    QResWnd* pCell = AreaOf("dev1_cam1_2026_12_28_10_00_1.jpg");
    ASSERT_NE(nullptr, pCell);
    QTest::mouseDClick(pCell, Qt::LeftButton);
    GXM::QPicPreviewCtrl* pPreview = m_pPage->Preview();
    ASSERT_NE(nullptr, pPreview);
    ASSERT_TRUE(live_test::WaitFor([&] { return pPreview->isVisible(); }));
    EXPECT_EQ(1, pPreview->Index());
    const QImage big = pPreview->PictureCell()->PictureArea()->grab().toImage();
    EXPECT_LT(HueDistance(big.pixelColor(big.rect().center()), ColourOf(1)), 12);
    skin_test::Save(pPreview->grab().toImage(), "local-resources-preview");
    // The strip holds the page's pictures, the shown one marked; a click in it shows another.
    GXM::QResViewWidget* pStrip = pPreview->Strip();
    ASSERT_EQ(QLocalResMgrCtrl::kPageSize, pStrip->Cells().size());
    EXPECT_EQ(1, pStrip->GetNextSelected(-1));
    QTest::mouseClick(pStrip->Cell(5)->PictureArea(), Qt::LeftButton);
    EXPECT_EQ(5, pPreview->Index());
    pPreview->OnPrevious();
    EXPECT_EQ(4, pPreview->Index());
    EXPECT_EQ(4, pStrip->GetNextSelected(-1));
    EXPECT_EQ(-1, pStrip->GetNextSelected(4));
    ASSERT_TRUE(live_test::WaitFor([&] { return pStrip->Cell(29)->HasThumb(); }));
    skin_test::Save(pPreview->grab().toImage(), "local-resources-preview-strip");
    for (int n = 0; n < 5; ++n)
        pPreview->OnPrevious();
    // The page's pictures: all 32 cells.
    EXPECT_EQ(QLocalResMgrCtrl::kPageSize - 1, pPreview->Index()) << "stepping wraps";
    pPreview->close();

    // The recordings are on the second page, after its pictures.
    m_pPage->SetPage(1);
    QSignalSpy opened(m_pPage.get(), &QLocalResMgrCtrl::sgnOpenRecording);
    QTest::mouseDClick(AreaOf("cam0.mp4"), Qt::LeftButton);
    ASSERT_EQ(1, opened.size());
    EXPECT_EQ(QDir(m_strRecords).filePath("cam0.mp4"), opened[0][0].toString());
    QTest::mouseDClick(AreaOf("cam1.mp4"), Qt::LeftButton);
    EXPECT_EQ(1, opened.size()) << "a recording that is gone does not open";
    EXPECT_EQ(QStringList{"the file is not existed!"}, Boxes());

    // Released, the module opens nothing more.
    ClearBoxes();
    EXPECT_EQ(0, m_pPage->Release());
    QTest::mouseDClick(AreaOf("cam0.mp4"), Qt::LeftButton);
    QTest::mouseDClick(AreaOf("cam1.mp4"), Qt::LeftButton);
    EXPECT_EQ(1, opened.size());
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(LocalRes, DeleteExportAndMove)
{
    ASSERT_TRUE(WaitPage());
    const QString strA = "dev1_cam0_2026_12_28_10_00_0.jpg";
    const QString strB = "dev1_cam1_2026_12_28_10_00_1.jpg";
    QTest::mouseClick(AreaOf(strA), Qt::LeftButton);
    QTest::mouseClick(AreaOf(strB), Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(2, m_pPage->Selection().size());

    // Export copies and keeps the resources as they were.
    m_pPage->ExportSelected(false);
    ASSERT_EQ(1, m_services->FileRequests().size());
    EXPECT_EQ(guitest::TestPageServices::FileRequest::Folder, m_services->FileRequests()[0].request);
    EXPECT_EQ(GXM::FileKind::Picture, m_services->FileRequests()[0].kind) << "pictures go among the pictures";
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(QFile::exists(m_strTarget + "/" + strA));
    EXPECT_TRUE(QFile::exists(m_strPictures + "/" + strA));
    // A second export asks before each file already there: declined, the copy there stays;
    // accepted, it is replaced.
    QFile stale(m_strTarget + "/" + strB);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stale.write("old");
    stale.close();
    Accept(false);
    m_pPage->ExportSelected(false);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(2, Boxes().size());
    EXPECT_TRUE(Boxes()[0].endsWith("already exists, replace or not?")) << Boxes()[0].toStdString();
    EXPECT_EQ(3, QFileInfo(m_strTarget + "/" + strB).size());
    ClearBoxes();
    Accept(true);
    m_pPage->ExportSelected(false);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(2, Boxes().size()) << "two questions and no failure";
    EXPECT_EQ(QFileInfo(m_strPictures + "/" + strB).size(), QFileInfo(m_strTarget + "/" + strB).size());

    // A cancelled delete deletes nothing.
    ClearBoxes();
    Accept(false);
    m_pPage->DeleteSelected();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(QFile::exists(m_strPictures + "/" + strA));
    Accept(true);
    m_pPage->DeleteSelected();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(QFile::exists(m_strPictures + "/" + strA));
    EXPECT_FALSE(QFile::exists(m_strPictures + "/" + strB));
    EXPECT_EQ(kPictures, Rows());
    EXPECT_EQ("Pic:38", Text("m_labelPicCount"));

    // A move takes the file and its row along.
    QTemporaryDir moveDir;
    m_strTarget = moveDir.path();
    ASSERT_TRUE(WaitPage());
    QResBaseViewWidget* pCell = CellOf("dev1_cam2_2026_12_28_10_00_2.jpg");
    ASSERT_NE(nullptr, pCell);
    QTest::mouseClick(pCell->PictureArea(), Qt::LeftButton);
    m_pPage->ExportSelected(true);
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(QFile::exists(m_strPictures + "/dev1_cam2_2026_12_28_10_00_2.jpg"));
    EXPECT_TRUE(QFile::exists(moveDir.filePath("dev1_cam2_2026_12_28_10_00_2.jpg")));
    pCell = CellOf("dev1_cam2_2026_12_28_10_00_2.jpg");
    ASSERT_NE(nullptr, pCell);
    EXPECT_FALSE(pCell->Item().bMissing);
    EXPECT_EQ(QDir(moveDir.path()).absolutePath(), QDir(pCell->Item().strFolder).absolutePath());

    // Out of the program's folders, a delete leaves the file alone.
    ClearBoxes();
    QTest::mouseClick(pCell->PictureArea(), Qt::LeftButton);
    m_pPage->DeleteSelected();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(QFile::exists(moveDir.filePath("dev1_cam2_2026_12_28_10_00_2.jpg")));
    ASSERT_EQ(2, Boxes().size());
    EXPECT_TRUE(Boxes()[1].contains("outside"));

    // A selection of 20 MiB or more asks first: declined, nothing happens; a delete then asks again.
    const QString strLarge = "dev1_cam3_2026_12_28_10_00_3.jpg";
    QFile large(m_strPictures + "/" + strLarge);
    ASSERT_TRUE(large.resize(20 * 1024 * 1024));
    QResWnd* pLarge = AreaOf(strLarge);
    ASSERT_NE(nullptr, pLarge);
    QTest::mouseClick(pLarge, Qt::LeftButton);
    ClearBoxes();
    Accept(false);
    m_pPage->DeleteSelected();
    m_pPage->ExportSelected(true);
    ASSERT_TRUE(Idle());
    EXPECT_EQ((QStringList{"This file is Over Large! Continu or Cancel",
                           "This file is Over Large! Continu or Cancel"}),
              Boxes());
    EXPECT_TRUE(QFile::exists(m_strPictures + "/" + strLarge));
    ClearBoxes();
    Accept(true);
    m_pPage->DeleteSelected();
    ASSERT_TRUE(Idle());
    ASSERT_EQ(2, Boxes().size());
    EXPECT_EQ("This file is Over Large! Continu or Cancel", Boxes()[0].toStdString());
    EXPECT_FALSE(QFile::exists(m_strPictures + "/" + strLarge));

    // A file still in a job that has not reported is left out of the next one, and the operator told.
    const QString strBusy = "dev1_cam4_2026_12_28_10_00_4.jpg";
    QResWnd* pBusy = AreaOf(strBusy);
    ASSERT_NE(nullptr, pBusy);
    QTest::mouseClick(pBusy, Qt::LeftButton);
    ClearBoxes();
    m_pPage->ExportSelected(false);
    m_pPage->DeleteSelected();
    ASSERT_FALSE(m_services->Notices().isEmpty());
    EXPECT_EQ("those file  " + strBusy.toStdString() + " is operatoring, please wait!",
              m_services->Notices().back().toStdString());
    EXPECT_TRUE(Boxes().isEmpty()) << "nothing left to delete, so no question";
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(QFile::exists(m_strPictures + "/" + strBusy));
    // Once reported, it may be deleted.
    m_pPage->DeleteSelected();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(QFile::exists(m_strPictures + "/" + strBusy));
}

TEST_F(LocalRes, ThePreviewZoomsInStepsAndSavesTheReasonAndRemark)
{
    ASSERT_TRUE(WaitPage());
    QTest::mouseDClick(AreaOf("dev1_cam3_2026_12_28_10_00_3.jpg"), Qt::LeftButton);
    GXM::QPicPreviewCtrl* pPreview = m_pPage->Preview();
    ASSERT_NE(nullptr, pPreview);
    ASSERT_TRUE(live_test::WaitFor([&] { return pPreview->isVisible(); }));
    // "ZoomIn" shrinks, "ZoomOut" enlarges, as on the thumbnails' bar.
    auto* pSmaller = pPreview->findChild<QPushButton*>("m_btnZoomIn");
    auto* pLarger = pPreview->findChild<QPushButton*>("m_btnZoomOut");
    ASSERT_TRUE(pSmaller && pLarger);
    EXPECT_EQ("ZoomIn", pSmaller->toolTip().toStdString());
    EXPECT_EQ("ZoomOut", pLarger->toolTip().toStdString());
    for (const char* pszName : {"m_btnPre", "m_btnNext", "m_btnZoomIn", "m_btnZoomOut"}) {
        auto* pButton = pPreview->findChild<QPushButton*>(pszName);
        ASSERT_NE(nullptr, pButton) << pszName;
        EXPECT_EQ(QSize(40, 30), pButton->size()) << pszName;
        EXPECT_TRUE(pButton->text().isEmpty()) << pszName;
        EXPECT_EQ("m_PicGroupBox", pButton->parentWidget()->objectName().toStdString());
    }

    // Fitted at start: never smaller, four steps larger at most, each by 4/3.
    const QSize fitted = pPreview->ViewSize();
    EXPECT_EQ(1, pPreview->ZoomStep());
    pSmaller->click();
    EXPECT_EQ(fitted, pPreview->ViewSize());
    pLarger->click();
    EXPECT_EQ(QSize(fitted.width() * 4 / 3, fitted.height() * 4 / 3), pPreview->ViewSize());
    EXPECT_EQ(pPreview->ViewSize() - QSize(5, 5), pPreview->PictureCell()->size());
    for (int i = 0; i < 5; ++i)
        pLarger->click();
    EXPECT_EQ(GXM::QPicPreviewCtrl::kMaxZoomStep, pPreview->ZoomStep());
    skin_test::Save(pPreview->grab().toImage(), "local-resources-preview-zoomed");
    pPreview->OnNext();
    EXPECT_EQ(1, pPreview->ZoomStep()) << "the next picture starts fitted";

    // What the database keeps for the picture, as the pane shows it.
    pPreview->OnPrevious();
    ASSERT_TRUE(pPreview->SaveButton()->isEnabled()) << "the picture has its record";
    auto* pRatio = pPreview->findChild<QLineEdit*>("m_editRatio");
    ASSERT_NE(nullptr, pRatio);
    EXPECT_TRUE(pRatio->isReadOnly());
    EXPECT_EQ("640 * 360", pRatio->text());
    const struct {
        const char* pszName;
        QString strRemark;
        bool bSaved;
    } cases[] = {
        {"80 characters", QString(80, QLatin1Char('r')), true},
        {"81 characters", QString(81, QLatin1Char('x')), false},
        {"a double quote", "say \"hi\"", false},
        {"markup", "<b>bold</b>", false},
        {"plain words", QStringLiteral("gate 3, 夜班"), true},
    };
    QString strStored;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        ClearBoxes();
        pPreview->ReasonBox()->setCurrentIndex(1);
        pPreview->RemarkEdit()->setPlainText(c.strRemark);
        pPreview->SaveButton()->click();
        EXPECT_EQ(c.bSaved, Boxes().isEmpty()) << Boxes().join("|").toStdString();
        if (c.bSaved)
            strStored = c.strRemark;
        // A new look at the picture reads the record again.
        pPreview->OnNext();
        pPreview->OnPrevious();
        EXPECT_EQ(strStored, pPreview->RemarkEdit()->toPlainText());
        EXPECT_EQ(1, pPreview->ReasonBox()->currentIndex());
    }

    // A picture that cannot be decoded leaves the size of the one before.
    QImage small(320, 200, QImage::Format_RGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(m_strPictures + "/dev1_cam4_2026_12_28_10_00_4.jpg", "JPG"));
    QFile broken(m_strPictures + "/dev1_cam5_2026_12_28_10_00_5.jpg");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    pPreview->OnNext();
    EXPECT_EQ("320 * 200", pRatio->text());
    pPreview->OnNext();
    EXPECT_EQ("320 * 200", pRatio->text());

    // The close button sits in the top-right corner and hides the preview.
    QPushButton* pClose = pPreview->CloseButton();
    ASSERT_NE(nullptr, pClose);
    EXPECT_TRUE(pClose->isVisible());
    EXPECT_EQ(pPreview->width() - 3, pClose->geometry().right() + 1);
    EXPECT_EQ(3, pClose->y());
    skin_test::Save(pPreview->grab().toImage(), "local-resources-preview-close");
    pClose->click();
    EXPECT_FALSE(pPreview->isVisible());
    EXPECT_TRUE(pPreview->Strip()->Cells().isEmpty()) << "the strip is filled again at the next opening";
}

TEST_F(LocalRes, ThePreviewOpensOnlyOnAPictureThatIsThere)
{
    ASSERT_TRUE(WaitPage());
    ResFile_List pictures;
    m_pPage->View()->GetResFilesByType(QLocalResItem::Picture, pictures);
    ASSERT_GE(pictures.size(), 3);
    QLocalResItem gone = pictures[2];
    gone.strName = "gone.jpg";
    GXM::QPicPreviewCtrl preview;
    GXM::AttachPageServices(&preview, m_services);
    const struct {
        const char* pszName;
        int nIndex;
        const QLocalResItem* pItem;
        ResFile_List list;
        int nResult;
        int nShown;
        bool bBox;
    } cases[] = {
        {"no item", 0, nullptr, pictures, -1, -1, false},
        {"no list", 0, &pictures[1], {}, -1, -1, false},
        {"a file that is gone", 2, &gone, pictures, -1, -1, true},
        {"the third picture", 2, &pictures[2], pictures, 0, 2, false},
        {"an index that names another", 0, &pictures[1], pictures, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        ClearBoxes();
        EXPECT_EQ(c.nResult, preview.SetPictureList(c.nIndex, c.pItem, c.list, false));
        if (c.nShown >= 0) {
            EXPECT_EQ(c.nShown, preview.Index());
        }
        EXPECT_EQ(c.bBox ? QStringList{"the file is not existed!"} : QStringList(), Boxes());
    }
}

TEST_F(LocalRes, AFileFromTheDiskOpensAloneAndAQueryThatFindsNothingSaysSo)
{
    ASSERT_TRUE(WaitPage());
    // A picture from outside the local database: alone, without a record to show or save.
    const QString strOutside = m_targetDir.filePath("OUTSIDE.JPG");
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(ColourOf(3));
    ASSERT_TRUE(image.save(strOutside, "JPG"));
    QString strChosen = strOutside;
    m_services->ChoosePath(strChosen);
    QSignalSpy played(m_pPage.get(), &QLocalResMgrCtrl::sgnOpenRecording);
    auto* pButton = m_pPage->findChild<QPushButton*>("m_btnLocalVideo");
    ASSERT_NE(nullptr, pButton);
    pButton->click();
    GXM::QPicPreviewCtrl* pPreview = m_pPage->Preview();
    ASSERT_NE(nullptr, pPreview);
    ASSERT_TRUE(live_test::WaitFor([&] { return pPreview->isVisible(); }));
    EXPECT_FALSE(pPreview->findChild<QWidget*>("wgtPicInfo")->isVisible());
    EXPECT_FALSE(pPreview->SaveButton()->isEnabled());
    const QImage big = pPreview->PictureCell()->PictureArea()->grab().toImage();
    EXPECT_LT(HueDistance(big.pixelColor(big.rect().center()), ColourOf(3)), 12);
    pPreview->close();
    EXPECT_TRUE(played.isEmpty());
    // A recording goes to the player.
    strChosen = m_strRecords + "/cam0.mp4";
    m_services->ChoosePath(strChosen);
    pButton->click();
    ASSERT_EQ(1, played.size());
    EXPECT_EQ(strChosen, played[0][0].toString());

    // The kinds a query asked for and found nothing of are told, pictures first.
    const struct {
        int nKind;
        QStringList told;
    } queries[] = {
        {2, {"No Local picture", "No Local record"}}, {0, {"No Local picture"}}, {1, {"No Local record"}}};
    for (const auto& q : queries) {
        SCOPED_TRACE(q.told.join(", ").toStdString());
        // A page of its own for each query, so its notices are counted afresh.
        QLocalResMgrCtrl page;
        auto services = guitest::TestPageServices::Make();
        GXM::AttachPageServices(&page, services);
        ASSERT_EQ(0, page.Init("demo", m_strPictures, m_strRecords, m_dbDir.path()));
        page.OnQueryResultNotify({}, {}, q.nKind);
        EXPECT_EQ(q.told, services->Notices());
    }
    m_pPage->OnQueryResultNotify({}, {}, 2);
    EXPECT_EQ("1/1", Text("m_labelCurrentPage"));
    EXPECT_EQ("Pic:0", Text("m_labelPicCount"));
    EXPECT_TRUE(m_pPage->Items().isEmpty()) << "the answer replaced the list";

    // The wait cursor over Search from the start of a search until the view has shown the answer;
    // a search the panel refuses does not start.
    QPushButton* pSearch = m_pPage->Query()->SearchButton();
    QTest::mouseClick(pSearch, Qt::LeftButton);
    EXPECT_NE(Qt::WaitCursor, pSearch->cursor().shape());
    emit m_pPage->Query()->sgnBtnSearchClickedWithoutRes();
    EXPECT_EQ(Qt::WaitCursor, pSearch->cursor().shape());
    Query();
    EXPECT_EQ(Qt::ArrowCursor, pSearch->cursor().shape());

    // The central server's connection lost and back: the query panel follows it.
    EXPECT_EQ(0, m_pPage->Disable());
    EXPECT_FALSE(m_pPage->Query()->isEnabled());
    EXPECT_EQ(0, m_pPage->Enable());
    EXPECT_TRUE(m_pPage->Query()->isEnabled());
}

// A deletion from the shown page: the page is read again only when the
// deletion emptied it; otherwise the cells go and the counts follow.
struct DeletionCase {
    const char* pszName;
    int nPage;   // 0-based page the deletion is made on
    int nFirst;  // the cells deleted, by index
    int nCount;
    const char* pszPageAfter;
    int nCellsAfter;
    const char* pszPicturesAfter;
    const char* pszRecordsAfter;
};

class LocalResDeletion : public LocalRes, public ::testing::WithParamInterface<DeletionCase> {};

TEST_P(LocalResDeletion, ThePageFollowsWithoutBeingReadAgain)
{
    const DeletionCase& c = GetParam();
    ASSERT_TRUE(WaitPage());
    m_pPage->SetPage(c.nPage);
    GXM::QResViewWidget* pGrid = m_pPage->View()->Grid();
    for (int n = c.nFirst; n < c.nFirst + c.nCount; ++n)
        pGrid->SelectItem(n, true);
    ASSERT_EQ(c.nCount, m_pPage->Selection().size());
    const QList<QLocalResItem> gone = m_pPage->Selection();
    // The page's list after the deleted cells, as it stood.
    QStringList after;
    for (QResBaseViewWidget* pCell : m_pPage->Cells())
        if (pCell->WidgetId() >= c.nFirst + c.nCount)
            after << pCell->Item().strName;
    QStringList announced;
    QObject::connect(m_pPage.get(), &QLocalResMgrCtrl::sgnDeleteRecordFile,
                     [&announced](QVector<QString>& paths) { announced << paths.toList(); });
    m_pPage->DeleteSelected();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(c.pszPageAfter, Text("m_labelCurrentPage"));
    EXPECT_EQ(c.nCellsAfter, m_pPage->Cells().size());
    EXPECT_EQ(c.pszPicturesAfter, Text("m_labelPicCount"));
    EXPECT_EQ(c.pszRecordsAfter, Text("m_RecCount"));
    for (const QLocalResItem& item : gone) {
        EXPECT_FALSE(m_pPage->Items().contains(item)) << item.strName.toStdString();
        EXPECT_EQ(nullptr, CellOf(item.strName)) << item.strName.toStdString();
    }
    // The recordings among them were announced before their job.
    QStringList expected;
    for (const QLocalResItem& item : gone)
        if (item.kind == QLocalResItem::Recording)
            expected << item.Path();
    EXPECT_EQ(expected, announced);
    if (m_pPage->Cells().size() != c.nCellsAfter || c.nCellsAfter == QLocalResMgrCtrl::kPageSize)
        return;
    // Not read again: the cells after the deleted ones closed up in their order.
    QStringList shown;
    for (QResBaseViewWidget* pCell : m_pPage->Cells())
        if (pCell->WidgetId() >= c.nFirst + c.nCount)
            shown << pCell->Item().strName;
    EXPECT_EQ(after, shown);
    // The next page starts where the shrunk result puts it.
    const int nTotal = m_pPage->Items().size();
    if (m_pPage->Page() + 1 < m_pPage->PageCount()) {
        m_pPage->SetPage(m_pPage->Page() + 1);
        EXPECT_EQ(m_pPage->Items()[(m_pPage->Page()) * QLocalResMgrCtrl::kPageSize].strName,
                  m_pPage->Cells().value(0)->Item().strName);
        EXPECT_EQ(nTotal - m_pPage->Page() * QLocalResMgrCtrl::kPageSize, m_pPage->Cells().size());
    }
}

// 42 files: 40 pictures, then two recordings; 32 a page.
INSTANTIATE_TEST_SUITE_P(
    Pages, LocalResDeletion,
    ::testing::Values(DeletionCase{"WholeLastPage", 1, 0, 10, "1/1", 32, "Pic:32", "Rec:0"},
                      DeletionCase{"TwoOfTheFirstPage", 0, 2, 2, "1/2", 30, "Pic:38", "Rec:2"},
                      DeletionCase{"WholeFirstPage", 0, 0, 32, "1/1", 10, "Pic:8", "Rec:2"},
                      DeletionCase{"PartOfTheLastPage", 1, 3, 4, "2/2", 6, "Pic:36", "Rec:2"}),
    [](const ::testing::TestParamInfo<DeletionCase>& info) { return std::string(info.param.pszName); });

TEST_F(LocalRes, FilesDeletedOrMovedWhileAnotherPageIsShownLeaveTheResultRight)
{
    ASSERT_TRUE(WaitPage());
    GXM::QResViewWidget* pGrid = m_pPage->View()->Grid();
    const QString strGone = "dev1_cam0_2026_12_28_10_00_0.jpg";
    const QString strMoved = "dev1_cam1_2026_12_28_10_00_1.jpg";
    QTemporaryDir moveDir;
    m_strTarget = moveDir.path();
    // The jobs are asked for on page 1; page 2 is shown before they report.
    pGrid->SelectItem(1, true);
    ASSERT_EQ(strMoved, m_pPage->Selection().value(0).strName);
    m_pPage->ExportSelected(true);
    pGrid->SelectItem(1, false);
    pGrid->SelectItem(0, true);
    ASSERT_EQ(strGone, m_pPage->Selection().value(0).strName);
    m_pPage->DeleteSelected();
    m_pPage->SetPage(1);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(QFile::exists(moveDir.filePath(strMoved)));
    EXPECT_EQ("Pic:39", Text("m_labelPicCount"));
    EXPECT_EQ("2/2", Text("m_labelCurrentPage"));
    EXPECT_EQ(10, m_pPage->Cells().size()) << "the page shown is not read again";
    // Back on page 1: the deleted file is gone, the moved one shows from its new folder.
    m_pPage->SetPage(0);
    EXPECT_EQ(nullptr, CellOf(strGone));
    QResBaseViewWidget* pMoved = CellOf(strMoved);
    ASSERT_NE(nullptr, pMoved);
    EXPECT_EQ(QDir(moveDir.path()).absolutePath(), QDir(pMoved->Item().strFolder).absolutePath());
    ASSERT_TRUE(WaitPage());
    EXPECT_TRUE(pMoved->HasThumb());
    EXPECT_FALSE(pMoved->Item().bMissing);
}

TEST_F(LocalRes, OpenContentShowsTheFolderOfAFileThatIsThere)
{
    ASSERT_TRUE(WaitPage());
    QStringList opened;
    m_pPage->FileOperator()->SetFolderOpener([&opened](const QString& strFile) {
        opened << strFile;
        return true;
    });
    const struct {
        const char* pszName;
        int nPage;
        QString strFile;
        QStringList opened;
        QString strToast;
    } cases[] = {
        {"a picture",
         0,
         "dev1_cam5_2026_12_28_10_00_5.jpg",
         {QDir(m_strPictures).filePath("dev1_cam5_2026_12_28_10_00_5.jpg")},
         QString()},
        {"a recording that is gone", 1, "cam1.mp4", {}, "the file is not existed!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_pPage->SetPage(c.nPage);
        opened.clear();
        const int nNotices = m_services->Notices().size();
        QResBaseViewWidget* pCell = CellOf(c.strFile);
        ASSERT_NE(nullptr, pCell);
        QTest::mouseClick(pCell->PictureArea(), Qt::LeftButton);
        m_pPage->View()->Action()->OpenSelectedFolder();
        ASSERT_TRUE(Idle());
        EXPECT_EQ(c.opened, opened);
        EXPECT_EQ(c.strToast.isEmpty() ? QStringList() : QStringList{c.strToast},
                  m_services->Notices().mid(nNotices));
    }
    // The worker's own answer for each.
    m_pPage->SetPage(0);
    GXM::QLocalResItem there = CellOf("dev1_cam6_2026_12_28_10_00_6.jpg")->Item();
    EXPECT_EQ(1, m_pPage->FileOperator()->OpenFileDir(there));
    there.strName = "not-there.jpg";
    EXPECT_EQ(0, m_pPage->FileOperator()->OpenFileDir(there));
}

// A move points the row at the new folder only when the file got there, and says so
// when the row could not follow it.
// Every row of the store's database, as a query of both kinds finds them.
ResFile_List Listed(GXM::QLocalResStore& store)
{
    GXM::PicCaptureInfoSet pictures;
    GXM::RecordInfoSet records;
    store.Database()->ListPicCaptures(pictures);
    store.Database()->ListLocalRecords(records);
    return store.Found(pictures, records);
}

// A picture file and its row, as a snapshot leaves them.
void AddPicture(GXM::QLocalResStore& store, const QString& strFolder, const QString& strName)
{
    QFile file(QDir(strFolder).filePath(strName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg");
    GXM::PicCaptureInfo row;
    row.szFilePath = QFile::encodeName(strFolder + "/").toStdString();
    row.szFileName = QFile::encodeName(strName).toStdString();
    ASSERT_EQ(0, store.Database()->InsertPicCapture(row));
}

TEST(LocalResStore, AMoveRecordsTheNewFolderOnlyWhenItWentThrough)
{
    QTemporaryDir root;
    const QString strPictures = root.filePath("pictures");
    const QString strTarget = root.filePath("target");
    ASSERT_TRUE(QDir().mkpath(strPictures));
    ASSERT_TRUE(QDir().mkpath(strTarget));
    GXM::QLocalResStore store;
    ASSERT_EQ(0, store.Open("moves", root.filePath("db")));
    store.SetFolders(strPictures, root.filePath("records"));
    const auto picture = [&](const QString& strName) {
        AddPicture(store, strPictures, strName);
        for (const QLocalResItem& item : Listed(store))
            if (item.strName == strName)
                return item;
        ADD_FAILURE() << "no row for " << strName.toStdString();
        return QLocalResItem();
    };
    const auto storedFolder = [&](int nId) {
        GXM::PicCaptureInfo row;
        store.Database()->GetPicCapture(nId, row);
        return QString::fromStdString(row.szFilePath);
    };

    // A folder given with a trailing separator is stored with one.
    const QLocalResItem a = picture("a.jpg");
    QString strError;
    ASSERT_TRUE(store.CopyTo(a, strTarget + "/", true, &strError)) << strError.toStdString();
    EXPECT_EQ(strTarget + "/", storedFolder(a.nId));
    EXPECT_TRUE(QFileInfo::exists(QDir(strTarget).filePath("a.jpg")));

    // A copy that fails leaves the file and its row where they were.
    const QLocalResItem b = picture("b.jpg");
    EXPECT_FALSE(store.CopyTo(b, "/proc", true, &strError));
    EXPECT_EQ(QDir::toNativeSeparators("/proc/b.jpg") +
                  " could not be written. Check the folder and the free space.",
              strError);
    EXPECT_EQ(strPictures + "/", storedFolder(b.nId));
    EXPECT_TRUE(QFileInfo::exists(b.Path()));

    // A row that is no longer there: the file moved, the failure told.
    QLocalResItem c = picture("c.jpg");
    c.nId += 1000;
    EXPECT_FALSE(store.CopyTo(c, strTarget, true, &strError));
    EXPECT_EQ(QDir::toNativeSeparators(QDir(strTarget).filePath("c.jpg")) +
                  " was moved, but the local database still names its old folder.",
              strError);
}

// A row whose file is missing leaves the database only while its folder is there: the rows of a folder
// that is gone (an unmounted disk) wait, unlisted, for its return.
TEST(LocalResStore, RowsOfAFolderThatIsGoneWaitForItsReturn)
{
    QTemporaryDir root;
    const QString strPictures = root.filePath("pictures");
    const QString strDisk = root.filePath("disk");
    ASSERT_TRUE(QDir().mkpath(strPictures));
    ASSERT_TRUE(QDir().mkpath(strDisk));
    GXM::QLocalResStore store;
    ASSERT_EQ(0, store.Open("gone", root.filePath("db")));
    store.SetFolders(strPictures, root.filePath("records"));
    for (const char* pszName : {"a.jpg", "b.jpg"})
        ASSERT_NO_FATAL_FAILURE(AddPicture(store, strPictures, pszName));
    const auto listed = [&] {
        QStringList names;
        for (const QLocalResItem& item : Listed(store))
            names << item.strName;
        names.sort();
        return names.join(',').toStdString();
    };
    ASSERT_EQ("a.jpg,b.jpg", listed());
    // Both on the disk.
    QString strError;
    for (const QLocalResItem& item : Listed(store))
        ASSERT_TRUE(store.CopyTo(item, strDisk, true, &strError)) << strError.toStdString();
    ASSERT_EQ("a.jpg,b.jpg", listed());
    const auto rows = [&] {
        GXM::PicCaptureInfoSet pictures;
        store.Database()->ListPicCaptures(pictures);
        return pictures.size();
    };

    const QString strAway = root.filePath("away");
    ASSERT_TRUE(QDir().rename(strDisk, strAway));
    EXPECT_EQ("", listed());
    EXPECT_EQ(2u, rows()) << "the rows wait";
    ASSERT_TRUE(QDir().rename(strAway, strDisk));
    EXPECT_EQ("a.jpg,b.jpg", listed());
    // The folder there, the file not: the row goes.
    ASSERT_TRUE(QFile::remove(QDir(strDisk).filePath("a.jpg")));
    EXPECT_EQ("b.jpg", listed());
    EXPECT_EQ(1u, rows());
}

TEST(FileOperator, RefusesJobsItCannotRunAndEndsWithJobsStillQueued)
{
    GXM::QLocalResStore store;
    QTemporaryDir folder;
    GXM::ResFile_List one(1);
    one[0].strFolder = folder.path();
    one[0].strName = "gone.jpg";
    {
        GXM::QFileOperator oper(&store);
        const struct {
            int nOperation;
            GXM::ResFile_List items;
            QString strFolder;
        } refused[] = {{0, one, folder.path()},
                       {5, one, folder.path()},
                       {GXM::QFileOperator::Copy, {}, folder.path()},
                       {GXM::QFileOperator::Copy, one, QString()},
                       {GXM::QFileOperator::Move, one, QString()}};
        for (const auto& r : refused)
            EXPECT_EQ(-1, oper.AddFileOperation(r.nOperation, r.items, r.strFolder)) << r.nOperation;
        EXPECT_EQ(0, oper.PendingCount());
        // A missing file fails with a sentence; jobs left at the end are dropped, not run.
        QSignalSpy finished(&oper, &GXM::QFileOperator::sgnFileOperFinished);
        ASSERT_EQ(0, oper.AddFileOperation(GXM::QFileOperator::Copy, one, folder.path()));
        ASSERT_TRUE(live_test::WaitFor([&] { return finished.size() == 1; }));
        EXPECT_EQ(1, finished[0][1].toInt());
        EXPECT_TRUE(finished[0][2].toStringList().value(0).contains("gone.jpg"));
        for (int i = 0; i < 50; ++i)
            oper.AddFileOperation(GXM::QFileOperator::Copy, one, folder.path());
    }
    QCoreApplication::processEvents();
}

// New pictures go into the database together: all of them, as given, or none
// when the database cannot take them.
TEST(LocalResDatabase, PicturesEnteredTogetherAreAllStored)
{
    QTemporaryDir dir;
    GXM::CDBHandler unopened;
    EXPECT_EQ(-1, unopened.InsertPicCaptures({GXM::PicCaptureInfo()}));
    GXM::CDBHandler db;
    ASSERT_EQ(0, db.Open(QFile::encodeName(dir.path() + "/").constData(), "batch"));
    ASSERT_TRUE(db.IsReady());
    std::vector<GXM::PicCaptureInfo> rows(3);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].szFilePath = "/pictures/";
        rows[i].szFileName = "snap_" + std::to_string(i) + ".jpg";
        rows[i].nFinishTime = 1700000000 + static_cast<int64_t>(i);
    }
    ASSERT_EQ(0, db.InsertPicCaptures(rows));
    GXM::PicCaptureInfoSet stored;
    db.ListPicCaptures(stored);
    std::set<std::string> names;
    for (const auto& entry : stored)
        names.insert(entry.second.szFileName);
    EXPECT_EQ((std::set<std::string>{"snap_0.jpg", "snap_1.jpg", "snap_2.jpg"}), names);
    // Reopened, the file still has them: the write was committed.
    GXM::CDBHandler again;
    ASSERT_EQ(0, again.Open(QFile::encodeName(dir.path() + "/").constData(), "batch"));
    GXM::PicCaptureInfoSet reread;
    again.ListPicCaptures(reread);
    EXPECT_EQ(3u, reread.size());
}

}  // namespace
