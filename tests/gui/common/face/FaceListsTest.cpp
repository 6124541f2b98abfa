// The face strip and the match list: what moves in once a second, what a
// hovered list drops, and which picture files are deleted when.
#include "gui/common/face/CFaceListDlg.h"
#include "gui/common/face/CMatchListDlg.h"
#include "gui/common/face/QPixmapWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// JPEG (or other) files in a folder of the test's own.
struct Pictures {
    QTemporaryDir dir;
    int nNext = 0;
    QString Make(const QColor& colour, const char* pszFormat = "JPG")
    {
        const QString strPath = dir.path() + QString("/face-%1.%2").arg(nNext++).arg(pszFormat);
        QImage image(40, 48, QImage::Format_RGB32);
        image.fill(colour);
        image.save(strPath, pszFormat);
        return strPath;
    }
};

void Hover(QWidget* pWidget, bool bEnter)
{
    QEvent event(bEnter ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(pWidget, &event);
}

GXM::MatchPicInfo Match(Pictures& pictures, const QString& strName, int nCandidates)
{
    GXM::MatchPicInfo match;
    match.detectPicPath = QFile::encodeName(pictures.Make(Qt::red));
    for (int j = 0; j < nCandidates && j < 3; ++j)
        match.candidatePicPaths[j] = QFile::encodeName(pictures.Make(Qt::green));
    match.name = strName.toUtf8();
    match.idCode = "ID-42";
    match.sex = "man";
    match.deviceName = "Gate";
    match.channelName = "Door";
    match.channelId = "DEV9$1$0$0";
    match.nAlarmTime = 1700000000;
    for (int j = 0; j < 5; ++j)
        match.similarity[j] = uint8_t(90 - j);
    return match;
}

TEST(FaceStrip, FacesMoveInFromTheRightOneATickAndReuseTheLeftmostThumbnail)
{
    Pictures pictures;
    GXM::CFaceListDlg strip(nullptr, pictures.dir.path());
    strip.resize(937, 142);
    QStringList paths;
    for (int i = 0; i < 9; ++i) {
        paths << pictures.Make(QColor(20 * i, 100, 100));
        ASSERT_EQ(strip.AddFace("DEV9$1$0$0", QFile::encodeName(paths.last()).constData()), 0);
    }
    EXPECT_EQ(strip.QueuedFaces(), 9);
    for (int i = 0; i < 8; ++i)
        strip.OnUpdateTimerOut();
    EXPECT_EQ(strip.QueuedFaces(), 1);
    EXPECT_EQ(strip.Thumbnails().last()->PicturePath(), paths.at(7)) << "the newest at the right end";
    EXPECT_EQ(strip.Thumbnails().first()->PicturePath(), paths.at(0));
    EXPECT_EQ(strip.Thumbnails().last()->geometry(), QRect(6 + 116 * 7, 6, 111, 131));
    // The ninth face takes the leftmost thumbnail, whose file goes.
    strip.OnUpdateTimerOut();
    EXPECT_FALSE(QFile::exists(paths.at(0)));
    EXPECT_EQ(strip.Thumbnails().last()->PicturePath(), paths.at(8));
    EXPECT_TRUE(strip.Thumbnails().last()->HasPicture());
    EXPECT_EQ(strip.Thumbnails().first()->PicturePath(), paths.at(1));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(strip.Thumbnails().at(i)->geometry().topLeft(), QPoint(6 + 116 * i, 6)) << i;
    strip.OnUpdateTimerOut();
    EXPECT_EQ(strip.Thumbnails().last()->PicturePath(), paths.at(8)) << "an empty queue moves nothing";
}

TEST(FaceStrip, AFullQueueKeepsTheNewestAndDropsTheFilesOfTheRest)
{
    Pictures pictures;
    GXM::CFaceListDlg strip(nullptr, pictures.dir.path());
    QStringList paths;
    for (int i = 0; i < 150; ++i) {
        paths << pictures.Make(Qt::blue);
        strip.AddFace("c", QFile::encodeName(paths.last()).constData());
    }
    EXPECT_EQ(strip.QueuedFaces(), GXM::CFaceListDlg::kMaxQueued);
    EXPECT_FALSE(QFile::exists(paths.at(49)));
    EXPECT_TRUE(QFile::exists(paths.at(50)));
    strip.OnUpdateTimerOut();
    EXPECT_EQ(strip.Thumbnails().last()->PicturePath(), paths.at(50)) << "the oldest kept shows first";
}

TEST(FaceStrip, APointerOnAThumbnailFreezesTheStripAndDropsNewFaces)
{
    Pictures pictures;
    GXM::CFaceListDlg strip(nullptr, pictures.dir.path());
    const QString strFirst = pictures.Make(Qt::red);
    strip.AddFace("c", QFile::encodeName(strFirst).constData());
    strip.OnUpdateTimerOut();
    GXM::QPixmapWidget* pThumb = strip.Thumbnails().last();
    const QRect before = pThumb->geometry();
    Hover(pThumb, true);
    EXPECT_TRUE(strip.IsFrozen());
    EXPECT_EQ(pThumb->geometry(), QRect(before.x() - 3, before.y() - 3, 116, 136)) << "grows";
    const QString strDropped = pictures.Make(Qt::green);
    strip.AddFace("c", QFile::encodeName(strDropped).constData());
    EXPECT_EQ(strip.QueuedFaces(), 0);
    EXPECT_FALSE(QFile::exists(strDropped)) << "a dropped face leaves no file";
    Hover(pThumb, false);
    EXPECT_FALSE(strip.IsFrozen());
    EXPECT_EQ(pThumb->geometry(), QRect(before.x(), before.y(), 110, 130)) << "until the next layout";
    strip.AddFace("c", QFile::encodeName(pictures.Make(Qt::blue)).constData());
    strip.OnUpdateTimerOut();
    EXPECT_EQ(pThumb->geometry(), QRect(before.x() - 116, before.y(), 111, 131));
}

TEST(FacePictures, OnlyJpegsShowAndOnlyFilesUnderTheRootAreDeleted)
{
    Pictures pictures;
    QTemporaryDir outside;
    const QString strOutside = outside.path() + "/keep.jpg";
    QImage(8, 8, QImage::Format_RGB32).save(strOutside, "JPG");
    const struct {
        QString strPath;
        bool bShows;
        bool bDeleted;
    } cases[] = {
        {pictures.Make(Qt::red), true, true},
        {pictures.Make(Qt::red, "PNG"), false, true},
        {pictures.Make(Qt::red, "BMP"), false, true},
        {pictures.dir.path() + "/missing.jpg", false, false},
        {strOutside, true, false},
        {pictures.dir.path() + "/../" + QDir(outside.path()).dirName() + "/keep.jpg", true, false},
    };
    for (const auto& c : cases) {
        const bool bExisted = QFile::exists(c.strPath);
        {
            GXM::QPixmapWidget widget(nullptr, GXM::QPixmapWidget::kMatchMode);
            widget.SetFileRoot(pictures.dir.path());
            widget.SetPicture(c.strPath);
            EXPECT_EQ(widget.HasPicture(), c.bShows) << c.strPath.toStdString();
        }
        EXPECT_EQ(bExisted && !QFile::exists(c.strPath), c.bDeleted) << c.strPath.toStdString();
    }
    EXPECT_TRUE(QFile::exists(strOutside));
}

TEST(MatchList, ResultsShowNewestOnTopAndTheTwentyFirstTakesTheOldestWithItsFiles)
{
    Pictures pictures;
    GXM::CMatchListDlg list(nullptr, pictures.dir.path());
    list.resize(950, 388);
    GXM::QMatchView* pView = list.View();
    GXM::MatchPicInfo first = Match(pictures, "First", 3);
    ASSERT_EQ(list.AddMatch(first), 0);
    EXPECT_EQ(pView->PendingMatches(), 1);
    EXPECT_TRUE(pView->Items().isEmpty()) << "shown by the next tick";
    pView->OnUpdateTimerOut();
    ASSERT_EQ(pView->Items().size(), 1);
    EXPECT_EQ(pView->height(), 198);
    EXPECT_EQ(pView->width(), 940);
    GXM::QMatchItemView* pItem = pView->Items().first();
    EXPECT_EQ(pItem->geometry(), QRect(6, 6, 940 - 17, 193));
    // Untranslated the source text shows; both translations read a single percent sign.
    EXPECT_EQ(pItem->Caption(1).toStdString(), "candidate(conform:90%%)");
    for (const auto& [pszFile, pszCaption] :
         {std::pair<const char*, const char*>{"/face_en.qm", "Candidate (match 90%)"},
          {"/face_zh_CN.qm", "候选人（相似度90%）"}}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString(KVA_TRANSLATIONS_DIR) + pszFile)) << pszFile;
        QCoreApplication::installTranslator(&translator);
        pItem->UpdateView();
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(pItem->Caption(1).toStdString(), pszCaption);
    }
    pItem->UpdateView();
    EXPECT_EQ(pItem->Values().mid(0, 5), QStringList({"First", "ID-42", "man", "Gate", "Door"}));
    EXPECT_TRUE(
        QRegularExpression("^2023-11-1[45] \\d\\d:\\d\\d:20$").match(pItem->Values().last()).hasMatch())
        << pItem->Values().last().toStdString();
    for (int i = 0; i < 20; ++i) {
        list.AddMatch(Match(pictures, QString("Next%1").arg(i), 3));
        pView->OnUpdateTimerOut();
    }
    ASSERT_EQ(pView->Items().size(), GXM::QMatchView::kMaxShown);
    EXPECT_EQ(pView->height(), 20 * 198);
    EXPECT_EQ(pView->Items().first()->Values().first().toStdString(), "Next19");
    EXPECT_EQ(pView->Items().last()->Values().first().toStdString(), "Next0");
    EXPECT_FALSE(QFile::exists(QFile::decodeName(first.detectPicPath))) << "the oldest item's files go";
    for (const QByteArray& path : first.candidatePicPaths)
        EXPECT_FALSE(QFile::exists(QFile::decodeName(path)));
    list.show();
    QApplication::processEvents();
    EXPECT_GT(list.ScrollArea()->verticalScrollBar()->maximum(), 3960 - 388 - 1) << "the column scrolls";
}

