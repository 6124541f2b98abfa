// The strip over the linked-video cell the mouse rests on, on the demo site's
// cameras played through the simulator: its close button closes that cell's
// video and blanks its camera's window number, and a cell without a stream
// gets no strip.
#include <gtest/gtest.h>

#include "LivePeers.h"
#include "LiveTestSupport.h"
#include "SkinLook.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/popupvideo/QLinkCellBtnMgr.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "support/KvaTestPaths.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace link_cell_bar_test {

using GXM::QLinkCellBtnMgr;
using GXM::QLinkVideoPopup;

// The cameras the demo site links to its main door.
const char kEntrance[] = "DEMO-IPC-01$1$0$0";
const char kRecorder[] = "DEMO-NVR-01$1$0$0";

std::string DemoSite()
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LinkCellBar : public live_test::LivePeersTest<LinkCellBar> {
public:
    static std::string Organisation() { return DemoSite(); }
    static std::vector<live_test::LivePeers::Server> Servers() { return {live_test::LivePeers::Server()}; }

protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LivePeersTest::SetUp());
        ASSERT_TRUE(live_test::Show(m_wnd, 900, 560));
        ASSERT_EQ(0, m_wnd.SetVideoComponents(&m_stream, &m_render, &m_info));
        ASSERT_EQ(0, m_wnd.OpenLinkVideo({kEntrance, kRecorder}));
        ASSERT_EQ(4, m_wnd.CellCount());
        ASSERT_TRUE(Plays(0) && Plays(1)) << "both linked cameras play";
    }
    void TearDown() override
    {
        m_wnd.CloseAll();
        Peers().WaitOpenStreams(0);
        LivePeersTest::TearDown();
    }
    bool Plays(int nCell)
    {
        return live_test::WaitFor(
            [&] {
                int nState = 0;
                return m_wnd.PtzCellInfo(nCell, nullptr, &nState, nullptr) && nState == 3 &&
                       m_wnd.FrameCount(nCell) > 0;
            },
            60000);
    }
    QPoint Centre(QWidget* pWidget) { return pWidget->mapToGlobal(pWidget->rect().center()); }
    // The pointer goes off the cells, onto the camera table.
    bool LeaveCells()
    {
        QCursor::setPos(Centre(m_wnd.CameraTable()));
        return live_test::WaitFor([&] { return m_wnd.HoveredCell() == -1; });
    }
    // The pointer comes onto a cell and rests there, as the X server moves it; true once the
    // strip has had its time to show.
    bool RestOn(int nCell)
    {
        if (!LeaveCells())
            return false;
        QCursor::setPos(Centre(m_wnd.Cell(nCell)));
        return live_test::WaitFor([&] { return m_wnd.HoveredCell() == nCell && !m_wnd.CellBarWaiting(); });
    }
    QStringList Column(int nColumn)
    {
        QStringList out;
        const QAbstractItemModel* pModel = m_wnd.CameraTable()->model();
        for (int i = 0; i < pModel->rowCount(); ++i)
            out << pModel->index(i, nColumn).data().toString();
        return out;
    }

    QLinkVideoPopup m_wnd;
};

