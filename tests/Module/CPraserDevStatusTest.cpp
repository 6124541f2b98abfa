// The device status document, read and written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Module/CPraserDevStatus.h"

using RWSdk::CPraserDevStatus;
using RWSdk::DevStatusRecord;

TEST(CPraserDevStatus, ReadsEveryChildOfTheRootWhateverItsName)
{
    const struct {
        const char* text;
        int result;
        std::vector<std::pair<std::string, int>> records;
    } cases[] = {
        {"<DevStatus><A devId=\"a\" status=\"1\"/><B devId=\"b\"/></DevStatus>", 0, {{"a", 1}, {"b", 2}}},
        {"<DevStatus><DevStatus devId=\"c\" status=\"x\"/></DevStatus>", 0, {{"c", 0}}},
        {"<devstatus><DevStatus devId=\"c\"/></devstatus>", -202, {}},
        {"<DevStatus><unclosed></DevStatus>", -201, {}},
        {"", -201, {}},
    };
    for (const auto& c : cases) {
        std::vector<DevStatusRecord> list;
        EXPECT_EQ(c.result, CPraserDevStatus().ParseDevStatus(c.text, list)) << c.text;
        ASSERT_EQ(c.records.size(), list.size()) << c.text;
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(c.records[i].first, list[i].szId);
            EXPECT_EQ(c.records[i].second, list[i].nStatus);
        }
    }
    std::vector<DevStatusRecord> list;
    EXPECT_EQ(-201, CPraserDevStatus().ParseDevStatus(nullptr, list));
}

TEST(CPraserDevStatus, WritesTheDeclarationTheRootAndOneIndentedChildPerRecord)
{
    std::vector<DevStatusRecord> list(1);
    snprintf(list[0].szId, sizeof list[0].szId, "c1");
    list[0].nStatus = 2;
    char buffer[512];
    int length = 0;
    ASSERT_EQ(0, CPraserDevStatus().BuildDevStatus(length, list, buffer, sizeof buffer));
    const std::string text = buffer;
    EXPECT_EQ(static_cast<int>(text.size()) + 1, length);
    EXPECT_EQ(0u, text.find("<?xml Version=\"1.0\" Encoding=\"UTF-8\"?>"));
    EXPECT_NE(std::string::npos, text.find("<DevStatus>\n\t<DevStatus devId=\"c1\" status=\"2\" />"));
    // The document it writes reads back.
    std::vector<DevStatusRecord> back;
    ASSERT_EQ(0, CPraserDevStatus().ParseDevStatus(buffer, back));
    ASSERT_EQ(1u, back.size());
    EXPECT_STREQ("c1", back[0].szId);
    EXPECT_EQ(2, back[0].nStatus);
    // A short buffer cuts the text and stays terminated.
    char small[16];
    ASSERT_EQ(0, CPraserDevStatus().BuildDevStatus(length, list, small, sizeof small));
    EXPECT_EQ(16, length);
    EXPECT_EQ(15u, std::string(small).size());
    EXPECT_EQ(-1, CPraserDevStatus().BuildDevStatus(length, {}, buffer, sizeof buffer));
}
