// The paged thumbnail view and its grid on their own: the page buttons and
// counts, the four cell sizes and the slider's clicks, the button that opens
// a file from the disk, the selection rules of clicks, Ctrl, Shift and the
// right button, and the cells of deleted and moved files.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "SkinLook.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonCtrl/QIvsPicRuleDrawer.h"
#include "gui/modules/localres/QResBaseViewWidget.h"
#include "gui/modules/localres/QResMgrMenu.h"
#include "gui/modules/localres/QResViewCtrl.h"
#include "gui/modules/localres/QResViewWidget.h"
#include "gui/modules/localres/QResWnd.h"
#include "gui/support/TestPageServices.h"
#include "support/UserFolders.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

using namespace GXM;

// n pictures with their files, then m recordings whose ids repeat the pictures' (1, 2, ...).
ResFile_List MakeItems(const QString& strFolder, int nPictures, int nRecordings)
{
    ResFile_List items;
    for (int n = 0; n < nPictures; ++n) {
        QLocalResItem item;
        item.kind = QLocalResItem::Picture;
        item.nId = n + 1;
        item.strFolder = strFolder;
        item.strName = QString("pic%1.jpg").arg(n + 1);
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(n * 50, 200, 220));
        image.save(item.Path(), "JPG");
        items << item;
    }
    for (int n = 0; n < nRecordings; ++n) {
        QLocalResItem item;
        item.kind = QLocalResItem::Recording;
        item.nId = n + 1;
        item.strFolder = strFolder;
        item.strName = QString("rec%1.zav").arg(n + 1);
        items << item;
    }
    return items;
}

QString LabelText(const QWidget& view, const char* pszName)
{
    return view.findChild<QLabel*>(pszName)->text();
}

TEST(ResView, PageButtonsAndCountsFollowThePageInformation)
{
    QResViewCtrl view;
    auto* pPrevious = view.findChild<QPushButton*>("m_btnPrePage");
    auto* pNext = view.findChild<QPushButton*>("m_btnNextPage");
    ASSERT_TRUE(pPrevious && pNext);
    // Before the first page: both buttons off, nothing counted.
    EXPECT_FALSE(pPrevious->isEnabled());
    EXPECT_FALSE(pNext->isEnabled());
    EXPECT_EQ("1/1", LabelText(view, "m_labelCurrentPage"));
    EXPECT_EQ("Pic:0 ", LabelText(view, "m_labelPicCount"));
    EXPECT_EQ("Rec:0", LabelText(view, "m_RecCount"));

    QSignalSpy updated(&view, &QResViewCtrl::sgnUpdateViewOk);
    const struct {
        int nCurrent;
        int nTotal;
        bool bPrevious;
        bool bNext;
    } cases[] = {{1, 1, false, false}, {1, 3, false, true}, {3, 3, true, false}, {2, 3, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1/%2").arg(c.nCurrent).arg(c.nTotal).toStdString());
        view.UpdatePageInfo(0, 0, c.nCurrent, c.nTotal);
        EXPECT_EQ(c.bPrevious, pPrevious->isEnabled());
        EXPECT_EQ(c.bNext, pNext->isEnabled());
        EXPECT_EQ(QString("%1/%2").arg(c.nCurrent).arg(c.nTotal), LabelText(view, "m_labelCurrentPage"));
    }
    EXPECT_EQ(4, updated.size());
    view.UpdatePageInfo(70, 3, 2, 3);
    EXPECT_EQ("Pic:70", LabelText(view, "m_labelPicCount"));
    EXPECT_EQ("Rec:3", LabelText(view, "m_RecCount"));
    QSignalSpy previous(&view, &QResViewCtrl::sgnPrePageClicked);
    QSignalSpy next(&view, &QResViewCtrl::sgnNextPageClicked);
    pPrevious->click();
    pNext->click();
    pNext->click();
    EXPECT_EQ(1, previous.size());
    EXPECT_EQ(2, next.size());
}

// The zoom buttons' tips are read in the context every zoom button of these pages shares: "ZoomIn" makes
// the thumbnails smaller, "ZoomOut" larger, and the English reads so.
TEST(ResView, TheZoomTipsSayWhatTheButtonsDo)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QString(KVA_TRANSLATIONS_DIR) + QStringLiteral("/localres_en.qm")));
    QCoreApplication::installTranslator(&english);
    {
        QResViewCtrl view;
        EXPECT_EQ("Smaller", view.findChild<QPushButton*>("m_btnZoomIn")->toolTip().toStdString());
        EXPECT_EQ("Larger", view.findChild<QPushButton*>("m_btnZoomOut")->toolTip().toStdString());
    }
    QCoreApplication::removeTranslator(&english);
}

