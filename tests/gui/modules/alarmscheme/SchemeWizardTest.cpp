// The scheme wizard's steps and checks, and the tables of alarm types by
// source kind, without a platform.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

#include <vector>

#include "gui/common/AlarmStateTexts.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/alarmscheme/AlarmSchemeTypes.h"
#include "gui/modules/alarmscheme/CAlarmSchemeBook.h"
#include "gui/modules/alarmscheme/QAlarmSchemeConfigDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemeLinkPages.h"
#include "gui/modules/alarmscheme/QAlarmSchemePages.h"
#include "gui/modules/alarmscheme/QAlarmSchemeSourceDlg.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"
#include "gui/support/TestPageServices.h"

namespace {

using namespace GXM;

// Joins single-bit types with a bitwise or, so the order of the numbers and repeated numbers make
// no difference. An empty list gives a default TreeItemType.
TreeItemType Set(std::initializer_list<int> bits)
{
    TreeItemType type;
    for (int bit : bits)
        type = type | TreeItemType::Bit(bit);
    return type;
}

TEST(AlarmSchemeTypes, SourceKindsListWhatEachKindCanRaise)
{
    SourceAlarmTypes table;
    BuildSourceAlarmTypeTable(table);
    EXPECT_EQ(89u, table.size());
    // A kind pairs the bits of the device with the bits of its channel. DeviceLevelChannelSet in
    // second place stands for the device itself, so {1, 19} with it raises 16, while {1, 19} with
    // {2, 4} is an input that raises 2.
    const struct {
        const char* what;
        SourceKind kind;
        int type;
        bool raises;
    } kCases[] = {
        {"a recorder's camera loses video", {Set({1, 19}), Set({2, 54, 6})}, 1, true},
        {"a recorder's camera has no face detection", {Set({1, 19}), Set({2, 54, 6})}, 326, false},
        {"a smart recorder's camera detects faces", {Set({1, 50}), Set({2, 54, 7})}, 326, true},
        {"a smart recorder's camera has 1909 before 13", {Set({1, 49}), Set({2, 54, 8})}, 1909, true},
        {"an alarm input raises external alarms", {Set({1, 19}), Set({2, 4})}, 2, true},
        {"a recorder itself goes off line", {Set({1, 19}), DeviceLevelChannelSet()}, 16, true},
        {"a mobile recorder keeps 1001", {Set({1, 38}), DeviceLevelChannelSet()}, 1001, true},
        {"an analyser itself raises nothing", {Set({1, 25}), DeviceLevelChannelSet()}, 5, false},
        {"an alarm output is no source", {Set({1, 19}), Set({2, 5})}, 2, false},
        {"a temperature sensor", {Set({1, 41}), Set({2, 47, 57})}, 1881, true},
        {"other sensors take the rest of the range", {Set({1, 41}), Set({2, 47, 62})}, 1801, true},
        {"but not the temperature", {Set({1, 41}), Set({2, 47, 62})}, 1881, false},
        {"a door channel", {Set({1, 40}), Set({2, 13})}, 59, true},
        {"58 is no door alarm", {Set({1, 40}), Set({2, 13})}, 58, false},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.raises, IsAlarmTypeOfKind(table, c.kind, c.type)) << c.what;
    // This kind has an entry whose list is empty, which is not the same as having no entry. The
    // lookup on the next line relies on the entry being there.
    EXPECT_TRUE(table.count({Set({1, 28}), DeviceLevelChannelSet()}));
    EXPECT_TRUE(table.at({Set({1, 28}), DeviceLevelChannelSet()}).empty());

    // Without a shipped type table every type of a kind is offered, 1001 never.
    std::map<int, AlarmNotice_t> notices;
    AddNoticesOfKinds(table, notices);
    EXPECT_EQ(1u, notices.count(1));
    EXPECT_EQ(1u, notices.count(1909));
    // The table does hold 1001 for the mobile recorder, as checked above, so it is
    // AddNoticesOfKinds that leaves it out. Type 58 is missing for the door channel already.
    EXPECT_EQ(0u, notices.count(1001));
    EXPECT_EQ(0u, notices.count(58));
    EXPECT_FALSE(notices.at(1).name.empty());
    // Categories: 8 belongs to none, 569 is not smart.
    for (int category = 0; category < CATEGORY_COUNT; ++category)
        EXPECT_EQ(0u, AlarmTypeCategorySet(category).count(8));
    EXPECT_EQ(0u, AlarmTypeCategorySet(CATEGORY_SMART).count(569));
    EXPECT_EQ(1u, AlarmTypeCategorySet(CATEGORY_SMART).count(588));
}

// Two schemes made in one second (an add beside an import) never share an id.
TEST(SchemeIds, EachIdIsLaterThanTheLastOne)
{
    // One book serves all the rows, so their order matters. A time later than the last id is taken
    // as it is, otherwise the id is the last one plus 1: the second 1767000000 gives 1767000001,
    // and the clock set back to 1766999990 still gives 1767000002.
    CAlarmSchemeBook book;
    const struct {
        int64_t now;
        int64_t issued;
    } kCases[] = {{1767000000, 1767000000},
                  {1767000000, 1767000001},
                  {1766999990, 1767000002},
                  {1767000100, 1767000100}};
    for (const auto& c : kCases)
        EXPECT_EQ(c.issued, book.NewSchemeId(c.now)) << c.now;
}

// Gives each test a fresh wizard on display and logs the question boxes it raises. Load hands the
// wizard a scheme, the tests then click its real buttons, and the outcome is read from the boxes,
// the signals, the current page and the scheme that GetConfigAlarmScheme returns.
class SchemeWizardTest : public ::testing::Test, protected guitest::QuestionLog {
protected:
    void SetUp() override
    {
        AttachPageServices(&m_wizard, m_services);
        m_wizard.resize(1007, 653);
        // Qt reports a child as visible only while its window is shown, so the isVisible checks on
        // the buttons need this.
        m_wizard.show();
    }

