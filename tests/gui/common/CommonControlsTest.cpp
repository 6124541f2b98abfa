/*
 * Drives the common widgets through real or hand-made events and checks signals, geometry and
 * text. Most expected numbers are pixel positions worked out from sizes the test sets itself,
 * while text limits are measured with the widget's own font so that they hold whatever font is
 * present. Two small subclasses open up protected parts of the button bar and record the calls
 * that reach a right-click action.
 */
#include "GuiTestSupport.h"

#include "gui/common/QCommonCtrl/QBtnMgr.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/QCommonCtrl/QComboListView.h"
#include "gui/common/QCommonCtrl/QPushButtonEx.h"
#include "gui/common/QCommonCtrl/QResizeHeaderView.h"
#include "gui/common/QCommonCtrl/QSkinCombox.h"
#include "gui/common/QCommonCtrl/QSliderXUnderLine.h"
#include "gui/common/QCommonCtrl/QWndRClickAction.h"
#include "gui/common/QCommonCtrl/QZRLineEdit.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace GXM;

namespace {
// A bar with three plain buttons, enough to test the base class's layout. The constructor calls
// InitBtns itself because a virtual call made from the base constructor would not reach this
// override.
class TestBar : public QBtnMgr {
public:
    explicit TestBar(QWidget* pParent = nullptr) : QBtnMgr(pParent) { InitBtns(); }
    void InitBtns() override
    {
        for (int i = 0; i < 3; ++i) {
            auto* pButton = new QToolButton(this);
            // The fixed size of 20 is what the expected positions in the layout test are computed
            // from.
            pButton->setFixedSize(20, 20);
            m_vecBtns.push_back(pButton);
        }
    }
    void UpdateBtns() override {}
    void LoadStyle() override {}
    QWidget* Button(int i) const { return m_vecBtns[i]; }
    void Layout() { AdjustBtnPos(); }
};

// Records the arguments of each call. It declares no meta-object of its own, so a connection by
// name finds the slot in the base class and the virtual call ends up here.
class TestAction : public QWndRClickAction {
public:
    using QWndRClickAction::QWndRClickAction;
    int DoAction(int nIndex, int x, int y) override
    {
        m_calls.append({nIndex, x, y});
        // An arbitrary value that the test can recognise when the call is made by name.
        return 7;
    }
    QList<QList<int>> m_calls;
};
}  // namespace

TEST(QCheckBoxHeaderTest, ClicksToggleOrReport)
{
    QTableView table;
    QStandardItemModel model(2, 6);
    table.setModel(&model);
    auto* pHeader = new QCheckBoxHeader(Qt::Horizontal, &table);
    table.setHorizontalHeader(pHeader);
    table.resize(600, 200);
    table.show();
    QSignalSpy all(pHeader, &QCheckBoxHeader::checkAllRows);
    // Emitting the header's signal directly stands in for a mouse click on the section, so no
    // pixel position is needed.
    pHeader->sectionClicked(0);
    pHeader->sectionClicked(0);
    ASSERT_EQ(all.count(), 2);
    EXPECT_TRUE(all.at(0).at(1).toBool());
    EXPECT_FALSE(all.at(1).at(1).toBool());
    // Unlike section 0, section 2 reports its present state and does not flip it: false at first,
    // then true once the state was set from outside.
    pHeader->sectionClicked(2);
    EXPECT_FALSE(all.last().at(1).toBool());
    pHeader->SetSectionChecked(2, true);
    pHeader->sectionClicked(2);
    EXPECT_TRUE(all.last().at(1).toBool());
    EXPECT_EQ(pHeader->SectionState(2), QStyle::State_On);  // never changed by a click
    pHeader->sectionClicked(5);
    // Two reports came from section 0 and two from section 2; the click on section 5 added none.
    EXPECT_EQ(all.count(), 4);
    // A list confines the boxes to the sections it names, so section 0 loses its box. An empty
    // list lifts that limit.
    pHeader->SetCheckSections({5});
    EXPECT_FALSE(pHeader->HasCheckBox(0));
    pHeader->SetCheckSections({});
    EXPECT_TRUE(pHeader->HasCheckBox(5));
    EXPECT_FALSE(guitest::Grab(&table, "checkbox-header").isNull());
}

