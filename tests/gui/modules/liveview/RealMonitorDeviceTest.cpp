// Device and channel information on the live-view page: the preview and
// information dialogs, the answers of device queries and operations, the
// channels' extended information and the device configuration tool started
// as a real outside program.
#include "PageFixture.h"

#include "client/components/PtzRecords.h"
#include "gui/modules/liveview/QAddDevInfoDlg.h"
#include "gui/modules/liveview/QMultiVideoPreview.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>

namespace {

using page_test::Boxes;
using page_test::PageTest;

// Each entry is written as "text=data", so one list comparison checks label, item data and order
// together. A range "5-6" whose data is 4 reads as "5-6=4".
QStringList ComboItems(QComboBox* pCombo)
{
    QStringList items;
    for (int i = 0; i < pCombo->count(); ++i)
        items << pCombo->itemText(i) + "=" + pCombo->itemData(i).toString();
    return items;
}

// The expectations come from two combos: the split decides how many channels one range covers, so
// the channel ranges have to be read again after every change of split.
TEST(MultiVideoPreview, SplitsAndRangesFollowTheChannelCount)
{
    GXM::QMultiVideoPreview dlg;
    // nSplitIndex is the position in the split combo, not a number of cells: index 2 of the list
    // 1, 4, 9, 16 stands for nine cells.
    struct Row {
        int nChannels;
        int nSplitIndex;
        QStringList splits;
        QStringList ranges;
    };
    // A split is expected only when the device has at least that many channels: 3 channels give
    // just 1, 6 give 1 and 4. The data of a range is its first channel counted from zero, so
    // "10-16" carries 9. With 40 channels the ranges still end at 16, and the last range is cut
    // short rather than filled up, as "5-6" is.
    const Row rows[] = {
        {3, 0, {"1=1"}, {"1=0", "2=1", "3=2"}},
        {6, 1, {"1=1", "4=4"}, {"1-4=0", "5-6=4"}},
        {40, 2, {"1=1", "4=4", "9=9", "16=16"}, {"1-9=0", "10-16=9"}},
        {16, 3, {"1=1", "4=4", "9=9", "16=16"}, {"1-16=0"}},
    };
    for (const Row& row : rows) {
        dlg.ShowForDevice("DEVX", row.nChannels);
        EXPECT_EQ(ComboItems(dlg.SplitCombo()), row.splits) << row.nChannels;
        dlg.SplitCombo()->setCurrentIndex(row.nSplitIndex);
        // The slot is called by hand because a combo box signals no change when it is given the
        // index it already has, and the ranges must be rebuilt for this row in either case.
        dlg.OnSpliteNumSelChanged(row.nSplitIndex);
        EXPECT_EQ(ComboItems(dlg.ChannelCombo()), row.ranges) << row.nChannels;
    }
    // The dialog still holds the last row of the table, four splits with index 3 chosen. Index 9
    // has no entry, so that row's single range has to stay as it was.
    dlg.OnSpliteNumSelChanged(9);
    EXPECT_EQ(ComboItems(dlg.ChannelCombo()), QStringList{"1-16=0"})
        << "an index beyond the list does nothing";

    // The spy is set after the table has run, so the count of one belongs to the OK click alone.
    QSignalSpy chosen(&dlg, &GXM::QMultiVideoPreview::sgnSelectData);
    dlg.ShowForDevice("DEV6", 6);
    dlg.SplitCombo()->setCurrentIndex(1);
    dlg.OnSpliteNumSelChanged(1);
    // With six channels in fours the second range is "5-6" with data 4. That zero-based first
    // channel is the third value the signal carries, after the device and the split's code.
    dlg.ChannelCombo()->setCurrentIndex(1);
    dlg.OkButton()->click();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), "DEV6");
    EXPECT_EQ(chosen.at(0).at(1).toInt(), 6) << "split 4 is code 6";
    EXPECT_EQ(chosen.at(0).at(2).toInt(), 4);
    EXPECT_TRUE(dlg.isHidden());
    // Pairs of split and code. The last one, 2, is no split the combo offers, and it has to give 0
    // instead of the code of a neighbour.
    const int codes[][2] = {{1, 5}, {4, 6}, {9, 8}, {16, 9}, {2, 0}};
    for (const auto& code : codes)
        EXPECT_EQ(GXM::QMultiVideoPreview::SplitCode(code[0]), code[1]);
}

