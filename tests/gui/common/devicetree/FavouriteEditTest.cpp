// Editing the favourites and history trees of a control fed by the worker
// logged in to the platform simulator: folders and their names, the add
// dialogs, drops and their depth limit, the saved documents on the server and
// on disk, and the spreadsheet export.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <fstream>
#include <memory>

#include "../GuiTestSupport.h"
#include "WorkerFixture.h"
#include "gui/common/QCommonCtrl/QSkinCombox.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QFavouriteAddWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/devicetree/TreeModel.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSimGroups.h"

using namespace GXM;

namespace devicetree_test {

std::string ServerCopy(platformsim::PlatformSim& sim);
std::string ReadFile(const std::string& path);

namespace {

const TreeItemType kVideo = TREE_TYPE_CHANNEL | TREE_TYPE_VIDEO | TREE_TYPE_CAMERA;

FavouriteEntry Folder(const std::string& strName)
{
    return FavouriteEntry{TREE_TYPE_DIRECTORY, strName, std::string(), 0};
}

FavouriteEntry Channel(const std::string& strId, const std::string& strName)
{
    return FavouriteEntry{kVideo, strName, strId, 1};
}

std::vector<std::string> ChildNames(const TreeItem* pItem)
{
    std::vector<std::string> names;
    for (const TreeItem* pChild : pItem->children())
        names.push_back(pChild->GetName());
    return names;
}

}  // namespace

// Test services whose notices also rise in the program's notice window.
class ShownNoticeServices : public guitest::TestPageServices {
public:
    void Notify(const QString& strText) override
    {
        TestPageServices::Notify(strText);
        program.Notify(strText);
    }
    GXM::QProgramPageServices program;
};

class FavouriteEditTest : public WorkerTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(WorkerTest::SetUp()); }
    void TearDown() override
    {
        if (m_tree)
            m_tree->UnInitDeviceTreeCtrl();
        m_tester.reset();
        m_tree.reset();
        WorkerTest::TearDown();
    }
    void Start(int nTreeType, const std::string& strHistoryPath = std::string())
    {
        m_tree.reset(new QDeviceTreeCtrl);
        // Every question is answered OK and remembered.
        GXM::AttachPageServices(m_tree.get(), m_services);
        m_tester.reset(new QAbstractItemModelTester(m_tree->Model(),
                                                    QAbstractItemModelTester::FailureReportingMode::Fatal));
        m_tree->resize(320, 360);
        m_tree->setStyleSheet(QStringLiteral("QTreeView { background: #2b2d31; color: #e6e6e6; }"));
        m_tree->show();
        m_tree->SetTreeMsgTransfer(&m_worker);
        ASSERT_EQ(0, m_tree->InitDeviceTreeCtrl(kVideo | TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE, false,
                                                false, nTreeType, 1, 0, false, strHistoryPath, 0));
        if (nTreeType == kFavouriteTree) {
            ASSERT_EQ(0, m_worker.LoadFavourite());
        }
        GroupLoaded();
        ASSERT_TRUE(guitest::WaitFor([&] { return m_tree->GetRootItem() != nullptr; }, 60000));
    }
    // Adds below the item as a user does: the item is made current first.
    TreeItem* Add(TreeItem* pBelow, const FavouriteEntry& entry)
    {
        m_tree->SetCurrentItem(pBelow);
        if (m_tree->AddToFavourite(entry) != 0)
            return nullptr;
        return pBelow->child(pBelow->childCount() - 1);
    }
    // The user's edit of the item's text, as the editor commits it.
    void Rename(TreeItem* pItem, const QString& strText)
    {
        m_tree->SetCurrentItem(pItem);
        m_tree->Model()->setData(m_tree->IndexFromItem(pItem), strText, Qt::EditRole);
    }
    QString LastMessage()
    {
        const auto& questions = m_services->Questions();
        const QString strLast = questions.size() > m_nSeen ? questions.back().strText : QString();
        m_nSeen = questions.size();
        return strLast;
    }
    bool NoNewMessages() const { return m_services->Questions().size() == m_nSeen; }

    std::unique_ptr<QDeviceTreeCtrl> m_tree;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::shared_ptr<ShownNoticeServices> m_services = std::make_shared<ShownNoticeServices>();
    int m_nSeen = 0;
};

