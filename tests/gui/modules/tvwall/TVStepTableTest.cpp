// The step table: its view's row icons, the OSD panel and the PTZ buttons
// alone, then the table in the editor logged in to the demo wall.
#include "TVWallSimFixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <string>
#include <vector>

#include "cfl/client/CFLCUMatrixControl.h"
#include "client/components/IPtzComponent.h"
#include "gui/modules/tvwall/MatrixStepModel.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"
#include "gui/modules/tvwall/QTVStepDialogs.h"
#include "gui/modules/tvwall/QTVStepTable.h"
#include "gui/support/SkinLook.h"

namespace {

using namespace tvwall_test;

// Keeps the zoom, focus and iris calls; the right is given per test.
class PtzCalls : public IPtzComponent {
public:
    // One recorded call. The camera argument is not part of it, so a test can check the kind,
    // direction and stop flag but not which camera was addressed.
    struct Call {
        std::string what;
        int direction;
        bool stop;
        // Lets EXPECT_EQ compare whole vectors of calls, so a missing, extra or reordered call
        // fails the test just as a wrong value does.
        bool operator==(const Call& o) const
        {
            return what == o.what && direction == o.direction && stop == o.stop;
        }
    };
    std::vector<Call> m_calls;
    // Granted by default. A test sets 0 to refuse the right, and the answer is the same whatever
    // camera is asked about.
    int m_nRight = 1;

