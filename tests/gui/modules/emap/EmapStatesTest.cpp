// The states the map page is told once it is ready, worked out by the real
// device-information component over an organisation: NVR channels in
// batches of twelve, alarm-host and door channels by device with their own
// rules, and the other devices together.
#include <gtest/gtest.h>

#include "Module/RWSDKModuleFactory.h"
#include "SimLoginTest.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "gui/modules/emap/EmapStates.h"

#include <QString>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Channels(const std::string& strDevice, int nUnitType, int nCount, int nUnit = 0)
{
    const std::string strUnit = std::to_string(nUnit);
    std::string out = "<UnitNodes type=\"" + std::to_string(nUnitType) + "\" index=\"" + strUnit + "\">";
    for (int c = 0; c < nCount; ++c)
        out += "<Channel id=\"" + strDevice + "$" + std::to_string(nUnitType) + "$" + strUnit + "$" +
               std::to_string(c) + "\" name=\"c" + std::to_string(c) + "\" channelType=\"" +
               std::to_string(nUnitType) + "\" rights=\"1\"/>";
    return out + "</UnitNodes>";
}

// A recorder whose channel ids are so long that twelve of them do not fit one page message.
std::string LongId()
{
    return "NVR-" + std::string(140, 'x');
}

// An NVR (type 6) of 14 cameras, an alarm host (601) of 30 zones, a door
// controller (701) of 2 doors, a camera device and an off-line one; an NVR
// without a camera unit, and an alarm host of 3 zones in unit 0 and 13 in unit 1.
std::string Organisation()
{
    const struct {
        const char* pszId;
        int nCode;
        int nStatus;
        int nUnitType;
        int nChannels;
    } kDevices[] = {
        {"NVR", 65542, 1, 1, 14}, {"AH", 196609, 1, 3, 30}, {"DOOR", 524289, 1, 7, 2},
        {"CAM", 65536, 1, 1, 1},  {"OFF", 65536, 2, 1, 1},
    };
    std::string members;
    std::string devices;
    for (const auto& d : kDevices) {
        members += std::string("<Device id=\"") + d.pszId + "\"/>";
        devices += std::string("<Device id=\"") + d.pszId + "\" name=\"" + d.pszId + "\" type=\"" +
                   std::to_string(d.nCode) + "\" status=\"" + std::to_string(d.nStatus) + "\">" +
                   Channels(d.pszId, d.nUnitType, d.nChannels) + "</Device>";
    }
    members += "<Device id=\"NVR2\"/><Device id=\"AHU\"/><Device id=\"" + LongId() + "\"/>";
    devices += "<Device id=\"" + LongId() + "\" name=\"long\" type=\"65542\" status=\"1\">" +
               Channels(LongId(), 1, 14) + "</Device>";
    devices += "<Device id=\"NVR2\" name=\"NVR2\" type=\"65542\" status=\"1\">" + Channels("NVR2", 3, 1) +
               "</Device><Device id=\"AHU\" name=\"AHU\" type=\"196609\" status=\"1\">" +
               Channels("AHU", 3, 3) + Channels("AHU", 3, 13, 1) + "</Device>";
    return "<Organization><Department coding=\"001\" name=\"site\"><Department coding=\"001001\" "
           "name=\"sub\">" +
           members + "</Department></Department><Devices>" + devices + "</Devices></Organization>";
}

class EmapStatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        ASSERT_NO_FATAL_FAILURE(gui_test::ServeOrganisation(m_info, m_entity.get(), Organisation()));
    }
    void TearDown() override
    {
        m_info.UnInit();
        m_entity.reset();
    }

    struct Call {
        std::string strFunction;
        std::string strText;
    };
    GXM::EmapStates States()
    {
        return GXM::EmapStates(&m_info, [this](const QString& strFunction, const std::string& strText) {
            m_calls.push_back({strFunction.toStdString(), strText});
        });
    }
    static int Items(const std::string& strText)
    {
        int n = 0;
        for (size_t at = strText.find("\"devId\""); at != std::string::npos;
             at = strText.find("\"devId\"", at + 1))
            ++n;
        return n;
    }

    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    GXM::CDeviceInfoOper m_info;
    std::vector<Call> m_calls;
};

