// The linked-video window's camera table: its headers in the operator's language, numbers'
// columns that hold their header, rows that outlive their closed cells, and the row a click
// on a cell marks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <string>
#include <vector>

#include "DGP/DGroupParser.h"
#include "LivePeers.h"
#include "LiveTestSupport.h"
#include "SkinLook.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/popupvideo/LinkedCameras.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "support/KvaTestPaths.h"

using namespace GXM;

namespace {

// The cases rest on three traits here: Gate, Yard and Hall carry rights 1 and open, Shed has
// rights 0 and is the refused camera, and D2$1$0$2 has an empty name. A camera id starts with the
// id of its device, so "D1" names a device and "D1$1$0$0" one of its cameras.
const char kOrg[] =
    R"(<Organization><Department coding="001" name="Site"><Device id="D1"/><Device id="D2"/></Department>
<Devices><Device id="D1" name="dev1" status="1" type="1"><UnitNodes type="1" index="0" streamType="1">
<Channel id="D1$1$0$0" name="Gate" channelType="1" status="1" rights="1"/>
<Channel id="D1$1$0$1" name="Yard" channelType="1" status="1" rights="1"/></UnitNodes></Device>
<Device id="D2" name="dev2" status="1" type="1"><UnitNodes type="1" index="0" streamType="1">
<Channel id="D2$1$0$0" name="Hall" channelType="1" status="1" rights="1"/>
<Channel id="D2$1$0$1" name="Shed" channelType="1" status="1" rights="0"/>
<Channel id="D2$1$0$2" name="" channelType="1" status="1" rights="1"/></UnitNodes></Device>
</Devices></Organization>)";

QString Header(const QTableView* pTable, int nColumn)
{
    return pTable->model()->headerData(nColumn, Qt::Horizontal).toString();
}

// Reads through the model, not the view, so a hidden column can be read as well. A blank cell
// gives an empty string and keeps its place, so the list is as long as the table has rows.
QStringList Column(const QTableView* pTable, int nColumn)
{
    QStringList out;
    for (int i = 0; i < pTable->model()->rowCount(); ++i)
        out << pTable->model()->index(i, nColumn).data().toString();
    return out;
}

TEST(LinkVideoCameraTable, HeadersReadInEachLanguageAndTheNumbersColumnsHoldThem)
{
    struct Case {
        const char* pszFile;
        QStringList headers;  // No, WndNo, CameraName
    };
    const Case cases[] = {
        {"popupvideo_en.qm", {"No.", "Window", "Camera"}},
        {"popupvideo_zh_CN.qm",
         {QString::fromUtf8("序号"), QString::fromUtf8("窗口号"), QString::fromUtf8("摄像机名称")}},
    };
    for (const Case& c : cases) {
        QTranslator language;
        ASSERT_TRUE(language.load(QString(kva_test_paths::TranslationsDir()) + "/" + c.pszFile)) << c.pszFile;
        QApplication::installTranslator(&language);
        // A failed ASSERT returns from the test at once, so the removal hangs on a destructor.
        // Locals die in reverse order: the window first, then this guard, then the translator, and
        // the next language starts without this one installed.
        struct Remove {
            QTranslator& t;
            ~Remove() { QApplication::removeTranslator(&t); }
        } remove{language};
        QLinkVideoPopup wnd;
        ASSERT_TRUE(live_test::Show(wnd, 900, 560));
        QTableView* pTable = wnd.CameraTable();
        // CameraColumns counts the hidden id column too, so the width sum below gives hidden
        // columns zero.
        ASSERT_EQ(QLinkVideoPopup::CameraColumns, pTable->model()->columnCount());
        EXPECT_EQ(c.headers, (QStringList{Header(pTable, QLinkVideoPopup::ColNo),
                                          Header(pTable, QLinkVideoPopup::ColWndNo),
                                          Header(pTable, QLinkVideoPopup::ColCameraName)}))
            << c.pszFile;
        EXPECT_TRUE(pTable->isColumnHidden(QLinkVideoPopup::ColCameraId)) << c.pszFile;
        EXPECT_FALSE(pTable->verticalHeader()->isVisible()) << c.pszFile;
        EXPECT_EQ(QAbstractItemView::SelectRows, pTable->selectionBehavior()) << c.pszFile;
        EXPECT_EQ(QAbstractItemView::NoEditTriggers, pTable->editTriggers()) << c.pszFile;
        // The header's text and its padding fit in the numbers' columns, and the name column keeps room.
        const QFontMetrics metrics(pTable->horizontalHeader()->font());
        for (int nColumn : {int(QLinkVideoPopup::ColNo), int(QLinkVideoPopup::ColWndNo)})
            EXPECT_GE(pTable->columnWidth(nColumn), metrics.horizontalAdvance(Header(pTable, nColumn)) + 18)
                << c.pszFile << " column " << nColumn;
        // The header lays its stretched column out after the window shows.
        auto columns = [&] {
            // The sum is taken anew on each call, so the wait below sees the widths change and a
            // failure prints the width reached by then.
            int n = 0;
            for (int nColumn = 0; nColumn < QLinkVideoPopup::CameraColumns; ++nColumn)
                n += pTable->isColumnHidden(nColumn) ? 0 : pTable->columnWidth(nColumn);
            return n;
        };
        EXPECT_TRUE(live_test::WaitFor([&] { return columns() <= pTable->viewport()->width(); }, 60000))
            << c.pszFile << ": no column runs out of the table, " << columns() << " > "
            << pTable->viewport()->width();
        // Measured only after the wait, since until the header has laid out its stretched column
        // this width is not the final one.
        EXPECT_GE(pTable->columnWidth(QLinkVideoPopup::ColCameraName),
                  metrics.horizontalAdvance(Header(pTable, QLinkVideoPopup::ColCameraName)) + 8)
            << c.pszFile;
        skin_test::Save(pTable->grab().toImage(), QString("link-video-table-%1").arg(c.pszFile));
    }
}

