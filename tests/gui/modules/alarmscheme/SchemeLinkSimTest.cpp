// The wizard's global settings and link pages against the simulated platform
// through the SDK: a scheme made with time sections, sounds, linked cameras and
// alarm outputs is kept by the platform and found the same after a new log-in;
// a link to a channel the platform no longer has is left out with a notice.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <string>
#include <vector>

#include "SchemeSimFixture.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/modules/alarmscheme/CAlarmSchemeBook.h"
#include "gui/modules/alarmscheme/QAlarmSchemeConfigDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemeLinkPages.h"
#include "gui/modules/alarmscheme/QAlarmSchemeListDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemeMainDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemePages.h"
#include "gui/modules/alarmscheme/QAlarmSchemeSourceDlg.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/OrganisationBuilds.h"
#include "gui/support/SkinLook.h"
#include "gui/support/TestPageServices.h"

namespace {

using namespace GXM;
using schemetest::OtherClient;

// Fixture for tests that drive the list and wizard pages against the simulated platform. Pages
// given m_services through AttachPageServices leave their questions and notices there for the
// tests to read. The static helpers read and click the pages' tables.
class SchemeLinkSimTest : public schemetest::SchemeSimFixture {
protected:
    // Linear search through the rows as they stand now; gives the first match, or -1 when the name
    // isn't listed. The index goes stale once the model is refilled, so callers look it up again
    // instead of keeping it.
    static int RowOf(QAlarmSchemeListDlg* list, const QString& name)
    {
        for (int row = 0; row < list->Model()->rowCount(); ++row)
            if (list->Model()->item(row, QAlarmSchemeListDlg::COL_NAME)->text() == name)
                return row;
        return -1;
    }
    // True once the scheme is fully at rest in the book: its row has a database id above 0, no
    // upload of it is running and its record is present. Tests poll this before they dereference
    // Record(), so a true result is what makes that dereference valid.
    static bool Settled(QAlarmSchemeListDlg* list, const std::string& name)
    {
        // The null test on the row has to come first, since the name may not be listed yet while
        // the list is still filling.
        const SchemeListInfo_t* row = list->Book()->Row(name);
        return row && row->dbId > 0 && !list->Book()->IsUploading(name) && list->Book()->Record(name);
    }
    // Selects a source the way the page expects: the row becomes current, then the click slot is
    // called directly, without a mouse event. The link tables checked afterwards belong to the
    // source chosen here.
    static void ClickSource(QAlarmSchemeLinkDlg* links, int row)
    {
        const QModelIndex index = links->SourceModel()->index(row, 0);
        links->SourceTable()->setCurrentIndex(index);
        links->OnTableViewAlarmSourceClicked(index);
    }
    // Text of one table cell; a missing item reads as an empty string, so a wrong row or column
    // fails the comparison instead of crashing the test.
    static QString Cell(QAlarmLinkTableDlg* page, int row, int column)
    {
        QStandardItem* item = page->Model()->item(row, column);
        return item ? item->text() : QString();
    }
    // The newest question since the mark, or an empty string. It is also streamed into page-change
    // assertions, so that a refused step shows the question that stopped it.
    std::string LastBox() const { return Boxes().empty() ? std::string() : Boxes().back(); }

    // The questions asked since the last ClearBoxes(), in order.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        // Starts at the mark, not at 0: with 5 questions recorded and the mark at 3, the texts of
        // questions 3 and 4 are returned.
        for (int n = m_nFirstBox; n < m_services->Questions().size(); ++n)
            texts.push_back(m_services->Questions()[n].strText.toStdString());
        return texts;
    }
    // Erases nothing; it moves the mark to the end of the recorded questions, so Boxes() is empty
    // until the next one is asked.
    void ClearBoxes() { m_nFirstBox = m_services->Questions().size(); }
    // Every question from now on answered with Cancel, or with OK (Enter).
    void Decline(bool bDecline) { m_services->AnswerAllWith(bDecline ? Answer::Cancel : Answer::Ok); }

    // One object shared by the pages of a test, so questions and notices from several dialogs
    // gather in the same lists.
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    // Index of the first question that Boxes() reports; 0 takes in everything asked since the test
    // began.
    int m_nFirstBox = 0;
};

