/*
 * Checks the geometry, painting and mouse handling of several small controls: a thumbnail strip
 * and its scrolling container, a split button, an eliding label and a bar showing the time
 * sections of a day. Sizes are fixed in pixels so that positions can be worked out by hand and
 * compared exactly. Where the look matters, the tests read pixels from a grabbed image or from the
 * bar's back buffer. Mouse moves and wheel turns are sent straight to the widget, so their effect
 * can be checked on the next line.
 */
#include "GuiTestSupport.h"

#include "gui/common/QCommonCtrl/QAbsoluteTimeCtrl.h"
#include "gui/common/QCommonCtrl/QThumbContainer.h"
#include "gui/common/QCommonCtrl/QThumbWidget.h"
#include "gui/common/QCommonCtrl/QTimeBarHoverWidget.h"
#include "gui/common/QCommonCtrl/QZRLabel.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/smartwnd/QEditSplitControl.h"
#include "gui/common/smartwnd/QThumbSplitButton.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace GXM;

namespace {
QWidget* Item(int w = 50, int h = 40)
{
    auto* pItem = new QWidget;
    pItem->resize(w, h);
    return pItem;
}

// Delivers the move synchronously and with no button held, so neither a real pointer nor mouse
// tracking is needed.
void Hover(QWidget* pWidget, const QPoint& pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, pWidget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &move);
}
}  // namespace

TEST(QThumbWidgetTest, PinnedFirstItemAndSwaps)
{
    // Declared before the strip and so destroyed after it, as the strip refers to it.
    QWidget container;
    container.resize(400, 100);
    QThumbWidget strip(nullptr, 1);
    strip.SetContainer(&container);
    QWidget* pFirst = Item();
    strip.AddItem(pFirst);
    QWidget* pA = Item();
    QWidget* pB = Item();
    strip.AddItem(pA);
    strip.AddItem(pB);  // inserted right behind the pinned first item
    EXPECT_EQ(strip.ItemAt(0), pFirst);
    EXPECT_EQ(strip.ItemAt(1), pB);
    EXPECT_EQ(strip.ItemAt(2), pA);
    EXPECT_EQ(strip.ItemAt(3), nullptr);
    // A seventh item would need 7 x 60 - 10 = 410 px. With six of 50 px the gap is 85 / 5 = 17,
    // which puts the second item at x = 50 + 17 = 67.
    EXPECT_EQ(strip.ItemsPerRow(), 6);  // 6 x 60 - 10 <= 400
    // One row: gap (400 - 300 - 15) / 5 = 17; top (100 - 40) / 2.
    EXPECT_EQ(pB->pos(), QPoint(67, 30));
    QSignalSpy finished(&strip, &QThumbWidget::sgnDragFinish);
    // A refused swap sends no sgnDragFinish either: the count checked below is 1 after both calls.
    EXPECT_FALSE(strip.DropSwap(0, 1));  // the pinned item stays first
    EXPECT_TRUE(strip.DropSwap(1, 2));
    EXPECT_EQ(strip.ItemAt(1), pA);
    EXPECT_EQ(pA->pos(), QPoint(67, 30));
    ASSERT_EQ(finished.count(), 1);
    // Clearing spares the pinned item, so the strip is not empty afterwards.
    strip.Clear(true);
    EXPECT_EQ(strip.Count(), 1);
    EXPECT_EQ(strip.ItemAt(0), pFirst);
}

TEST(QThumbWidgetTest, WrappedRows)
{
    QWidget container;
    container.resize(200, 300);
    QThumbWidget strip(nullptr, 2);
    strip.m_bPinnedFirst = false;
    strip.SetContainer(&container);
    for (int i = 0; i < 5; ++i)
        strip.AddItem(Item(50, 40));
    // n = 3 per row; gap (200 - 150 - 15) / 2 = 17; the fourth item starts the second row.
    EXPECT_EQ(strip.ItemAt(2)->pos(), QPoint(134, 0));
    // Three items need 170 px and four would need 230, so the row breaks after the third. The gap
    // 35 / 2 is cut to 17, giving the third item x = 2 x 67 = 134. The second row starts at 40 +
    // 10 = 50.
    EXPECT_EQ(strip.ItemAt(3)->pos(), QPoint(0, 50));
    // The width is the container's 200 less 15, and the height is two rows of 40 with 10 between
    // them.
    EXPECT_EQ(strip.size(), QSize(185, 90));
}