    // Starts the wizard on a scheme whose sources differ only in channel and name: Load(3) gives
    // Camera 0 to Camera 2. It can be called again within a test and puts the wizard back on its
    // first step. A failed assertion in here ends only Load, not the test that called it.
    void Load(int sources, const char* name = "Gate-watch")
    {
        AlarmScheme_t scheme;
        scheme.name = name;
        for (int n = 0; n < sources; ++n) {
            AlarmSchemeSource_t source;
            source.deviceCode = "DEV";
            source.channelNum = n;
            source.alarmType = 1;
            source.displayName = "Camera " + std::to_string(n);
            scheme.sources.push_back(source);
        }
        ASSERT_EQ(0, m_wizard.InitAlarmScheme(&scheme, SCHEME_OP_ADD));
    }
    // Gives an empty text when no box has appeared, so a missing box fails the comparison instead
    // of reading the end of an empty list.
    QString LastBox() const { return Boxes().empty() ? QString() : Boxes().back(); }

    QAlarmSchemeConfigDlg m_wizard{nullptr};
};

TEST_F(SchemeWizardTest, StepsShowTheirButtonsAndGoForwardOnlyPastTheirChecks)
{
    Load(0);
    // A null scheme is answered with 1, and the wizard still stands on the first step of the
    // scheme loaded before it.
    EXPECT_EQ(1, m_wizard.InitAlarmScheme(nullptr, SCHEME_OP_ADD));
    EXPECT_FALSE(m_wizard.PreButton()->isVisible());
    EXPECT_FALSE(m_wizard.FinishButton()->isVisible());
    EXPECT_TRUE(m_wizard.NextButton()->isVisible());
    // To the links step from the first: the name passes, the missing sources stop it.
    m_wizard.StepButton(2)->click();
    EXPECT_EQ(QStringLiteral("Please select the alarm source first!"), LastBox());
    EXPECT_EQ(0, m_wizard.m_nCurPage);
    // The click went to the third step's button, so the check mark has to return to the step that
    // is still shown.
    EXPECT_TRUE(m_wizard.StepButton(0)->isChecked());
    QTest::mouseClick(m_wizard.NextButton(), Qt::LeftButton);
    ASSERT_EQ(1, m_wizard.m_nCurPage);
    EXPECT_TRUE(m_wizard.PreButton()->isVisible());
    EXPECT_TRUE(m_wizard.FinishButton()->isVisible());
    m_wizard.StepButton(2)->click();
    EXPECT_EQ(1, m_wizard.m_nCurPage);

    // Finishing without sources asks; Cancel stays on the sources.
    QSignalSpy saved(&m_wizard, &QAlarmSchemeConfigDlg::sgnSaveDone);
    // From here on questions are answered with Cancel, until Decline(false) turns the answer back
    // to OK.
    Decline(true);
    QTest::mouseClick(m_wizard.FinishButton(), Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("Are you sure not config the alarm source and link info to continue?"),
              LastBox());
    EXPECT_EQ(1, m_wizard.m_nCurPage);
    EXPECT_EQ(0, saved.count());
    // OK saves without asking about links.
    Decline(false);
    ClearBoxes();
    QTest::mouseClick(m_wizard.FinishButton(), Qt::LeftButton);
    EXPECT_EQ(1u, Boxes().size());
    EXPECT_EQ(1, saved.count());

    // Back to the first step needs no check; Cancel leaves the default scheme.
    Load(2);
    // Sets the page directly and lets ShowCurrentPage apply it, which reaches the links step
    // without the checks that a click on a step button would run.
    m_wizard.m_nCurPage = 2;
    m_wizard.ShowCurrentPage();
    EXPECT_FALSE(m_wizard.NextButton()->isVisible());
    ClearBoxes();
    m_wizard.StepButton(0)->click();
    EXPECT_EQ(0, m_wizard.m_nCurPage);
    EXPECT_TRUE(Boxes().empty());
    QSignalSpy cancelled(&m_wizard, &QAlarmSchemeConfigDlg::sgnCancelDone);
    QTest::mouseClick(m_wizard.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(1, cancelled.count());
    const AlarmScheme_t& reset = *m_wizard.GetConfigAlarmScheme();
    EXPECT_TRUE(reset.name.empty());
    EXPECT_TRUE(reset.sources.empty());
    // The value -1 is the one that stands for the default sounds; the spoken text test below
    // relies on the same meaning.
    EXPECT_EQ(-1, reset.loopCount);
    ASSERT_EQ(1u, reset.periods.size());
    EXPECT_EQ(23, reset.periods[0].endHour);
}

TEST_F(SchemeWizardTest, FinishCountsTheSourcesAgainstTheLimit)
{
    // The limit itself is allowed: 500 sources are saved and 501 are the first number refused. In
    // each case the wizard stays on the sources step, after a save as well.
    const struct {
        int sources;
        int landsOn;
        bool saves;
    } kCases[] = {{501, 1, false}, {500, 1, true}, {1, 1, true}};
    for (const auto& c : kCases) {
        Load(c.sources);
        QTest::mouseClick(m_wizard.NextButton(), Qt::LeftButton);
        ASSERT_EQ(1, m_wizard.m_nCurPage) << c.sources;
        EXPECT_EQ(c.sources, m_wizard.SourcePage()->SourceModel()->rowCount());
        // A new spy for each case starts its count at 0, so a save in one case cannot be counted
        // in the next.
        QSignalSpy saved(&m_wizard, &QAlarmSchemeConfigDlg::sgnSaveDone);
        ClearBoxes();
        QTest::mouseClick(m_wizard.FinishButton(), Qt::LeftButton);
        EXPECT_EQ(c.saves ? 1 : 0, saved.count()) << c.sources;
        EXPECT_EQ(c.landsOn, m_wizard.m_nCurPage) << c.sources;
        ASSERT_FALSE(Boxes().empty());
        // Load sets no links, so a number within the limit brings up the question about link info,
        // answered with OK here. Too many sources bring up the limit message instead, and nothing
        // is saved.
        EXPECT_EQ(c.saves ? QStringLiteral("Sure not to set link info")
                          : QStringLiteral("The max num of alarm source is 500!"),
                  Boxes().front())
            << c.sources;
    }
}

TEST_F(SchemeWizardTest, SourceRowsCheckTogetherAndGoWhenRemoved)
{
    Load(3);
    QTest::mouseClick(m_wizard.NextButton(), Qt::LeftButton);
    QAlarmSchemeSourceDlg* page = m_wizard.SourcePage();
    QStandardItemModel* model = page->SourceModel();
    ASSERT_EQ(3, model->rowCount());
    // A category item of the type tree changes no filter; a type item does.
    ASSERT_GT(page->AlarmTypeTree()->topLevelItemCount(), 0);
    QTreeWidgetItem* category = page->AlarmTypeTree()->topLevelItem(0);
    page->OnItemClicked(category, 0);
    EXPECT_EQ(0, page->FilterAlarmType());
    // Only the first column selects a type: the click in column 1 leaves the filter at 0, and the
    // same item clicked in column 0 sets it to the number stored in the item.
    page->OnItemClicked(category->child(0), 1);
    EXPECT_EQ(0, page->FilterAlarmType());
    page->OnItemClicked(category->child(0), 0);
    EXPECT_EQ(category->child(0)->data(0, Qt::UserRole).toInt(), page->FilterAlarmType());

    page->SourceTable()->selectAll();
    // Checking one row of a selection checks the other selected rows with it, so this single
    // change marks all three.
    model->item(1, 0)->setCheckState(Qt::Checked);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Qt::Checked, model->item(row, 0)->checkState()) << row;
    // The selection is dropped first because a change to a selected row can spread to the others.
    // Unchecking row 0 alone leaves rows 1 and 2 checked, and those two are removed.
    page->SourceTable()->clearSelection();
    model->item(0, 0)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(page->RemoveButton(), Qt::LeftButton);
    ASSERT_EQ(1, model->rowCount());
    EXPECT_EQ(QStringLiteral("Camera 0"), model->item(0, 1)->text());
    // Removing rows must also reach the wizard's scheme, not just the table: three sources less
    // the two checked ones leave one.
    EXPECT_EQ(1u, m_wizard.GetConfigAlarmScheme()->sources.size());
    ClearBoxes();
    QTest::mouseClick(page->RemoveButton(), Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("You haven't choose a device!"), LastBox());

    // The search lists matching names only.
    Load(12);
    // The search finds the text anywhere in a name. Among Camera 0 to Camera 11 it also matches
    // the two-digit names that begin with 1.
    page->SearchEdit()->setText(QStringLiteral("Camera 1"));
    page->OnBnClickedBtnFilter();
    EXPECT_EQ(3, model->rowCount()) << "1, 10 and 11";
}

TEST_F(SchemeWizardTest, ASourcesSpokenTextIsKeptOnlyWhenItDiffersFromItsDefault)
{
    Load(2);
    QTest::mouseClick(m_wizard.NextButton(), Qt::LeftButton);
    QAlarmSchemeSourceDlg* page = m_wizard.SourcePage();
    ASSERT_EQ(2, page->SourceModel()->rowCount());
    // Refers to an element inside the wizard's own list, so edits made on the page are seen
    // through it. It stays valid only as long as no source is added or removed, which holds for
    // this whole test.
    AlarmSchemeSource_t& first = m_wizard.GetConfigAlarmScheme()->sources.front();
    // Selecting a row in code does not emit the table's clicked signal, so the handler is called
    // by hand. The row is selected first, as the sole one, because an edited text goes to the
    // selected source.
    const auto pick = [&](int row) {
        const QModelIndex index = page->SourceModel()->index(row, 1);
        page->SourceTable()->selectionModel()->select(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        page->OnTableViewAlarmSourceClicked(index);
    };
    // Must be set before the pick, since it is the pick that decides whether the sound row is
    // shown.
    m_wizard.GetConfigAlarmScheme()->loopCount = 1;
    pick(0);
    ASSERT_TRUE(page->SoundRow()->isVisible());
    const QString shownDefault = page->SoundEdit()->text();
    EXPECT_TRUE(shownDefault.contains(QStringLiteral("Camera 0"))) << shownDefault.toStdString();
    EXPECT_TRUE(first.soundFile.empty()) << "showing the default is no edit";

    // An own text is kept; the default text, typed back, keeps nothing.
    page->SoundEdit()->setText(QStringLiteral("Front gate opened"));
    EXPECT_EQ("Front gate opened", first.soundFile);
    EXPECT_TRUE(m_wizard.GetConfigAlarmScheme()->sources.back().soundFile.empty())
        << "only the selected source";
    // An empty soundFile stands for the default text, which is derived from the alarm type and the
    // name, here 1 and Camera 0. Typing exactly that text therefore empties the field again.
    page->SoundEdit()->setText(MakeAlarmText(first.alarmType, first.displayName));
    EXPECT_TRUE(first.soundFile.empty());
    // Leaving the row and coming back fills the edit anew, which shows that the default is rebuilt
    // from an empty soundFile.
    pick(1);
    pick(0);
    EXPECT_EQ(shownDefault, page->SoundEdit()->text()) << "the displayed default again";

    // A scheme on the default sounds has no spoken text to edit.
    m_wizard.GetConfigAlarmScheme()->loopCount = -1;
    pick(1);
    EXPECT_FALSE(page->SoundRow()->isVisible());
}

// In English the wizard's headers and choices read as words, not as the identifiers they come from.
TEST(SchemeWizardWords, HeadersReadAsWordsInEnglish)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString(KVA_TRANSLATIONS_DIR) + "/alarmscheme_en.qm"));
    // Installed before the dialogs are made, so that the texts they set while being built are
    // already translated. The inner block destroys both dialogs before the translator is taken
    // out.
    QCoreApplication::installTranslator(&translator);
    {
        QAlarmSchemeGlobalDlg global(nullptr);
        QAlarmSchemeLinkDlg links(nullptr);
        const auto header = [](QStandardItemModel* pModel, int nColumn) {
            return pModel->horizontalHeaderItem(nColumn)->text().trimmed();
        };
        const QStringList shown{
            links.findChild<QPushButton*>("m_btnAlarmSource")->text().trimmed(),
            header(links.SourceModel(), 1),
            header(links.VideoPage()->Model(), 1),
            header(links.VideoPage()->Model(), 2),
            header(links.VideoPage()->Model(), 3),
            header(links.ActionPage()->Model(), 3),
            global.UserSoundButton()->text(),
        };
        EXPECT_EQ(QStringList({"Alarm source", "Alarm device", "Linked channel", "Preset", "Stay time",
                               "Stay time", "Custom sound"}),
                  shown);
        // The number's title stands right, over the check boxes' column.
        EXPECT_EQ(int(Qt::AlignRight | Qt::AlignVCenter),
                  links.VideoPage()->Model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
    }
    // Other tests in this program expect the texts as written in the source, so the translation
    // must not stay installed after this one.
    QCoreApplication::removeTranslator(&translator);
}

