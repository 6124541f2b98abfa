#include <gtest/gtest.h>

#include <string>

#include "client/components/CopyField.h"

using GXM::CopyField;

TEST(CopyField, CutsAtWholeCharacters)
{
    struct Case {
        const char* src;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"abcdefg", "abcdefg"},          // 7 bytes fit 8
        {"abcdefgh", "abcdefg"},         // one byte too long
        {"abcde\xe4\xb8\xad", "abcde"},  // a 3-byte character across the end is left out
        {"abcd\xe4\xb8\xad", "abcd\xe4\xb8\xad"},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        char field[8];
        memset(field, 'x', sizeof(field));
        CopyField(field, c.src);
        EXPECT_EQ(std::string(c.expected), std::string(field)) << (c.src ? c.src : "(null)");
    }
}