// The split button's two looks: its own fill, the count's colour and the
// miniature's fill and lines all change with the check; the children keep
// their places whatever the button's size.
TEST(QThumbSplitButtonTest, CheckedLookAndFixedPlaces)
{
    QThumbSplitButton button;
    button.SetScheme(TaskWndScheme::Uniform(2, 2));
    button.SetWndCount(4);
    button.resize(300, 60);
    button.show();
    // The pixel loops below scan exactly this rectangle, x 15 to 44 and y 5 to 28, so they have to
    // change along with it.
    EXPECT_EQ(button.Picture()->geometry(), QRect(15, 5, 30, 24));
    QWidget* pCount = button.findChild<QWidget*>(QStringLiteral("m_labelCount"));
    ASSERT_NE(pCount, nullptr);
    EXPECT_EQ(pCount->geometry().topLeft(), QPoint(110, 5));
    EXPECT_EQ(pCount->height(), 24);
    EXPECT_GE(pCount->width(), 15);
    button.SetWndCount(64);
    EXPECT_GE(pCount->width(), pCount->fontMetrics().boundingRect("64").width()) << "the number fits";

    // Pixels of the picture: the commonest is its fill, the lines are there too.
    const auto pictureHas = [&](const QImage& shot, const QColor& colour) {
        int n = 0;
        for (int y = 5; y < 29; ++y)
            for (int x = 15; x < 45; ++x)
                n += QColor(shot.pixel(x, y)) == colour;
        return n;
    };
    // Holds the palette roles expected in one state. Checking does more than recolour the button:
    // the accent moves from nowhere to the button and the miniature's lines, while the miniature's
    // fill takes the text colour.
    struct Look {
        bool bChecked;
        QSkinPalette::Role button, fill, line, count;
    };
    for (const Look& look :
         {Look{true, QSkinPalette::Accent, QSkinPalette::Text, QSkinPalette::Accent, QSkinPalette::OnAccent},
          Look{false, QSkinPalette::Panel, QSkinPalette::SecondaryText, QSkinPalette::Text,
               QSkinPalette::Text}}) {
        SCOPED_TRACE(look.bChecked ? "checked" : "not checked");
        button.SetChecked(look.bChecked);
        EXPECT_EQ(button.IsChecked(), look.bChecked);
        const QImage shot = guitest::Grab(&button, look.bChecked ? "split-button-checked" : "split-button");
        EXPECT_EQ(QColor(shot.pixel(2, 2)), QSkinPalette::Color(look.button));
        EXPECT_EQ(QColor(shot.pixel(299, 59)), QSkinPalette::Color(look.button)) << "the outline";
        // More than half of the picture's 720 pixels, that is over 360, must have exactly the fill
        // colour. The lines are thin, so for them a little over ten matching pixels is enough.
        EXPECT_GT(pictureHas(shot, QSkinPalette::Color(look.fill)), 30 * 24 / 2);
        EXPECT_GT(pictureHas(shot, QSkinPalette::Color(look.line)), 10);
        EXPECT_EQ(button.CountColour(), QSkinPalette::Color(look.count));
    }
}

TEST(QThumbContainerTest, ModesWheelAndItems)
{
    QThumbContainer container(nullptr, 1);
    container.resize(300, 120);
    container.show();
    container.SetScrollMode(3);
    EXPECT_EQ(container.ScrollMode(), 1);
    // The scroll area is 15 px smaller than the container in both directions.
    EXPECT_EQ(container.ScrollArea()->size(), QSize(285, 105));
    container.SetItemEditable(false);
    // Twelve items of 60 px need at least 720 px, far more than the 285 visible, so the bar has a
    // range in which to move.
    for (int i = 0; i < 12; ++i)
        container.AddItem(Item(60, 60));
    EXPECT_EQ(container.GetItemCount(), 12);
    QScrollBar* pBar = container.ScrollArea()->horizontalScrollBar();
    pBar->setValue(100);
    for (int nDelta : {-120, 7}) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(container.mapToGlobal(QPoint(10, 10))), QPoint(),
                          QPoint(0, nDelta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&container, &wheel);
    }
    // Only the sum of both wheel turns is checked: from 100 to 130.
    EXPECT_EQ(pBar->value(), 130);
    QWidget* pItem = container.GetThumbItem(3);
    EXPECT_EQ(container.IndexOfItem(pItem), 3);
    container.RemoveItem(pItem);
    EXPECT_EQ(container.GetItemCount(), 11);
    // Unlike the strip with its pinned item above, nothing remains here.
    container.ClearItems(true);
    EXPECT_EQ(container.GetItemCount(), 0);
}

TEST(QZRLabelTest, ElidesAndRestoresOnResize)
{
    QZRLabel label;
    label.resize(100, 20);
    label.show();
    const QString strText = "a long camera name at the north gate of the second yard";
    label.SetTextElided(strText);
    EXPECT_TRUE(label.text().contains("..."));
    EXPECT_EQ(label.toolTip(), strText);
    // Wide enough for the whole text plus 10 px. The label must keep the full text apart from
    // text(), which holds the shortened one at this point, or it could not restore it.
    label.resize(label.fontMetrics().horizontalAdvance(strText) + 10, 20);
    EXPECT_EQ(label.text(), strText);
    EXPECT_TRUE(label.toolTip().isEmpty());
    label.SetTextElided("fits");
    EXPECT_TRUE(label.toolTip().isEmpty());
}

