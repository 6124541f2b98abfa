// What the e-map reads from the page's arguments and what it sends the page:
// members of the wrong type read as nothing, the element limit holds, and a
// text with quotes, backslashes or line breaks stays one script call.
#include <gtest/gtest.h>

#include "gui/modules/emap/EmapPageText.h"
#include "wbl/doc/Json.h"

#include <string>

using namespace GXM;

namespace {

TEST(EmapPageText, OpenVideoArgumentsAreReadTypeSafely)
{
    struct Case {
        const char* pszJson;
        bool bParses;
        size_t nItems;
        const char* pszFirstChannel;
        int nFirstWindow;
    };
    const Case kCases[] = {
        {R"({"array":[{"channelId":"D$1$0$0","windowID":3,"screenX":5,"screenY":6,"dialogFlag":1}]})", true,
         1, "D$1$0$0", 3},
        {R"({"array":[{"channelId":7,"windowID":"x"}]})", true, 1, "", 0},
        {R"({"array":[{"channelId":"A"},5,"text",{"channelId":"B"}]})", true, 2, "A", 0},
        {R"({"array":{"channelId":"A"}})", false, 0, "", 0},
        {R"({"other":[]})", false, 0, "", 0},
        {R"([{"channelId":"A"}])", false, 0, "", 0},
        {"not json", false, 0, "", 0},
        {"", false, 0, "", 0},
        {R"({"array":[]})", true, 0, "", 0},
    };
    for (const Case& c : kCases) {
        std::vector<EMapOpenVideo> items;
        EXPECT_EQ(c.bParses, EmapPageText::ParseOpenVideo(QString::fromUtf8(c.pszJson), items)) << c.pszJson;
        ASSERT_EQ(c.nItems, items.size()) << c.pszJson;
        if (!items.empty()) {
            EXPECT_EQ(c.pszFirstChannel, items[0].strChannelId.toStdString()) << c.pszJson;
            EXPECT_EQ(c.nFirstWindow, items[0].nWindowId) << c.pszJson;
        }
    }
}

TEST(EmapPageText, RecordTimesAreTakenOnlyInTheirExactForm)
{
    struct Case {
        const char* pszText;
        const char* pszExpected;  // empty: no time
    };
    const Case kCases[] = {
        {"2026-12-01 08:05:09", "2026-12-01 08:05:09"},
        {"2026-1-1 8:00:00", ""},
        {"2026-12-01 08:05:09 ", ""},
        {"2026-13-01 08:05:09", ""},
        {"2026-12-01 25:05:09", ""},
        {"2026/12/01 08:05:09", ""},
        {"20x6-12-01 08:05:09", ""},
        {"", ""},
    };
    for (const Case& c : kCases) {
        const QNoDstDateTime t = EmapPageText::ParsePageTime(QString::fromLatin1(c.pszText));
        EXPECT_EQ(
            std::string(c.pszExpected),
            t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString() : std::string())
            << c.pszText;
    }
    std::vector<EMapOpenRecord> items;
    ASSERT_TRUE(EmapPageText::ParseOpenRecord(
        QStringLiteral(R"({"array":[{"channelId":"D$1$0$0","source":2,"alarmType":4,"screenX":5,"screenY":6,)"
                       R"("beginTime":"2026-12-01 08:00:00","endTime":"2026-12-01 09:00:00"},)"
                       R"({"channelId":3,"source":"2","beginTime":20261201}]})"),
        items));
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ("D$1$0$0", items[0].strChannelId.toStdString());
    EXPECT_EQ(2, items[0].nSource);
    EXPECT_EQ(4, items[0].nAlarmType);
    EXPECT_EQ(5, items[0].nScreenX);
    EXPECT_EQ(6, items[0].nScreenY);
    EXPECT_EQ(3600, items[0].begin.secsTo(items[0].end));
    EXPECT_EQ(0, items[0].nStreamType);
    EXPECT_TRUE(items[1].strChannelId.isEmpty());
    EXPECT_EQ(0, items[1].nSource);
    EXPECT_FALSE(items[1].begin.isValid());
    EXPECT_FALSE(EmapPageText::ParseOpenRecord(QStringLiteral("[not json"), items));
}

TEST(EmapPageText, AtMostAThousandElementsAreRead)
{
    std::string json = R"({"array":[)";
    for (int i = 0; i < 1500; ++i)
        json += std::string(i ? "," : "") + R"({"devId":"C)" + std::to_string(i) + R"(","type":2})";
    json += "]}";
    std::vector<EMapStateAsk> asks;
    ASSERT_TRUE(EmapPageText::ParseStateAsks(QString::fromStdString(json), asks));
    ASSERT_EQ(size_t(EmapPageText::kMaxElements), asks.size());
    EXPECT_EQ("C999", asks.back().strId.toStdString());
    EXPECT_EQ(2, asks.back().nType);

    std::vector<EMapCloseVideo> closes;
    ASSERT_TRUE(EmapPageText::ParseCloseVideo(R"({"array":[{"channelId":"X","windowID":2,"dialogFlag":1}]})",
                                              closes));
    ASSERT_EQ(1u, closes.size());
    EXPECT_EQ(1, closes[0].nDialogFlag);
}

TEST(EmapPageText, APageCallStaysOneScriptCall)
{
    struct Case {
        QString strText;
        QString strScript;
    };
    const Case kCases[] = {
        {"plain", "f('plain')"},
        {"it's", "f('it\\'s')"},
        {"a\\b", "f('a\\\\b')"},
        {"{\n\t\"a\": 1\n}", "f('{\t\"a\": 1}')"},
        {"cr\rhere", "f('cr\\rhere')"},
        {QString::fromUtf8("line\xe2\x80\xa8sep\xe2\x80\xa9par"), "f('line\\u2028sep\\u2029par')"},
        {QString::fromUtf8("门 '大'"), QString::fromUtf8("f('门 \\'大\\'')")},
        {"", "f('')"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.strScript.toStdString(), EmapPageText::PageCall("f", c.strText).toStdString());
}

TEST(EmapPageText, MessagesHoldTheirMembersAndTooLongOnesAreNotBuilt)
{
    const std::string state = EmapPageText::StateMessage({{"D$1$0$0", 2, 1}, {"D", 1, 2}});
    EXPECT_NE(std::string::npos, state.find("\"devId\" : \"D$1$0$0\""));
    EXPECT_NE(std::string::npos, state.find("\"state\" : 2"));
    // Ascending member order, as the page expects.
    EXPECT_LT(state.find("devId"), state.find("state"));
    EXPECT_LT(state.find("state"), state.find("type"));

    EMapAlarmInfo alarm;
    alarm.strAlarmId = "D$1$0$1";
    alarm.strAlarmName = "it's \"here\"";
    alarm.nAlarmState = 1;
    alarm.linkCameras = {"A", "B"};
    const std::string text = EmapPageText::AlarmMessage(alarm);
    EXPECT_NE(std::string::npos, text.find("\"linkCameras\" : \"A,B,\""));
    EXPECT_NE(std::string::npos, text.find("\"alarmName\" : \"it's \\\"here\\\"\""));
    alarm.bShort = true;
    EXPECT_EQ(std::string::npos, EmapPageText::AlarmMessage(alarm).find("alarmName"));

    alarm.bShort = false;
    alarm.strAlarmName.assign(3000, 'n');
    size_t nLength = 0;
    EXPECT_TRUE(EmapPageText::AlarmMessage(alarm, &nLength).empty());
    EXPECT_GT(nLength, 3000u) << "the length of the text not sent, for the log";
    std::vector<EMapDevState> many(200, EMapDevState{"DEVICE$1$0$0", 2, 1});
    EXPECT_TRUE(EmapPageText::StateMessage(many).empty());

    const std::string logout = EmapPageText::LogoutMessage("a\"b", "0123");
    EXPECT_NE(std::string::npos, logout.find("\"loginName\" : \"a\\\"b\""));
}

// The state message is written straight to text: byte for byte what the styled
// writer makes of the same items, odd ids and the length limit included.
TEST(EmapPageText, TheStateMessageIsTheStyledWritersText)
{
    auto styled = [](const std::vector<EMapDevState>& items) {
        wbl::Json::Value root(wbl::Json::objectValue);
        wbl::Json::Value& array = root["array"] = wbl::Json::Value(wbl::Json::arrayValue);
        for (const EMapDevState& s : items) {
            wbl::Json::Value item(wbl::Json::objectValue);
            item["devId"] = s.strId;
            item["type"] = s.nType;
            item["state"] = s.nState;
            array.append(item);
        }
        wbl::Json::StreamWriterBuilder builder;
        builder["indentation"] = "\t";
        const std::string text = wbl::Json::writeString(builder, root);
        return text.size() > EmapPageText::kMaxText ? std::string() : text;
    };
    std::vector<EMapDevState> twelve;
    for (int i = 0; i < 12; ++i)
        twelve.push_back({"NVR7$1$0$" + std::to_string(i), 2, i % 3});
    const std::vector<std::vector<EMapDevState>> kCases = {
        {},
        {{"D", 1, 2}},
        {{"quote\"back\\slash", 2, -1}, {"tab\there\nline", 1, 32}},
        {{"caf\xc3\xa9 \xe6\x91\x84\xe5\x83\x8f", 2, 8}, {"", 0, 0}},
        twelve,
        std::vector<EMapDevState>(29, EMapDevState{"DEVICE$1$0$0", 2, 1}),
        std::vector<EMapDevState>(30, EMapDevState{"DEVICE$1$0$0", 2, 1}),
        std::vector<EMapDevState>(200, EMapDevState{"DEVICE$1$0$0", 2, 1}),
    };
    for (size_t i = 0; i < kCases.size(); ++i)
        EXPECT_EQ(styled(kCases[i]), EmapPageText::StateMessage(kCases[i])) << "case " << i;
}

// The TV-wall list goes whole, however long; a channel to centre on must fit.
TEST(EmapPageText, TheWallListHasNoLimitAndTheLocateMessageHasOne)
{
    std::vector<std::pair<int, std::string>> walls;
    for (int i = 0; i < 200; ++i)
        walls.emplace_back(i, "wall " + std::to_string(i));
    const std::string list = EmapPageText::TVWallListMessage(walls);
    EXPECT_GT(list.size(), EmapPageText::kMaxText);
    EXPECT_LT(list.find("\"name\" : \"wall 0\""), list.find("\"name\" : \"wall 199\""));
    EXPECT_NE(std::string::npos, EmapPageText::TVWallListMessage({}).find("\"array\" : []"));

    EXPECT_NE(std::string::npos,
              EmapPageText::ChannelLocateMessage("D$1$0$0").find("\"channelId\" : \"D$1$0$0\""));
    EXPECT_TRUE(EmapPageText::ChannelLocateMessage(std::string(3000, 'c')).empty());
}

TEST(EmapPageText, LockRecordReadsTheFirstElementAndKeepsEmptyChannelParts)
{
    struct Case {
        const char* pszJson;
        bool bParses;
        const char* pszChannels;  // joined with "|"
        int nOperatingType;
    };
    const Case kCases[] = {
        {R"({"array":[{"chanlList":"A,B,","beginTime":"2026-12-01 00:00:00","nOperatingType":2,"szReason":"r"}]})",
         true, "A|B|", 2},
        {R"({"array":[{"chanlList":"A","nOperatingType":1},{"chanlList":"B,C","nOperatingType":3}]})", true,
         "A", 1},
        {R"({"array":[{"chanlList":"","nOperatingType":1}]})", false, "", 1},
        {R"({"array":[{"chanlList":7,"nOperatingType":"1"}]})", false, "", 0},
        {R"({"array":[]})", false, "", 0},
        {"{", false, "", 0},
    };
    for (const Case& c : kCases) {
        EMapOperatorLockRecord record;
        EXPECT_EQ(c.bParses, EmapPageText::ParseLockRecord(QString::fromUtf8(c.pszJson), record))
            << c.pszJson;
        EXPECT_EQ(c.pszChannels, record.channels.join('|').toStdString()) << c.pszJson;
        EXPECT_EQ(c.nOperatingType, record.nOperatingType) << c.pszJson;
    }
}

TEST(EmapPageText, CommandListsAreReadTypeSafely)
{
    std::vector<DoorCtrlMsg> doors;
    ASSERT_TRUE(EmapPageText::ParseDoorCtrl(
        R"({"array":[{"devId":"D1","cmdType":2,"start":1767000000000,"end":"x"},{"devId":5}]})", doors));
    ASSERT_EQ(2u, doors.size());
    EXPECT_EQ("D1", doors[0].strDevId.toStdString());
    EXPECT_EQ(2, doors[0].nCmdType);
    EXPECT_EQ(1767000000000, doors[0].nStart);
    EXPECT_EQ(0, doors[0].nEnd);
    EXPECT_TRUE(doors[1].strDevId.isEmpty());

    std::vector<AlarmHostMsg> hosts;
    ASSERT_TRUE(EmapPageText::ParseAlarmHost(
        R"({"array":[{"devId":"H","type":3,"cmdType":4,"start":1,"end":2}]})", hosts));
    ASSERT_EQ(1u, hosts.size());
    EXPECT_EQ(3, hosts[0].nType);
    EXPECT_EQ(4, hosts[0].nCmdType);
    EXPECT_EQ(2, hosts[0].nEnd);

    std::vector<EMapRunPreTask> presets;
    ASSERT_TRUE(EmapPageText::ParseRunPreTask(
        R"({"array":[{"channelId":"C","prePoint":9,"prePointName":"n"}]})", presets));
    ASSERT_EQ(1u, presets.size());
    EXPECT_EQ(9, presets[0].nPrePoint);

    int nOperate = -1;
    QStringList ids;
    ASSERT_TRUE(EmapPageText::ParseBindTV(R"({"operateType":1,"array":[{"channelId":"A"},{"channelId":2}]})",
                                          nOperate, ids));
    EXPECT_EQ(1, nOperate);
    EXPECT_EQ((QStringList{"A", ""}), ids);
    EXPECT_FALSE(EmapPageText::ParseBindTV(R"({"operateType":1})", nOperate, ids));

    // The element limit holds for id lists too.
    std::string big = R"({"array":[)";
    for (int i = 0; i < 1001; ++i)
        big += std::string(i ? "," : "") + R"({"channelId":"c"})";
    big += "]}";
    ASSERT_TRUE(EmapPageText::ParseIdList(QString::fromStdString(big), ids));
    EXPECT_EQ(EmapPageText::kMaxElements, ids.size());
}

TEST(EmapPageText, PageCallsAreGatheredIntoScriptsOfWholeCallsInOrder)
{
    QStringList scripts;
    {
        EmapPageText::PageCallBatch batch([&scripts](const QString& strScript) { scripts << strScript; });
        for (int i = 0; i < 2 * EmapPageText::PageCallBatch::kCallsPerScript + 2; ++i)
            batch.Add(QStringLiteral("f"), std::to_string(i));
        EXPECT_EQ(2, scripts.size()) << "full scripts run as they fill";
    }
    // The rest runs when the batch goes.
    ASSERT_EQ(3, scripts.size());
    EXPECT_EQ(EmapPageText::PageCallBatch::kCallsPerScript, scripts[0].count(QStringLiteral("try{f('")));
    EXPECT_TRUE(scripts[0].startsWith(QStringLiteral("try{f('0')}catch(e){}\ntry{f('1')}")))
        << scripts[0].toStdString();
    EXPECT_EQ(QStringLiteral("try{f('128')}catch(e){}\ntry{f('129')}catch(e){}\n"), scripts[2]);
    // Nothing gathered: nothing runs.
    EmapPageText::PageCallBatch empty([&scripts](const QString& strScript) { scripts << strScript; });
    EXPECT_EQ(0, empty.Flush());
    EXPECT_EQ(3, scripts.size());
}

TEST(EmapPageText, GpsValuesAreReadByKeyWhereverTheyStand)
{
    struct Case {
        const char* pszText;
        bool bRead;
        double dX, dY, dSpeed, dHeight;
    };
    const Case kCases[] = {
        {"longitude(120.5)latidude(30.25)speed(60)angle(90)height(12)", true, 120.5, 30.25, 60, 12},
        {"height(7)angle(1)speed(2)latidude(3)longitude(4)", true, 4, 3, 2, 7},
        {"longitude(x)latidude(30)speed(1)angle(1)height(1)", true, 0, 30, 1, 1},
        {"longitude(120)latitude(30)speed(1)angle(1)height(1)", false, 0, 0, 0, 0},
        {"longitude(120)latidude(30)speed()angle(1)height(1)", false, 0, 0, 0, 0},
        {"longitude(120)latidude(30)speed(1)angle(1)height(1", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        EMapGpsInfo gps;
        EXPECT_EQ(c.bRead, EmapPageText::ParseGpsValues(c.pszText, gps)) << c.pszText;
        EXPECT_DOUBLE_EQ(c.dX, gps.dMapX) << c.pszText;
        EXPECT_DOUBLE_EQ(c.dY, gps.dMapY) << c.pszText;
        EXPECT_DOUBLE_EQ(c.dSpeed, gps.dSpeed) << c.pszText;
        EXPECT_DOUBLE_EQ(c.dHeight, gps.dHeight) << c.pszText;
    }
}

}  // namespace