// The class hands itself to its base as the template argument and supplies the organisation and
// the server list as public statics. GoogleTest builds a new fixture for each test, so no test
// sees the window of another.
class LinkVideoCameraRows : public live_test::LivePeersTest<LinkVideoCameraRows> {
public:
    static std::string Organisation() { return kOrg; }
    static std::vector<live_test::LivePeers::Server> Servers() { return {live_test::LivePeers::Server()}; }

protected:
    void SetUp() override
    {
        // A fatal failure inside a called function ends only that function. Without this wrapper
        // the set-up would go on to open cameras on peers that did not start.
        ASSERT_NO_FATAL_FAILURE(LivePeersTest::SetUp());
        ASSERT_EQ(0, m_wnd.SetVideoComponents(&m_stream, &m_render, &m_info));
        ASSERT_TRUE(live_test::Show(m_wnd, 900, 560));
        // Gate, Hall and Yard take cells 0, 1 and 2 of a four-cell grid, which leaves cell 3
        // spare. The cameras of D1 lie on both sides of the one from D2, so deleting D1 closes
        // cells that are not neighbours.
        ASSERT_EQ(0, m_wnd.OpenLinkVideo({"D1$1$0$0", "D2$1$0$0", "D1$1$0$1"}));
    }
    void TearDown() override
    {
        // The window is a member and outlives TearDown, so its videos are closed here by hand, and
        // the open streams are waited for before the base takes the peers down.
        m_wnd.CloseAll();
        Peers().WaitOpenStreams(0);
        LivePeersTest::TearDown();
    }
    QTableView* Table() { return m_wnd.CameraTable(); }

    QLinkVideoPopup m_wnd;
};

