// The live-view page's tree pages: the organisation, favourites and history
// trees, the history of opened channels, adding favourites through the add
// dialog, the favourites buttons and saving (uploaded to the platform
// simulator), and the trees' menu reaching the device operations, whose
// answers come from the device server (a DMS role simulator).
#include "DmsLoginTest.h"
#include "PageFixture.h"

#include "Src/IRWSDKGeneral.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUSaveData.h"
#include "cfl/further/CFLOption.h"
#include "client/data/HistoryFile.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonCtrl/QSkinCombox.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/devicetree/QDevTreeMenu.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QFavouriteAddWnd.h"
#include "gui/common/devicetree/QTreeBtnWnd.h"
#include "gui/modules/liveview/QAddDevInfoDlg.h"
#include "gui/modules/liveview/QPtzBtnMgr.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"
#include "gui/support/TestPageServices.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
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
#include <QTimer>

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

// Fixture for the tests below: each test gets its own temporary data folder, a logged-in platform
// simulator holding kTreesOrg, a device server that answers option requests, and a shown page
// whose trees are already loaded. The simulators answer later than the calls that cause them, so
// tests poll with WaitFor or call SettleTrees before checking; a direct check straight after a
// call is a claim that the effect is immediate.
class TreesPage : public gui_test::DmsLoginTest {
protected:
    // The order matters: data folder and media server, then simulators and the option handler,
    // then log-in, then render and stream, then the page, and last the tree data, which comes from
    // the log-in. The nested set-up calls are wrapped in ASSERT_NO_FATAL_FAILURE because a fatal
    // assertion only leaves the function it stands in; without the wrapper SetUp would go on after
    // a failed step.
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        // Set before the log-in and the page are made. The history file then lies under this
        // test's temporary folder, which is what the test of the history path compares with, and
        // no history carries over from one test to the next.
        qputenv("KVA_DATA_DIR", m_data.path().toUtf8());
        ASSERT_TRUE(m_server.Start());
        ASSERT_NO_FATAL_FAILURE(StartSims(kTreesOrg, {"DEV1", "DEV2"}));
        // Built only after m_server.Start(), because the address carries the port the server is
        // using.
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/live");
        // Stands in for the devices: an option request is answered with 200 and its own name, and
        // only DeviceInfo gets values as well. A DeviceReboot for DEV1, for example, gets just the
        // name back, which is enough for the menu test's "DeviceReboot successful". The handler is
        // in place before the log-in, so no request of the page can come before it.
        m_dms.SetHandler(CFLOptionRequest::kOperation, [this](CFLMessage* pRequest) {
            auto* pOption = dynamic_cast<CFLOptionRequest*>(pRequest);
            CFLMessageResponse* pAnswer = CFLMessage::CreateResponseFor(pRequest, 200, "OK");
            auto* pBody = dynamic_cast<CFLOptionResponse*>(pAnswer);
            // If either object is of another type, the plain 200 goes back and nothing is
            // recorded, so Options() lists only real option requests.
            if (pOption == nullptr || pBody == nullptr)
                return pAnswer;
            const std::string strName = pOption->GetOptionName();
            {
                // Pairs with the lock in Options(), so a test can read the list while the handler
                // is adding to it. The inner block releases it before the answer is filled in.
                std::lock_guard<std::mutex> guard(m_mutex);
                // One entry per request, option name and device with a space between, in order of
                // arrival: a reboot of DEV1 becomes "DeviceReboot DEV1".
                m_options.push_back(strName + " " + pOption->GetParam("DevId"));
            }
            pBody->SetOptionName(strName);
            if (strName == "DeviceInfo") {
                // The menu test expects the popup to show these pairs as "name:value" in this same
                // order, so a change here needs the same change in its list.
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
        // The page is made over m_render and m_stream, so both are ready before MakePage; TearDown
        // goes the other way round.
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_NO_FATAL_FAILURE(page_test::MakePage(m_pPage, &m_stream, m_render, m_pDevice));
        ASSERT_EQ(0, m_pPage->SetPtzComponent(m_ptz));
        // The favourites tree and its dialogs show their notices in a notice window of the program's.
        GXM::AttachPageServices(Trees()->FavTree(), m_pFavServices);
        // As the application gives the page the log-in's channel tree.
        m_pTree = dynamic_cast<GXM::CTreeDataManager*>(m_init->OwnTreeData());
        // The cast gives null when the log-in's tree data is of another type. Stopping here keeps
        // the calls on m_pTree below from running on a null pointer.
        ASSERT_NE(m_pTree, nullptr);
        auto* pGeneral =
            dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        m_pTree->SetGroupParser(pGeneral->GetGroupParser());
        ASSERT_EQ(0, m_pPage->SetTreeDataManager(m_pTree));
        ASSERT_EQ(0, m_pPage->SetRWSDKEntity(m_entity.get()));
        ASSERT_EQ(0, m_pPage->SetTreeData(m_init));
        ASSERT_EQ(0, m_pPage->LoadTrees());
        m_pPage->SetDevConfigTool(m_data.path() + "/KVADevSystemCfg");
        // The page has to be really shown: Qt reports isVisible() as false for a child of a window
        // that is not, and many checks below rest on isVisible().
        ASSERT_TRUE(live_test::Show(*m_pPage, 1200, 860));
        // LoadTrees returns before the organisation has arrived, so Gate serves as the sign that
        // it has. The long limit covers the whole way through the simulators; SettleTrees then
        // lets the other trees finish, so a test starts from a steady state.
        ASSERT_TRUE(
            live_test::WaitFor([&] { return Trees()->OrgTree()->FindItemById("DEV1$1$0$1"); }, 60000));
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
        // Depth-first search that returns the first match, or null for an empty tree or an unknown
        // name. It is a std::function because the lambda calls itself. For "L10" in
        // NestedFavourites() it goes through "site" and its camera without a match, then down from
        // L1 to L10.
        std::function<GXM::TreeItem*(GXM::TreeItem*)> find = [&](GXM::TreeItem* pItem) -> GXM::TreeItem* {
            if (pItem == nullptr)
                return nullptr;
            // A channel of the same name is passed over and the search goes on, so a camera called
            // like a folder is never returned as one.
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
        // ASSERT macros need a function returning void, so a failure here ends only this helper;
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NO_FATAL_FAILURE(page_test::TreeDoubleClick(*Trees(), pTree, pszId));
    }
    void TearDown() override
    {
        // The page goes first because it was made over the stream and the render, which are shut
        // down next; the log-in and simulators of the base class follow. googletest also runs this
        // after a fatal failure in SetUp, so the fixture may be only partly set up here.
        page_test::ReleasePage(m_pPage);
        m_stream.DetachComponent();
        m_render.UnInit();
        DmsLoginTest::TearDown();
        qunsetenv("KVA_DATA_DIR");
    }
    std::vector<std::string> Options()
    {
        // Returns a copy made under the lock, so the caller can compare it at leisure while
        // further requests come in.
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_options;
    }
    QStringList RightClick(GXM::QDeviceTreeWnd* pTree, const std::string& strId, int nPick)
    {
        // Returns the texts of the menu that opened. The tests pass -1 as nPick to read the menu
        // without choosing anything, and a MenuId to trigger that entry; they take an empty list
        // to mean that the pick did not succeed.
        return page_test::TreeRightClick(*m_pPage, pTree, strId, nPick);
    }
    // The favourites tree read again from the user's favourites file on the platform.
    void LoadFavourites(const std::string& strText, const std::string& strFolder)
    {
        // The file must be on the simulator before the reload asks for it. strFolder has to be the
        // name of a folder in strText: its appearance is the sign that the new content has
        // arrived, and with any other name the wait runs out.
        ASSERT_TRUE(m_sim.SetOwnerFile("admin", "favorite.xml", strText));
        ASSERT_EQ(Trees()->FavTree()->ReloadFavourite(), 0);
        ASSERT_TRUE(live_test::WaitFor([&] { return FavFolder(strFolder) != nullptr; }));
        page_test::SettleTrees(*Trees());
    }
    int FavChannelCount() const
    {
        return GXM::QRealMonitorTrees::ChannelsOf(Trees()->FavTree()->GetRootItem()).size();
    }
    // The add dialog's folder entry of the name, shown indented.
    static int FolderEntry(GXM::QFavouriteAddWnd* pAdd, const QString& strName)
    {
        // The entries are indented by depth, so the text is trimmed before comparing. The first
        // match wins; -1 means that there is no such folder, which callers must rule out before
        // using it as an index.
        for (int i = 0; i < pAdd->m_cmbFavourite->count(); ++i)
            if (pAdd->m_cmbFavourite->itemText(i).trimmed() == strName)
                return i;
        return -1;
    }
    QStringList HistoryChannels()
    {
        // A history tree started over the page's file shows what it holds.
        GXM::QRealMonitorTrees reader;
        // A second set of trees reads the file itself, so the result shows what was written to
        // disk and not what the page keeps in memory. A failed Init gives an empty list, the same
        // as an empty history; that is why tests wait for an expected content or count.
        if (reader.Init(m_entity.get(), m_pPage->HistoryPath().toStdString()) != 0)
            return {};
        page_test::SettleTrees(reader);
        return TreeChannels(reader.HistoryTree());
    }
    bool Playing(int n)
    {
        // A cell that cannot be copied counts as not playing; info is looked at only when CopyCell
        // succeeded.
        GXM::Grid::WndInfo info;
        return m_pPage->PlayerWnd()->CopyCell(n, info) &&
               info.nVideoState == GXM::Grid::OpenVideo_Result_Complete;
    }

    int Uploads()
    {
        // Counts saves of whatever file name, while LastUpload() looks at favorite.xml alone.
        // Tests that may start with earlier uploads compare against a count taken beforehand.
        int n = 0;
        for (const platformsim::Received& seen : m_sim.Requests())
            n += seen.operation == CFLCUSaveDataRequest::kOperation ? 1 : 0;
        return n;
    }
    std::string LastUpload()
    {
        // Goes through all requests and keeps overwriting, so the latest save wins; without any
        // save the result is empty. The operation is tested first, so the fields are only looked
        // up in save requests.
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
        // Finds the button by its object name in the favourites bar. The bar has to be on screen,
        // so tests switch to the favourites page before calling this.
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
    // Points into the tree data obtained from the log-in; the fixture never deletes it.
    GXM::CTreeDataManager* m_pTree = nullptr;
    // Shared with the favourites tree in SetUp and kept here too, so tests can ask it for the
    // notice window and its text.
    std::shared_ptr<GXM::QProgramPageServices> m_pFavServices = std::make_shared<GXM::QProgramPageServices>();
    // Declared last, so it is destroyed first should it still be held, while the stream and render
    // it was made with still exist.
    std::unique_ptr<GXM::QRealMonitorCtrl> m_pPage;
};

TEST_F(TreesPage, RadioButtonsShowTheOrganisationFavouritesAndHistoryPages)
{
    QStackedWidget* pPages = m_pPage->TreePages();
    ASSERT_EQ(pPages->count(), 3);
    EXPECT_TRUE(m_pPage->OrgRadioButton()->isChecked());
    // The organisation page is current at the start, so its row comes last: each click then has to
    // change the page, 0 to 1 to 2 and back to 0, and none can pass by doing nothing.
    const struct {
        QRadioButton* pButton;
        QWidget* pList;
        int nPage;
    } rows[] = {{m_pPage->FavRadioButton(), Trees()->FavTree(), 1},
                {m_pPage->HisRadioButton(), Trees()->HistoryTree(), 2},
                {m_pPage->OrgRadioButton(), Trees()->OrgTree(), 0}};
    for (const auto& row : rows) {
        // A radio button takes clicks only on its indicator and label. In a widget wider than its
        // text the centre, where QTest clicks by default, can miss, so the click goes near the
        // left edge at half height.
        QTest::mouseClick(row.pButton, Qt::LeftButton, Qt::NoModifier, QPoint(8, row.pButton->height() / 2));
        EXPECT_EQ(m_pPage->CurrentTreePage(), row.nPage);
        EXPECT_TRUE(row.pList->isVisible()) << row.nPage;
        EXPECT_EQ(pPages->currentWidget(), row.pList);
    }
    // A picture for looking at by hand; whether it could be saved is not checked.
    m_pPage->grab().save(QString::fromStdString(::testing::TempDir()) + "liveview-tree-pages.png");
}

TEST_F(TreesPage, OpenedChannelsGoIntoTheUsersHistoryFileAndPage)
{
    const QString strPath = m_pPage->HistoryPath();
    // The name is made of the server address and the user, which keeps the histories of different
    // log-ins in separate files.
    EXPECT_EQ(strPath, m_data.path() + "/127.0.0.1-admin--History.record");
    GXM::QDeviceTreeWnd* pHistory = Trees()->HistoryTree();
    EXPECT_TRUE(TreeChannels(pHistory).isEmpty());

    // Selecting a cell decides where the next opened channel goes. The steps of this test use
    // cells 0 to 3 in turn, so that the later checks on cells 2 and 3 see only their own step.
    m_pPage->PlayerWnd()->SelectWnd(0);
    ASSERT_NO_FATAL_FAILURE(TreeDoubleClick(Trees()->OrgTree(), "DEV1$1$0$2"));
    ASSERT_TRUE(live_test::WaitFor([&] { return TreeChannels(pHistory).size() == 1; }));
    const GXM::TreeItem* pEntry = pHistory->FindItemById("DEV1$1$0$2");
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->GetName(), "Yard");
    // The page's tree and the file are waited for separately, since an entry can show in the tree
    // before it can be read back from disk.
    ASSERT_TRUE(live_test::WaitFor([&] { return HistoryChannels() == QStringList{"DEV1$1$0$2"}; }));
    // The mask leaves just the read bits of group and others; zero means that neither may read the
    // user's history.
    EXPECT_EQ(QFile::permissions(strPath) & (QFile::ReadGroup | QFile::ReadOther), 0);

    // A whole device: each of its channels opened.
    m_pPage->PlayerWnd()->SelectWnd(1);
    // DEV2 holds a single camera, Hall, so opening the whole device takes the history from one
    // entry to two.
    ASSERT_NO_FATAL_FAILURE(TreeDoubleClick(Trees()->OrgTree(), "DEV2"));
    ASSERT_TRUE(live_test::WaitFor([&] { return TreeChannels(pHistory).size() == 2; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return HistoryChannels().size() == 2; }));
    EXPECT_EQ(HistoryChannels(), (QStringList{"DEV1$1$0$2", "DEV2$1$0$1"}));

    // Opening from the history itself adds nothing.
    m_pPage->OnHisRadioBtnClick();
    m_pPage->PlayerWnd()->SelectWnd(2);
    ASSERT_NO_FATAL_FAILURE(TreeDoubleClick(pHistory, "DEV2$1$0$1"));
    // Waits until cell 2 has the channel. Without this the count below could still be 2 simply
    // because nothing had been opened yet.
    ASSERT_TRUE(live_test::WaitFor([&] {
        GXM::Grid::WndInfo info;
        return m_pPage->PlayerWnd()->CopyCell(2, info) && info.strChannelId == "DEV2$1$0$1";
    }));
    // Runs the events already queued, so that an entry wrongly added by the opening would have its
    // chance to show.
    QApplication::processEvents();
    EXPECT_EQ(HistoryChannels().size(), 2);

    // The stream choice of the menu records the organisation page's current channel.
    m_pPage->OnOrgRadioBtnClick();
    m_pPage->PlayerWnd()->SelectWnd(3);
    ASSERT_FALSE(
        RightClick(Trees()->OrgTree(), "DEV1$1$0$1", GXM::DeviceTree::MenuId::kMainStream).isEmpty());
    ASSERT_TRUE(live_test::WaitFor([&] { return TreeChannels(pHistory).size() == 3; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return HistoryChannels().size() == 3; }));
    EXPECT_EQ(HistoryChannels().last(), "DEV1$1$0$1");
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(m_pPage->PlayerWnd()->CopyCell(3, info));
    EXPECT_EQ(info.strChannelId, "DEV1$1$0$1");
    // The kMainStream entry opens the channel in the selected cell with stream type 1.
    EXPECT_EQ(info.nStreamType, 1);

    // The file is the user's own: read again on a new log-in.
    m_pPage->SetHistoryOwner("127.0.0.1", "admin");
    EXPECT_TRUE(live_test::WaitFor([&] { return TreeChannels(pHistory).size() == 3; }));
    // The slash in the user name must not lead out of the data folder: it becomes an underscore,
    // so "../other" ends up as ".._other" inside one plain file name. As another user's file it
    // starts out empty, although the history just shown had three entries.
    m_pPage->SetHistoryOwner("127.0.0.1", "../other");
    // Lets the reading finish first; a tree found empty while still loading would prove nothing.
    page_test::SettleTrees(*Trees());
    EXPECT_TRUE(TreeChannels(pHistory).isEmpty());
    EXPECT_TRUE(m_pPage->HistoryPath().startsWith(m_data.path() + "/127.0.0.1-.._other--"))
        << m_pPage->HistoryPath().toStdString();
}

TEST_F(TreesPage, FavouritesAddedFromTheGridAreUploadedAndShown)
{
    m_pPage->PlayerWnd()->SelectWnd(0);
    // Each opening moves the focus to the next cell, so with cell 0 selected the two channels land
    // in cells 0 and 1, as the wait below expects.
    ASSERT_EQ(m_pPage->OpenChannel("DEV1$1$0$1"), 0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$1"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(1); }, 60000));
    EXPECT_EQ(FavChannelCount(), 0);

    // True offers the channels of the grid together, here Gate and Hall, which makes two
    // favourites from one dialog; false offers the focused cell alone. The dialog is open as soon
    // as the signal returns, so it can be checked without waiting.
    emit m_pPage->PlayerWnd()->sgnAddToFavorite(true);
    GXM::QFavouriteAddWnd* pAdd = m_pPage->FavouriteAddWnd();
    ASSERT_NE(pAdd, nullptr);
    ASSERT_TRUE(pAdd->isVisible());
    EXPECT_EQ(pAdd->m_cmbFavourite->count(), 1) << "only the top level: the user has no folders";
    pAdd->grab().save(QString::fromStdString(::testing::TempDir()) + "liveview-favourite-add.png");
    pAdd->m_btnOK->click();
    EXPECT_FALSE(pAdd->isVisible());
    EXPECT_TRUE(m_pPage->IsFavModified()) << "kept until the favourites are saved";
    EXPECT_EQ(Uploads(), 0);
    ASSERT_EQ(FavChannelCount(), 2);
    EXPECT_EQ(Trees()->FavTree()->FindItemById("DEV1$1$0$1")->GetName(), "Gate");

    // Saved as the application does on closing: uploaded as the user's favourites file.
    ASSERT_EQ(m_pPage->SaveFavorites(), 0);
    EXPECT_FALSE(m_pPage->IsFavModified());
    // The modified mark is cleared when SaveFavorites returns, but the request reaches the
    // simulator on its own time, so LastUpload() is read only after this wait.
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUSaveDataRequest::kOperation, 1));
    const std::string strSaved = LastUpload();
    EXPECT_NE(strSaved.find("DEV1$1$0$1"), std::string::npos) << strSaved;
    EXPECT_NE(strSaved.find("DEV2$1$0$1"), std::string::npos) << strSaved;
    const QString strFile = m_data.path() + "/favorite.xml";
    // The upload is written to a file of its own so that an outside parser can judge it.
    QFile file(strFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(strSaved.data(), qint64(strSaved.size()));
    file.close();
    // xmllint returns 0 only for well-formed XML. QProcess::execute gives a negative value when
    // the program cannot be started, so this check also fails where xmllint is not installed.
    EXPECT_EQ(QProcess::execute("xmllint", {"--noout", strFile}), 0) << strSaved;

    // The focused cell alone, already among the favourites: the toast, and nothing is added.
    m_pPage->PlayerWnd()->SelectWnd(0);
    emit m_pPage->PlayerWnd()->sgnAddToFavorite(false);
    ASSERT_TRUE(pAdd->isVisible());
    pAdd->m_btnOK->click();
    EXPECT_FALSE(pAdd->isVisible());
    GXM::QNotifyDlg* pNotice = m_pFavServices->NoticeWindow();
    ASSERT_NE(pNotice, nullptr);
    EXPECT_TRUE(pNotice->isVisible());
    EXPECT_EQ(pNotice->CurrentText(), "this channel already exit in fold,add failed!");
    EXPECT_EQ(FavChannelCount(), 2);
    EXPECT_FALSE(m_pPage->IsFavModified());

    // Opening from the favourites page: the same as from the organisation, and into the history.
    m_pPage->OnFavRadioBtnClick();
    // Cells 0 and 1 are still taken, so cell 2 shows clearly what the favourites page opened.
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
    // Key presses go to the active window, and the window system activates it in its own time;
    // hence the wait before the dialog is opened.
    m_pPage->activateWindow();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->isActiveWindow(); }));
    emit m_pPage->PlayerWnd()->sgnAddToFavorite(true);
    GXM::QFavouriteAddWnd* pAdd = m_pPage->FavouriteAddWnd();
    ASSERT_NE(pAdd, nullptr);
    ASSERT_TRUE(pAdd->isVisible());
    ASSERT_TRUE(live_test::PressEscapeIn(pAdd)) << "the window takes the keyboard when it opens";
    EXPECT_TRUE(live_test::WaitFor([&] { return pAdd->isHidden(); }));
    EXPECT_EQ(FavChannelCount(), 0) << "nothing is added";
    EXPECT_FALSE(m_pPage->IsFavModified());

