/*
 * Checks that GetChnlIdField counts the fields from 1 at the right, so a $ inside the device id
 * shifts nothing, and gives -1 for unusable input.
 */
#include <gtest/gtest.h>

#include "DGP/DGroupParser.h"

TEST(DGroupParser, ChannelIdFieldsCountFromTheRight)
{
    struct Row {
        const char* id;
        int n;
        int value;
    } rows[] = {
        {"DEV$1$0$3", 1, 3}, {"DEV$1$0$3", 2, 0}, {"DEV$1$0$3", 3, 1}, {"DEV$1$0$3", 4, -1},
        {"A$B$7$2$5", 3, 7}, {"3", 1, -1},        {nullptr, 1, -1},    {"DEV$1$0$3", 0, -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.value, DGP::GetChnlIdField(row.id, row.n))
            << (row.id ? row.id : "(null)") << " " << row.n;
}