    int HasPtzRight(const char*) override { return m_nRight; }
    // The button's direction arrives here unchanged: the tests below expect 0 from the In buttons
    // for zoom and focus, and 1 from the Out button for the iris.
    int ChangeZoom(const char*, int n, bool bStop) override { return Keep("zoom", n, bStop); }
    int ChangeFocus(const char*, int n, bool bStop) override { return Keep("focus", n, bStop); }
    int ChangeAperture(const char*, int n, bool bStop) override { return Keep("iris", n, bStop); }
    // From here down the overrides answer 0 or false and record nothing. A button wired to one of
    // them by mistake would show up as a call missing from m_calls, not as an extra entry.
    int Init(RWSdk::IRWSDKEntity*) override { return 0; }
    int SetDeviceInfoComponent(IDeviceInfoComponent*) override { return 0; }
    int AddListener(IPtzListener*, int&) override { return 0; }
    int RemoveListener(int) override { return 0; }
    int ControlDirection(const char*, int, bool) override { return 0; }
    int PtzSite(const char*, int, int, int, int) override { return 0; }
    int QueryPtzSite(const char*) override { return 0; }
    int SetLock(const char*, int, int) override { return 0; }
    int SetStep(const char*, int) override { return 0; }
    int EnableLight(const char*, bool) override { return 0; }
    int EnableRainBrush(const char*, bool) override { return 0; }
    int EnableInfrared(const char*, bool) override { return 0; }
    int RefreshPtzRights() override { return 0; }
    int QueryAllPrePoint(const char*) override { return 0; }
    int SetPrePoint(const char*, int, const char*) override { return 0; }
    int DelPrePoint(const char*, int, const char*) override { return 0; }
    int GotoPrePoint(const char*, int, const char*) override { return 0; }
    int QueryAllCruise(const char*, bool) override { return 0; }
    int DelCruise(const char*, int, bool) override { return 0; }
    int EnableCruise(const char*, bool, int, bool) override { return 0; }
    int SetCruise(const char*, const PtzCruise*, bool) override { return 0; }
    int GetPrePointList(const char*, std::vector<PtzPrePoint>&) override { return 0; }
    int GetCruiseList(const char*, std::vector<PtzCruise>&) override { return 0; }
    bool GetRunningCruise(const char*, int&) override { return false; }
    int RecTrack(const char*, bool, int) override { return 0; }
    int DelTrack(const char*, int) override { return 0; }
    int EnableTrack(const char*, bool, int) override { return 0; }
    int EnablePtzMenu(const char*, bool) override { return 0; }
    int MovePtzMenu(const char*, int) override { return 0; }
    int OpenPtzMenuItem(const char*) override { return 0; }
    int CanclePtzMenu(const char*) override { return 0; }
    int AutoRotate(const char*, bool) override { return 0; }
    int ControlLineScan(const char*, bool) override { return 0; }
    int SetBorder(const char*, int) override { return 0; }
    int ControlAssisentPoint(const char*, bool, int) override { return 0; }
    int UnInit() override { return 0; }
    bool IsPtzLocked(const char*) override { return false; }
    int AdjustTime(const char*, const char*) override { return 0; }
    int GetDeviceStatusInfo(const char*, const char*) override { return 0; }
    int GetDeviceInfo(const char*, const char*) override { return 0; }
    int StartManualRecording(const char*, const char*) override { return 0; }
    int StopManualRecording(const char*, const char*) override { return 0; }
    int DeviceRecovery(const char*, const char*) override { return 0; }
    int StopRecovery(const char*, const char*) override { return 0; }
    int DeviceAlarmReset(const char*, const char*) override { return 0; }
    int DeviceReboot(const char*, const char*) override { return 0; }
    int FocusControl(const char*, int, float, float) override { return 0; }
    int QueryFocusStatus(const char*) override { return 0; }
    int SetAlarmInEnable(const char*, bool) override { return 0; }
    int QueryAlarmInStatus(const char*) override { return 0; }
    int PtzCtrlOut(const char*, bool) override { return 0; }
    int FishEyeSetInfo(const char*, int, int, int) override { return 0; }
    int FishEyeControl(const char*, int, int, int, int) override { return 0; }

private:
    // Appends in call order and reports success with 0, so the order of m_calls is the order in
    // which the buttons sent their commands.
    int Keep(const char* pszWhat, int n, bool bStop)
    {
        m_calls.push_back({pszWhat, n, bStop});
        return 0;
    }
};

// Button signals and timer ticks are raised by hand here. No event loop runs between press and
// release, so a real timer cannot slip in a tick and the exact call counts hold.
TEST(TVStepTable, ThePtzButtonsStartOnPressRepeatWhileHeldAndStopOnRelease)
{
    // The recorder and the channel string are declared before the bar because it is given a
    // pointer to one and a lambda referring to the other. Locals are destroyed in reverse order,
    // so both outlive it.
    PtzCalls ptz;
    std::string strPlaying;
    QPtzCtrlerWgt bar(nullptr);
    // A null component is refused with -1, and the refusal must not stop a later call with a real
    // one from succeeding.
    EXPECT_EQ(-1, bar.SetPtzContext(nullptr, [&] { return strPlaying; }));
    ASSERT_EQ(0, bar.SetPtzContext(&ptz, [&] { return strPlaying; }));
    QPushButton* pZoomIn = bar.Button("m_pBtnZoomIn");
    ASSERT_NE(nullptr, pZoomIn);
    EXPECT_EQ("ZoomIn", pZoomIn->toolTip().toStdString());

    // Nothing plays in the preview: nothing is sent and nothing repeats.
    pZoomIn->pressed();
    EXPECT_TRUE(ptz.m_calls.empty());
    EXPECT_FALSE(bar.IsRepeating());
    // No stop may go out for a start that was never sent. The emptiness check after the next press
    // covers this release as well.
    pZoomIn->released();

    // Without the right on the camera nothing is sent either.
    strPlaying = kLane1;
    // A channel now plays, so the missing right is the one remaining reason to send nothing.
    ptz.m_nRight = 0;
    pZoomIn->pressed();
    EXPECT_TRUE(ptz.m_calls.empty());
    EXPECT_FALSE(bar.IsRepeating());
    // This release is covered by the full comparison further down: m_calls is not cleared in
    // between, so a stray stop would appear as an extra first entry.
    pZoomIn->released();

    // Held for a second: one start, five repeated starts, one stop.
    ptz.m_nRight = 1;
    pZoomIn->pressed();
    EXPECT_TRUE(bar.IsRepeating());
    // Calling the timeout slot directly stands for the repeat timer firing, which keeps the test
    // free of real waiting.
    for (int i = 0; i < 5; ++i)
        bar.OnPtzTimeout();
    pZoomIn->released();
    EXPECT_FALSE(bar.IsRepeating());
    // The press gives one start and the five ticks give five more, which makes six entries with
    // stop false. The release adds the seventh, with stop true.
    std::vector<PtzCalls::Call> expected(6, PtzCalls::Call{"zoom", 0, false});
    expected.push_back({"zoom", 0, true});
    EXPECT_EQ(expected, ptz.m_calls);

    // The iris takes start, then stop and start in turn while held.
    ptz.m_calls.clear();
    // Press sends a start, then the three ticks send stop, start, stop. The release still sends
    // its own stop, so after an odd number of ticks two stops follow each other.
    bar.Button("m_pBtnApertureOut")->pressed();
    for (int i = 0; i < 3; ++i)
        bar.OnPtzTimeout();
    bar.Button("m_pBtnApertureOut")->released();
    EXPECT_EQ(
        (std::vector<PtzCalls::Call>{
            {"iris", 1, false}, {"iris", 1, true}, {"iris", 1, false}, {"iris", 1, true}, {"iris", 1, true}}),
        ptz.m_calls);
    // A short press without a tick gives exactly one start and one stop.
    ptz.m_calls.clear();
    bar.Button("m_pBtnFocusIn")->pressed();
    bar.Button("m_pBtnFocusIn")->released();
    EXPECT_EQ((std::vector<PtzCalls::Call>{{"focus", 0, false}, {"focus", 0, true}}), ptz.m_calls);
}

TEST(TVStepTable, ARowIconActsOnlyWhenPressedAndReleasedOnItAndTheOsdPanelFallsBackToOnWhenCancelled)
{
    QTVMatrixTableView view(nullptr);
    // Nine columns, as in the real step table, because the icons are drawn in column 8.
    QStandardItemModel model(2, 9);
    view.setModel(&model);
    auto* pDelegate = new QTVMatrixTaskListDelegate(&view);
    view.setItemDelegate(pDelegate);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.resize(900, 120);
    view.setColumnWidth(8, 120);
    // The view has to be shown and laid out before visualRect is read, or the computed click
    // points could miss the icons.
    ASSERT_TRUE(live_test::Show(view, 900, 120));
    view.selectRow(0);
    QSignalSpy clicks(&view, &QTVMatrixTableView::sgnOnMouseClickEvent);
    const QRect cell = view.visualRect(model.index(0, 8));
    // The delegate is asked for the icon places instead of the test repeating them. It gets just
    // the cell's size, so the rectangles are relative to the cell's corner.
    const std::vector<QRect> icons = pDelegate->IconRects(cell.size());
    ASSERT_EQ(4u, icons.size());
    // Adds the cell's corner to get viewport coordinates. Icon 1 is Up, 2 is Down and 3 is Delete.
    auto at = [&](int nIcon) { return icons[size_t(nIcon)].center() + cell.topLeft(); };
    // An item view receives its mouse events on the viewport, so the simulated events go there and
    // not to the view itself.
    QWidget* pArea = view.viewport();

    QTest::mousePress(pArea, Qt::LeftButton, Qt::NoModifier, at(1));
    QTest::mouseRelease(pArea, Qt::LeftButton, Qt::NoModifier, at(2));
    EXPECT_EQ(0, clicks.count()) << "pressed on Up, released on Down";
    // The press lands in column 2 of the same row. The release on an icon must not count, nor may
    // the icon pressed in the previous gesture be remembered.
    QTest::mousePress(pArea, Qt::LeftButton, Qt::NoModifier, view.visualRect(model.index(0, 2)).center());
    QTest::mouseRelease(pArea, Qt::LeftButton, Qt::NoModifier, at(3));
    EXPECT_EQ(0, clicks.count()) << "pressed outside the icons";
    QTest::mousePress(pArea, Qt::LeftButton, Qt::NoModifier, at(3));
    QTest::mouseRelease(pArea, Qt::LeftButton, Qt::NoModifier, at(3));
    // The spy is not cleared between gestures, so a count of one also confirms that the first two
    // sent nothing.
    ASSERT_EQ(1, clicks.count());
    // The signal carries the icon index first and the row second.
    EXPECT_EQ(3, clicks.at(0).at(0).toInt());
    EXPECT_EQ(0, clicks.at(0).at(1).toInt());

    // The parent is declared before the panel so that the panel is destroyed first. In the other
    // order the parent would delete a child that lives on the stack.
    QWidget parent;
    QMulitSetOsdEnableDlg panel(&parent);
    QSignalSpy chosen(&panel, &QMulitSetOsdEnableDlg::sgnSetOsdEnable);
    ASSERT_EQ(2, panel.Combo()->count());
    EXPECT_TRUE(panel.IsOsdEnable());
    // Index 0 means on and index 1 means off, as the checks before and after the change show.
    panel.Combo()->setCurrentIndex(1);
    panel.OnBtnClickOk();
    EXPECT_EQ(1, chosen.count());
    EXPECT_FALSE(panel.IsOsdEnable()) << "OK keeps the choice";
    // Cancel emits nothing and does not return to the last confirmed choice: OK had stored off,
    // yet the panel reads on afterwards.
    panel.OnBtnClickCancel();
    EXPECT_EQ(1, chosen.count());
    EXPECT_TRUE(panel.IsOsdEnable()) << "cancel goes back to on";
}

// The step table's model shows the draft's current window and follows it when told.
TEST(TVStepTable, TheStepModelShowsTheCurrentWindowOfTheDraftAndFollowsItsChanges)
{
    MatrixTaskDraft draft;
    // The lookup given to the model captures this object by reference and returns a copy of it per
    // call, so changing dome later changes what the model finds at its next lookup.
    MatrixChannelFacts dome;
    dome.bKnown = dome.bEncoderUnit = true;
    dome.nDevType = 301;
    dome.nCameraType = 1;
    // The step made below uses preset 5, which is in this list, so its number is shown at first.
    dome.presets = {2, 5};
    MatrixStepModel model(
        draft, [&](const MatrixWndSource&) { return dome; }, [] { return QString("Screen 1-1"); });
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    MatrixWndSource gate;
    gate.channelId = "ENC$1$0$0";
    gate.name = "Gate";
    gate.subStream = 2;
    gate.timeSpan = 25;
    gate.presetPos = 5;
    gate.osdText = "North";
    gate.enableOsd = 1;
    // The two windows get different numbers of steps, so the row count alone tells which window
    // the model is showing.
    draft.AppendSteps("1-0", {gate, gate});
    draft.AppendSteps("2-0", {gate});
    model.Reload();
    EXPECT_EQ(0, model.rowCount()) << "no window is current";
    draft.SetCurrent("1-0");
    model.Reload();
    ASSERT_EQ(2, model.rowCount());
    // Both rows arrive as one inserted range, and the earlier reload, which left the table empty,
    // announced no insertion.
    EXPECT_EQ(1, inserted.count());
    auto cells = [&](int nRow) {
        QStringList list;
        for (int c = 0; c < model.columnCount(); ++c)
            list << model.index(nRow, c).data().toString();
        return list;
    };
    // Row index 1 is numbered 2, and sub stream 2 reads "Assist Stream". The OSD switch and the
    // icon column have no display text, hence the two empty strings.
    EXPECT_EQ((QStringList{"2", "Screen 1-1", "Gate", "25", "Assist Stream", "", "North", "5", ""}),
              cells(1));
    // Channel id and OSD state travel under Qt::UserRole, apart from the visible text.
    EXPECT_EQ("ENC$1$0$0", model.index(0, MatrixStepModel::ColChannel).data(Qt::UserRole).toString());
    EXPECT_TRUE(model.index(0, MatrixStepModel::ColOsdOn).data(Qt::UserRole).toBool());
    EXPECT_EQ("Stay Time(s)", model.headerData(MatrixStepModel::ColStay, Qt::Horizontal).toString());

    // An edit of the draft shows once the row is told; a preset the dome lost shows as none.
    draft.SetStay(1, "40");
    // The step itself is not touched. Preset 5 is no longer in the camera's list, so the cell must
    // turn to "null" although the step was set up with 5.
    dome.presets = {2};
    // Drops signals from the earlier reloads, so the count below belongs to RowChanged alone.
    changed.clear();
    model.RowChanged(1);
    // Stay time and preset both changed, but the row is announced with a single dataChanged.
    EXPECT_EQ(1, changed.count());
    EXPECT_EQ("40", cells(1)[MatrixStepModel::ColStay]);
    EXPECT_EQ("null", cells(1)[MatrixStepModel::ColPreset]);
    // The remaining step was the second. Its number becomes 1 because numbering follows the row,
    // not the step.
    draft.RemoveStep(0);
    model.Reload();
    EXPECT_EQ(1, model.rowCount());
    EXPECT_EQ(1, removed.count());
    EXPECT_EQ("1", cells(0)[MatrixStepModel::ColNo]);
    model.Clear();
    EXPECT_EQ(0, model.rowCount());
    EXPECT_EQ(1u, draft.CurrentSteps().size()) << "clearing the view leaves the draft";
}

// The table's columns, a stay time typed into its cell, the OSD switches and
// the row icons, in the editor on the demo wall.
TEST_F(TVWallSim, TheStepTableEditsAStepInItsCellsAndItsIconsMoveAndDeleteSteps)
{
    // Set up before the first action on the page, so messages raised from the start on are
    // collected.
    BoxAnswers boxes(*m_services);
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    SelectWnd(1, 0);
    Click("m_btnOpenWnd_4");
    // The window is selected again after the split, so the channels below go to a window of the
    // new layout.
    SelectWnd(1, 0);
    for (const char* channel : {kLane1, kLane2, kSentry})
        ASSERT_EQ(0, m_page->BoundChnlToWnd(channel)) << channel;
    QAbstractItemModel* pModel = Editor()->StepModel();
    QTVMatrixTableView* pView = Editor()->StepTable();
    ASSERT_EQ(9, pModel->columnCount());
    // Binding a channel appends a step instead of replacing the last one: three binds on one
    // window give three rows.
    ASSERT_EQ(3, pModel->rowCount());
    QStringList headers;
    for (int c = 0; c < 9; ++c)
        headers << pModel->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ((QStringList{"Sequence", "Window", "Channel Name", "Stay Time(s)", "StreamType", "OSDEnable",
                           "OSDText", "PresetPos", "operation"}),
              headers);
    QString strKey, strWnd;
    ASSERT_EQ(0, Model()->GetCurWndName(strKey, strWnd));
    // The window picked with 0 carries a name ending in 1.
    EXPECT_TRUE(strWnd.endsWith("-1")) << strWnd.toStdString();
    EXPECT_EQ(strWnd, pModel->index(2, 1).data().toString());
    EXPECT_EQ("3", pModel->index(2, 0).data().toString().toStdString());
    EXPECT_EQ("Sentry", pModel->index(2, 2).data().toString().toStdString());
    EXPECT_EQ("null", pModel->index(0, 7).data().toString().toStdString()) << "no preset";
    EXPECT_EQ(QString::number(Editor()->DefaultStay()), pModel->index(0, 3).data().toString());
    auto* pHeader = qobject_cast<QButtonHeaderTV*>(pView->horizontalHeader());
    ASSERT_NE(nullptr, pHeader);
    // Checks the columns without a header button too, so a button appearing on another column
    // fails here.
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(c == 3 || c == 4 || c == 5 || c == 8, pHeader->HasButton(c)) << c;

    // A stay time typed into its cell: each refusal tells its limit and keeps the
    // step, a stay taken is shown (the rule's cases are the draft's).
    auto typeStay = [&](const char* pszText) {
        // Emits the view's clicked signal directly, which opens the cell's editor without needing
        // mouse coordinates.
        pView->clicked(pModel->index(1, 3));
        auto* pEdit = qobject_cast<QLineEdit*>(Editor()->CellEditor());
        // Returns false instead of asserting, because the ASSERT macros cannot be used in a
        // function that returns a value. The caller asserts on the result.
        if (pEdit == nullptr)
            return false;
        pEdit->setText(QString::fromLatin1(pszText));
        QTest::keyClick(pEdit, Qt::Key_Return);
        return true;
    };
    const char* const kRange = "Timespan should be within 10-65535!";
    struct Stay {
        const char* text;
        const char* message;  // null: taken
        int stored;
    };
    // Read before typing starts: a refused text must leave the step at this value.
    const int nBefore = Editor()->DefaultStay();
    // The order matters. The refusals run first, while the step still has the default stay. 65536
    // is one above the upper limit, and 65535 and 10 are the limits themselves, both accepted. The
    // last value, 10, is used again after the rows are swapped.
    for (const Stay& c :
         {Stay{"65536", kRange, nBefore}, Stay{"3a", "Be true that the stay time is Digital", nBefore},
          Stay{"65535", nullptr, 65535}, Stay{"10", nullptr, 10}}) {
        // Cleared per case, so that an accepted value is seen to raise no message at all.
        boxes.Clear();
        ASSERT_TRUE(typeStay(c.text)) << c.text;
        EXPECT_EQ(c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList(), boxes.Texts())
            << c.text;
        EXPECT_EQ(nullptr, Editor()->CellEditor()) << "the editor goes in every case";
        MatrixWndSource source;
        ASSERT_NE(nullptr, Model()->Draft().CurrentStep(1));
        source = *Model()->Draft().CurrentStep(1);
        EXPECT_EQ(c.stored, source.timeSpan) << c.text;
        EXPECT_EQ(QString::number(c.stored), pModel->index(1, 3).data().toString()) << c.text;
    }

    // The OSD switch of one row, then every row off from the header's panel.
    pView->clicked(pModel->index(0, 5));
    EXPECT_TRUE(Model()->Draft().CurrentStep(0)->enableOsd != 0);
    EXPECT_TRUE(pModel->index(0, 5).data(Qt::UserRole).toBool());
    // The header button of the OSD column opens the OSD panel and must leave the stay panel
    // closed.
    pHeader->Clicked(5);
    ASSERT_TRUE(Editor()->OsdPanel()->isVisible());
    EXPECT_FALSE(Editor()->StayPanel()->isVisible());
    skin_test::Save(m_page->grab().toImage(), "tvwall-step-table-osd-panel");
    Editor()->OsdPanel()->Combo()->setCurrentIndex(1);
    Editor()->OsdPanel()->OnBtnClickOk();
    // Row 0 was switched on just before, so it is the row that proves the panel's choice reached
    // the steps.
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(Model()->Draft().CurrentStep(r)->enableOsd != 0) << r;
        EXPECT_FALSE(pModel->index(r, 5).data(Qt::UserRole).toBool()) << r;
    }