    // The channel Esc dropped does not come back with the next one.
    m_pPage->PlayerWnd()->SelectWnd(1);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$1"), 0);
    // Selected again because opening a channel moves the focus on, and sgnAddToFavorite(false)
    // takes the channel of the focused cell.
    m_pPage->PlayerWnd()->SelectWnd(1);
    emit m_pPage->PlayerWnd()->sgnAddToFavorite(false);
    ASSERT_TRUE(pAdd->isVisible());
    pAdd->m_btnOK->click();
    // The whole list is compared: had the dialog kept Gate from the cancelled round, there would
    // be two channels here.
    EXPECT_EQ(GXM::QRealMonitorTrees::ChannelsOf(Trees()->FavTree()->GetRootItem()),
              QStringList{"DEV2$1$0$1"});
}

// Folders "L1" to "L11", each inside the one before, and "site" holding Gate.
std::string NestedFavourites()
{
    // "site" is opened and closed before L1 starts, so the two are neighbours at the top level.
    // The first loop only opens folders, which puts each one inside the one before; the second
    // closes all eleven. L11 stays empty, and L10 therefore starts with exactly one child.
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

TEST_F(TreesPage, TheAddDialogPutsTheChannelsIntoTheChosenFolderAndRefusesADuplicate)
{
    // Waits for "L10" because it lies deep in the text; once it is found, the folders around it
    // have been read too.
    ASSERT_NO_FATAL_FAILURE(LoadFavourites(NestedFavourites(), "L10"));
    m_pPage->PlayerWnd()->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV1$1$0$1"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    // The rows build on each other. L10 starts with L11 alone and goes from 1 to 2 when Gate is
    // added; "site" keeps its single Gate; the second try on L10 leaves it at 2. The order cannot
    // be changed without changing the numbers.
    const struct {
        const char* pszFolder;
        int nChildren;  // of the folder afterwards
        bool bToast;
    } rows[] = {
        {"L10", 2, false},  // the tenth level still takes channels (beside L11)
        {"site", 1, true},  // Gate is there already
        {"L10", 2, true},   // and only once
    };
    for (const auto& row : rows) {
        m_pPage->PlayerWnd()->SelectWnd(0);
        emit m_pPage->PlayerWnd()->sgnAddToFavorite(false);
        GXM::QFavouriteAddWnd* pAdd = m_pPage->FavouriteAddWnd();
        ASSERT_NE(pAdd, nullptr);
        ASSERT_TRUE(pAdd->isVisible()) << row.pszFolder;
        const int nEntry = FolderEntry(pAdd, row.pszFolder);
        // The helper returns -1 for a missing folder; without this stop the combo box would be
        // left with no current entry.
        ASSERT_GE(nEntry, 0) << row.pszFolder;
        pAdd->m_cmbFavourite->setCurrentIndex(nEntry);
        pAdd->m_btnOK->click();
        EXPECT_FALSE(pAdd->isVisible()) << row.pszFolder;
        EXPECT_EQ(FavFolder(row.pszFolder)->childCount(), row.nChildren) << row.pszFolder;
        // The toast keeps its text a while: the refusal rows come after the one that adds.
        const bool bToast =
            m_pFavServices->NoticeWindow() != nullptr &&
            m_pFavServices->NoticeWindow()->CurrentText() == "this channel already exit in fold,add failed!";
        // There may be no notice window at all in the first row, hence the null check above. In
        // the third row the text may still be that of the second, so there it is the child count,
        // 2 and not 3, that shows the refusal.
        EXPECT_EQ(bToast, row.bToast) << row.pszFolder;
    }
    EXPECT_EQ(Uploads(), 0) << "nothing saved yet";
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
    // Connected before the first click, so its count covers all button signals of the test.
    QSignalSpy buttons(pFav, &GXM::QDeviceTreeWnd::sgnBtnClicked);
    m_pPage->PlayerWnd()->SelectWnd(1);
    ASSERT_EQ(m_pPage->OpenChannel("DEV1$1$0$2"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(1); }, 60000));
    m_pPage->PlayerWnd()->SelectWnd(1);

    // Without a folder chosen: the message, and nothing for the page.
    for (GXM::TreeItem* pCurrent : {static_cast<GXM::TreeItem*>(nullptr), pFav->FindItemById("DEV1$1$0$1")}) {
        // Two ways of having no folder chosen: nothing current, and a camera current. The cast in
        // the list gives both elements the same pointer type, which a bare nullptr would not.
        pFav->SetCurrentItem(pCurrent);
        // A new collector for each round starts with no texts, so exactly one message has to come
        // from this click.
        page_test::Boxes boxes(*m_pPage);
        boxes.Answer(m_pFavServices);
        ASSERT_NO_FATAL_FAILURE(ClickButton("m_btnAddChnl"));
        EXPECT_EQ(boxes.m_texts, QStringList{"Please select a directory"});
    }
    EXPECT_FALSE(pFav->IsFavouriteModified());
    EXPECT_EQ(FavFolder("site")->childCount(), 1) << "nothing added";
    // Later counts are taken relative to this one, so the checks hold however many signals the
    // refused clicks gave.
    const int nRefused = buttons.count();

    // A folder chosen: the focused cell's camera goes into it, and the organisation shows it.
    Trees()->OrgTree()->SetCurrentItem(nullptr);
    // The organisation's current item was cleared just before, so finding Yard current there
    // afterwards can only come from this add.
    pFav->SetCurrentItem(FavFolder("site"));
    {
        page_test::Boxes boxes(*m_pPage);
        boxes.Answer(m_pFavServices);
        ASSERT_NO_FATAL_FAILURE(ClickButton("m_btnAddChnl"));
        EXPECT_TRUE(boxes.m_texts.isEmpty()) << boxes.m_texts.join("|").toStdString();
    }
    ASSERT_EQ(buttons.count(), nRefused + 1);
    EXPECT_EQ(buttons.at(nRefused).at(0).toInt(), 0);
    GXM::TreeItem* pSite = FavFolder("site");
    // "site" held Gate, so Yard makes two; it goes at the end, which is index 1.
    ASSERT_EQ(pSite->childCount(), 2);
    EXPECT_EQ(pSite->child(1)->GetName(), "Yard");
    EXPECT_EQ(pSite->child(1)->GetId(), "DEV1$1$0$2");
    ASSERT_NE(Trees()->OrgTree()->GetCurrentItem(), nullptr);
    EXPECT_EQ(Trees()->OrgTree()->GetCurrentItem()->GetId(), "DEV1$1$0$2");
    EXPECT_TRUE(pFav->IsFavouriteModified());

    // Again into the same folder: refused.
    {
        pFav->SetCurrentItem(pSite);
        page_test::Boxes boxes(*m_pPage);
        boxes.Answer(m_pFavServices);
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
    using namespace GXM::DeviceTree;
    GXM::QDeviceTreeWnd* pOrg = Trees()->OrgTree();
    EXPECT_EQ(RightClick(pOrg, "DEV1", -1),
              (QStringList{"Multi video preview", "Device Info", "Device Status", "Reboot Device",
                           "Start Manual Recording", "Stop Manual Recording", "Device Recovery",
                           "Stop Recovery", "Alarm Reset"}))
        << "no configuration entry without the tool, no alarm outputs on this device";

    // The device's own answer fills the information popup.
    ASSERT_FALSE(RightClick(pOrg, "DEV1", MenuId::kDeviceInfo).isEmpty());
    GXM::QAddDevInfoDlg* pInfo = m_pPage->InfoDlg();
    // The popup opens only once the device's answer is back, so the test waits for it and does not
    // check at once.
    ASSERT_TRUE(live_test::WaitFor([&] { return pInfo->isVisible(); }));
    EXPECT_EQ(pInfo->Title(), "DeviceInfo");
    QStringList shown;
    for (int i = 0; i < GXM::QAddDevInfoDlg::kRows; ++i) {
        // Rows without content are hidden and skipped. isHidden() tells whether the row itself was
        // hidden, whatever the state of the dialog around it. The name label already ends in a
        // colon, so joining the two texts gives, for example, "SN:SN-42".
        if (!pInfo->NameLabel(i)->isHidden())
            shown << pInfo->NameLabel(i)->text() + pInfo->ValueLabel(i)->text();
    }
    EXPECT_EQ(shown, (QStringList{"DevId:DEV1", "SN:SN-42", "DevType:IPC", "Manu:maker", "Model:M-7",
                                  "Firmware:2.1", "MaxCamera:2", "MaxAlarm:4", "DiskNum:1", "DiskTotal:1000",
                                  "DiskUsed:250", "DiskRemained:750"}));
    pInfo->hide();

    // A maintenance command and its result message.
    page_test::Boxes boxes(*m_pPage);
    boxes.Answer(m_pFavServices);
    ASSERT_FALSE(RightClick(pOrg, "DEV1", MenuId::kReboot).isEmpty());
    ASSERT_TRUE(live_test::WaitFor([&] { return !boxes.m_texts.isEmpty(); }));
    EXPECT_EQ(boxes.m_texts, QStringList{"DeviceReboot successful"});
    // The list is complete: merely opening the menu with -1 at the start sent nothing to the
    // device.
    EXPECT_EQ(Options(), (std::vector<std::string>{"DeviceInfo DEV1", "DeviceReboot DEV1"}));

    // A camera's menu: the streams, adding it to the favourites and its information.
    m_pPage->PlayerWnd()->SelectWnd(0);
    EXPECT_EQ(RightClick(pOrg, "DEV2$1$0$1", MenuId::kAssistStream),
              (QStringList{"Exchange Stream", "Add to Favourite", "Channel Info"}));
    // The menu keeps the camera and the device apart, and a click on a camera changes only the
    // first. DEV2's camera thus stands beside DEV1 from the reboot click.
    EXPECT_EQ(m_pPage->TreeMenu()->GetChnlId(), "DEV2$1$0$1");
    EXPECT_EQ(m_pPage->TreeMenu()->GetDevId(), "DEV1") << "the device of the last device click stays";
    ASSERT_TRUE(live_test::WaitFor([&] { return boxes.m_texts.size() > 1; }));
    EXPECT_EQ(boxes.m_texts.last(), "This device has no AssisStream!");
    GXM::Grid::WndInfo info;
    // Cell 0 was selected before the refused stream choice and must still be empty; no cell data
    // at all and data without a channel both count as that.
    EXPECT_TRUE(!m_pPage->PlayerWnd()->CopyCell(0, info) || info.strChannelId.isEmpty());

    // The camera's information from its record; a favourite camera offers the streams and the information.
    const int nBoxes = boxes.m_texts.size();
    ASSERT_FALSE(RightClick(pOrg, "DEV2$1$0$1", MenuId::kChannelInfo).isEmpty());
    // The messages add up in one collector, so a new one is recognised by the count growing past
    // nBoxes. Either the popup or a message is accepted as the reaction to the pick.
    EXPECT_TRUE(live_test::WaitFor([&] { return pInfo->isVisible() || boxes.m_texts.size() > nBoxes; }));
    pInfo->hide();
    ASSERT_EQ(page_test::AddFavourite(*Trees(), nullptr, "DEV2$1$0$1"), 0);
    m_pPage->OnFavRadioBtnClick();
    EXPECT_EQ(RightClick(Trees()->FavTree(), "DEV2$1$0$1", -1),
              (QStringList{"Exchange Stream", "Channel Info"}));

    // Add to Favourite from the history opens the tree library's add dialog with that camera.
    m_pPage->OnOrgRadioBtnClick();
    // Opening the camera is what puts it into the history; without this there would be no entry to
    // right-click below.
    ASSERT_NO_FATAL_FAILURE(TreeDoubleClick(pOrg, "DEV1$1$0$2"));
    ASSERT_TRUE(live_test::WaitFor([&] { return Trees()->HistoryTree()->FindItemById("DEV1$1$0$2"); }));
    m_pPage->OnHisRadioBtnClick();
    ASSERT_FALSE(RightClick(Trees()->HistoryTree(), "DEV1$1$0$2", MenuId::kAddFavourite).isEmpty());
    GXM::QFavouriteAddWnd* pAdd = m_pPage->FavouriteAddWnd();
    ASSERT_NE(pAdd, nullptr);
    ASSERT_TRUE(live_test::WaitFor([&] { return pAdd->isVisible(); }));
    pAdd->m_btnOK->click();
    EXPECT_NE(Trees()->FavTree()->FindItemById("DEV1$1$0$2"), nullptr);
}

// The favourites root's menu writes the stored favourites to a file and as a
// spreadsheet, and reads a file back; a file that is not favourites is refused
// with a message and the favourites stay.
TEST_F(TreesPage, TheFavouritesGoToAndComeFromFilesThroughTheRootMenu)
{
    using namespace GXM::DeviceTree;
    page_test::Boxes boxes(*m_pPage);
    boxes.Answer(m_pFavServices);
    ASSERT_NO_FATAL_FAILURE(LoadFavourites(NestedFavourites(), "site"));
    m_pPage->OnFavRadioBtnClick();
    QString strFile;
    GXM::QDeviceTreeWnd* pFav = Trees()->FavTree();
    // The file dialogs answer with the path the case names next.
    const auto pFiles = guitest::TestPageServices::Make();
    // Replaces the services attached in SetUp for this tree, so its file dialogs are answered by
    // pFiles. Messages can now come through either object.
    GXM::AttachPageServices(pFav, pFiles);
    // Gathers the texts of both sources anew on each call. The messages of the message boxes come
    // first, then the questions put to pFiles.
    const auto told = [&] {
        QStringList texts = boxes.m_texts;
        for (const auto& question : pFiles->Questions())
            texts << question.strText;
        return texts;
    };
    const std::string strRoot = pFav->GetRootItem()->GetId();
    EXPECT_EQ(RightClick(pFav, strRoot, -1), (QStringList{"New", "Export", "Import", "Export to Excel"}));

    strFile = m_data.path() + "/exported.xml";
    pFiles->ChoosePath(strFile);
    ASSERT_FALSE(RightClick(pFav, strRoot, MenuId::kExport).isEmpty());
    // QFile::size() is 0 for a missing file as well as for an empty one, so this waits for the
    // first content. SettleTrees then gives the export time to finish before the text is read and
    // kept for the import below.
    ASSERT_TRUE(live_test::WaitFor([&] { return QFile(strFile).size() > 0; }));
    page_test::SettleTrees(*Trees());
    QFile exported(strFile);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray text = exported.readAll();
    EXPECT_TRUE(text.contains("name=\"site\"")) << text.toStdString();

    // The spreadsheet's head ships in the program folder.
    const QString strProgram = GXM::QAppPaths::ProgramDir();
    QDir().mkpath(m_data.path() + "/program");
    ASSERT_TRUE(QFile::copy(QString(KVA_SOURCE_DIR) + "/gui/common/data/xls_head.txt",
                            m_data.path() + "/program/xls_head.txt"));
    // Points the program at a temporary folder holding just the spreadsheet's head, so the export
    // does not depend on where the tests are run from.
    GXM::QAppPaths::SetProgramDir(m_data.path() + "/program");
    strFile = m_data.path() + "/favourites.xls";
    pFiles->ChoosePath(strFile);
    const QStringList sheetMenu = RightClick(pFav, strRoot, MenuId::kExportExcel);
    // Put back before the next assertion: the folder is a setting of the whole program, and an
    // ASSERT that leaves the test here would otherwise hand the temporary path to the tests that
    // follow.
    GXM::QAppPaths::SetProgramDir(strProgram);
    ASSERT_FALSE(sheetMenu.isEmpty());
    EXPECT_TRUE(told().isEmpty()) << told().join("|").toStdString();
    QFile sheet(strFile);
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sheet.readAll().contains("Gate"));

    // A foreign file: told, and the favourites stay.
    strFile = m_data.path() + "/notes.xml";
    QFile notes(strFile);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("these are not favourites");
    notes.close();
    pFiles->ChoosePath(strFile);
    ASSERT_FALSE(RightClick(pFav, strRoot, MenuId::kImport).isEmpty());
    ASSERT_TRUE(live_test::WaitFor([&] { return !told().isEmpty(); })) << "the refusal of a foreign file";
    EXPECT_TRUE(told()[0].startsWith("The file is not a favourites file")) << told()[0].toStdString();
    EXPECT_NE(FavFolder("site"), nullptr);

    // The exported file read back, one folder renamed in it.
    strFile = m_data.path() + "/exported.xml";
    QFile edited(strFile);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Only the name attribute changes, the folder's id stays "site". The search by name must
    // therefore find "yard" afterwards.
    edited.write(QByteArray(text).replace("name=\"site\"", "name=\"yard\""));
    edited.close();
    pFiles->ChoosePath(strFile);
    ASSERT_FALSE(RightClick(pFav, strRoot, MenuId::kImport).isEmpty());
    EXPECT_TRUE(live_test::WaitFor([&] { return FavFolder("yard") != nullptr; }));
    // An import replaces the favourites and does not merge them: with a merge the old "site" would
    // still be found.
    EXPECT_EQ(FavFolder("site"), nullptr);
    // The count is still the single refusal of the foreign file, so the good import raised no
    // message.
    EXPECT_EQ(told().size(), 1) << told().join("|").toStdString();
}