TEST_F(LinkCellBar, TheCloseButtonOverAPlayingCellClosesItsVideoAndBlanksItsWindowNumber)
{
    ASSERT_EQ((QStringList{"1", "2"}), Column(QLinkVideoPopup::ColWndNo));
    const QStringList names = m_wnd.CameraList();
    QLinkCellBtnMgr* pBar = m_wnd.CellBar();
    ASSERT_NE(nullptr, pBar);
    EXPECT_TRUE(pBar->isHidden()) << "no strip before the mouse comes";

    ASSERT_TRUE(RestOn(1));
    ASSERT_TRUE(live_test::WaitFor([&] { return pBar->isVisible(); })) << "the strip over the playing cell";
    EXPECT_EQ(1, m_wnd.CellBarCell());
    QWidget* pCell = m_wnd.Cell(1);
    EXPECT_EQ(pCell->mapTo(&m_wnd, QPoint(0, 0)), pBar->mapTo(&m_wnd, QPoint(0, 0))) << "at the cell's top";
    EXPECT_EQ(pCell->width(), pBar->width());
    QPushButton* pClose = pBar->CloseButton();
    ASSERT_NE(nullptr, pClose);
    EXPECT_TRUE(pClose->isVisible());
    EXPECT_TRUE(pClose->isEnabled());
    EXPECT_EQ(QCoreApplication::translate("QLinkCellBtnMgr", "close video"), pClose->toolTip());
    const QRect inCell = pCell->rect().translated(pCell->mapTo(&m_wnd, QPoint(0, 0)));
    EXPECT_TRUE(inCell.contains(QRect(pClose->mapTo(&m_wnd, QPoint(0, 0)), pClose->size())))
        << "the button lies on its cell";
    // The cross is drawn over the picture.
    const QImage shot = skin_test::Save(m_wnd.grab().toImage(), "link-video-cell-bar");
    const QRect button(pClose->mapTo(&m_wnd, QPoint(0, 0)), pClose->size());
    EXPECT_GT(skin_test::CountNear(shot, button, QSkinPalette::TintColor(QSkinPalette::TintNormal), 40) +
                  skin_test::CountNear(shot, button, QSkinPalette::TintColor(QSkinPalette::TintHover), 40),
              4);

    // Onto the strip, which lies over the cell: it stays for the click.
    QCursor::setPos(Centre(pClose));
    ASSERT_TRUE(live_test::WaitFor([&] { return pClose->underMouse(); }));
    EXPECT_TRUE(pBar->isVisible());
    QTest::mouseClick(pClose, Qt::LeftButton);

    // The cell is empty and stopped; its camera's row stays with a blank window number.
    EXPECT_EQ(QStringList{kEntrance}, m_wnd.Channels());
    int nState = -1;
    ASSERT_TRUE(m_wnd.PtzCellInfo(1, nullptr, &nState, nullptr));
    EXPECT_EQ(0, nState);
    EXPECT_EQ((QStringList{"1", ""}), Column(QLinkVideoPopup::ColWndNo));
    EXPECT_EQ((QStringList{"1", "2"}), Column(QLinkVideoPopup::ColNo));
    EXPECT_EQ(names, m_wnd.CameraList());
    EXPECT_TRUE(pBar->isHidden()) << "the strip goes with the cell's stream";
    EXPECT_TRUE(Peers().WaitOpenStreams(1)) << "the platform is told to stop the camera";
    const int nFrames = m_wnd.FrameCount(0);
    EXPECT_TRUE(live_test::WaitFor([&] { return m_wnd.FrameCount(0) > nFrames + 5; }, 30000))
        << "the other cell plays on";
    skin_test::Save(m_wnd.grab().toImage(), "link-video-cell-closed");
}

TEST_F(LinkCellBar, ACellWithoutAStreamGetsNoStripAndLeavingACellTakesItsStripAway)
{
    QLinkCellBtnMgr* pBar = m_wnd.CellBar();
    ASSERT_TRUE(RestOn(0));
    ASSERT_TRUE(live_test::WaitFor([&] { return pBar->isVisible(); }));
    // Off the cell: the strip goes.
    ASSERT_TRUE(LeaveCells());
    EXPECT_TRUE(pBar->isHidden());
    EXPECT_EQ(-1, m_wnd.CellBarCell());

    // The platform refuses the first camera, named by its device and channel index, when it opens again.
    Peers().Sim().RefuseVideo("DEMO-IPC-01$0", 555);
    ASSERT_EQ(0, m_wnd.OpenLinkVideo({kEntrance, kRecorder}));
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_wnd.CellNote(0).isEmpty(); }));
    ASSERT_TRUE(Plays(1));
    ASSERT_TRUE(RestOn(1));
    ASSERT_TRUE(live_test::WaitFor([&] { return pBar->isVisible(); }));
    ASSERT_EQ(0, m_wnd.OnVideoDevChange(kRecorder, 1));
    EXPECT_TRUE(pBar->isHidden()) << "the strip goes with its cell's camera";
    struct Case {
        int nCell;
        const char* why;
    };
    const Case cases[] = {
        {0, "a cell whose video did not open"},
        {1, "a cell whose camera left"},
        {3, "a spare cell"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(RestOn(c.nCell)) << c.why;
        EXPECT_TRUE(pBar->isHidden()) << c.why;
        EXPECT_EQ(-1, m_wnd.CellBarCell()) << c.why;
    }
}

TEST(LinkCellBarTexts, TheCloseButtonsTipReadsInEachLanguage)
{
    struct Case {
        const char* pszFile;
        QString strTip;
    };
    const Case cases[] = {
        {"popupvideo_en.qm", "Close video"},
        {"popupvideo_zh_CN.qm", QString::fromUtf8("关闭视频")},
    };
    for (const Case& c : cases) {
        QTranslator language;
        ASSERT_TRUE(language.load(QString(kva_test_paths::TranslationsDir()) + "/" + c.pszFile)) << c.pszFile;
        QApplication::installTranslator(&language);
        QLinkVideoPopup wnd;
        QApplication::removeTranslator(&language);
        EXPECT_EQ(c.strTip, wnd.CellBar()->CloseButton()->toolTip()) << c.pszFile;
    }
}

}  // namespace link_cell_bar_test