TEST(QBtnMgrTest, LayoutTitleAndConfig)
{
    guitest::ProgramDir dir(false);
    TestBar bar;
    bar.resize(200, 30);
    bar.show();
    bar.Layout();
    // Buttons are placed from the right edge with a margin of 5: 200 - 20 - 5 = 175, and each
    // further one sits 25 to the left.
    EXPECT_EQ(bar.Button(0)->x(), 175);
    EXPECT_EQ(bar.Button(1)->x(), 150);
    EXPECT_EQ(bar.Button(2)->x(), 125);
    // Both corners are inclusive, so the label is 125 wide and 20 high. The bar itself shrinks
    // from 30 to the button height of 20.
    EXPECT_EQ(bar.TitleLabel()->geometry(), QRect(QPoint(3, 0), QPoint(127, 19)));
    EXPECT_EQ(bar.height(), 20);
    bar.ShowBtn(1, false);
    bar.SetMode(true);
    // In this mode the row starts at the left. The first button spans 5 to 25 and the last starts
    // at 45, which leaves a gap one button wide where the hidden one is.
    EXPECT_EQ(bar.Button(0)->x(), 5);
    EXPECT_EQ(bar.Button(2)->x(), 45);
    // With three buttons, index 3 is the first one past the end; it gives the same error code as a
    // null owner.
    EXPECT_EQ(bar.SetBtnIcon(3, QIcon()), -7001);
    EXPECT_EQ(bar.SetOwner(nullptr), -7001);
    bar.DisableAllBtns();
    EXPECT_FALSE(bar.Button(0)->isEnabled());

    bar.SetMode(false);
    bar.TitleLabel()->resize(60, 20);
    const QFontMetrics fm(bar.TitleLabel()->font());
    QString strTitle = "a";
    // Grows the title to the longest run of "a" that still fits 60 pixels, so one more letter is
    // sure to overflow in the font at hand.
    while (fm.boundingRect(strTitle + "a").width() <= 60)
        strTitle += "a";
    EXPECT_EQ(bar.SetTitle(strTitle), 0);
    EXPECT_EQ(bar.TitleLabel()->text(), strTitle);
    const QString strLonger = strTitle + "a";  // its last character does not fit
    bar.SetTitle(strLonger);
    // Four characters give way to three dots: a title of 10 letters would become its first 6
    // followed by "...".
    EXPECT_EQ(bar.TitleLabel()->text(), strLonger.left(strLonger.length() - 4) + "...");
    bar.TitleLabel()->resize(1, 20);
    bar.SetTitle("abcdef");
    EXPECT_EQ(bar.TitleLabel()->text(), "");

    EXPECT_EQ(QBtnMgr::ParseColor("ff0000"), QColor(255, 0, 0));
    EXPECT_FALSE(QBtnMgr::ParseColor("").isValid());
    // Seven hex digits make 0x1000000, one above the largest colour 0xffffff, and give an invalid
    // colour. Text that is not hex gives black instead.
    EXPECT_FALSE(QBtnMgr::ParseColor("1000000").isValid());
    EXPECT_EQ(QBtnMgr::ParseColor("zz"), QColor(0, 0, 0));
    dir.WriteFile("QBtnMgr.xml",
                  "<QBtnMgr><LabelTextColor>00ff00</LabelTextColor><X/>"
                  "<LabelTextColor>ff0000</LabelTextColor></QBtnMgr>");
    // The file has to exist before this bar is built, since nothing here loads it explicitly. Of
    // the two colours the later one wins, and the unknown element between them is passed over.
    TestBar configured;
    EXPECT_EQ(configured.LabelTextColor(), QColor(255, 0, 0));
    EXPECT_EQ(configured.LoadConfig(dir.File("none.xml")), -1);
}

