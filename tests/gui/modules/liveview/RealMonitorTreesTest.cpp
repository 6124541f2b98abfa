// The live-view page's tree pages: the organisation, favourites and history
// lists, the history of opened channels, adding favourites and their folder
// rules, the favourites buttons and saving (uploaded to the platform simulator), and the lists' menu reaching
// the device operations, whose answers come from the device server (a DMS role simulator).
#include "DmsLoginTest.h"
#include "PageFixture.h"

#include "Src/IRWSDKGeneral.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUSaveData.h"
#include "cfl/further/CFLOption.h"
#include "client/data/HistoryFile.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "gui/common/devicetree/QTreeBtnWnd.h"
#include "gui/modules/liveview/QAddDevInfoDlg.h"
#include "gui/modules/liveview/QDevTreeRClickAction.h"
#include "gui/modules/liveview/QLiveFavouriteAddWnd.h"
#include "gui/modules/liveview/QPtzBtnMgr.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <mutex>

namespace {

// DEV1 with two cameras, DEV2 with one.
const char kTreesOrg[] = R"(<Organization>
<Department coding="001" name="Site"><Device id="DEV1"/><Device id="DEV2"/></Department>
<Devices>
  <Device id="DEV1" type="65537" name="Dome" status="1" manufacturer="1">
    <UnitNodes type="1" index="0" channelnum="2" streamType="1">
      <Channel id="DEV1$1$0$1" name="Gate" channelType="1" status="1" rights="1" cameraType="1"/>
      <Channel id="DEV1$1$0$2" name="Yard" channelType="1" status="1" rights="1" cameraType="1"/>
    </UnitNodes>
  </Device>
  <Device id="DEV2" type="65537" name="Box" status="1" manufacturer="1">
    <UnitNodes type="1" index="0" channelnum="1" streamType="1">
      <Channel id="DEV2$1$0$1" name="Hall" channelType="1" status="1" rights="1" cameraType="1"/>
    </UnitNodes>
  </Device>
</Devices></Organization>)";