TEST_F(EmapStatesTest, ThePageReadyBurstSendsTheChannelListsInBatchesOfTwelve)
{
    EXPECT_EQ(8, States().SendAll());
    std::vector<std::pair<std::string, int>> got;
    for (const Call& c : m_calls)
        got.push_back({c.strFunction, Items(c.strText)});
    // The NVR without cameras tells a list of nothing; the second alarm host its unit 0 only; the
    // recorder of long ids nothing, its first batch not fitting a message.
    std::vector<std::pair<std::string, int>> expected = {
        {"NVRstateChange", 12}, {"NVRstateChange", 2}, {"devStateChange", 12}, {"devStateChange", 12},
        {"devStateChange", 6},  {"devStateChange", 2}, {"NVRstateChange", 0},  {"devStateChange", 3},
    };
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, got);
    // The devices without channel lists are told when the page asks for them.
    for (const Call& c : m_calls) {
        EXPECT_EQ(std::string::npos, c.strText.find("\"type\" : 1")) << c.strText;
        EXPECT_EQ(std::string::npos, c.strText.find("\"CAM")) << c.strText;
    }

    // A batch that does not fit one message ends the list: the two channels after it, which would fit
    // one, are not told.
    m_calls.clear();
    EXPECT_EQ(0, States().SendChannels(LongId(), 1));
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(EmapStatesTest, EachKindOfItemGetsItsOwnState)
{
    const struct {
        const char* pszId;
        int nType;
        int nState;
    } kCases[] = {
        {"CAM", 1, 1},        {"OFF", 1, 2},       {"NVR$1$0$3", 2, 1},  {"AH$3$0$0", 2, 1},
        {"DOOR$7$0$1", 2, 1}, {"OFF$1$0$0", 2, 2}, {"NONE$1$0$0", 2, 0}, {"NONE", 1, 0},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.nState, States().StateOf(c.pszId, c.nType)) << c.pszId;

    // One channel asked by the page: an NVR's goes to the NVR function. A device or
    // channel whose state cannot be read is not told as off line: it is not told.
    States().SendOne(2, "NVR$1$0$0");
    States().SendOne(2, "CAM$1$0$0");
    States().SendOne(3, "CAM");
    States().SendOne(1, "");
    States().SendOne(1, "NONE");
    States().SendOne(2, "NONE$1$0$0");
    ASSERT_EQ(2u, m_calls.size());
    EXPECT_EQ("NVRstateChange", m_calls[0].strFunction);
    EXPECT_EQ("devStateChange", m_calls[1].strFunction);
}

// A device the page shows by its channels: its list in batches under its own
// function, each channel by its device's rule in the state given.
TEST_F(EmapStatesTest, ADevicesChannelListGoesInBatchesInTheStateGiven)
{
    const struct {
        const char* pszDevice;
        int nDevState;
        bool bList;
        std::vector<std::pair<std::string, int>> calls;
        int nFirstState;
    } kCases[] = {
        {"NVR", 1, true, {{"NVRstateChange", 12}, {"NVRstateChange", 2}}, 1},
        {"AH", 1, true, {{"devStateChange", 12}, {"devStateChange", 12}, {"devStateChange", 6}}, 1},
        // An alarm host off line shows its zones as plain ones.
        {"AH", 2, true, {{"devStateChange", 12}, {"devStateChange", 12}, {"devStateChange", 6}}, 1},
        {"DOOR", 1, true, {{"devStateChange", 2}}, 1},
        {"AHU", 1, true, {{"devStateChange", 3}}, 1},
        {"CAM", 1, false, {}, 0},
        {"NONE", 1, false, {}, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszDevice);
        m_calls.clear();
        GXM::DeviceInfo device;
        const bool bKnown = m_info.GetDeviceInfo(c.pszDevice, device) == 0;
        EXPECT_EQ(c.bList, bKnown && GXM::EmapStates::HasChannelList(device.m_nDevType));
        EXPECT_EQ(int(c.calls.size()), States().SendChannels(c.pszDevice, c.nDevState));
        std::vector<std::pair<std::string, int>> got;
        for (const Call& call : m_calls)
            got.push_back({call.strFunction, Items(call.strText)});
        EXPECT_EQ(c.calls, got);
        if (m_calls.empty())
            continue;
        // Channel items only: the device itself is not among them.
        EXPECT_EQ(std::string::npos,
                  m_calls[0].strText.find("\"devId\" : \"" + std::string(c.pszDevice) + "\""));
        EXPECT_NE(std::string::npos, m_calls[0].strText.find("\"type\" : 2"));
        EXPECT_NE(std::string::npos, m_calls[0].strText.find("\"state\" : " + std::to_string(c.nFirstState)));
    }
}

