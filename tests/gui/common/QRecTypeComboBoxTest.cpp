/*
 * Drives a record-type combo box through its popup list and checks four results of each choice:
 * the row texts, the bit mask, the summary text and the list of type codes. The mode decides which
 * rows are offered, so the tests set a mode first, click a row by its text and then read the box.
 * Most tests click straight on the row widgets. The last one loads the style sheets and finds its
 * targets by screen position, so that geometry and hit testing count too.
 */
#include "GuiTestSupport.h"

#include "gui/common/QCommonCtrl/QRecTypeComboBox.h"
#include "gui/common/QSkinPalette.h"

#include <QApplication>
#include <QFile>

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using GXM::QRecTypeComboBox;
using GXM::QTypeLabel;

// The rows the open popup shows, without the blanks that pad them.
QStringList Rows(QRecTypeComboBox& box)
{
    QStringList rows;
    // A row whose widget is not a QTypeLabel is left out, so a position in the result equals the
    // list row only while each row carries such a label. Click depends on that match.
    for (int n = 0; n < box.TypeList()->count(); ++n)
        if (auto* pLabel = qobject_cast<QTypeLabel*>(box.TypeList()->itemWidget(box.TypeList()->item(n))))
            rows << pLabel->Text().trimmed();
    return rows;
}

// Opens the popup, clicks the row named so and closes it again.
bool Click(QRecTypeComboBox& box, const QString& strRow)
{
    // The rows are read while the popup is open, and both ways out close it again, so the next
    // call starts from a closed popup.
    box.showPopup();
    const int nRow = Rows(box).indexOf(strRow);
    // A text that the current mode does not offer gives false without any click, which the mode
    // switch test uses to show that a row is absent.
    if (nRow < 0) {
        box.hidePopup();
        return false;
    }
    QTest::mouseClick(box.TypeList()->itemWidget(box.TypeList()->item(nRow)), Qt::LeftButton);
    box.hidePopup();
    return true;
}

std::vector<int32_t> Codes(const QRecTypeComboBox& box)
{
    std::vector<int32_t> codes;
    box.GetRecordTypes(codes);
    return codes;
}

// 39 codes from 10 to 48 and then 300. The vectors are compared element by element, so the
// ascending order is part of what is expected.
std::vector<int32_t> OtherCodes()
{
    std::vector<int32_t> codes;
    for (int32_t n = 10; n <= 48; ++n)
        codes.push_back(n);
    codes.push_back(300);
    return codes;
}

TEST(RecTypeComboBox, EachStorageOffersItsOwnRows)
{
    QRecTypeComboBox box;
    box.resize(160, 24);
    box.show();
    box.showPopup();
    EXPECT_EQ(QStringList({"All Record"}), Rows(box)) << "before a mode";
    box.hidePopup();
    box.SetMode(2);
    box.showPopup();
    EXPECT_EQ(QStringList({"All Record", "Alarm Record", "Move Detection"}), Rows(box));
    EXPECT_EQ(-1, box.currentIndex()) << "the open list has no row chosen";
    // The flags are compared as a whole: one more flag beside ItemIsEnabled, such as
    // ItemIsSelectable, fails the check.
    for (int n = 0; n < box.TypeList()->count(); ++n)
        EXPECT_EQ(Qt::ItemIsEnabled, box.TypeList()->item(n)->flags()) << "rows are not selectable";
    box.hidePopup();
    box.SetMode(3);
    box.showPopup();
    EXPECT_EQ(QStringList({"All Record", "Time Record", "Move Detection", "Video Lost", "Video Shelter",
                           "Other Record"}),
              Rows(box));
    QWidget* pPopup = box.TypeList()->window();
    // A window may appear some time after showPopup returns, so the test waits before it measures
    // and grabs the popup.
    ASSERT_TRUE(guitest::WaitFor([&] { return pPopup->isVisible(); }));
    // With a box 160 wide, the popup may be 160 to 479 wide.
    EXPECT_GE(pPopup->width(), box.width());
    EXPECT_LT(pPopup->width(), 3 * box.width()) << "the padded rows do not widen the popup";
    guitest::Grab(pPopup, "record-type-popup");
    box.hidePopup();
    // The combo box itself holds one item, the summary text. The six rows live in TypeList, so
    // count() does not tell how many are offered.
    EXPECT_EQ(1, box.count());
    EXPECT_EQ(QString("All Record"), box.currentText());
}