// The settings and links a later log-in must find.
void ExpectSameSettings(const AlarmScheme_t& want, const AlarmScheme_t& got)
{
    // Failures here are reported field by field. The fatal size checks below leave just this
    // helper, not the test that called it, so they protect the loops that follow them and nothing
    // in the caller.
    EXPECT_EQ(want.divide, got.divide);
    EXPECT_EQ(want.defaultLevel, got.defaultLevel);
    EXPECT_EQ(want.loopCount, got.loopCount);
    EXPECT_EQ(want.alwaysFlash, got.alwaysFlash);
    // The sizes must agree before the loop, which indexes both lists by the length of the first.
    ASSERT_EQ(want.periods.size(), got.periods.size());
    for (size_t i = 0; i < want.periods.size(); ++i) {
        EXPECT_EQ(want.periods[i].beginHour, got.periods[i].beginHour) << i;
        EXPECT_EQ(want.periods[i].endMin, got.periods[i].endMin) << i;
        EXPECT_EQ(want.periods[i].level, got.periods[i].level) << i;
    }
    ASSERT_EQ(want.sources.size(), got.sources.size());
    // Links are compared for the first source alone, and front() needs a non-empty list: equal
    // sizes would also let two empty lists through, so the caller must pass a scheme that has
    // sources.
    const AlarmSchemeSource_t& a = want.sources.front();
    const AlarmSchemeSource_t& b = got.sources.front();
    ASSERT_EQ(a.linkVideos.size(), b.linkVideos.size());
    for (size_t i = 0; i < a.linkVideos.size(); ++i) {
        EXPECT_EQ(a.linkVideos[i].deviceId, b.linkVideos[i].deviceId);
        EXPECT_EQ(a.linkVideos[i].stayTime, b.linkVideos[i].stayTime);
        EXPECT_EQ(a.linkVideos[i].prePoint, b.linkVideos[i].prePoint);
    }
    ASSERT_EQ(a.linkActions.size(), b.linkActions.size());
    for (size_t i = 0; i < a.linkActions.size(); ++i) {
        EXPECT_EQ(a.linkActions[i].deviceId, b.linkActions[i].deviceId);
        EXPECT_EQ(a.linkActions[i].autoOpen, b.linkActions[i].autoOpen);
        EXPECT_EQ(a.linkActions[i].stayTime, b.linkActions[i].stayTime);
    }
}

