// The wizard's global settings page and link pages without a platform: the
// checks and what a save writes into the edited scheme, the link tables' rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTranslator>
#include <QValidator>

#include <map>
#include <vector>

#include "gui/common/IPageServices.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/QCommonCtrl/QZRComboBox.h"
#include "gui/modules/alarmscheme/AlarmSchemeTypes.h"
#include "gui/modules/alarmscheme/CAlarmSchemeBook.h"
#include "gui/modules/alarmscheme/QAlarmSchemeConfigDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemeLinkPages.h"
#include "gui/modules/alarmscheme/QAlarmSchemePages.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/TestPageServices.h"
#include "support/KvaTestPaths.h"

// Texts read in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << text.toStdString();
}

namespace {

using namespace GXM;

// Holds a parentless wizard on test services. A test puts a scheme in with Load(), works the
// widgets of Page(), then reads the result through Edited() and the messages through LastBox().
class SchemePagesTest : public ::testing::Test, protected guitest::QuestionLog {
protected:
    void SetUp() override
    {
        AttachPageServices(&m_wizard, m_services);
        m_wizard.resize(1007, 653);
        m_wizard.show();
    }
    // The sound player is static and so outlives the page. A player left set would keep references
    // to the locals of a test that has ended.
    void TearDown() override { QAlarmSchemeGlobalDlg::SetSoundPlayer(nullptr); }

    void Load(const AlarmScheme_t& scheme, Operator_Scheme_e op = SCHEME_OP_ADD)
    {
        // InitAlarmScheme() takes a non-const pointer, so it gets a copy and the caller's scheme
        // stays as it was. A failed assertion here leaves only Load(), and the calling test runs
        // on.
        AlarmScheme_t copy = scheme;
        ASSERT_EQ(0, m_wizard.InitAlarmScheme(&copy, op));
    }
    QAlarmSchemeGlobalDlg* Page() const { return m_wizard.GlobalPage(); }
    // A null QString compares equal to an empty one, so the case tables can write "" where no
    // message is expected.
    QString LastBox() const { return Boxes().empty() ? QString() : Boxes().back(); }
    // Needs a scheme loaded first. The reference looks into the wizard's live scheme, so a test
    // that wants to load the result again takes a copy.
    const AlarmScheme_t& Edited() { return *m_wizard.GetConfigAlarmScheme(); }

    // Subsections with the rows' times as given.
    void Sections(const std::vector<std::pair<QTime, QTime>>& rows)
    {
        Page()->DivideButton()->click();
        // Rows from an earlier use are cut back to one. The delete slot never removes the last
        // row, so a loop that waited for zero would not end.
        while (Page()->SectionCount() > 1)
            Page()->OnBnClickedBtnDel();
        for (size_t k = 0; k < rows.size(); ++k) {
            // The list counts from 0 and the page's rows from 1. For k = 1 the add button of row 1
            // opens row 2, which then takes rows[1].
            if (k > 0)
                Page()->AddRowButton(static_cast<int>(k))->click();
            Page()->BeginEdit(static_cast<int>(k) + 1)->setTime(rows[k].first);
            Page()->EndEdit(static_cast<int>(k) + 1)->setTime(rows[k].second);
        }
    }

