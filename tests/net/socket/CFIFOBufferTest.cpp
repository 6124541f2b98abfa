#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "net/CFIFOBuffer.h"

namespace {

// One step on a buffer of capacity 16 (15 unread bytes at most), with the
// result and the unread bytes expected after it.
struct Step {
    const char* what;
    char op;  // 'a' Append text (length -1: a negative length; nullptr data), 'c' Consume n, 'r' Reset
    const char* text;
    int32_t n;
    int32_t result;
    const char* unread;
};

TEST(CFIFOBuffer, StepsTable)
{
    const Step steps[] = {
        {"empty append", 'a', "", 0, 0, ""},
        {"missing data with no length", 'a', nullptr, 0, 0, ""},
        {"fills to fifteen", 'a', "abcdefghijklmno", 15, 0, "abcdefghijklmno"},
        {"one more overflows and empties", 'a', "p", 1, -1, ""},
        {"ten again", 'a', "0123456789", 10, 0, "0123456789"},
        {"consume eight", 'c', nullptr, 8, 0, "89"},
        {"fits only once moved to the front", 'a', "ABCDEFGHIJKLM", 13, 0, "89ABCDEFGHIJKLM"},
        {"consume past the unread bytes", 'c', nullptr, 16, -1, "89ABCDEFGHIJKLM"},
        {"consume negative", 'c', nullptr, -1, -1, "89ABCDEFGHIJKLM"},
        {"missing data", 'a', nullptr, 3, -1, "89ABCDEFGHIJKLM"},
        {"negative length", 'a', "x", -1, -1, "89ABCDEFGHIJKLM"},
        {"a length near the int range overflows", 'a', "x", INT32_MAX, -1, ""},
        {"text after an overflow", 'a', "RTSP", 4, 0, "RTSP"},
        {"consume all", 'c', nullptr, 4, 0, ""},
        {"a full buffer after reading all", 'a', "123456789012345", 15, 0, "123456789012345"},
        {"reset", 'r', nullptr, 0, 0, ""},
    };
    CFIFOBuffer buffer(16);
    EXPECT_EQ(buffer.GetCapacity(), 16);
    EXPECT_EQ(buffer.GetMaxUnread(), 15);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        int32_t result = 0;
        if (s.op == 'a')
            result = buffer.Append(s.text, s.n);
        else if (s.op == 'c')
            result = buffer.Consume(s.n);
        else
            buffer.Reset();
        EXPECT_EQ(result, s.result);
        ASSERT_EQ(buffer.Available(), static_cast<int32_t>(std::string(s.unread).size()));
        EXPECT_EQ(std::string(buffer.ReadPointer(), static_cast<size_t>(buffer.Available())), s.unread);
        // The unread bytes always read as a string.
        EXPECT_EQ(buffer.ReadPointer()[buffer.Available()], '\0');
        EXPECT_EQ(buffer.ReadBytes(), reinterpret_cast<const uint8_t*>(buffer.ReadPointer()));
    }
}

}  // namespace
