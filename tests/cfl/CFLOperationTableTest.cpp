/*
 * Checks the tables of operations and units and the lookups over them. The operation lookups by
 * name and by id are compared with plain walks over the rows from CFLGetOperationTable, so the
 * table itself supplies those expected answers. The first test pins the row count and a few rows
 * to literal values, because a walk would agree just as well with a table that had lost rows. The
 * lookups remember a last answer, so some loops put a hit directly before a near miss.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "cfl/CFLOperationTable.h"

namespace {

// The first-match walk over rows 1 to 492 that the hash index must agree with.
const CFLOperationRow* LinearByName(const char* name)
{
    int32_t count = 0;
    const CFLOperationRow* rows = CFLGetOperationTable(&count);
    // Starting at 1 makes "invalidOperation" come back as null, as it must from the hashed lookup.
    for (int32_t i = 1; i < count; ++i) {
        if (strcmp(rows[i].name, name) == 0)
            return &rows[i];
    }
    return nullptr;
}

// The same walk by id. A miss is null, so the result can be compared by pointer with that of
// CFLFindOperationById.
const CFLOperationRow* LinearById(uint32_t id)
{
    int32_t count = 0;
    const CFLOperationRow* rows = CFLGetOperationTable(&count);
    for (int32_t i = 1; i < count; ++i) {
        if (rows[i].id == id)
            return &rows[i];
    }
    return nullptr;
}

TEST(CFLOperationTable, HasAllRowsWithUniqueIdsAndNames)
{
    int32_t count = 0;
    const CFLOperationRow* rows = CFLGetOperationTable(&count);
    // Stops the test on a wrong count, since the lines below index rows 28 and count - 1.
    ASSERT_EQ(count, 493);
    EXPECT_EQ(rows[0].id, 0u);
    EXPECT_STREQ(rows[0].name, "invalidOperation");
    EXPECT_STREQ(rows[1].name, "loginSvr");
    EXPECT_EQ(rows[count - 1].id, 2262u);
    EXPECT_STREQ(rows[count - 1].name, "cuQueryPointEx");
    std::set<uint32_t> ids;
    std::set<std::string> names;
    for (int32_t i = 0; i < count; ++i) {
        ids.insert(rows[i].id);
        names.insert(rows[i].name);
        EXPECT_LT(strlen(rows[i].name), 32u) << rows[i].name;  // Encode's 32-byte name buffer
    }
    // Sets drop duplicates, so 493 entries from 493 rows mean that no id and no name occurs twice.
    EXPECT_EQ(ids.size(), 493u);
    EXPECT_EQ(names.size(), 493u);
    // Row order is part of the table: a few rows away from id order.
    EXPECT_EQ(rows[28].id, 2145u);
    EXPECT_STREQ(rows[28].name, "cuQueryBackupRecord");
}

TEST(CFLOperationTable, HashedLookupsAgreeWithTheLinearWalk)
{
    int32_t count = 0;
    const CFLOperationRow* rows = CFLGetOperationTable(&count);
    for (int32_t i = 0; i < count; ++i) {
        std::string name = rows[i].name;
        // Pointers are compared, so both ways must give the very same row. For i = 0 both give
        // null.
        EXPECT_EQ(CFLFindOperationByName(name.c_str()), LinearByName(name.c_str())) << name;
        EXPECT_EQ(CFLFindOperationById(rows[i].id), LinearById(rows[i].id));
        // Near misses: other letter case, one character more or less.
        std::string upper = name;
        // Flipping bit 0x20 swaps the case of an ASCII letter: 'c' (0x63) becomes 'C' (0x43).
        upper[0] = static_cast<char>(upper[0] ^ 0x20);
        EXPECT_EQ(CFLFindOperationByName(upper.c_str()), LinearByName(upper.c_str())) << upper;
        EXPECT_EQ(CFLFindOperationByName((name + "x").c_str()), nullptr);
        // The pointer still leads to the full name. Only the length cuts it, so the last character
        // must not count.
        EXPECT_EQ(CFLFindOperationByName(name.c_str(), name.size() - 1),
                  LinearByName(name.substr(0, name.size() - 1).c_str()));
    }
    // Runs past 2262, the id of the last row, and through the gaps between ids, where both sides
    // give null.
    for (uint32_t id = 0; id < 3000; ++id)
        EXPECT_EQ(CFLFindOperationById(id), LinearById(id)) << id;
}

TEST(CFLOperationTable, NamesOneByteOffTheLastFoundAreLookedUpAfresh)
{
    // Each lookup by length follows the lookup of the row itself, so the
    // thread's last answer has the same length as the name looked up.
    int32_t count = 0;
    const CFLOperationRow* rows = CFLGetOperationTable(&count);
    for (int32_t i = 1; i < count; ++i) {
        const std::string name = rows[i].name;
        for (size_t at = 0; at < name.size(); ++at) {
            for (char other :
                 {static_cast<char>(name[at] ^ 0x01), static_cast<char>(name[at] ^ 0x20), '\0'}) {
                // Repeated before each variant, so that a near miss follows a hit on the true name
                // whatever the previous near miss found.
                ASSERT_EQ(CFLFindOperationByName(name.data(), name.size()), &rows[i]);
                std::string near = name;
                near[at] = other;
                // The walk cannot judge a name with a zero byte, as strcmp stops there: "cuLogin"
                // with its last letter zeroed would be compared as "cuLogi". Such a name must
                // match nothing.
                const CFLOperationRow* expected =
                    near.find('\0') == std::string::npos ? LinearByName(near.c_str()) : nullptr;
                EXPECT_EQ(CFLFindOperationByName(near.data(), near.size()), expected) << near << " at " << at;
            }
        }
    }
}

TEST(CFLOperationTable, RowZeroIsNeverFound)
{
    EXPECT_EQ(CFLFindOperationByName("invalidOperation"), nullptr);
    EXPECT_EQ(CFLFindOperationById(0), nullptr);
    EXPECT_EQ(CFLFindOperationByName("culogin"), nullptr);
    ASSERT_NE(CFLFindOperationByName("cuLogin"), nullptr);
    EXPECT_EQ(CFLFindOperationByName("cuLogin")->id, 41u);
    EXPECT_EQ(CFLFindOperationByName(""), nullptr);
    EXPECT_EQ(CFLFindOperationByName(nullptr), nullptr);
    // The nine bytes are "cuLogin", a zero and "x". The length decides, so the part before the
    // zero must not match by itself.
    EXPECT_EQ(CFLFindOperationByName("cuLogin\0x", 9), nullptr);
}

TEST(CFLUnitTable, NamesAndLookups)
{
    // The units chosen lie beside gaps in the numbering: 34 and 35, 39 to 41, 99 and 100, 106 and
    // 107.
    struct Case {
        uint32_t unit;
        const char* name;
    } cases[] = {
        {0, "UnKnown"},   {1, "SS"},
        {18, "APP_SMS"},  {34, "MCDPE"},
        {35, "UnKnown"},  {39, "UnKnown"},
        {40, "FQS"},      {41, "UnKnown"},
        {99, "UnKnown"},  {100, "APP_MATRIX"},
        {106, "PATROL"},  {107, "UnKnown"},
        {200, "UnKnown"}, {0xFFFFFFFFu, "UnKnown"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CFLGetUnitName(c.unit), c.name) << c.unit;

    // 0 is both the answer for a name not found and the unit called "UnKnown", so a caller cannot
    // tell the two apart.
    struct Lookup {
        const char* name;
        uint32_t unit;
    } lookups[] = {
        {"APP_SMS", 18}, {"app_sms", 0}, {"UnKnown", 0}, {"FQS", 40}, {"PATROL", 106}, {"", 0}, {"NOPE", 0},
    };
    for (const Lookup& l : lookups) {
        EXPECT_EQ(CFLFindUnitByName(l.name), l.unit) << l.name;
        EXPECT_EQ(CFLFindUnitByName(l.name, strlen(l.name)), l.unit) << l.name;
    }
    EXPECT_EQ(CFLFindUnitByName(nullptr), 0u);
    // By length: the span alone counts, and a zero byte in it matches nothing.
    EXPECT_EQ(CFLFindUnitByName("APP_SMS&id=1", 7), 18u);
    EXPECT_EQ(CFLFindUnitByName("APP_SMS", 6), 0u);
    EXPECT_EQ(CFLFindUnitByName("FQS\0", 4), 0u);
    EXPECT_EQ(CFLFindUnitByName(nullptr, 3), 0u);
    // Names one byte off the one found last, of its length.
    for (uint32_t unit = 0; unit < 107; ++unit) {
        const std::string name = CFLGetUnitName(unit);
        for (size_t at = 0; at < name.size(); ++at) {
            const uint32_t first = CFLFindUnitByName(name.data(), name.size());
            std::string near = name;
            near[at] = static_cast<char>(near[at] ^ 0x01);
            uint32_t expected = 0;
            // Counting down lets the lowest matching unit overwrite higher ones. Without a match,
            // 0 stays.
            for (uint32_t other = 106; other > 0; --other)
                if (near == CFLGetUnitName(other))
                    expected = other;
            // Compares names and not numbers, because several units share "UnKnown", for which the
            // lookup gives 0.
            EXPECT_EQ(CFLGetUnitName(first), name);
            EXPECT_EQ(CFLFindUnitByName(near.data(), near.size()), expected) << near;
        }
    }
    for (uint32_t unit = 0; unit < 107; ++unit) {
        uint32_t found = CFLFindUnitByName(CFLGetUnitName(unit));
        EXPECT_EQ(CFLGetUnitName(found), std::string(CFLGetUnitName(unit)));
        EXPECT_LT(strlen(CFLGetUnitName(unit)), 16u);
    }
}

}  // namespace