    // The row icons: the first row cannot go up; down swaps it with the second.
    auto clickIcon = [&](int nRow, int nIcon) {
        // Selects the row and lets pending events run before the geometry is read, since an
        // earlier move or deletion may have changed the layout.
        pView->selectRow(nRow);
        QCoreApplication::processEvents();
        const QRect cell = pView->visualRect(pModel->index(nRow, 8));
        const QPoint at =
            Editor()->StepDelegate()->IconRects(cell.size())[size_t(nIcon)].center() + cell.topLeft();
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    };
    // Pairs each number with its channel name. After a move the names change places while the
    // numbers keep counting from 1.
    auto names = [&] {
        QStringList list;
        for (int r = 0; r < pModel->rowCount(); ++r)
            list << pModel->index(r, 0).data().toString() + " " + pModel->index(r, 2).data().toString();
        return list;
    };
    const QString strLane1 = QString::fromUtf8("车道 1"), strLane2 = QString::fromUtf8("车道 2");
    clickIcon(0, 1);
    EXPECT_EQ((QStringList{"1 " + strLane1, "2 " + strLane2, "3 Sentry"}), names());
    skin_test::Save(m_page->grab().toImage(), "tvwall-step-table");
    clickIcon(0, 2);
    EXPECT_EQ((QStringList{"1 " + strLane2, "2 " + strLane1, "3 Sentry"}), names());
    EXPECT_EQ(1, pView->currentIndex().row()) << "the moved row stays current";
    std::vector<MatrixWndSource> sources;
    sources = Model()->Draft().CurrentSteps();
    ASSERT_EQ(3u, sources.size());
    EXPECT_EQ(kLane2, sources[0].channelId);
    // The 10 was typed into row 1, which held the second lane. After the swap that step is at
    // index 0 with its stay time.
    EXPECT_EQ(10, sources[0].timeSpan) << "the stay time moved with its step";
    // The row count is checked here. That the order survived shows after the next deletion, when
    // the two lanes are still in their places.
    clickIcon(2, 2);
    EXPECT_EQ(3, pModel->rowCount()) << "the last row cannot go down";
    // Deleting the last row selects the new last row; deleting the first the row now first.
    clickIcon(2, 3);
    EXPECT_EQ((QStringList{"1 " + strLane2, "2 " + strLane1}), names());
    EXPECT_EQ(1, pView->currentIndex().row());
    clickIcon(0, 3);
    EXPECT_EQ((QStringList{"1 " + strLane1}), names());
    EXPECT_EQ(0, pView->currentIndex().row());
    // Fetched again because the earlier vector is a copy and does not follow the deletions.
    sources = Model()->Draft().CurrentSteps();
    ASSERT_EQ(1u, sources.size());
    EXPECT_EQ(kLane1, sources[0].channelId);
    EXPECT_TRUE(Editor()->IsModified());
}

