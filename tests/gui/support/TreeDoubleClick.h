#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include "LiveTestSupport.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"

namespace guitest {

// Whether a view is busy: a device tree animates its expands and collapses, and a view still
// animating drops the press of a click (its release ends the animation), so a test clicks only
// once the view is idle, as an operator's hand comes after the rows stopped moving.
class ViewState : public QTreeView {
public:
    static bool Idle(const QAbstractItemView* pView)
    {
        return (pView->*&ViewState::state)() == QAbstractItemView::NoState;
    }
};

// A double click on the item's row as the operator gives it: the row brought into the shown view
// (its departments expanded), then a press, a release and the double click at the row's centre.
inline void DoubleClickTreeItem(GXM::QDeviceTreeWnd* pTree, GXM::TreeItem* pItem)
{
    ASSERT_NE(nullptr, pItem);
    GXM::QDeviceTreeCtrl* pCtrl = pTree->TreeCtrl();
    ASSERT_TRUE(pCtrl->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pCtrl->window()));
    const QPersistentModelIndex index = pCtrl->IndexFromItem(pItem);
    ASSERT_TRUE(index.isValid()) << pItem->GetId();
    pCtrl->scrollTo(index, QAbstractItemView::PositionAtCenter);
    ASSERT_TRUE(live_test::WaitFor([&] { return ViewState::Idle(pCtrl); }, "the tree's rows to stop moving"));
    // Laid out as expanded now: the scroll bars the expand brought shrink the view.
    pCtrl->doItemsLayout();
    pCtrl->scrollTo(index, QAbstractItemView::PositionAtCenter);
    const QPoint at = pCtrl->visualRect(index).center();
    ASSERT_TRUE(pCtrl->viewport()->rect().contains(at)) << pItem->GetId() << " is not in the view";
    QSignalSpy pressed(pCtrl, &QAbstractItemView::pressed);
    QTest::mouseClick(pCtrl->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(1, pressed.size()) << "the press did not reach " << pItem->GetId();
    QTest::mouseDClick(pCtrl->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace guitest
