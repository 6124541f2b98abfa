// The rules of the tag and lock widgets that no server is needed for: what a
// name, a content or a reason may hold, the transient check marks of the tag
// table, the button strip, the pending-lock time-out, the type filter and the
// cut and lock positions of the time line.
#include <gtest/gtest.h>

#include "client/data/GXMRecords.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/playback/PendingLockOperation.h"
#include "gui/modules/playback/PlaybackPageSettings.h"
#include "gui/modules/playback/QCutPosMenu.h"
#include "gui/modules/playback/QLockDlg.h"
#include "gui/modules/playback/QRecFilterWnd.h"
#include "gui/modules/playback/QTableOperateWidget.h"
#include "gui/modules/playback/QTagDlg.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"
#include "gui/modules/playback/RecordTagTableModel.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstring>

using namespace GXM;

namespace {

// CheckTag answers with the refusal text itself, and an empty string means accepted. Each row puts
// one broken rule in an otherwise acceptable tag, so the expected text also shows which rule
// caught it. The content limit is inclusive: 80 characters pass and 81 are refused.
TEST(TagTexts, NamesAndContentsTheDialogRefuses)
{
    // A backslash is refused with this same text, although the text does not list it. The
    // comparison is exact, so a change of wording in the dialog has to be made here too.
    const QString kMarkup = "&<>'\" can't exist in tag name";
    struct Row {
        QString strSubject;
        QString strContent;
        QString strRefusal;
    } rows[] = {
        {"", "", "Tag name can't be empty"},
        {"two words", "", "Space can't exist in tag name"},
        {"<b>bold</b>", "", kMarkup},
        {"back\\slash", "", kMarkup},
        {"amp&", "", kMarkup},
        {"ok", "say \"hi\"", "&<>'\" can't exist in tag content"},
        {"ok", QString(80, 'c'), ""},
        {"ok", QString(81, 'c'), "the length of content must be less than 80!"},
        {QString(200, 'x'), "", ""},  // the edit's 25-character limit cuts it before this
        {"Tag1", "Device:dev1:Channel:cam0", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.strRefusal, QTagDlg::CheckTag(row.strSubject, row.strContent))
            << row.strSubject.toStdString();
}

TEST(TagTexts, FieldsAreCutAtACharacterAndAlwaysEnd)
{
    char field[8];
    // Filling the field leaves no terminator in it, so the string comparison below holds only if
    // CopyTagText writes one itself. Eight bytes leave room for seven characters and the end,
    // hence "abcdefg" from a text of ten.
    memset(field, 'z', sizeof field);
    CopyTagText(field, sizeof field, "abcdefghij");
    EXPECT_STREQ("abcdefg", field);
    // Three-byte characters: two fit in seven bytes, the third is not cut in half.
    CopyTagText(field, sizeof field, QString::fromUtf8("标签名字"));
    // The two characters take six bytes. Were the seventh filled with the first byte of the next
    // character, fromUtf8 would decode that fragment as something extra and the comparison would
    // fail.
    EXPECT_EQ(QString::fromUtf8("标签"), QString::fromUtf8(field));
    // The field still holds the previous text, so an empty source has to overwrite it rather than
    // be skipped.
    CopyTagText(field, sizeof field, "");
    EXPECT_STREQ("", field);
}

TEST(LockTexts, ReasonsAndSources)
{
    const QString kMarkup = "&<>'\" can't exist in lock reason";
    struct Row {
        QString strReason;
        QString strRefusal;
    } rows[] = {
        {"", ""},
        {QString(80, 'r'), ""},
        {QString(81, 'r'), "Remark's max length is 80"},
        {"a\\b", kMarkup},
        {"<script>", kMarkup},
        {"it's", kMarkup},
        {QString::fromUtf8("证据保全"), ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.strRefusal, QLockDlg::CheckReason(row.strReason)) << row.strReason.toStdString();
    // Only the sources 2 and 3 have a text among those tried here; 1 and 0 give an empty one
    // rather than a placeholder.
    EXPECT_EQ("Device Record", QLockDlg::RecordSourceText(2));
    EXPECT_EQ("Center Record", QLockDlg::RecordSourceText(3));
    EXPECT_EQ("", QLockDlg::RecordSourceText(1));
    EXPECT_EQ("", QLockDlg::RecordSourceText(0));
}

TEST(RecordTagTableModel, MarksAreKeptByRowAndDroppedOnEveryChange)
{
    RecordTagTableModel model(4, 8);
    EXPECT_EQ(int(Qt::Unchecked), model.data(model.index(2, 0), Qt::CheckStateRole).toInt());
    // Validity is asked for, not the number: an invalid QVariant also converts to 0, which is the
    // value of Qt::Unchecked, so comparing numbers could not tell a missing box from an empty one.
    EXPECT_FALSE(model.data(model.index(2, 1), Qt::CheckStateRole).isValid()) << "only column 0 has a box";
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(Qt::NoItemFlags, model.flags(QModelIndex()));
    EXPECT_FALSE(model.setData(QModelIndex(), int(Qt::Checked), Qt::CheckStateRole));
    // A partial mark is no mark.
    ASSERT_TRUE(model.setData(model.index(1, 0), int(Qt::PartiallyChecked), Qt::CheckStateRole));
    // The call above reports success, yet the row reads as unchecked: the model knows two states
    // and stores a partial mark as none.
    EXPECT_EQ(int(Qt::Unchecked), model.data(model.index(1, 0), Qt::CheckStateRole).toInt());

    // Marks belong to row numbers, not to the records in them. After insertRow(0) a kept mark on
    // row 3 would sit beside what was row 2, and after removeRow(0) a kept mark on row 0 beside
    // what was row 1. Hence every change to rows or cell text drops them.
    const std::function<void(RecordTagTableModel&)> changes[] = {
        [](RecordTagTableModel& m) { m.insertRow(0); },
        [](RecordTagTableModel& m) { m.removeRow(0); },
        [](RecordTagTableModel& m) { m.setData(m.index(0, 1), "renamed"); },
        [](RecordTagTableModel& m) { m.setRowCount(0); },
    };
    for (const auto& change : changes) {
        // Each change gets a fresh table with its own marks; on a shared one the first change
        // would already have cleared what the later ones must clear.
        RecordTagTableModel table(4, 8);
        ASSERT_TRUE(table.setData(table.index(3, 0), int(Qt::Checked), Qt::CheckStateRole));
        // Setting a mark goes through setData as the rename does, but must not count as a change
        // that drops marks, or the second tick would wipe the first.
        ASSERT_TRUE(table.setData(table.index(0, 0), int(Qt::Checked), Qt::CheckStateRole));
        EXPECT_EQ(int(Qt::Checked), table.data(table.index(3, 0), Qt::CheckStateRole).toInt())
            << "one mark leaves the other";
        change(table);
        for (int i = 0; i < table.rowCount(); ++i)
            EXPECT_EQ(int(Qt::Unchecked), table.data(table.index(i, 0), Qt::CheckStateRole).toInt())
                << "row " << i;
    }
}

TEST(QTableOperateWidget, ButtonsLineUpFromTheCentreOfTheStrip)
{
    // A new child widget's size, before a table cell resizes it.
    QWidget cell;
    // The strip is created on the heap with the cell as parent, so Qt deletes it together with the
    // cell and the test needs no delete of its own.
    QTableOperateWidget& strip = *new QTableOperateWidget(&cell);
    EXPECT_EQ(QSize(100, 30), strip.size());
    strip.AddButton(nullptr);
    EXPECT_TRUE(strip.Buttons().isEmpty());
    auto* pFirst = new QPushButton;
    pFirst->setFixedSize(16, 16);
    auto* pSecond = new QPushButton;
    pSecond->setFixedSize(16, 16);
    strip.AddButton(pFirst);
    strip.AddButton(pSecond);
    // The first button starts 29 pixels left of the centre: 100 / 2 - 29 = 21 here and 40 / 2 - 29
    // = -9 in the narrow strip below. 29 is half of 58, the width of three 16-pixel buttons with
    // two gaps of 5. The position depends on neither the number of buttons added so far nor the
    // strip's left edge.
    EXPECT_EQ(QRect(21, 3, 16, 16), pFirst->geometry());
    // QRect::right() is the last pixel inside, 21 + 16 - 1 = 36, and 5 more gives 41. Counting
    // from x plus width would give 42.
    EXPECT_EQ(QRect(41, 3, 16, 16), pSecond->geometry()) << "5 pixels right of the first one's right edge";
    EXPECT_EQ(&strip, pSecond->parentWidget());
    QTableOperateWidget narrow;
    narrow.resize(40, 20);
    auto* pButton = new QPushButton;
    pButton->setFixedSize(16, 16);
    narrow.AddButton(pButton);
    EXPECT_EQ(-9, pButton->x()) << "left of the strip when it is narrower than three buttons";
}

// The book counts ticks for each request separately and hands back those that reach ten. Take
// removes the request it finds, so an answer and a time-out cannot both be reported for one
// number.
TEST(PendingLockBook, TheTenthTickEndsARequestAndAnswersFindTheirOwn)
{
    CPendingLockBook book;
    RecordLockOperation unlock;
    unlock.nOperatingType = kUnlockRecord;
    RecordLockOperation lock;
    lock.nOperatingType = kLockRecord;
    book.Add(7, unlock);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(book.Tick().empty());
    // Request 7 has five ticks behind it when 9 joins. Four more make nine, still nothing, and the
    // next one ends 7 while 9 stands at only five and stays in the book.
    book.Add(9, lock);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(book.Tick().empty());
    std::vector<PendingLockOperation> expired = book.Tick();
    ASSERT_EQ(1u, expired.size());
    EXPECT_EQ(kUnlockRecord, expired[0].operation.nOperatingType);
    EXPECT_EQ("UnLock Record time out", LockTimeOutText(expired[0].operation.nOperatingType));
    // The second argument may be null when the caller does not want the operation back.
    EXPECT_FALSE(book.Take(7, nullptr)) << "a late answer finds nothing";
    PendingLockOperation found;
    ASSERT_TRUE(book.Take(9, &found));
    EXPECT_EQ(kLockRecord, found.operation.nOperatingType);
    EXPECT_TRUE(book.IsEmpty());
    // The same number again replaces the old request and its ticks.
    book.Add(3, lock);
    book.Tick();
    book.Add(3, unlock);
    // The replaced request had one tick already. Had that been carried over, the ninth tick of
    // this loop would have been its tenth and returned it early.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(book.Tick().empty());
    EXPECT_EQ(1u, book.Tick().size());

    struct Row {
        int nType;
        bool bOk;
        const char* pszText;
    } rows[] = {{1, true, "Success to Lock Record"},
                {1, false, "Failed to Lock Record"},
                {2, true, "Success to UnLock Record"},
                {2, false, "Failed to UnLock Record"},
                {3, true, "Success to ForceUnLock Record"},
                {3, false, "Failed to ForceUnLock Record"},
                {4, true, ""}};
    for (const Row& row : rows)
        EXPECT_EQ(row.pszText, LockResultText(row.nType, row.bOk)) << row.nType;
    // The wording is not uniform: "timeout" for type 1 but "time out" for the others. An unknown
    // type gives an empty text, as it does for the results above.
    EXPECT_EQ("Lock Record timeout", LockTimeOutText(1));
    EXPECT_EQ("ForceUnLock Record time out", LockTimeOutText(3));
    EXPECT_EQ("", LockTimeOutText(0));
}

TEST(QRecFilterWnd, CodesOfRecordTypesAndTheAllBox)
{
    // Each pair is a record type and the filter code it falls under, with -1 for none. The rows
    // sit on the edges of the ranges: 10 and 299 give 2, 300 and 1000 give 8, and 1001 is already
    // outside.
    const std::pair<int, int> rows[] = {{1, 1},  {3, 3},   {6, 6},   {7, 6},    {8, 9},     {9, -1},
                                        {10, 2}, {299, 2}, {300, 8}, {1000, 8}, {1001, -1}, {0, -1}};
    for (const auto& row : rows)
        EXPECT_EQ(row.second, QRecFilterWnd::CodeOfRecordType(row.first)) << row.first;
    QWidget owner;
    QRecFilterWnd filter(&owner);
    for (int i = 0; i < QRecFilterWnd::kCodes; ++i)
        EXPECT_TRUE(filter.IsFilterChecked(i));
    // An index without a box reads as unchecked, and setting one, below or above the range, has to
    // be ignored without touching the real boxes.
    EXPECT_FALSE(filter.IsFilterChecked(10));
    filter.SetFilterChecked(-1, false);
    filter.SetFilterChecked(10, false);
    filter.Box(6)->click();
    EXPECT_FALSE(filter.IsFilterChecked(0)) << "unchecking Time Record unchecks All Record";
    filter.Box(6)->click();
    EXPECT_FALSE(filter.IsFilterChecked(0)) << "only a click on All Record checks it again";
    // The box is unchecked at this point, so the click checks it and carries all the others along.
    // The next click does the reverse.
    filter.Box(0)->click();
    for (int i = 0; i < QRecFilterWnd::kCodes; ++i)
        EXPECT_TRUE(filter.IsFilterChecked(i)) << i;
    filter.Box(0)->click();
    for (int i = 1; i < QRecFilterWnd::kCodes; ++i)
        EXPECT_FALSE(filter.IsFilterChecked(i)) << i;
    int nApplied = 0;
    filter.SetApply([&] { ++nApplied; });
    filter.OnBtnOk();
    EXPECT_EQ(1, nApplied);
}

TEST(CutLockPicker, PicksInTheWrongOrderAreRefusedAndACompletePairIsHandedOnce)
{
    const int64_t t10 = QDateTime(QDate(2026, 3, 2), QTime(10, 0)).toSecsSinceEpoch();
    CCutLockPicker picker;
    // OpenFor fixes the window and the time that the following Choose calls work on, so it has to
    // come before each pick made at a new position.
    picker.OpenFor(3, t10);
    CCutLockPicker::Result r = picker.Choose(CCutLockPicker::kStopPos);
    EXPECT_EQ(CCutLockPicker::kRefused, r.eOutcome);
    EXPECT_EQ("please select begin time first!", r.strText);
    EXPECT_EQ(CCutLockPicker::kPicked, picker.Choose(CCutLockPicker::kStartPos).eOutcome);
    picker.OpenFor(3, t10 - 600);
    r = picker.Choose(CCutLockPicker::kStopPos);
    EXPECT_EQ("endtime must bigger than begintime!", r.strText);
    // A refused end does not discard the begin, so the operator need only pick a later end.
    ASSERT_EQ(1u, picker.Spans().size());
    EXPECT_EQ(t10, picker.Spans()[0].nBegin) << "the start stays";
    picker.OpenFor(3, t10 + 180);
    r = picker.Choose(CCutLockPicker::kStopPos);
    EXPECT_EQ(CCutLockPicker::kCutComplete, r.eOutcome);
    EXPECT_EQ(t10, r.nBegin);
    EXPECT_EQ(t10 + 180, r.nEnd);
    EXPECT_TRUE(picker.Spans().empty()) << "both cut positions cleared";

    // A lock pair completes at once; the same second twice is refused.
    picker.OpenFor(3, t10);
    picker.Choose(CCutLockPicker::kLockBegin);
    EXPECT_EQ(CCutLockPicker::kRefused, picker.Choose(CCutLockPicker::kLockEnd).eOutcome);
    picker.OpenFor(3, t10 + 3600);
    r = picker.Choose(CCutLockPicker::kLockEnd);
    EXPECT_EQ(CCutLockPicker::kLockComplete, r.eOutcome);
    EXPECT_EQ(t10 + 3600, r.nEnd);
    EXPECT_TRUE(picker.Spans().empty());

    // Another window's row starts afresh.
    picker.Choose(CCutLockPicker::kStartPos);
    // The new time is later than the start just picked in window 3. If that start were carried
    // over, the stop below would complete a pair spanning two windows; instead it is refused for
    // want of a begin.
    picker.OpenFor(4, t10 + 7200);
    EXPECT_EQ(4, picker.MenuWnd());
    EXPECT_TRUE(picker.Spans().empty());
    EXPECT_EQ("please select begin time first!", picker.Choose(CCutLockPicker::kStopPos).strText);

    QCutPosMenu menu;
    EXPECT_EQ(CCutLockPicker::kLockEnd, CCutLockPicker::PickOf(menu, menu.EndLockAction()));
    EXPECT_EQ(-1, CCutLockPicker::PickOf(menu, nullptr));
    menu.SetLockVisible(false);
    EXPECT_FALSE(menu.BeginLockAction()->isVisible());
    EXPECT_TRUE(menu.StartAction()->isVisible());
}

TEST(CutLockPicker, AConfirmedLockIsSplitOverTheWindowsFiles)
{
    const auto at = [](int h, int m) { return QDateTime(QDate(2026, 3, 2), QTime(h, m)).toSecsSinceEpoch(); };
    ClientInfo user;
    InitClientInfo(user);
    user.m_nUserId = 5;
    snprintf(user.m_szUserName, sizeof user.m_szUserName, "admin");
    const RecordLockOperation request =
        TimeLineLockRequest("DEV1$1$0$0", at(10, 0), at(11, 0), 3, user, QString::fromUtf8("证据"));
    EXPECT_EQ("2026-03-02 10:00:00", request.channels[0].strBeginTime);
    EXPECT_EQ(5u, request.nOwnerId);
    EXPECT_EQ(kLockRecord, request.nOperatingType);
    // Each file's span is cut to the requested 10:00 to 11:00. The first, 9:30 to 10:15, yields
    // 10:00 to 10:15; the second, 10:15 to 12:00, yields 10:15 to 11:00; the third begins after
    // the request ends and yields no entry.
    const std::vector<RecordLockItem> entries = LockEntriesOverFiles(
        request, user, {{at(9, 30), at(10, 15)}, {at(10, 15), at(12, 0)}, {at(12, 0), at(13, 0)}});
    ASSERT_EQ(2u, entries.size());
    EXPECT_STREQ("2026-03-02 10:00:00", entries[0].szBeginTime);
    EXPECT_STREQ("2026-03-02 10:15:00", entries[0].szEndTime);
    EXPECT_STREQ("2026-03-02 10:15:00", entries[1].szBeginTime);
    EXPECT_STREQ("2026-03-02 11:00:00", entries[1].szEndTime);
    // Every entry needs an id of its own, since one request becomes several locks. 36 characters
    // is the length of a UUID written without braces.
    EXPECT_STRNE(entries[0].szDBId, entries[1].szDBId);
    EXPECT_EQ(36u, strlen(entries[0].szDBId));
    EXPECT_STREQ("admin", entries[1].szOwnerName);
}

}  // namespace

// The record page's settings: the time line's colour, the split saved with
// it, the hover preview and the device play mode, each with its default.
TEST(PlaybackPageSettings, ReadsTheTimeLineColourTheSplitSavedWithItAndTheModes)
{
    struct Row {
        const char* pszName;
        const char* pszXml;  // nullptr: no file
        const char* pszIni;  // nullptr: no file
        bool bHasColor;
        QColor color;
        int nSplit;
        bool bPreview;
        int nPlayMode;
        int nRecordType;
    };
    // A split counts only beside a readable colour: 16 with no colour, or with one that cannot be
    // read, comes back as -1. Colours are bare hex digits, so FF8000 is 255, 128, 0, while the
    // name "orange" is not taken. Several rows have two top-level elements, which a strict XML
    // parser refuses as a document.
    const Row rows[] = {
        {"nothing", nullptr, nullptr, false, QColor(), -1, false, 2, 2},
        {"transparent with split",
         "<ProgressModule><ProgressColor>TransparentColor</ProgressColor></ProgressModule>"
         "<BaseSettingInfo><SplitNum>9</SplitNum><PlaybackPreView>1</PlaybackPreView></BaseSettingInfo>",
         "[DevicePlaybackMode]\nPlaybackMode=1\n[playback]\nrecordtype=3\n", true, QColor(Qt::transparent), 9,
         true, 1, 3},
        {"orange", "<ProgressModule><ProgressColor>FF8000</ProgressColor></ProgressModule>", "[other]\nx=1\n",
         true, QColor(255, 128, 0), -1, false, 2, 2},
        {"split without a colour", "<BaseSettingInfo><SplitNum>16</SplitNum></BaseSettingInfo>", nullptr,
         false, QColor(), -1, false, 2, 2},
        {"a colour that is none",
         "<ProgressModule><ProgressColor>orange</ProgressColor></ProgressModule>"
         "<BaseSettingInfo><SplitNum>16</SplitNum></BaseSettingInfo>",
         nullptr, false, QColor(), -1, false, 2, 2},
        {"not XML", "<ProgressModule><ProgressColor>FF8000", nullptr, false, QColor(), -1, false, 2, 2},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        const QString strXml = dir.filePath(QStringLiteral("%1.xml").arg(row.pszName));
        const QString strIni = dir.filePath(QStringLiteral("%1.ini").arg(row.pszName));
        for (const auto& file : {std::make_pair(strXml, row.pszXml), std::make_pair(strIni, row.pszIni)}) {
            if (file.second == nullptr)
                continue;
            // The file object ends with each pass of the loop, which flushes and closes it, so the
            // content is on disk before Read opens it.
            QFile out(file.first);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.second);
        }
        const GXM::PlaybackPageSettings settings = GXM::PlaybackPageSettings::Read(strXml, strIni);
        EXPECT_EQ(row.bHasColor, settings.bHasProgressColor);
        if (row.bHasColor) {
            EXPECT_EQ(row.color.rgba(), settings.progressColor.rgba());
        }
        EXPECT_EQ(row.nSplit, settings.nSplit);
        EXPECT_EQ(row.bPreview, settings.bPlaybackPreview);
        EXPECT_EQ(row.nPlayMode, settings.nPlayMode);
        EXPECT_EQ(row.nRecordType, settings.nRecordType);
    }

    // The page opens with the saved split only beside the saved colour.
    GXM::QTimePlayBackCtrl page;
    GXM::PlaybackPageSettings saved;
    saved.nSplit = 9;
    page.ApplySettings(saved);
    // The split of 9 is ignored because bHasProgressColor is still false, and the grid shows 4.
    // Applying the same split again with a colour then changes it to 9.
    EXPECT_EQ(4, page.Grid()->SmartWnd()->GetSplitNum());
    saved.bHasProgressColor = true;
    saved.progressColor = QColor(255, 128, 0);
    page.ApplySettings(saved);
    EXPECT_EQ(9, page.Grid()->SmartWnd()->GetSplitNum());
}
