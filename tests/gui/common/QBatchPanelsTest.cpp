// The editors' shared batch panels: the stay and stream answers as tables over
// the two ranges and item lists the editors give, and the panels' frame.
#include "GuiTestSupport.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QBatchPanels.h"
#include "gui/support/TestPageServices.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace GXM;

namespace {

// Two different texts, so that the question a panel asks shows which of its rules the entry broke.
const char kDigits[] = "not digits";
const char kRange[] = "out of range";

BatchPanelLook Look(const char* pszName, bool bFixed, const char* pszGround)
{
    BatchPanelLook look;
    look.strObjectName = QLatin1String(pszName);
    // No skin goes by this name, so the panels come up without a sheet; the background check
    // further down relies on it.
    look.strSkinFolder = QStringLiteral("NoSuchSkin");
    look.size = QSize(200, 80);
    look.bFixedSize = bFixed;
    // Becomes the object name of a child widget, by which the last panel test finds it. The stream
    // panel passes an empty name.
    look.strContentName = QLatin1String(pszGround);
    look.strOk = QStringLiteral("Sure");
    look.strCancel = QStringLiteral("Cancel");
    return look;
}

// Gives the limits from outside, so one class can be tested with the range of either editor. The
// "s" is the unit shown in the panel's label, and the two texts are what it asks on a wrong entry.
class StayPanel : public QBatchStayPanel {
public:
    StayPanel(QWidget* pParent, int nMin, int nMax)
        : QBatchStayPanel(pParent, Look("StayPanel", true, "widget"),
                          Rules{nMin, nMax, QStringLiteral("s"), kDigits, kRange})
    {
    }
};

class StreamPanel : public QBatchStreamPanel {
public:
    // The items are taken by value and moved on, so a test can reuse its own list after the panel
    // is made.
    StreamPanel(QWidget* pParent, Items items)
        : QBatchStreamPanel(pParent, Look("StreamPanel", false, ""), std::move(items))
    {
    }
};

class DeletePanel : public QBatchDeletePanel {
public:
    explicit DeletePanel(QWidget* pParent)
        : QBatchDeletePanel(pParent, Look("DeletePanel", true, "widget"), QStringLiteral("Delete all"))
    {
    }
};

struct StayCase {
    int nMax;  // the tour's twelve hours or the wall's 65535 s; 10 s at the least for both
    const char* text;
    StayFault fault;
    int nSeconds;  // when taken
};

TEST(QBatchPanels, TheStayPanelAnswersTheSecondsOrTheLimitItsTextBroke)
{
    // Both limits belong to the range: 10 and 43200 are taken, 9 and 43201 are not. "015" reads as
    // 15. An empty text and digits beyond the range of an int both answer TooShort. A blank, a
    // sign or a point makes the text NotDigits, and so do U+0661 and U+0665, Arabic-Indic digits
    // that Unicode counts as digits but the panel does not.
    const StayCase cases[] = {
        {43200, "10", StayFault::None, 10},
        {43200, "43200", StayFault::None, 43200},
        {43200, "015", StayFault::None, 15},
        {43200, "9", StayFault::TooShort, 0},
        {43200, "43201", StayFault::TooLong, 0},
        {43200, "", StayFault::TooShort, 0},
        {43200, "1a", StayFault::NotDigits, 0},
        {43200, " 15", StayFault::NotDigits, 0},
        {43200, "-5", StayFault::NotDigits, 0},
        {43200, "99999999999", StayFault::TooShort, 0},
        {65535, "65535", StayFault::None, 65535},
        {65535, "65536", StayFault::TooLong, 0},
        {65535, "1.5", StayFault::NotDigits, 0},
        {65535, "abc", StayFault::NotDigits, 0},
        {65535, "\u0661\u0665", StayFault::NotDigits, 0},
    };
    QWidget editor;
    auto pServices = guitest::TestPageServices::Make();
    // Attached to the editor before any panel exists; the panels' questions then land in
    // pServices, where the test counts them.
    AttachPageServices(&editor, pServices);
    // A child counts as visible only while its ancestors are, so without this the isVisible()
    // checks on the panels would fail.
    editor.show();
    for (const StayCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " up to " + std::to_string(c.nMax));
        // A new panel for each case, so the field starts at 15 again and no earlier text carries
        // over.
        StayPanel panel(&editor, 10, c.nMax);
        auto* pField = panel.findChild<QLineEdit*>(QStringLiteral("m_stayTimeEdit"));
        ASSERT_NE(nullptr, pField);
        EXPECT_EQ("15", pField->text());
        panel.show();
        QSignalSpy finished(&panel, &QBatchStayPanel::SetFinished);
        // The questions of all cases pile up in the one service, so each case compares with the
        // count it started from.
        const int nAsked = pServices->Questions().size();
        pField->setText(QString::fromUtf8(c.text));
        // Reading the answer asks nothing by itself: after this call and the click together, the
        // count has grown by just one.
        const BatchStay stay = panel.Stay();
        EXPECT_EQ(c.fault, stay.fault);
        if (c.fault == StayFault::None) {
            EXPECT_EQ(c.nSeconds, stay.nSeconds);
        }
        panel.OkButton()->click();
        // The signal goes out only for a value that was taken; a refused one leads to a question
        // instead.
        EXPECT_EQ(c.fault == StayFault::None ? 1 : 0, finished.count());
        EXPECT_TRUE(panel.isVisible()) << "the editor hides it once it took the value";
        if (c.fault == StayFault::None) {
            EXPECT_EQ(nAsked, pServices->Questions().size());
            continue;
        }
        ASSERT_EQ(nAsked + 1, pServices->Questions().size());
        // Too short and too long share the range text, so only NotDigits brings up the other one.
        EXPECT_EQ(c.fault == StayFault::NotDigits ? kDigits : kRange,
                  pServices->Questions().back().strText.toStdString());
        EXPECT_EQ(QString::fromUtf8(c.text), pField->text()) << "the text stays for a correction";
        panel.CancelButton()->click();
        EXPECT_FALSE(panel.isVisible());
        EXPECT_EQ("15", panel.GetStayTimeText()) << "cancel puts the first value back";
    }
}