// A device whose channel count cannot be read: one message, its list null.
TEST_F(EmapStatesTest, AChannelCountThatCannotBeReadSendsANullList)
{
    ASSERT_EQ(1, States().SendChannels("NVR2", 1));
    ASSERT_EQ(1u, m_calls.size());
    EXPECT_EQ("NVRstateChange", m_calls[0].strFunction);
    EXPECT_EQ("{\n\t\"array\" : null\n}", m_calls[0].strText);
}

}  // namespace

// Alarm hosts and door controllers of every sub-type, off line, and an on-line alarm host whose zone's
// flags only its base record holds.
class EmapChannelRulesTest : public EmapStatesTest {
protected:
    void SetUp() override
    {
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        const struct {
            const char* pszId;
            int nCode;
            int nStatus;
            int nUnitType;
        } kDevices[] = {
            {"AH0", 196608, 2, 3}, {"AH1", 196609, 2, 3}, {"AH2", 196610, 2, 3},
            {"DR0", 524288, 2, 7}, {"DR1", 524289, 2, 7}, {"DR2", 524290, 2, 7},
        };
        std::string members = "<Device id=\"AHF\"/>";
        std::string devices =
            "<Device id=\"AHF\" name=\"AHF\" type=\"196609\" status=\"1\"><UnitNodes type=\"3\" index=\"0\">"
            "<Channel id=\"AHF$3$0$0\" name=\"z\" channelType=\"3\" rights=\"1\" status=\"2\"/></UnitNodes>"
            "</Device>";
        for (const auto& d : kDevices) {
            members += std::string("<Device id=\"") + d.pszId + "\"/>";
            devices += std::string("<Device id=\"") + d.pszId + "\" name=\"" + d.pszId + "\" type=\"" +
                       std::to_string(d.nCode) + "\" status=\"" + std::to_string(d.nStatus) + "\">" +
                       Channels(d.pszId, d.nUnitType, 1) + "</Device>";
        }
        ASSERT_NO_FATAL_FAILURE(gui_test::ServeOrganisation(
            m_info, m_entity.get(),
            "<Organization><Department coding=\"001\" name=\"site\">" + members + "</Department><Devices>" +
                devices + "</Devices></Organization>"));
    }
};

// Asked by id, only a 601 zone and a 701 door follow their rules (off line: 1); the other sub-types' channels
// show their device's state (2). Their channel lists follow the rules for every sub-type. A zone the status
// cache does not hold is read from its base record.
TEST_F(EmapChannelRulesTest, OneChannelFollowsItsRuleOnlyOnTheSubTypesThatHaveIt)
{
    const struct {
        const char* pszDevice;
        int nType;
        const char* pszChannel;
        int nAlone;
    } kCases[] = {
        {"AH0", 600, "AH0$3$0$0", 2}, {"AH1", 601, "AH1$3$0$0", 1}, {"AH2", 602, "AH2$3$0$0", 2},
        {"DR0", 700, "DR0$7$0$0", 2}, {"DR1", 701, "DR1$7$0$0", 1}, {"DR2", 702, "DR2$7$0$0", 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszChannel);
        GXM::DeviceInfo device;
        ASSERT_EQ(0, m_info.GetDeviceInfo(c.pszDevice, device));
        ASSERT_EQ(c.nType, device.m_nDevType);
        EXPECT_EQ(c.nAlone, States().StateOf(c.pszChannel, 2));
        m_calls.clear();
        ASSERT_EQ(1, States().SendChannels(c.pszDevice, 2));
        EXPECT_NE(std::string::npos, m_calls.at(0).strText.find("\"state\" : 1")) << m_calls.at(0).strText;
    }
    int nFlags = 0;
    ASSERT_NE(0, m_info.GetChannelState("AHF$3$0$0", nFlags)) << "the status cache holds the zone";
    EXPECT_EQ(2, States().StateOf("AHF$3$0$0", 2)) << "flag 2 from the base record";
}
