// The alarm detail panes without a platform: what the handling pane lets
// through, the list pane's tables and radios, and the window's handling of
// record answers and confirmations.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolTip>
#include <QtEndian>

#include <memory>
#include <vector>

#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonCtrl/QIvsPicRuleDrawer.h"
#include "gui/common/alarmdetail/AlarmCentrePanes.h"
#include "gui/common/alarmdetail/AlarmDetailVideoPanes.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailDealWithDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailListDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"
#include "gui/support/TestPageServices.h"
#include "wbl/log/DPrintLog.h"

namespace {

using GXM::AlarmDetailInfo;
using GXM::AlarmRecordFile;
using GXM::QFAlarmManageDetailDealWithDlg;
using GXM::QFAlarmManageDetailInfoDlg;
using GXM::QFAlarmManageDetailListDlg;

// Page services handed to the pane under test.
std::shared_ptr<guitest::TestPageServices> ServicesOn(QWidget* pPage)
{
    auto pServices = guitest::TestPageServices::Make();
    // The pane and the case share this one object, so the case can read afterwards which
    // questions, notices and file requests the pane made through it.
    GXM::AttachPageServices(pPage, pServices);
    return pServices;
}

// Builds a record entry whose begin time also makes its file name, so a case can tell from the
// name which entry it got back: File(100) ends at 700 and is called rec_100.dav. The type goes
// into nValue1, from which the list pane takes the name it shows; File(200, 300) is listed as an
// IVS alarm.
AlarmRecordFile File(int nBegin, int nType = 2)
{
    AlarmRecordFile f;
    f.strChannelId = "DEV1$1$0$0";
    f.item.nBeginTime = nBegin;
    f.item.nEndTime = nBegin + 600;
    f.item.nValue1 = nType;
    f.item.nValue2 = 1234;
    snprintf(f.item.szFileName, sizeof f.item.szFileName, "rec_%d.dav", nBegin);
    return f;
}

// CheckIdea answers with an empty text for an accepted idea and with the reason for a refused one.
// The idea of 79 letters and "&" breaks both rules at once, and expecting the character text for
// it fixes the order of the two checks.
TEST(AlarmDetailDealWith, TheIdeaIsCheckedForItsCharactersBeforeItsLength)
{
    const QString strChars = QFAlarmManageDetailDealWithDlg::tr("Be true that the DealIdea is not include ");
    const QString strLength =
        QFAlarmManageDetailDealWithDlg::tr("Be true that the length of deal Idea is not more than 60!");
    struct Case {
        const char* what;
        QString strIdea;
        QString strWhy;  // empty: accepted
    };
    // The limit counts characters, not bytes: 60 times U+8B66 takes 180 bytes in UTF-8 and must
    // still pass, while 61 plain letters are refused.
    const Case cases[] = {
        {"empty", QString(), QString()},
        {"60 characters", QString(60, 'a'), QString()},
        {"60 Chinese characters", QString(60, QChar(0x8b66)), QString()},
        {"61 characters", QString(61, 'a'), strLength},
        {"80 characters with &", QString(79, 'a') + "&", strChars},
        {"a quote", "it's", strChars},
        {"a backslash", "a\\b", strChars},
        {"a percent sign", "100%", strChars},
        {"a line break", "first\nsecond", strChars},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the start is compared, so the reason may go on after the expected text. Every text
        // starts with an empty one, so for the accepted ideas this line proves nothing; the next
        // one demands that the answer is empty exactly when no reason is expected.
        EXPECT_TRUE(QFAlarmManageDetailDealWithDlg::CheckIdea(c.strIdea).startsWith(c.strWhy));
        EXPECT_EQ(c.strWhy.isEmpty(), QFAlarmManageDetailDealWithDlg::CheckIdea(c.strIdea).isEmpty());
    }
}

TEST(AlarmDetailDealWith, OkReportsTheSenderStateIdeaAndLevelOrARefusal)
{
    QFAlarmManageDetailDealWithDlg pane;
    const auto pServices = ServicesOn(&pane);
    QSignalSpy ok(&pane, &QFAlarmManageDetailDealWithDlg::sgnBtnOkClicked);
    pane.OkButton()->click();
    ASSERT_EQ(1, ok.count()) << "a fresh pane reports unprocessed, sender 0, level -1";
    // The arguments are sender, state, idea and level. takeFirst also empties the spy, so each
    // later count starts from zero.
    EXPECT_EQ((QList<QVariant>{0, 4, QString(), -1}), ok.takeFirst());

    AlarmDetailInfo alarm;
    // No radio stands for state 7. The pane then checks radio 4 but keeps the 7, and OK reports 7
    // as long as nobody picks a radio, so an unknown state is not silently turned into
    // "unprocessed".
    alarm.nDealState = 7;
    alarm.nChnLevel = 3;
    alarm.strDealText = "seen";
    pane.SetDealWithSender(2);
    pane.SetAlarmInfo(alarm);
    EXPECT_TRUE(pane.Radio(4)->isChecked()) << "an unknown state checks unprocessed";
    pane.OkButton()->click();
    EXPECT_EQ((QList<QVariant>{2, 7, QString("seen"), 3}), ok.takeFirst()) << "and is reported as it is";

    // A click replaces the kept state, after which State() follows the radio. Reset goes back to
    // 4, not to the state the alarm came with, and empties the idea.
    pane.Radio(1)->click();
    EXPECT_EQ(1, pane.State());
    pane.ResetButton()->click();
    EXPECT_EQ(4, pane.State());
    EXPECT_TRUE(pane.IdeaEdit()->toPlainText().isEmpty());

    // Three characters are well within the length, so it is the characters that are refused. The
    // refusal is told as a question with only an OK button.
    pane.IdeaEdit()->setPlainText("<b>");
    pane.OkButton()->click();
    EXPECT_EQ(0, ok.count()) << "a refused idea sends nothing";
    ASSERT_EQ(1, pServices->Questions().size());
    EXPECT_EQ(GXM::Buttons::Ok, pServices->Questions()[0].buttons);
    EXPECT_EQ("<b>", pane.IdeaEdit()->toPlainText().toStdString()) << "and stays for correcting";
}

// Each form is titled with its own text key; its radios and labels are set in nine points.
TEST(AlarmDetailDealWith, EachFormHasItsTitleAndNinePointTexts)
{
    QFAlarmManageDetailDealWithDlg alarmHost;
    GXM::QAlarmManageDetailDealWithDlg centre;
    // Both titles are looked up in the context of QFAlarmManageDetailDealWithDlg; only the key
    // differs between the forms. A translation entered under the other class name would not be
    // found here.
    EXPECT_EQ(QFAlarmManageDetailDealWithDlg::tr("QFAlarmManageDetailDealWithDlg"), alarmHost.windowTitle());
    EXPECT_EQ(QFAlarmManageDetailDealWithDlg::tr("QAlarmManageDetailDealWithDlg"), centre.windowTitle());
    for (int nState = 0; nState <= 4; ++nState)
        EXPECT_EQ(9, centre.Radio(nState)->font().pointSize()) << nState;
}

TEST(AlarmDetailList, RecordTypesHaveTheirNames)
{
    // The rows sit on the edges of the ranges: 10 to 299 is an alarm record and 300 to 1000 an IVS
    // alarm, so 299, 300, 1000 and 1001 each catch a bound that is off by one. 8, 9 and 0 lie
    // outside the named types and give an empty name, not a fallback text.
    const struct {
        unsigned nType;
        const char* pszName;
    } cases[] = {{1, "Manual Record"},
                 {2, "Alarm Record"},
                 {6, "Time Record"},
                 {7, "Time Record"},
                 {8, ""},
                 {9, ""},
                 {10, "Alarm Record"},
                 {299, "Alarm Record"},
                 {300, "IVS Alarm"},
                 {1000, "IVS Alarm"},
                 {1001, ""},
                 {0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(QFAlarmManageDetailListDlg::tr(c.pszName).toStdString(),
                  QFAlarmManageDetailListDlg::RecordTypeName(c.nType).toStdString())
            << c.nType;
}

// The record page names the playback component's failure codes; others by the common table.
TEST(AlarmDetailPlayback, FailureCodesHaveTheirTexts)
{
    // Besides 1 to 16 only three single codes have a text of their own. The texts are looked up in
    // the QObject context, so the page must use that one too, or a loaded translation would make
    // the two sides differ.
    const std::pair<int, const char*> named[] = {{1, "Fail to parse protocol"},
                                                 {2, "Fail to send data"},
                                                 {3, "Net connect fails"},
                                                 {4, "Already login"},
                                                 {5, "Already logout"},
                                                 {6, "Fail to parse XML"},
                                                 {7, "No right to playback"},
                                                 {8, "Unknow Device"},
                                                 {9, "Unknow Channel"},
                                                 {10, "Device is offline"},
                                                 {11, "RTSP connect fails"},
                                                 {12, "RTP listening fails"},
                                                 {13, "RTP connect fails"},
                                                 {14, "RTSP transport fails"},
                                                 {15, "Command has been canceled"},
                                                 {16, "Unknow Session"},
                                                 {316, "SS service unavaliable"},
                                                 {1000430, "service no register"},
                                                 {1000527, "SS service reconnect"}};
    for (const auto& c : named)
        EXPECT_EQ(QObject::tr(c.second), GXM::QFAlarmManagePlaybackDlg::ErrorText(c.first)) << c.first;
    // 17 and 317 directly follow named codes, 0 and -1 lie below them. Only the prefix is
    // compared, because the rest of the text comes from the common table and differs from code to
    // code.
    for (int nCode : {0, 17, 317, -1})
        EXPECT_TRUE(GXM::QFAlarmManagePlaybackDlg::ErrorText(nCode).startsWith(
            QObject::tr("Playback Error Reason: ")))
            << nCode;
}

// The playback pane's form in both windows: its sizes, and picture buttons named by their tips.
TEST(AlarmDetailPlayback, ThePaneHasItsSizesAndPictureButtons)
{
    GXM::QFAlarmManagePlaybackDlg alarmHost;
    GXM::QAlarmManagePlaybackDlg centre;
    // The centre's pane derives from the alarm host's, so one loop checks both through the base
    // pointer. The cast is needed because the elements of a braced list must have one type.
    for (GXM::QFAlarmManagePlaybackDlg* pPane :
         {&alarmHost, static_cast<GXM::QFAlarmManagePlaybackDlg*>(&centre)}) {
        EXPECT_EQ(QSize(540, 440), pPane->size());
        EXPECT_EQ(QSize(540, 440), pPane->minimumSize());
        EXPECT_EQ(QSize(700, 600), pPane->maximumSize());
        auto* pGroup = pPane->findChild<QWidget*>("m_pGroupBox");
        // findChild returns null when no child has that object name; the ASSERT ends the case
        // before the pointer is used. The object names are therefore part of what the pane must
        // keep.
        ASSERT_NE(nullptr, pGroup);
        EXPECT_EQ(QSize(160, 60), pGroup->minimumSize());
        EXPECT_EQ(QSize(160, 60), pGroup->maximumSize());
        auto* pPlay = pPane->findChild<QCheckBox*>("m_pcbxPlayPause");
        auto* pStop = pPane->findChild<QPushButton*>("m_pBtnStopPlay");
        ASSERT_NE(nullptr, pPlay);
        ASSERT_NE(nullptr, pStop);
        // A child's geometry counts from its parent's corner, so the rectangles below only mean
        // something once the parent is known. Within the 160 by 60 group the play box ends at 73
        // across and 57 down, and the stop button starts at 92, so the two do not overlap.
        EXPECT_EQ(pGroup, pPlay->parentWidget());
        EXPECT_EQ(QRect(23, 7, 50, 50), pPlay->geometry());
        EXPECT_EQ(QRect(92, 18, 45, 30), pStop->geometry());
        for (QAbstractButton* pButton :
             {static_cast<QAbstractButton*>(pPlay), static_cast<QAbstractButton*>(pStop)}) {
            // With no text on the button, the icon and the tool tip are all that tell the user
            // what it does, which is why both are required.
            EXPECT_TRUE(pButton->text().isEmpty());
            EXPECT_FALSE(pButton->icon().isNull());
        }
        EXPECT_FALSE(pPlay->isChecked());
        EXPECT_EQ(GXM::QFAlarmManagePlaybackDlg::tr("Play"), pPlay->toolTip());
        EXPECT_EQ(GXM::QFAlarmManagePlaybackDlg::tr("Stop"), pStop->toolTip());
    }
}

// The overlay operations of an idle pane refuse and say why in the log.
TEST(AlarmDetailPlayback, OverlayOperationsOfAnIdlePaneRefuseAndLogWhy)
{
    std::vector<std::pair<int, std::string>> lines;
    // The log is one instance for the whole process, so its level is remembered here and put back
    // at the end; otherwise the cases that run later would log at debug level.
    const int nOldLevel = wbl::DPrintLog::instance().GetLevel();
    wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_DEBUG);
    // The hook keeps a reference to the local vector, so it has to be taken out before the vector
    // goes out of scope.
    wbl::DPrintLog::instance().SetHook([&](int nLevel, const std::string& strLine) {
        lines.push_back({nLevel, strLine});
    });
    // Searches everything gathered so far, at error level only. Lines are not cleared between the
    // steps, so each step has to look for a text that no earlier step could have logged.
    const auto logged = [&](const std::string& strText) {
        for (const auto& line : lines)
            if (line.first == wbl::DPrintLog::LEVEL_ERROR && line.second.find(strText) != std::string::npos)
                return true;
        return false;
    };
    GXM::QAlarmManagePlaybackDlg pane;
    // An idle pane has play status 0, and the refusal names both the index and that status.
    // ShowRule stays 1 afterwards: a refused call must not switch the rule flag.
    EXPECT_EQ(-1, pane.SetIvsRule(-1));
    EXPECT_TRUE(logged("SetIvsRule:nWndIndex(-1) nPlayStatus(0) is not Complete "));
    EXPECT_EQ(1, pane.ShowRule()) << "no flag changes";
    // Index 64 is out of range for both calls, while GetWndInfo accepts 0 below. The range is
    // checked before anything else, as the log speaks of the index and not of the idle status.
    EXPECT_EQ(-1, pane.SetIvsObj(64));
    EXPECT_TRUE(logged("SetIvsObj:64 out of index"));
    GXM::AlarmCtrlPlaybackWndInfo info;
    EXPECT_EQ(-1, pane.GetWndInfo(64, &info));
    EXPECT_TRUE(logged("GetWndInfo(64):out of index"));
    EXPECT_EQ(-1, pane.GetWndInfo(0, nullptr));
    EXPECT_TRUE(logged("pInfo == NULL"));
    // A return of 0 only says that the cell exists, not that it plays. A caller has to look at
    // nWndIndex, which is -1 for an idle cell.
    ASSERT_EQ(0, pane.GetWndInfo(0, &info));
    EXPECT_EQ(-1, info.nWndIndex) << "an idle cell's record is cleared";
    // The index is valid here, but an idle cell has no drawer, so the switch to 0 is refused and
    // ShowObj keeps its 1.
    EXPECT_EQ(-1, pane.SwitchIvsObjShow(0, 0));
    EXPECT_TRUE(logged("SwitchIvsObjShow(0==>0):m_pIvsDraw is NULL"));
    EXPECT_EQ(1, pane.ShowObj());
    // From here on no log line reaches the local vector any more, and the old level applies again.
    wbl::DPrintLog::instance().SetHook(nullptr);
    wbl::DPrintLog::instance().SetLevel(nOldLevel);

    // The alarm-host and door form's generic error text has its own key.
    EXPECT_TRUE(GXM::QFAlarmManagePlaybackDlg::ErrorText(17, true).startsWith(
        GXM::QFAlarmManagePlaybackDlg::tr("Playback Error Reason:")));
}

// The live pane's bar in both windows: named for its sheet, with picture buttons of 20 by 18;
// the alarm centre's also switches the sound, and its buttons are named by their tips.
TEST(AlarmDetailLive, TheBarsArePictureButtonsUnderTheirOwnNames)
{
    GXM::QFAlarmManageRealVideoDlg alarmHost;
    GXM::QAlarmManageRealVideoDlg centre;
    // bCentre stands for two differences between the forms at once: the centre's close button has
    // a tool tip, and its bar has a sound box.
    const struct {
        QWidget* pPane;
        const char* pszBar;
        bool bCentre;
    } cases[] = {{&alarmHost, "QFAlarmManageRealVideoBtn", false},
                 {&centre, "QAlarmManageRealVideoBtn", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(QSize(515, 415), c.pPane->size());
        EXPECT_EQ(QSize(515, 415), c.pPane->minimumSize());
        EXPECT_EQ(QSize(700, 700), c.pPane->maximumSize());
        // Each bar is looked up by its own object name, which is also the name its style sheet
        // addresses; a renamed bar would lose its look as well as fail here.
        QWidget* pBar = c.pPane->findChild<QWidget*>(c.pszBar);
        ASSERT_NE(nullptr, pBar) << c.pszBar;
        auto* pClose = pBar->findChild<QPushButton*>("BTN_CLOSE");
        ASSERT_NE(nullptr, pClose);
        EXPECT_EQ(QSize(20, 18), pClose->size());
        EXPECT_TRUE(pClose->text().isEmpty());
        EXPECT_FALSE(pClose->icon().isNull());
        EXPECT_EQ(c.bCentre, !pClose->toolTip().isEmpty()) << c.pszBar;
        auto* pVoice = pBar->findChild<QCheckBox*>("BTN_VOICE");
        // A missing sound box is right for the alarm host's form, so it is compared with the
        // expectation instead of being asserted. The loop then moves on before the null pointer
        // could be used.
        EXPECT_EQ(c.bCentre, pVoice != nullptr) << c.pszBar;
        if (!pVoice)
            continue;
        EXPECT_EQ(QSize(20, 18), pVoice->size());
        EXPECT_TRUE(pVoice->text().isEmpty());
        EXPECT_EQ(GXM::QAlarmManageRealVideoBtn::tr("Audio"), pVoice->toolTip());
    }
}

TEST(AlarmDetailList, ThePlayPanesPageDecidesTheRadiosAndTheTable)
{
    QFAlarmManageDetailListDlg pane(true);
    // isVisible is true only if all parents are shown too, so without this show every visibility
    // check below would see false.
    pane.show();
    struct Case {
        int nShowType;
        bool bRecordRadio, bRealRadio;
        QTableView* pTable;
    };
    // Type 0 offers base and record, type 1 base and real, type 2 base alone. Type 0 comes again
    // at the end, to show that a table and radio hidden by the other types come back.
    const Case cases[] = {{0, true, false, pane.RecordTable()},
                          {1, false, true, pane.RealTable()},
                          {2, false, false, pane.BaseTable()},
                          {0, true, false, pane.RecordTable()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nShowType);
        pane.OnShowTypeChanged(c.nShowType);
        EXPECT_TRUE(pane.BaseRadio()->isVisible());
        EXPECT_EQ(c.bRecordRadio, pane.RecordRadio()->isVisible());
        EXPECT_EQ(c.bRealRadio, pane.RealRadio()->isVisible());
        // Compares each table with the expected one, so exactly one may be visible; two tables
        // shown at once would fail as well as none.
        for (QTableView* p : {pane.BaseTable(), pane.RealTable(), pane.RecordTable()})
            EXPECT_EQ(p == c.pTable, p->isVisible());
    }
    // The last type was 0, which put the record table in front. The base radio is there for every
    // type, so the base table can be reached from each of them.
    pane.BaseRadio()->click();
    EXPECT_TRUE(pane.BaseTable()->isVisible()) << "the radios switch tables within the choice";
    EXPECT_FALSE(pane.RecordTable()->isVisible());
}

// A radio shows its pane and tells its kind; a click from anything else changes no pane
// and tells the record kind.
TEST(AlarmDetailPlay, ARadioShowsItsPaneAndAnyOtherSenderTellsTheRecordKind)
{
    GXM::QFAlarmManageDetailPlayDlg pane(true);
    pane.show();
    QSignalSpy told(&pane, &GXM::QFAlarmManageDetailPlayDlg::sgnShowTypeChanged);
    QTest::mouseClick(pane.Radio(GXM::QFAlarmManageDetailPlayDlg::ShowReal), Qt::LeftButton);
    ASSERT_EQ(1, told.count());
    // The kind sent is the number that OnShowTypeChanged of the list pane takes: 1 for real video,
    // 0 for records.
    EXPECT_EQ(1, told.takeFirst().at(0).toInt());
    EXPECT_TRUE(pane.RealVideoPane()->isVisible());
    // Called directly, not through a signal, the slot has no sender and so falls under "any other
    // sender". It tells kind 0 although the real video pane stays in front: the told kind and the
    // visible pane can differ.
    pane.OnRadioClicked();
    ASSERT_EQ(1, told.count());
    EXPECT_EQ(0, told.takeFirst().at(0).toInt());
    EXPECT_TRUE(pane.RealVideoPane()->isVisible());
    EXPECT_FALSE(pane.PlaybackPane()->isVisible());
    EXPECT_FALSE(pane.PicturePane()->isVisible());
}

TEST(AlarmDetailList, BaseInformationHidesALevelOfNoneAndShowsTheNext)
{
    QFAlarmManageDetailListDlg centre(true);
    AlarmDetailInfo alarm;
    alarm.nId = 12345;
    alarm.nLevel = 3;
    alarm.strChnName = "Gate 大门";
    centre.SetBaseInfo(alarm);
    // The centre writes level and id together, 3 and 12345 giving "3-12345". The other form,
    // checked at the end, writes the id alone.
    EXPECT_EQ("3-12345", centre.BaseModel()->item(0, 1)->text().toStdString());
    EXPECT_EQ(QFAlarmManageDetailListDlg::tr("Level") + "3", centre.BaseModel()->item(1, 1)->text());
    EXPECT_EQ(QString::fromUtf8("Gate 大门"), centre.BaseModel()->item(6, 1)->text());
    // For level 0 the row is hidden, not removed, so the rows after it keep their numbers and the
    // channel name stays in row 6. Setting level 1 afterwards makes sure the row is shown again
    // and does not stay hidden from the alarm before.
    alarm.nLevel = 0;
    centre.SetBaseInfo(alarm);
    EXPECT_TRUE(centre.BaseTable()->isRowHidden(1));
    alarm.nLevel = 1;
    centre.SetBaseInfo(alarm);
    EXPECT_FALSE(centre.BaseTable()->isRowHidden(1));

    QFAlarmManageDetailListDlg twin(false);
    twin.SetBaseInfo(alarm);
    // Without the level row every later value sits one row higher than in the centre's form, so
    // row numbers cannot be carried over from one form to the other.
    ASSERT_EQ(6, twin.BaseModel()->rowCount()) << "no level row";
    EXPECT_EQ("12345", twin.BaseModel()->item(0, 1)->text().toStdString());
}

// What a tool tip shows: Qt draws a text that looks like markup as rich text.
QString ShownTip(const QString& strTip)
{
    // The tip may be stored with its markup escaped. Turning it back to plain text gives what the
    // user reads: a value holding "<b>B</b>" must show those very characters, not a bold B, while
    // "A & B" does not look like markup and is compared as it stands.
    return Qt::mightBeRichText(strTip) ? QTextDocumentFragment::fromHtml(strTip).toPlainText() : strTip;
}

TEST(AlarmDetailList, ALongValueWidensItsColumnAndOnlyTheAlarmHostFormTellsItOnHover)
{
    // The value holds an ampersand, tags, Chinese characters and 120 letters without a space, so
    // both escaping and width are put to the test by one text.
    const QString strLong =
        QString::fromUtf8("North gate barrier & turnstile <b>B</b> 北门道闸 ") + QString(120, 'x');
    for (const bool bCentre : {false, true}) {
        QFAlarmManageDetailListDlg pane(bCentre);
        AlarmDetailInfo alarm;
        alarm.nId = 7;
        alarm.strDevName = strLong.toStdString();
        alarm.strChnName = "A & B";
        pane.SetBaseInfo(alarm);
        // The centre's level row moves the device name from row 4 to row 5; the channel name
        // follows it in both forms.
        const int nDevRow = bCentre ? 5 : 4;
        // The pane is held far narrower than the value, so the column can only show it whole by
        // growing past the viewport and making the list scroll.
        pane.setFixedWidth(bCentre ? 260 : 200);
        pane.resize(pane.width(), 300);
        pane.show();
        // The table's geometry is settled only once the window is on screen; measured earlier, the
        // cell could still have its width from before the layout.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
        QTableView* pTable = pane.BaseTable();
        const QRect cell = pTable->visualRect(pane.BaseModel()->index(nDevRow, 1));
        EXPECT_GE(cell.width(), pTable->fontMetrics().horizontalAdvance(strLong)) << "the value is whole";
        EXPECT_GT(pTable->horizontalScrollBar()->maximum(), 0) << "the list scrolls to it";
        // Hover notices for a cell without a pressed button need mouse tracking, so only the form
        // that tells the value on hover switches it on.
        EXPECT_EQ(!bCentre, pTable->hasMouseTracking()) << bCentre;
        // No cell carries a tip of its own: Qt's own hover shows nothing.
        const QPoint at = cell.intersected(pTable->viewport()->rect()).center();
        // The cell is wider than the viewport, so the point comes from the part of it that can be
        // seen; the middle of the whole cell might lie outside. sendEvent delivers at once, so the
        // check below needs no wait.
        QHelpEvent hover(QEvent::ToolTip, at, pTable->viewport()->mapToGlobal(at));
        QApplication::sendEvent(pTable->viewport(), &hover);
        EXPECT_FALSE(QToolTip::isVisible()) << bCentre;
        if (bCentre)
            continue;
        // The alarm-host form tells the hovered value as written, and nothing over its name.
        for (const auto& c :
             {std::make_pair(nDevRow, strLong), std::make_pair(nDevRow + 1, QString("A & B"))}) {
            // The slot is called with the index directly, so the outcome does not depend on where
            // the real mouse pointer is.
            pane.OnEneterBaseTableItem(pane.BaseModel()->index(c.first, 1));
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(c.second, ShownTip(QToolTip::text()));
        }
        pane.OnEneterBaseTableItem(pane.BaseModel()->index(nDevRow, 0));
        // Qt may take a tip away with a delay, so the case waits for it instead of looking once.
        // The 20 seconds are only an upper limit; the wait ends as soon as the tip is gone.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 20000))
            << "over a name the tip goes";
    }
}

TEST(AlarmDetailList, PlayWithoutASelectionOpensTheFirstFileAndWithoutFilesSaysSo)
{
    QFAlarmManageDetailListDlg pane(false);
    const auto pServices = ServicesOn(&pane);
    QSignalSpy reset(&pane, &QFAlarmManageDetailListDlg::sgnResetPlayBtn);
    QSignalSpy opened(&pane, &QFAlarmManageDetailListDlg::sgnOpenRecordFile);
    // With nothing to play the pane also sends sgnResetPlayBtn, so that a play button already
    // switched to "playing" can go back.
    pane.OnStartPlay();
    EXPECT_EQ(1, reset.count());
    EXPECT_EQ(QFAlarmManageDetailListDlg::tr("Has no record file!"), pServices->AskedTexts());

    EXPECT_EQ(-1, QFAlarmManageDetailListDlg(true).AddRecordFile(File(100)))
        << "the centre lists no file whose device it cannot check";
    // Type 8 has no name and 300 is an IVS alarm, so the two rows differ in their type column. The
    // first column numbers the files from 1, which gives "2" for row 1.
    ASSERT_EQ(0, pane.AddRecordFile(File(100, 8)));
    ASSERT_EQ(0, pane.AddRecordFile(File(200, 300)));
    EXPECT_EQ("2", pane.RecordModel()->item(1, 0)->text().toStdString());
    EXPECT_EQ("IVS Alarm", pane.RecordModel()->item(1, 4)->text().toStdString());
    EXPECT_TRUE(pane.RecordModel()->item(0, 4)->text().isEmpty());
    // With files but no current row, play makes row 0 current and opens that one, so the table
    // shows which file is playing.
    pane.OnStartPlay();
    ASSERT_EQ(1, opened.count());
    EXPECT_EQ(0, pane.RecordTable()->currentIndex().row());
    // The signal carries a pointer to the record, not a copy of it, and the spy keeps just that
    // pointer. It is therefore read here, before ClearList empties the list further down.
    const auto* pFile = opened.at(0).at(0).value<const AlarmRecordFile*>();
    ASSERT_NE(nullptr, pFile);
    EXPECT_STREQ("rec_100.dav", pFile->item.szFileName);

    // Linked channels without device data keep their ids, numbered in order.
    EXPECT_EQ(2, pane.SetLinkChannels({"DEV1$1$0$0", "DEV1$1$0$1"}));
    EXPECT_EQ("DEV1$1$0$1", pane.RealModel()->item(1, 2)->text().toStdString());
    QSignalSpy live(&pane, &QFAlarmManageDetailListDlg::sgnOpenRealVideo);
    // The signal is emitted by hand, which tests the pane's connection without depending on mouse
    // positions. One double click must open the live video once.
    emit pane.RealTable()->doubleClicked(pane.RealModel()->index(1, 1));
    ASSERT_EQ(1, live.count());
    AlarmDetailInfo alarm;
    alarm.nId = 77;
    pane.SetBaseInfo(alarm);
    // Clears the live and the record table only. The alarm's id was set just before, so an emptied
    // base table would be noticed.
    pane.ClearList();
    EXPECT_EQ(0, pane.RealModel()->rowCount());
    EXPECT_EQ(0, pane.RecordModel()->rowCount());
    EXPECT_EQ("77", pane.BaseModel()->item(0, 1)->text().toStdString())
        << "the base information is not touched";
}

// The modules' live settings reach the live page each to its own option, also
// before the window has its components.
TEST(AlarmDetailWindow, TheLiveSettingsReachTheLivePageEachToItsOption)
{
    QFAlarmManageDetailInfoDlg wnd;
    GXM::QFAlarmManageRealVideoDlg* pLive = wnd.PlayPane()->RealVideoPane();
    EXPECT_TRUE(pLive->WndFlagB()) << "the cell tells why it shows nothing";
    // Only the address matters: the page must hand back the same pointer, and the value behind it
    // is not used.
    int nExtra = 0;
    wnd.SetWndTitle(QStringLiteral("Zone 2"));
    // The two flags get opposite values, so settings that reached each other's option would show.
    // Flag B was true before, so reading false proves that the call arrived.
    wnd.SetWndFlagA(true);
    wnd.SetWndFlagB(false);
    wnd.SetWndCtrlParam(7);
    wnd.SetWndExtra(&nExtra);
    wnd.SetAutoStreamType(false);
    // Nothing is playing yet, so the stream type cannot take effect at once; the page has to
    // remember the 2.
    wnd.SwitchStream(2);
    EXPECT_EQ("Zone 2", pLive->WndTitle().toStdString());
    EXPECT_EQ("Zone 2", pLive->TitleLabel()->text().toStdString());
    EXPECT_TRUE(pLive->WndFlagA());
    EXPECT_FALSE(pLive->WndFlagB());
    EXPECT_EQ(7, pLive->WndCtrlParam());
    EXPECT_EQ(&nExtra, pLive->WndExtra());
    EXPECT_EQ(2, pLive->StreamType()) << "kept for the next open";
    // The window answers for its play pane; the page cannot hand a transport on without streams.
    EXPECT_EQ(0, wnd.SetStreamParam(1));
    // The same call gives 0 on the window and -1 on the page, so a caller of the window does not
    // learn from the result whether the page could do it.
    EXPECT_EQ(-1, pLive->SetStreamParam(1));
    // The alarm-host and door form tells the page's notices; the centre's does not.
    const auto pServices = ServicesOn(&wnd);
    // 0 means that the notice was told, and it must appear exactly once. The centre's page answers
    // -1 to the same call further down.
    EXPECT_EQ(0, pLive->OnShowRecordResult(QStringLiteral("Recording")));
    EXPECT_EQ(QStringList{"Recording"}, pServices->Notices());
    QFAlarmManageDetailInfoDlg centre(nullptr, true);
    // Only the centre's bar has the sound box.
    EXPECT_TRUE(pLive->SoundBox()->isHidden());
    // Neither window is shown in this case, so isVisible would be false for both boxes. isHidden
    // is true only for the one that was hidden on purpose, which is the difference being tested.
    EXPECT_FALSE(centre.PlayPane()->RealVideoPane()->SoundBox()->isHidden());
    EXPECT_EQ(-1, centre.PlayPane()->RealVideoPane()->OnShowRecordResult(QStringLiteral("x")));
    EXPECT_EQ(0, centre.PlayPane()->SetLiveWndFlag(true));
    EXPECT_TRUE(centre.PlayPane()->RealVideoPane()->LiveWndFlag());
}

// A caption longer than the pane wraps inside it, whole, and the window keeps its size.
TEST(AlarmDetailWindow, ALongCaptionWrapsWithinTheLivePage)
{
    QFAlarmManageDetailInfoDlg wnd;
    // The 40 words, Zone0 to Zone39, are joined by spaces, which gives the label places to break
    // the line.
    QStringList words;
    for (int n = 0; n < 40; ++n)
        words << QStringLiteral("Zone%1").arg(n);
    const QString strTitle = words.join(' ');
    wnd.SetWndTitle(strTitle);
    // The live page is brought to the front before the window is shown, so the caption takes part
    // in the first layout. That is the moment when a label that did not wrap would push the window
    // wider.
    QTest::mouseClick(wnd.PlayPane()->Radio(GXM::QFAlarmManageDetailPlayDlg::ShowReal), Qt::LeftButton);
    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    GXM::QFAlarmManageRealVideoDlg* pLive = wnd.PlayPane()->RealVideoPane();
    QLabel* pTitle = pLive->TitleLabel();
    ASSERT_TRUE(pTitle->isVisible());
    EXPECT_EQ(QSize(800, 700), wnd.size());
    // The label's right edge is translated into window coordinates, because its own x counts from
    // a nested parent and says nothing about the window's border.
    EXPECT_LE(pTitle->mapTo(&wnd, QPoint(pTitle->width(), 0)).x(), wnd.width()) << "inside the window";
    EXPECT_GE(pTitle->height(), 2 * pTitle->fontMetrics().height()) << "on more than one line";
    // Together with the height check this rules out a caption that was shortened to make it fit.
    EXPECT_EQ(strTitle, pTitle->text());
}

TEST(AlarmDetailWindow, RecordAnswersAreListedInOrderAndOnlyForTheShownAlarm)
{
    QFAlarmManageDetailInfoDlg wnd;
    AlarmDetailInfo alarm;
    alarm.strAlarmId = "A-1";
    alarm.strChnId = "DEV1$1$0$0";
    wnd.OpenAlarm(alarm);
    EXPECT_TRUE(wnd.isVisible()) << "without components the panes still fill";
    // Makes an answer with one channel. Its channel id field carries the alarm id, as that is what
    // the window compares with the alarm it shows; nCount and nChannelCount are set to match the
    // lists.
    const auto answer = [](const char* pszAlarm, int nResult, std::vector<int> begins) {
        GXM::QueryRecFileSet_t set;
        GXM::QueryRecFileChannel channel;
        channel.strChannelId = pszAlarm;
        channel.nResult = nResult;
        for (int b : begins)
            channel.records.push_back(File(b).item);
        channel.nCount = int(channel.records.size());
        set.channels.push_back(channel);
        set.nChannelCount = 1;
        return set;
    };
    // Two answers before the GUI thread runs, one of them for an earlier alarm, one failed.
    const GXM::QueryRecFileSet_t first = answer("A-1", 0, {100, 200});
    const GXM::QueryRecFileSet_t stale = answer("A-0", 0, {900});
    // The id is the right one, so only the result 5 can keep this answer out of the list.
    const GXM::QueryRecFileSet_t failed = answer("A-1", 5, {800});
    const GXM::QueryRecFileSet_t second = answer("A-1", 0, {300});
    const GXM::QueryRecFileSet_t empty = answer("A-1", 0, {});
    for (const auto* p : {&first, &stale, &failed, &second, &empty})
        wnd.OnQueryInfoNotify(p);
    // Answers are put aside when they arrive and listed by the GUI thread's event loop, so the
    // table fills only here. Of the five, the first brings two rows and the fourth one, 100, 200
    // and 300; the stale, the failed and the empty answer bring none.
    QApplication::processEvents();
    QStandardItemModel* pRecords = wnd.ListPane()->RecordModel();
    ASSERT_EQ(3, pRecords->rowCount());
    QStringList begins;
    for (int i = 0; i < 3; ++i)
        begins << pRecords->item(i, 2)->text();
    // The shown texts are compared, not the times, which works as long as the column's format
    // sorts as the times do. A wrong order of the two waiting answers would put 300 before 100.
    EXPECT_LT(begins[0], begins[1]);
    EXPECT_LT(begins[1], begins[2]) << "in arrival order";

    // A waiting answer does not outlive the alarm it answered.
    wnd.OnQueryInfoNotify(&first);
    alarm.strAlarmId = "A-2";
    // The new alarm is opened while the answer for A-1 still waits for the event loop. When the
    // loop runs, the answer has to be dropped, or the files of one alarm would appear under
    // another.
    wnd.OpenAlarm(alarm);
    QApplication::processEvents();
    EXPECT_EQ(0, pRecords->rowCount());

    // Confirmations: only the shown alarm's, and only a success, move the pane.
    const auto pServices = ServicesOn(&wnd);
    // The first confirmation is a success for an alarm no longer shown, the second a failure for
    // the shown one. Each breaks just one condition, so both conditions are proved separately; the
    // pane stays at 4 and tells nothing.
    wnd.OnConfirmAlarmResult("A-1", 1, "other", 0);
    wnd.OnConfirmAlarmResult("A-2", 1, "late", 5);
    EXPECT_EQ(4, wnd.DealWithPane()->State());
    EXPECT_TRUE(pServices->Notices().isEmpty());
    // Arguments are alarm id, new state, idea and result. With both conditions met, the state and
    // the idea move into the handling pane.
    wnd.OnConfirmAlarmResult("A-2", 3, "cat", 0);
    EXPECT_EQ(3, wnd.DealWithPane()->State());
    EXPECT_EQ("cat", wnd.DealWithPane()->IdeaEdit()->toPlainText().toStdString());
    EXPECT_EQ(QStringList{QFAlarmManageDetailInfoDlg::tr("Alarm process successfully!")},
              pServices->Notices())
        << "one notice";
    wnd.CloseButton()->click();
    EXPECT_FALSE(wnd.isVisible());
}

TEST(AlarmDetailPicture, APictureThatDeclaresAHugeSizeIsNotDecodedButCanStillBeSaved)
{
    QTemporaryDir dir;
    // A PNG header that declares 100000 x 100000 pixels and nothing after it.
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    const char ihdr[] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    bytes.append(ihdr, sizeof ihdr);
    // PNG stores width and height with the highest byte first, hence the conversion. At four bytes
    // a pixel, 100000 by 100000 would need about 40 GB, so the size has to be judged from the
    // header before any decoding.
    for (quint32 n : {100000u, 100000u}) {
        const quint32 big = qToBigEndian(n);
        bytes.append(reinterpret_cast<const char*>(&big), 4);
    }
    // The length is given explicitly because the bytes contain zeros; taken as a plain string,
    // they would end at the first one.
    bytes.append("\x08\x02\x00\x00\x00\x00\x00\x00\x00", 9);
    const QString strPath = dir.filePath("huge.png");
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    GXM::QFAlarmManagePicShowDlg pane;
    pane.QueryPicDataResultNotify(0, strPath);
    // Loaded and present are two states: PictureLoaded says that there is something to draw,
    // HasPicture that there is a file to save. The save button follows the second.
    EXPECT_FALSE(pane.PictureLoaded());
    EXPECT_TRUE(pane.HasPicture());
    EXPECT_TRUE(pane.SaveButton()->isEnabled()) << "the file as it came may still be kept";
    EXPECT_EQ(0, pane.SavePicture(dir.filePath("kept.png")));
    EXPECT_EQ(-1, pane.SavePicture(QString())) << "an empty name writes nothing";
    // A folder that does not exist makes the write fail, and saving must report it with -1 rather
    // than create the folder.
    EXPECT_EQ(-1, pane.SavePicture(dir.filePath("no-such-dir/kept.png")));
    QFile kept(dir.filePath("kept.png"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The copy has to equal the source byte for byte. Saving therefore copies the file and does
    // not encode a picture again, which would be impossible here without a decoded one.
    EXPECT_EQ(bytes, kept.readAll());
    // The save button asks for a picture file; one that cannot be written is told.
    const auto pServices = ServicesOn(&pane);
    // This answers one file dialog. The second click below finds no path waiting and so acts like
    // a cancelled dialog, which is why the count of notices stays at one.
    pServices->ChoosePath(dir.filePath("no-such-dir/saved.jpg"));
    pane.SaveButton()->click();
    ASSERT_EQ(1, pServices->FileRequests().size());
    EXPECT_EQ(guitest::TestPageServices::FileRequest::Save, pServices->FileRequests()[0].request);
    EXPECT_EQ(GXM::FileKind::Picture, pServices->FileRequests()[0].kind);
    EXPECT_EQ(QStringList{GXM::QFAlarmManagePicShowDlg::tr("The picture could not be saved.")},
              pServices->Notices());
    pane.SaveButton()->click();
    EXPECT_EQ(1, pServices->Notices().size()) << "a cancelled dialog writes and tells nothing";
    pane.ResetPicture();
    EXPECT_FALSE(pane.HasPicture());
    EXPECT_FALSE(pane.SaveButton()->isEnabled());
}

// A downloaded file the drawer cannot load leaves the pane as it was; a failed download clears it.
TEST(AlarmDetailPicture, AFileThatCannotBeLoadedChangesNothing)
{
    GXM::QFAlarmManagePicShowDlg alarmHost;
    GXM::QAlarmManagePicShowDlg centre;
    for (GXM::QFAlarmManagePicShowDlg* pPane :
         {&alarmHost, static_cast<GXM::QFAlarmManagePicShowDlg*>(&centre)}) {
        // The trace names the pane by its object name, so a failing size can be traced to one of
        // the two forms.
        SCOPED_TRACE(pPane->objectName().toStdString());
        EXPECT_EQ(QSize(495, 395), pPane->size());
        EXPECT_EQ(QSize(495, 395), pPane->minimumSize());
        EXPECT_EQ(QSize(700, 700), pPane->maximumSize());
        EXPECT_EQ(QSize(60, 22), pPane->SaveButton()->size());
    }
    QTemporaryDir dir;
    QImage white(64, 48, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QString strPath = dir.filePath("alarm.jpg");
    ASSERT_TRUE(white.save(strPath, "JPG"));
    const QString strShort = dir.filePath("short.jpg");
    {
        // The inner block closes the file when it ends, so the bytes are on disk before the pane
        // opens it. Unlike missing.jpg this file exists, but its four bytes hold no picture.
        QFile file(strShort);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xff\xd8\xff\xd9", 4);
    }
    GXM::QFAlarmManagePicShowDlg pane;
    const auto pServices = ServicesOn(&pane);
    pane.QueryPicDataResultNotify(0, strPath);
    ASSERT_TRUE(pane.PictureLoaded());
    EXPECT_TRUE(pane.RuleBox()->isChecked());
    EXPECT_TRUE(pane.ShowRule());
    EXPECT_TRUE(pane.SaveButton()->isEnabled());
    // Result 0 says that the download went well, so only loading can fail here. Both ways are
    // tried after a good picture, which has to stay with its rule box and save button as they
    // were, and without a notice.
    for (const QString& strFile : {dir.filePath("missing.jpg"), strShort}) {
        pane.QueryPicDataResultNotify(0, strFile);
        EXPECT_TRUE(pane.PictureLoaded()) << strFile.toStdString();
        EXPECT_TRUE(pane.RuleBox()->isChecked());
        EXPECT_TRUE(pane.SaveButton()->isEnabled());
    }
    EXPECT_TRUE(pServices->Notices().isEmpty()) << pServices->Notices().join("; ").toStdString();
    // Without a picture before, an unreadable file leaves Save off.
    pane.ResetPicture();
    pane.QueryPicDataResultNotify(0, strShort);
    EXPECT_FALSE(pane.HasPicture());
    EXPECT_FALSE(pane.SaveButton()->isEnabled());
    EXPECT_FALSE(pane.RuleBox()->isChecked());
    pane.QueryPicDataResultNotify(0, strPath);
    // A good picture is loaded first, so the checks below show that the failed download really
    // removes it. It is also the only step in this case that tells a notice.
    pane.QueryPicDataResultNotify(550, QString());
    EXPECT_FALSE(pane.HasPicture());
    EXPECT_FALSE(pane.SaveButton()->isEnabled());
    EXPECT_EQ(QStringList{GXM::QFAlarmManagePicShowDlg::tr("Download IVS alarm picture failed!")},
              pServices->Notices());
}

}  // namespace

// A stored alarm picture carries its rule: the line is drawn over the picture from the start,
// the box takes it away and back, and a picture without a stored rule offers no box.
TEST(AlarmDetailPicture, TheStoredRuleIsDrawnOverThePictureWhileItsBoxIsChecked)
{
    QTemporaryDir dir;
    QImage white(320, 240, QImage::Format_RGB32);
    white.fill(Qt::white);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(white.save(&buffer, "JPG"));
    // A cross-line rule (302) across the middle of the picture.
    QByteArray rule(20000, '\0');
    // Writes the lowest byte first whatever the machine's own byte order is. put16 does the same
    // with two bytes: 1024 is stored as 0x00, 0x04.
    auto put32 = [&](int nOffset, int32_t nValue) {
        for (int i = 0; i < 4; ++i)
            rule[nOffset + i] = char((uint32_t(nValue) >> (8 * i)) & 0xFF);
    };
    auto put16 = [&](int nOffset, int nValue) {
        rule[nOffset] = char(nValue & 0xFF);
        rule[nOffset + 1] = char((nValue >> 8) & 0xFF);
    };
    put32(988, 2);
    // The two end points are (1024, 4096) and (7168, 4096); the equal second value makes the line
    // level.
    put16(908, 1024);
    put16(910, 4096);
    put16(912, 7168);
    put16(914, 4096);
    GXM::QIvsPicRuleDrawer::SetRuleInfoReader(
        [&](const QByteArray&, qint64, const GXM::QIvsPicRuleDrawer::RecordCallback& callback) {
            // The reader ignores the data it is given and always hands over the rule built above.
            // What stands in the stored rule block therefore does not matter, only that the drawer
            // finds one and asks for it.
            callback(2, rule.constData(), rule.size());
        });
    const QString strPath = dir.filePath("alarm.jpg");
    {
        // The picture comes first, then a block of kRuleSize bytes, then the picture's length as
        // eight decimal digits: a JPEG of 1234 bytes ends with "00001234". From that number a
        // reader can tell where the picture stops and the rule begins.
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(jpeg);
        file.write(QByteArray(GXM::QIvsPicRuleDrawer::kRuleSize, 'i'));
        file.write(QByteArray::number(jpeg.size()).rightJustified(8, '0'));
    }
    GXM::QFAlarmManagePicShowDlg pane;
    pane.resize(495, 395);
    pane.show();
    // The box is off before any picture and comes on with the first one that brings a rule.
    EXPECT_FALSE(pane.RuleBox()->isEnabled());
    pane.QueryPicDataResultNotify(0, strPath);
    ASSERT_TRUE(pane.PictureLoaded());
    EXPECT_TRUE(pane.RuleBox()->isEnabled());
    EXPECT_TRUE(pane.RuleBox()->isChecked());
    // Counts clearly blue pixels in what the pane really paints over the picture area. The picture
    // is white, so blue can only come from the rule; the limits leave room for softened line
    // edges.
    const auto bluePixels = [&] {
        const QImage shot = pane.grab(pane.PictureArea()->geometry()).toImage();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                n += c.blue() > 200 && c.red() < 80 && c.green() < 80;
            }
        return n;
    };
    EXPECT_GT(bluePixels(), 100) << "the rule's line over the picture";
    // A real click tests the box together with its connection. Exactly no blue may be left, so the
    // area has to be painted anew and not merely stop drawing the line next time.
    QTest::mouseClick(pane.RuleBox(), Qt::LeftButton);
    EXPECT_FALSE(pane.ShowRule());
    EXPECT_EQ(0, bluePixels());
    QTest::mouseClick(pane.RuleBox(), Qt::LeftButton);
    EXPECT_GT(bluePixels(), 100);

    // A plain picture has no stored rule to draw.
    GXM::QIvsPicRuleDrawer::SetRuleInfoReader(nullptr);
    const QString strPlain = dir.filePath("plain.jpg");
    {
        QFile file(strPlain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(jpeg);
    }
    // The plain picture replaces the one with a rule while the pane stays open, so a rule left
    // over from the picture before would show up as blue pixels.
    pane.QueryPicDataResultNotify(0, strPlain);
    EXPECT_TRUE(pane.PictureLoaded());
    EXPECT_EQ(0, bluePixels());
    pane.ResetPicture();
    EXPECT_FALSE(pane.RuleBox()->isChecked());
    EXPECT_FALSE(pane.RuleBox()->isEnabled());
}

// The shell's close by device: the centre's pane compares the live channel's device id
// exactly, the alarm-host and door pane looks for the id anywhere in the channel id.
TEST(AlarmDetailPlay, TheCloseByDeviceMatchesTheLiveChannelAsEachFormDoes)
{
    struct Case {
        bool centre;
        const char* channel;  // nullptr: as constructed
        const char* device;
        int result;
    };
    // The centre takes the part before the first "$" and compares it whole: "D1$1$0$2" gives D1,
    // so D10 and d1 miss. The other form searches the whole channel id and ignores case, so d1
    // hits, and so does "1$0" from the middle. A fresh centre pane answers to a single blank, the
    // device its initial channel stands for.
    const Case cases[] = {
        {true, nullptr, " ", 0},       {true, nullptr, "D1", -1},     {true, "D1$1$0$2", "D1", 0},
        {true, "D1$1$0$2", "D10", -1}, {true, "D1$1$0$2", "d1", -1},  {false, "D1$1$0$2", "D1", 0},
        {false, "D1$1$0$2", "d1", 0},  {false, "D1$1$0$2", "1$0", 0}, {false, "D1$1$0$2", "D2", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.centre ? "centre " : "QF ") + (c.channel ? c.channel : "-") + " " +
                     c.device);
        // Each row gets a new pane, so no live channel is left over from the row before and a null
        // channel really tests the state after construction.
        GXM::QFAlarmManageDetailPlayDlg pane(c.centre);
        if (c.channel)
            pane.OnOpenRealVideo(c.channel, 1);
        EXPECT_EQ(c.result, pane.OnCloseVideo(c.device, nullptr));
    }
    GXM::QFAlarmManageDetailPlayDlg pane(false);
    // A null device id is refused with -1, although this form would find an empty text in any
    // channel id.
    EXPECT_EQ(-1, pane.OnCloseVideo(nullptr, nullptr));
}

// Each of the centre's panes reads the style sheet under its own name.
TEST(AlarmCentrePanes, EachPaneReadsTheSheetOfItsOwnName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The program directory is a setting shared by the whole process, so it is kept here and put
    // back once the panes are built.
    const QString strOld = GXM::QAppPaths::ProgramDir();
    GXM::QAppPaths::SetProgramDir(dir.path());
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/skin/theme/QAlarmCtrl"));
    // The order must match the order in which the panes are created below, since both are read
    // with the same index.
    const char* names[] = {"QAlarmManageDetailDealWithDlg", "QAlarmManageRealVideoDlg",
                           "QAlarmManagePicShowDlg", "QAlarmManagePlaybackDlg"};
    for (const char* pszName : names) {
        QFile sheet(dir.path() + "/skin/theme/QAlarmCtrl/" + pszName + ".qss");
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
        // The sheet is only a style comment holding the pane's name. It changes nothing in the
        // look, but it shows which file was read.
        sheet.write(QByteArray("/* ") + pszName + " */");
    }
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.emplace_back(new GXM::QAlarmManageDetailDealWithDlg);
    panes.emplace_back(new GXM::QAlarmManageRealVideoDlg);
    panes.emplace_back(new GXM::QAlarmManagePicShowDlg);
    panes.emplace_back(new GXM::QAlarmManagePlaybackDlg);
    // The directory is put back before the checks, so a pane passes only if it read its sheet
    // while it was being constructed.
    GXM::QAppPaths::SetProgramDir(strOld);
    for (size_t i = 0; i < panes.size(); ++i) {
        EXPECT_EQ(QString(names[i]), panes[i]->objectName());
        EXPECT_TRUE(panes[i]->styleSheet().contains(names[i])) << names[i];
    }
}

// Without a picture the pane paints its skin's default picture at its fixed place.
TEST(AlarmCentrePanes, AnEmptyPicturePaneShowsTheDefaultPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/skin/theme/public"));
    QImage picture(252, 189, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 40));
    // BMP keeps colours exactly, so the painted pixels can be compared for equality; a JPEG could
    // shift them slightly.
    ASSERT_TRUE(picture.save(dir.path() + "/skin/theme/public/default_pic_252_189.bmp", "BMP"));
    const QString strOld = GXM::QAppPaths::ProgramDir();
    GXM::QAppPaths::SetProgramDir(dir.path());
    GXM::QAlarmManagePicShowDlg pane;
    pane.resize(495, 395);
    pane.show();
    // The picture is grabbed while the program directory still points to the temporary skin, so it
    // is found even if the pane loads it only when painting.
    const QImage shot = pane.grab().toImage();
    GXM::QAppPaths::SetProgramDir(strOld);
    // The picture's corner lies at (121, 88), and 126 and 94 are half of 252 and 189, so this
    // looks at (247, 182), the middle of the picture.
    EXPECT_EQ(QColor(200, 30, 40), shot.pixelColor(121 + 126, 88 + 94));
    EXPECT_EQ(QColor(200, 30, 40), shot.pixelColor(121, 88));
    const QRect area = pane.PictureArea()->geometry();
    // Just inside the area's corner the plain background must show, so the picture is neither
    // stretched nor repeated over the whole area.
    EXPECT_EQ(QColor(0x5c, 0x65, 0x76), shot.pixelColor(area.left() + 2, area.top() + 2));
}

// The skin ships its own default picture: the empty pane draws its frame and its sign.
TEST(AlarmCentrePanes, TheShippedDefaultPictureIsDrawn)
{
    // The skin is read from the source tree, so this case checks the picture file that is shipped
    // and not one made by the test.
    const QString strSkins = QString::fromUtf8(KVA_SOURCE_DIR) + "/gui/common";
    const QImage shipped(strSkins + "/skin/theme/public/default_pic_252_189.bmp");
    ASSERT_FALSE(shipped.isNull());
    EXPECT_EQ(QSize(252, 189), shipped.size());
    const QString strOld = GXM::QAppPaths::ProgramDir();
    GXM::QAppPaths::SetProgramDir(strSkins);
    GXM::QAlarmManagePicShowDlg pane;
    pane.resize(495, 395);
    pane.show();
    const QImage shot = pane.grab().toImage();
    GXM::QAppPaths::SetProgramDir(strOld);
    // The frame's corner and the sign's middle, where the bare fill would be plain.
    EXPECT_EQ(shipped.pixelColor(0, 0), shot.pixelColor(121, 88));
    EXPECT_EQ(shipped.pixelColor(126, 94), shot.pixelColor(121 + 126, 88 + 94));
    // The comparisons above would also pass if the picture had the background's colour at these
    // points and nothing were drawn. Demanding another colour at both makes them count.
    EXPECT_NE(QColor(0x5c, 0x65, 0x76), shot.pixelColor(121, 88));
    EXPECT_NE(QColor(0x5c, 0x65, 0x76), shot.pixelColor(121 + 126, 88 + 94));
}
