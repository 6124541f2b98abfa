// The device tree windows: the search box and the button bars on their own,
// and the three windows on an organisation from the platform simulator
// through the real SDK and worker, searched, cleared and shown.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "../GuiTestSupport.h"
#include "SimLoginTest.h"
#include "Src/msg/GetGroupMsg.h"
#include "Src/msg/PecMsg.h"
#include "TreeText.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/devicetree/CPinyinSearch.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/QTreeBtnWnd.h"
#include "gui/common/devicetree/QTreeSearch.h"
#include "gui/common/devicetree/TreeDragPayload.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/devicetree/TreeMsgs.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSimGroups.h"

using namespace GXM;

namespace devicetree_wnd_test {

using devicetree_test::TreeText;

namespace {

// Test services that run a step while a question is open, as the event loop
// of a real box would let it.
class ServicesWithStep : public guitest::TestPageServices {
public:
    std::function<void()> whileAsked;
    GXM::Answer Ask(QWidget* pParent, const QString& strText, GXM::Buttons buttons) override
    {
        if (whileAsked)
            whileAsked();
        return TestPageServices::Ask(pParent, strText, buttons);
    }
};

// Answers every question on the page with the answer and keeps the texts asked.
class Answers {
public:
    Answers(QWidget* pPage, GXM::Answer answer) : m_pPage(pPage)
    {
        m_pServices->AnswerAllWith(answer);
        GXM::AttachPageServices(pPage, m_pServices);
    }
    ~Answers() { GXM::AttachPageServices(m_pPage, nullptr); }
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& question : m_pServices->Questions())
            texts.push_back(question.strText);
        return texts;
    }
    ServicesWithStep& Services() { return *m_pServices; }

private:
    QWidget* m_pPage;
    std::shared_ptr<ServicesWithStep> m_pServices = std::make_shared<ServicesWithStep>();
};

}  // namespace

TEST(TreeSearchBox, ReportsSearchesOnceAndClears)
{
    QTreeSearch box;
    box.resize(200, 30);
    box.show();
    QApplication::setActiveWindow(&box);
    QSignalSpy searches(&box, &QTreeSearch::sgnSearchBtnClicked);
    QLineEdit* pEdit = box.Edit();
    EXPECT_FALSE(box.ClearButton()->isVisibleTo(&box));

    // 32 characters at most.
    pEdit->setFocus();
    QTest::keyClicks(pEdit, QString(33, QLatin1Char('a')));
    EXPECT_EQ(32, pEdit->text().size());
    EXPECT_TRUE(box.ClearButton()->isVisibleTo(&box));
    {
        // The clear button's own sheet keeps its picture over the line edit's end.
        const QImage shot = guitest::Grab(&box, QStringLiteral("devicetree_search_clear_button"));
        const QRect button =
            box.ClearButton()->geometry().translated(box.ClearButton()->parentWidget()->pos());
        const QColor field = shot.pixelColor(button.left() - 30, button.center().y());
        int nDrawn = 0;
        for (int x = button.left(); x <= button.right(); ++x)
            for (int y = button.top(); y <= button.bottom(); ++y)
                nDrawn += guitest::Near(shot.pixelColor(x, y), field, 40) ? 0 : 1;
        EXPECT_GT(nDrawn, 6) << "the clear button shows nothing";
    }
    EXPECT_EQ(0, searches.count());

    // Enter reaches the box through the line edit; the same text twice is one
    // search once the window recorded it, and again after a complete rebuild.
    pEdit->setText(QStringLiteral("zs"));
    QTest::keyClick(pEdit, Qt::Key_Return);
    ASSERT_EQ(1, searches.count());
    EXPECT_EQ(QStringLiteral("zs"), searches.takeFirst().at(0).toString());
    box.SetSearchText(QStringLiteral("zs"));
    QTest::keyClick(pEdit, Qt::Key_Enter);
    box.SearchButton()->click();
    EXPECT_EQ(0, searches.count());
    box.OnTreeReCreate(false);
    box.SearchButton()->click();
    EXPECT_EQ(0, searches.count());
    box.OnTreeReCreate(true);
    box.SearchButton()->click();
    EXPECT_EQ(1, searches.count());
    searches.clear();

    // Enter with the search button focused is not a search.
    box.SetSearchText(QString());
    box.SearchButton()->setFocus();
    QTest::keyClick(box.SearchButton(), Qt::Key_Return);
    EXPECT_EQ(0, searches.count());

    // Escape empties the text: one empty search, the clear button hides, focus leaves.
    pEdit->setFocus();
    box.SetSearchText(QStringLiteral("zs"));
    QTest::keyClick(pEdit, Qt::Key_Escape);
    EXPECT_TRUE(pEdit->text().isEmpty());
    ASSERT_EQ(1, searches.count());
    EXPECT_TRUE(searches.takeFirst().at(0).toString().isEmpty());
    EXPECT_FALSE(box.ClearButton()->isVisibleTo(&box));
    EXPECT_FALSE(pEdit->hasFocus());
    EXPECT_TRUE(box.GetSearchText().isEmpty());

    // Escape on an empty box: no search, the remembered text forgotten.
    pEdit->setFocus();
    box.SetSearchText(QStringLiteral("x"));
    QTest::keyClick(pEdit, Qt::Key_Escape);
    EXPECT_EQ(0, searches.count());
    EXPECT_FALSE(pEdit->hasFocus());
    EXPECT_TRUE(box.GetSearchText().isEmpty());

    // Deleting the last character is one empty search.
    pEdit->setFocus();
    QTest::keyClicks(pEdit, QStringLiteral("a"));
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    ASSERT_EQ(1, searches.count());
    EXPECT_TRUE(searches.takeFirst().at(0).toString().isEmpty());

    // The line edit fills the width left of the search button, the clear button its right end.
    pEdit->setText(QStringLiteral("abc"));
    box.resize(260, 30);
    QApplication::processEvents();
    const int nButton = box.SearchButton()->width();
    EXPECT_EQ(260 - nButton, pEdit->width());
    EXPECT_EQ(QRect(260 - nButton - 20, 3, 20, 22), box.ClearButton()->geometry());
    box.ClearSearch();
    EXPECT_TRUE(pEdit->text().isEmpty());
    EXPECT_TRUE(box.GetSearchText().isEmpty());
}