class TreesPage : public gui_test::DmsLoginTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        qputenv("KVA_DATA_DIR", m_data.path().toUtf8());
        ASSERT_TRUE(m_server.Start());
        ASSERT_NO_FATAL_FAILURE(StartSims(kTreesOrg, {"DEV1", "DEV2"}));
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/live");
        m_dms.SetHandler(CFLOptionRequest::kOperation, [this](CFLMessage* pRequest) {
            auto* pOption = dynamic_cast<CFLOptionRequest*>(pRequest);
            CFLMessageResponse* pAnswer = CFLMessage::CreateResponseFor(pRequest, 200, "OK");
            auto* pBody = dynamic_cast<CFLOptionResponse*>(pAnswer);
            if (pOption == nullptr || pBody == nullptr)
                return pAnswer;
            const std::string strName = pOption->GetOptionName();
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                m_options.push_back(strName + " " + pOption->GetParam("DevId"));
            }
            pBody->SetOptionName(strName);
            if (strName == "DeviceInfo") {
                const char* const kValues[][2] = {
                    {"DevId", "DEV1"}, {"SN", "SN-42"},       {"DevType", "IPC"},  {"Manu", "maker"},
                    {"Model", "M-7"},  {"Firmware", "2.1"},   {"MaxCamera", "2"},  {"MaxAlarm", "4"},
                    {"DiskNum", "1"},  {"DiskTotal", "1000"}, {"DiskUsed", "250"}, {"DiskRemained", "750"}};
                for (const auto& value : kValues)
                    pBody->SetParam(value[0], value[1]);
            }
            return pAnswer;
        });
        ASSERT_NO_FATAL_FAILURE(LogIn("DEV2$1$0$1"));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_NO_FATAL_FAILURE(page_test::MakePage(m_pPage, &m_stream, m_render, m_pDevice));
        ASSERT_EQ(0, m_pPage->SetPtzComponent(m_ptz));
        // As the application gives the page the log-in's channel tree.
        m_pTree = dynamic_cast<GXM::CTreeDataManager*>(m_init->OwnTreeData());
        ASSERT_NE(m_pTree, nullptr);
        auto* pGeneral =
            dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        m_pTree->SetGroupParser(pGeneral->GetGroupParser());
        ASSERT_EQ(0, m_pPage->SetTreeDataManager(m_pTree));
        ASSERT_EQ(0, m_pPage->SetRWSDKEntity(m_entity.get()));
        ASSERT_EQ(0, m_pPage->SetTreeData(m_init));
        ASSERT_EQ(0, m_pPage->LoadTrees());
        m_pPage->SetDevConfigTool(m_data.path() + "/KVADevSystemCfg");
        ASSERT_TRUE(live_test::Show(*m_pPage, 1200, 860));
        ASSERT_NE(m_pPage->ChannelList()->ItemOfChannel("DEV1$1$0$1"), nullptr);
        ASSERT_TRUE(
            live_test::WaitFor([&] { return Trees()->OrgTree()->FindItemById("DEV1$1$0$1"); }, 20000));
        page_test::SettleTrees(*Trees());
    }
    GXM::QRealMonitorTrees* Trees() const { return m_pPage->Trees(); }
    // The channels a tree holds, in its order.
    static QStringList TreeChannels(const GXM::QDeviceTreeWnd* pTree)
    {
        return GXM::QRealMonitorTrees::ChannelsOf(pTree->GetRootItem());
    }
    // A folder of the favourites tree by its name: the tree numbers its folders itself.
    GXM::TreeItem* FavFolder(const std::string& strName) const
    {
        std::function<GXM::TreeItem*(GXM::TreeItem*)> find = [&](GXM::TreeItem* pItem) -> GXM::TreeItem* {
            if (pItem == nullptr)
                return nullptr;
            if (pItem->GetName() == strName && !pItem->IsChannel())
                return pItem;
            for (int i = 0; i < pItem->childCount(); ++i)
                if (GXM::TreeItem* pFound = find(pItem->child(i)))
                    return pFound;
            return nullptr;
        };
        return find(Trees()->FavTree()->GetRootItem());
    }
    void TreeDoubleClick(GXM::QDeviceTreeWnd* pTree, const char* pszId)
    {
        ASSERT_NO_FATAL_FAILURE(page_test::TreeDoubleClick(*Trees(), pTree, pszId));
    }
    void TearDown() override
    {
        page_test::ReleasePage(m_pPage);
        m_stream.DetachComponent();
        m_render.UnInit();
        DmsLoginTest::TearDown();
        qunsetenv("KVA_DATA_DIR");
    }
    std::vector<std::string> Options()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_options;
    }
    void DoubleClick(GXM::QChannelListWnd* pList, QTreeWidgetItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        pList->scrollToItem(pItem);
        const QPoint at = pList->visualItemRect(pItem).center();
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // A right click on the item as the operator makes it: the menu pops up.
    QMenu* RightClick(GXM::QChannelListWnd* pList, QTreeWidgetItem* pItem)
    {
        pList->scrollToItem(pItem);
        const QPoint at = pList->visualItemRect(pItem).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, pList->viewport()->mapToGlobal(at));
        QApplication::sendEvent(pList->viewport(), &event);
        QMenu* pMenu = m_pPage->TreeMenu()->Menu();
        return pMenu->isVisible() ? pMenu : nullptr;
    }
    QStringList Entries(QMenu* pMenu)
    {
        QStringList texts;
        for (QAction* pAction : pMenu->actions()) {
            if (!pAction->isSeparator())
                texts << pAction->text();
        }
        return texts;
    }
    void Choose(QMenu* pMenu, GXM::QDevTreeRClickAction::Command eCommand)
    {
        QAction* pAction = m_pPage->TreeMenu()->ActionOf(eCommand);
        ASSERT_NE(pAction, nullptr) << int(eCommand);
        pAction->trigger();
        pMenu->hide();
    }
    QStringList HistoryChannels()
    {
        // A history tree started over the page's file shows what it holds.
        GXM::QRealMonitorTrees reader;
        if (reader.Init(m_entity.get(), m_pPage->HistoryPath().toStdString()) != 0)
            return {};
        page_test::SettleTrees(reader);
        return TreeChannels(reader.HistoryTree());
    }
    bool Playing(int n)
    {
        GXM::Grid::WndInfo info;
        return m_pPage->PlayerWnd()->CopyCell(n, info) &&
               info.nVideoState == GXM::Grid::OpenVideo_Result_Complete;
    }

    // The user's favourites as the log-in reads them from the platform; the page follows.
    void LoadFavourites(const std::string& strText, const QString& strFolder)
    {
        ASSERT_EQ(0, m_pTree->LoadFavorites(strText));
        ASSERT_TRUE(
            live_test::WaitFor([&] { return m_pPage->FavouriteList()->ItemOfFolder(strFolder) != nullptr; }));
    }
    int Uploads()
    {
        int n = 0;
        for (const platformsim::Received& seen : m_sim.Requests())
            n += seen.operation == CFLCUSaveDataRequest::kOperation ? 1 : 0;
        return n;
    }
    std::string LastUpload()
    {
        std::string strSaved;
        for (const platformsim::Received& seen : m_sim.Requests()) {
            if (seen.operation == CFLCUSaveDataRequest::kOperation &&
                seen.fields.at("filename") == "favorite.xml")
                strSaved = seen.fields.at("data");
        }
        return strSaved;
    }
    void ClickButton(const char* pszName)
    {
        auto* pButton = Trees()->FavTree()->FavouriteBar()->findChild<QPushButton*>(pszName);
        ASSERT_NE(pButton, nullptr) << pszName;
        ASSERT_TRUE(pButton->isVisible()) << pszName;
        QTest::mouseClick(pButton, Qt::LeftButton);
    }

    QTemporaryDir m_data;
    page_test::BarsServer m_server;
    std::mutex m_mutex;
    std::vector<std::string> m_options;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    GXM::CTreeDataManager* m_pTree = nullptr;
    std::unique_ptr<GXM::QRealMonitorCtrl> m_pPage;
};