TEST(AddDevInfoDlg, PairsFillRowsAndTheRestHide)
{
    GXM::QAddDevInfoDlg dlg;
    EXPECT_EQ(dlg.NameLabel(0)->text(), "Lable");
    // Seven strings make three full pairs and a name without a value. The lone "d:" must not open
    // a row, so rows 0 to 2 show and every row from 3 on hides both its labels.
    dlg.SetInfo({"a:", "1", "b:", "2", "c:", "3", "d:"});
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(dlg.NameLabel(i)->isHidden()) << i;
    EXPECT_EQ(dlg.NameLabel(2)->text(), "c:");
    EXPECT_EQ(dlg.ValueLabel(2)->text(), "3");
    for (int i = 3; i < GXM::QAddDevInfoDlg::kRows; ++i) {
        EXPECT_TRUE(dlg.NameLabel(i)->isHidden()) << i;
        EXPECT_TRUE(dlg.ValueLabel(i)->isHidden()) << i;
    }
    dlg.SetInfo({});
    EXPECT_EQ(dlg.ValueLabel(0)->text(), "1") << "an empty list changes nothing";
    // A label left on Qt's automatic format would render these strings as bold and italic. Plain
    // text keeps whatever a device sends visible letter by letter.
    dlg.SetInfo({"<b>x</b>", "<i>y</i>"});
    EXPECT_EQ(dlg.ValueLabel(0)->textFormat(), Qt::PlainText);
}

// The value shown in the row whose name is the label.
QString ValueOf(GXM::QAddDevInfoDlg* pDlg, const QString& strLabel)
{
    // Hidden rows are passed over because they may still hold text from an earlier filling. A
    // missing row gives "<no row>", which keeps it apart from a row that is there with an empty
    // value, such as "Latitude:" further down. If a label occurs twice, the first row wins.
    for (int i = 0; i < GXM::QAddDevInfoDlg::kRows; ++i) {
        if (!pDlg->NameLabel(i)->isHidden() && pDlg->NameLabel(i)->text() == strLabel)
            return pDlg->ValueLabel(i)->text();
    }
    return "<no row>";
}

