// The task editor's small widgets: the window sequence page, the channel
// table's drops and presses, the header boxes, the row's button cell and
// the channel filter; and the editor's table over its draft.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <list>
#include <string>
#include <vector>

#include "SimLoginTest.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/components/CTaskInstance.h"
#include "client/components/Task.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "gui/common/IPageServices.h"
#include "gui/modules/tour/QTaskBatchPanels.h"
#include "gui/modules/tour/QTaskSetDlg.h"
#include "gui/modules/tour/QTaskTableWidgets.h"
#include "gui/modules/tour/QWndSchemeDlg.h"
#include "gui/modules/tour/TaskTableModel.h"
#include "gui/support/ComboPick.h"
#include "gui/support/InAppDrop.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"
#include "gui/support/TestPageServices.h"
#include "support/UserFolders.h"

namespace {

using namespace GXM;

// Number goes in column 0 and span in column 1, the same two columns that Rows reads back. The
// model takes ownership of the items, so nothing here deletes them.
void AddWindowRow(QStandardItemModel* pModel, const QString& strWnd, const QString& strSpan)
{
    pModel->appendRow({new QStandardItem(strWnd), new QStandardItem(strSpan)});
}

// Flattens each row to "number/span", so that one comparison checks count, order and repeats
// together. An empty model gives an empty list.
QStringList Rows(QStandardItemModel* pModel)
{
    QStringList rows;
    for (int i = 0; i < pModel->rowCount(); ++i)
        rows << pModel->index(i, 0).data().toString() + "/" + pModel->index(i, 1).data().toString();
    return rows;
}

TEST(WndScheme, AddCopiesTheCurrentWindowOncePerClickAndCancelEmptiesTheSequence)
{
    QWndSchemeDlg dlg;
    AddWindowRow(dlg.GetWindowModel(), "1", "00:00-08:00");
    AddWindowRow(dlg.GetWindowModel(), "2", "08:00-18:00");
    dlg.show();
    // Nothing current on the left: nothing added.
    dlg.AddOneSchemeToList();
    EXPECT_EQ(0, dlg.GetSchemeModel()->rowCount());
    // Being current is what counts, and the cell within the row does not matter. Here it is row 1,
    // column 0; further down it is row 0, column 1, and that still copies the whole row as
    // "1/00:00-08:00".
    dlg.WindowTable()->setCurrentIndex(dlg.GetWindowModel()->index(1, 0));
    dlg.AddOneSchemeToList();
    dlg.AddOneSchemeToList();
    dlg.WindowTable()->setCurrentIndex(dlg.GetWindowModel()->index(0, 1));
    dlg.AddOneSchemeToList();
    EXPECT_EQ(QStringList({"2/08:00-18:00", "2/08:00-18:00", "1/00:00-08:00"}), Rows(dlg.GetSchemeModel()));
    // The window number is fixed; the time span stays editable and selectable.
    EXPECT_EQ(Qt::ItemIsEditable, dlg.GetSchemeModel()->item(0, 0)->flags());
    // One bit is tested here, while the number's flags are compared whole: ItemIsEditable alone
    // leaves out both ItemIsEnabled and ItemIsSelectable.
    EXPECT_TRUE(dlg.GetSchemeModel()->item(0, 1)->flags() & Qt::ItemIsSelectable);
    skin_test::Save(dlg.grab().toImage(), "tour-window-scheme");

    // Delete without a current row removes nothing; with one, that row only.
    dlg.SchemeTable()->setCurrentIndex(QModelIndex());
    dlg.DeleteOneSchemeFromList();
    EXPECT_EQ(3, dlg.GetSchemeModel()->rowCount());
    // Row 1 is the second of two equal rows. Removal has to go by position: removing by value
    // would take both copies and leave only "1/00:00-08:00".
    dlg.SchemeTable()->setCurrentIndex(dlg.GetSchemeModel()->index(1, 1));
    dlg.DeleteOneSchemeFromList();
    EXPECT_EQ(QStringList({"2/08:00-18:00", "1/00:00-08:00"}), Rows(dlg.GetSchemeModel()));

    // OK hides the dialog but leaves the sequence in the model, so it can still be read after
    // closing. Cancel hides it too, but clears the rows. The buttons are found by object name, so
    // those names must stay as they are.
    dlg.findChild<QPushButton*>("m_btnOk")->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(2, dlg.GetSchemeModel()->rowCount());
    dlg.show();
    dlg.findChild<QPushButton*>("m_btnCancel")->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(0, dlg.GetSchemeModel()->rowCount());
}

// The table, dropped on from inside a drag another widget of the program began.
class DropTable : public QTabelViewAcceptVideoDrop {
public:
    // DropInApp is expected to return true for the refused payloads as well, so its result only
    // says that the drop was delivered. Whether the table took it shows in the signal count. The
    // source widget lives just for this call, long enough to be the drag's origin.
    void DropAt(const QByteArray& payload, const QPoint& pos, const char* pszFormat)
    {
        QMimeData mime;
        mime.setData(pszFormat, payload);
        QWidget source;
        EXPECT_TRUE(guitest::DropInApp(&source, viewport(), pos, mime, Qt::CopyAction));
    }
    // The same drop with no source in the program, as another program's drag delivers it.
    void DropFromOutside(const QByteArray& payload, const QPoint& pos)
    {
        // The handlers are called directly, which a subclass may do although they are protected.
        // With no drag running in this program, the events' source() is null, and that is the one
        // thing meant to differ from DropAt. The move comes before the drop, as in a real drag.
        QMimeData mime;
        mime.setData("QTreeWnd-Dragdrop", payload);
        QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        dragMoveEvent(&move);
        QDropEvent drop(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        dropEvent(&drop);
    }
};

TEST(TaskTable, DropsReportTheirTwoNumbersAndTheRowUnderThePointer)
{
    DropTable table;
    QStandardItemModel model(2, 3);
    table.setModel(&model);
    table.resize(300, 300);
    table.show();
    // Cell geometry depends on the model, the size and the shown table, so it is read only after
    // all three are in place. The point is in viewport coordinates, as the drop needs it.
    const QPoint onRow1 = table.visualRect(table.model()->index(1, 0)).center();
    const QPoint below(10, 280);
    // The row field is compared only where sent is true; the 0 in the refused cases is a filler
    // and does not mean row 0.
    struct Case {
        const char* name;
        const char* format;
        QByteArray payload;
        QPoint pos;
        bool sent;
        int row;
    } cases[] = {
        {"on a row", "QTreeWnd-Dragdrop", "123,456", onRow1, true, 1},
        {"below the rows", "QTreeWnd-Dragdrop", "123,456", below, true, -1},
        {"no comma", "QTreeWnd-Dragdrop", "123", onRow1, false, 0},
        {"two commas", "QTreeWnd-Dragdrop", "1,2,3", onRow1, false, 0},
        {"not numbers", "QTreeWnd-Dragdrop", "a,b", onRow1, false, 0},
        {"another format", "text/plain", "1,2", onRow1, false, 0},
    };
    for (const Case& c : cases) {
        // A new spy for each case starts the count at zero, so a signal from an earlier case
        // cannot hide a missing one.
        QSignalSpy spy(&table, &QTabelViewAcceptVideoDrop::sgnTabelViewActive);
        table.DropAt(c.payload, c.pos, c.format);
        ASSERT_EQ(c.sent ? 1 : 0, spy.count()) << c.name;
        if (c.sent) {
            // The signal carries both numbers as void pointers, so they are turned back into
            // integers to compare: "123,456" must arrive as 123 and then 456. Nothing here
            // dereferences them.
            EXPECT_EQ(quintptr(123), quintptr(spy[0][0].value<void*>())) << c.name;
            EXPECT_EQ(quintptr(456), quintptr(spy[0][1].value<void*>())) << c.name;
            EXPECT_EQ(c.row, spy[0][2].toInt()) << c.name;
        }
    }
    // Payload, format and position repeat the first case, which did send the signal, so only the
    // lacking source can explain the silence.
    QSignalSpy outside(&table, &QTabelViewAcceptVideoDrop::sgnTabelViewActive);
    table.DropFromOutside("123,456", onRow1);
    EXPECT_EQ(0, outside.count()) << "a drop from another program";
}

TEST(TaskTable, DragEnterTakesOnlyTreeDragsFromElsewhereAndRightPressesTellTheRow)
{
    QTabelViewAcceptVideoDrop table;
    QStandardItemModel model(3, 8);
    table.setModel(&model);
    table.resize(400, 300);
    table.show();
    QMimeData tree;
    tree.setData("QTreeWnd-Dragdrop", "1,2");
    QMimeData text;
    text.setText("1,2");
    QDragEnterEvent fromTree(QPoint(5, 5), Qt::CopyAction, &tree, Qt::LeftButton, Qt::NoModifier);
    // Events go to the viewport, since a scroll area receives its mouse and drag events there and
    // passes them on to its own handlers.
    QApplication::sendEvent(table.viewport(), &fromTree);
    EXPECT_TRUE(fromTree.isAccepted());
    // The text is the same "1,2" as in the tree drag. Only the format differs, so acceptance must
    // rest on the format and not on what the payload looks like.
    QDragEnterEvent plain(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table.viewport(), &plain);
    EXPECT_FALSE(plain.isAccepted());

    QSignalSpy spy(&table, &QTabelViewAcceptVideoDrop::sgnMoveItemToOtherWnd);
    const QPoint onRow2 = table.visualRect(table.model()->index(2, 0)).center();
    // The first point lies on row 2 and the second below the last row, so the signal must report 2
    // and then -1. Each press gets its release, so the second click starts with no button held.
    for (const QPoint& pos : {onRow2, QPoint(10, 290)}) {
        QMouseEvent press(QEvent::MouseButtonPress, pos, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(table.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(table.viewport(), &release);
    }
    ASSERT_EQ(2, spy.count());
    EXPECT_EQ(2, spy[0][0].toInt());
    EXPECT_EQ(-1, spy[1][0].toInt());

    // Both bounds are included: rows 0 and 1 across the model's 8 columns give 16 selected cells.
    table.SelectRows(0, 1);
    EXPECT_EQ(16, table.selectionModel()->selectedIndexes().size());
}

TEST(TaskTableHeader, OnlySectionsTwoFourAndSixHaveABoxWhoseStateTheEditorSets)
{
    QButtonHeader header(Qt::Horizontal);
    QSignalSpy spy(&header, &QButtonHeader::checkAllRows);
    for (int nSection = 0; nSection < 8; ++nSection)
        EXPECT_EQ(nSection == 2 || nSection == 4 || nSection == 6, header.HasBox(nSection)) << nSection;
    // A new box is neither on nor off, so no icon is drawn yet.
    EXPECT_FALSE(header.IsBoxOff(2));
    header.Clicked(3);
    EXPECT_EQ(0, spy.count());
    // The signal's second argument is the state the box has when clicked, not the state it should
    // change to. It is false here, where nothing has been set yet, and true for the next click,
    // after SetSectionChecked(4, true).
    header.Clicked(4);
    header.SetSectionChecked(4, true);
    header.Clicked(4);
    header.SetSectionChecked(4, false);
    // Setting a state on a section without a box must be ignored, so IsBoxOff(3) stays false
    // below. Setting a state also emits nothing: the two signals counted come from the two clicks
    // on section 4.
    header.SetSectionChecked(3, false);
    ASSERT_EQ(2, spy.count());
    EXPECT_FALSE(spy[0][1].toBool());
    EXPECT_TRUE(spy[1][1].toBool());
    EXPECT_TRUE(header.IsBoxOff(4));
    EXPECT_FALSE(header.IsBoxOff(3));
}

TEST(TaskTableCells, TheOperateCellCentresItsButtonsAndNamesItsRow)
{
    QTaskTableOperateWidget cell(nullptr, 7);
    auto* pOpen = new QPushButton("OpenVideo", &cell);
    cell.AddButton(pOpen);
    // A null button must be skipped. If it took a place, the layout count below would not be 3.
    cell.AddButton(nullptr);
    // The click is wired by the caller. Exactly one signal per click is expected, so AddButton
    // must not make the same connection itself.
    QObject::connect(pOpen, &QPushButton::clicked, &cell, &QTaskTableOperateWidget::sltOpenVideoClicked);
    cell.LayoutButtons();
    cell.LayoutButtons();
    ASSERT_NE(nullptr, cell.layout());
    // A stretch, the one button, a stretch: laying out again does not pile them up.
    EXPECT_EQ(3, cell.layout()->count());
    QSignalSpy spy(&cell, &QTaskTableOperateWidget::sgnOpenVideoClicked);
    pOpen->click();
    ASSERT_EQ(1, spy.count());
    EXPECT_EQ(7, spy[0][0].toInt());

    // Building the menu twice must still leave a single action, whose data is 1, so BuildMenu
    // cannot simply append.
    QTaskSetMenu menu;
    menu.BuildMenu();
    menu.BuildMenu();
    ASSERT_EQ(1, menu.actions().size());
    EXPECT_EQ(1, menu.actions()[0]->data().toInt());
}

TEST(TaskBatchPanels, TheStayPanelGivesTheToursNameSizeAndTwelveHourRange)
{
    QWidget editor;
    auto pServices = guitest::TestPageServices::Make();
    // The services are attached to the parent widget and not to the panel, yet the panel's
    // refusals must reach them. A panel created without this parent would not have them to report
    // to.
    AttachPageServices(&editor, pServices);
    QMultiDealWith panel(&editor);
    EXPECT_EQ("QMultiDealWith", panel.objectName());
    EXPECT_EQ(QSize(200, 80), panel.size());
    auto* pField = panel.findChild<QLineEdit*>("m_stayTimeEdit");
    ASSERT_NE(nullptr, pField);
    // The upper limit is included: 43200 seconds is 12 * 3600 and is taken, while 43201 is refused
    // for its range. "1a" is refused for not being a number, with a different text.
    const struct {
        const char* text;
        const char* told;  // null: taken
    } stays[] = {{"43200", nullptr},
                 {"43201", "Be true that the stay time is not in 10s-12h"},
                 {"1a", "Be true that the stay time is Digital"}};
    for (const auto& c : stays) {
        // The list of questions keeps growing over the cases, so each case compares against the
        // size it had before the press.
        const int nAsked = pServices->Questions().size();
        pField->setText(c.text);
        panel.OkButton()->click();
        ASSERT_EQ(c.told ? nAsked + 1 : nAsked, pServices->Questions().size()) << c.text;
        if (c.told) {
            EXPECT_EQ(QString::fromUtf8(c.told), pServices->Questions().back().strText) << c.text;
        }
    }
}

TEST(TaskBatchPanels, TheStreamPanelOffersTheThreeStreamsAndTheMoveDialogTheOtherWindows)
{
    QWidget editor;
    QMultiSetStreamTypeDlg streams(&editor);
    auto* pCombo = streams.findChild<QComboBox*>("comboBox");
    ASSERT_NE(nullptr, pCombo);
    QStringList items;
    for (int i = 0; i < pCombo->count(); ++i)
        items << pCombo->itemText(i) + "=" + pCombo->itemData(i).toString();
    EXPECT_EQ((QStringList{"main stream=1", "assist stream=2", "third stream=3"}), items);
    // Object names are matched exactly, so this spelling has to agree with the widget's name.
    ASSERT_NE(nullptr, streams.findChild<QWidget*>("widgetStreamTpye"));
    // The stream number comes from the item's data and not from its position: index 2 holds "third
    // stream" with data 3.
    pCombo->setCurrentIndex(2);
    EXPECT_EQ(3, streams.GetStreamType());
    EXPECT_EQ("third stream", streams.GetStreamTypeText());

    QMultiDelete remove(&editor);
    EXPECT_EQ("QMultiDelete", remove.objectName());
    EXPECT_EQ("Delete all", remove.findChild<QLabel*>("label")->text());

    QMoveItemToOtherWnd move(&editor);
    auto* pWindows = move.findChild<QComboBox*>("CmbChooseWnd");
    ASSERT_NE(nullptr, pWindows);
    // Reads the box at the time of the call, so the same lambda serves after each OnSetComboNum.
    const auto offered = [&] {
        QStringList out;
        for (int i = 0; i < pWindows->count(); ++i)
            out << pWindows->itemText(i);
        return out;
    };
    // The first argument is the number of windows and the second the window to leave out: 4 and 2
    // offer 1, 3 and 4. Each call replaces the earlier list, so 1 and 1, or 0 and 1, leave the box
    // empty.
    move.OnSetComboNum(4, 2);
    EXPECT_EQ((QStringList{"1", "3", "4"}), offered());
    move.OnSetComboNum(1, 1);
    EXPECT_TRUE(offered().isEmpty());
    move.OnSetComboNum(0, 1);
    EXPECT_TRUE(offered().isEmpty());
    QSignalSpy chosen(&move, &QMoveItemToOtherWnd::sgnSendChangeWnd);
    move.show();
    move.OnOkBtn();
    EXPECT_EQ(0, chosen.count()) << "with nothing offered OK only closes";
    EXPECT_FALSE(move.isVisible());
    // Three windows without the first offer "2" and "3". Index 1 is therefore window 3, and the
    // signal must carry that number and not the index.
    move.OnSetComboNum(3, 1);
    pWindows->setCurrentIndex(1);
    move.OnOkBtn();
    ASSERT_EQ(1, chosen.count());
    EXPECT_EQ(3, chosen[0][0].toInt());
}

TEST(TaskChannels, TheFilterDropsChannelsTheOrganisationLacksAndKeepsEveryWindow)
{
    RWSdk::RWSDKEntityImpl entity{1};
    CDeviceInfoOper info;
    // A fatal failure inside a helper only returns from the helper. The wrapper stops this test
    // too, so it does not go on with an unfilled organisation.
    ASSERT_NO_FATAL_FAILURE(gui_test::ServeOrganisation(
        info, &entity,
        R"(<Organization><Department coding="001"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="1"/>
    <Channel id="DEV1$1$0$1" name="cam1" channelType="1" rights="1"/>
  </UnitNodes></Device>
</Devices></Organization>)"));
    // Only the window's index and the channels' ids are filled in; the other fields keep their
    // defaults, as the filter is checked by id.
    auto window = [](int nIndex, std::initializer_list<const char*> ids) {
        TaskWndChannels w;
        w.index = nIndex;
        for (const char* pszId : ids) {
            TaskChannel c;
            c.id = pszId;
            w.channels.push_back(c);
        }
        return w;
    };
    // The first window has an unknown channel between two known ones, and lists the known ones in
    // the reverse of the organisation's order. The second window holds unknown channels only.
    std::list<TaskWndChannels> windows = {window(0, {"DEV1$1$0$1", "GONE$1$0$0", "DEV1$1$0$0"}),
                                          window(1, {"GONE$1$0$1", "DEV2$1$0$0"})};
    // Without device information there is nothing to compare with, so the windows must stay
    // untouched: all three channels of the first one are still there.
    RemoveMissingChannels(nullptr, windows);
    EXPECT_EQ(3u, windows.front().channels.size());
    // The first window keeps "DEV1$1$0$1" before "DEV1$1$0$0", its own order and not the
    // organisation's. The second loses both its channels but stays in the list.
    RemoveMissingChannels(&info, windows);
    ASSERT_EQ(2u, windows.size());
    std::vector<std::string> kept;
    for (const TaskChannel& c : windows.front().channels)
        kept.push_back(c.id);
    EXPECT_EQ(std::vector<std::string>({"DEV1$1$0$1", "DEV1$1$0$0"}), kept);
    EXPECT_TRUE(windows.back().channels.empty());
}

// The editor's table shows its draft, and what the operator edits in a cell (a double click, then
// a stay typed or a stream chosen) reaches the draft, or is refused with its reason and leaves it.
TEST(TaskEditor, TheTableShowsTheDraftAndAnEditInACellReachesTheDraft)
{
    using C = TaskTableModel;
    kva_test::UserFolders folders;
    RWSdk::RWSDKEntityImpl entity{1};
    CDeviceInfoOper info;
    // A unit of two streams: no third.
    ASSERT_NO_FATAL_FAILURE(gui_test::ServeOrganisation(
        info, &entity,
        R"(<Organization><Department coding="001"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1" index="0" streamType="2">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="1"/>
    <Channel id="DEV1$1$0$1" name="cam1" channelType="1" rights="1"/>
  </UnitNodes></Device>
</Devices></Organization>)"));
    CTaskInstance holder;
    auto* pTask = static_cast<Task*>(holder.CreateTaskInstance());
    {
        // The inner block destroys the dialog, which was given the task, before the task's UnInit
        // runs at the end.
        QTaskSetDlg dlg(pTask);
        auto pServices = guitest::TestPageServices::Make();
        AttachPageServices(&dlg, pServices);
        dlg.SetDeviceInfo(&info);
        dlg.LoadTask(-1);
        // The stays are 20 and 30, and the second channel is on stream 2. They become rows 0 and 1
        // in this order, which the cases below rely on when they expect row 1 to keep 30.
        dlg.AddChannel(0, "DEV1$1$0$0", 20);
        dlg.AddChannel(0, "DEV1$1$0$1", 30, 2);
        ASSERT_TRUE(live_test::Show(dlg, 1000, 520));
        auto* pTable = dlg.findChild<QTableView*>("m_listWndInfo");
        ASSERT_NE(nullptr, pTable);
        QAbstractItemModel* pModel = pTable->model();
        const auto shown = [&](int nRow, int nCol) { return pModel->index(nRow, nCol).data().toString(); };
        // Fetches the channel from the draft anew on each call, so a check after an edit sees the
        // current values. A row the draft lacks throws from at() instead of reading past the end.
        const auto channel = [&](int nRow) { return dlg.Draft().Channels(1).at(size_t(nRow)); };
        ASSERT_EQ(2, pModel->rowCount());
        for (int nRow = 0; nRow < 2; ++nRow) {
            EXPECT_EQ(QString::fromStdString(channel(nRow).id), shown(nRow, C::ColId));
            EXPECT_EQ(QString::number(channel(nRow).timeSpan), shown(nRow, C::ColStay));
            EXPECT_EQ(C::StreamName(channel(nRow).subStream), shown(nRow, C::ColStream));
        }
        // Joins the messages added since nFrom. With none the result is empty, so an expected ""
        // means that the edit was taken without any message.
        const auto told = [&](int nFrom) {
            QStringList texts;
            for (int n = nFrom; n < pServices->Questions().size(); ++n)
                texts << pServices->Questions()[n].strText;
            return texts.join(" | ").toStdString();
        };
        // The operator's double click on a cell: its editor, or null.
        const auto edit = [&](int nRow, int nCol) -> QWidget* {
            const QModelIndex index = pModel->index(nRow, nCol);
            // Mouse events need a point inside the viewport, so the cell is scrolled into view
            // first. If its centre is still outside, null is returned and the caller's assertion
            // stops the test.
            pTable->scrollTo(index);
            const QPoint at = pTable->visualRect(index).center();
            if (!pTable->viewport()->rect().contains(at))
                return nullptr;
            QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            // For a cell being edited, indexWidget returns its open editor. The waits below use
            // the same call, and null there means that the editor has closed.
            return pTable->indexWidget(index);
        };

        // A stay typed and entered.
        const struct {
            int row;
            const char* typed;
            int stay;
            const char* told;
        } stays[] = {{0, "45", 45, ""},
                     {1, "9", 30, "Be true that the stay time is not in 10s-12h"},
                     {1, "3a", 30, "Be true that the stay time is Digital"}};
        // Row 0 goes from 20 to 45. On row 1 both "9", below the minimum of 10, and "3a" are
        // refused, so its stay remains 30 each time.
        for (const auto& t : stays) {
            SCOPED_TRACE(t.typed);
            const int nAsked = pServices->Questions().size();
            auto* pStay = qobject_cast<QLineEdit*>(edit(t.row, C::ColStay));
            ASSERT_NE(nullptr, pStay);
            // The typed text must replace the old value: appended to 20, "45" would become 2045.
            pStay->selectAll();
            QTest::keyClicks(pStay, t.typed);
            QTest::keyClick(pStay, Qt::Key_Return);
            // Closing the editor can need further turns of the event loop after the key press, so
            // the draft and the table are compared only once it has gone.
            ASSERT_TRUE(live_test::WaitFor(
                [&] { return pTable->indexWidget(pModel->index(t.row, C::ColStay)) == nullptr; },
                "the stay's editor to close"));
            EXPECT_EQ(t.stay, channel(t.row).timeSpan);
            EXPECT_EQ(QString::number(t.stay), shown(t.row, C::ColStay));
            EXPECT_EQ(t.told, told(nAsked));
        }

        // A stream chosen in the cell's box: the unit has no third.
        const struct {
            int stream;
            int kept;
            const char* told;
        } streams[] = {{2, 2, ""}, {3, 2, "This device has no ThirdStream!"}, {1, 1, ""}};
        // The cases build on each other, all on row 0: stream 2 is taken, 3 is refused and leaves
        // the 2 from the case before, then 1 is taken. Changing their order would change the kept
        // values.
        for (const auto& t : streams) {
            SCOPED_TRACE(t.stream);
            const int nAsked = pServices->Questions().size();
            auto* pBox = qobject_cast<QComboBox*>(edit(0, C::ColStream));
            ASSERT_NE(nullptr, pBox);
            ASSERT_TRUE(combo_test::Pick(pBox, C::StreamName(t.stream)));
            ASSERT_TRUE(live_test::WaitFor(
                [&] { return pTable->indexWidget(pModel->index(0, C::ColStream)) == nullptr; },
                "the stream's box to close"));
            // The draft and the shown text are checked separately, since a refused choice must
            // leave neither of them changed.
            EXPECT_EQ(t.kept, channel(0).subStream);
            EXPECT_EQ(C::StreamName(t.kept), shown(0, C::ColStream));
            EXPECT_EQ(t.told, told(nAsked));
        }
    }
    pTask->UnInit();
}

}  // namespace
