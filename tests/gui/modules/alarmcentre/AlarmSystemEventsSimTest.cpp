// The platform's server events as the alarm server reports them: their texts
// in words and the page's row limit from the local settings.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/modules/alarmcentre/QAlarmManageSystemEventDlg.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"
#include "gui/support/LiveTestSupport.h"
#include "tests/gui/modules/alarmcentre/AlarmCentreSimFixture.h"

namespace {

using GXM::QAlarmManageSystemEventDlg;
using GXM::QAlarmTableModel;

// Runs the simulated centre with room for only three system events, so that a handful of pushes is
// enough to overflow the table.
class SystemEventsSim : public alarmtest::AlarmCentreSim {
protected:
    // The limit has to be in the settings file before the page reads it, so it is written ahead of
    // the login.
    void BeforeLogIn() override
    {
        GXM::QIniSettings(GXM::QAppPaths::SettingsFile()).WriteInt("SystemEvent", "maxcount", 3);
    }
    // Puts the default back, since a limit of 3 left in the settings file would also apply to
    // later tests that read it.
    void TearDown() override
    {
        alarmtest::AlarmCentreSim::TearDown();
        GXM::QIniSettings(GXM::QAppPaths::SettingsFile())
            .WriteInt("SystemEvent", "maxcount", QAlarmManageSystemEventDlg::kDefaultMaxCount);
    }
    // Each event gets an id of its own, E-1, E-2 and so on. The host goes in as the device id,
    // which the page shows as the event's source.
    platformsim::SimAlarmServer::Alarm Event(uint32_t nType, const std::string& strHost,
                                             const std::string& strInfo)
    {
        platformsim::SimAlarmServer::Alarm a;
        a.alarmId = "E-" + std::to_string(++m_nEvents);
        a.deviceId = strHost;
        a.type = nType;
        a.message = strInfo;
        return a;
    }
    int m_nEvents = 0;
};

QString Cell(QAlarmTableModel* pModel, int nRow, int nColumn)
{
    return pModel->data(pModel->index(nRow, nColumn), Qt::DisplayRole).toString();
}

TEST_F(SystemEventsSim, ServerEventsReadInWordsAndTheSettingBoundsTheirTable)
{
    QAlarmManageSystemEventDlg* pPage = m_centre->SystemEvents();
    ASSERT_EQ(3, pPage->MaxCount()) << "read from the local settings";
    QAlarmTableModel* pModel = pPage->Model();
    // Server events need no scheme: the alarm server's session, logged in, takes them at once.
    ASSERT_EQ(1, m_ads.Push(Event(1205, "S1", "S1,1,4")));
    // The first event is waited for alone, which shows that the way from server to page works
    // before the other four are pushed.
    ASSERT_TRUE(live_test::WaitFor([&] { return pPage->Count() > 0; })) << "no server event reached the page";
    ASSERT_EQ(1, m_ads.Push(Event(1201, "S2", "1,45,2,60")));
    ASSERT_EQ(1, m_ads.Push(Event(1203, "S3", "S3,S4")));
    ASSERT_EQ(1, m_ads.Push(Event(1207, "S4", "anything")));
    ASSERT_EQ(1, m_ads.Push(Event(1202, "S5", "single")));
    const int nBefore = pPage->Count();
    // Count() goes on past the row limit. With one event counted before, the four others bring it
    // to 5 while the table stays at 3 rows.
    ASSERT_TRUE(live_test::WaitFor([&] { return pPage->Count() == nBefore + 4; }));
    ASSERT_EQ(3, pModel->rowCount()) << "the oldest rows left";
    // Newest first: of the kinds pushed in the order 1205, 1201, 1203, 1207, 1202, the last three
    // remain, with 1202 in row 0. Its message "single" has no second part and is shown as it came,
    // while 1207 has a fixed text that ignores the message.
    const struct {
        int row;
        const char* name;
        const char* host;
        const char* text;
    } rows[] = {
        {0, "Raid degrade", "S5", "single"},
        {1, "Backup to master", "S4", "Backup to master"},
        {2, "Server auto migrate", "S3", "sever(S3)auto migrate to host server(S4)"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.name, Cell(pModel, r.row, QAlarmTableModel::EvColType)) << r.row;
        EXPECT_EQ(r.host, Cell(pModel, r.row, QAlarmTableModel::EvColSource)) << r.row;
        EXPECT_EQ(r.text, Cell(pModel, r.row, QAlarmTableModel::EvColMessage)) << r.row;
    }
    EXPECT_EQ(QString::number(pPage->Count()), Cell(pModel, 0, QAlarmTableModel::EvColSN))
        << "a row is numbered by the events since start, not by its place";
    // The last kind's sound loops until the operator silences the centre.
    EXPECT_TRUE(pPage->PlayingFile().endsWith("/sound_zh/raid_degrade.wav"))
        << pPage->PlayingFile().toStdString();
    // Silencing goes through the centre, and the page's own playing file must be cleared by it.
    m_centre->CloseSound();
    EXPECT_TRUE(pPage->PlayingFile().isEmpty());
}

TEST(SystemEventTexts, EachKindPutsItsPartsIntoWords)
{
    // Messages are split at commas and empty parts are skipped, so "S1,,2,3" reads as server S1
    // going from 2 (run) to 3 (idle). An unknown status such as 9 becomes an empty word. With too
    // few parts, as in "S1,1" or "1", the message is shown unchanged, as it is for the unknown
    // kind 1299. Kinds 1206, 1208 and 1209 have a fixed text whatever the message says.
    const struct {
        int type;
        const char* info;
        const char* text;
    } cases[] = {
        {1205, "S1,1,4", "sever(S1)status fromopentooffline"},
        {1205, "S1,,2,3", "sever(S1)status fromruntoidle"},
        {1205, "S1,9,4", "sever(S1)status fromtooffline"},
        {1205, "S1,1", "S1,1"},
        {1201, "1,45,2,60", "CPU NO.1 45cent CPU NO.2 60cent "},
        {1201, "1", "1"},
        {1202, "d0,5", "Disk(d0)the type is5"},
        {1204, "S1,S2", "sever(S1)manual migrate to host server(S2)"},
        {1206, "x", "Master to backup"},
        {1208, "", "Backup abnormal"},
        {1209, "y", "Backup normal"},
        {1299, "raw,text", "raw,text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, QAlarmManageSystemEventDlg::EventText(c.type, c.info)) << c.type << " " << c.info;
    // An unknown kind has an empty name, although its text still shows the raw message.
    EXPECT_EQ("", QAlarmManageSystemEventDlg::EventName(1299));

    // No room keeps no row, the count goes on; a negative limit is the default.
    QAlarmManageSystemEventDlg none(0);
    auto event = std::make_shared<GXM::Alarm_Info>();
    event->m_nAlarmType = 1206;
    // With a limit of 0 the row goes at once, yet the event is counted, so Count() can't be taken
    // for the number of rows.
    none.AddEvents({event});
    EXPECT_EQ(0, none.Model()->rowCount());
    EXPECT_EQ(1, none.Count());
    EXPECT_EQ(QAlarmManageSystemEventDlg::kDefaultMaxCount, QAlarmManageSystemEventDlg(-5).MaxCount());
}

TEST(SystemEventSounds, EachKindLoopsItsOwnSoundInThePagesLanguage)
{
    // The third argument chooses the sound folder: 2 gives sound_en and 1, at the end of this
    // test, sound_zh.
    QAlarmManageSystemEventDlg page(10, nullptr, 2);
    EXPECT_TRUE(page.SoundFile(1205).endsWith("/sound_en/server_status_change.wav"));
    // A kind without a sound gives an empty path, which AddEvents must not treat as something to
    // play.
    EXPECT_TRUE(page.SoundFile(1299).isEmpty());
    QSignalSpy opened(&page, &QAlarmManageSystemEventDlg::sgnSystemEventSoundOpen);
    const auto event = [](int nType) {
        auto a = std::make_shared<GXM::Alarm_Info>();
        a->m_nAlarmType = nType;
        return a;
    };
    page.AddEvents({event(1205)});
    EXPECT_EQ(page.SoundFile(1205), page.PlayingFile());
    page.AddEvents({event(1299)});
    EXPECT_EQ(page.SoundFile(1205), page.PlayingFile()) << "a kind without a sound leaves the playing one";
    // The kind without a sound comes last in the batch, so this also checks that it doesn't stop
    // the sound begun by the event just before it.
    page.AddEvents({event(1206), event(1299)});
    EXPECT_EQ(page.SoundFile(1206), page.PlayingFile()) << "another kind's sound replaces it";
    // One signal for 1205 and one for 1206; the two events of kind 1299 open nothing.
    EXPECT_EQ(2, opened.count());
    page.StopSound();
    EXPECT_TRUE(page.PlayingFile().isEmpty());
    EXPECT_TRUE(QAlarmManageSystemEventDlg(10, nullptr, 1)
                    .SoundFile(1201)
                    .endsWith("/sound_zh/high_temperature.wav"));
}

}  // namespace