TEST(MatchList, CandidatesWithoutPictureShowTheirQualityAndTextsStayPlain)
{
    Pictures pictures;
    GXM::QMatchView view(nullptr, pictures.dir.path());
    view.resize(950, 198);
    const struct {
        int nCandidates;
        const char* pszCaptions[3];
    } cases[] = {
        {3, {"candidate(conform:90%%)", "candidate(conform:89%%)", "candidate(conform:88%%)"}},
        {1, {"candidate(conform:90%%)", "candidate(preferably)", "candidate(normal)"}},
        {0, {"candidate(good)", "candidate(preferably)", "candidate(normal)"}},
    };
    for (const auto& c : cases) {
        view.AddMatch(Match(pictures, "<b>Eve</b>", c.nCandidates));
        view.OnUpdateTimerOut();
        GXM::QMatchItemView* pItem = view.Items().first();
        EXPECT_EQ(pItem->Caption(0).toStdString(), "DetectionFace");
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(pItem->Caption(j + 1).toStdString(), c.pszCaptions[j]) << c.nCandidates << " " << j;
        EXPECT_TRUE(pItem->Picture(0)->HasPicture());
        EXPECT_EQ(pItem->Values().first().toStdString(), "<b>Eve</b>");
    }
    // A second candidate without picture while the third has one.
    GXM::MatchPicInfo gap = Match(pictures, "Gap", 3);
    gap.candidatePicPaths[1] = QFile::encodeName(pictures.Make(Qt::gray, "PNG"));
    view.AddMatch(gap);
    view.OnUpdateTimerOut();
    EXPECT_EQ(view.Items().first()->Caption(2).toStdString(), "candidate(preferably)");
    EXPECT_EQ(view.Items().first()->Caption(3).toStdString(), "candidate(conform:88%%)");
}

