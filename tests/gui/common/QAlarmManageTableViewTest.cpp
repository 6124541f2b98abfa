/*
 * Clicks into a shown table view and checks that sgnProcessClicked carries the row only for an
 * unmodified left click on the icon of the process column. The view decides this through the
 * delegate it holds, so the end of the test swaps delegates and clicks the same spot again.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>

#include <string>

#include "gui/common/QAlarmManageAlarmDelegate.h"
#include "gui/common/QAlarmManageTableView.h"
#include "gui/common/QAppPaths.h"
#include "support/KvaTestPaths.h"

namespace {

TEST(AlarmTableView, OnlyAPlainLeftClickOnTheProcessIconAsksForThatRow)
{
    // The program folder is needed only while the delegate is made: HasIcon() still holds after
    // the folder is reset below.
    GXM::QAppPaths::SetProgramDir(QString::fromStdString(std::string(KVA_SOURCE_DIR) + "/gui/common"));
    QStandardItemModel model(3, 3);
    GXM::QAlarmManageTableView view;
    auto* pDelegate = new GXM::QAlarmManageAlarmDelegate(&view);
    GXM::QAppPaths::SetProgramDir(QString());
    pDelegate->SetProcessColumn(2);
    pDelegate->SetProcessColumn(-1);
    EXPECT_EQ(2, pDelegate->ProcessColumn()) << "-1 leaves the column as it was";
    ASSERT_TRUE(pDelegate->HasIcon());
    view.SetAlarmDelegate(pDelegate);
    view.setModel(&model);
    view.resize(400, 200);
    view.show();
    // Cell positions are usable only once the view is laid out, so the test waits for the window
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    QSignalSpy asked(&view, &GXM::QAlarmManageTableView::sgnProcessClicked);
    // This is the rectangle of the whole cell, not of the picture inside it. Its centre hits the
    // icon, while the case at left + 1 is in the same cell beside the icon and must stay silent.
    const QRect icon = view.visualRect(model.index(1, 2));
    const struct {
        QPoint at;
        Qt::MouseButton button;
        Qt::KeyboardModifiers keys;
        int row;  // -1: no signal
    } cases[] = {
        {icon.center(), Qt::LeftButton, Qt::NoModifier, 1},
        {icon.center(), Qt::RightButton, Qt::NoModifier, -1},
        {icon.center(), Qt::LeftButton, Qt::ControlModifier, -1},
        {QPoint(icon.left() + 1, icon.center().y()), Qt::LeftButton, Qt::NoModifier, -1},
        {view.visualRect(model.index(1, 0)).center(), Qt::LeftButton, Qt::NoModifier, -1},
        {view.visualRect(model.index(2, 2)).center(), Qt::LeftButton, Qt::NoModifier, 2},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that the count belongs to this click alone.
        asked.clear();
        QTest::mouseClick(view.viewport(), c.button, c.keys, c.at);
        if (c.row < 0) {
            EXPECT_EQ(0, asked.count()) << c.at.x() << "," << c.at.y();
        } else {
            ASSERT_EQ(1, asked.count()) << c.at.x() << "," << c.at.y();
            EXPECT_EQ(c.row, asked.at(0).at(0).toInt());
        }
    }
    // The last case clicked row 2, and that is the row left current.
    EXPECT_EQ(2, view.currentIndex().row()) << "the click still selects as usual";

    // The view asks whatever delegate it holds: one set the plain way answers too, another kind never.
    view.setItemDelegate(pDelegate);
    asked.clear();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, icon.center());
    EXPECT_EQ(1, asked.count());
    auto* pPlain = new QStyledItemDelegate(&view);
    view.setItemDelegate(pPlain);
    asked.clear();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, icon.center());
    EXPECT_EQ(0, asked.count());
}

}  // namespace