TEST_F(LinkVideoCameraRows, OnlyTheCamerasAskedForAreListedAndTheLastOneAnswers)
{
    struct Case {
        const char* why;
        std::vector<std::string> ids;
        // The answer follows the last camera found, not the whole list: Gate then Shed gives -1
        // although Gate opened, while Shed then Hall gives 0. A list in which no camera is found
        // gives -1.
        int nResult;
        // A refused camera counts here because it holds its cell, but it is missing from names
        // because it gets no row.
        QStringList channels;  // the cameras the cells hold
        QStringList names;     // the rows
        // The window number is the cell's index plus one, not the row's. With the unknown id in
        // the middle, Hall is the second row but sits in cell 2, so its number is "3".
        QStringList windows;
    };
    const Case cases[] = {
        {"one camera", {"D1$1$0$0"}, 0, {"D1$1$0$0"}, {"Gate"}, {"1"}},
        {"an unknown id leaves its cell empty",
         {"D1$1$0$0", "NO-SUCH$1$0$0", "D2$1$0$0"},
         0,
         {"D1$1$0$0", "D2$1$0$0"},
         {"Gate", "Hall"},
         {"1", "3"}},
        {"a refused camera keeps its cell but no row, and answers last",
         {"D1$1$0$0", "D2$1$0$1"},
         -1,
         {"D1$1$0$0", "D2$1$0$1"},
         {"Gate"},
         {"1"}},
        {"a refused camera before an opened one",
         {"D2$1$0$1", "D2$1$0$0"},
         0,
         {"D2$1$0$1", "D2$1$0$0"},
         {"Hall"},
         {"2"}},
        {"a camera without a name", {"D2$1$0$2"}, 0, {"D2$1$0$2"}, {""}, {"1"}},
        {"no camera", {}, -1, {}, {}, {}},
        {"no id is a camera", {"NO-SUCH$1$0$0", "D1"}, -1, {}, {}, {}},
    };
    // The cases share one window and nothing is closed between them, so each call also has to
    // replace the cameras and rows left by the case before.
    for (const Case& c : cases) {
        EXPECT_EQ(c.nResult, m_wnd.OpenLinkVideo(c.ids)) << c.why;
        EXPECT_EQ(c.channels, m_wnd.Channels()) << c.why;
        EXPECT_EQ(c.names, m_wnd.CameraList()) << c.why;
        EXPECT_EQ(c.windows, Column(Table(), QLinkVideoPopup::ColWndNo)) << c.why;
        // The grid follows the number of ids asked for, not of cameras opened: two unknown ids
        // still give four cells, and an empty list gives one.
        EXPECT_EQ(c.ids.size() <= 1 ? 1 : 4, m_wnd.CellCount()) << c.why << ": a cell for every id";
    }
    // Opened once more because the last case left no camera in the window. The note is compared
    // with the same translated text, so the check does not depend on the language in use.
    ASSERT_EQ(-1, m_wnd.OpenLinkVideo({"D2$1$0$1"}));
    EXPECT_TRUE(m_wnd.IsCellRefused(0));
    EXPECT_EQ(QLinkVideoPopup::tr("No device right"), m_wnd.CellNote(0));
}

TEST_F(LinkVideoCameraRows, AClosedCellsRowStaysWithABlankWindowNumber)
{
    EXPECT_EQ((QStringList{"1", "2", "3"}), Column(Table(), QLinkVideoPopup::ColNo));
    EXPECT_EQ((QStringList{"1", "2", "3"}), Column(Table(), QLinkVideoPopup::ColWndNo));
    // The id column is hidden from the operator but still filled, in the order the ids were asked
    // for.
    EXPECT_EQ((QStringList{"D1$1$0$0", "D2$1$0$0", "D1$1$0$1"}),
              Column(Table(), QLinkVideoPopup::ColCameraId));
    EXPECT_EQ((QStringList{"Gate", "Hall", "Yard"}), m_wnd.CameraList());

    // A device id is no camera id; another kind than deletion closes nothing.
    EXPECT_EQ(0, m_wnd.OnVideoDevChange("D1", 1));
    EXPECT_EQ(0, m_wnd.OnVideoDevChange("D1$1$0$0", 2));
    // A null id is an error and answers -1, whereas an id or a kind of change that closes nothing
    // answers 0.
    EXPECT_EQ(-1, m_wnd.OnVideoDevChange(nullptr, 1));
    EXPECT_EQ(3, m_wnd.Channels().size());
    // The first device is deleted: its two cells close, their rows keep their numbers and names.
    ASSERT_EQ(2, CloseDeletedDevice(m_wnd, "D1"));
    EXPECT_EQ(QStringList{"D2$1$0$0"}, m_wnd.Channels());
    EXPECT_EQ((QStringList{"1", "2", "3"}), Column(Table(), QLinkVideoPopup::ColNo));
    // Nothing is renumbered: Hall stays in cell 1 and keeps window number 2, while the rows of
    // cells 0 and 2 go blank. The No. column above still counts 1 to 3.
    EXPECT_EQ((QStringList{"", "2", ""}), Column(Table(), QLinkVideoPopup::ColWndNo));
    EXPECT_EQ((QStringList{"Gate", "Hall", "Yard"}), m_wnd.CameraList());
    EXPECT_EQ(3, Table()->model()->rowCount());

    // Closing every cell empties the table.
    m_wnd.CloseAllCells();
    // Unlike the closing of single cells, which keeps their rows, closing them all drops the rows
    // too.
    EXPECT_EQ(0, Table()->model()->rowCount());
    EXPECT_TRUE(m_wnd.CameraList().isEmpty());
}