TEST_F(TreesPage, TheConfigurationEntryShowsOnlyWhenTheToolIsThere)
{
    GXM::QDeviceTreeWnd* pOrg = Trees()->OrgTree();
    // SetUp gave the page a path inside the fresh temporary folder, where no such file exists yet.
    EXPECT_FALSE(RightClick(pOrg, "DEV1", -1).contains("Device Configuration"));

    const QString strTool = m_pPage->DevConfigTool();
    QFile script(strTool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The content does nothing when run; the test is about the file's presence and rights.
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    EXPECT_FALSE(RightClick(pOrg, "DEV1", -1).contains("Device Configuration"))
        << "a file that is not a program does not count";

    // The execute right is the only thing that changes between the last two right-clicks. As
    // nothing is told to the page in between, this also shows that the file is looked at again
    // each time the menu opens.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(RightClick(pOrg, "DEV1", -1).contains("Device Configuration"));
}

TEST_F(TreesPage, TheServerLostEmptiesTheTreesAndItsReturnFillsThemAgain)
{
    ASSERT_NO_FATAL_FAILURE(LoadFavourites(NestedFavourites(), "site"));
    m_pPage->PlayerWnd()->SelectWnd(0);
    ASSERT_NO_FATAL_FAILURE(TreeDoubleClick(Trees()->OrgTree(), "DEV1$1$0$2"));
    ASSERT_TRUE(live_test::WaitFor([&] { return TreeChannels(Trees()->HistoryTree()).size() == 1; }));
    // A favourite added but not saved yet must outlive the outage.
    ASSERT_EQ(page_test::AddFavourite(*Trees(), FavFolder("site"), "DEV2$1$0$1"), 0);
    // Makes sure that the favourite really counts as unsaved before the outage; otherwise its
    // survival below would say nothing about unsaved changes.
    ASSERT_TRUE(m_pPage->IsFavModified());

    // The trees are checked without waiting: when Disable returns, organisation and history must
    // already be empty.
    ASSERT_EQ(m_pPage->Disable(), 0);
    EXPECT_TRUE(TreeChannels(Trees()->OrgTree()).isEmpty());
    EXPECT_TRUE(TreeChannels(Trees()->HistoryTree()).isEmpty());
    EXPECT_NE(Trees()->FavTree()->FindItemById("DEV2$1$0$1"), nullptr) << "unsaved favourites stay";

    ASSERT_EQ(m_pPage->Enable(), 0);
    // Enable only starts the loading. The organisation comes from the platform again, and the
    // history entry, gone from the tree, comes back as well.
    EXPECT_TRUE(live_test::WaitFor([&] { return Trees()->OrgTree()->FindItemById("DEV1$1$0$1"); }, 60000));
    EXPECT_TRUE(live_test::WaitFor([&] { return Trees()->HistoryTree()->FindItemById("DEV1$1$0$2"); }));
    // The favourites are checked only after loading has come to rest, so a late reading of the
    // platform's file, which lacks the new entry, would be noticed if it replaced the tree.
    page_test::SettleTrees(*Trees());
    EXPECT_NE(FavFolder("site"), nullptr);
    EXPECT_NE(Trees()->FavTree()->FindItemById("DEV2$1$0$1"), nullptr)
        << "the unsaved favourite is still there";
    EXPECT_TRUE(m_pPage->IsFavModified());
}

// The page's settings reach the grid's hover logic: the in-cell PTZ arrows and the stream text.
using HoverSettings = TreesPage;

// The alias gives these checks a suite name of their own while SetUp and the helpers remain those
// of TreesPage.
TEST_F(HoverSettings, ThePtzArrowsAndTheStreamTextFollowThePageSettings)
{
    GXM::QRealMonitorWnd* pGrid = m_pPage->PlayerWnd();
    ASSERT_NE(pGrid->PtzBtnMgr(), nullptr) << "made with the PTZ component";
    pGrid->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV1$1$0$1"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }, 60000));
    GXM::Grid::WndInfo info;
    // The cell's data is copied, changed and written back whole, so all but the one added
    // capability bit stays as the opening set it.
    ASSERT_TRUE(pGrid->CopyCell(0, info));
    info.nCapability |= 0x100000;  // opened with the PTZ right
    ASSERT_EQ(pGrid->SetWndInfo(0, &info), 0);
    pGrid->SelectWnd(0);
    QPushButton* pArrow = pGrid->PtzBtnMgr()->Btns().at(1);
    // All four combinations of the two settings. They show that neither setting drags the other
    // along, and that the arrow and the text both go away and come back.
    const struct {
        bool bPtz;
        bool bInfo;
    } rows[] = {{true, true}, {false, false}, {true, false}, {false, true}};
    for (const auto& row : rows) {
        m_pPage->SetPtzBtnShow(row.bPtz);
        m_pPage->SetShowFPS(row.bInfo);
        // Stands for the mouse entering the cell, so the test does not depend on the real pointer.
        // sendEvent delivers before it returns, which is why the event can live on the stack.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(pGrid->SmartWnd()->Cell(0), &enter);
        ASSERT_EQ(pGrid->SmartWnd()->GetHoverWnd(), 0);
        // The stream's rate is known once some pictures came.
        ASSERT_TRUE(live_test::WaitFor([&] {
            // Calls the grid's timer slot directly in place of waiting for the timer. With the
            // text switched off the condition holds after the first call, which is still needed to
            // clear the text of the row before; with it on, polling goes on until there is a text.
            pGrid->OnShowTimerOut();
            return !row.bInfo || !pGrid->CellInfoText(0).isEmpty();
        }));
        EXPECT_EQ(pArrow->isVisible(), row.bPtz) << row.bPtz << row.bInfo;
        EXPECT_EQ(pGrid->CellInfoText(0).isEmpty(), !row.bInfo)
            << row.bPtz << row.bInfo << pGrid->CellInfoText(0).toStdString();
    }
}

}  // namespace
