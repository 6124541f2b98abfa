/*
 * Checks three helpers that make room for captions: one measures the width a widget needs for its
 * text, one widens the widgets of a form to that measure, and one keeps a table's columns as wide
 * as their contents. The tests build small forms by hand, run the helper and compare the geometry
 * with the measure or with plain font metrics, so the expected widths follow the font in use. The
 * form and table tests also check that nothing already wide enough changes.
 */
#include "GuiTestSupport.h"

#include "gui/common/QTextRoom.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionButton>
#include <QTableView>

using GXM::GiveTextsRoom;
using GXM::KeepColumnsToTheirTexts;
using GXM::TextWidthNeeded;

TEST(TextRoom, AButtonPlacedTooNarrowWidensAndItsRowAndFormMoveAlong)
{
    QWidget form;
    form.resize(200, 60);
    auto* pNarrow = new QPushButton(QStringLiteral("A much longer caption than the design"), &form);
    // There is no layout here. The button covers x 10 to 49 and its neighbour starts at 60, so any
    // width above 50 would overlap it.
    pNarrow->setGeometry(10, 10, 40, 24);
    auto* pNext = new QPushButton(QStringLiteral("OK"), &form);
    pNext->setGeometry(60, 10, 40, 24);
    const int nNeed = TextWidthNeeded(pNarrow);
    // This is the premise of the test: if the caption fitted into 40 px, the checks below would
    // prove nothing.
    ASSERT_GT(nNeed, 40);
    EXPECT_GE(nNeed, pNarrow->fontMetrics().horizontalAdvance(pNarrow->text()));

    GiveTextsRoom(&form);
    EXPECT_EQ(nNeed, pNarrow->width());
    EXPECT_EQ(10, pNarrow->x());
    // QRect::right() is x + width - 1, so the + 1 gives the first free pixel.
    EXPECT_GE(pNext->x(), pNarrow->geometry().right() + 1) << "the neighbour moved clear of it";
    EXPECT_GE(form.width(), pNext->geometry().right() + 1) << "the form holds the row";
    const QRect kept = pNext->geometry();
    GiveTextsRoom(&form);
    EXPECT_EQ(kept, pNext->geometry()) << "a second pass changes nothing";
}

TEST(TextRoom, NothingIsMadeNarrowerAndAWideEnoughButtonStays)
{
    QWidget form;
    form.resize(300, 60);
    auto* pWide = new QPushButton(QStringLiteral("OK"), &form);
    pWide->setGeometry(10, 10, 120, 24);
    GiveTextsRoom(&form);
    EXPECT_EQ(QRect(10, 10, 120, 24), pWide->geometry());
    EXPECT_EQ(300, form.width());
}

TEST(TextRoom, ACheckBoxNeedsItsIndicatorBesideItsText)
{
    QCheckBox box(QStringLiteral("Remember the password"));
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    // The left edge of the contents rectangle is the room the indicator and its spacing take in
    // front of the text.
    const QRect contents = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    EXPECT_GE(TextWidthNeeded(&box), box.fontMetrics().horizontalAdvance(box.text()) + contents.left());
}

TEST(TextRoom, AListsColumnsWidenToTheTextsItsRowsBringAndNeverNarrow)
{
    QStandardItemModel model(0, 2);
    QTableView table;
    table.setModel(&model);
    table.horizontalHeader()->setStretchLastSection(true);
    table.setColumnWidth(0, 50);
    table.resize(200, 150);
    // The model is still empty, so the helper has to follow later changes and cannot settle the
    // widths once.
    KeepColumnsToTheirTexts(&table);
    const QString strLong = QStringLiteral("North gate barrier and turnstile, car park level 2");
    model.appendRow({new QStandardItem(strLong), new QStandardItem(QStringLiteral("x"))});
    EXPECT_GE(table.columnWidth(0), table.fontMetrics().horizontalAdvance(strLong));
    const int nWide = table.columnWidth(0);
    model.appendRow({new QStandardItem(QStringLiteral("y")), new QStandardItem(QStringLiteral("z"))});
    EXPECT_EQ(nWide, table.columnWidth(0)) << "a short row narrows nothing";
    // Changing an existing item reports changed data and not a new row, so both kinds of change
    // have to widen a column.
    model.item(1, 1)->setText(strLong + strLong);
    EXPECT_GE(table.columnWidth(1), table.fontMetrics().horizontalAdvance(strLong + strLong))
        << "the stretched last column takes the width of a longer text";
    EXPECT_FALSE(table.horizontalHeader()->stretchLastSection());
}

TEST(TextRoom, ACaptionInAnyScriptIsATextAndASignNeedsItsInkInsideThePadding)
{
    QPushButton chinese(QString::fromUtf8("取消"));
    chinese.setStyleSheet(QStringLiteral("QPushButton{padding:0 11px;}"));
    chinese.setFixedWidth(30);
    EXPECT_GE(TextWidthNeeded(&chinese), chinese.fontMetrics().horizontalAdvance(chinese.text()) + 22);
    // The sheet clips a sign to the room inside its padding, as it clips a text: a "+" in a
    // 21 px button padded 10 px either side shows as its upright stroke.
    QPushButton sign(QStringLiteral("+"));
    // Padding and border take 2 x (10 + 1) = 22 px, one more than the fixed width of 21.
    sign.setStyleSheet(QStringLiteral("QPushButton{padding:0 10px; border:1px solid gray;}"));
    sign.setFixedWidth(21);
    // The tight rectangle covers only the drawn strokes, while the advance used below adds the
    // blank space at their sides. The need must lie between the two.
    const int nInk = sign.fontMetrics().tightBoundingRect(sign.text()).width();
    EXPECT_GE(TextWidthNeeded(&sign), nInk + 22);
    EXPECT_LT(TextWidthNeeded(&sign), sign.fontMetrics().horizontalAdvance(sign.text()) + 22)
        << "only its ink has to show";
}

TEST(TextRoom, APictureLabelHoldingALayoutHasItsButtonsFitted)
{
    QWidget form;
    form.resize(300, 200);
    auto* pPad = new QLabel(&form);
    pPad->setGeometry(10, 10, 201, 161);
    auto* pGrid = new QGridLayout(pPad);
    auto* pEnter = new QPushButton(QString::fromUtf8("确定一下"), pPad);
    pEnter->setFixedSize(20, 20);
    pGrid->addWidget(pEnter, 0, 0, Qt::AlignCenter);
    GiveTextsRoom(&form);
    // The layout decides the button's width, so the room has to come through the minimum; a plain
    // resize would not survive the next layout pass.
    EXPECT_GE(pEnter->minimumWidth(), TextWidthNeeded(pEnter));
    EXPECT_GT(pEnter->minimumWidth(), 20);
}