// The first "GetAlarmLinkActionChannel" of the settings decides whether the
// link-video page offers its linked-channel button; an empty one hides it.
TEST(LinkVideoSetting, TheFirstSettingElementDecidesTheLinkedChannelButton)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Config.xml"));
    // Replaces the whole file, so nothing of a longer earlier body remains. The file closes when
    // the lambda returns, which puts the text on disk before the page reads it.
    const auto write = [&](const char* body) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(body);
    };
    // Only a setting that is found can hide the button: a first element that is 0 or empty does,
    // even with a 1 after it. A missing element or a document that is never closed keeps the
    // button shown.
    const struct {
        const char* body;
        bool shown;
    } kCases[] = {
        {"<AlarmSchedule><GetAlarmLinkActionChannel>1</GetAlarmLinkActionChannel></AlarmSchedule>", true},
        {"<AlarmSchedule><GetAlarmLinkActionChannel>0</GetAlarmLinkActionChannel></AlarmSchedule>", false},
        {"<AlarmSchedule><GetAlarmLinkActionChannel/><GetAlarmLinkActionChannel>1</GetAlarmLinkActionChannel>"
         "</AlarmSchedule>",
         false},
        {"<AlarmSchedule><Other>0</Other></AlarmSchedule>", true},
        {"<AlarmSchedule>", true},
    };
    for (const auto& c : kCases) {
        QAlarmSchemeLinkVideoDlg page(nullptr);
        // Shown explicitly beforehand, so that a hidden button can only result from reading the
        // setting.
        page.LinkChannelButton()->setVisible(true);
        write(c.body);
        page.ReadLinkChlSetting(path);
        // The page itself is never shown, so isVisible would be false in every case. isHidden
        // tells whether the button was hidden on its own account.
        EXPECT_EQ(c.shown, !page.LinkChannelButton()->isHidden()) << c.body;
    }
}