TEST(QBatchPanels, TheStreamPanelAnswersItsChosenItemAndCancelGoesBackToTheFirst)
{
    const BatchStream main = BatchStream::Of(UnitStream::Main);
    const BatchStream assist = BatchStream::Of(UnitStream::Assist);
    const BatchStream third = BatchStream::Of(UnitStream::Third);
    const BatchStream local = BatchStream::LocalSignal();
    // The second list adds the local signal, whose number is 5, not 4. Number and position in the
    // combo box thus part at index 3, and the loop checks both.
    const struct {
        QBatchStreamPanel::Items items;
        std::vector<int> numbers;  // each item's data, as the platform numbers it
    } lists[] = {
        {{{"main", main}, {"assist", assist}, {"third", third}}, {1, 2, 3}},
        {{{"main", main}, {"assist", assist}, {"sub 2", third}, {"local", local}}, {1, 2, 3, 5}},
    };
    QWidget editor;
    editor.show();
    for (const auto& list : lists) {
        StreamPanel panel(&editor, list.items);
        auto* pCombo = panel.findChild<QComboBox*>(QStringLiteral("comboBox"));
        ASSERT_NE(nullptr, pCombo);
        ASSERT_EQ(static_cast<int>(list.items.size()), pCombo->count());
        for (int n = 0; n < pCombo->count(); ++n) {
            SCOPED_TRACE(list.items[n].first.toStdString());
            EXPECT_EQ(list.numbers[n], pCombo->itemData(n).toInt());
            // Choosing each entry in turn shows that the stream, its number, its index and its
            // text follow the same selection.
            pCombo->setCurrentIndex(n);
            EXPECT_TRUE(list.items[n].second == panel.Stream());
            EXPECT_EQ(list.numbers[n], panel.GetStreamType());
            EXPECT_EQ(n, panel.GetStreamTypeIndex());
            EXPECT_EQ(list.items[n].first, panel.GetStreamTypeText());
        }
        panel.show();
        QSignalSpy finished(&panel, &QBatchStreamPanel::SetSteamTypeFinished);
        panel.OkButton()->click();
        EXPECT_EQ(1, finished.count());
        EXPECT_TRUE(panel.isVisible());
        // The loop left the last entry chosen, index 2 or 3, so going back to 0 is a real change.
        panel.CancelButton()->click();
        EXPECT_FALSE(panel.isVisible());
        EXPECT_EQ(0, panel.GetStreamTypeIndex()) << "the next opening shows the first stream";
        EXPECT_TRUE(main == panel.Stream());
    }
    EXPECT_FALSE(local == main) << "the local signal is no stream of a unit";
    EXPECT_EQ(5, local.Number());
}