// An OSD text typed into any step is a change of the task, and an online wall
// takes it at once.
TEST_F(TVWallSim, AnOsdTextTypedIntoAnyStepIsAChangeAndReachesAnOnlineWallAtOnce)
{
    BoxAnswers boxes(*m_services);
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    SelectWnd(1, 0);
    for (const char* channel : {kLane1, kLane2})
        ASSERT_EQ(0, m_page->BoundChnlToWnd(channel)) << channel;
    // Takes the place of the prompt for a task name: the name goes out through the reference, and
    // returning true accepts it.
    Editor()->m_askTaskName = [](QString& strName) {
        strName = "Captions";
        return true;
    };
    Click("m_btnSaveTask");
    // The task arrives at the platform some time after the click, so its count is waited for
    // before the modified flag is read.
    ASSERT_TRUE(live_test::WaitFor([&] { return TaskCount() == 1; }));
    ASSERT_FALSE(Editor()->IsModified());
    QAbstractItemModel* pModel = Editor()->StepModel();
    QTVMatrixTableView* pView = Editor()->StepTable();
    pView->clicked(pModel->index(1, 5));
    EXPECT_TRUE(Model()->Draft().CurrentStep(1)->enableOsd != 0);
    EXPECT_TRUE(Editor()->IsModified()) << "a step's OSD switched on is a change";
    // Saving brings the flag back to unmodified, so the next check can be met by the next edit
    // alone. Here the flag must be down as soon as the click returns.
    Click("m_btnSaveTask");
    ASSERT_FALSE(Editor()->IsModified());
    // The panel is driven without being opened from the header. Its OK applies to the steps even
    // so.
    Editor()->OsdPanel()->Combo()->setCurrentIndex(1);
    Editor()->OsdPanel()->OnBtnClickOk();
    EXPECT_FALSE(Model()->Draft().CurrentStep(1)->enableOsd != 0);
    EXPECT_TRUE(Editor()->IsModified()) << "every step's OSD switched off is a change";
    Click("m_btnSaveTask");
    ASSERT_FALSE(Editor()->IsModified());
    // Works like the stay editor, but on column 6, the OSD text.
    auto typeOsd = [&](int nRow, const char* pszText) {
        pView->clicked(pModel->index(nRow, 6));
        auto* pEdit = qobject_cast<QLineEdit*>(Editor()->CellEditor());
        if (pEdit == nullptr)
            return false;
        pEdit->setText(QString::fromLatin1(pszText));
        QTest::keyClick(pEdit, Qt::Key_Return);
        return true;
    };
    ASSERT_TRUE(typeOsd(0, "Gate"));
    MatrixWndSource source;
    ASSERT_NE(nullptr, Model()->Draft().CurrentStep(0));
    source = *Model()->Draft().CurrentStep(0);
    EXPECT_EQ("Gate", source.osdText);
    EXPECT_TRUE(Editor()->IsModified()) << "a text not saved is not lost unasked";

    Click("m_btnModelLine");
    ASSERT_TRUE(Editor()->IsOnline());
    // Counts the requests received by the simulated platform that are matrix control calls of type
    // "1" and whose task contains the text. The operation is tested first, so the fields of other
    // requests are never looked up.
    auto windowSends = [&](const char* pszText) {
        int n = 0;
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.operation == CFLCUMatrixControlRequest::kOperation && r.fields.count("type") &&
                r.fields.at("type") == "1" && r.fields.at("task").find(pszText) != std::string::npos)
                ++n;
        return n;
    };
    // A text different from the earlier "Gate" is typed, so a request sent while going online
    // cannot be taken for this edit.
    ASSERT_TRUE(typeOsd(0, "North"));
    EXPECT_TRUE(live_test::WaitFor([&] { return windowSends("North") >= 1; }))
        << "the first of two steps goes to the wall too";
    // The messages were not cleared during this test, so this covers the saves and the switch to
    // online as well as the typing.
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("; ").toStdString();
}

}  // namespace