TEST(TreeButtonBars, EachButtonReportsItsNumberAndASkinReplacesTheLook)
{
    {
        guitest::ProgramDir dir(false);
        QFavouriteBtnWnd bar;
        QSignalSpy clicks(&bar, &QFavouriteBtnWnd::sgnFavBtnClick);
        const char* names[] = {"m_btnAddChnl", "m_btnAddDir", "m_btnDel", "m_btnRefresh", "m_btnSave"};
        for (int i = 0; i < 5; ++i) {
            QPushButton* pButton = bar.findChild<QPushButton*>(QLatin1String(names[i]));
            ASSERT_NE(nullptr, pButton) << names[i];
            EXPECT_EQ(pButton, bar.ButtonAt(i));
            EXPECT_FALSE(pButton->icon().isNull()) << names[i];
            EXPECT_TRUE(pButton->text().isEmpty());
            pButton->click();
            ASSERT_EQ(1, clicks.count()) << names[i];
            EXPECT_EQ(i, clicks.takeFirst().at(0).toInt());
        }
        EXPECT_NE(QString(), bar.ButtonAt(2)->toolTip());
        EXPECT_TRUE(bar.styleSheet().contains(QStringLiteral("border-radius: 12px")));

        QHistoryBtnWnd history;
        QSignalSpy cleared(&history, &QHistoryBtnWnd::sgnBtnClearClicked);
        history.ClearButton()->click();
        EXPECT_EQ(1, cleared.count());
        EXPECT_EQ(QSize(25, 25), history.size());
        EXPECT_EQ(QRect(0, 0, 21, 23), history.ClearButton()->geometry());
    }
    guitest::ProgramDir dir(false);
    dir.WriteFile(QStringLiteral("skin/theme/QTreeWnd/QFavouriteBtnWnd.qss"), "QPushButton { color: red; }");
    dir.WriteFile(QStringLiteral("skin/theme/QTreeWnd/QTreeSearch.qss"), "QLineEdit { color: blue; }");
    EXPECT_EQ(QStringLiteral("QPushButton { color: red; }"), QFavouriteBtnWnd().styleSheet());
    EXPECT_EQ(QStringLiteral("QLineEdit { color: blue; }"), QTreeSearch().styleSheet());
}

