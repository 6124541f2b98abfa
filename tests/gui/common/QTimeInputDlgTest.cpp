/*
 * Drives the dialog that edits a day's time sections, each with a begin, an end and a task,
 * through its slots and its table model. The fixture loads sections as rows, and the tests then
 * edit, add, delete or check them and read back the cells or the section list. Questions and error
 * messages go to test services attached to the dialog, which answer at once and record the text,
 * so no modal box blocks a run. Begin and end times are given in seconds since midnight.
 */
#include "GuiTestSupport.h"

#include "TestPageServices.h"
#include "gui/common/QCommonCtrl/QTimeInputDelegate.h"
#include "gui/common/QCommonCtrl/QTimeInputDlg.h"
#include "gui/common/QCommonCtrl/QTimeInputTableView.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimeEdit>

using GXM::QTimeInputDlg;
using GXM::TimeSection;

namespace {
// The questions the dialog asks while one lives, each answered as given.
class Boxes {
public:
    explicit Boxes(QWidget* pPage, GXM::Answer answer = GXM::Answer::Ok) : m_pPage(pPage)
    {
        m_pServices->AnswerAllWith(answer);
        GXM::AttachPageServices(pPage, m_pServices);
    }
    // Detaches whatever services the page has at that moment. Two objects for one page must
    // therefore not overlap, or the end of the older one would also cut off the newer; hence the
    // inner blocks in the tests.
    ~Boxes() { GXM::AttachPageServices(m_pPage, nullptr); }
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& question : m_pServices->Questions())
            texts.append(question.strText);
        return texts;
    }
    // Needs at least one recorded question, so check the count first.
    GXM::Buttons LastButtons() const { return m_pServices->Questions().last().buttons; }

private:
    QWidget* m_pPage;
    std::shared_ptr<guitest::TestPageServices> m_pServices = guitest::TestPageServices::Make();
};

// The pointers refer to the elements of the caller's list and are valid only while that list lives
// unchanged.
QList<const TimeSection*> Pointers(const QList<TimeSection>& sections)
{
    QList<const TimeSection*> result;
    for (const TimeSection& s : sections)
        result.append(&s);
    return result;
}
}  // namespace

class QTimeInputDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dialog.resize(439, 459);
        m_dialog.show();
    }
    // Can be called repeatedly on the one dialog, as earlier rows are dropped first. The task map
    // goes in before the sections, whose ids are shown by its names.
    void Load(const QList<TimeSection>& sections)
    {
        m_dialog.ClearRows();
        m_dialog.SetTaskMap({{3, "patrol"}, {5, "gate"}});
        m_dialog.LoadSections(Pointers(sections));
    }
    QString Cell(int r, int c) const { return m_dialog.Model()->item(r, c)->text(); }
    guitest::ProgramDir m_dir{true};
    QTimeInputDlg m_dialog;
};

TEST_F(QTimeInputDlgTest, OverlappingSectionsAreRefused)
{
    // Sections may touch but not overlap: an end at 43200 (12:00:00) meets a begin at 43200 and
    // passes, while 43201 is refused. The third case lies wholly inside the other section, and the
    // fourth has no length.
    const struct {
        QList<TimeSection> sections;
        const char* pszError;
    } rows[] = {
        {{{8 * 3600, 12 * 3600, 3}, {12 * 3600, 18 * 3600, 5}}, nullptr},
        {{{8 * 3600, 12 * 3600 + 1, 3}, {12 * 3600, 18 * 3600, 5}},
         "time set error, time sections can not repeat!"},
        {{{12 * 3600, 18 * 3600, 5}, {13 * 3600, 14 * 3600, 3}},
         "time set error, time sections can not repeat!"},
        {{{9 * 3600, 9 * 3600, 3}}, "time set error, begin time can not over end time!"},
        {{{9 * 3600, 10 * 3600, 77}}, nullptr},  // unknown task: read back as 0, accepted
    };
    for (const auto& row : rows) {
        Load(row.sections);
        // Made anew for each case, so the recorded texts belong to this check alone.
        Boxes boxes(&m_dialog);
        EXPECT_EQ(m_dialog.CheckSections(), row.pszError == nullptr);
        if (row.pszError != nullptr) {
            ASSERT_EQ(boxes.Texts().size(), 1);
            EXPECT_EQ(boxes.Texts()[0], row.pszError);
            EXPECT_EQ(boxes.LastButtons(), GXM::Buttons::Ok);
        } else {
            EXPECT_TRUE(boxes.Texts().isEmpty());
        }
    }
    // Depends on the case with task 77 staying last in the table above.
    EXPECT_FALSE(m_dialog.IsRowComplete(0));  // the task of the last row was unknown
}