TEST_F(TreesPage, RadioButtonsShowTheOrganisationFavouritesAndHistoryPages)
{
    QStackedWidget* pPages = m_pPage->TreePages();
    ASSERT_EQ(pPages->count(), 3);
    EXPECT_TRUE(m_pPage->OrgRadioButton()->isChecked());
    const struct {
        QRadioButton* pButton;
        QWidget* pList;
        int nPage;
    } rows[] = {{m_pPage->FavRadioButton(), Trees()->FavTree(), 1},
                {m_pPage->HisRadioButton(), Trees()->HistoryTree(), 2},
                {m_pPage->OrgRadioButton(), Trees()->OrgTree(), 0}};
    for (const auto& row : rows) {
        QTest::mouseClick(row.pButton, Qt::LeftButton, Qt::NoModifier, QPoint(8, row.pButton->height() / 2));
        EXPECT_EQ(m_pPage->CurrentTreePage(), row.nPage);
        EXPECT_TRUE(row.pList->isVisible()) << row.nPage;
        EXPECT_EQ(pPages->currentWidget(), row.pList);
    }
    m_pPage->grab().save(QString::fromStdString(::testing::TempDir()) + "liveview-tree-pages.png");
}

TEST_F(TreesPage, OpenedChannelsGoIntoTheUsersHistoryFileAndPage)
{
    const QString strPath = m_pPage->HistoryPath();
    EXPECT_EQ(strPath, m_data.path() + "/127.0.0.1-admin--History.record");
    GXM::QChannelListWnd* pOrg = m_pPage->ChannelList();
    GXM::QDeviceTreeWnd* pHistory = Trees()->HistoryTree();
    EXPECT_TRUE(TreeChannels(pHistory).isEmpty());

    m_pPage->PlayerWnd()->SelectWnd(0);
    ASSERT_NO_FATAL_FAILURE(TreeDoubleClick(Trees()->OrgTree(), "DEV1$1$0$2"));
    ASSERT_TRUE(live_test::WaitFor([&] { return TreeChannels(pHistory).size() == 1; }));
    const GXM::TreeItem* pEntry = pHistory->FindItemById("DEV1$1$0$2");
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->GetName(), "Yard");
    ASSERT_TRUE(live_test::WaitFor([&] { return HistoryChannels() == QStringList{"DEV1$1$0$2"}; }));
    EXPECT_EQ(QFile::permissions(strPath) & (QFile::ReadGroup | QFile::ReadOther), 0);

    // A whole device: each of its channels opened.
    m_pPage->PlayerWnd()->SelectWnd(1);
    ASSERT_NO_FATAL_FAILURE(TreeDoubleClick(Trees()->OrgTree(), "DEV2"));
    ASSERT_TRUE(live_test::WaitFor([&] { return TreeChannels(pHistory).size() == 2; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return HistoryChannels().size() == 2; }));
    EXPECT_EQ(HistoryChannels(), (QStringList{"DEV1$1$0$2", "DEV2$1$0$1"}));

    // Opening from the history itself adds nothing.
    m_pPage->OnHisRadioBtnClick();
    m_pPage->PlayerWnd()->SelectWnd(2);
    ASSERT_NO_FATAL_FAILURE(TreeDoubleClick(pHistory, "DEV2$1$0$1"));
    ASSERT_TRUE(live_test::WaitFor([&] {
        GXM::Grid::WndInfo info;
        return m_pPage->PlayerWnd()->CopyCell(2, info) && info.strChannelId == "DEV2$1$0$1";
    }));
    QApplication::processEvents();
    EXPECT_EQ(HistoryChannels().size(), 2);

    // The stream choice of the menu records the organisation page's current channel.
    m_pPage->OnOrgRadioBtnClick();
    m_pPage->PlayerWnd()->SelectWnd(3);
    QMenu* pMenu = RightClick(pOrg, pOrg->ItemOfChannel("DEV1$1$0$1"));
    ASSERT_NE(pMenu, nullptr);
    ASSERT_NO_FATAL_FAILURE(Choose(pMenu, GXM::QDevTreeRClickAction::kMainStream));
    ASSERT_TRUE(live_test::WaitFor([&] { return TreeChannels(pHistory).size() == 3; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return HistoryChannels().size() == 3; }));
    EXPECT_EQ(HistoryChannels().last(), "DEV1$1$0$1");
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(m_pPage->PlayerWnd()->CopyCell(3, info));
    EXPECT_EQ(info.strChannelId, "DEV1$1$0$1");
    EXPECT_EQ(info.nStreamType, 1);

    // The file is the user's own: read again on a new log-in.
    m_pPage->SetHistoryOwner("127.0.0.1", "admin");
    EXPECT_TRUE(live_test::WaitFor([&] { return TreeChannels(pHistory).size() == 3; }));
    m_pPage->SetHistoryOwner("127.0.0.1", "../other");
    page_test::SettleTrees(*Trees());
    EXPECT_TRUE(TreeChannels(pHistory).isEmpty());
    EXPECT_TRUE(m_pPage->HistoryPath().startsWith(m_data.path() + "/127.0.0.1-.._other--"))
        << m_pPage->HistoryPath().toStdString();
}