TEST(QAbsoluteTimeCtrlTest, GeometryOfBarsAndSections)
{
    QAbsoluteTimeCtrl bar;
    bar.resize(730, 200);
    bar.show();
    bar.SetRowCount(1, false);
    EXPECT_EQ(bar.RowRect(0), QRect(30, 30, 670, 20));
    // The bar has 670 px for 86400 seconds, starting at x = 30. 08:00 is a third of the day, 30 +
    // 223 = 253; 12:00 is half, 30 + 335 = 365, and as the right edge is inclusive the block ends
    // at 364.
    EXPECT_EQ(bar.SectionRect(0, {8 * 3600, 12 * 3600, 1}), QRect(QPoint(253, 30), QPoint(364, 49)));
    bar.SetRowCount(7, true);
    // The width is cut to a multiple of seven: 640 / 7 gives 91, so 637 px. Without the flag the
    // 30 px are not taken off, and 670 / 7 gives 95, hence the 665 below.
    EXPECT_EQ(bar.RowRect(6).width(), 7 * ((730 - 60 - 30) / 7));
    bar.SetRowCount(8, false);
    EXPECT_TRUE(bar.RowRect(6).isValid());  // eight rows are not accepted
    bar.SetRowCount(7, false);
    EXPECT_EQ(bar.RowRect(6).width(), 665);
    EXPECT_TRUE(bar.RowRect(7).isEmpty());
}

TEST(QAbsoluteTimeCtrlTest, HoverHighlightsEveryBlockOfTheTask)
{
    QAbsoluteTimeCtrl bar;
    bar.resize(730, 100);
    bar.show();
    bar.SetRowCount(1, false);
    bar.ClearSections();
    bar.SetSections(0, {{3600, 7200, 5}, {10800, 14400, 6}});
    bar.SetSections(
        0, {{20000, 30000, 5}, {50000, 40000, 9}});  // the second call adds; end before begin skipped
    // Two sections from the first call and one from the second; the reversed one is not stored.
    EXPECT_EQ(bar.GetSections(0).size(), 3);
    QSignalSpy hover(&bar, &QAbsoluteTimeCtrl::sgnMouseHover);
    const QRect first = bar.SectionRect(0, {3600, 7200, 5});
    const QRect other = bar.SectionRect(0, {20000, 30000, 5});
    const QRect six = bar.SectionRect(0, {10800, 14400, 6});
    Hover(&bar, first.center());
    ASSERT_EQ(hover.count(), 1);
    EXPECT_EQ(hover.at(0).at(0).toInt(), 5);
    QImage buffer = bar.BackBuffer().toImage();
    // The pointer is over the first block, yet the later block of task 5 is highlighted too, while
    // task 6 keeps the normal colour.
    EXPECT_EQ(QColor(buffer.pixel(other.center())), QColor(42, 198, 198));
    EXPECT_EQ(QColor(buffer.pixel(six.center())), QColor(240, 240, 240));
    guitest::Grab(&bar, "day-time-bar");
    // The last section ends at 30000 seconds, so the right end of the bar holds none and the
    // signal reports -1 as the task.
    Hover(&bar, QPoint(bar.RowRect(0).right() - 3, first.center().y()));  // an empty part of the bar
    EXPECT_EQ(hover.last().at(0).toInt(), -1);
    // toImage gives a snapshot, so the buffer has to be read again after each hover.
    buffer = bar.BackBuffer().toImage();
    EXPECT_EQ(QColor(buffer.pixel(other.center())), QColor(240, 240, 240));
    Hover(&bar, QPoint(100, 90));  // below the last bar: the hover row stays
    EXPECT_EQ(bar.HoverRow(), 0);
}

TEST(QAbsoluteTimeCtrlTest, HoverWindowIsPlacedInsideTheControl)
{
    QWidget page;
    page.resize(800, 300);
    auto* pBar = new QAbsoluteTimeCtrl(&page);
    pBar->resize(730, 100);
    page.show();
    EXPECT_EQ(pBar->GetHoverItem(), nullptr);
    QWidget* pThumb = Item(100, 60);
    pBar->ShowHoverTip(true, 5, 40, pThumb, true);
    ASSERT_NE(pBar->HoverWidget(), nullptr);
    // The window is 40 px wider and 20 px higher than the 100 x 60 item. It starts at x = 0
    // although 5 was passed, and keeps the given 40 as its top.
    EXPECT_EQ(pBar->HoverWidget()->geometry(), QRect(0, 40, 140, 80));
    EXPECT_EQ(pBar->GetHoverItem(), pThumb);
    pBar->ShowHoverTip(false, 0, 0, nullptr, false);
    // Hiding keeps the window itself, which is still dereferenced here, but lets go of the item it
    // showed.
    EXPECT_FALSE(pBar->HoverWidget()->isVisible());
    EXPECT_EQ(pBar->GetHoverItem(), nullptr);
}
