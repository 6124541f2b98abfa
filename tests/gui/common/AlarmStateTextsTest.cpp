/*
 * Pins down the alarm text helpers by tables of inputs and expected results: state and code
 * conversion, state texts, the joined alarm text and the source name.
 */
#include <gtest/gtest.h>

#include "client/data/GXMRecords.h"
#include "gui/common/AlarmStateTexts.h"
#include "gui/common/QCommon.h"

namespace {

using namespace GXM;

TEST(AlarmStateTexts, StatesAndTheirServerCodes)
{
    // State n pairs with the code whose bit n is set, so state 3 is 1 << 3 = 8, and the conversion
    // must hold both ways.
    const struct {
        int state;
        int code;
    } both[] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {4, 16}};
    for (const auto& c : both) {
        EXPECT_EQ(c.code, DealWithStateToCode(c.state)) << c.state;
        EXPECT_EQ(c.state, CodeToDealWithState(c.code)) << c.code;
    }
    // Out of range both ways: clamped, never an overflow or a loop.
    const struct {
        int state;
        int code;
    } toCode[] = {{-1, 1}, {-100, 1}, {5, 16}, {31, 16}, {1000, 16}};
    for (const auto& c : toCode)
        EXPECT_EQ(c.code, DealWithStateToCode(c.state)) << c.state;
    // With several bits set the highest one decides: 6 is 4 + 2 and gives state 2. Zero and
    // negative codes give state 0.
    const struct {
        int code;
        int state;
    } toState[] = {{6, 2}, {3, 1}, {31, 4}, {0, 0}, {-16, 0}, {INT32_MIN, 0}};
    for (const auto& c : toState)
        EXPECT_EQ(c.state, CodeToDealWithState(c.code)) << c.code;
}

TEST(AlarmStateTexts, EveryStateHasItsOwnTextAndOthersReadAsUnknown)
{
    QStringList texts;
    for (int s = 0; s <= 4; ++s)
        texts << GetDealWithStateText(s);
    // Two states sharing a text would bring the count below five.
    texts.removeDuplicates();
    EXPECT_EQ(5, texts.size());
    for (int s : {-1, 5, 7})
        EXPECT_EQ(QCoreApplication::translate("QObject", "Unknow"), GetDealWithStateText(s)) << s;
    EXPECT_FALSE(texts.contains(GetDealWithStateText(7)));
}

TEST(AlarmStateTexts, AlarmTextJoinsItsPartsWithoutBlanks)
{
    const QString strType = QCommon::CovertAlarmNameByType(3);
    // The %1 in the name would be filled by a later part if the text were built with chained
    // QString::arg calls.
    EXPECT_EQ(QObject::tr("Channel") + QStringLiteral("门口 %1") + QObject::tr("happen") + strType,
              MakeAlarmText(3, "门口 %1"))
        << "a name with a placeholder stays as it is";
}

TEST(AlarmStateTexts, FullSourceNames)
{
    // With avoid set, the device name is left out when the channel holds it followed by "_" or
    // "-", even inside, as "A" in "XA_1"; otherwise "_" joins them. An empty device name never
    // counts as held. Without avoid, "-" always joins them.
    const struct {
        const char* device;
        const char* channel;
        bool avoid;
        const char* full;
    } cases[] = {
        {"Gate", "Gate_1", true, "Gate_1"},
        {"Gate", "Gate-1", true, "Gate-1"},
        {"Gate", "Cam 1", true, "Gate_Cam 1"},
        {"Gate", "Gate_1", false, "Gate-Gate_1"},
        {"A", "XA_1", true, "XA_1"},
        {"Gate", "Gate1", true, "Gate_Gate1"},
        {"", "Cam", true, "_Cam"},
        {"", "Cam_1", true, "_Cam_1"},
        {"Gate", "", false, "Gate-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.full, MakeAlarmSourceName(c.device, c.channel, c.avoid)) << c.device << " " << c.channel;
}

TEST(AlarmStateTexts, SourceLookupNeedsItsOutputAndTheDeviceData)
{
    DeviceInfo device;
    device.m_strId = "D";
    // Filled beforehand so that a write on the failing path would show.
    std::string strName = "kept";
    EXPECT_EQ(-1, CreateAlarmSourceByChannel(device, nullptr, 0, true, &strName));
    EXPECT_EQ("kept", strName);
}

}  // namespace