// The wizard's first page stands on the skin's panel, so its light texts read.
// The source page's add, remove, search and clear buttons are pictures, told by their tips.
TEST(SchemeWizardLook, TheSourcePagesButtonsArePicturesWithTips)
{
    QAlarmSchemeSourceDlg page(nullptr);
    // Equal least and most sizes mean a fixed size, such as 69 by 23 for the remove button.
    // QWIDGETSIZE_MAX is Qt's value for no limit, so the add button is bound only to a height of
    // at least 23.
    const struct {
        const char* name;
        const char* tip;
        QSize least, most;
    } kButtons[] = {{"m_btnAdd", "Add", QSize(0, 23), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)},
                    {"m_btnRemove", "Remove", QSize(69, 23), QSize(69, 23)},
                    {"m_btnFilter", "Search", QSize(26, 24), QSize(26, 24)},
                    {"m_btnClear", "Clear", QSize(12, 20), QSize(12, 22)}};
    for (const auto& b : kButtons) {
        // The device tree has buttons of these names too: the page's lie on it or its right box.
        QPushButton* button = nullptr;
        for (QPushButton* candidate : page.findChildren<QPushButton*>(b.name))
            if (candidate->parentWidget() == &page ||
                candidate->parentWidget()->objectName() == QLatin1String("m_groupBoxRight"))
                button = candidate;
        ASSERT_NE(nullptr, button) << b.name;
        EXPECT_TRUE(button->text().isEmpty()) << b.name;
        EXPECT_FALSE(button->icon().isNull()) << b.name;
        // The expected tip goes through the dialog's own translation context, so the comparison
        // holds with or without a translation installed.
        EXPECT_EQ(QAlarmSchemeSourceDlg::tr(b.tip), button->toolTip()) << b.name;
        EXPECT_EQ(b.least, button->minimumSize()) << b.name;
        EXPECT_EQ(b.most, button->maximumSize()) << b.name;
    }
    // The labels keep the form's width unless their text needs more.
    const struct {
        const char* name;
        int width;
    } kLabels[] = {{"m_label", 60}, {"m_label2", 35}};
    for (const auto& l : kLabels) {
        auto* label = page.findChild<QLabel*>(l.name);
        ASSERT_NE(nullptr, label) << l.name;
        // The listed width is a lower bound: m_label is 60 wide when its text needs 50, and 72
        // when it needs 72. The next check makes that size fixed.
        EXPECT_EQ(QSize(std::max(l.width, label->sizeHint().width()), 23), label->minimumSize()) << l.name;
        EXPECT_EQ(label->minimumSize(), label->maximumSize()) << l.name;
    }
}

TEST(SchemeWizardLook, TheFirstPageIsDarkUnderItsLightTexts)
{
    // Has to be in force before the dialog is built and grabbed, and is declared first so that it
    // also outlives the dialog. Without a style sheet the test stops here, as the colours would
    // say nothing about the skin.
    skin_test::SkinnedProgram skin;
    ASSERT_TRUE(skin.HasSheet());
    QAlarmSchemeConfigDlg dlg(nullptr);
    ASSERT_TRUE(live_test::Show(dlg, 1100, 768));
    const QImage look = skin_test::Save(dlg.grab().toImage(), "alarmscheme-wizard-first-page-skinned");
    // A strip of the page beside its fields, left of the name's caption, holds no light ground.
    const QRect page = QRect(QPoint(0, 0), look.size()).adjusted(4, 60, -4, -60);
    const QColor light(0xf0, 0xf0, 0xf0);
    // Allows a few light pixels but less than a twentieth of the area. For a grab of 1100 by 768
    // the trimmed rectangle is 1092 by 648, or 707616 pixels, so fewer than 35380 may be near the
    // light grey.
    EXPECT_LT(skin_test::CountNear(look, page, light, 24), page.width() * page.height() / 20)
        << "most of the page is the default light grey";
}

}  // namespace