TEST_F(QTimeInputDlgTest, LoadAndReadBack)
{
    Load({{18 * 3600, 20 * 3600, 5}, {0, 0, 3}, {3600 + 61, 7200, 3}});
    ASSERT_EQ(m_dialog.RowCount(), 2);  // the empty section makes no row
    // 3600 + 61 = 3661 seconds, which is one hour, one minute and one second.
    EXPECT_EQ(Cell(1, 0), "01:01:01");
    EXPECT_EQ(Cell(0, 2), "gate");
    QList<TimeSection> sections;
    // With true the sections come back ordered by begin, so 3661 precedes 64800; with false they
    // keep the row order. The second call replaces the list's contents and does not append to
    // them.
    m_dialog.GetSections(sections, true);
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].nBegin, 3661);
    EXPECT_EQ(sections[1].nTaskId, 5);
    m_dialog.GetSections(sections, false);
    EXPECT_EQ(sections[0].nBegin, 18 * 3600);
}

TEST_F(QTimeInputDlgTest, AddAndDeleteRows)
{
    Load({{8 * 3600, 12 * 3600, 3}});
    QSignalSpy changed(&m_dialog, &QTimeInputDlg::sgnDataChange);
    // The first argument is the operation, 0 to add and 1 to delete, and the second is the row.
    // The new row starts where row 0 ends, at 12:00:00, and runs to the last second of the day.
    m_dialog.OnTableViewOperator(0, 0);
    ASSERT_EQ(m_dialog.RowCount(), 2);
    EXPECT_EQ(Cell(1, 0), "12:00:00");
    EXPECT_EQ(Cell(1, 1), "23:59:59");
    EXPECT_EQ(Cell(1, 2), "patrol");
    {
        Boxes refuse(&m_dialog, GXM::Answer::Cancel);
        m_dialog.OnTableViewOperator(1, 1);
        EXPECT_EQ(m_dialog.RowCount(), 2);
        EXPECT_EQ(refuse.Texts(), QStringList{"Are you sure to delete?"});
    }
    {
        Boxes confirm(&m_dialog);
        m_dialog.OnTableViewOperator(1, 1);
        EXPECT_EQ(m_dialog.RowCount(), 1);
        EXPECT_GE(changed.count(), 1);
        // The only remaining row stays even though the question would be answered with Ok.
        m_dialog.OnTableViewOperator(1, 0);
        EXPECT_EQ(m_dialog.RowCount(), 1);
        EXPECT_EQ(confirm.Texts().last(), "last row ,can not delete!");
    }
    // Without tasks a new row has task -1, which the check reports.
    m_dialog.ClearRows();
    m_dialog.SetTaskMap({});
    Boxes boxes(&m_dialog);
    EXPECT_FALSE(m_dialog.CheckSections());
    // value(0) yields an empty string if nothing was asked, so the test fails here without reading
    // past the end of the list.
    EXPECT_EQ(boxes.Texts().value(0), "task set error, every sections must select task!");
}