TEST(QWndRClickActionTest, GridRightClicksReachTheAction)
{
    guitest::ProgramDir dir(false);
    QSmartWnd grid;
    grid.resize(400, 300);
    grid.show();
    ASSERT_EQ(grid.SetSplitNum(4, true), 0);
    TestAction action;
    action.SetContext(42);
    // Signal and slot are matched by their text at run time, so a changed name or parameter list
    // would still compile and just fail to connect.
    QObject::connect(&grid, SIGNAL(sgnRClick(int, int, int)), &action, SLOT(DoAction(int, int, int)));
    QTest::mouseClick(grid.Cell(3), Qt::RightButton, Qt::NoModifier, QPoint(10, 12));
    ASSERT_EQ(action.m_calls.size(), 1);
    // The action gets the cell's index and then the click position inside that cell, not inside
    // the grid.
    EXPECT_EQ(action.m_calls[0], (QList<int>{3, 10, 12}));
    int nResult = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(&action, "DoAction", Q_RETURN_ARG(int, nResult), Q_ARG(int, 1),
                                          Q_ARG(int, 2), Q_ARG(int, 3)));
    EXPECT_EQ(nResult, 7);
}

TEST(QSliderXTest, ClickToValueAndTicks)
{
    guitest::ProgramDir dir;
    QSliderXUnderLine slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 10);
    slider.resize(220, 30);
    slider.show();
    // Pixel 219 is the last one of a slider 220 wide and must reach the maximum; inverting the
    // appearance swaps the two ends.
    EXPECT_EQ(slider.PixelToValue(219, 15), 10);
    EXPECT_EQ(slider.PixelToValue(0, 15), 0);
    slider.setInvertedAppearance(true);
    EXPECT_EQ(slider.PixelToValue(219, 15), 0);
    EXPECT_EQ(slider.PixelToValue(0, 15), 10);
    slider.setInvertedAppearance(false);
    slider.setValue(5);
    QStyleOptionSlider option;
    const QRect handle =
        slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    Q_UNUSED(handle);
    const int nMiddle = slider.PixelToValue(110, 15);
    // Pixel 110 is the middle of the groove's widget; one step of tolerance allows for the style's
    // handle width.
    EXPECT_NEAR(nMiddle, 5, 1);
    slider.setRange(0, 4);
    EXPECT_LT(slider.TickRect(0).x(), slider.TickRect(1).x());
    EXPECT_EQ(slider.TickRect(0).size(), QSize(1, 4));
    // A tick is 1 wide and 4 high and stands on the widget's last pixel row, which is 29 at a
    // height of 30.
    EXPECT_EQ(slider.TickRect(0).bottom(), slider.height() - 1);
}

TEST(QResizeHeaderViewTest, RecordedSizesApplyAtTheFirstShow)
{
    QTableView table;
    QStandardItemModel model(1, 5);
    table.setModel(&model);
    auto* pHeader = new QResizeHeaderView(Qt::Horizontal, &table);
    table.setHorizontalHeader(pHeader);
    // Sizes set before the header is shown are recorded for the first show. The negative size
    // reported below must leave no record.
    pHeader->resizeSection(2, 120);
    pHeader->sltSectionResized(3, 10, -5);
    EXPECT_EQ(pHeader->RecordedSize(3), 0);
    table.resize(700, 200);
    table.show();
    EXPECT_EQ(pHeader->sectionSize(2), 120);
    pHeader->resizeSection(2, 80);
    table.hide();
    // Calling the slot directly reports 150 without resizing the section, so the width could
    // become 150 only if the second show applied records again.
    pHeader->sltSectionResized(2, 80, 150);
    table.show();
    EXPECT_EQ(pHeader->sectionSize(2), 80);  // not applied again
}