// The page gets nothing but Init() here: the answers are handed straight to its slots, so neither
// a log-in nor a stream is needed.
TEST(DeviceAnswers, StatusWordsAreMappedExactly)
{
    GXM::QRealMonitorCtrl page;
    ASSERT_EQ(page.Init(), 0);
    struct Row {
        const char* pszOnline;
        const char* pszEncode;
        const char* pszRecord;
        const char* pszStatus;
        const char* pszAlarm;
        QStringList shown;  // ONLINE, Encode, Record, Status, AlarmStatus
    };
    // The blanks at the end count. "OFFLINE " is recognised while "OFFLINE" falls to "UnKnown",
    // and "ERROR " and "ERROR" differ in the same way. The same word may also be known in one
    // field only: "ON" is read for both encoding and recording. An empty word and an unexpected
    // one both end as "UnKnown".
    const Row rows[] = {
        {"OFFLINE ", "ON", "OFF ", "ERROR ", "ALARM", {"OffLine", "on", "off", "error", "Alarm"}},
        {"OFFLINE", "OFF", "ON", "OK", "ONDUTY", {"UnKnown", "UnKnown", "on", "ok", "OnDuty"}},
        {"ONLINE", "", "x", "ERROR", "OFFDUTY", {"OnLine", "UnKnown", "UnKnown", "UnKnown", "OffDuty"}},
    };
    for (const Row& row : rows) {
        // Zeroed for each row, so a field that is not copied below is an empty string and nothing
        // is left from the row before. The second alarm status is not filled, which is why
        // "UnKnown" is expected for it.
        GXM::DeviceStatusInfoMsg_s info{};
        std::strcpy(info.szOnline, row.pszOnline);
        std::strcpy(info.szEncode, row.pszEncode);
        std::strcpy(info.szRecord, row.pszRecord);
        std::strcpy(info.szStatus, row.pszStatus);
        std::strcpy(info.szAlarmStatus1, row.pszAlarm);
        std::strcpy(info.szDevId, "DEV9");
        std::strcpy(info.szDeviceTime, "2026-12-30T20:08:20");
        // The second argument is the result of the query. 0 fills the dialog; the calls with 3 and
        // 1 further down only report a failure.
        page.OnShowDeviceStatus(info, 0);
        GXM::QAddDevInfoDlg* pDlg = page.InfoDlg();
        EXPECT_EQ(pDlg->Title(), "DeviceStatusInfo");
        EXPECT_EQ((QStringList{ValueOf(pDlg, "ONLINE:"), ValueOf(pDlg, "Encode:"), ValueOf(pDlg, "Record:"),
                               ValueOf(pDlg, "Status:"), ValueOf(pDlg, "AlarmStatus:")}),
                  row.shown)
            << row.pszOnline;
        EXPECT_EQ(ValueOf(pDlg, "DevId:"), "DEV9");
        EXPECT_EQ(ValueOf(pDlg, "DeviceTime:"), "2026-12-30T20:08:20") << "the device's own time text";
        EXPECT_EQ(ValueOf(pDlg, "AlarmStatus2:"), "UnKnown");
    }
    // A field filled to its last byte is read within the field.
    GXM::DeviceInfoMsg_s info{};
    // All 32 bytes are 'D' and no terminating zero is left in the field. Reading up to the next
    // zero would run on into the following members, so the text must be exactly 32 letters long.
    std::memset(info.szDevId, 'D', sizeof(info.szDevId));
    std::strcpy(info.szSn, "SN1");
    std::strcpy(info.szDiskRemained, "77");
    page.OnShowDeviceInfo(info, 0);
    EXPECT_EQ(page.InfoDlg()->Title(), "DeviceInfo");
    EXPECT_EQ(ValueOf(page.InfoDlg(), "DevId:"), QString(32, 'D'));
    EXPECT_EQ(ValueOf(page.InfoDlg(), "SN:"), "SN1");
    EXPECT_EQ(ValueOf(page.InfoDlg(), "DiskRemained:"), "77");

    // Message texts are collected from here on, after the successful answers, so the list below
    // holds only what the following calls tell the user.
    Boxes boxes(page);
    page.OnShowDeviceInfo(info, 3);
    page.OnShowDeviceStatus(GXM::DeviceStatusInfoMsg_s{}, 1);
    EXPECT_EQ(ValueOf(page.InfoDlg(), "SN:"), "SN1") << "a failed answer keeps the dialog";
    // These five calls add only three texts. Operation 7 with result 0 is told as a success and
    // operation 6 with result 2 as a failure; of the last three calls just one is told, as
    // "RestartDevice failed".
    page.OnDealWithDeviceOperResult(7, 0);
    page.OnDealWithDeviceOperResult(6, 2);
    page.OnDealWithDeviceOperResult(8, 0);
    page.OnDeviceReboot("DEV1", "1");
    page.OnDeviceReboot("", "1");
    EXPECT_EQ(boxes.m_texts, (QStringList{"Get Device Info failed!", "Get Device State Info failed!",
                                          "StartManualRecording successful", "DeviceReboot failed",
                                          "RestartDevice failed"}));
}