TEST_F(TreesPage, FavouritesAddedFromTheGridAreUploadedAndShown)
{
    m_pPage->PlayerWnd()->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV1$1$0$1"), 0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$1"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(1); }, 60000));
    GXM::QChannelListWnd* pFav = m_pPage->FavouriteList();
    EXPECT_EQ(pFav->ChannelCount(), 0);

    emit m_pPage->PlayerWnd()->sgnAddToFavorite(true);
    GXM::QLiveFavouriteAddWnd* pAdd = m_pPage->FavouriteAddWnd();
    ASSERT_NE(pAdd, nullptr);
    ASSERT_TRUE(pAdd->isVisible());
    ASSERT_EQ(pAdd->ChannelList()->count(), 2);
    EXPECT_EQ(pAdd->ChannelList()->item(0)->text(), "Gate");
    EXPECT_EQ(pAdd->ChannelList()->item(1)->text(), "Hall");
    EXPECT_EQ(pAdd->FolderCombo()->count(), 1) << "only the top level: the user has no folders";
    pAdd->ChannelList()->item(1)->setCheckState(Qt::Unchecked);
    pAdd->OkButton()->click();
    EXPECT_FALSE(pAdd->isVisible());
    EXPECT_TRUE(m_pPage->IsFavModified()) << "kept until the favourites are saved";
    EXPECT_EQ(Uploads(), 0);

    // Saved as the application does on closing: uploaded as the user's favourites file.
    ASSERT_EQ(m_pPage->SaveFavorites(), 0);
    EXPECT_FALSE(m_pPage->IsFavModified());
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUSaveDataRequest::kOperation, 1));
    std::string strSaved;
    for (const platformsim::Received& seen : m_sim.Requests()) {
        if (seen.operation == CFLCUSaveDataRequest::kOperation &&
            seen.fields.at("filename") == "favorite.xml")
            strSaved = seen.fields.at("data");
    }
    EXPECT_NE(strSaved.find("DEV1$1$0$1"), std::string::npos) << strSaved;
    EXPECT_EQ(strSaved.find("DEV2$1$0$1"), std::string::npos) << "the unticked one stays out";
    const QString strFile = m_data.path() + "/favorite.xml";
    QFile file(strFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(strSaved.data(), qint64(strSaved.size()));
    file.close();
    EXPECT_EQ(QProcess::execute("xmllint", {"--noout", strFile}), 0) << strSaved;

    ASSERT_EQ(pFav->ChannelCount(), 1);
    EXPECT_EQ(pFav->ItemOfChannel("DEV1$1$0$1")->text(0), "Gate");
    EXPECT_NE(m_pTree->FavoriteText().find("DEV1$1$0$1"), std::string::npos)
        << "the log-in's favourites follow";

    // The focused cell alone; a channel already among the favourites is not offered again.
    m_pPage->PlayerWnd()->SelectWnd(0);
    emit m_pPage->PlayerWnd()->sgnAddToFavorite(false);
    EXPECT_FALSE(pAdd->isVisible());
    emit m_pPage->PlayerWnd()->sgnAddToFavorite(true);
    ASSERT_TRUE(pAdd->isVisible());
    ASSERT_EQ(pAdd->ChannelList()->count(), 1);
    EXPECT_EQ(pAdd->ChannelList()->item(0)->text(), "Hall");
    pAdd->OkButton()->click();
    EXPECT_EQ(pFav->ChannelCount(), 2);
    ASSERT_EQ(m_pPage->SaveFavorites(), 0);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUSaveDataRequest::kOperation, 2));

    // Opening from the favourites page: the same as from the organisation, and into the history.
    m_pPage->OnFavRadioBtnClick();
    m_pPage->PlayerWnd()->SelectWnd(2);
    // The favourites tree reads what was saved on the platform.
    ASSERT_EQ(Trees()->FavTree()->ReloadFavourite(), 0);
    ASSERT_NO_FATAL_FAILURE(TreeDoubleClick(Trees()->FavTree(), "DEV2$1$0$1"));
    ASSERT_TRUE(live_test::WaitFor([&] { return Trees()->HistoryTree()->FindItemById("DEV2$1$0$1"); }));
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(m_pPage->PlayerWnd()->CopyCell(2, info));
    EXPECT_EQ(info.strChannelId, "DEV2$1$0$1");
}