// Walks one scheme through its whole life: look at the demo scheme and cancel, make a new one page
// by page, finish, then read it back through later log-ins. The steps build on each other, so
// values typed early are what the record checks near the end expect.
TEST_F(SchemeLinkSimTest, SchemeWithSectionsSoundsAndLinksIsSavedAndFoundAfterANewLogIn)
{
    const char* const kPresetCamera = "DEMO-PTZ-01$1$0$0";
    QAlarmSchemeMainDlg dlg;
    // Attached before Init and before the first click, so that questions raised from the start are
    // recorded.
    AttachPageServices(&dlg, m_services);
    dlg.Init(DeviceInfo(), m_alarm, m_entity.get());
    dlg.resize(1100, 768);
    dlg.show();
    QAlarmSchemeListDlg* list = dlg.List();
    QAlarmSchemeConfigDlg* wizard = dlg.Wizard();
    // The list fills after Init has returned, so both the visible row and the settled record are
    // awaited before the demo scheme is opened.
    ASSERT_TRUE(
        live_test::WaitFor([&] { return RowOf(list, "Demo watch") >= 0 && Settled(list, "Demo watch"); }));

    // The demo scheme's first source shows its two cameras and the siren.
    {
        const QModelIndex demo =
            list->Model()->index(RowOf(list, "Demo watch"), QAlarmSchemeListDlg::COL_NAME);
        list->OnTableViewAlarmSchemeClicked(demo);
        list->OnDoubleClickedAlarmScheme(demo);
        ASSERT_TRUE(wizard->isVisible());
        EXPECT_FALSE(wizard->GlobalPage()->NameEdit()->isEnabled()) << "a modified scheme keeps its name";
        EXPECT_TRUE(wizard->GlobalPage()->DivideButton()->isChecked());
        // The combo index is one less than the stored level, so index 1 here means level 2. The
        // new scheme below shows the same shift: index 3 is saved as level 4.
        EXPECT_EQ(1, wizard->GlobalPage()->LevelCombo(1)->currentIndex());
        wizard->StepButton(2)->click();
        // A step can be refused and leave the wizard where it was, so the page number is checked
        // before the link page is used.
        ASSERT_EQ(2, wizard->m_nCurPage) << LastBox();
        QAlarmSchemeLinkDlg* links = wizard->LinkPage();
        ASSERT_EQ(12, links->SourceModel()->rowCount());
        ClickSource(links, 0);
        QAlarmSchemeLinkVideoDlg* video = links->VideoPage();
        ASSERT_EQ(2, video->Model()->rowCount());
        EXPECT_EQ(QStringLiteral("Office Recorder-Reception"), Cell(video, 0, 1));
        EXPECT_EQ(QStringLiteral("10"), Cell(video, 1, 3));
        QAlarmSchemeLinkActionDlg* action = links->ActionPage();
        ASSERT_EQ(1, action->Model()->rowCount());
        EXPECT_EQ(QStringLiteral("Office Recorder-Siren 警笛"), Cell(action, 0, 1));
        EXPECT_EQ(QStringLiteral("Yes"), Cell(action, 0, 2));
        EXPECT_EQ(QStringLiteral("30"), Cell(action, 0, 3));
        // The device tree fills on its own time, apart from the tables, and the picture should
        // show it complete.
        ASSERT_TRUE(
            live_test::WaitFor([&] { return video->DeviceTree()->FindItemById("DEMO-NVR-01$1$0$2"); }));
        ASSERT_TRUE(guitest::TreeBuilt(video->DeviceTree()->TreeCtrl()));
        skin_test::Save(dlg.grab().toImage(), "alarmscheme-wizard-links-demo");
        links->OutputButton()->click();
        skin_test::Save(dlg.grab().toImage(), "alarmscheme-wizard-outputs-demo");
        // Leaves through Cancel, so the list is back on screen and its add button can be clicked
        // next.
        QTest::mouseClick(wizard->CancelButton(), Qt::LeftButton);
        ASSERT_TRUE(list->isVisible());
    }

    // A new scheme: two sections with their levels, a sound played three times.
    QTest::mouseClick(list->Button("m_btnAdd"), Qt::LeftButton);
    ASSERT_TRUE(wizard->isVisible());
    QAlarmSchemeGlobalDlg* global = wizard->GlobalPage();
    global->NameEdit()->setText(QStringLiteral("Gate-links"));
    global->DescriptionEdit()->setPlainText(QStringLiteral("Gate cameras with the siren"));
    global->DivideButton()->click();
    // Adds the second section row, which the edits numbered 2 below need. Rows count from 1 on the
    // page, while the saved periods count from 0.
    global->AddRowButton(1)->click();
    skin_test::Save(dlg.grab().toImage(), "alarmscheme-wizard-global");
    // Sections that overlap or end before they begin keep the operator on the page.
    const struct {
        QTime begin1, end1, begin2, end2;
        const char* message;
    } kBadSections[] = {
        {QTime(8, 0), QTime(12, 0), QTime(11, 0), QTime(14, 0),
         "Please check the begin time and end time has repeat of time section[1] and [2]"},
        {QTime(8, 0), QTime(12, 0), QTime(18, 0), QTime(17, 0),
         "Please check the begin time is less than end time of time section[2]"},
    };
    // Each case sets all four times, so nothing carries over from the one before. The first pair
    // shares 11:00 to 12:00; the second has a section from 18:00 to 17:00. Both must give their
    // message and leave the wizard on page 0.
    for (const auto& bad : kBadSections) {
        global->BeginEdit(1)->setTime(bad.begin1);
        global->EndEdit(1)->setTime(bad.end1);
        global->BeginEdit(2)->setTime(bad.begin2);
        global->EndEdit(2)->setTime(bad.end2);
        QTest::mouseClick(wizard->NextButton(), Qt::LeftButton);
        EXPECT_EQ(bad.message, LastBox());
        EXPECT_EQ(0, wizard->m_nCurPage);
    }
    // Just the second section is corrected: the first still holds 8:00 to 12:00 from the last
    // case. With 13:00 to 20:30 the two no longer touch, so Next is accepted.
    global->BeginEdit(2)->setTime(QTime(13, 0));
    global->EndEdit(2)->setTime(QTime(20, 30));
    global->LevelCombo(1)->setCurrentIndex(3);
    global->LevelCombo(2)->setCurrentIndex(1);
    global->OtherLevelCombo()->setCurrentIndex(4);
    global->UserSoundButton()->click();
    global->LoopCountEdit()->setText(QStringLiteral("3"));
    global->FlashCheck()->setChecked(true);
    QTest::mouseClick(wizard->NextButton(), Qt::LeftButton);
    ASSERT_EQ(1, wizard->m_nCurPage) << LastBox();

    // One camera source.
    QAlarmSchemeSourceDlg* sources = wizard->SourcePage();
    // The camera must be in the tree before it can be ticked by its id, and the tree is filled
    // while the event loop runs.
    ASSERT_TRUE(live_test::WaitFor([&] { return sources->DeviceTree()->FindItemById("DEMO-NVR-01$1$0$1"); }));
    ASSERT_TRUE(guitest::TreeBuilt(sources->DeviceTree()->TreeCtrl()));
    ASSERT_TRUE(sources->DeviceTree()->SetItemCheckById("DEMO-NVR-01$1$0$1", true));
    // Two types ticked in the type tree make two sources of the camera.
    schemetest::TickTypes(sources->AlarmTypeTree(), {1, 3});
    QTest::mouseClick(sources->AddButton(), Qt::LeftButton);
    // One camera times two ticked types gives two rows.
    ASSERT_EQ(2, sources->SourceModel()->rowCount());
    // A search narrows the table; Escape shows every source again.
    sources->SearchEdit()->setText(QStringLiteral("nobody"));
    QTest::keyClick(sources, Qt::Key_Return);
    EXPECT_EQ(0, sources->SourceModel()->rowCount());
    QTest::keyClick(sources, Qt::Key_Escape);
    // The two rows come back without being added again, which shows that the search hid them and
    // did not remove them.
    EXPECT_EQ(2, sources->SourceModel()->rowCount());
    QTest::mouseClick(wizard->NextButton(), Qt::LeftButton);
    ASSERT_EQ(2, wizard->m_nCurPage) << LastBox();

    // Three cameras and the alarm output the operator may switch.
    QAlarmSchemeLinkDlg* links = wizard->LinkPage();
    ASSERT_EQ(2, links->SourceModel()->rowCount());
    ClickSource(links, 0);
    QAlarmSchemeLinkVideoDlg* video = links->VideoPage();
    // The three cameras belong to different devices and need not arrive together, so the wait ends
    // when all of them are there.
    ASSERT_TRUE(live_test::WaitFor([&] {
        return video->DeviceTree()->FindItemById("DEMO-NVR-01$1$0$2") &&
               video->DeviceTree()->FindItemById("DEMO-IPC-01$1$0$0") &&
               video->DeviceTree()->FindItemById(kPresetCamera);
    }));
    ASSERT_TRUE(video->DeviceTree()->SetItemCheckById("DEMO-NVR-01$1$0$2", true));
    ASSERT_TRUE(video->DeviceTree()->SetItemCheckById("DEMO-IPC-01$1$0$0", true));
    ASSERT_TRUE(video->DeviceTree()->SetItemCheckById(kPresetCamera, true));
    // One second below the lower limit of 10. The add must be refused as a whole, with the message
    // and no row in the table.
    video->StayEdit()->setText(QStringLiteral("9"));
    QTest::mouseClick(video->AddButton(), Qt::LeftButton);
    EXPECT_EQ("Be true that the stay time is in 10s-12h", LastBox());
    EXPECT_EQ(0, video->Model()->rowCount());
    video->StayEdit()->setText(QStringLiteral("25"));
    // The cameras are not ticked again, so this add giving three rows also shows that the refused
    // one left the ticks in place.
    QTest::mouseClick(video->AddButton(), Qt::LeftButton);
    ASSERT_EQ(3, video->Model()->rowCount());
    // The dome's row is found by the end of its name, so the test doesn't depend on the order in
    // which the ticked cameras are added.
    int presetRow = -1;
    for (int row = 0; row < 3; ++row)
        if (Cell(video, row, 1).endsWith(QStringLiteral("-Dome")))
            presetRow = row;
    ASSERT_GE(presetRow, 0) << Cell(video, 0, 1).toStdString();
    EXPECT_EQ(QStringLiteral("25"), Cell(video, 1, 3));
    // Without presets the cell shows "No" and opens no editor.
    const QModelIndex presetCell = video->Model()->index(presetRow, 2);
    EXPECT_EQ(QStringLiteral("No"), presetCell.data().toString());
    video->OnTableViewLinkVideoClicked(presetCell);
    // An editor would sit in the cell as its index widget, so a null pointer means that none was
    // opened.
    EXPECT_EQ(nullptr, video->Table()->indexWidget(presetCell));

    links->OutputButton()->click();
    QAlarmSchemeLinkActionDlg* action = links->ActionPage();
    ASSERT_TRUE(live_test::WaitFor([&] { return action->DeviceTree()->FindItemById("DEMO-NVR-01$4$0$0"); }));
    // Must come before the two checks for missing items: in a tree that is still filling, an item
    // could be absent simply because it has not arrived.
    ASSERT_TRUE(guitest::TreeBuilt(action->DeviceTree()->TreeCtrl()));
    EXPECT_FALSE(action->DeviceTree()->FindItemById("DEMO-NVR-01$1$0$0")) << "cameras are no outputs";
    EXPECT_FALSE(action->DeviceTree()->FindItemById("DEMO-NVR-02$4$0$0")) << "an output without the right";
    ASSERT_TRUE(action->DeviceTree()->SetItemCheckById("DEMO-NVR-01$4$0$0", true));
    action->AutoStartCheck()->setChecked(true);
    action->StayEdit()->setText(QStringLiteral("60"));
    QTest::mouseClick(action->AddButton(), Qt::LeftButton);
    ASSERT_EQ(1, action->Model()->rowCount());
    EXPECT_EQ(QStringLiteral("Yes"), Cell(action, 0, 2));
    // The lighting control of the environment host carries no alarm-output right and is taken all the same.
    ASSERT_TRUE(live_test::WaitFor([&] { return action->DeviceTree()->FindItemById("DEMO-ENV-01$10$0$4"); }));
    ASSERT_TRUE(guitest::TreeBuilt(action->DeviceTree()->TreeCtrl()));
    EXPECT_EQ(801, action->DeviceTree()->FindItemById("DEMO-ENV-01$10$0$4")->GetDevType());
    ASSERT_TRUE(action->DeviceTree()->SetItemCheckById("DEMO-ENV-01$10$0$4", true));
    QTest::mouseClick(action->AddButton(), Qt::LeftButton);
    // Two rows, not three: the output added before must not appear a second time, whether or not
    // it is still ticked.
    ASSERT_EQ(2, action->Model()->rowCount()) << LastBox();
    skin_test::Save(dlg.grab().toImage(), "alarmscheme-wizard-outputs");

    // Links are set, so finishing asks nothing.
    ClearBoxes();
    QTest::mouseClick(wizard->FinishButton(), Qt::LeftButton);
    EXPECT_TRUE(Boxes().empty()) << LastBox();
    // Finish starts an upload, and the scheme can be compared with a later log-in only once it has
    // a database id and the upload is over.
    ASSERT_TRUE(live_test::WaitFor([&] { return Settled(list, "Gate-links"); }));
    // A copy, so the comparison further down doesn't depend on what the list's book does in the
    // meantime.
    const AlarmScheme_t made = *list->Book()->Record("Gate-links");
    ASSERT_EQ(2u, made.periods.size());
    // The hour of the 20:30 set for section 2, found at index 1.
    EXPECT_EQ(20, made.periods[1].endHour);
    EXPECT_EQ(4, made.periods[0].level);
    EXPECT_EQ(5, made.defaultLevel);
    EXPECT_EQ(3, made.loopCount);
    EXPECT_EQ(1, made.alwaysFlash);
    ASSERT_EQ(2u, made.sources.size());
    // The links were added with source 0 selected, so they are looked for in the first of the two
    // sources.
    ASSERT_EQ(3u, made.sources.front().linkVideos.size());
    ASSERT_EQ(2u, made.sources.front().linkActions.size());
    EXPECT_EQ("DEMO-NVR-01$4$0$0", made.sources.front().linkActions[0].deviceId);
    EXPECT_EQ("DEMO-ENV-01$10$0$4", made.sources.front().linkActions[1].deviceId);
    EXPECT_EQ(1, made.sources.front().linkActions[0].autoOpen);
    EXPECT_EQ(60, made.sources.front().linkActions[0].stayTime);

    // A later log-in finds the same settings and links.
    {
        OtherClient later;
        ASSERT_TRUE(later.LogIn(m_sim.Port()));
        QAlarmSchemeListDlg fresh(nullptr);
        AttachPageServices(&fresh, m_services);
        // The components are handed over again at each poll, so an attempt that finds the scheme
        // not yet settled is followed by a new one.
        ASSERT_TRUE(live_test::WaitFor([&] {
            fresh.SetComponents(later.init->OwnDeviceInfo(), later.alarm);
            return Settled(&fresh, "Gate-links");
        }));
        ExpectSameSettings(made, *fresh.Book()->Record("Gate-links"));
        // The page lets go of the second log-in's components while that log-in still exists.
        fresh.ReleaseComponents();
    }

    // A camera the platform has dropped since: the link is left out of the table with a notice.
    {
        // The simulator's stored schemes are edited under its mutex, and the block ends the lock
        // before the next log-in turns to the simulator.
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        for (auto& entry : m_sim.Groups().schemes)
            if (entry.second.name == "Gate-links") {
                // A reference, so the edit changes the stored scheme itself and not a copy.
                std::string& file = entry.second.file;
                const std::string from = "DEMO-IPC-01$1$0$0";
                // Besides checking the setup, this guards the replace below, which would throw if
                // the position were npos. The first occurrence alone is changed, turning the last
                // part of the id from 0 to 7.
                ASSERT_NE(std::string::npos, file.find(from));
                file.replace(file.find(from), from.size(), "DEMO-IPC-01$1$0$7");
            }
    }
    OtherClient later;
    ASSERT_TRUE(later.LogIn(m_sim.Port()));
    QAlarmSchemeListDlg fresh(nullptr);
    AttachPageServices(&fresh, m_services);
    ASSERT_TRUE(live_test::WaitFor([&] {
        fresh.SetComponents(later.init->OwnDeviceInfo(), later.alarm);
        return Settled(&fresh, "Gate-links");
    }));
    // A copy of the record, handed by pointer to both wizards below. The second expects the same
    // notice as the first, so opening the links in the first must leave the dropped link in this
    // copy.
    AlarmScheme_t gone = *fresh.Book()->Record("Gate-links");
    ASSERT_EQ(3u, gone.sources.front().linkVideos.size()) << "the record keeps it until saved";
    QAlarmSchemeConfigDlg other(nullptr);
    AttachPageServices(&other, m_services);
    other.Init(later.init->OwnDeviceInfo(), later.entity.get());
    other.resize(1007, 653);
    other.show();
    ASSERT_EQ(0, other.InitAlarmScheme(&gone, SCHEME_OP_MODIFY));
    other.StepButton(2)->click();
    ASSERT_EQ(2, other.m_nCurPage) << LastBox();
    ClickSource(other.LinkPage(), 0);
    QAlarmSchemeLinkVideoDlg* left = other.LinkPage()->VideoPage();
    // Three links in the record less the one whose channel is gone leaves two rows and a dropped
    // count of 1.
    ASSERT_EQ(2, left->Model()->rowCount());
    EXPECT_EQ(1, left->DroppedCount());
    // Compares the whole list of notices, so it also shows that no page attached to m_services
    // gave another notice earlier in the test.
    EXPECT_EQ(QStringList{"1 linked channel(s) no longer on the platform left out."}, m_services->Notices())
        << "the operator is told in the program's notice window";
    skin_test::Save(other.grab().toImage(), "alarmscheme-wizard-links-dropped");
    other.UnInit();

    // In the program the notice is on screen, in its one notice window.
    auto pProgram = std::make_shared<GXM::QProgramPageServices>();
    QAlarmSchemeConfigDlg shown(nullptr);
    AttachPageServices(&shown, pProgram);
    shown.Init(later.init->OwnDeviceInfo(), later.entity.get());
    shown.resize(1007, 653);
    shown.show();
    ASSERT_EQ(0, shown.InitAlarmScheme(&gone, SCHEME_OP_MODIFY));
    shown.StepButton(2)->click();
    ASSERT_EQ(2, shown.m_nCurPage) << LastBox();
    ClickSource(shown.LinkPage(), 0);
    // Asked for after the source is clicked, since that click is what fills the link table and
    // brings the notice.
    GXM::QNotifyDlg* pNotice = pProgram->NoticeWindow();
    ASSERT_NE(nullptr, pNotice);
    EXPECT_TRUE(pNotice->isVisible());
    EXPECT_EQ(QString("1 linked channel(s) no longer on the platform left out."), pNotice->CurrentText());
    skin_test::Save(pNotice->grab().toImage(), "alarmscheme-links-dropped-notice");
    shown.UnInit();
    fresh.ReleaseComponents();
}