TEST(QSkinComboxTest, KeysStatesAndPopupWidth)
{
    QSkinCombox combo;
    combo.resize(80, 24);
    combo.addItems({"a", "b", "a rather long entry for this box"});
    combo.show();
    combo.setFocus();
    combo.setCurrentIndex(0);
    QTest::keyClick(&combo, Qt::Key_B);
    // A plain combo box would jump to "b" on this key; here letters leave the selection alone,
    // while the arrow key moves it.
    EXPECT_EQ(combo.currentIndex(), 0);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 1);
    bool bWidened = false;
    const int nWidth = combo.PopupWidth(&bWidened);
    EXPECT_TRUE(bWidened);
    // The longest entry is wider than the 80 pixel box, so the popup takes the width of that text
    // plus 10.
    EXPECT_EQ(nWidth, combo.fontMetrics().horizontalAdvance("a rather long entry for this box") + 10);
    // Three entries with two visible call for a scroll bar, and its width is added to the popup.
    combo.setMaxVisibleItems(2);
    combo.view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EXPECT_GT(combo.PopupWidth(), nWidth);
    QTest::mousePress(&combo, Qt::LeftButton);
    // State 2 holds while the popup opened by the press is up, and closing it goes back to 0.
    EXPECT_EQ(combo.State(), 2);
    combo.hidePopup();
    EXPECT_EQ(combo.State(), 0);
}

TEST(QPushButtonExTest, ExtraSignals)
{
    QPushButtonEx button;
    button.resize(40, 20);
    button.show();
    QSignalSpy left(&button, &QPushButtonEx::sgnLBtnClick);
    QSignalSpy release(&button, &QPushButtonEx::sgnBtnRelease);
    QSignalSpy hover(&button, &QPushButtonEx::sgnHideHoverTime);
    QTest::mousePress(&button, Qt::RightButton);
    QTest::mouseRelease(&button, Qt::RightButton);
    // The right button produces the release signal but not the left-click one.
    EXPECT_EQ(left.count(), 0);
    EXPECT_EQ(release.count(), 1);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(left.count(), 1);
    // The move event is built by hand with no button pressed, and sending it twice must give two
    // signals.
    QMouseEvent move(QEvent::MouseMove, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &move);
    QCoreApplication::sendEvent(&button, &move);
    EXPECT_EQ(hover.count(), 2);
}

TEST(QZRLineEditTest, ElidedTextKeepsTheFullOne)
{
    QZRLineEdit edit;
    edit.resize(80, 24);
    edit.SetTextElided("short", true);
    EXPECT_EQ(edit.text(), "short");
    EXPECT_TRUE(edit.toolTip().isEmpty());
    EXPECT_EQ(edit.GetFullText(), "short");
    const QString strLong = "a device name far too long for this edit";
    edit.SetTextElided(strLong, true);
    // The shown text is shortened, but the full one stays available for callers that need the real
    // name.
    EXPECT_TRUE(edit.text().contains("..."));
    EXPECT_EQ(edit.GetFullText(), strLong);
    edit.SetTextElided(strLong, false);
    EXPECT_EQ(edit.text(), strLong);
}

TEST(QComboListViewTest, ToolTipOnlyForTextsThatDoNotFit)
{
    QComboListView view;
    view.resize(120, 100);
    view.show();
    const int nAvailable = view.contentsRect().width();
    QString strText = "x";
    // Stops at the longest text that fits with a margin of 5. The check below adds two letters,
    // not one, to stay clear of the exact limit.
    while (view.fontMetrics().horizontalAdvance(strText + "x") + 5 < nAvailable)
        strText += "x";
    EXPECT_FALSE(view.NeedsToolTip(strText));
    EXPECT_TRUE(view.NeedsToolTip(strText + "xx"));
}