TEST(TreeWindow, DeviceLevelIsRefusedOnATreeOfTheSecondDocument)
{
    for (bool bSecond : {true, false}) {
        SCOPED_TRACE(bSecond);
        QDeviceTreeWndOrg wnd;
        QDeviceTreeCtrl* pCtrl = wnd.TreeCtrl();
        // No worker: the call keeps its settings and asks nothing.
        EXPECT_EQ(-1, pCtrl->InitDeviceTreeCtrl(TREE_TYPE_CAMERA, false, false, kOrgTree, 0, 0, true, "", 0));
        pCtrl->OnSecondGroupFlag(bSecond);
        pCtrl->OnDevTreeCtrlMsg();
        ASSERT_EQ(bSecond, wnd.IsSecondDoc());
        wnd.RefreshTree(false);
        EXPECT_FALSE(wnd.IsDeviceLevel());
        wnd.RefreshTree(true);
        EXPECT_EQ(!bSecond, wnd.IsDeviceLevel());
    }
}

namespace {

// Device types are group * 65536 + offset: 2 is 65538, 1 is 65537.
const char kSite[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="总部">
    <Department coding="001001" name="东门"><Device id="100"/></Department>
    <Department coding="001002" name="west"><Device id="300"/></Department>
  </Department>
  <Devices>
    <Device id="100" type="65538" name="gate camera" status="1" ip="10.0.0.2">
      <UnitNodes type="1">
        <Channel id="100$1$0$0" channelType="1" name="张三门口" rights="1" cameraType="1"/>
        <Channel id="100$1$0$1" channelType="1" name="back" rights="1" cameraType="0"/>
      </UnitNodes>
    </Device>
    <Device id="300" type="65537" name="yard recorder" status="0" ip="10.0.0.5">
      <UnitNodes type="1"><Channel id="300$1$0$0" channelType="1" name="yard 1" rights="1" cameraType="0"/></UnitNodes>
    </Device>
  </Devices>
</Organization>)";

const char kFavourites[] =
    "<?xml version=\"1.0\"?>\n<Favourite id=\"0\" name=\"mine\" type=\"1\">"
    "<Favourite id=\"100$1$0$0\" type=\"3\"/><Favourite id=\"300$1$0$0\" type=\"3\"/></Favourite>"
    "<Favourite version=\"311\" type=\"4\"/>";

const TreeItemType kKinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_IPC |
                            TREE_TYPE_DVR | TREE_TYPE_CAMERA | TREE_TYPE_SPHERICAL | TREE_TYPE_SPHERE;

// A favourites window that records what reaches the editing seams.
class RecordingFavWnd : public QDeviceTreeWndFav {
public:
    int AddFavouriteFolder() override { return m_calls.push_back("folder"), 0; }
    int RemoveFavouriteItem(TreeItem* pItem) override
    {
        return m_calls.push_back("remove " + pItem->GetId()), 0;
    }
    int SaveFavourite() override { return m_calls.push_back("save"), 0; }
    std::vector<std::string> m_calls;
};

class RecordingHistoryWnd : public QDeviceTreeWndHistory {
public:
    int ClearHistory() override { return ++m_nCleared, 0; }
    int m_nCleared = 0;
};

}  // namespace