TEST_F(TreesPage, EscapeClosesTheAddToFavouritesWindowAndAddsNothing)
{
    m_pPage->PlayerWnd()->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV1$1$0$1"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    m_pPage->activateWindow();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->isActiveWindow(); }));
    emit m_pPage->PlayerWnd()->sgnAddToFavorite(true);
    GXM::QLiveFavouriteAddWnd* pAdd = m_pPage->FavouriteAddWnd();
    ASSERT_NE(pAdd, nullptr);
    ASSERT_TRUE(pAdd->isVisible());
    ASSERT_TRUE(live_test::PressEscapeIn(pAdd)) << "the window takes the keyboard when it opens";
    EXPECT_TRUE(live_test::WaitFor([&] { return pAdd->isHidden(); }));
    EXPECT_EQ(m_pPage->FavouriteList()->ChannelCount(), 0) << "nothing is added";
    EXPECT_FALSE(m_pPage->IsFavModified());
}

// Folders "L1" to "L11", each inside the one before, and "site" holding Gate.
std::string NestedFavourites()
{
    std::string strText = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<history>\n";
    strText +=
        "<favorite name=\"site\" xmltype=\"1\" id=\"site\">"
        "<favorite name=\"Gate\" xmltype=\"2\" id=\"DEV1$1$0$1\" favtype=\"44\" chlnum=\"0\" /></favorite>\n";
    for (int i = 1; i <= 11; ++i)
        strText +=
            "<favorite name=\"L" + std::to_string(i) + "\" xmltype=\"1\" id=\"L" + std::to_string(i) + "\">";
    for (int i = 1; i <= 11; ++i)
        strText += "</favorite>";
    return strText + "\n</history>\n";
}

TEST_F(TreesPage, FavouriteFoldersRefuseAFullFolderAndADuplicateWithTheirMessages)
{
    ASSERT_NO_FATAL_FAILURE(LoadFavourites(NestedFavourites(), "L11"));
    GXM::QChannelListWnd* pFav = m_pPage->FavouriteList();
    EXPECT_EQ(GXM::QChannelListWnd::FolderLevel(pFav->ItemOfFolder("L10")), 10);
    EXPECT_EQ(GXM::QChannelListWnd::FolderLevel(pFav->ItemOfFolder("L11")), 11);
    using L = GXM::QChannelListWnd;
    const L::FavouriteChannel gate{"DEV1$1$0$1", "Gate", 44, 0};
    const L::FavouriteChannel yard{"DEV1$1$0$2", "Yard", 44, 1};
    const struct {
        const char* pszFolder;
        QList<L::FavouriteChannel> channels;
        int nResult;
        int nAdded;
        const char* pszMessage;  // empty: none
    } rows[] = {
        {"gone", {gate}, L::kFavNoFolder, 0, "Please select a directory"},
        {"L11", {gate}, L::kFavFolderFull, 0, "Favourite level limits 10"},
        {"site", {gate}, L::kFavDuplicate, 0, "this channel already exit in fold,add failed!"},
        {"L10", {gate}, L::kFavAdded, 1, ""},  // the deepest level still takes channels
        {"L10", {gate}, L::kFavDuplicate, 0, "this channel already exit in fold,add failed!"},
        {"0", {gate, yard}, L::kFavAdded, 2, ""},     // the top level; a channel may sit in several folders
        {"site", {gate, yard}, L::kFavAdded, 1, ""},  // only the one not there yet
    };
    for (const auto& row : rows) {
        page_test::Boxes boxes;
        const int nBefore = pFav->ChannelCount();
        int nAdded = -1;
        EXPECT_EQ(pFav->AddFavourites(row.pszFolder, row.channels, &nAdded), row.nResult) << row.pszFolder;
        EXPECT_EQ(nAdded, row.nAdded) << row.pszFolder;
        EXPECT_EQ(pFav->ChannelCount(), nBefore + row.nAdded) << row.pszFolder;
        EXPECT_EQ(boxes.m_texts, *row.pszMessage ? QStringList{row.pszMessage} : QStringList())
            << row.pszFolder;
    }
    EXPECT_TRUE(pFav->ItemOfFolder("L11")->childCount() == 0) << "the full folder took nothing";
    EXPECT_EQ(Uploads(), 0) << "nothing saved yet";

    // Through the add window: a channel offered and the full folder chosen.
    m_pPage->PlayerWnd()->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$1"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    m_pPage->PlayerWnd()->SelectWnd(0);
    emit m_pPage->PlayerWnd()->sgnAddToFavorite(false);
    GXM::QLiveFavouriteAddWnd* pAdd = m_pPage->FavouriteAddWnd();
    ASSERT_NE(pAdd, nullptr);
    ASSERT_TRUE(pAdd->isVisible());
    const int nFull = pAdd->FolderCombo()->findData("L11");
    ASSERT_GE(nFull, 0);
    pAdd->FolderCombo()->setCurrentIndex(nFull);
    page_test::Boxes boxes;
    pAdd->OkButton()->click();
    EXPECT_EQ(boxes.m_texts, QStringList{"Favourite level limits 10"});
    EXPECT_EQ(pFav->ItemOfChannel("DEV2$1$0$1"), nullptr);

    // A duplicate through the window: the channel went into the folder while the window was open.
    emit m_pPage->PlayerWnd()->sgnAddToFavorite(false);
    ASSERT_TRUE(pAdd->isVisible());
    pAdd->FolderCombo()->setCurrentIndex(pAdd->FolderCombo()->findData("site"));
    ASSERT_EQ(pFav->AddFavourites("site", {{"DEV2$1$0$1", "Hall", 44, 0}}), L::kFavAdded);
    pAdd->OkButton()->click();
    EXPECT_EQ(boxes.m_texts.last(), "this channel already exit in fold,add failed!");
    EXPECT_EQ(pFav->ItemOfFolder("site")->childCount(), 3);
}