// Uses a scheme built in memory, so no list or upload is involved: the wizard gets it by pointer,
// and the result is read from the wizard's working copy of the links and then from its scheme.
TEST_F(SchemeLinkSimTest, ABaysLinkedCamerasAreAddedByTheLinkChannelButton)
{
    AlarmScheme_t scheme;
    scheme.name = "Bay-links";
    AlarmSchemeSource_t bay;
    bay.deviceCode = "DEMO-BAY-01";
    bay.channelNum = 1;
    bay.alarmType = 1;
    bay.displayName = "Gate Out";
    scheme.sources.push_back(bay);
    // This source is given no channel number, unlike the bay above, which makes it the
    // device-level case.
    AlarmSchemeSource_t device;
    device.deviceCode = "DEMO-NVR-01";
    device.alarmType = 16;
    device.displayName = "Office Recorder";
    scheme.sources.push_back(device);
    QAlarmSchemeConfigDlg wizard(nullptr);
    AttachPageServices(&wizard, m_services);
    wizard.Init(DeviceInfo(), m_entity.get());
    wizard.resize(1007, 653);
    wizard.show();
    ASSERT_EQ(0, wizard.InitAlarmScheme(&scheme, SCHEME_OP_MODIFY));
    wizard.StepButton(2)->click();
    ASSERT_EQ(2, wizard.m_nCurPage) << LastBox();
    QAlarmSchemeLinkDlg* links = wizard.LinkPage();
    // Both sources must be listed, since the clicks below choose them by position: row 0 is the
    // bay, row 1 the device.
    ASSERT_EQ(2, links->SourceModel()->rowCount()) << links->SourceModel()->item(0, 1)->text().toStdString();
    QAlarmSchemeLinkVideoDlg* video = links->VideoPage();
    // Reads the page's working list afresh at each call and keeps its order, so the same lambda
    // serves before and after the button is pressed.
    const auto linked = [&] {
        std::vector<std::string> ids;
        for (const AlarmConfigVideo& entry : video->WorkingList())
            ids.push_back(entry.deviceId);
        return ids;
    };

    // The device-level source has no channel to ask: nothing is added.
    ClickSource(links, 1);
    // Nothing is ticked in the device tree anywhere in this test; the links can come from this
    // button alone.
    video->LinkChannelButton()->click();
    EXPECT_TRUE(linked().empty());

    // The bay's linked cameras, in their order, with the box's stay time; the one gone from the platform is
    // left out.
    ClickSource(links, 0);
    video->StayEdit()->setText(QStringLiteral("45"));
    video->LinkChannelButton()->click();
    EXPECT_EQ((std::vector<std::string>{"DEMO-IPC-02$1$0$0", "DEMO-PTZ-01$1$0$0"}), linked());
    ASSERT_EQ(2, video->Model()->rowCount());
    EXPECT_EQ(QStringLiteral("45"), Cell(video, 0, 3));
    // The scheme is read between lock and unlock. The check inside is a non-fatal EXPECT, so a
    // failure still reaches the unlock; a fatal one would return with the scheme locked.
    wizard.LockConfigAlarmScheme();
    EXPECT_EQ(2u, wizard.GetConfigAlarmScheme()->sources.front().linkVideos.size())
        << "written into the source";
    wizard.UnLockConfigAlarmScheme();
    wizard.UnInit();
}

}  // namespace