TEST_F(PageTest, ChannelInformationShowsTheNamedItemsAndHidesThePassword)
{
    m_pPage->OnShowChnlInfo("DEV2$1$0$7");
    GXM::QAddDevInfoDlg* pDlg = m_pPage->InfoDlg();
    EXPECT_EQ(pDlg->Title(), "ChannelInfo");
    // The words are compared exactly as the page spells them, trailing blanks included.
    // "Latitude:" expects an empty value, which still requires its row to be there, since
    // ValueOf() would answer "<no row>" otherwise.
    const std::pair<const char*, const char*> plain[] = {
        {"ResType:", "vidicon "},
        {"ResSubType:", "heigh gun camera"},
        {"TargetType:", "pary department "},
        {"Manfac:", "maker"},
        {"DecoderTag:", "h264"},
        {"Status:", "poweroff"},
        {"Model:", "m1"},
        {"User:", "viewer"},
        {"IP:", "10.2.2.2"},
        {"Port:", "554"},
        {"Longitude:", "120.1"},
        {"Latitude:", ""},
    };
    for (const auto& item : plain)
        EXPECT_EQ(ValueOf(pDlg, item.first), item.second) << item.first;
    // This holds both when the row shows something else in place of the password and when there is
    // no such row.
    EXPECT_FALSE(ValueOf(pDlg, "Passwd:").contains("secret"));

    // The same dialog is filled again for the second camera, so a value left over from the first
    // one would show up here: its latitude was empty.
    m_pPage->OnShowChnlInfo("DEV1$1$0$6");
    EXPECT_EQ(ValueOf(pDlg, "Latitude:"), "31.5") << "the last cascade element wins";
    EXPECT_EQ(ValueOf(pDlg, "TargetType:"), "pary department ");
    Boxes boxes(*m_pPage);
    m_pPage->OnShowChnlInfo("DEV1$1$0$0");
    EXPECT_EQ(boxes.m_texts, QStringList{"Get channel info failed!"});
}