TEST(RecTypeComboBox, ARowClickSelectsExactlyItsTypes)
{
    // Each row has its own bit and "All Record" has the sum of its mode: 1 + 2 = 3 in mode 2, and
    // 4 + 8 + 16 + 32 + 64 = 124 in mode 3. "Move Detection" is bit 2 in one mode and 8 in the
    // other, yet gives code 3 in both. A full mask gives the single code 0, not a list of all
    // codes.
    const struct {
        int nMode;
        const char* row;
        quint64 nMask;
        const char* summary;
        std::vector<int32_t> codes;
    } cases[] = {
        {2, "All Record", 3, "All Record", {0}},
        {2, "Alarm Record", 1, "Alarm Record", {2}},
        {2, "Move Detection", 2, "Move Detection", {3}},
        {3, "All Record", 124, "All Record", {0}},
        {3, "Time Record", 4, "Time Record", {6}},
        {3, "Move Detection", 8, "Move Detection", {3}},
        {3, "Video Lost", 16, "Video Lost", {4}},
        {3, "Video Shelter", 32, "Video Shelter", {5}},
        {3, "Other Record", 64, "Other Record", OtherCodes()},
    };
    QRecTypeComboBox box;
    box.resize(160, 24);
    box.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nMode) + " " + c.row);
        box.SetMode(c.nMode);
        // Another row first: the click replaces the selection, never adds to it.
        ASSERT_TRUE(Click(box, c.nMode == 2 ? "Alarm Record" : "Time Record"));
        // For "Alarm Record" and "Time Record" this is the second click on the same row, which
        // must leave it chosen and not switch it off.
        ASSERT_TRUE(Click(box, c.row));
        EXPECT_EQ(c.nMask, box.Mask());
        EXPECT_EQ(QString(c.summary), box.currentText());
        EXPECT_EQ(c.codes, Codes(box));
    }
    // The box still holds the choice of the last table entry, "Other Record", so that entry has to
    // stay last.
    EXPECT_EQ(40u, Codes(box).size()) << "10 to 48 and 300";
}

TEST(RecTypeComboBox, AModeSwitchResetsToEveryTypeAndTheSelectionSurvivesThePopup)
{
    QRecTypeComboBox box;
    box.resize(160, 24);
    box.show();
    box.SetMode(3);
    ASSERT_TRUE(Click(box, "Video Lost"));
    box.showPopup();
    box.hidePopup();
    EXPECT_EQ(16u, box.Mask()) << "opening and closing keeps the choice";
    EXPECT_EQ(QString("Video Lost"), box.currentText());
    // 16 has no bit in common with the mask 3 of mode 2, so the old choice cannot carry over and
    // all types of the new mode are set.
    box.SetMode(2);
    EXPECT_EQ(3u, box.Mask());
    EXPECT_EQ(std::vector<int32_t>{0}, Codes(box));
    EXPECT_EQ(QString("All Record"), box.currentText());
    EXPECT_FALSE(Click(box, "Video Lost")) << "a centre type is not a device row";
    box.SetMode(3);
    EXPECT_EQ(124u, box.Mask());
    box.SetMode(5);
    EXPECT_EQ(124u, box.Mask()) << "another mode keeps the mask";
    EXPECT_EQ(5, box.Mode());
}

TEST(RecTypeComboBox, CentreTypeNamesByBit)
{
    // The argument is the bit's position counted from one: mask 64 is 1 << 6 and has the name at
    // 7. Here 0 stands for all types. Position 1 is empty although mask 1 is "Alarm Record" in
    // mode 2, because these names cover the rows of mode 3 alone.
    const std::pair<int, const char*> names[] = {{0, "All Record"},
                                                 {3, "Time Record"},
                                                 {4, "Move Detection"},
                                                 {5, "Video Lost"},
                                                 {6, "Video Shelter"},
                                                 {7, "Other Record"},
                                                 {1, ""},
                                                 {8, ""},
                                                 {-1, ""}};
    for (const auto& name : names)
        EXPECT_EQ(QString(name.second), QRecTypeComboBox::RecordTypeName(name.first)) << name.first;
}

}  // namespace