TEST_F(FavouriteEditTest, FoldersNamedAddedMovedSavedToTheServerAndExported)
{
    ASSERT_NO_FATAL_FAILURE(Start(kFavouriteTree));
    TreeItem* pRoot = m_tree->GetRootItem();
    EXPECT_EQ(0, pRoot->childCount());

    // A new folder opens its name editor at once and takes the next folder id.
    TreeItem* pFolder = Add(pRoot, Folder("New Folder"));
    ASSERT_NE(nullptr, pFolder);
    QLineEdit* pEditor = m_tree->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(nullptr, pEditor);
    EXPECT_TRUE(pEditor->isVisible());
    EXPECT_EQ(QStringLiteral("New Folder"), pEditor->text());
    EXPECT_EQ(pFolder, m_tree->GetCurrentItem());
    EXPECT_EQ("0", pFolder->GetId());
    EXPECT_EQ(63, pFolder->flags());
    EXPECT_TRUE(m_tree->IsFavouriteModified());
    // The user leaves the editor as it was.
    QTest::keyClick(pEditor, Qt::Key_Escape);

    // Names a user may not give are refused, told, and the old name is put back.
    const struct {
        QString strName;
        const char* pszMessage;
    } refused[] = {
        {"a%b", "\"&<>' is forbidden!"},      {"a\\b", "\"&<>' is forbidden!"},
        {"<b>x</b>", "\"&<>' is forbidden!"}, {QString(51, 'n'), "The max length of favourate name is 50!"},
        {"", "favorite name can't be null!"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.strName.toStdString());
        Rename(pFolder, c.strName);
        EXPECT_EQ(QString::fromUtf8(c.pszMessage), LastMessage());
        EXPECT_EQ(QStringLiteral("New Folder"), pFolder->text(0));
        EXPECT_EQ("New Folder", pFolder->GetName());
    }
    Rename(pFolder, QString(50, 'n'));
    EXPECT_EQ(std::string(50, 'n'), pFolder->GetName());
    Rename(pFolder, QStringLiteral("大门 cameras"));
    EXPECT_EQ("大门 cameras", pFolder->GetName());
    // A change of case alone stays on screen only; the root cannot be renamed.
    Rename(pFolder, QStringLiteral("大门 CAMERAS"));
    EXPECT_EQ("大门 cameras", pFolder->GetName());
    Rename(pRoot, QStringLiteral("mine"));
    EXPECT_EQ(QStringLiteral("Favourite"), pRoot->text(0));
    EXPECT_TRUE(NoNewMessages()) << m_services->AskedTexts().toStdString();

    // Channels go into folders once each; a channel is no folder to add to.
    TreeItem* pFront = Add(pFolder, Channel("100$1$0$0", "front"));
    ASSERT_NE(nullptr, pFront);
    EXPECT_EQ(nullptr, Add(pFolder, Channel("100$1$0$0", "front")));
    EXPECT_EQ(QStringLiteral("this channel already exit in fold,add failed!"), LastMessage());
    EXPECT_EQ(nullptr, Add(pFront, Folder("x")));
    EXPECT_EQ(QStringLiteral("Please select a directory"), LastMessage());
    TreeItem* pSub = Add(pFolder, Folder("yard"));
    ASSERT_NE(nullptr, pSub);
    ASSERT_NE(nullptr, Add(pSub, Channel("100$1$0$0", "front")));
    // A name that reads as a formula, with markup, for the export below.
    ASSERT_NE(nullptr, Add(pSub, Channel("100$1$0$1", "=HYPERLINK(\"x\")<b>")));

    // The add dialog lists the folders indented two spaces a level.
    QFavouriteAddWnd addWnd(m_tree.get());
    ASSERT_EQ(0, addWnd.SetTreeWnd(m_tree.get()));
    ASSERT_EQ(0, addWnd.SetAddItems({pFront}));
    ASSERT_EQ(0, addWnd.RefreshFolders());
    QSkinCombox* pCombo = addWnd.m_cmbFavourite;
    ASSERT_EQ(3, pCombo->count());
    EXPECT_EQ(QStringLiteral("Favourite"), pCombo->itemText(0));
    EXPECT_EQ(QStringLiteral("  大门 cameras"), pCombo->itemText(1));
    EXPECT_EQ(QStringLiteral("    yard"), pCombo->itemText(2));
    pCombo->setCurrentIndex(2);
    EXPECT_EQ(QStringLiteral("yard"), pCombo->lineEdit()->text());
    addWnd.ShowCentred();
    ASSERT_TRUE(guitest::WaitFor([&] { return addWnd.isVisible(); }, 60000));
    const QImage addShot = guitest::Grab(&addWnd, QStringLiteral("devicetree_favourite_add"));
    EXPECT_EQ(QSize(333, 162), addShot.size() / addWnd.devicePixelRatioF());
    // While it is open the list it was given stays.
    EXPECT_EQ(-1, addWnd.SetAddItems({pSub}));

    // The folder dialog refuses what a rename refuses and creates below the chosen folder.
    addWnd.OnClickCreateFolder();
    QFavouriteAddDirWnd* pDirWnd = addWnd.AddDirWnd();
    ASSERT_TRUE(pDirWnd->isVisible());
    EXPECT_TRUE(pDirWnd->lineEdit->text().isEmpty());
    ASSERT_EQ(3, pDirWnd->comboBox->count());
    pDirWnd->comboBox->setCurrentIndex(1);
    const struct {
        QString strName;
        const char* pszMessage;
    } dirRefused[] = {
        {"50%", "\"&<>' is forbidden!"},
        {QString(51, 'd'), "The max length of favourate name is 50!"},
        {"", "favorite name can't be null!"},
    };
    for (const auto& c : dirRefused) {
        pDirWnd->lineEdit->setText(c.strName);
        pDirWnd->m_btnOK->click();
        EXPECT_EQ(QString::fromUtf8(c.pszMessage), LastMessage()) << c.strName.toStdString();
        EXPECT_TRUE(pDirWnd->isVisible());
    }
    pDirWnd->lineEdit->setText(QStringLiteral("north"));
    const QImage dirShot = guitest::Grab(pDirWnd, QStringLiteral("devicetree_favourite_add_folder"));
    EXPECT_FALSE(dirShot.isNull());
    pDirWnd->m_btnOK->click();
    EXPECT_FALSE(pDirWnd->isVisible());
    EXPECT_EQ((std::vector<std::string>{"front", "yard", "north"}), ChildNames(pFolder));
    // The add dialog reloaded its list: the new folder is there.
    ASSERT_EQ(4, pCombo->count());
    EXPECT_EQ(QStringLiteral("    north"), pCombo->itemText(3));

    // The channel is already in the first folder: nothing is added, a toast tells, the dialog closes.
    pCombo->setCurrentIndex(1);
    addWnd.m_btnOK->click();
    EXPECT_FALSE(addWnd.isVisible());
    EXPECT_EQ(QStringList{"this channel already exit in fold,add failed!"}, m_services->Notices());
    ASSERT_NE(nullptr, m_services->program.NoticeWindow());
    EXPECT_TRUE(m_services->program.NoticeWindow()->isVisible()) << "the notice outlives the closed dialog";
    EXPECT_EQ(QStringLiteral("this channel already exit in fold,add failed!"),
              m_services->program.NoticeWindow()->CurrentText());
    EXPECT_EQ(3, pFolder->childCount());

    // A three-level folder dropped onto a folder with 9 ancestors would be 11 deep; with 8 it fits.
    TreeItem* pDeep = pRoot;
    std::vector<TreeItem*> chain;
    for (int i = 1; i <= 8; ++i) {
        pDeep = Add(pDeep, Folder("level " + std::to_string(i)));
        ASSERT_NE(nullptr, pDeep);
        chain.push_back(pDeep);
    }
    TreeItem* pMoved = Add(pRoot, Folder("moved"));
    TreeItem* pMoved2 = Add(pMoved, Folder("moved 2"));
    ASSERT_NE(nullptr, Add(pMoved2, Folder("moved 3")));
    ASSERT_NE(nullptr, Add(pMoved2, Channel("100$1$0$1", "back")));
    EXPECT_EQ(9, QDeviceTreeCtrl::AncestorCount(chain[7]));
    EXPECT_EQ(3, QDeviceTreeCtrl::FolderLevels(pMoved));
    EXPECT_FALSE(m_tree->DropOnto(pMoved, chain[7], QPoint(1, 1)));
    EXPECT_EQ(QStringLiteral("Favourite level limits 10"), LastMessage());
    EXPECT_EQ(pRoot, pMoved->parent());
    EXPECT_FALSE(m_tree->DropOnto(pMoved, pMoved2, QPoint(1, 1)));
    EXPECT_EQ(QStringLiteral("Do not allow the parent node is moved to the child node below!"),
              LastMessage());
    EXPECT_FALSE(m_tree->DropOnto(pMoved, pFront, QPoint(1, 1)));
    EXPECT_EQ(QStringLiteral("Can not move to channel node!"), LastMessage());
    EXPECT_FALSE(m_tree->DropOnto(pFront, pSub, QPoint(1, 1)));
    EXPECT_EQ(QStringLiteral("Move failed! This channel has existed!"), LastMessage());
    // A drag from anywhere but this tree is not taken.
    QMimeData foreign;
    foreign.setText(QStringLiteral("100$1$0$0"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_tree->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    int nDragged = 0;
    QObject::connect(m_tree.get(), &QDeviceTreeCtrl::sgnItemDrag, [&](TreeItem* pItem, int, int) {
        EXPECT_TRUE(m_tree->IsLiveItem(pItem));
        ++nDragged;
    });
    EXPECT_TRUE(m_tree->DropOnto(pMoved, chain[6], QPoint(1, 1)));
    EXPECT_EQ(1, nDragged);
    ASSERT_EQ(2, chain[6]->childCount());
    TreeItem* pCopy = chain[6]->child(1);
    EXPECT_EQ("moved", pCopy->GetName());
    ASSERT_EQ(1, pCopy->childCount());
    EXPECT_EQ((std::vector<std::string>{"moved 3", "back"}), ChildNames(pCopy->child(0)));
    EXPECT_TRUE(NoNewMessages()) << m_services->AskedTexts().toStdString();

    // Ten folder levels below the root and no more, from the tree and from the folder dialog.
    TreeItem* pLevel9 = Add(chain[7], Folder("level 9"));
    ASSERT_NE(nullptr, pLevel9);
    TreeItem* pLevel10 = Add(pLevel9, Folder("level 10"));
    ASSERT_NE(nullptr, pLevel10);
    EXPECT_EQ(nullptr, Add(pLevel10, Folder("level 11")));
    EXPECT_EQ(QStringLiteral("Favourite level limits 10"), LastMessage());
    addWnd.OnClickCreateFolder();
    const int nLevel10 = pDirWnd->comboBox->findText(QStringLiteral("level 10"), Qt::MatchEndsWith);
    ASSERT_GE(nLevel10, 0);
    EXPECT_EQ(QString(20, ' ') + "level 10", pDirWnd->comboBox->itemText(nLevel10));
    pDirWnd->comboBox->setCurrentIndex(nLevel10);
    pDirWnd->lineEdit->setText(QStringLiteral("level 11"));
    pDirWnd->m_btnOK->click();
    EXPECT_EQ(QStringLiteral("Favourite level limits 10"), LastMessage());
    EXPECT_EQ(0, pLevel10->childCount());
    pDirWnd->OnClickCancel();
    m_tree->expandAll();
    guitest::Grab(m_tree.get(), QStringLiteral("devicetree_favourite_edit"));

    QTemporaryDir sheetDir;
    // The spreadsheet: one row per channel, folder and channel name, escaped and never a formula.
    guitest::ProgramDir program;
    QFile head(QString(KVA_SOURCE_DIR) + QStringLiteral("/gui/common/data/xls_head.txt"));
    ASSERT_TRUE(head.open(QIODevice::ReadOnly));
    program.WriteFile(QStringLiteral("xls_head.txt"), head.readAll());
    const std::string strSheet = sheetDir.filePath("fav.xls").toStdString();
    ASSERT_EQ(0, m_tree->ExportFavouriteToExcel(strSheet));
    const std::string strHtml = ReadFile(strSheet);
    EXPECT_NE(std::string::npos, strHtml.find("&#39;=HYPERLINK(&quot;x&quot;)&lt;b&gt;</td>"));
    EXPECT_EQ(std::string::npos, strHtml.find("<b>"));
    EXPECT_NE(std::string::npos, strHtml.find(">\nyard</td>\n  <td rowspan=1 class=xl10"));
    // Two columns 200 wide: the first alone, the second a span of two.
    EXPECT_NE(std::string::npos,
              strHtml.find(" <col width=200 style='mso-width-source:userset;mso-width-alt:6400'>\n"
                           " <col width=200 span=2 style='mso-width-source:userset;mso-width-alt:6400'>\n"));
    EXPECT_EQ(0, m_tree->ExportFavouriteToExcel(strSheet));
    EXPECT_NE(0, m_tree->ExportFavouriteToExcel(sheetDir.filePath("no/such/dir.xls").toStdString()));

    // Saved: the server's owner file is the document, well formed, and loads back into the same tree.
    int nBuilt = 0;
    QObject::connect(m_tree.get(), &QDeviceTreeCtrl::sgnReCreateTree, [&] { ++nBuilt; });
    ASSERT_EQ(0, m_tree->SaveFavourite());
    EXPECT_FALSE(m_tree->IsFavouriteModified());
    const std::string strSaved = m_tree->FavouriteDocument();
    ASSERT_TRUE(guitest::WaitFor([&] { return ServerCopy(m_sim) == strSaved; }, 60000)) << ServerCopy(m_sim);
    EXPECT_EQ(0u, strSaved.find(
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Favourite version=\"311\" type=\"4\">\n"
                      "\t<Favourite id=\"0\" name=\"大门 cameras\" type=\"1\">\n"
                      "\t\t<Favourite id=\"100$1$0$0\" type=\"3\" />\n"));
    QTemporaryDir dir;
    const QString strFile = dir.filePath("favorite.xml");
    std::ofstream(strFile.toStdString()) << ServerCopy(m_sim);
    EXPECT_EQ(0, QProcess::execute("xmllint", {"--noout", strFile}));
    // The server's confirmation rebuilds the tree from what it stored: the same document.
    ASSERT_TRUE(guitest::WaitFor([&] { return nBuilt >= 1; }, 10000));
    EXPECT_EQ(strSaved, m_tree->FavouriteDocument());
    m_tree->DeleteFavouriteItem(m_tree->FindItemById("0"));
    EXPECT_TRUE(m_tree->IsFavouriteModified());
    EXPECT_NE(strSaved, m_tree->FavouriteDocument());
    ASSERT_EQ(0, m_tree->ReloadFavourite());
    ASSERT_TRUE(guitest::WaitFor([&] { return nBuilt >= 2; }, 60000));
    EXPECT_EQ(strSaved, m_tree->FavouriteDocument());
    EXPECT_FALSE(m_tree->IsFavouriteModified());

    // A save the worker does not take is told and the edits stay marked.
    m_tree->SetCurrentItem(m_tree->GetRootItem());
    ASSERT_EQ(0, m_tree->AddToFavourite(Folder("unsaved")));
    m_worker.UnInit();
    EXPECT_NE(0, m_tree->SaveFavourite());
    EXPECT_EQ(QStringLiteral("Saving the favourites failed; your changes are kept."), LastMessage());
    EXPECT_TRUE(m_tree->IsFavouriteModified());
}

TEST_F(FavouriteEditTest, HistoryKeepsTheLastTwentyOnDisk)
{
    QTemporaryDir dir;
    const std::string strPath = dir.filePath("history.xml").toStdString();
    ASSERT_NO_FATAL_FAILURE(Start(kHistoryTree, strPath));
    TreeItem* pRoot = m_tree->GetRootItem();
    // A second history window on the same file follows what the first saves.
    QDeviceTreeCtrl other;
    other.SetTreeMsgTransfer(&m_worker);
    ASSERT_EQ(0, other.InitDeviceTreeCtrl(kVideo, false, false, kHistoryTree, 1, 0, false, strPath, 0));
    m_worker.RequestTree(&other);
    ASSERT_TRUE(guitest::WaitFor([&] { return other.GetRootItem() != nullptr; }, 60000));
    EXPECT_FALSE(m_tree->IsHistoryFull(20));
    for (int i = 0; i < 25; ++i) {
        HistoryEntry entry{kVideo, "entry " + std::to_string(i), "100$1$0$" + std::to_string(i), 1, 1, i};
        ASSERT_EQ(0, m_tree->AddToHistory(entry));
    }
    ASSERT_EQ(20, pRoot->childCount());
    EXPECT_EQ("entry 5", pRoot->child(0)->GetName());
    EXPECT_EQ("entry 24", pRoot->child(19)->GetName());
    EXPECT_EQ(24, pRoot->child(19)->GetChnlNo());
    EXPECT_TRUE(m_tree->IsHistoryFull(1));
    m_worker.WaitIdle();
    ASSERT_TRUE(
        guitest::WaitFor([&] { return ReadFile(strPath).find("100$1$0$24") != std::string::npos; }, 60000));
    const std::string strFile = ReadFile(strPath);
    EXPECT_EQ(std::string::npos, strFile.find("\"100$1$0$4\""));
    EXPECT_NE(std::string::npos, strFile.find("\"100$1$0$5\""));
    ASSERT_TRUE(guitest::WaitFor(
        [&] { return other.GetRootItem() && other.GetRootItem()->childCount() == 20; }, 60000));

    // Clear empties the list, the file and the other window.
    m_tree->ClearHistory();
    EXPECT_EQ(0, pRoot->childCount());
    ASSERT_TRUE(
        guitest::WaitFor([&] { return ReadFile(strPath).find("100$1$0$") == std::string::npos; }, 60000));
    ASSERT_TRUE(guitest::WaitFor(
        [&] { return other.GetRootItem() && other.GetRootItem()->childCount() == 0; }, 60000));
    other.UnInitDeviceTreeCtrl();
}

}  // namespace devicetree_test