TEST_F(TreesPage, TheFavouritesButtonsAddTheFocusedChannelAndSave)
{
    // The user's favourites file on the platform, read by the favourites tree.
    ASSERT_TRUE(m_sim.SetOwnerFile("admin", "favorite.xml", NestedFavourites()));
    GXM::QDeviceTreeWnd* pFav = Trees()->FavTree();
    ASSERT_EQ(pFav->ReloadFavourite(), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return FavFolder("site") != nullptr; }));
    page_test::SettleTrees(*Trees());
    m_pPage->OnFavRadioBtnClick();
    QSignalSpy buttons(pFav, &GXM::QDeviceTreeWnd::sgnBtnClicked);
    m_pPage->PlayerWnd()->SelectWnd(1);
    ASSERT_EQ(m_pPage->OpenChannel("DEV1$1$0$2"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(1); }, 60000));
    m_pPage->PlayerWnd()->SelectWnd(1);

    // Without a folder chosen: the message, and nothing for the page.
    for (GXM::TreeItem* pCurrent : {static_cast<GXM::TreeItem*>(nullptr), pFav->FindItemById("DEV1$1$0$1")}) {
        pFav->SetCurrentItem(pCurrent);
        page_test::Boxes boxes;
        ASSERT_NO_FATAL_FAILURE(ClickButton("m_btnAddChnl"));
        EXPECT_EQ(boxes.m_texts, QStringList{"Please select a directory"});
    }
    EXPECT_FALSE(pFav->IsFavouriteModified());
    EXPECT_EQ(FavFolder("site")->childCount(), 1) << "nothing added";
    const int nRefused = buttons.count();

    // A folder chosen: the focused cell's camera goes into it, and the organisation shows it.
    Trees()->OrgTree()->SetCurrentItem(nullptr);
    pFav->SetCurrentItem(FavFolder("site"));
    {
        page_test::Boxes boxes;
        ASSERT_NO_FATAL_FAILURE(ClickButton("m_btnAddChnl"));
        EXPECT_TRUE(boxes.m_texts.isEmpty()) << boxes.m_texts.join("|").toStdString();
    }
    ASSERT_EQ(buttons.count(), nRefused + 1);
    EXPECT_EQ(buttons.at(nRefused).at(0).toInt(), 0);
    GXM::TreeItem* pSite = FavFolder("site");
    ASSERT_EQ(pSite->childCount(), 2);
    EXPECT_EQ(pSite->child(1)->GetName(), "Yard");
    EXPECT_EQ(pSite->child(1)->GetId(), "DEV1$1$0$2");
    ASSERT_NE(Trees()->OrgTree()->GetCurrentItem(), nullptr);
    EXPECT_EQ(Trees()->OrgTree()->GetCurrentItem()->GetId(), "DEV1$1$0$2");
    EXPECT_TRUE(pFav->IsFavouriteModified());

    // Again into the same folder: refused.
    {
        pFav->SetCurrentItem(pSite);
        page_test::Boxes boxes;
        ASSERT_NO_FATAL_FAILURE(ClickButton("m_btnAddChnl"));
        EXPECT_EQ(boxes.m_texts, QStringList{"this channel already exit in fold,add failed!"});
        EXPECT_EQ(FavFolder("site")->childCount(), 2);
    }

    // The save button uploads the change.
    const int nBefore = Uploads();
    ASSERT_NO_FATAL_FAILURE(ClickButton("m_btnSave"));
    ASSERT_TRUE(live_test::WaitFor([&] { return Uploads() == nBefore + 1; }));
    EXPECT_NE(LastUpload().find("DEV1$1$0$2"), std::string::npos);
    EXPECT_EQ(buttons.count(), nRefused + 2) << "the two adds with a folder; the tree saves by itself";
}