TEST_F(PageTest, TheConfigurationToolStartsWithOneArgumentOrIsReportedMissing)
{
    struct Row {
        const char* pszDevice;
        QString strArgument;
        const char* pszInput;  // the password goes on the standard input, never on the command line
    };
    const Row rows[] = {
        {"DEV3", "DevIP:192.168.9.3 DevPort:37777 UserName:op DevType:2", "Password:pw3\n"},
        {"DEV4", "DevIP:10.1.1.4 DevPort:8000 UserName:admin DevType:0", "Password:pw4\n"},
    };
    for (const Row& row : rows) {
        // The list is joined with a bar, and the expected text has blanks but no bar. A page that
        // split the settings into several arguments would therefore fail here.
        EXPECT_EQ(m_pPage->DevConfigArguments(row.pszDevice).join("|").toStdString(),
                  row.strArgument.toStdString());
        EXPECT_EQ(m_pPage->DevConfigInput(row.pszDevice).toStdString(), row.pszInput);
    }
    // An unknown device gives no argument at all, not one with empty settings.
    EXPECT_TRUE(m_pPage->DevConfigArguments("NOPE").isEmpty());

    QTemporaryDir dir;
    {
        // This collector lives only in the inner block. The "not installed" text stays in it, and
        // the one made for the second start can be expected to remain empty.
        Boxes boxes(*m_pPage);
        // The path is set while no file is there yet. The script is written to the same path
        // later, so the second start needs no new setting.
        m_pPage->SetDevConfigTool(dir.path() + "/KVADevSystemCfg");
        m_pPage->OnOpenSysConfigDlg("DEV3");
        ASSERT_EQ(boxes.m_texts.size(), 1);
        EXPECT_TRUE(boxes.m_texts.at(0).contains("not installed")) << boxes.m_texts.at(0).toStdString();
    }
    // A tool of our own that writes down the arguments it got, one a line.
    const QString strTool = dir.path() + "/KVADevSystemCfg";
    QFile script(strTool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The order of the script matters. The arguments go to a ".part" file first and are renamed at
    // the very end, so once args.txt exists the other two files are complete. The "cat" before the
    // rename reads until the standard input is closed, which means args.txt appears only if the
    // page also closes its end after writing the password.
    script.write(("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + dir.path() +
                  "/args.txt.part\"\nif [ -p /dev/stdin ]; then echo pipe; else echo other; fi > \"" +
                  dir.path() + "/stdin-kind.txt\"\ncat > \"" + dir.path() + "/stdin.txt\"\nmv \"" +
                  dir.path() + "/args.txt.part\" \"" + dir.path() + "/args.txt\"\n")
                     .toUtf8());
    // Closing writes the buffered text out, and the system may refuse to run a file that is still
    // open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Boxes boxes(*m_pPage);
    m_pPage->OnOpenSysConfigDlg("DEV3");
    ASSERT_TRUE(live_test::WaitFor([&] { return QFile::exists(dir.path() + "/args.txt"); }));
    QFile args(dir.path() + "/args.txt");
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // The script prints one line for each argument. One argument with blanks gives a single line;
    // the same text split at its blanks would give four.
    EXPECT_EQ(QString::fromUtf8(args.readAll()), rows[0].strArgument + "\n")
        << "one argument, blanks and all";
    QFile input(dir.path() + "/stdin.txt");
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    EXPECT_EQ(input.readAll().toStdString(), rows[0].pszInput);
    QFile kind(dir.path() + "/stdin-kind.txt");
    ASSERT_TRUE(kind.open(QIODevice::ReadOnly));
    EXPECT_EQ("pipe\n", kind.readAll().toStdString()) << "the password is never in a file";
    EXPECT_TRUE(boxes.m_texts.isEmpty());
}

TEST_F(PageTest, ThePreviewOfADeviceOpensItsChannelsFromTheFocusedCell)
{
    m_pPage->OnHandleDeviceZeroEncode("DEV2");
    GXM::QMultiVideoPreview* pDlg = m_pPage->PreviewDlg();
    ASSERT_TRUE(pDlg->isVisible());
    EXPECT_EQ(pDlg->ChannelCount(), 8);
    // The dialog is still open for DEV2, so an unchanged device id shows that the second request
    // was dropped.
    m_pPage->OnHandleDeviceZeroEncode("DEV3");
    EXPECT_EQ(pDlg->DeviceId(), "DEV2") << "a device without cameras offers no preview";
    // The preview opens in the focused cell, so cell 1 is chosen before OK is clicked.
    Grid()->SelectWnd(1);
    pDlg->SplitCombo()->setCurrentIndex(1);
    pDlg->OnSpliteNumSelChanged(1);
    // Eight channels in fours give the ranges 1-4 and 5-8; index 1 is the second of them.
    pDlg->ChannelCombo()->setCurrentIndex(1);
    pDlg->OkButton()->click();
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(Grid()->CopyCell(1, info));
    EXPECT_EQ(info.nByPreview, 1);
    // A preview cell carries the device's id where a camera cell has its channel id. nByPreview
    // tells the two apart, and the parameter 6 is the code of the split into four.
    EXPECT_EQ(info.strChannelId, "DEV2");
    EXPECT_EQ(info.nPreviewParam, 6);
}

TEST_F(PageTest, EscapeClosesTheDevicePreviewAsItsCloseButtonDoes)
{
    GXM::QMultiVideoPreview* pDlg = m_pPage->PreviewDlg();
    QSignalSpy chosen(pDlg, &GXM::QMultiVideoPreview::sgnSelectData);
    // Key presses reach a dialog only while its application has the active window, so the page is
    // activated before the preview opens.
    m_pPage->activateWindow();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->isActiveWindow(); }));
    m_pPage->OnHandleDeviceZeroEncode("DEV2");
    ASSERT_TRUE(pDlg->isVisible());
    ASSERT_TRUE(live_test::PressEscapeIn(pDlg)) << "the preview takes the keyboard when it opens";
    EXPECT_TRUE(live_test::WaitFor([&] { return pDlg->isHidden(); }));
    EXPECT_EQ(chosen.count(), 0) << "nothing is opened";
}

}  // namespace