TEST_F(LinkVideoCameraRows, AClickOnACellMarksItsCamerasRowAndAnEmptyOrClosedCellNone)
{
    ASSERT_EQ(4, m_wnd.CellCount());
    EXPECT_EQ(0, m_wnd.MarkedRow()) << "the first cell is selected when the cameras open";
    // Closes Hall's cell, the second one, before the clicks. Its row stays at index 1, so the last
    // click below can show that a row without a window number is not marked.
    ASSERT_EQ(0, m_wnd.OnVideoDevChange("D2$1$0$0", 1));
    struct Click {
        int nCell;
        int nRow;
        const char* why;
    };
    // The order matters: each click that marks nothing follows one that marked a row, so it also
    // shows that the old mark is cleared, and the third click shows that a mark can come back.
    const Click clicks[] = {
        {2, 2, "a playing cell marks its camera"},
        {3, -1, "the spare cell has no camera"},
        {0, 0, "back to the first"},
        {1, -1, "the closed cell's row has no window number"},
    };
    for (const Click& c : clicks) {
        QTest::mouseClick(m_wnd.Cell(c.nCell), Qt::LeftButton);
        // Selecting a cell and marking a row are separate: an empty or closed cell still becomes
        // the selected one.
        EXPECT_EQ(c.nCell, m_wnd.SelectedCell()) << c.why;
        EXPECT_EQ(c.nRow, m_wnd.MarkedRow()) << c.why;
        EXPECT_EQ(c.nRow < 0 ? 0 : 1, Table()->selectionModel()->selectedRows().size()) << c.why;
        // The marked row stands out in the accent colour; the others do not.
        const QImage shot = Table()->viewport()->grab().toImage();
        for (int nRow = 0; nRow < Table()->model()->rowCount(); ++nRow) {
            // visualRect answers in viewport coordinates, which is why the picture above is taken
            // of the viewport and not of the whole table.
            const QRect row = Table()->visualRect(Table()->model()->index(nRow, QLinkVideoPopup::ColNo));
            // More than half of the No. cell's pixels must be near the accent colour in the marked
            // row, which leaves room for the digit drawn on it. In the other rows not one may be.
            const int nAccent = skin_test::CountNear(shot, row, QColor("#3d8bfd"));
            if (nRow == c.nRow)
                EXPECT_GT(nAccent, row.width() * row.height() / 2) << c.why << ": row " << nRow;
            else
                EXPECT_EQ(0, nAccent) << c.why << ": row " << nRow;
        }
        if (c.nRow == 2)
            skin_test::Save(m_wnd.grab().toImage(), "link-video-table-marked");
    }
    // Behind an unknown id the rows and the cells part: a cell marks its camera's row, not the row at
    // its own index.
    ASSERT_EQ(0, m_wnd.OpenLinkVideo({"D1$1$0$0", "NO-SUCH$1$0$0", "D2$1$0$0"}));
    // The table now has two rows, Gate from cell 0 and Hall from cell 2. Cell 2 must mark row 1,
    // and cell 1 must mark nothing although a row 1 exists.
    for (const Click& c :
         {Click{2, 1, "the camera behind the unknown id"}, Click{1, -1, "the unknown id's cell"}}) {
        QTest::mouseClick(m_wnd.Cell(c.nCell), Qt::LeftButton);
        EXPECT_EQ(c.nRow, m_wnd.MarkedRow()) << c.why;
    }
}

