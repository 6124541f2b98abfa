/*
 * Builds items and puts them into a QTreeCtrlEx while a Qt model tester watches its model. NewItem
 * only fills an item, and AddChild also puts it into its parent between the begin and end of a row
 * insertion. The fixture creates an empty control; a test calls BuildTree when it wants the five
 * standard items.
 */
#pragma once

// A control with a small organisation of items built the way the device
// tree builds one: top department, a sub-department, a device and channels.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <memory>
#include <string>

#include "gui/common/devicetree/QTreeCtrlEx.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/devicetree/TreeModel.h"

namespace devicetree_test {

// The item knows its parent but is not yet among the parent's children; the caller still has to
// insert it.
inline GXM::TreeItem* NewItem(GXM::QTreeCtrlEx& ctrl, GXM::TreeItem* parent, const std::string& id,
                              const GXM::TreeItemType& type)
{
    auto* item = new GXM::TreeItem(&ctrl, parent);
    item->SetId(id);
    item->SetName(id);
    item->SetType(type);
    item->setData(0, QString::fromStdString(id));
    return item;
}

// Appends a child with the model told, as an increment does.
inline GXM::TreeItem* AddChild(GXM::QTreeCtrlEx& ctrl, GXM::TreeItem* parent, const std::string& id,
                               const GXM::TreeItemType& type)
{
    // First and last row are both the current child count, which means one row at the end: with
    // one child there, the new one is row 1. The count is taken before the append.
    GXM::TreeItem* item = NewItem(ctrl, parent, id, type);
    ctrl.BeginInsertRows(parent, parent->childCount(), parent->childCount());
    parent->appendChild(item);
    ctrl.EndInsertRows();
    return item;
}

class TreeCtrlFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ctrl.reset(new GXM::QTreeCtrlEx);
        // In this mode an inconsistency in the model aborts the test program rather than failing
        // one check.
        m_tester.reset(new QAbstractItemModelTester(m_ctrl->Model(),
                                                    QAbstractItemModelTester::FailureReportingMode::Fatal));
    }
    void TearDown() override
    {
        // The tester watches the control's model, so it goes first.
        m_tester.reset();
        m_ctrl.reset();
    }

    // Root "001" > department "002" > device "100" > channels "100$1$0$0", "100$1$0$1".
    void BuildTree()
    {
        m_ctrl->BeginResetModel();
        m_ctrl->EndResetModel();
        m_root = NewItem(*m_ctrl, m_ctrl->GetInvisibleRootItem(), "001", GXM::TREE_TYPE_ROOT);
        m_ctrl->BeginInsertRows(m_ctrl->GetInvisibleRootItem(), 0, 0);
        m_ctrl->InsertTopLevelItem(0, m_root);
        m_ctrl->EndInsertRows();
        m_dep = AddChild(*m_ctrl, m_root, "002", GXM::TREE_TYPE_DEPARTMENT);
        m_dev = AddChild(*m_ctrl, m_dep, "100", GXM::TreeItem::DeviceTypeToSet(2));
        // The two channels differ only in the third argument, the camera type, 0 and 1.
        m_ch0 = AddChild(*m_ctrl, m_dev, "100$1$0$0", GXM::TreeItem::ChannelToSet(1, 2, 0, 1));
        m_ch1 = AddChild(*m_ctrl, m_dev, "100$1$0$1", GXM::TreeItem::ChannelToSet(1, 2, 1, 1));
    }

    std::unique_ptr<GXM::QTreeCtrlEx> m_ctrl;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // Plain pointers to items in the tree, null until BuildTree has run. They are of no use once
    // TearDown has destroyed the control.
    GXM::TreeItem* m_root = nullptr;
    GXM::TreeItem* m_dep = nullptr;
    GXM::TreeItem* m_dev = nullptr;
    GXM::TreeItem* m_ch0 = nullptr;
    GXM::TreeItem* m_ch1 = nullptr;
};

}  // namespace devicetree_test