TEST_F(TreesPage, TheMenuReachesTheDeviceOperationsAndTheirAnswers)
{
    GXM::QChannelListWnd* pOrg = m_pPage->ChannelList();
    QMenu* pMenu = RightClick(pOrg, pOrg->ItemOfDevice("DEV1"));
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(Entries(pMenu), (QStringList{"Device Info", "Device Status", "Multi-video Preview",
                                           "Reboot Device", "Start Manual Recording", "Stop Manual Recording",
                                           "Device Recovery", "Stop Recovery", "Alarm Reset"}))
        << "no configuration entry without the tool";

    // The device's own answer fills the information popup.
    ASSERT_NO_FATAL_FAILURE(Choose(pMenu, GXM::QDevTreeRClickAction::kDeviceInfo));
    GXM::QAddDevInfoDlg* pInfo = m_pPage->InfoDlg();
    ASSERT_TRUE(live_test::WaitFor([&] { return pInfo->isVisible(); }));
    EXPECT_EQ(pInfo->Title(), "DeviceInfo");
    QStringList shown;
    for (int i = 0; i < GXM::QAddDevInfoDlg::kRows; ++i) {
        if (!pInfo->NameLabel(i)->isHidden())
            shown << pInfo->NameLabel(i)->text() + pInfo->ValueLabel(i)->text();
    }
    EXPECT_EQ(shown, (QStringList{"DevId:DEV1", "SN:SN-42", "DevType:IPC", "Manu:maker", "Model:M-7",
                                  "Firmware:2.1", "MaxCamera:2", "MaxAlarm:4", "DiskNum:1", "DiskTotal:1000",
                                  "DiskUsed:250", "DiskRemained:750"}));

    // A maintenance command and its result message.
    page_test::Boxes boxes;
    pMenu = RightClick(pOrg, pOrg->ItemOfDevice("DEV1"));
    ASSERT_NE(pMenu, nullptr);
    ASSERT_NO_FATAL_FAILURE(Choose(pMenu, GXM::QDevTreeRClickAction::kReboot));
    ASSERT_TRUE(live_test::WaitFor([&] { return !boxes.m_texts.isEmpty(); }));
    EXPECT_EQ(boxes.m_texts, QStringList{"DeviceReboot successful"});
    EXPECT_EQ(Options(), (std::vector<std::string>{"DeviceInfo DEV1", "DeviceReboot DEV1"}));

    // A camera's menu: the streams, its information, and its device's commands.
    pMenu = RightClick(pOrg, pOrg->ItemOfChannel("DEV2$1$0$1"));
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(Entries(pMenu).mid(0, 5),
              (QStringList{"Main Stream", "Assist Stream", "Third Stream", "Channel Info", "Device Info"}));
    EXPECT_EQ(m_pPage->TreeMenu()->DeviceId(), "DEV2");
    m_pPage->PlayerWnd()->SelectWnd(0);
    ASSERT_NO_FATAL_FAILURE(Choose(pMenu, GXM::QDevTreeRClickAction::kAssistStream));
    EXPECT_EQ(boxes.m_texts.last(), "This device has no AssisStream!");
    GXM::Grid::WndInfo info;
    EXPECT_TRUE(!m_pPage->PlayerWnd()->CopyCell(0, info) || info.strChannelId.isEmpty());

    // A favourite camera finds its device through the device information.
    GXM::QChannelListWnd* pFav = m_pPage->FavouriteList();
    ASSERT_EQ(pFav->AddFavourites("0", {{"DEV2$1$0$1", "Hall", 44, 0}}), 0);
    m_pPage->OnFavRadioBtnClick();
    pMenu = RightClick(pFav, pFav->ItemOfChannel("DEV2$1$0$1"));
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(m_pPage->TreeMenu()->DeviceId(), "DEV2");
    pMenu->hide();
}