class DeviceTreeWndRoad : public gui_test::SimLoginTest {
protected:
    void SetUp() override
    {
        CPinyinSearch::ResetForTest();
        ASSERT_TRUE(CPinyinSearch::LoadPinyinList(QString::fromUtf8(KVA_SOURCE_DIR) +
                                                  QStringLiteral("/gui/common/data/Pylist.py")));
        ASSERT_NO_FATAL_FAILURE(StartSim("rtsp://127.0.0.1:1/none"));
        ASSERT_NO_FATAL_FAILURE(LogIn(kSite));
        ASSERT_EQ(0, m_worker.SetRWSDKEntity(m_entity.get()));
        ASSERT_TRUE(m_dir.isValid());
        m_strHistory = m_dir.filePath("history.xml").toStdString();
        std::ofstream(m_strHistory)
            << "<Favourite id=\"300$1$0$0\" type=\"3\"/><History version=\"311\" type=\"4\"/>";
        for (QDeviceTreeWnd* pWnd :
             {static_cast<QDeviceTreeWnd*>(&m_org), static_cast<QDeviceTreeWnd*>(&m_fav),
              static_cast<QDeviceTreeWnd*>(&m_history)}) {
            pWnd->resize(240, 300);
            pWnd->SetTreeMsgTransfer(&m_worker);
            pWnd->SetFilterMode(4);
        }
        // The favourites on the server, and the load's answer handled before
        // the organisation, so no later refresh rebuilds the favourites under
        // the test. No save first: its answer could come in after the load's.
        ASSERT_TRUE(m_sim.SetOwnerFile("admin", "favorite.xml", kFavourites));
        ASSERT_EQ(0, m_worker.LoadFavourite());
        ASSERT_TRUE(guitest::WaitFor(
            [&] { return m_worker.FavouriteText().find("mine") != std::string::npos; }, 60000));
        m_worker.WaitIdle();
        m_org.InitDeviceTreeCtrl(kKinds, false, true, 1, 0, false, "", 0);
        m_fav.InitDeviceTreeCtrl(kKinds, false, false, 1, 0, false, "", 0);
        m_history.InitDeviceTreeCtrl(kKinds, false, false, 1, 0, false, m_strHistory, 0);
        RWSdk::GetGroupMsg loaded;
        loaded.m_nKind = RWSdk::RWSDK_MSG_KIND_RESPONSE;
        CTreeMsgTransfer::OnRWSDKCallback(0, &loaded, &m_worker);
        ASSERT_TRUE(guitest::WaitFor([&] { return m_org.FindItemById("100$1$0$0") != nullptr; }, 60000));
        ASSERT_TRUE(guitest::WaitFor([&] { return m_fav.FindItemById("300$1$0$0") != nullptr; }, 60000));
        ASSERT_TRUE(guitest::WaitFor([&] { return m_history.FindItemById("300$1$0$0") != nullptr; }, 60000));
        // Rebuilds the loaded notice still brings are done before a test counts any.
        for (int i = 0; i < 3; ++i) {
            m_worker.WaitIdle();
            QApplication::processEvents();
        }
    }
    void TearDown() override
    {
        for (QDeviceTreeWnd* pWnd :
             {static_cast<QDeviceTreeWnd*>(&m_org), static_cast<QDeviceTreeWnd*>(&m_fav),
              static_cast<QDeviceTreeWnd*>(&m_history)})
            pWnd->UnInitDeviceTreeCtrl();
        m_worker.UnInit();
        gui_test::SimLoginTest::TearDown();
        CPinyinSearch::ResetForTest();
    }

    std::string ServerCopy()
    {
        std::lock_guard<std::mutex> lock(m_sim.Groups().mutex);
        for (const auto& file : m_sim.Groups().ownerFiles)
            if (file.first.second == "favorite.xml")
                return file.second;
        return std::string();
    }

    CTreeMsgTransfer m_worker;
    QTemporaryDir m_dir;
    std::string m_strHistory;
    QDeviceTreeWndOrg m_org;
    RecordingFavWnd m_fav;
    RecordingHistoryWnd m_history;
};

