// The tree model and the control base over it, checked by Qt's model tester
// on every change.
#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <new>

#include "TreeCtrlFixture.h"
#include "TreeMouse.h"
#include "gui/common/devicetree/TreeDragPayload.h"

using namespace GXM;
using devicetree_test::AddChild;
using devicetree_test::DoubleClick;
using devicetree_test::DragFromItem;
using devicetree_test::TreeCtrlFixture;

namespace {

TEST_F(TreeCtrlFixture, FreshControlIsEmpty)
{
    EXPECT_TRUE(m_ctrl->header()->isHidden());
    EXPECT_EQ(0, m_ctrl->Model()->rowCount());
    // The control does have an invisible root at this point. GetRootItem means the first visible
    // top item, and there is none yet.
    EXPECT_EQ(nullptr, m_ctrl->GetRootItem());
    EXPECT_EQ(nullptr, m_ctrl->GetCurrentItem());
    // Masked, so other drop actions may be supported as well; only the move is required.
    EXPECT_EQ(Qt::MoveAction, m_ctrl->supportedDropActions() & Qt::MoveAction);
}

TEST_F(TreeCtrlFixture, RolesParentsAndEdits)
{
    // Builds one line of items, root, department and device, with the two channels m_ch0 and m_ch1
    // under the device. The members point to the new items.
    BuildTree();
    TreeModel* model = m_ctrl->Model();
    EXPECT_EQ(m_root, m_ctrl->GetRootItem());
    const QModelIndex top = model->index(0, 0);
    EXPECT_FALSE(model->parent(top).isValid());  // the invisible root is never shown
    EXPECT_FALSE(model->IndexFromItem(m_ctrl->GetInvisibleRootItem()).isValid());
    const QModelIndex dev = model->IndexFromItem(m_dev);
    EXPECT_EQ(model->IndexFromItem(m_dep), model->parent(dev));
    EXPECT_EQ(2, model->rowCount(dev));
    EXPECT_EQ(1, model->columnCount(dev));
    EXPECT_EQ(QStringLiteral("100"), model->data(dev, Qt::DisplayRole).toString());
    // The column has a header text that is valid but empty, while rows have no header data at all.
    EXPECT_EQ(QStringLiteral(""), model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_FALSE(model->headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    EXPECT_EQ(Qt::ItemFlags(61), model->flags(dev));

    // No check box until a state is given; 1 is ignored but still "handled".
    const QModelIndex ch = model->IndexFromItem(m_ch0);
    EXPECT_FALSE(model->data(ch, Qt::CheckStateRole).isValid());
    QSignalSpy changed(m_ctrl.get(), &QTreeCtrlEx::itemChanged);
    EXPECT_TRUE(model->setData(ch, 1, Qt::CheckStateRole));
    EXPECT_EQ(0, changed.count());
    EXPECT_TRUE(model->setData(ch, 2, Qt::CheckStateRole));
    EXPECT_EQ(2, model->data(ch, Qt::CheckStateRole).toInt());
    // Exactly one signal for the two calls: the ignored state must not be announced as a change.
    ASSERT_EQ(1, changed.count());
    EXPECT_EQ(m_ch0, changed.at(0).at(0).value<TreeItem*>());

    // An edit goes through the model into the item's own text in column 0, so both always show the
    // same name.
    EXPECT_TRUE(model->setData(ch, QStringLiteral("Gate"), Qt::EditRole));
    EXPECT_EQ(QStringLiteral("Gate"), m_ch0->text(0));
    EXPECT_FALSE(model->data(QModelIndex(), Qt::DisplayRole).isValid());
    EXPECT_EQ(Qt::NoItemFlags, model->flags(QModelIndex()));
}

TEST_F(TreeCtrlFixture, RemovingAndResetting)
{
    BuildTree();
    // RemoveItem also ends the item's life. Afterwards m_ch0 serves only as an address to ask
    // about and must not be dereferenced.
    m_ctrl->RemoveItem(m_ch0);
    EXPECT_EQ(1, m_dev->childCount());
    EXPECT_FALSE(m_ctrl->IsLiveItem(m_ch0));
    EXPECT_TRUE(m_ctrl->IsLiveItem(m_ch1));

    // Removing the only top row leaves no top item.
    TreeItem* invisible = m_ctrl->GetInvisibleRootItem();
    // The arguments are the parent and the first and last row. The announcement must come before
    // the child is taken out and be closed after it, or the model and its views disagree about the
    // rows.
    m_ctrl->BeginRemoveRows(invisible, 0, 0);
    invisible->removeChild(m_root);
    m_ctrl->EndRemoveRows();
    EXPECT_EQ(nullptr, m_ctrl->GetRootItem());
    // removeChild only detaches, so the test has to delete the item. The whole branch goes with
    // it, which is why m_ch1 is dead on the next line.
    delete m_root;
    EXPECT_FALSE(m_ctrl->IsLiveItem(m_ch1));

    BuildTree();
    m_ctrl->BeginResetModel();
    // Takes row 0 until none is left, as each removal moves the next item up. Inside a reset the
    // single removals need no announcement of their own.
    while (invisible->childCount()) {
        TreeItem* top = invisible->child(0);
        invisible->removeChild(top);
        delete top;
    }
    m_ctrl->EndResetModel();
    EXPECT_EQ(nullptr, m_ctrl->GetRootItem());
    EXPECT_EQ(0, m_ctrl->Model()->rowCount());
}

TEST_F(TreeCtrlFixture, ExpandCurrentAndSignals)
{
    BuildTree();
    // Opens all ancestors and the item itself, even though this one is a leaf.
    m_ctrl->ExpandToItem(m_ch1);
    for (TreeItem* item : {m_root, m_dep, m_dev, m_ch1})
        EXPECT_TRUE(m_ctrl->isExpanded(m_ctrl->IndexFromItem(item)));
    m_ctrl->ExpandToItem(nullptr);

    QSignalSpy current(m_ctrl.get(), &QTreeCtrlEx::currentItemChanged);
    EXPECT_EQ(m_ch0, m_ctrl->SetCurrentItem(m_ch0));
    EXPECT_EQ(m_ch0, m_ctrl->GetCurrentItem());
    ASSERT_EQ(1, current.count());
    EXPECT_EQ(m_ch0, current.at(0).at(0).value<TreeItem*>());
    // Nothing was current before, so the previous item in the signal is null.
    EXPECT_EQ(nullptr, current.at(0).at(1).value<TreeItem*>());

    m_dev->SetExpanded(false);
    EXPECT_FALSE(m_ctrl->isExpanded(m_ctrl->IndexFromItem(m_dev)));

    // A hidden control has nothing to repaint and takes no harm from it.
    m_ctrl->UpdateItem(m_dev);
    m_ctrl->UpdateItem(nullptr);
}

TEST(TreeDragPayload, TextForm)
{
    EXPECT_EQ(QByteArray("100,200"), TreeDragPayload::Build(100, 200));
    // The value is 2147483653, beyond the signed 32-bit range, so the address has to be written as
    // an unsigned number.
    const quintptr high = quintptr(0x80000000u) + 5;
    EXPECT_EQ(QByteArray("2147483653,0"), TreeDragPayload::Build(high, 0));
    // Only two plain decimal numbers with one comma are accepted: no sign, space, hex prefix or
    // third field. The largest 64-bit value parses where quintptr has 8 bytes, and one more
    // overflows and is refused.
    const struct {
        const char* text;
        bool ok;
        quintptr wnd, item;
    } cases[] = {
        {"100,200", true, 100, 200},
        {"18446744073709551615,1", sizeof(quintptr) == 8, quintptr(~0ull), 1},
        {"18446744073709551616,1", false, 0, 0},
        {"-1,2", false, 0, 0},
        {"1,2,3", false, 0, 0},
        {" 1,2", false, 0, 0},
        {"1,", false, 0, 0},
        {",2", false, 0, 0},
        {"12", false, 0, 0},
        {"", false, 0, 0},
        {"0x10,2", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The 7 is a marker: a failed parse must leave both outputs as they were, even when the
        // first number alone was readable.
        quintptr wnd = 7;
        quintptr item = 7;
        EXPECT_EQ(c.ok, TreeDragPayload::Parse(QByteArray(c.text), wnd, item));
        EXPECT_EQ(c.ok ? c.wnd : 7, wnd);
        EXPECT_EQ(c.ok ? c.item : 7, item);
    }
}

TEST_F(TreeCtrlFixture, PayloadNamesOnlyLiveItemsOfThisWindow)
{
    BuildTree();
    QWidget window;
    QWidget other;
    // The caller owns the returned data, hence the unique_ptr.
    std::unique_ptr<QMimeData> before(m_ctrl->CreateDragMime(m_ch0));
    EXPECT_EQ(nullptr, m_ctrl->ItemFromPayload(before.get()));  // no window yet

    m_ctrl->SetOwnerWnd(&window);
    std::unique_ptr<QMimeData> mime(m_ctrl->CreateDragMime(m_ch0));
    EXPECT_EQ(TreeDragPayload::Build(quintptr(&window), quintptr(m_ch0)),
              mime->data(QLatin1String(TreeDragPayload::kMimeFormat)));
    EXPECT_EQ(m_ch0, m_ctrl->ItemFromPayload(mime.get()));

    // The item is live, but the payload names another window, and that alone is enough to refuse
    // it.
    QMimeData foreign;
    foreign.setData(QLatin1String(TreeDragPayload::kMimeFormat),
                    TreeDragPayload::Build(quintptr(&other), quintptr(m_ch0)));
    EXPECT_EQ(nullptr, m_ctrl->ItemFromPayload(&foreign));
    // Here the window is right and 64 is no item's address. Such a number may only be looked up
    // among the live items, never followed as a pointer.
    QMimeData forged;
    forged.setData(QLatin1String(TreeDragPayload::kMimeFormat),
                   TreeDragPayload::Build(quintptr(&window), 64));
    EXPECT_EQ(nullptr, m_ctrl->ItemFromPayload(&forged));
    EXPECT_EQ(nullptr, m_ctrl->ItemFromPayload(nullptr));

    // The tree was rebuilt meanwhile: the old item is gone, the payload names nothing.
    m_ctrl->RemoveItem(m_ch0);
    EXPECT_EQ(nullptr, m_ctrl->ItemFromPayload(mime.get()));
}

}  // namespace

TEST_F(TreeCtrlFixture, DragAfterDoubleClickExpandCarriesThePressedChild)
{
    BuildTree();
    QWidget window;
    m_ctrl->SetOwnerWnd(&window);
    // Opens only the root, so the department is visible and the device is not until the first
    // double click.
    m_ctrl->SetItemExpanded(m_root, 0, true);
    m_ctrl->resize(300, 300);
    m_ctrl->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_ctrl.get()));
    m_ctrl->header()->resizeSections(QHeaderView::ResizeToContents);
    const auto payload = [&](TreeItem* pItem) {
        return TreeDragPayload::Build(quintptr(&window), quintptr(pItem));
    };
    QSignalSpy doubleClicks(m_ctrl.get(), &QTreeCtrlEx::itemDoubleClicked);
    // The department, then the device, opened by double clicks (animated); a
    // channel pressed right after drags alone. The double clicks are reported
    // as such, with the parent, for the pages that act on them.
    EXPECT_EQ(payload(m_dep), DragFromItem(*m_ctrl, m_dep));
    // The order matters: the device can be double-clicked only once the department is open, and
    // the channels pressed only once the device is.
    for (TreeItem* pParent : {m_dep, m_dev}) {
        DoubleClick(*m_ctrl, pParent);
        ASSERT_TRUE(m_ctrl->isExpanded(m_ctrl->IndexFromItem(pParent)));
    }
    ASSERT_EQ(2, doubleClicks.count());
    EXPECT_EQ(m_dev, doubleClicks.at(1).at(0).value<TreeItem*>());
    EXPECT_EQ(payload(m_ch1), DragFromItem(*m_ctrl, m_ch1));
    EXPECT_EQ(payload(m_ch0), DragFromItem(*m_ctrl, m_ch0));
    EXPECT_EQ(m_ch0, m_ctrl->GetDragItem());
    EXPECT_EQ(2, doubleClicks.count()) << "a press and a drag are no double click";
}

TEST_F(TreeCtrlFixture, HandleOfAFreedItemStaysDeadWhenItsAddressIsReused)
{
    BuildTree();
    QWidget window;
    m_ctrl->SetOwnerWnd(&window);
    // One block of memory holds first one item, then another: the allocator's reuse made certain.
    alignas(TreeItem) unsigned char block[sizeof(TreeItem)];
    auto* pFirst = new (block) TreeItem(m_ctrl.get(), nullptr);
    // The handle has to be taken while the item lives. It is a plain value and may outlive the
    // item.
    const TreeItemRef first = m_ctrl->RefOf(pFirst);
    EXPECT_EQ(pFirst, m_ctrl->Resolve(first));
    // An item built in place is ended by calling its destructor; delete would try to free the
    // block on the stack.
    pFirst->~TreeItem();
    EXPECT_EQ(nullptr, m_ctrl->Resolve(first));
    auto* pSecond = new (block) TreeItem(m_ctrl.get(), nullptr);
    ASSERT_EQ(static_cast<void*>(pFirst), static_cast<void*>(pSecond));
    EXPECT_TRUE(m_ctrl->IsLiveItem(pSecond));
    // The address is in use by a live item again, yet the old handle stays dead, so an address
    // match alone does not resolve it.
    EXPECT_EQ(nullptr, m_ctrl->Resolve(first));
    EXPECT_EQ(pSecond, m_ctrl->Resolve(m_ctrl->RefOf(pSecond)));
    EXPECT_EQ(nullptr, m_ctrl->Resolve(TreeItemRef()));
    EXPECT_EQ(nullptr, m_ctrl->Resolve(m_ctrl->RefOf(nullptr)));
    // Must run before the block goes out of scope, or the control would go on listing an item
    // whose memory is gone.
    pSecond->~TreeItem();
    // A live item that was never dragged is named by its number.
    EXPECT_EQ(m_ch1, m_ctrl->LiveItemAt(quintptr(m_ch1)));
    EXPECT_EQ(nullptr, m_ctrl->LiveItemAt(0));
}
