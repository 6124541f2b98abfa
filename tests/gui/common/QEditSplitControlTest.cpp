/*
 * Drives the split editor with synthetic mouse events and checks the layout it hands back. A
 * scheme goes in through Load, Hover marks the line segments that a press would act on, Click
 * carries out the change, and Layout fetches the result into a fresh scheme. Entries are numbered
 * row by row, so entry 5 of a 3 x 3 grid is row 1, column 2. A merged cell stays in the list,
 * disabled, with combine naming its window's first entry.
 */
#include "GuiTestSupport.h"

#include "gui/common/smartwnd/QEditSplitControl.h"

#include <QSignalSpy>
#include <QTest>

using GXM::QEditSplitControl;
using GXM::TaskWndScheme;

class QEditSplitControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 360 divides evenly by two and three, so grid lines fall on whole pixels: 180 for two
        // columns, 120 and 240 for three. The coordinates in the tests depend on it.
        m_editor.resize(360, 360);
        m_editor.show();
    }
    void Load(const TaskWndScheme& scheme) { m_editor.SetLayout(scheme); }
    // Hovers the point and clicks there.
    void Hover(int x, int y)
    {
        // Sent straight to the editor with no button held, so the result does not depend on where
        // the real cursor is.
        QMouseEvent move(QEvent::MouseMove, QPoint(x, y), m_editor.mapToGlobal(QPoint(x, y)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_editor, &move);
    }
    void Click(int x, int y) { QTest::mousePress(&m_editor, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
    TaskWndScheme Layout() const
    {
        TaskWndScheme scheme;
        m_editor.GetLayout(scheme);
        return scheme;
    }
    QEditSplitControl m_editor;
};

TEST_F(QEditSplitControlTest, MergeUndoRedo)
{
    Load(TaskWndScheme::Uniform(2, 2));
    QSignalSpy count(&m_editor, &QEditSplitControl::sgnSplitCountChanged);
    Hover(180, 90);  // the border between the top two cells
    EXPECT_EQ(m_editor.HighlightCount(), 1);
    Click(180, 90);
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count.at(0).at(0).toInt(), 3);
    const TaskWndScheme merged = Layout();
    EXPECT_EQ(merged.count, 3);
    EXPECT_EQ(merged.entries[1].combine, 0);
    EXPECT_FALSE(merged.entries[1].enable);
    EXPECT_EQ(merged.entries[0].x2, 2);
    // No new Hover: the pending segment outlives the click, and a second press there splits the
    // pair again, giving 4.
    Click(180, 90);
    EXPECT_EQ(count.last().at(0).toInt(), 4);
    Click(180, 90);
    EXPECT_EQ(count.last().at(0).toInt(), 3);
    EXPECT_TRUE(Layout().IsValid());
}

TEST_F(QEditSplitControlTest, MergeWidensToWholeWindows)
{
    TaskWndScheme scheme = TaskWndScheme::Uniform(3, 3);
    scheme.Merge(0, 0, 2, 2);
    Load(scheme);
    ASSERT_EQ(Layout().count, 6);
    Hover(240, 60);  // the border between the big window and the cell to its right
    // Two segments at x = 240 beside the big window, plus the one at y = 120 between the two cells
    // it takes in. The merged window has to be a rectangle, so six windows become four.
    EXPECT_EQ(m_editor.HighlightCount(), 3);
    Click(240, 60);
    const TaskWndScheme result = Layout();
    EXPECT_EQ(result.count, 4);
    EXPECT_EQ(result.entries[0].x2, 3);
    EXPECT_EQ(result.entries[0].y2, 2);
    EXPECT_EQ(result.entries[5].combine, 0);
    EXPECT_TRUE(result.entries[6].enable);
    EXPECT_TRUE(result.IsValid());
}

TEST_F(QEditSplitControlTest, CutAlongTheWholeInnerLine)
{
    TaskWndScheme scheme = TaskWndScheme::Uniform(2, 2);
    scheme.Merge(0, 0, 2, 2);
    Load(scheme);
    Hover(180, 90);  // the dashed inner line
    EXPECT_EQ(m_editor.HighlightCount(), 2);
    Click(180, 90);
    const TaskWndScheme result = Layout();
    EXPECT_EQ(result.count, 2);
    EXPECT_EQ(result.entries[1].x1, 1);
    EXPECT_EQ(result.entries[3].combine, 1);
    EXPECT_TRUE(result.IsValid());
    // Nothing under the mouse: nothing pending.
    Hover(90, 90);
    EXPECT_EQ(m_editor.HighlightCount(), 0);
}

TEST_F(QEditSplitControlTest, RowsAndColumnsAtTheEdges)
{
    TaskWndScheme scheme = TaskWndScheme::Uniform(2, 2);
    scheme.Merge(0, 0, 1, 2);
    Load(scheme);
    m_editor.AddCol();
    TaskWndScheme result = Layout();
    EXPECT_EQ(result.cols, 3);
    EXPECT_EQ(result.count, 5);
    // The third column shifts the numbering: row 1, column 0 was entry 2 and is now 3, still part
    // of the tall window. The three windows from before plus two new cells make 5.
    EXPECT_EQ(result.entries[3].combine, 0);
    EXPECT_EQ(result.entries[0].y2, 2);
    EXPECT_TRUE(result.entries[2].enable);
    EXPECT_TRUE(result.IsValid());

    scheme = TaskWndScheme::Uniform(2, 2);
    scheme.Merge(0, 1, 2, 2);
    Load(scheme);
    m_editor.RemoveRow();
    result = Layout();
    EXPECT_EQ(result.rows, 1);
    EXPECT_EQ(result.count, 2);
    EXPECT_TRUE(result.IsValid());
    m_editor.RemoveRow();
    EXPECT_EQ(m_editor.Rows(), 1);
    for (int i = 0; i < 10; ++i)
        m_editor.AddRow();
    // One row plus ten would be 11, but the rows stop at 8, as RemoveRow above stops at 1.
    EXPECT_EQ(m_editor.Rows(), 8);
    m_editor.RemoveCol();
    EXPECT_EQ(Layout().cols, 1);
    EXPECT_TRUE(Layout().IsValid());
}

TEST_F(QEditSplitControlTest, ThumbnailModeOnlyReportsClicks)
{
    m_editor.SetThumbnailMode(true);
    Load(TaskWndScheme::Uniform(2, 2));
    QSignalSpy clicked(&m_editor, &QEditSplitControl::sgnThumbnailClicked);
    Hover(180, 90);
    EXPECT_EQ(m_editor.HighlightCount(), 0);
    QTest::mouseClick(&m_editor, Qt::LeftButton, Qt::NoModifier, QPoint(180, 90));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(Layout().count, 4);
}

TEST_F(QEditSplitControlTest, HitTestingKeepsItsLinesUntilTheNextRebuild)
{
    Load(TaskWndScheme::Uniform(2, 2));
    m_editor.resize(720, 360);
    // The resize alone leaves this line at 180, so hovering there still hits it; sltFirstShowEvent
    // moves it to 720 / 2 = 360.
    EXPECT_EQ(m_editor.ColPos(1), 180);
    Hover(180, 90);
    EXPECT_EQ(m_editor.HighlightCount(), 1);
    m_editor.sltFirstShowEvent();
    EXPECT_EQ(m_editor.ColPos(1), 360);
}
