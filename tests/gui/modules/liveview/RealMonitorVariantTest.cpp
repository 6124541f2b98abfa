// The intelligent live-view pages and the people-counting page on the
// simulator's organisation: the narrowed device list, the bar without tours,
// the clean-up after a device change, the tool strip, and the two tabs of the
// people-counting page.
#include "PageFixture.h"

#include "gui/modules/liveview/QIvsPcCtrl.h"
#include "gui/modules/liveview/QIvsPcStatPlaceholder.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorISD.h"
#include "gui/modules/liveview/QRealMonitorIVSB.h"
#include "gui/modules/liveview/QRealMonitorIVSF.h"
#include "gui/modules/liveview/QRealMonitorIVSPC.h"
#include "gui/modules/liveview/QRealMonitorIVSTOOL.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

namespace {

using page_test::PageTest;

// The helpers take the page as an argument, so one test can run several pages at once on the
// fixture's stream, render, device information and tree data.
class VariantTest : public PageTest {
protected:
    // A page set up the way the shell sets up an intelligent page.
    void SetUpVariant(GXM::QRealMonitorVariant& page)
    {
        // An ASSERT returns only from this helper, not from the test that called it. After a
        // failed step the remaining steps are left out, and the caller goes on with a page that is
        // only partly set up.
        ASSERT_EQ(page.Init(), 0);
        ASSERT_EQ(page.SetupVariant(), 0);
        ASSERT_EQ(page.SetRealStreamComponent(&m_stream, &m_render), 0);
        ASSERT_EQ(page.SetIDeviceInfoComponent(&m_info), 0);
        ASSERT_EQ(page.SetTreeDataManager(&m_tree), 0);
        ASSERT_EQ(page.SetRWSDKEntity(m_entity.get()), 0);
        page.SetHistoryOwner("127.0.0.1", "variant");
        ASSERT_EQ(page.LoadTrees(), 0);
        ASSERT_TRUE(live_test::Show(page, 1000, 700));
        page_test::SettleTrees(*page.Trees());
    }
    static QStringList TreeChannels(GXM::QRealMonitorCtrl& page)
    {
        // The ids are read from the organisation tree as it stands at the call. An empty list can
        // mean that the tree is not filled yet, which is why callers wait before they compare.
        return GXM::QRealMonitorTrees::ChannelsOf(page.Trees()->OrgTree()->GetRootItem());
    }
    std::string Cell(GXM::QRealMonitorCtrl& page, int n)
    {
        // An empty text stands for two cases: there is no cell n, or its video state is 0. A cell
        // that keeps its channel id after its stream was closed can therefore also read as empty.
        GXM::Grid::WndInfo info;
        if (!page.PlayerWnd()->CopyCell(n, info) || info.nVideoState == 0)
            return "";
        return info.strChannelId.toStdString();
    }
};

TEST_F(VariantTest, TheBehaviourPageListsOnlyItsFamilyAndOffersNoTours)
{
    GXM::QRealMonitorIVSB page;
    SetUpVariant(page);
    // LoadTrees returns before the cameras need to be in the tree, so the test waits for the first
    // of them.
    ASSERT_TRUE(live_test::WaitFor([&] { return !TreeChannels(page).isEmpty(); }, 60000));
    // The whole list is compared, so a camera of another device or a changed order fails as well.
    // DEV1 is in the same organisation and must be missing from the tree, not just hidden in it.
    EXPECT_EQ(TreeChannels(page), (QStringList{"DEV5$1$0$0", "DEV5$1$0$1"}));
    EXPECT_EQ(page.Trees()->OrgTree()->FindItemById("DEV1"), nullptr);
    EXPECT_NE(page.Trees()->OrgTree()->FindItemById("DEV5"), nullptr);
    EXPECT_EQ(page.HistoryTag(), "IVSB");
    EXPECT_EQ(page.objectName(), "QRealMonitorCtrl") << "the variant keeps the page's style";
    EXPECT_TRUE(page.Bar()->TaskGroup()->isHidden());
    EXPECT_TRUE(page.Bar()->TVWallGroup()->isHidden());
    EXPECT_TRUE(page.Bar()->ShareVideoButton()->isHidden());
    // The request goes to the page but the answer is read from its grid, so the test also covers
    // the path between the two.
    page.SetTourRunning(true);
    EXPECT_FALSE(page.PlayerWnd()->IsTourRunning()) << "no tours on these pages";

    // A changed device closes the cells whose device is not of the family.
    page.PlayerWnd()->SelectWnd(0);
    // With cell 0 selected, the first camera lands in cell 0 and the second in cell 1. OpenChannel
    // still takes DEV1, although the tree does not list it; this gives the device change a cell to
    // close.
    ASSERT_EQ(page.OpenChannel("DEV5$1$0$1"), 0);
    ASSERT_EQ(page.OpenChannel("DEV1$1$0$2"), 0);
    ASSERT_EQ(Cell(page, 1), "DEV1$1$0$2");
    EXPECT_EQ(page.OnDeviceChange("DEV1", 3), 0);
    EXPECT_EQ(Cell(page, 1), "DEV1$1$0$2") << "other kinds add nothing";
    // Kind 2 is the one that closes cells. DEV1 is outside the family, so cell 1 empties, while
    // DEV5 in cell 0 plays on.
    EXPECT_EQ(page.OnDeviceChange("DEV1", 2), 0);
    EXPECT_EQ(Cell(page, 1), "");
    EXPECT_EQ(Cell(page, 0), "DEV5$1$0$1");
    // The page lets go of the fixture's components while they still exist; it goes out of scope
    // right after.
    page.Release();
}

// Each intelligent page keeps its history in a file of its own, named with its tag.
TEST_F(VariantTest, EachPageKeepsItsHistoryInAFileOfItsOwn)
{
    // Both pages live at the same time under the same owner, so only the tag keeps their files
    // apart.
    GXM::QRealMonitorIVSB behaviour;
    SetUpVariant(behaviour);
    EXPECT_TRUE(behaviour.HistoryPath().endsWith("/127.0.0.1-variant-IVSB-History.record"))
        << behaviour.HistoryPath().toStdString();
    GXM::QRealMonitorISD tracking;
    SetUpVariant(tracking);
    EXPECT_TRUE(tracking.HistoryPath().endsWith("/127.0.0.1-variant-ISD-History.record"))
        << tracking.HistoryPath().toStdString();
    // The fixture's own page has nothing in the tag's place, so the two dashes around it stand
    // side by side.
    EXPECT_TRUE(m_pPage->HistoryPath().endsWith("/127.0.0.1-page--History.record"))
        << "the live view's own: " << m_pPage->HistoryPath().toStdString();

    // A camera opened on the page goes into that page's file, not the live view's.
    ASSERT_TRUE(live_test::WaitFor([&] { return !TreeChannels(behaviour).isEmpty(); }, 60000));
    behaviour.PlayerWnd()->SelectWnd(0);
    ASSERT_EQ(behaviour.OpenChannel("DEV5$1$0$0"), 0);
    // The history entry is added by a call of its own, so the test does not depend on OpenChannel
    // to write one.
    behaviour.AddMenuOpenToHistory("DEV5$1$0$0");
    // The test waits for a size above 0, since a file that merely exists could still be empty.
    EXPECT_TRUE(live_test::WaitFor([&] { return QFileInfo(behaviour.HistoryPath()).size() > 0; }))
        << "the page's history file is written";
    // A missing file and an empty one both count as nothing written.
    EXPECT_FALSE(QFileInfo::exists(tracking.HistoryPath()) && QFileInfo(tracking.HistoryPath()).size() > 0)
        << "nothing went into another page's";
    tracking.Release();
    behaviour.Release();
}

// The site with a face-recognition device (type 404) too.
class FaceVariantTest : public VariantTest {
protected:
    // Overriding this gives the fixture another organisation, while the set-up and helpers of
    // VariantTest stay the same.
    std::string PageOrganisation() const override
    {
        // A replace of length 0 inserts before the mark that was found. The device goes in twice:
        // as a member of the department and, with its camera, in the device list. If a mark were
        // missing, find would give npos and replace would throw std::out_of_range.
        std::string org = page_test::Organisation();
        org.replace(org.find("</Department>"), 0, "<Device id=\"DEV6\"/>");
        org.replace(org.find("</Devices>"), 0,
                    "<Device id=\"DEV6\" name=\"dev6\" status=\"1\" type=\"458756\" manufacturer=\"1\">"
                    "<UnitNodes type=\"1\" index=\"0\" streamType=\"2\">"
                    "<Channel id=\"DEV6$1$0$0\" name=\"cam60\" channelType=\"1\" rights=\"1\"/>"
                    "</UnitNodes></Device>");
        return org;
    }
};

TEST_F(FaceVariantTest, TheFacePageListsTheFaceDevicesCameras)
{
    GXM::QRealMonitorIVSF page;
    SetUpVariant(page);
    ASSERT_TRUE(live_test::WaitFor([&] { return !TreeChannels(page).isEmpty(); }, 60000));
    // The list holds the one added camera and nothing of DEV1 or DEV5, so the face page narrows by
    // a family other than the behaviour page's.
    EXPECT_EQ(TreeChannels(page), QStringList{"DEV6$1$0$0"});
    EXPECT_EQ(page.Trees()->OrgTree()->FindItemById("DEV5"), nullptr);
    page.Release();
}

TEST_F(VariantTest, ToolStripsOfTheFaceAndTrackingPages)
{
    GXM::QRealMonitorISD isd;
    SetUpVariant(isd);
    ASSERT_NE(isd.ToolStrip(), nullptr);
    // isVisible is true only when every parent is shown too, so these checks rely on SetUpVariant
    // having shown the page.
    EXPECT_TRUE(isd.ToolStrip()->TrackBox()->isVisible());
    EXPECT_FALSE(isd.ToolStrip()->TrackBox()->isChecked());
    EXPECT_FALSE(isd.ToolStrip()->FaceButton()->isVisible());
    // The spy must exist before the click, as it records only what is sent from then on.
    QSignalSpy track(isd.ToolStrip(), &GXM::QRealMonitorIVSTOOL::TrackBtnClicked);
    isd.ToolStrip()->TrackBox()->click();
    ASSERT_EQ(track.count(), 1);
    EXPECT_EQ(isd.ToolStrip()->TrackBox()->checkState(), Qt::Checked);
    // 38 px high, and at least 38 wide: as wide as the box's text.
    EXPECT_EQ(isd.ToolStrip()->height(), 38);
    // The width follows the font in use, so it is worked out here: a size hint of 30 gives 38, one
    // of 90 gives 90.
    EXPECT_EQ(isd.ToolStrip()->width(), qMax(38, isd.ToolStrip()->TrackBox()->sizeHint().width()));
    isd.Release();

    // This organisation has no DEV6, so the strip is tested on a page whose camera list stays
    // empty, as the last check confirms.
    GXM::QRealMonitorIVSF face;
    SetUpVariant(face);
    ASSERT_NE(face.ToolStrip(), nullptr);
    EXPECT_TRUE(face.ToolStrip()->FaceButton()->isVisible());
    EXPECT_FALSE(face.ToolStrip()->FaceButton()->icon().isNull()) << "a picture, not an empty square";
    EXPECT_FALSE(face.ToolStrip()->TrackBox()->isVisible());
    // Shown at its size, the strip sits right of the bar's split group, whole on the bar, above it.
    ASSERT_TRUE(live_test::Show(face, 1200, 800));
    // The strip must be a child of the bar. Its geometry is then in the bar's coordinates and can
    // be compared with SplitGroupRectInBar directly.
    GXM::QRealMonitorBar* pBar = face.ToolStrip()->parentWidget() == nullptr
                                     ? nullptr
                                     : qobject_cast<GXM::QRealMonitorBar*>(face.ToolStrip()->parentWidget());
    ASSERT_NE(nullptr, pBar);
    // The layout settles in the event loop, so the rectangles are read afresh on each try. A group
    // of width 0 is one not laid out yet, and any strip could pass as being to the right of it.
    EXPECT_TRUE(live_test::WaitFor([&] {
        const QRect group = pBar->SplitGroupRectInBar();
        const QRect strip = face.ToolStrip()->geometry();
        return group.width() > 0 && strip.left() > group.right() && pBar->rect().contains(strip) &&
               face.ToolStrip()->isVisible();
    })) << "strip at "
        << face.ToolStrip()->x() << " beside a group ending at " << pBar->SplitGroupRectInBar().right();
    // childAt returns the child on top at that point, so a widget covering the strip would come
    // back in its place. The strip's own button is a valid answer too.
    QWidget* pTop = pBar->childAt(face.ToolStrip()->geometry().center());
    EXPECT_TRUE(pTop == face.ToolStrip() || face.ToolStrip()->isAncestorOf(pTop))
        << "nothing lies over the strip";
    // The spy sits on the page, not on the strip, so the count of 1 shows that the button's click
    // is passed on by the page.
    QSignalSpy shown(&face, &GXM::QRealMonitorIVSF::sgnShowFacePanel);
    face.ToolStrip()->FaceButton()->click();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(TreeChannels(face).isEmpty()) << "no face devices in this organisation";
    face.Release();
}

TEST_F(VariantTest, ThePeopleCountingPageSwitchesTabsAndForwardsToItsLiveView)
{
    GXM::QIvsPcCtrl page;
    ASSERT_EQ(page.objectName(), "QIvsPcCtrl");
    ASSERT_EQ(page.Init(), 0);
    ASSERT_EQ(page.SetupVariant(), 0);
    // The components go to the live view inside the page, while Init, SetupVariant, LoadTrees and
    // Release are called on the outer page, which has to pass them on.
    GXM::QRealMonitorIVSPC* pReal = page.RealMonitor();
    EXPECT_EQ(pReal->objectName(), "QRealMonitorIVSPC");
    ASSERT_EQ(pReal->SetRealStreamComponent(&m_stream, &m_render), 0);
    ASSERT_EQ(pReal->SetIDeviceInfoComponent(&m_info), 0);
    ASSERT_EQ(pReal->SetTreeDataManager(&m_tree), 0);
    ASSERT_EQ(pReal->SetRWSDKEntity(m_entity.get()), 0);
    pReal->SetHistoryOwner("127.0.0.1", "counting");
    ASSERT_EQ(page.InitStatistics(&m_info, m_entity.get(), nullptr), 0);
    EXPECT_TRUE(page.Statistics()->IsInited());
    ASSERT_EQ(page.LoadTrees(), 0);
    page.resize(1000, 700);
    page.show();
    // The live view can be visible only if its tab is the one in front, so this also checks which
    // tab the page starts with.
    ASSERT_TRUE(live_test::WaitFor([&] { return pReal->isVisible(); }));
    EXPECT_EQ(page.Tabs()->tabText(0), "RealMonitor");
    EXPECT_EQ(page.Tabs()->tabText(1), "PcStat");

    EXPECT_EQ(page.SetSplitNum(9), 0);
    EXPECT_EQ(pReal->PlayerWnd()->GetSplitType(), 9) << "a configured split reaches the live view";
    pReal->PlayerWnd()->SelectWnd(0);
    ASSERT_EQ(pReal->OpenChannel("DEV2$1$0$3"), 0);
    // The tabs and the stacked pages are separate widgets that must keep the same index, so both
    // directions are tried.
    page.Tabs()->setCurrentIndex(1);
    EXPECT_EQ(page.Pages()->currentIndex(), 1);
    // The cell is read from the inner grid while its page is hidden, which shows that the stream
    // outlives the switch of tabs.
    EXPECT_EQ(Cell(*pReal, 0), "DEV2$1$0$3") << "the statistics tab closes nothing";
    page.Tabs()->setCurrentIndex(0);
    EXPECT_EQ(page.Pages()->currentIndex(), 0);
    EXPECT_EQ(page.HandleText("001002"), 0);
    EXPECT_EQ(Cell(*pReal, 0), "DEV2$1$0$3") << "an organisation change changes nothing";

    // The shell asks the page, on closing, whether favourites wait to be saved.
    EXPECT_FALSE(page.IsFavModified());
    // The favourites tree arrives later than the page. The trees are settled inside the condition,
    // so each try gives them the chance to move on.
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            page_test::SettleTrees(*pReal->Trees());
            return pReal->Trees()->FavTree()->GetRootItem() != nullptr;
        },
        20000));
    // The modified mark is followed through its whole cycle: false at first, true after the added
    // favourite, and false again once SaveFavorites has uploaded it.
    ASSERT_EQ(page_test::AddFavourite(*pReal->Trees(), nullptr, "DEV2$1$0$3"), 0);
    EXPECT_TRUE(page.IsFavModified());
    EXPECT_EQ(page.SaveFavorites(), 0) << "uploaded through the page's trees";
    EXPECT_FALSE(page.IsFavModified());

    // Release reaches both tabs. The statistics page and the live view stay as objects afterwards,
    // which is why they can still be asked for their state.
    EXPECT_EQ(page.Release(), 0);
    EXPECT_TRUE(page.Statistics()->IsReleased());
    EXPECT_EQ(Cell(*pReal, 0), "") << "the live view is released with its cells";
}

}  // namespace