TEST(MatchList, APointerOnAnItemFreezesTheColumnAndDropsNewResults)
{
    Pictures pictures;
    GXM::QMatchView view(nullptr, pictures.dir.path());
    view.resize(950, 198);
    view.AddMatch(Match(pictures, "Shown", 0));
    const GXM::MatchPicInfo waiting = Match(pictures, "Waiting", 0);
    view.AddMatch(waiting);
    view.OnUpdateTimerOut();
    Hover(view.Items().first(), true);
    EXPECT_TRUE(view.IsFrozen());
    view.OnUpdateTimerOut();
    EXPECT_EQ(view.Items().size(), 1) << "frozen";
    const GXM::MatchPicInfo dropped = Match(pictures, "Dropped", 0);
    view.AddMatch(dropped);
    EXPECT_EQ(view.PendingMatches(), 1);
    EXPECT_FALSE(QFile::exists(QFile::decodeName(dropped.detectPicPath)));
    Hover(view.Items().first(), false);
    view.OnUpdateTimerOut();
    ASSERT_EQ(view.Items().size(), 2);
    EXPECT_EQ(view.Items().first()->Values().first().toStdString(), "Waiting");
    // A full queue keeps the newest 100 and drops the files of the rest.
    QList<GXM::MatchPicInfo> many;
    for (int i = 0; i < 110; ++i) {
        many << Match(pictures, QString::number(i), 0);
        view.AddMatch(many.last());
    }
    EXPECT_EQ(view.PendingMatches(), GXM::QMatchView::kMaxPending);
    EXPECT_FALSE(QFile::exists(QFile::decodeName(many.at(9).detectPicPath)));
    EXPECT_TRUE(QFile::exists(QFile::decodeName(many.at(10).detectPicPath)));
}

}  // namespace