TEST(QBatchPanels, EachPanelIsAFramelessChildWithSureAndCancelInItsOwnHolder)
{
    QWidget editor;
    auto pServices = guitest::TestPageServices::Make();
    AttachPageServices(&editor, pServices);
    StayPanel stay(&editor, 10, 43200);
    StreamPanel streams(&editor, {{"main", BatchStream::Of(UnitStream::Main)}});
    DeletePanel remove(&editor);
    // The element type is spelled out because the three panels are of different classes, and a
    // plain braced list of their addresses would have no common type.
    for (QBatchPanel* pPanel : std::initializer_list<QBatchPanel*>{&stay, &streams, &remove}) {
        SCOPED_TRACE(pPanel->objectName().toStdString());
        EXPECT_TRUE(pPanel->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_FALSE(pPanel->isVisible()) << "made hidden";
        EXPECT_EQ(QSize(200, 80), pPanel->size());
        EXPECT_EQ("m_btnMultiDealOk", pPanel->OkButton()->objectName());
        EXPECT_EQ("Sure", pPanel->OkButton()->text());
        EXPECT_EQ("m_btnMultiDealCancel", pPanel->CancelButton()->objectName());
        EXPECT_EQ("Cancel", pPanel->CancelButton()->text());
        EXPECT_NE(pPanel, pPanel->CancelButton()->parentWidget()) << "cancel sits in a child widget";
        // Both buttons have a fixed height of 19, while their width is only held to a minimum.
        for (QPushButton* pButton : {pPanel->OkButton(), pPanel->CancelButton()}) {
            EXPECT_GE(pButton->width(), 40);
            EXPECT_EQ(19, pButton->height());
        }
        // Without its skin's sheet the panel keeps the window colour.
        EXPECT_TRUE(pPanel->autoFillBackground());
    }
    // A fixed size also sets the minimum size, while a plain resize leaves it alone. That is how
    // the two settings of bFixedSize are told apart here.
    EXPECT_EQ(QSize(200, 80), stay.minimumSize()) << "fixed";
    EXPECT_NE(QSize(200, 80), streams.minimumSize()) << "only sized";
    ASSERT_NE(nullptr, stay.findChild<QWidget*>(QStringLiteral("widget")));
    EXPECT_EQ("s", stay.findChild<QLabel*>(QStringLiteral("label"))->text());
    EXPECT_EQ("Delete all", remove.findChild<QLabel*>(QStringLiteral("label"))->text());
    // The editor comes first, since the panel inside it would not count as visible otherwise.
    editor.show();
    remove.show();
    QSignalSpy all(&remove, &QBatchDeletePanel::SetDeleteAllFinished);
    remove.OkButton()->click();
    EXPECT_EQ(1, all.count());
    EXPECT_TRUE(remove.isVisible());
    remove.CancelButton()->click();
    EXPECT_FALSE(remove.isVisible());
    // Still one: cancelling hides the panel without reporting a deletion.
    EXPECT_EQ(1, all.count());
}

}  // namespace

namespace {

TEST(QBatchPanels, TheHeaderMarksAreTheEditorsToSetAndTakeTheSectionsLastPixels)
{
    // The sections are given out of order and with a gap, so 6 lies between marked sections and
    // must still be unmarked.
    BatchHeaderMarks marks({3, 4, 8, 5});
    const struct {
        int nSection;
        bool bMarked;
    } sections[] = {{0, false}, {3, true}, {4, true}, {5, true}, {6, false}, {8, true}};
    for (const auto& c : sections) {
        SCOPED_TRACE(c.nSection);
        EXPECT_EQ(c.bMarked, marks.Has(c.nSection));
        EXPECT_EQ(c.bMarked ? 21 : 0, marks.ExtraWidth(c.nSection));
        // A marked section starts as neither on nor off, so IsOff() is not simply the opposite of
        // IsOn() until SetOn() is called.
        EXPECT_FALSE(marks.IsOff(c.nSection)) << "drawn only once set off";
        EXPECT_FALSE(marks.IsOn(c.nSection));
        // SetOn() returns whether the section carries a mark. For one without, such as 0 or 6, it
        // returns false and both states stay false.
        EXPECT_EQ(c.bMarked, marks.SetOn(c.nSection, false));
        EXPECT_EQ(c.bMarked, marks.IsOff(c.nSection));
        EXPECT_EQ(c.bMarked, marks.SetOn(c.nSection, true));
        EXPECT_EQ(c.bMarked, marks.IsOn(c.nSection));
        EXPECT_FALSE(marks.IsOff(c.nSection));
    }
    // The box is 15 x 15 pixels, from 80 to 94 and from 3 to 17. In a section 101 wide it starts
    // at 101 - 21 = 80, just where the extra width begins, and leaves 6 pixels free at the right.
    // In the height of 20 it leaves 3 pixels above and 2 below.
    EXPECT_EQ(QRect(QPoint(80, 3), QPoint(94, 17)), BatchHeaderMarks::BoxRect(QRect(0, 0, 101, 20)));
}

}  // namespace