TEST(LinkVideoForm, AFramelessWindowOfItsOwnSizeAndTexts)
{
    QTranslator language;
    ASSERT_TRUE(language.load(QString(kva_test_paths::TranslationsDir()) + "/popupvideo_en.qm"));
    QApplication::installTranslator(&language);
    QLinkVideoPopup wnd;
    // Removed as soon as the window is built and before the first check on it, so a failing ASSERT
    // cannot leave the language installed. The English texts expected below must therefore have
    // been set during construction.
    QApplication::removeTranslator(&language);
    EXPECT_TRUE(wnd.windowFlags() & Qt::FramelessWindowHint) << "the window draws its own title row";
    EXPECT_TRUE(wnd.isWindow());
    EXPECT_EQ("QLinkVideoWnd", wnd.objectName()) << "the name its skin sheet goes by";
    // The window is not shown in this test, so this is the size it gives itself when built.
    EXPECT_EQ(QSize(700, 544), wnd.size());
    EXPECT_EQ(QSize(500, 315), wnd.minimumSize());
    EXPECT_EQ(Qt::NonModal, wnd.windowModality());
    EXPECT_EQ("Linked video", wnd.windowTitle());
    EXPECT_EQ("Linked videos", wnd.TitleText());
    // findChild looks widgets up by object name, so renaming one yields null here. The ASSERT then
    // ends the test before the pointer is used.
    auto* pHeading = wnd.findChild<QLabel*>("m_labelChannel");
    ASSERT_NE(nullptr, pHeading);
    EXPECT_EQ("Linked videos", pHeading->text());
    EXPECT_EQ(208, wnd.CameraTable()->width());
    auto* pColumn = wnd.findChild<QWidget*>("widget1");
    ASSERT_NE(nullptr, pColumn);
    EXPECT_EQ(210, pColumn->width());
    EXPECT_FALSE(wnd.PtzPanel()->isVisible());
    // The names the skin sheets go by, and the sizes of the title buttons and the grid.
    ASSERT_NE(nullptr, wnd.findChild<QLabel*>("m_title"));
    EXPECT_EQ("Linked videos", wnd.findChild<QLabel*>("m_title")->text());
    for (const char* pszButton : {"m_btnMax", "m_btnClose"}) {
        auto* pButton = wnd.findChild<QPushButton*>(pszButton);
        ASSERT_NE(nullptr, pButton) << pszButton;
        // An equal minimum and maximum fix the button's size, whatever room the layout has.
        EXPECT_EQ(QSize(20, 20), pButton->minimumSize()) << pszButton;
        EXPECT_EQ(QSize(20, 20), pButton->maximumSize()) << pszButton;
    }
    auto* pGrid = wnd.findChild<QWidget*>("m_pRealWnd");
    ASSERT_NE(nullptr, pGrid);
    EXPECT_EQ(QSize(281, 220), pGrid->minimumSize());
    EXPECT_EQ(QSizePolicy::Expanding, pGrid->sizePolicy().horizontalPolicy());
    EXPECT_EQ(QSizePolicy::Expanding, pGrid->sizePolicy().verticalPolicy());
}

}  // namespace

TEST(LinkVideoForm, TheTitleButtonsTakeNoKeysAndTheStreamTypeStartsAutomatic)
{
    QLinkVideoPopup wnd;
    EXPECT_TRUE(wnd.Settings().bAutoAdapt) << "the stream type is chosen by the split until set";
    ASSERT_TRUE(live_test::Show(wnd, 700, 544));
    auto* pClose = wnd.findChild<QPushButton*>("m_btnClose");
    auto* pMax = wnd.findChild<QPushButton*>("m_btnMax");
    ASSERT_TRUE(pClose && pMax);
    // In Qt a focused push button takes Space as a click, so a key press meant for something else
    // could close or maximise the window. Each button is tried with each of the four keys.
    for (QPushButton* pButton : {pClose, pMax})
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            // Focus is given again before each key, so every press meets the button in the same
            // state.
            pButton->setFocus();
            QTest::keyClick(pButton, key);
            EXPECT_TRUE(wnd.isVisible()) << pButton->objectName().toStdString() << " " << key;
            EXPECT_FALSE(wnd.IsMaximised()) << pButton->objectName().toStdString() << " " << key;
        }
    // The mouse still works them.
    pMax->click();
    // Maximising is tried first because the close button hides the window.
    EXPECT_TRUE(wnd.IsMaximised());
    pClose->click();
    EXPECT_FALSE(wnd.isVisible());
}
