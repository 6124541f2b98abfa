// The whole road below the tree widgets, as a page will use it: the SDK
// logged in to the simulator, the worker's documents handed to the GUI
// thread by a queued call, items built into the control and shown.
#include <QApplication>
#include <QImage>
#include <QPointer>

#include <deque>
#include <mutex>

#include "../GuiTestSupport.h"
#include "OrgFixture.h"
#include "SimLoginTest.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GetGroupMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QTreeCtrlEx.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/devicetree/TreeModel.h"

using namespace GXM;

namespace devicetree_test {

// Queues what the worker says and applies it on the GUI thread, one notice
// per queued call, as the device tree control does.
class ShownTree : public QTreeCtrlEx, public ITreeMsgListener {
public:
    // Queue carries one text and one number, so a whole organisation goes in as level -1, the mark
    // ApplyOne tests to choose between rebuilding the tree and restating items. The second
    // organisation's text and its flag are dropped.
    void OnGetGroupInfo(wbl::DStr strXml, wbl::DStr, bool) override { Queue(strXml.str(), -1); }
    void OnStatusNotify(int nLevel, wbl::DStr strXml) override { Queue(strXml.str(), nLevel); }
    void OnShowDepWithoutDev(bool) override {}

    // Raised on the GUI thread once a notice has been applied, so the test can wait for a count. A
    // text that fails to load leaves it unchanged.
    int m_nApplied = 0;

private:
    // Runs on whichever thread the worker calls from, so it touches no item. Each entry pushed
    // posts one ApplyOne, which takes the front entry, so notices are applied in the order they
    // were queued.
    void Queue(std::string strXml, int nLevel)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pending.emplace_back(std::move(strXml), nLevel);
        }
        // Naming this object as the context makes the call run in the thread the tree lives in,
        // and Qt drops the call if the tree is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { ApplyOne(); }, Qt::QueuedConnection);
    }
    void ApplyOne()
    {
        // The notice is moved out under the lock and handled after it is released, so a long
        // rebuild does not hold up a worker that is queuing the next one.
        std::pair<std::string, int> notice;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_pending.empty())
                return;
            notice = std::move(m_pending.front());
            m_pending.pop_front();
        }
        CTreeXmlDocument doc;
        if (!doc.LoadXml(notice.first))
            return;
        if (notice.second == -1) {
            BeginResetModel();
            EndResetModel();
            // The whole subtree is built before the insert is announced, so the view hears of one
            // new row 0 with its children already below it. Just the first top-level element is
            // read.
            auto* pTop = Build(doc.FirstChild(), GetInvisibleRootItem());
            BeginInsertRows(GetInvisibleRootItem(), 0, 0);
            InsertTopLevelItem(0, pTop);
            EndInsertRows();
            expandAll();
        } else {
            // Top-level elements alone are applied here, so a status nested inside another element
            // changes nothing. An id that is not in the tree is passed over.
            for (wbl::pugi::xml_node node = doc.FirstChild(); node; node = node.next_sibling())
                Restatus(GetRootItem(), CTreeXmlDocument::Text(node, "id"),
                         CTreeXmlDocument::Int(node, "status"));
        }
        ++m_nApplied;
    }
    TreeItem* Build(const wbl::pugi::xml_node& node, TreeItem* pParent)
    {
        auto* pItem = new TreeItem(this, pParent);
        pItem->SetId(CTreeXmlDocument::Text(node, "id"));
        pItem->SetName(CTreeXmlDocument::Text(node, "name"));
        pItem->SetStatus(CTreeXmlDocument::Int(node, "status"));
        Label(pItem);
        // Text and unknown elements are skipped, so the recursion makes items for tree nodes
        // alone.
        for (wbl::pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            if (CTreeXmlDocument::GetNodeKind(child) != CTreeXmlDocument::kNotNode)
                pItem->appendChild(Build(child, pItem));
        return pItem;
    }
    // Built from the stored name each time, not from the shown text, so the suffix does not pile
    // up and goes away when bit 0x02 clears: status 3 shows "front [live]", status 1 shows
    // "front".
    void Label(TreeItem* pItem)
    {
        QString strText = QString::fromStdString(pItem->GetName());
        if (pItem->GetStatus() & 0x02)
            strText += QStringLiteral(" [live]");
        pItem->setData(0, strText);
    }
    // The walk goes on below and beside a match, so each item that carries the id is updated. A
    // null item, as with no root yet, ends it.
    void Restatus(TreeItem* pItem, const std::string& strId, int nStatus)
    {
        if (!pItem)
            return;
        if (pItem->GetId() == strId) {
            pItem->SetStatus(nStatus);
            Label(pItem);
            UpdateItem(pItem);
        }
        for (TreeItem* pChild : pItem->children())
            Restatus(pChild, strId, nStatus);
    }

    // Guards m_pending, which is filled by the worker's calls and emptied on the GUI thread.
    std::mutex m_mutex;
    std::deque<std::pair<std::string, int>> m_pending;
};