TEST_F(DeviceTreeWndRoad, ThreeWindowsShownSearchedByPinyinAndRestoredByEscape)
{
    // Each kind shows only its own bar.
    for (QDeviceTreeWnd* pWnd : {static_cast<QDeviceTreeWnd*>(&m_org), static_cast<QDeviceTreeWnd*>(&m_fav),
                                 static_cast<QDeviceTreeWnd*>(&m_history)}) {
        pWnd->show();
        EXPECT_EQ(pWnd, pWnd->TreeCtrl()->GetOwnerWnd());
        EXPECT_EQ(pWnd->GetWndType() == kFavouriteTree, pWnd->FavouriteBar()->isVisible());
        EXPECT_EQ(pWnd->GetWndType() == kHistoryTree, pWnd->HistoryBar()->isVisible());
        EXPECT_EQ(QStringLiteral("QTreeWnd"), pWnd->objectName());
    }
    m_org.TreeCtrl()->expandAll();
    m_fav.TreeCtrl()->expandAll();
    const std::string strFull = TreeText(m_org.GetRootItem());
    // The camera's channels stand for it, one item each.
    EXPECT_EQ(
        "总部 (2/3)\n  东门 (2/2)\n    张三门口\n    back\n  west (0/1)\n    yard recorder\n      yard 1\n",
        strFull);
    EXPECT_EQ("Favourite\n  mine\n    张三门口\n    yard 1\n", TreeText(m_fav.GetRootItem()));
    EXPECT_EQ("History\n  yard 1\n", TreeText(m_history.GetRootItem()));
    for (auto& shot : {std::make_pair(static_cast<QWidget*>(&m_org), "devicetree_window_organisation"),
                       std::make_pair(static_cast<QWidget*>(&m_fav), "devicetree_window_favourites"),
                       std::make_pair(static_cast<QWidget*>(&m_history), "devicetree_window_history")}) {
        const QImage image = guitest::Grab(shot.first, QLatin1String(shot.second));
        // The tree's own background below its last row.
        EXPECT_TRUE(guitest::Near(image.pixelColor(image.width() / 2, image.height() - 6),
                                  GXM::QSkinPalette::Color(GXM::QSkinPalette::Panel)))
            << shot.second;
    }

    // "zs", the initials of a channel's name: the channel with its ancestors stays.
    QSignalSpy rebuilt(&m_org, &QDeviceTreeWnd::sgnReCreateTree);
    QSignalSpy searches(m_org.TreeSearch(), &QTreeSearch::sgnSearchBtnClicked);
    QApplication::setActiveWindow(&m_org);
    QLineEdit* pEdit = m_org.TreeSearch()->Edit();
    pEdit->setFocus();
    QTest::keyClicks(pEdit, QStringLiteral("zs"));
    QTest::keyClick(pEdit, Qt::Key_Return);
    ASSERT_TRUE(guitest::WaitFor([&] { return rebuilt.count() >= 1; }, 60000));
    EXPECT_FALSE(rebuilt.at(0).at(0).toBool());
    EXPECT_EQ(&m_org, rebuilt.at(0).at(1).value<QWidget*>());
    EXPECT_FALSE(m_org.IsSearchPending());
    EXPECT_TRUE(m_org.TreeCtrl()->IsShowSearchResult());
    EXPECT_EQ("总部 (1/1)\n  东门 (1/1)\n    张三门口\n", TreeText(m_org.GetRootItem()));
    const QImage found = guitest::Grab(&m_org, QStringLiteral("devicetree_window_search"));
    EXPECT_TRUE(m_org.TreeCtrl()
                    ->visualRect(m_org.TreeCtrl()->IndexFromItem(m_org.FindItemById("100$1$0$0")))
                    .isValid());

    // The same text again is not searched again.
    QTest::keyClick(pEdit, Qt::Key_Return);
    m_org.TreeSearch()->SearchButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(1, searches.count());

    // Another text while a result shows searches the whole tree again, not the result.
    pEdit->selectAll();
    QTest::keyClicks(pEdit, QStringLiteral("yard"));
    QTest::keyClick(pEdit, Qt::Key_Return);
    ASSERT_TRUE(guitest::WaitFor([&] { return rebuilt.count() >= 2; }, 60000));
    EXPECT_FALSE(rebuilt.at(1).at(0).toBool());
    EXPECT_TRUE(m_org.TreeCtrl()->IsShowSearchResult());
    EXPECT_EQ("总部 (0/1)\n  west (0/1)\n    yard recorder\n      yard 1\n", TreeText(m_org.GetRootItem()));
    // A tree that shows addresses finds a device by the address it shows.
    m_org.SetShowIp(1);
    pEdit->selectAll();
    QTest::keyClicks(pEdit, QStringLiteral("0.0.5"));
    QTest::keyClick(pEdit, Qt::Key_Return);
    ASSERT_TRUE(guitest::WaitFor([&] { return rebuilt.count() >= 3; }, 60000));
    EXPECT_EQ("总部 (0/1)\n  west (0/1)\n    10.0.0.5\n      yard 1\n", TreeText(m_org.GetRootItem()));
    m_org.SetShowIp(0);

    // Escape gives back the whole tree.
    QTest::keyClick(pEdit, Qt::Key_Escape);
    ASSERT_TRUE(guitest::WaitFor([&] { return rebuilt.count() >= 4; }, 60000));
    EXPECT_TRUE(rebuilt.at(3).at(0).toBool());
    EXPECT_FALSE(m_org.TreeCtrl()->IsShowSearchResult());
    m_org.TreeCtrl()->expandAll();
    EXPECT_EQ(strFull, TreeText(m_org.GetRootItem()));
    EXPECT_TRUE(pEdit->text().isEmpty());
    EXPECT_TRUE(m_org.TreeSearch()->GetSearchText().isEmpty());
}