TEST_F(QTimeInputDlgTest, EditingTheBeginPushesTheEnd)
{
    Load({{8 * 3600, 12 * 3600, 3}});
    const QModelIndex begin = m_dialog.Model()->index(0, 0);
    // The click puts an editor into the cell, which is why it is fetched through indexWidget.
    m_dialog.OnTableViewVideoClicked(begin);
    auto* pEdit = qobject_cast<QTimeEdit*>(m_dialog.Table()->indexWidget(begin));
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->time(), QTime(8, 0, 0));
    pEdit->setTime(QTime(23, 59, 59));
    // Called directly, as the test gives the editor no key press or focus change that would end
    // the editing.
    m_dialog.OnEditingFinishedTableView();
    EXPECT_EQ(Cell(0, 0), "23:59:59");
    // The new begin lies after the old end of 12:00:00, so the end moves with it. That leaves a
    // section without length, which the check below refuses.
    EXPECT_EQ(Cell(0, 1), "23:59:59");
    {
        Boxes boxes(&m_dialog);
        EXPECT_FALSE(m_dialog.CheckSections());
    }
    // An end before the begin is refused and keeps its value.
    const QModelIndex end = m_dialog.Model()->index(0, 1);
    m_dialog.OnTableViewVideoClicked(end);
    // Fetched again because each clicked cell has its own editor; the earlier pointer belongs to
    // the begin cell.
    pEdit = qobject_cast<QTimeEdit*>(m_dialog.Table()->indexWidget(end));
    ASSERT_NE(pEdit, nullptr);
    pEdit->setTime(QTime(1, 0, 0));
    Boxes boxes(&m_dialog);
    m_dialog.OnEditingFinishedTableView();
    EXPECT_EQ(Cell(0, 1), "23:59:59");
    EXPECT_EQ(boxes.Texts().size(), 1);
    // The task column: a combo box of the task map.
    const QModelIndex task = m_dialog.Model()->index(0, 2);
    m_dialog.OnTableViewVideoClicked(task);
    auto* pCombo = qobject_cast<QComboBox*>(m_dialog.Table()->indexWidget(task));
    ASSERT_NE(pCombo, nullptr);
    EXPECT_EQ(pCombo->count(), 2);
    // The choice takes effect at once, with no call to finish the editing. The cell shows the name
    // while Qt::UserRole holds the id, so both have to change together.
    pCombo->setCurrentIndex(1);
    EXPECT_EQ(Cell(0, 2), "gate");
    EXPECT_EQ(m_dialog.Model()->item(0, 2)->data(Qt::UserRole).toInt(), 5);
}

TEST_F(QTimeInputDlgTest, IconsOfTheSelectedRowReportClicks)
{
    Load({{8 * 3600, 12 * 3600, 3}, {13 * 3600, 14 * 3600, 3}});
    GXM::QTimeInputTableView* pTable = m_dialog.Table();
    auto* pDelegate = qobject_cast<GXM::QTimeInputDelegate*>(pTable->itemDelegate());
    ASSERT_NE(pDelegate, nullptr);
    EXPECT_EQ(pDelegate->AddRect(QRect(0, 0, 120, 25)).x(), 40);
    EXPECT_EQ(pDelegate->RemoveRect(QRect(0, 0, 120, 25)).x(), 63);
    pTable->selectRow(1);
    const QRect cell = pTable->visualRect(m_dialog.Model()->index(1, 3));
    // The icon rectangles are computed for a cell at the origin and then shifted by the cell's
    // corner. visualRect works in viewport coordinates, so the mouse events go to the viewport and
    // not to the table.
    const QPoint add = cell.topLeft() + pDelegate->AddRect(QRect(0, 0, cell.width(), cell.height())).center();
    const QPoint remove =
        cell.topLeft() + pDelegate->RemoveRect(QRect(0, 0, cell.width(), cell.height())).center();
    QSignalSpy clicks(pTable, &GXM::QTimeInputTableView::sgnOnMouseClickEvent);
    QTest::mousePress(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, add);
    QTest::mouseRelease(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, remove);
    EXPECT_EQ(clicks.count(), 0);  // pressed on add, released on remove
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, add);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 0);
    EXPECT_EQ(clicks.at(0).at(1).toInt(), 1);
    // The dialog is connected to the same signal, so the one click that counted also changed the
    // model: two rows became three.
    EXPECT_EQ(m_dialog.RowCount(), 3);  // the dialog added a row after row 1
    const QImage shot = guitest::Grab(&m_dialog, "time-input-dialog");
    EXPECT_FALSE(shot.isNull());
}