class TreeRoad : public gui_test::SimLoginTest {
protected:
    void TearDown() override
    {
        // The worker holds the entity of the base fixture's login, so it is shut down before the
        // base class tears that login down.
        m_worker.UnInit();
        gui_test::SimLoginTest::TearDown();
    }
    CTreeMsgTransfer m_worker;
};

TEST_F(TreeRoad, OrganisationAndLiveStatusShown)
{
    ASSERT_NO_FATAL_FAILURE(StartSim("rtsp://127.0.0.1:1/none"));
    ASSERT_NO_FATAL_FAILURE(LogIn(OrgXml()));
    ASSERT_EQ(0, m_worker.SetRWSDKEntity(m_entity.get()));
    ShownTree tree;
    tree.resize(320, 260);
    // Fixed colours keep the pixel checks below independent of the desktop's theme.
    tree.setStyleSheet(QStringLiteral("QTreeView { background: #2b2d31; color: #e6e6e6; }"));
    tree.show();
    ASSERT_EQ(0, m_worker.RegisterListener(&tree, kOrgTree, ""));

    RWSdk::GetGroupMsg loaded;
    loaded.m_nKind = RWSdk::RWSDK_MSG_KIND_RESPONSE;
    // The answer is made by hand and passed to the worker's SDK callback, with the worker itself
    // as the last argument.
    CTreeMsgTransfer::OnRWSDKCallback(0, &loaded, &m_worker);
    // ApplyOne is queued to this same thread, so the count can move only while the wait processes
    // events.
    ASSERT_TRUE(guitest::WaitFor([&] { return tree.m_nApplied == 1; }, 60000));
    ASSERT_NE(nullptr, tree.GetRootItem());
    EXPECT_EQ(QStringLiteral("root"), tree.GetRootItem()->text(0));

    RWSdk::OpenVideoExMsg open;
    open.m_nSessionId = 11;
    snprintf(open.m_szCameraId, sizeof open.m_szCameraId, "100$1$0$0");
    CTreeMsgTransfer::OnRWSDKCallback(0, &open, &m_worker);
    ASSERT_TRUE(guitest::WaitFor([&] { return tree.m_nApplied == 2; }, 60000));

    // Channels sit three levels below the root here: department, device, channel. A device
    // directly under the root has channels without children, so the innermost loop finds nothing
    // there.
    TreeItem* pFront = nullptr;
    for (TreeItem* pDep : tree.GetRootItem()->children())
        for (TreeItem* pDev : pDep->children())
            for (TreeItem* pCh : pDev->children())
                if (pCh->GetId() == "100$1$0$0")
                    pFront = pCh;
    ASSERT_NE(nullptr, pFront);
    EXPECT_EQ(QStringLiteral("front [live]"), pFront->text(0));
    // 1 for online from the organisation, with 0x02 for the open live view: 1 | 2 = 3.
    EXPECT_EQ(3, pFront->GetStatus());

    const QImage shot = guitest::Grab(&tree, QStringLiteral("devicetree_organisation"));
    // The panel colour where no row is, and text drawn on the rows.
    EXPECT_TRUE(guitest::Near(shot.pixelColor(shot.width() - 4, shot.height() - 4), QColor("#2b2d31")));
    const QRect row = tree.visualRect(tree.IndexFromItem(pFront));
    // The background has a grey value of about 44 and the text 230, so a threshold of 150 counts
    // text pixels. Asking for more than 10 leaves room for different fonts and smoothing.
    int nBright = 0;
    for (int x = row.left(); x < row.right(); ++x)
        for (int y = row.top(); y < row.bottom(); ++y)
            nBright += qGray(shot.pixel(x, y)) > 150;
    EXPECT_GT(nBright, 10);
    // The tree is a local and is destroyed before the fixture's worker, so it has to be
    // unregistered while it still exists.
    m_worker.UnregisterListener(&tree);
}

}  // namespace devicetree_test