// A second search matches the whole tree the first one left, with the
// statuses that came meanwhile, at once; once a device came in, it asks the
// worker for the tree again and finds the new device.
TEST_F(DeviceTreeWndRoad, ASecondSearchMatchesTheWholeTreeAndAChangedTreeIsAskedForAgain)
{
    QAbstractItemModelTester tester(m_org.TreeCtrl()->Model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    m_org.show();
    m_org.TreeCtrl()->expandAll();
    const std::string strFull = TreeText(m_org.GetRootItem());
    QSignalSpy rebuilt(&m_org, &QDeviceTreeWnd::sgnReCreateTree);
    auto search = [&](const char* pszText) {
        m_org.TreeSearch()->Edit()->setText(QString::fromUtf8(pszText));
        m_org.TreeSearch()->SearchButton()->click();
    };

    search("zs");
    ASSERT_EQ(1, rebuilt.count()) << "searched where it stands";
    EXPECT_EQ("总部 (1/1)\n  东门 (1/1)\n    张三门口\n", TreeText(m_org.GetRootItem()));
    EXPECT_EQ(nullptr, m_org.FindItemById("300")) << "only what shows is found";
    ASSERT_TRUE(m_org.TreeCtrl()->HasSearchRest());

    // The recorder the result does not show comes on line.
    RWSdk::PecDevStatusNotifyMsg online;
    snprintf(online.m_szDeviceId, sizeof online.m_szDeviceId, "300");
    online.m_nStatus = 1;
    CTreeMsgTransfer::OnRWSDKCallback(0, &online, &m_worker);
    m_worker.WaitIdle();
    ASSERT_TRUE(guitest::WaitFor([&] { return m_org.TreeCtrl()->PendingCount() == 0; }, 60000));
    QApplication::processEvents();
    ASSERT_TRUE(m_org.TreeCtrl()->HasSearchRest());

    search("yard");
    ASSERT_EQ(2, rebuilt.count()) << "searched where it stands, no tree asked for";
    EXPECT_FALSE(m_org.IsSearchPending());
    EXPECT_EQ("总部 (1/1)\n  west (1/1)\n    yard recorder\n      yard 1\n", TreeText(m_org.GetRootItem()));
    ASSERT_NE(nullptr, m_org.FindItemById("300"));
    EXPECT_EQ(1, m_org.FindItemById("300")->GetStatus() & 1);
    EXPECT_EQ(m_org.TreeCtrl()->GetIcon(m_org.FindItemById("300")->GetType(),
                                        m_org.FindItemById("300")->GetStatus()),
              m_org.FindItemById("300")->GetIcon());

    // A device added while the result shows: the next search asks the worker.
    ASSERT_TRUE(m_sim.SetOrganisation(kSite));
    ASSERT_LT(
        0, m_sim.PushDeviceAdded(R"(<Device id="600" type="65537" name="new lane" status="0" ip="10.0.0.8">)"
                                 R"(<UnitNodes type="1"><Channel id="600$1$0$0" channelType="1" )"
                                 R"(name="lane 1" rights="1" cameraType="0"/></UnitNodes></Device>)",
                                 "001001"));
    ASSERT_TRUE(guitest::WaitFor([&] { return !m_org.TreeCtrl()->HasSearchRest(); }, 60000));
    search("lane");
    EXPECT_TRUE(m_org.IsSearchPending());
    ASSERT_TRUE(guitest::WaitFor([&] { return rebuilt.count() >= 3 && !m_org.IsSearchPending(); }, 60000));
    EXPECT_EQ("总部 (0/1)\n  东门 (0/1)\n    new lane\n      lane 1\n", TreeText(m_org.GetRootItem()));
    EXPECT_FALSE(m_org.TreeCtrl()->HasSearchRest()) << "a result from the worker keeps nothing";
}

TEST_F(DeviceTreeWndRoad, FavouritesButtonsHistoryClearAndDrops)
{
    QSignalSpy buttons(&m_fav, &QDeviceTreeWnd::sgnBtnClicked);
    TreeItem* pFolder = m_fav.FindItemById("0");
    ASSERT_NE(nullptr, pFolder);
    {
        // The favourites root is no folder to add to; a folder is.
        Answers answers(&m_fav, GXM::Answer::Ok);
        m_fav.SetCurrentItem(m_fav.GetRootItem());
        m_fav.FavouriteBar()->ButtonAt(QFavouriteBtnWnd::kAddChannel)->click();
        EXPECT_EQ(0, buttons.count());
        EXPECT_EQ(1, answers.Texts().size());
        m_fav.SetCurrentItem(pFolder);
        m_fav.FavouriteBar()->ButtonAt(QFavouriteBtnWnd::kAddChannel)->click();
        ASSERT_EQ(1, buttons.count());
        EXPECT_EQ(0, buttons.at(0).at(0).toInt());
        EXPECT_EQ(pFolder, buttons.at(0).at(1).value<TreeItem*>());
        EXPECT_EQ(&m_fav, buttons.at(0).at(2).value<QWidget*>());
        // Nothing unsaved: save and reload ask nothing and do nothing.
        m_fav.FavouriteBar()->ButtonAt(QFavouriteBtnWnd::kSave)->click();
        m_fav.FavouriteBar()->ButtonAt(QFavouriteBtnWnd::kReload)->click();
        EXPECT_EQ(1, answers.Texts().size());
        m_fav.FavouriteBar()->ButtonAt(QFavouriteBtnWnd::kAddFolder)->click();
        m_fav.TreeCtrl()->SetFavouriteModified(true);
        m_fav.FavouriteBar()->ButtonAt(QFavouriteBtnWnd::kSave)->click();
    }
    {
        // The root is never deleted; a folder with children only when the user agrees.
        Answers answers(&m_fav, GXM::Answer::Cancel);
        m_fav.SetCurrentItem(m_fav.GetRootItem());
        m_fav.FavouriteBar()->ButtonAt(QFavouriteBtnWnd::kDelete)->click();
        EXPECT_TRUE(answers.Texts().isEmpty());
        m_fav.SetCurrentItem(pFolder);
        m_fav.FavouriteBar()->ButtonAt(QFavouriteBtnWnd::kDelete)->click();
        EXPECT_EQ(1, answers.Texts().size());
        EXPECT_EQ(2, m_fav.DeleteItem(pFolder));
        EXPECT_EQ(0, m_fav.DeleteItem(nullptr));

        // A search declined while favourites are unsaved: no request, the text forgotten.
        QSignalSpy rebuilt(&m_fav, &QDeviceTreeWnd::sgnReCreateTree);
        m_fav.TreeCtrl()->SetFavouriteModified(true);
        m_fav.TreeSearch()->Edit()->setText(QStringLiteral("yard"));
        m_fav.TreeSearch()->SearchButton()->click();
        EXPECT_EQ(3, answers.Texts().size());
        EXPECT_TRUE(m_fav.TreeSearch()->GetSearchText().isEmpty());
        EXPECT_FALSE(m_fav.IsSearchPending());
        m_worker.WaitIdle();
        QApplication::processEvents();
        EXPECT_EQ(0, rebuilt.count());
        EXPECT_TRUE(m_fav.IsFavouriteModified());
    }
    {
        Answers answers(&m_fav, GXM::Answer::Ok);
        TreeItem* pChannel = m_fav.FindItemById("100$1$0$0");
        m_fav.SetCurrentItem(pChannel);
        m_fav.FavouriteBar()->ButtonAt(QFavouriteBtnWnd::kDelete)->click();
        m_fav.FavouriteBar()->ButtonAt(QFavouriteBtnWnd::kReload)->click();
        // The reload was asked for and answered yes: the unsaved flag goes with the old tree.
        EXPECT_EQ(1, answers.Texts().size());
    }
    {
        // The tree rebuilt while the question is open: the folder asked about is gone and stays unremoved.
        m_worker.WaitIdle();
        QApplication::processEvents();
        QSignalSpy rebuilt(&m_fav, &QDeviceTreeWnd::sgnReCreateTree);
        Answers answers(&m_fav, GXM::Answer::Ok);
        answers.Services().whileAsked = [&] {
            m_fav.RequestTree();
            guitest::WaitFor([&] { return rebuilt.count() >= 1; });
        };
        TreeItem* pOld = m_fav.FindItemById("0");
        ASSERT_NE(nullptr, pOld);
        EXPECT_EQ(0, m_fav.DeleteItem(pOld));
        EXPECT_GE(rebuilt.count(), 1);
        EXPECT_NE(nullptr, m_fav.FindItemById("0"));
    }
    EXPECT_EQ((std::vector<std::string>{"folder", "save", "remove 100$1$0$0"}), m_fav.m_calls);

    m_history.HistoryBar()->ClearButton()->click();
    EXPECT_EQ(1, m_history.m_nCleared);

    // A drop names a window and an item by number: only this window's live item counts.
    QSignalSpy drags(&m_org, &QDeviceTreeWnd::sgnItemDrag);
    TreeItem* pItem = m_org.FindItemById("100$1$0$0");
    const auto nItem = reinterpret_cast<quintptr>(pItem);
    m_org.OnAcceptDropEvent(0, nItem);
    m_org.OnAcceptDropEvent(reinterpret_cast<quintptr>(&m_fav), nItem);
    m_org.OnAcceptDropEvent(reinterpret_cast<quintptr>(&m_org), reinterpret_cast<quintptr>(pFolder));
    m_org.OnAcceptDropEvent(reinterpret_cast<quintptr>(&m_org), 0);
    m_org.OnAcceptDropPayload(QByteArray("12,x"));
    m_org.OnAcceptDropPayload(TreeDragPayload::Build(reinterpret_cast<quintptr>(&m_history), nItem));
    EXPECT_EQ(0, drags.count());
    m_org.OnAcceptDropPayload(TreeDragPayload::Build(reinterpret_cast<quintptr>(&m_org), nItem));
    ASSERT_EQ(1, drags.count());
    EXPECT_EQ(pItem, drags.at(0).at(0).value<TreeItem*>());
    EXPECT_EQ(&m_org, drags.at(0).at(3).value<QWidget*>());
    // The pointers as a grid's drop signal carries them.
    m_org.OnAcceptDropEvent(nullptr, static_cast<void*>(pItem));
    EXPECT_EQ(1, drags.count());
    m_org.OnAcceptDropEvent(static_cast<void*>(&m_org), static_cast<void*>(pItem));
    ASSERT_EQ(2, drags.count());
    EXPECT_EQ(pItem, drags.at(1).at(0).value<TreeItem*>());

    // The worker answers for the window.
    EXPECT_TRUE(m_org.HasEncoderUnit("100"));
    EXPECT_FALSE(m_org.HasEncoderUnit("999"));
}

// The favourites window's own buttons reach the control's editing: a new
// folder, its removal and the saves that carry them to the server.
TEST_F(DeviceTreeWndRoad, FavouriteButtonsEditAndSaveThroughTheControl)
{
    QDeviceTreeWndFav fav;
    fav.resize(240, 300);
    fav.SetTreeMsgTransfer(&m_worker);
    fav.SetFilterMode(4);
    fav.InitDeviceTreeCtrl(kKinds, false, false, 1, 0, false, "", 0);
    ASSERT_TRUE(guitest::WaitFor([&] { return fav.FindItemById("300$1$0$0") != nullptr; }, 60000));
    fav.show();
    ASSERT_FALSE(fav.GetRootItem()->children().isEmpty());
    TreeItem* pMine = fav.GetRootItem()->children().front();
    fav.SetCurrentItem(pMine);

    fav.OnBtnClicked(QFavouriteBtnWnd::kAddFolder);
    ASSERT_EQ(3, pMine->childCount());
    TreeItem* pFolder = pMine->children().back();
    const std::string strFolder = pFolder->GetId();
    EXPECT_TRUE(fav.TreeCtrl()->IsFavouriteModified());
    fav.OnBtnClicked(QFavouriteBtnWnd::kSave);
    ASSERT_TRUE(guitest::WaitFor(
        [&] { return ServerCopy().find("name=\"New Directory\"") != std::string::npos; }, 60000))
        << ServerCopy();
    EXPECT_FALSE(fav.TreeCtrl()->IsFavouriteModified());

    TreeItem* pNew = fav.FindItemById(strFolder);
    ASSERT_NE(nullptr, pNew);
    fav.SetCurrentItem(pNew);
    fav.OnBtnClicked(QFavouriteBtnWnd::kDelete);
    EXPECT_EQ(nullptr, fav.FindItemById(strFolder));
    fav.OnBtnClicked(QFavouriteBtnWnd::kSave);
    ASSERT_TRUE(
        guitest::WaitFor([&] { return ServerCopy().find("New Directory") == std::string::npos; }, 60000))
        << ServerCopy();
    fav.UnInitDeviceTreeCtrl();
}

}  // namespace devicetree_wnd_test