    QAlarmSchemeConfigDlg m_wizard{nullptr};
};

// Everything but the name keeps its default, so the scheme has no sections, sources or sounds of
// its own.
AlarmScheme_t Named(const char* name)
{
    AlarmScheme_t scheme;
    scheme.name = name;
    return scheme;
}

TEST_F(SchemePagesTest, GlobalCheckRefusesInTheOrderOfItsRulesWithTheirCodes)
{
    // Each text is one character over its limit, 51 against 50 and 256 against 255. The
    // 50-character case below covers the accepted side of the name limit.
    const QString longName(51, QLatin1Char('n'));
    const QString longDesc(256, QLatin1Char('d'));
    const struct {
        const char* what;
        QString name;
        QString desc;
        std::vector<std::pair<QTime, QTime>> rows;  // empty: all day
        // 3 stands for a refused name or description, 2 for a name in use, 8 for a fault in the
        // sections and 0 for a pass.
        int result;
        // Numbers in brackets are rows counted from 1. Sections include both of their ends, so one
        // ending at 10:00 collides with one beginning at 10:00, while a begin at 10:00:01 passes.
        // The touching pair is reported as [1] and [2], the contained section as [3] and [2].
        const char* message;
    } kCases[] = {
        {"empty name", QString(), QString(), {}, 3, "Be true that the schemeName is not empty."},
        {"spaces only",
         QStringLiteral("   "),
         QString(),
         {},
         3,
         "Be true that the schemeName is not include space."},
        {"refused character",
         QStringLiteral("a&b"),
         QString(),
         {},
         3,
         "Be true that the schemeName is not include \\%\"&<>'"},
        {"51 characters",
         longName,
         QString(),
         {},
         3,
         "Be true that the length of schemeName is not more than 50"},
        {"50 characters pass", longName.left(50), QString(), {}, 0, ""},
        {"description quote",
         QStringLiteral("ok"),
         QStringLiteral("it's"),
         {},
         3,
         "Be true that the schemeDsc is not include \\%\"&<>'"},
        {"256-character description",
         QStringLiteral("ok"),
         longDesc,
         {},
         3,
         "Be true that the length of schemeDsc is not more than 255"},
        {"name in use",
         QStringLiteral("Listed"),
         QString(),
         {},
         2,
         "The shcheme name has used, please use other name!"},
        {"a section ending before it begins",
         QStringLiteral("ok"),
         QString(),
         {{QTime(10, 0), QTime(8, 0)}},
         8,
         "Please check the begin time is less than end time of time section[1]"},
        {"sections that touch",
         QStringLiteral("ok"),
         QString(),
         {{QTime(8, 0), QTime(10, 0)}, {QTime(10, 0), QTime(12, 0)}},
         8,
         "Please check the begin time and end time has repeat of time section[1] and [2]"},
        {"a later section inside an earlier one",
         QStringLiteral("ok"),
         QString(),
         {{QTime(8, 0), QTime(10, 0)}, {QTime(12, 0), QTime(14, 0)}, {QTime(13, 0), QTime(13, 30)}},
         8,
         "Please check the begin time and end time has repeat of time section[3] and [2]"},
        {"a second apart",
         QStringLiteral("ok"),
         QString(),
         {{QTime(8, 0), QTime(10, 0)}, {QTime(10, 0, 1), QTime(12, 0)}},
         0,
         ""},
    };
    // The list provider of the wizard names one scheme.
    struct Listed : IAlarmSchemeListProvider {
        // Indexing the map is enough to insert a default entry under that key; the check needs
        // just the name.
        void GetSchemeMap(std::map<std::string, SchemeListInfo_t>& out) override { out["Listed"]; }
    } listed;
    m_wizard.SetSchemeListProvider(&listed);
    for (const auto& c : kCases) {
        // A new scheme for each case keeps sections and texts of the case before from deciding
        // this one.
        Load(Named("x"));
        Page()->NameEdit()->setText(c.name);
        Page()->DescriptionEdit()->setPlainText(c.desc);
        if (!c.rows.empty())
            Sections(c.rows);
        // Cleared after the fields are filled, so that LastBox() can only hold what the check
        // itself says.
        ClearBoxes();
        EXPECT_EQ(c.result, Page()->CheckGlobalInfo()) << c.what;
        EXPECT_EQ(QString::fromUtf8(c.message), LastBox()) << c.what;
    }
    // Modifying keeps the name read-only and skips the name-in-use check.
    Load(Named("Listed"), SCHEME_OP_MODIFY);
    EXPECT_FALSE(Page()->NameEdit()->isEnabled());
    EXPECT_EQ(0, Page()->CheckGlobalInfo());
    // The provider is a local of this test while the wizard lives on in the fixture, so the
    // pointer is taken back before the provider goes.
    m_wizard.SetSchemeListProvider(nullptr);
}

TEST_F(SchemePagesTest, FormLabelsCarryTheirObjectNames)
{
    // Both the type and the exact name have to match, so "label" and "m_labelSounLoopCount" must
    // be set on the page in just this spelling.
    for (const char* name : {"m_label", "m_label_2", "m_label3", "m_label4", "m_label5", "m_label6",
                             "m_label7", "m_label8", "m_labelBegin", "m_labelEnd", "m_labelLevel", "m_label9",
                             "m_label10", "label", "m_staticOther", "m_labelSounLoopCount"})
        EXPECT_NE(nullptr, Page()->findChild<QLabel*>(QLatin1String(name))) << name;
}

// Each level is a text of its own in both languages.
TEST(SchemeLevels, TheFiveLevelsReadInEachLanguage)
{
    struct Language {
        const char* file;
        QStringList texts;
    };
    for (const Language& language :
         {Language{"alarmscheme_en.qm", {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5"}},
          Language{"alarmscheme_zh_CN.qm",
                   {QString::fromUtf8("1级"), QString::fromUtf8("2级"), QString::fromUtf8("3级"),
                    QString::fromUtf8("4级"), QString::fromUtf8("5级")}}}) {
        QTranslator texts;
        ASSERT_TRUE(texts.load(QString(kva_test_paths::TranslationsDir()) + "/" + language.file));
        QApplication::installTranslator(&texts);
        {
            // The page is built after the translator is installed and destroyed before it is
            // removed. The combos thus take their texts in the right language when they are made,
            // and the test does not depend on a later retranslation.
            QAlarmSchemeGlobalDlg page(nullptr);
            // Rows 1 and 10 stand for the section rows; the all-day and next-subsection combos are
            // filled with the same five levels.
            for (QComboBox* combo :
                 {page.LevelCombo(1), page.LevelCombo(10), page.AllDayLevelCombo(), page.OtherLevelCombo()}) {
                QStringList shown;
                for (int i = 0; i < combo->count(); ++i)
                    shown << combo->itemText(i);
                EXPECT_EQ(language.texts, shown) << language.file << " " << combo->objectName().toStdString();
            }
        }
        // Other tests compare untranslated messages, so the translator must not stay installed.
        QApplication::removeTranslator(&texts);
    }
}

TEST_F(SchemePagesTest, SectionRowsGrowAndShrinkFromTheEnd)
{
    Load(Named("Rows"));
    EXPECT_TRUE(Page()->AllDayButton()->isChecked());
    Page()->DivideButton()->click();
    ASSERT_EQ(1, Page()->SectionCount());
    EXPECT_TRUE(Page()->AddRowButton(1)->isVisible());
    Page()->OnBnClickedBtnDel();
    EXPECT_EQ(1, Page()->SectionCount()) << "one row stays";
    // Nine clicks, on the buttons of rows 1 to 9, take the page from one row to ten.
    for (int k = 1; k < 10; ++k)
        Page()->AddRowButton(k)->click();
    EXPECT_EQ(10, Page()->SectionCount());
    EXPECT_FALSE(Page()->OtherLevelCombo()->isVisible()) << "ten rows leave no next subsection";
    // The slot is called directly with ten rows in use, and the count has to stay at ten.
    Page()->OnBnClickedBtnAdd();
    EXPECT_EQ(10, Page()->SectionCount());
    Page()->DelRowButton(10)->click();
    EXPECT_EQ(9, Page()->SectionCount());
    EXPECT_TRUE(Page()->OtherLevelCombo()->isVisible());
    // The next subsection's level stands under the last row in use, here in the second column.
    const auto under = [&](int row) {
        // The next subsection's level combo must share the left edge of the given row's level
        // combo and start below it. Its label is held to the same rule against the row's begin
        // time.
        const QRect level = Page()->LevelCombo(row)->geometry();
        const QRect other = Page()->OtherLevelCombo()->geometry();
        return other.left() == level.left() && other.top() > level.bottom() &&
               Page()->OtherLevelLabel()->geometry().top() > Page()->BeginEdit(row)->geometry().bottom() &&
               Page()->OtherLevelLabel()->geometry().left() == Page()->BeginEdit(row)->geometry().left();
    };
    // Qt settles layouts while events are processed, so the positions may not be final right after
    // the click and have to be waited for.
    EXPECT_TRUE(live_test::WaitFor([&] { return under(9); }));
    // Deleting rows 9 to 6 leaves five, and row 5 stands in the first column while row 9 stood in
    // the second.
    Page()->DelRowButton(9)->click();
    Page()->DelRowButton(8)->click();
    Page()->DelRowButton(7)->click();
    Page()->DelRowButton(6)->click();
    EXPECT_TRUE(live_test::WaitFor([&] { return under(5); })) << "back in the first column";
    // Adding from rows 5 to 8 brings the count back to nine, so row 10 must stay hidden.
    for (int k = 5; k < 9; ++k)
        Page()->AddRowButton(k)->click();
    EXPECT_FALSE(Page()->BeginEdit(10)->isVisible());
    EXPECT_TRUE(Page()->BeginEdit(9)->isVisible());
    // The default rows are two hours apart and pass as they are.
    EXPECT_EQ(QTime(16, 0), Page()->BeginEdit(9)->time());
    // Row 9 begins at 8 x 2 = 16:00 and ends a second before 18:00. Without that second,
    // neighbouring default rows would touch and CheckGlobalInfo() would refuse them.
    EXPECT_EQ(QTime(17, 59, 59), Page()->EndEdit(9)->time());
    EXPECT_EQ(0, Page()->CheckGlobalInfo());
    // All day and back keeps the rows.
    Page()->AllDayButton()->click();
    // Going to all day only hides the rows; their count is kept for the way back.
    EXPECT_FALSE(Page()->BeginEdit(1)->isVisible());
    Page()->DivideButton()->click();
    EXPECT_EQ(9, Page()->SectionCount());
    EXPECT_TRUE(Page()->BeginEdit(9)->isVisible());
}

TEST_F(SchemePagesTest, SaveWritesSectionsLevelsAndSoundModeIntoTheScheme)
{
    std::map<int, AlarmNotice_t> sounds;
    sounds[1] = {1, "Video loss", "sound/loss.wav"};
    sounds[3] = {3, "Motion", "sound/motion.wav"};
    const struct {
        const char* what;
        bool userSound;
        bool loop;
        const char* count;
        int result;
        // The scheme stores -1 for the default sound set, 0 for a loop and otherwise the number of
        // plays.
        int loopCount;
        // In the two refused cases this is 1 although the save fails: the loop flag, sections and
        // levels are written and not rolled back. The loop count stays at the 1 that choosing the
        // user sound put there.
        int playLoop;
    } kCases[] = {
        {"default sound set", false, false, "1", 0, -1, 0},
        {"user sound three times", true, false, "3", 0, 3, 0},
        {"user sound in a loop", true, true, "1", 0, 0, 1},
        // The count is read in a loop too: an empty one is refused and the count stays as it was.
        {"user sound in a loop without a count", true, true, "", 1, 1, 1},
        {"user sound in a loop with count 0", true, true, "0", 1, 1, 1},
    };
    for (const auto& c : kCases) {
        AlarmScheme_t scheme = Named("Sounds");
        scheme.notices = sounds;
        Load(scheme);
        Sections({{QTime(8, 0), QTime(12, 0)}, {QTime(13, 0), QTime(18, 30)}});
        // Combo indexes count from 0 and levels from 1, so index 2 is saved as level 3, index 4 as
        // level 5 and, for the next subsection, index 1 as level 2.
        Page()->LevelCombo(1)->setCurrentIndex(2);
        Page()->LevelCombo(2)->setCurrentIndex(4);
        Page()->OtherLevelCombo()->setCurrentIndex(1);
        if (c.userSound)
            Page()->UserSoundButton()->click();
        // The loop box is set before the count, because unticking it can rewrite the field: an
        // empty count becomes 1.
        Page()->LoopCheck()->setChecked(c.loop);
        // setText() does not ask the line edit's validator, which is how a count of 0 gets as far
        // as the save.
        Page()->LoopCountEdit()->setText(QString::fromUtf8(c.count));
        Page()->FlashCheck()->setChecked(true);
        // The check passes for the missing count and for 0 while the loop box is ticked; it is the
        // save that refuses them.
        ASSERT_EQ(0, Page()->CheckGlobalInfo()) << c.what << " " << LastBox().toStdString();
        EXPECT_EQ(c.result, Page()->SaveGlobalInfo()) << c.what;
        const AlarmScheme_t& saved = Edited();
        EXPECT_EQ(c.loopCount, saved.loopCount) << c.what;
        EXPECT_EQ(c.playLoop, saved.playSoundLoop) << c.what;
        EXPECT_EQ(1, saved.divide);
        EXPECT_EQ(2, saved.defaultLevel) << "the next subsection's level";
        EXPECT_EQ(1, saved.alwaysFlash);
        ASSERT_EQ(2u, saved.periods.size());
        EXPECT_EQ(13, saved.periods[1].beginHour);
        EXPECT_EQ(30, saved.periods[1].endMin);
        EXPECT_EQ(3, saved.periods[0].level);
        EXPECT_EQ(5, saved.periods[1].level);
    }
    // Reloaded, the page shows what was saved.
    const AlarmScheme_t saved = Edited();
    // The scheme of the last case goes back in, so the loop box comes up ticked and the count
    // field disabled, even though that save was refused.
    Load(saved);
    EXPECT_TRUE(Page()->DivideButton()->isChecked());
    EXPECT_EQ(2, Page()->SectionCount());
    EXPECT_EQ(QTime(18, 30), Page()->EndEdit(2)->time());
    EXPECT_EQ(4, Page()->LevelCombo(2)->currentIndex());
    EXPECT_TRUE(Page()->UserSoundButton()->isChecked());
    EXPECT_TRUE(Page()->LoopCheck()->isChecked());
    EXPECT_FALSE(Page()->LoopCountEdit()->isEnabled());

    // All day saves exactly one whole-day section with the all-day level.
    Load(Named("Day"));
    Page()->AllDayLevelCombo()->setCurrentIndex(3);
    ASSERT_EQ(0, Page()->SaveGlobalInfo());
    ASSERT_EQ(1u, Edited().periods.size());
    EXPECT_EQ(0, Edited().periods[0].beginHour);
    EXPECT_EQ(59, Edited().periods[0].endSec);
    // Index 3 is level 4. With no next subsection in all-day mode, the all-day level also goes
    // into defaultLevel.
    EXPECT_EQ(4, Edited().defaultLevel);
    // A scheme with no sections or a divided value of 2 opens all day.
    AlarmScheme_t odd = Named("Odd");
    odd.divide = 2;
    Load(odd);
    EXPECT_TRUE(Page()->AllDayButton()->isChecked());
    EXPECT_EQ(0, Page()->Divided());
}

TEST_F(SchemePagesTest, SoundChoicesFollowTheModeAndTheLoopCount)
{
    AlarmScheme_t scheme = Named("Loud");
    scheme.notices[1] = {1, "Video loss", "a.wav"};
    scheme.notices[3] = {3, "Motion", "b.wav"};
    Load(scheme);
    // Each type shows its own file; a typed path goes to the shown type.
    // A scheme with sounds of its own lists those and takes no defaults in.
    EXPECT_EQ(2, Page()->AlarmTypeCombo()->count());
    EXPECT_EQ(2u, Edited().notices.size());
    EXPECT_EQ(QStringLiteral("a.wav"), Page()->SoundPathEdit()->text());
    // findData() looks an entry up by its alarm type, not its position: type 3 is the second entry
    // here.
    Page()->AlarmTypeCombo()->setCurrentIndex(Page()->AlarmTypeCombo()->findData(3));
    EXPECT_EQ(QStringLiteral("b.wav"), Page()->SoundPathEdit()->text());
    // Changing the text is enough to write the path into the edited scheme; nothing has been saved
    // yet when the next two lines look.
    Page()->SoundPathEdit()->setText(QStringLiteral("c.wav"));
    EXPECT_EQ("c.wav", Edited().notices.at(3).file);
    EXPECT_EQ("a.wav", Edited().notices.at(1).file);

    // The user sound asks the wizard for loop count 1 at once; the default set for -1.
    QSignalSpy chosen(Page(), &QAlarmSchemeGlobalDlg::sgnSelUseDefineSound);
    Page()->UserSoundButton()->click();
    EXPECT_EQ(1, Edited().loopCount);
    EXPECT_FALSE(Page()->AlarmTypeCombo()->isEnabled());
    EXPECT_TRUE(Page()->LoopCountEdit()->isEnabled());
    Page()->LoopCheck()->setChecked(true);
    EXPECT_FALSE(Page()->LoopCountEdit()->isEnabled());
    Page()->LoopCountEdit()->clear();
    Page()->LoopCheck()->setChecked(false);
    EXPECT_EQ(QStringLiteral("1"), Page()->LoopCountEdit()->text()) << "an empty count becomes 1";
    Page()->LoopCountEdit()->clear();
    EXPECT_EQ(1, Page()->CheckGlobalInfo()) << "an empty count is refused with a message";
    EXPECT_EQ(QStringLiteral("The loop count is not empty!"), LastBox());
    Page()->DefaultSoundButton()->click();
    EXPECT_EQ(-1, Edited().loopCount);
    // One signal for each of the two sound buttons clicked. The loop box and the count changes in
    // between send none.
    EXPECT_EQ(2, chosen.count());

    // The loop count takes 1 to 100 without leading zeros.
    const QValidator* validator = Page()->LoopCountEdit()->validator();
    ASSERT_NE(nullptr, validator);
    const struct {
        const char* text;
        bool accepted;
    } kCounts[] = {{"1", true}, {"100", true}, {"57", true}, {"0", false}, {"101", false}, {"007", false}};
    for (const auto& c : kCounts) {
        // validate() takes the text and the position by reference and may change them, so both
        // need to be variables.
        QString text = QString::fromLatin1(c.text);
        int pos = 0;
        // Anything short of Acceptable counts as refused here, so a text that could still be
        // completed is not told apart from an impossible one.
        EXPECT_EQ(c.accepted, validator->validate(text, pos) == QValidator::Acceptable) << c.text;
    }

    // A save writes the shown type's path and keeps every other entry, as other clients read them.
    Page()->AlarmTypeCombo()->setCurrentIndex(Page()->AlarmTypeCombo()->findData(3));
    Page()->SoundPathEdit()->setText(QStringLiteral("e.wav"));
    // The default sound set is chosen at this point, and the edited path is saved all the same.
    ASSERT_EQ(0, Page()->SaveGlobalInfo());
    ASSERT_EQ(2u, Edited().notices.size());
    EXPECT_EQ("e.wav", Edited().notices.at(3).file);
    EXPECT_EQ("a.wav", Edited().notices.at(1).file);

    // "Default" brings back the shipped sounds; the save keeps them all.
    Page()->OnBnClickedBtnDefault();
    // The scheme's own two entries give way to the whole shipped set. The e.wav saved above is
    // gone, and type 3 has the wizard's file again.
    EXPECT_EQ(m_wizard.AlarmNotices().size(), Edited().notices.size());
    EXPECT_EQ(m_wizard.AlarmNotices().at(3).file, Edited().notices.at(3).file);
    Page()->AlarmTypeCombo()->setCurrentIndex(Page()->AlarmTypeCombo()->findData(3));
    Page()->SoundPathEdit()->setText(QStringLiteral("d.wav"));
    ASSERT_EQ(0, Page()->SaveGlobalInfo());
    ASSERT_EQ(m_wizard.AlarmNotices().size(), Edited().notices.size());
    EXPECT_EQ("d.wav", Edited().notices.at(3).file);
    EXPECT_EQ(m_wizard.AlarmNotices().at(1).file, Edited().notices.at(1).file);

    // A scheme without sounds of its own opens with the defaults.
    Load(Named("Quiet"));
    // The defaults are copied into the edited scheme on loading, not just shown, so a later save
    // would store them.
    EXPECT_EQ(m_wizard.AlarmNotices().size(), Edited().notices.size());
    EXPECT_EQ(static_cast<int>(m_wizard.AlarmNotices().size()), Page()->AlarmTypeCombo()->count());
}

TEST_F(SchemePagesTest, PlayHandsOnlyExistingWaveFilesToThePlayer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString wav = dir.filePath(QStringLiteral("bell.wav"));
    const QString text = dir.filePath(QStringLiteral("bell.txt"));
    for (const QString& path : {wav, text}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Both files get the same four bytes, so only the name can explain why bell.wav is played
        // and bell.txt is not.
        file.write("RIFF");
    }
    std::vector<QString> played;
    // Stands in for real playback and records the paths. It holds a reference to the local list,
    // and TearDown() takes it out again.
    QAlarmSchemeGlobalDlg::SetSoundPlayer([&](const QString& path) { played.push_back(path); });
    AlarmScheme_t scheme = Named("Bell");
    scheme.notices[1] = {1, "Video loss", ""};
    Load(scheme);
    // none.wav is never created, so it has the right ending but no file behind it.
    for (const QString& path : {wav, text, dir.filePath(QStringLiteral("none.wav"))}) {
        Page()->SoundPathEdit()->setText(path);
        Page()->PlayButton()->click();
    }
    ASSERT_EQ(1u, played.size());
    EXPECT_EQ(wav, played[0]);
}

TEST_F(SchemePagesTest, AlarmScheduleSettingShowsOrHidesTheAutoPictureBox)
{
    QTemporaryDir dir;
    // Only a value of 0 that could be read hides the box. A file without the element, or one whose
    // XML breaks off, leaves it shown.
    const struct {
        const char* content;
        bool shown;
    } kCases[] = {
        {"<AlarmSchedule><AlarmAutoDisplayPicture>0</AlarmAutoDisplayPicture></AlarmSchedule>", false},
        {"<AlarmSchedule><AlarmAutoDisplayPicture>1</AlarmAutoDisplayPicture></AlarmSchedule>", true},
        {"<Other/>", true},
        {"<AlarmSchedule><AlarmAutoDisplayPicture>", true},
    };
    for (const auto& c : kCases) {
        const QString path = dir.filePath(QStringLiteral("Config.xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        // Closed by hand, as the written bytes may still be in QFile's buffer and the page reads
        // the same path further down.
        file.close();
        // Each case gets a new page, so a box hidden by one case cannot affect the next. It is
        // shown before the check because isVisible() needs a visible parent.
        QAlarmSchemeGlobalDlg page(nullptr);
        AttachPageServices(&page, m_services);
        page.show();
        page.LoadAlarmSchedule(path);
        EXPECT_EQ(c.shown, page.AutoShowPicCheck()->isVisible()) << c.content;
    }
}

// A scheme with two sources on the links step.
class LinkPagesTest : public SchemePagesTest {
protected:
    void SetUp() override
    {
        SchemePagesTest::SetUp();
        AlarmScheme_t scheme = Named("Links");
        // Makes sources 0 and 2 with names and alarm types 1 and 3, and source 1 without a name.
        // The page lists only the named ones, so list row 1 is source 2, which later tests have to
        // allow for.
        for (int n = 0; n < 3; ++n) {
            AlarmSchemeSource_t source;
            source.deviceCode = "DEV";
            source.channelNum = n;
            source.alarmType = n == 2 ? 3 : 1;
            source.displayName = n == 1 ? "" : "Camera " + std::to_string(n);
            scheme.sources.push_back(source);
        }
        // The stay time of 30 and the auto-start value of 0 are what the video table later shows
        // as "30" and "No".
        scheme.sources.front().linkVideos.push_back({"DEV$1$0$5", "Five", 30, 0});
        Load(scheme);
        // The page number is set by hand and ShowCurrentPage() brings it up, so no button or check
        // on the way there is involved.
        m_wizard.m_nCurPage = 2;
        m_wizard.ShowCurrentPage();
    }
    QAlarmSchemeLinkDlg* Links() const { return m_wizard.LinkPage(); }
    void ClickSource(int row)
    {
        const QModelIndex index = Links()->SourceModel()->index(row, 0);
        // Setting the current index sends no clicked signal, so the slot is called as well. Both
        // are needed: the slot loads the source's lists, and saves go into the current source.
        Links()->SourceTable()->setCurrentIndex(index);
        Links()->OnTableViewAlarmSourceClicked(index);
    }
};

TEST_F(LinkPagesTest, SourcesListNamedOnesAndLoadTheirListsIntoBothPages)
{
    // The type filter shows names too long for it as tool tips.
    EXPECT_NE(nullptr, qobject_cast<QZRComboBox*>(Links()->AlarmTypeCombo()));
    // The nameless source is never listed.
    ASSERT_EQ(2, Links()->SourceModel()->rowCount());
    EXPECT_EQ(QStringLiteral("Camera 2"), Links()->SourceModel()->item(1, 1)->text());
    // The first entry carries -1, which the filter takes as every type.
    EXPECT_EQ(-1, Links()->AlarmTypeCombo()->itemData(0).toInt());
    // Name and type must both match: "Camera 0" is of type 1, so with type 3 nothing is left. An
    // empty name matches every listed source, and lower-case "camera" finds none.
    const struct {
        const char* name;
        int type;
        int rows;
    } kFilters[] = {{"", -1, 2}, {"Camera 2", -1, 1}, {"camera", -1, 0}, {"", 3, 1}, {"Camera 0", 3, 0}};
    for (const auto& f : kFilters) {
        Links()->SearchEdit()->setText(QString::fromUtf8(f.name));
        Links()->AlarmTypeCombo()->setCurrentIndex(Links()->AlarmTypeCombo()->findData(f.type));
        QTest::keyClick(Links(), Qt::Key_Return);
        EXPECT_EQ(f.rows, Links()->SourceModel()->rowCount()) << f.name << " " << f.type;
    }
    EXPECT_TRUE(Links()->ClearButton()->isVisible());
    Links()->ClearButton()->click();
    // The list still shows the last filter's result, "Camera 0" with type 3, which had no rows.
    // Only the next Enter looks at the emptied field.
    EXPECT_EQ(0, Links()->SourceModel()->rowCount()) << "clearing does not refilter";
    QTest::keyClick(Links(), Qt::Key_Enter);
    Links()->AlarmTypeCombo()->setCurrentIndex(0);
    QTest::keyClick(Links(), Qt::Key_Enter);
    ASSERT_EQ(2, Links()->SourceModel()->rowCount());

    ClickSource(0);
    QAlarmSchemeLinkVideoDlg* video = Links()->VideoPage();
    ASSERT_EQ(1, video->Model()->rowCount());
    EXPECT_EQ(QStringLiteral("No"), video->Model()->item(0, 2)->text());
    EXPECT_EQ(QStringLiteral("30"), video->Model()->item(0, 3)->text());
    Links()->OutputButton()->click();
    // The stack holds a widget wrapped round the action page, so the page's parent is compared and
    // not the page itself.
    EXPECT_EQ(Links()->ActionPage()->parentWidget(), Links()->Stack()->currentWidget());
    // One click on a source loads both pages; this source links a camera but no output.
    EXPECT_EQ(0, Links()->ActionPage()->Model()->rowCount());
}

TEST_F(LinkPagesTest, StayTimesAreCheckedInTheBoxAndInTheCell)
{
    QAlarmSchemeLinkVideoDlg* video = Links()->VideoPage();
    // The limits are in seconds and both are allowed: 10, and 12 x 3600 = 43200. The values 9 and
    // 43201 lie one step outside.
    const struct {
        const char* text;
        bool passes;
        const char* message;
    } kStays[] = {
        {"", false, "Be true that the stay time is not null"},
        {"1a", false, "Be true that the stay time is Digital"},
        {"9", false, "Be true that the stay time is in 10s-12h"},
        {"43201", false, "Be true that the stay time is in 10s-12h"},
        {"10", true, ""},
        {"43200", true, ""},
    };
    // Both pages' boxes follow the same rules.
    for (QAlarmLinkTableDlg* page :
         {static_cast<QAlarmLinkTableDlg*>(video), static_cast<QAlarmLinkTableDlg*>(Links()->ActionPage())})
        for (const auto& c : kStays) {
            page->StayEdit()->setText(QString::fromLatin1(c.text));
            ClearBoxes();
            EXPECT_EQ(c.passes, page->CheckStayTime()) << c.text << " " << page->objectName().toStdString();
            EXPECT_EQ(QString::fromLatin1(c.message), LastBox()) << c.text;
            // A refused text is replaced by 20, while a good one stays as typed.
            EXPECT_EQ(c.passes ? QString::fromLatin1(c.text) : QStringLiteral("20"),
                      page->StayEdit()->text());
        }

    // The cell's editor takes the same range; a good value goes into the source.
    ClickSource(0);
    // A refused cell goes back to the stored 30, not to the box's 20. The range message is also
    // worded differently from the box's, so the two cannot share one text.
    const struct {
        const char* text;
        const char* message;
        const char* shown;
    } kCells[] = {
        {"9", "Be true that the stay time is not in 10s-12h", "30"},
        {"x", "Be true that the stay time is Digital", "30"},
        {"", "Be true that the stay time is not null", "30"},
        {"45", "", "45"},
    };
    for (const auto& c : kCells) {
        const QModelIndex cell = video->Model()->index(0, 3);
        // The click slot puts a line edit into the cell, and finishing the edit takes it out
        // again, so each round has to open a new one.
        video->OnTableViewLinkVideoClicked(cell);
        auto* edit = qobject_cast<QLineEdit*>(video->Table()->indexWidget(cell));
        ASSERT_NE(nullptr, edit) << c.text;
        edit->setText(QString::fromLatin1(c.text));
        ClearBoxes();
        // Called by hand, since text set from code does not make the line edit send
        // editingFinished.
        video->OnEditingFinishedTableView();
        EXPECT_EQ(QString::fromLatin1(c.message), LastBox()) << c.text;
        EXPECT_EQ(QString::fromLatin1(c.shown), video->Model()->item(0, 3)->text()) << c.text;
        EXPECT_EQ(nullptr, video->Table()->indexWidget(cell));
    }
    // The refused values never reached the scheme; the one good value did, without a save of the
    // whole page.
    EXPECT_EQ(45, Edited().sources.front().linkVideos.at(0).stayTime);
}

TEST_F(LinkPagesTest, LimitsDuplicatesRemovalAndChecksTogether)
{
    // List row 1 is the third source, "Camera 2", which starts without any links.
    ClickSource(1);
    QAlarmSchemeLinkVideoDlg* video = Links()->VideoPage();
    QAlarmSchemeLinkActionDlg* action = Links()->ActionPage();
    // 36 cameras and 50 outputs; one more is refused with the limit, a duplicate is not added.
    for (int n = 0; n <= QAlarmSchemeLinkVideoDlg::kLimit; ++n) {
        ClearBoxes();
        const int result = video->AddLinkVideo({"DEV$1$0$" + std::to_string(n), "", 20, 0});
        // The loop runs one past the limit: n = 0 to 35 are taken and n = 36 gives -1.
        EXPECT_EQ(n < QAlarmSchemeLinkVideoDlg::kLimit ? 0 : -1, result) << n;
    }
    EXPECT_EQ(QStringLiteral("The max num of link channel is 36!"), LastBox());
    for (int n = 0; n <= QAlarmSchemeLinkActionDlg::kLimit; ++n)
        action->AddLinkAction({"DEV$4$0$" + std::to_string(n), "", 20, 0});
    EXPECT_EQ(QStringLiteral("The max num of link channel is 50!"), LastBox());
    ClearBoxes();
    // The list is full, yet the duplicate returns 0 and shows no message. Duplicates are therefore
    // looked for before the limit is tested, and a 0 does not prove that anything was added.
    EXPECT_EQ(0, action->AddLinkAction({"DEV$4$0$3", "", 99, 1}));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(50u, action->WorkingList().size());
    EXPECT_EQ(20, action->WorkingList()[3].stayTime) << "the entry already there is kept";
    // Brings the table up to the working list, which the calls above filled directly.
    action->ShowAlarmLinkAction();
    ASSERT_EQ(50, action->Model()->rowCount());

    // Checking one of the selected rows checks them all; the last checks the header.
    action->Table()->selectRow(1);
    // Added through the selection model, because a second selectRow() could drop row 1 from the
    // selection.
    action->Table()->selectionModel()->select(action->Model()->index(2, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    action->Model()->item(2, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(Qt::Checked, action->Model()->item(1, 0)->checkState());
    // Row 0 is outside the selection and has to keep its state.
    EXPECT_EQ(Qt::Unchecked, action->Model()->item(0, 0)->checkState());
    // With the selection gone, a check mark set further down changes its own row only.
    action->Table()->clearSelection();
    // The auto-start editor stores the choice; the same choice emits nothing.
    QSignalSpy saved(action, &QAlarmSchemeLinkActionDlg::sgnSaveLinkAction);
    const QModelIndex start = action->Model()->index(5, 2);
    action->OnTableViewLinkVideoClicked(start);
    auto* combo = qobject_cast<QComboBox*>(action->Table()->indexWidget(start));
    ASSERT_NE(nullptr, combo);
    // Index 1 is "Yes". Opening the editor sends no signal, so the count of 1 below belongs to
    // this choice.
    combo->setCurrentIndex(1);
    EXPECT_EQ(1, saved.count());
    EXPECT_EQ(QStringLiteral("Yes"), action->Model()->item(5, 2)->text());
    // The clicked list row 1 is source 2, as the nameless source 1 is not listed, hence the step
    // of 2. The iterator is used again after the removals below, so this relies on saves changing
    // the source in place.
    auto source = std::next(Edited().sources.begin(), 2);
    EXPECT_EQ(1, source->linkActions.at(5).autoOpen) << "the save went into the clicked source";

    // Remove takes the checked rows; nothing checked gives the message.
    action->OnSelectAllRows(0, false);
    ClearBoxes();
    action->RemoveButton()->click();
    EXPECT_EQ(QStringLiteral("Please select the link channel that should be removed firstly!"), LastBox());
    action->Model()->item(0, 0)->setCheckState(Qt::Checked);
    action->Model()->item(7, 0)->setCheckState(Qt::Checked);
    // Removing rows 0 and 7 leaves 50 - 2 = 48 in the table and in the source. With output 0 gone,
    // output 1 moves to the front.
    action->RemoveButton()->click();
    EXPECT_EQ(48, action->Model()->rowCount());
    EXPECT_EQ(48u, source->linkActions.size());
    EXPECT_EQ("DEV$4$0$1", source->linkActions.front().deviceId);
    action->OnSelectAllRows(0, true);
    action->RemoveButton()->click();
    EXPECT_EQ(0, action->Model()->rowCount());
    EXPECT_TRUE(source->linkActions.empty());

    // Saving with no current source clears the page's list and says why.
    Links()->SourceTable()->setCurrentIndex(QModelIndex());
    // The list was emptied above, so an entry is added first; otherwise the last check could not
    // show that it was cleared.
    action->AddLinkAction({"DEV$4$0$1", "", 20, 0});
    ClearBoxes();
    Links()->OnSaveLinkAction(action->WorkingList());
    EXPECT_EQ(QStringLiteral("Please select the alarm source firstly!"), LastBox());
    EXPECT_TRUE(action->WorkingList().empty());
}

TEST_F(LinkPagesTest, FinishAsksOnlyWhenNoListedSourceLinksAnything)
{
    // The first source links a camera: no question.
    ClearBoxes();
    EXPECT_EQ(0, Links()->CheckLinkInfo());
    EXPECT_TRUE(Boxes().empty());
    // Filtered away, it counts as linkless.
    Links()->SearchEdit()->setText(QStringLiteral("Camera 2"));
    Links()->OnBnClickedBtnFilter();
    // Decline(true) has the question answered with no, which stops the finish with -1. After
    // Decline(false) the same state passes with 0.
    Decline(true);
    // "Camera 2" is still listed but links nothing, so the question comes although the scheme
    // itself does hold a link.
    EXPECT_EQ(-1, Links()->CheckLinkInfo());
    EXPECT_EQ(QStringLiteral("Sure not to set link info"), LastBox());
    Decline(false);
    EXPECT_EQ(0, Links()->CheckLinkInfo());
}

TEST(LinkActionTree, ShowsOnlyAlarmOutputNodesOfItsKinds)
{
    QAlarmSchemeLinkActionDlg page(nullptr);
    const TreeItemType none;
    // With a channel kind given, 1850 and 1867 are shown but their neighbours 1849 and 1868 are
    // not, so they mark the edges of a range; 1906 and 1 are taken besides. With a channel kind of
    // -1, a node that has children is shown, and one without needs a device kind such as 901.
    const struct {
        int devType;
        int chnlType;
        bool noChild;
        bool shown;
    } kCases[] = {
        {0, 1849, false, false}, {0, 1850, false, true},  {0, 1867, false, true}, {0, 1868, false, false},
        {0, 1906, false, true},  {0, 1801, false, false}, {0, 1, false, true},    {5, -1, true, false},
        {901, -1, true, true},   {5, -1, false, true},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.shown, page.IsNodeShown(none, none, c.devType, c.chnlType, c.noChild))
            << c.devType << " " << c.chnlType << " " << c.noChild;
}

}  // namespace

namespace {

TEST(SchemeTips, NamesFromThePlatformShowAsWrittenInTheirTips)
{
    // What Qt draws: a tip that looks like markup is drawn as rich text.
    const auto shown = [](const QString& tip) {
        // Had PlainTip() passed "<b>Hall</b>" through unchanged, it would be read as markup here
        // and come out as "Hall", failing the comparison.
        return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    };
    // The names cover a bare ampersand, a tag pair, a lone tag before non-Latin text, and 300
    // characters in a row, which must come back without being cut or broken up.
    for (const QString& name :
         {QString("Gate A & B"), QString("<b>Hall</b>"), QString("<img src=x> 大门"), QString(300, 'n')})
        EXPECT_EQ(name, shown(GXM::PlainTip(name))) << name.toStdString();
    EXPECT_TRUE(GXM::PlainTip(QString()).isEmpty()) << "no tip for no text";
}

}  // namespace