namespace {

// The operator's way: a click on the box opens its popup, whose rows show
// where the mouse goes; a click on a row there picks it.
TEST(RecTypeComboBox, ThePopupShowsEveryRowAndAClickOnOnePicksIt)
{
    // Styled as the program styles every widget.
    QString strSheet;
    for (const char* pszSheet :
         {"/gui/common/skin/theme/style.qss", "/gui/app/skin/theme/QKVAClient/QKVAClient.qss"}) {
        QFile file(QString(KVA_SOURCE_DIR) + pszSheet);
        if (file.open(QIODevice::ReadOnly))
            strSheet += QString::fromUtf8(file.readAll());
    }
    ASSERT_FALSE(strSheet.isEmpty());
    qApp->setStyleSheet(GXM::QSkinPalette::Fill(strSheet));
    QWidget page;
    page.resize(400, 300);
    auto* pBox = new QRecTypeComboBox(&page);
    pBox->setGeometry(20, 20, 160, 24);
    pBox->SetMode(3);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // A click as the window system delivers it: the press opens the popup
    // over the box, and the release goes to whatever lies under the mouse then.
    const QPoint centre = pBox->mapToGlobal(pBox->rect().center());
    QTest::mousePress(pBox, Qt::LeftButton, {}, pBox->rect().center());
    QListWidget* pList = pBox->TypeList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pList->isVisible(); }, 10000)) << "the popup opens";
    // The receiver is looked up only once the popup is open. If the popup now covers the box, the
    // release lands on one of its rows, with the position converted to that widget.
    if (QWidget* pUnder = QApplication::widgetAt(centre))
        QTest::mouseRelease(pUnder, Qt::LeftButton, {}, pUnder->mapFromGlobal(centre));
    ASSERT_TRUE(pList->isVisible()) << "the release of the opening click picks nothing";
    ASSERT_EQ(6, pList->count());
    // Each row is on screen, inside the popup, one below the other.
    for (int n = 0; n < pList->count(); ++n) {
        QWidget* pRow = pList->itemWidget(pList->item(n));
        ASSERT_NE(nullptr, pRow) << n;
        EXPECT_TRUE(pRow->isVisible()) << n;
        EXPECT_GE(pRow->height(), 20) << n;
        const QRect shown = pList->visualItemRect(pList->item(n));
        // The row must fit the viewport from top to bottom, but sideways only its centre has to be
        // inside, so a row wider than the popup passes.
        EXPECT_TRUE(shown.top() >= 0 && shown.bottom() <= pList->viewport()->height() &&
                    pList->viewport()->rect().contains(shown.center()))
            << "row " << n << " at " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
            << shown.height() << " lies outside the popup of " << pList->viewport()->width() << "x"
            << pList->viewport()->height();
    }
    // "Video Lost" picked where it shows.
    const QRect lost = pList->visualItemRect(pList->item(3));
    const QPoint at = pList->viewport()->mapToGlobal(lost.center());
    // Asking for the widget at the screen position, not for the row's own widget, sends the click
    // to whatever covers the row, and the mask check then shows it.
    QWidget* pHit = QApplication::widgetAt(at);
    ASSERT_NE(nullptr, pHit);
    QTest::mouseClick(pHit, Qt::LeftButton, {}, pHit->mapFromGlobal(at));
    pBox->hidePopup();
    EXPECT_EQ(QRecTypeComboBox::kCenterAll & 16u, pBox->Mask() & 16u);
    EXPECT_EQ(16u, pBox->Mask()) << "Video Lost alone";
    EXPECT_EQ(QString("Video Lost"), pBox->currentText());
    // The sheet applies to the whole application, so it is cleared to keep it off the widgets of
    // later tests.
    qApp->setStyleSheet(QString());
}

}  // namespace