TEST_F(TreesPage, TheConfigurationEntryShowsOnlyWhenTheToolIsThere)
{
    GXM::QChannelListWnd* pOrg = m_pPage->ChannelList();
    QMenu* pMenu = RightClick(pOrg, pOrg->ItemOfDevice("DEV1"));
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(m_pPage->TreeMenu()->ActionOf(GXM::QDevTreeRClickAction::kConfigTool), nullptr);
    pMenu->hide();

    const QString strTool = m_pPage->DevConfigTool();
    QFile script(strTool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    pMenu = RightClick(pOrg, pOrg->ItemOfDevice("DEV1"));
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(m_pPage->TreeMenu()->ActionOf(GXM::QDevTreeRClickAction::kConfigTool), nullptr)
        << "a file that is not a program does not count";
    pMenu->hide();

    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    pMenu = RightClick(pOrg, pOrg->ItemOfDevice("DEV1"));
    ASSERT_NE(pMenu, nullptr);
    EXPECT_NE(m_pPage->TreeMenu()->ActionOf(GXM::QDevTreeRClickAction::kConfigTool), nullptr);
    pMenu->hide();
}

TEST_F(TreesPage, TheServerLostEmptiesAllThreeTreePagesAndItsReturnFillsThemAgain)
{
    ASSERT_NO_FATAL_FAILURE(LoadFavourites(NestedFavourites(), "site"));
    GXM::QChannelListWnd* pOrg = m_pPage->ChannelList();
    GXM::QChannelListWnd* pFav = m_pPage->FavouriteList();
    m_pPage->PlayerWnd()->SelectWnd(0);
    ASSERT_NO_FATAL_FAILURE(TreeDoubleClick(Trees()->OrgTree(), "DEV1$1$0$2"));
    ASSERT_TRUE(live_test::WaitFor([&] { return TreeChannels(Trees()->HistoryTree()).size() == 1; }));
    // A favourite added but not saved yet must outlive the outage.
    ASSERT_EQ(pFav->AddFavourites("site", {{"DEV2$1$0$1", "Hall", 44, 0}}), 0);
    ASSERT_TRUE(m_pPage->IsFavModified());

    ASSERT_EQ(m_pPage->Disable(), 0);
    for (int nPage = GXM::QRealMonitorTrees::kOrgPage; nPage <= GXM::QRealMonitorTrees::kHistoryPage; ++nPage)
        EXPECT_TRUE(TreeChannels(Trees()->TreeOfPage(nPage)).isEmpty()) << nPage;
    for (GXM::QChannelListWnd* pList : {pOrg, pFav}) {
        EXPECT_EQ(pList->topLevelItemCount(), 0) << int(pList->GetSource());
        EXPECT_EQ(pList->ChannelCount(), 0) << int(pList->GetSource());
    }
    // The log-in reading the favourites meanwhile does not fill the page.
    ASSERT_EQ(0, m_pTree->LoadFavorites(NestedFavourites()));
    QApplication::processEvents();
    EXPECT_EQ(pFav->topLevelItemCount(), 0);

    ASSERT_EQ(m_pPage->Enable(), 0);
    EXPECT_NE(pOrg->ItemOfChannel("DEV1$1$0$1"), nullptr);
    EXPECT_NE(pFav->ItemOfFolder("site"), nullptr);
    EXPECT_NE(pFav->ItemOfChannel("DEV2$1$0$1"), nullptr) << "the unsaved favourite is still there";
    EXPECT_TRUE(m_pPage->IsFavModified());
    EXPECT_TRUE(live_test::WaitFor([&] { return Trees()->OrgTree()->FindItemById("DEV1$1$0$1"); }, 20000));
    EXPECT_TRUE(live_test::WaitFor([&] { return Trees()->HistoryTree()->FindItemById("DEV1$1$0$2"); }));
}

// The page's settings reach the grid's hover logic: the in-cell PTZ arrows and the stream text.
using HoverSettings = TreesPage;

TEST_F(HoverSettings, ThePtzArrowsAndTheStreamTextFollowThePageSettings)
{
    GXM::QRealMonitorWnd* pGrid = m_pPage->PlayerWnd();
    ASSERT_NE(pGrid->PtzBtnMgr(), nullptr) << "made with the PTZ component";
    pGrid->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV1$1$0$1"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(pGrid->CopyCell(0, info));
    info.nCapability |= 0x100000;  // opened with the PTZ right
    ASSERT_EQ(pGrid->SetWndInfo(0, &info), 0);
    pGrid->SelectWnd(0);
    QPushButton* pArrow = pGrid->PtzBtnMgr()->Btns().at(1);
    const struct {
        bool bPtz;
        bool bInfo;
    } rows[] = {{true, true}, {false, false}, {true, false}, {false, true}};
    for (const auto& row : rows) {
        m_pPage->SetPtzBtnShow(row.bPtz);
        m_pPage->SetShowFPS(row.bInfo);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(pGrid->SmartWnd()->Cell(0), &enter);
        ASSERT_EQ(pGrid->SmartWnd()->GetHoverWnd(), 0);
        // The stream's rate is known once some pictures came.
        ASSERT_TRUE(live_test::WaitFor([&] {
            pGrid->OnShowTimerOut();
            return !row.bInfo || !pGrid->CellInfoText(0).isEmpty();
        }));
        EXPECT_EQ(pArrow->isVisible(), row.bPtz) << row.bPtz << row.bInfo;
        EXPECT_EQ(pGrid->CellInfoText(0).isEmpty(), !row.bInfo)
            << row.bPtz << row.bInfo << pGrid->CellInfoText(0).toStdString();
    }
}

}  // namespace