TEST(ResView, TheZoomStepsThroughFourCellSizesAndDecodesLargerCellsAgain)
{
    QTemporaryDir dir;
    QResViewCtrl view;
    view.resize(1100, 700);
    ASSERT_TRUE(live_test::Show(view, 1100, 700));
    ASSERT_EQ(0, view.SetResFileList(MakeItems(dir.path(), 3, 1)));
    QResViewWidget* pGrid = view.Grid();
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->Cell(2)->HasThumb(); }));
    auto* pSmaller = view.findChild<QPushButton*>("m_btnZoomIn");
    auto* pLarger = view.findChild<QPushButton*>("m_btnZoomOut");
    auto* pSlider = view.findChild<QSlider*>("m_ctrlZoomSlider");
    ASSERT_TRUE(pSmaller && pLarger && pSlider);
    EXPECT_EQ(4, view.ZoomLevel());
    const QSize largest = pGrid->ThumbBound();
    pLarger->click();
    EXPECT_EQ(4, view.ZoomLevel()) << "already the largest";
    const struct {
        int nLevel;
        QSize cell;
    } sizes[] = {{3, {148, 111}}, {2, {120, 90}}, {1, {88, 66}}};
    for (const auto& s : sizes) {
        pSmaller->click();
        EXPECT_EQ(s.nLevel, view.ZoomLevel());
        EXPECT_EQ(s.nLevel, pSlider->value());
        EXPECT_EQ(s.cell, pGrid->Cell(0)->size());
    }
    skin_test::Save(view.grab().toImage(), "local-resources-view-smallest");
    pSmaller->click();
    EXPECT_EQ(1, view.ZoomLevel()) << "already the smallest";
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->ThumbBound().width() < 88; }));
    pSlider->setValue(4);
    EXPECT_EQ(QSize(252, 189), pGrid->Cell(0)->size());
    EXPECT_EQ(largest, pGrid->ThumbBound()) << "the larger cells are decoded again";
}

TEST(ResView, APressOnTheSliderGoesToTheNearestLevel)
{
    const struct {
        int nX;
        int nValue;
    } cases[] = {{45, 1}, {48, 2}, {0, 0}, {75, 2}, {76, 3}, {120, 4}, {121, -1}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.nValue, QResViewCtrl::SliderValueAt(c.nX, 120, 4)) << "x = " << c.nX;
}

TEST(ResView, AFileFromTheDiskOpensAsAPictureOrARecordingByItsEnding)
{
    QResViewCtrl view;
    auto services = guitest::TestPageServices::Make();
    GXM::AttachPageServices(&view, services);
    QSignalSpy pictures(&view, &QResViewCtrl::sgnOpenLocalImage);
    QSignalSpy recordings(&view, &QResViewCtrl::sgnOpenLocalVideo);
    const struct {
        const char* pszFile;
        int nPictures;
        int nRecordings;
    } cases[] = {{"/data/a/SNAP.JPG", 1, 0},
                 {"/data/a/clip.ts", 0, 1},
                 {"/data/a/b.BMP", 1, 0},
                 {"/data/a/talk.HAV", 0, 1},
                 {"", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszFile);
        pictures.clear();
        recordings.clear();
        services->ChoosePath(c.pszFile);
        view.findChild<QPushButton*>("m_btnLocalVideo")->click();
        EXPECT_EQ(c.nPictures, pictures.size());
        EXPECT_EQ(c.nRecordings, recordings.size());
        const QSignalSpy& sent = c.nPictures ? pictures : recordings;
        if (!sent.isEmpty()) {
            EXPECT_EQ(QString(c.pszFile), sent[0][0].toString());
        }
    }
    // Each time the chooser opened among the user's recordings.
    ASSERT_EQ(5, services->FileRequests().size());
    for (const auto& request : services->FileRequests()) {
        EXPECT_EQ(guitest::TestPageServices::FileRequest::Open, request.request);
        EXPECT_EQ("Select a video/pic file", request.strCaption);
        EXPECT_EQ(GXM::FileKind::Recording, request.kind);
    }
}

class ResGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_area.setWidgetResizable(true);
        m_pGrid = new QResViewWidget;
        m_pGrid->SetScrollArea(&m_area);
        m_pGrid->SetWidgetSize(120, 90);
        m_area.setWidget(m_pGrid);
        ASSERT_TRUE(live_test::Show(m_area, 600, 500));
        m_items = MakeItems(m_dir.path(), 4, 2);
        ASSERT_EQ(0, m_pGrid->SetResFileList(m_items, true));
    }
    QResWnd* Area(int n) const { return m_pGrid->Cell(n)->PictureArea(); }
    void Click(int n, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(Area(n), Qt::LeftButton, modifiers);
    }
    void RightClick(int n)
    {
        QTest::mouseClick(Area(n), Qt::RightButton);
        // The cell hears of it from the event loop.
        QCoreApplication::processEvents();
    }
    QVector<int> Marked() const
    {
        QVector<int> marked;
        for (int n = m_pGrid->GetNextSelected(-1); n >= 0; n = m_pGrid->GetNextSelected(n))
            marked << n;
        return marked;
    }

    QTemporaryDir m_dir;
    QScrollArea m_area;
    QResViewWidget* m_pGrid = nullptr;
    ResFile_List m_items;
};

TEST_F(ResGrid, ClicksWithCtrlAndShiftBuildTheSelection)
{
    QSignalSpy rightClicks(m_pGrid, &QResViewWidget::sgnRClickedItem);
    const struct {
        const char* pszStep;
        int nCell;
        Qt::KeyboardModifiers modifiers;
        QVector<int> marked;
        QVector<int> listed;
    } steps[] = {
        {"a click", 1, Qt::NoModifier, {1}, {1}},
        {"Ctrl adds", 3, Qt::ControlModifier, {1, 3}, {1, 3}},
        {"Ctrl on a marked cell takes it off", 1, Qt::ControlModifier, {3}, {3}},
        {"Shift marks from the anchor", 5, Qt::ShiftModifier, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        // The cells the smaller range leaves are unmarked but stay listed.
        {"Shift shrinks the range", 2, Qt::ShiftModifier, {1, 2}, {3, 4, 5, 1, 2}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.pszStep);
        Click(s.nCell, s.modifiers);
        EXPECT_EQ(s.marked, Marked());
        EXPECT_EQ(s.listed, m_pGrid->SelectionList());
    }
    // With two or more listed a right click keeps the marks, adds its own cell and names the first marked.
    RightClick(4);
    EXPECT_EQ((QVector<int>{1, 2, 4}), Marked());
    ASSERT_EQ(1, rightClicks.size());
    EXPECT_EQ(1, rightClicks[0][0].toInt());
    skin_test::Save(m_area.grab().toImage(), "local-resources-grid-selection");
}

TEST_F(ResGrid, CtrlAMarksEveryCellAndARightClickThenKeepsOnlyItsOwn)
{
    QSignalSpy rightClicks(m_pGrid, &QResViewWidget::sgnRClickedItem);
    Click(0);
    QTest::keyClick(m_pGrid, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QVector<int>{0}, Marked()) << "Ctrl+Shift+A is not select-all";
    QTest::keyClick(m_pGrid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ((QVector<int>{0, 1, 2, 3, 4, 5}), Marked());
    EXPECT_EQ(QVector<int>{0}, m_pGrid->SelectionList()) << "marked, not listed";
    RightClick(3);
    EXPECT_EQ(QVector<int>{3}, Marked());
    ASSERT_EQ(1, rightClicks.size());
    EXPECT_EQ(3, rightClicks[0][0].toInt());
}

TEST_F(ResGrid, ADeletedOrMovedFileChangesOnlyItsOwnCell)
{
    QSignalSpy removed(m_pGrid, &QResViewWidget::sgnResFileDel);
    QSignalSpy moved(m_pGrid, &QResViewWidget::sgnResFileCut);
    // Picture 1 and recording 1 share the id: only the recording goes.
    const QPoint freed = m_pGrid->Cell(4)->pos();
    ASSERT_EQ(0, m_pGrid->RemoveResFile(QLocalResItem::Recording, 1));
    ASSERT_EQ(1, removed.size());
    const ResFile_List gone = removed[0][0].value<ResFile_List>();
    ASSERT_EQ(1, gone.size());
    EXPECT_EQ(QLocalResItem::Recording, gone[0].kind);
    EXPECT_EQ(nullptr, m_pGrid->Cell(4)) << "the other cells keep their numbers";
    EXPECT_EQ(5, m_pGrid->GetNextIndex(3));
    EXPECT_EQ(freed, m_pGrid->Cell(5)->pos()) << "the cells close up";
    EXPECT_EQ("pic1.jpg", m_pGrid->GetResItemInfo(0)->strName);
    // A file of no cell (another page is shown) is still reported, for the result to drop it.
    m_pGrid->RemoveResFile(QLocalResItem::Recording, 99);
    const ResFile_List elsewhere = removed[1][0].value<ResFile_List>();
    ASSERT_EQ(1, elsewhere.size());
    EXPECT_EQ(99, elsewhere[0].nId);
    EXPECT_EQ(QLocalResItem::Recording, elsewhere[0].kind);

    QLocalResItem item = m_items[1];
    item.strFolder = "/elsewhere";
    ASSERT_EQ(0, m_pGrid->UpdateResFilePath(&item));
    ASSERT_EQ(1, moved.size());
    EXPECT_EQ("/elsewhere", moved[0][0].value<ResFile_List>().value(0).strFolder);
    EXPECT_EQ("/elsewhere", m_pGrid->GetResItemInfo(1)->strFolder);
    EXPECT_EQ(m_dir.path(), m_pGrid->GetResItemInfo(5)->strFolder) << "recording 2 is another file";
    item.nId = 42;
    m_pGrid->UpdateResFilePath(&item);
    EXPECT_EQ(42, moved[1][0].value<ResFile_List>().value(0).nId) << "reported though no cell changed";
    EXPECT_EQ(m_dir.path(), m_pGrid->GetResItemInfo(5)->strFolder);
    EXPECT_EQ(-1, m_pGrid->UpdateResFilePath(nullptr));
}

TEST_F(ResGrid, RowsWrapAtTheHostsWidthOrStayInOne)
{
    // 120-pixel cells from x = 5, each next one 6 pixels right of the last one's right edge:
    // four fit a 600-pixel host.
    const QPoint expected[] = {{5, 5}, {130, 5}, {255, 5}, {380, 5}, {5, 100}, {130, 100}};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(expected[n], m_pGrid->Cell(n)->pos()) << "cell " << n;
    ASSERT_EQ(0, m_pGrid->SetResFileList(m_items, false));
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(QPoint(5 + n * 125, 5), m_pGrid->Cell(n)->pos()) << "cell " << n;
    EXPECT_EQ(-1, m_pGrid->SetResFileList({}, true));
    EXPECT_EQ(-1, m_pGrid->GetNextIndex(-1));
}

void WriteText(const QString& strPath, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(strPath).path());
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

TEST(ResGridBackground, TheSettingsFileNamesThePictureRecordingsShow)
{
    QTemporaryDir dir;
    const QString strXml = dir.filePath("Config.xml");
    const struct {
        const char* pszName;
        QByteArray text;
        QString strExpected;
    } cases[] = {
        {"no file", QByteArray(), QString()},
        {"not XML", "<<<", QString()},
        {"no section", "<Other><LocalResBgPixmap>a.png</LocalResBgPixmap></Other>", QString()},
        {"empty entry", "<SmartWnd><LocalResBgPixmap/></SmartWnd>", QString()},
        {"absolute",
         "<SmartWnd><VideoBgPixmap>v.png</VideoBgPixmap><LocalResBgPixmap>/srv/bg.png"
         "</LocalResBgPixmap></SmartWnd>",
         "/srv/bg.png"},
        {"in the program's folder", "<SmartWnd><LocalResBgPixmap>skin/bg.png</LocalResBgPixmap></SmartWnd>",
         QAppPaths::ProgramFile("skin/bg.png")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        QFile::remove(strXml);
        if (!c.text.isNull())
            WriteText(strXml, c.text);
        EXPECT_EQ(c.strExpected, QResViewWidget::ReadRecordBackground(strXml));
    }

    // A grid made after the setting shows the picture in its recordings' cells, decoded once;
    // a recording whose file is gone keeps its mark.
    kva_test::UserFolders user;
    QImage background(252, 171, QImage::Format_RGB32);
    background.fill(QColor(20, 160, 60));
    const QString strBg = dir.filePath("bg.png");
    ASSERT_TRUE(background.save(strBg));
    WriteText(QAppPaths::ConfigFile("Config.xml"),
              "<SmartWnd><LocalResBgPixmap>" + QFile::encodeName(strBg) + "</LocalResBgPixmap></SmartWnd>");
    QScrollArea area;
    area.setWidgetResizable(true);
    auto* pGrid = new QResViewWidget;
    EXPECT_EQ(strBg, pGrid->RecordBackground());
    pGrid->SetScrollArea(&area);
    pGrid->SetWidgetSize(120, 90);
    area.setWidget(pGrid);
    ASSERT_TRUE(live_test::Show(area, 600, 500));
    ResFile_List items = MakeItems(dir.path(), 1, 2);
    items[2].bMissing = true;
    QSignalSpy loaded(pGrid, &QResViewWidget::sgnThumbsLoaded);
    ASSERT_EQ(0, pGrid->SetResFileList(items, true));
    ASSERT_TRUE(live_test::WaitFor([&] { return !loaded.isEmpty(); }));
    ASSERT_TRUE(pGrid->Cell(1)->HasThumb());
    const QImage shot = pGrid->Cell(1)->PictureArea()->grab().toImage();
    const QColor centre = shot.pixelColor(shot.rect().center());
    EXPECT_GT(centre.green(), 130);
    EXPECT_LT(centre.red(), 60);
    // A missing file is the plain box: no caption.
    EXPECT_FALSE(pGrid->Cell(2)->HasThumb());
    EXPECT_TRUE(pGrid->Cell(2)->PictureArea()->Text().isEmpty());
    skin_test::Save(area.grab().toImage(), "local-resources-recording-background");
}

TEST(ResMenu, EachEntryCarriesItsOperationAndTheFolderOpensForOneFileOnly)
{
    QResMgrMenu menu;
    for (const bool bMulti : {false, true, false}) {
        SCOPED_TRACE(bMulti ? "several marked" : "one marked");
        menu.BuildMenu(bMulti);
        QStringList texts;
        QList<int> codes;
        for (const QAction* pAction : menu.actions()) {
            if (pAction->isSeparator())
                continue;
            texts << pAction->text();
            codes << pAction->data().toInt();
            EXPECT_EQ(!bMulti || pAction->text() != "Open Content", pAction->isEnabled());
        }
        EXPECT_EQ((QStringList{"Copy", "Cut", "Delete", "Open Content"}), texts)
            << "built afresh, not added to";
        EXPECT_EQ((QList<int>{1, 2, 3, 4}), codes);
        EXPECT_EQ(5, menu.actions().size());
    }
}

TEST(ResCell, ALongNameBecomesAToolTipOfSeveralLines)
{
    const QFontMetrics metrics(QApplication::font());
    const QString strShort = "short.jpg";
    EXPECT_EQ(strShort, QResBaseViewWidget::MakeToolTipText(strShort, metrics, 1000));
    const QString strLong = QString(60, QLatin1Char('w')) + ".jpg";
    const int nLimit = metrics.horizontalAdvance(strLong) / 3;
    const QStringList lines = QResBaseViewWidget::MakeToolTipText(strLong, metrics, nLimit).split('\n');
    EXPECT_GE(lines.size(), 3);
    EXPECT_EQ(strLong, lines.join(QString()));
    for (const QString& strLine : lines)
        EXPECT_LT(metrics.horizontalAdvance(strLine), nLimit) << strLine.toStdString();
}

}  // namespace

namespace {

// A white picture followed by a stored cross-line rule across its middle, as a camera writes it.
QString WriteRulePicture(const QString& strPath)
{
    QImage white(320, 240, QImage::Format_RGB32);
    white.fill(Qt::white);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    white.save(&buffer, "JPG");
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(jpeg);
    file.write(QByteArray(GXM::QIvsPicRuleDrawer::kRuleSize, 'i'));
    file.write(QByteArray::number(jpeg.size()).rightJustified(8, '0'));
    return strPath;
}

int BluePixels(const QImage& shot)
{
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            n += c.blue() > 200 && c.red() < 80 && c.green() < 80;
        }
    return n;
}

}  // namespace

// A thumbnail of a picture that carries an intelligent-video rule shows the rule over it; a plain
// one and a recording do not. The shared pixmap cache stays at a kilobyte and is emptied by a paint.
TEST(ResCell, AStoredRuleIsDrawnOverItsThumbnailAndThePixmapCacheStaysEmpty)
{
    QByteArray rule(20000, '\0');
    auto put32 = [&](int nOffset, int32_t nValue) {
        for (int i = 0; i < 4; ++i)
            rule[nOffset + i] = char((uint32_t(nValue) >> (8 * i)) & 0xFF);
    };
    auto put16 = [&](int nOffset, int nValue) {
        rule[nOffset] = char(nValue & 0xFF);
        rule[nOffset + 1] = char((nValue >> 8) & 0xFF);
    };
    put32(988, 2);
    put16(908, 1024);
    put16(910, 4096);
    put16(912, 7168);
    put16(914, 4096);
    // Only the picture written with a rule has one to read.
    QTemporaryDir dir;
    const QString strRuled = WriteRulePicture(dir.filePath("ruled.jpg"));
    ASSERT_FALSE(strRuled.isEmpty());
    GXM::QIvsPicRuleDrawer::SetRuleInfoReader(
        [&](const QByteArray& picture, qint64, const GXM::QIvsPicRuleDrawer::RecordCallback& callback) {
            QFile file(strRuled);
            if (file.open(QIODevice::ReadOnly) && file.read(picture.size()) == picture)
                callback(2, rule.constData(), rule.size());
        });
    QImage white(320, 240, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(dir.filePath("plain.jpg"), "JPG"));
    ResFile_List items;
    for (const char* pszName : {"ruled.jpg", "plain.jpg"}) {
        QLocalResItem item;
        item.kind = QLocalResItem::Picture;
        item.nId = int(items.size()) + 1;
        item.strFolder = dir.path();
        item.strName = pszName;
        items << item;
    }
    QScrollArea area;
    area.setWidgetResizable(true);
    auto* pGrid = new QResViewWidget;
    pGrid->SetScrollArea(&area);
    pGrid->SetWidgetSize(200, 160);
    area.setWidget(pGrid);
    ASSERT_TRUE(live_test::Show(area, 600, 400));
    ASSERT_EQ(0, pGrid->SetResFileList(items, true));
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->Cell(0)->HasThumb() && pGrid->Cell(1)->HasThumb(); }));
    EXPECT_EQ(QResWnd::kPixmapCacheKb, QPixmapCache::cacheLimit());
    QResWnd* pRuled = pGrid->Cell(0)->PictureArea();
    QResWnd* pPlain = pGrid->Cell(1)->PictureArea();
    EXPECT_TRUE(pRuled->HasRules());
    EXPECT_FALSE(pPlain->HasRules());
    EXPECT_GT(BluePixels(pRuled->grab().toImage()), 40) << "the rule's line over the thumbnail";
    EXPECT_EQ(0, BluePixels(pPlain->grab().toImage()));

    QPixmap probe(16, 16);
    probe.fill(Qt::red);
    const QString strKey = "probe";
    QPixmapCache::setCacheLimit(1024);
    ASSERT_TRUE(QPixmapCache::insert(strKey, probe));
    pPlain->repaint();
    QPixmap found;
    EXPECT_FALSE(QPixmapCache::find(strKey, &found)) << "a painted thumbnail empties the cache";
    GXM::QIvsPicRuleDrawer::SetRuleInfoReader(nullptr);
}
