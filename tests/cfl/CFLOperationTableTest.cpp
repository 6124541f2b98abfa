#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUnknownPacket.h"

namespace {

// The first-match walk over rows 1 to 492 that the hash index must agree with.
const CFLOperationRow* LinearByName(const char* name)
{
    int32_t count = 0;
    const CFLOperationRow* rows = CFLGetOperationTable(&count);
    for (int32_t i = 1; i < count; ++i) {
        if (strcmp(rows[i].name, name) == 0)
            return &rows[i];
    }
    return nullptr;
}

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
        EXPECT_EQ(CFLFindOperationByName(name.c_str()), LinearByName(name.c_str())) << name;
        EXPECT_EQ(CFLFindOperationById(rows[i].id), LinearById(rows[i].id));
        // Near misses: other letter case, one character more or less.
        std::string upper = name;
        upper[0] = static_cast<char>(upper[0] ^ 0x20);
        EXPECT_EQ(CFLFindOperationByName(upper.c_str()), LinearByName(upper.c_str())) << upper;
        EXPECT_EQ(CFLFindOperationByName((name + "x").c_str()), nullptr);
        EXPECT_EQ(CFLFindOperationByName(name.c_str(), name.size() - 1),
                  LinearByName(name.substr(0, name.size() - 1).c_str()));
    }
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
                ASSERT_EQ(CFLFindOperationByName(name.data(), name.size()), &rows[i]);
                std::string near = name;
                near[at] = other;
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
    EXPECT_EQ(CFLFindOperationByName("cuLogin\0x", 9), nullptr);
}

TEST(CFLUnitTable, NamesAndLookups)
{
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
            for (uint32_t other = 106; other > 0; --other)
                if (near == CFLGetUnitName(other))
                    expected = other;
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

// Classes of no catalogue, installed into rows no catalogue binds.
class InstalledRequest : public CFLUnknownPacketRequest {};
class InstalledResponse : public CFLUnknownPacketResponse {};
class OtherRequest : public CFLUnknownPacketRequest {};

struct Factories {
    int32_t result;
    CFLPacketFactory request;
    CFLPacketFactory response;
};

Factories FactoriesOf(const char* name)
{
    Factories f{0, nullptr, nullptr};
    f.result =
        CFLGetPacketFactories(CFLGetOperationIndex(CFLFindOperationByName(name)), &f.request, &f.response);
    return f;
}

// Rows that no catalogue binds, found as the tests start: the catalogues
// fill more rows as they grow, so none is named here. Each test takes its
// own rows, in the order the tests run. Only three stay free once every
// catalogue is in and an installed row stays taken, so these tests need a
// process each, as ctest runs this suite.
const char kOneProcessEach[] = "no free row left: run each of these tests in a process of its own";

const CFLOperationRow* FreeRow()
{
    static int32_t next = 1;
    int32_t count = 0;
    const CFLOperationRow* rows = CFLGetOperationTable(&count);
    for (; next < count; ++next) {
        CFLPacketFactory request = nullptr;
        CFLPacketFactory response = nullptr;
        if (CFLGetPacketFactories(next, &request, &response) == 0 && !request && !response)
            return &rows[next++];
    }
    return nullptr;
}

TEST(CFLPacketDescriptors, RefusedDescriptorsLeaveTheirRowsAndTheRestInstall)
{
    const CFLOperationRow* first = FreeRow();
    const CFLOperationRow* second = FreeRow();
    const CFLOperationRow* third = FreeRow();
    ASSERT_TRUE(first && second && third) << kOneProcessEach;
    std::string otherCase = second->name;
    otherCase[0] = static_cast<char>(
        isupper(static_cast<unsigned char>(otherCase[0])) ? tolower(otherCase[0]) : toupper(otherCase[0]));
    ASSERT_EQ(CFLFindOperationByName(otherCase.c_str()), nullptr);
    const CFLPacketDescriptor table[] = {
        {first->id, first->name, CFLNewPacket<InstalledRequest>, nullptr},         // installs
        {second->id, first->name, CFLNewPacket<InstalledRequest>, nullptr},        // the name of another row
        {second->id, otherCase.c_str(), CFLNewPacket<InstalledRequest>, nullptr},  // letter case
        {second->id, nullptr, CFLNewPacket<InstalledRequest>, nullptr},
        {6, "addCamera6", CFLNewPacket<InstalledRequest>, nullptr},          // no row has id 6
        {0, "invalidOperation", CFLNewPacket<InstalledRequest>, nullptr},    // the framework's row
        {third->id, third->name, nullptr, CFLNewPacket<InstalledResponse>},  // installs
    };
    EXPECT_EQ(CFLInstallDescriptors(table, sizeof(table) / sizeof(table[0])), CFL_INSTALL_NAME_MISMATCH);
    struct Case {
        const char* name;
        CFLPacketFactory request;
        CFLPacketFactory response;
    } cases[] = {
        {first->name, CFLNewPacket<InstalledRequest>, nullptr},
        {second->name, nullptr, nullptr},
        {third->name, nullptr, CFLNewPacket<InstalledResponse>},
    };
    for (const Case& c : cases) {
        Factories f = FactoriesOf(c.name);
        EXPECT_EQ(f.result, 0) << c.name;
        EXPECT_EQ(f.request, c.request) << c.name;
        EXPECT_EQ(f.response, c.response) << c.name;
    }
    CFLPacketFactory request = nullptr;
    CFLPacketFactory response = nullptr;
    ASSERT_EQ(CFLGetPacketFactories(0, &request, &response), 0);
    EXPECT_EQ(request, CFLNewPacket<CFLUnknownPacketRequest>);
    EXPECT_EQ(response, CFLNewPacket<CFLUnknownPacketResponse>);

    std::string suffixed = std::string(second->name) + "8";
    struct Refusal {
        CFLPacketDescriptor descriptor;
        int32_t result;
    } refusals[] = {
        {{5000, "noSuchThing", CFLNewPacket<InstalledRequest>, nullptr}, CFL_INSTALL_UNKNOWN_OPERATION},
        {{0, "invalidOperation", nullptr, nullptr}, CFL_INSTALL_UNKNOWN_OPERATION},
        {{second->id, suffixed.c_str(), nullptr, nullptr}, CFL_INSTALL_NAME_MISMATCH},
        {{first->id, first->name, CFLNewPacket<OtherRequest>, nullptr}, CFL_INSTALL_SLOT_TAKEN},
        {{third->id, third->name, CFLNewPacket<InstalledRequest>, CFLNewPacket<CFLUnknownPacketResponse>},
         CFL_INSTALL_SLOT_TAKEN},
    };
    for (const Refusal& r : refusals)
        EXPECT_EQ(CFLInstallDescriptors(&r.descriptor, 1), r.result) << r.descriptor.operation;
    // The row refused as taken keeps both its slots as they were.
    Factories record = FactoriesOf(third->name);
    EXPECT_EQ(record.request, nullptr);
    EXPECT_EQ(record.response, CFLNewPacket<InstalledResponse>);
    EXPECT_EQ(CFLInstallDescriptors(nullptr, 1), CFL_INSTALL_NO_TABLE);
    EXPECT_EQ(CFLInstallDescriptors(nullptr, 0), CFL_INSTALL_OK);
}

TEST(CFLPacketDescriptors, InstallingAgainChangesNothing)
{
    const CFLOperationRow* play = FreeRow();
    const CFLOperationRow* record = FreeRow();
    ASSERT_TRUE(play && record) << kOneProcessEach;
    const CFLPacketDescriptor table[] = {
        {play->id, play->name, CFLNewPacket<InstalledRequest>, CFLNewPacket<InstalledResponse>},
        {record->id, record->name, nullptr, CFLNewPacket<InstalledResponse>},
    };
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(CFLInstallDescriptors(table, 2), CFL_INSTALL_OK) << round;
    // A slot left empty takes a factory later; a filled one keeps its own.
    const CFLPacketDescriptor later = {record->id, record->name, CFLNewPacket<InstalledRequest>, nullptr};
    EXPECT_EQ(CFLInstallDescriptors(&later, 1), CFL_INSTALL_OK);
    Factories f = FactoriesOf(record->name);
    EXPECT_EQ(f.request, CFLNewPacket<InstalledRequest>);
    EXPECT_EQ(f.response, CFLNewPacket<InstalledResponse>);

    // The receive factory makes the installed class.
    std::string head = std::string("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nCFL_Asynch:operation=") +
                       play->name + "&session=1\r\n\r\n";
    int32_t consumed = 0;
    std::unique_ptr<CFLMessage> packet(
        CFLMessage::CreatePacket(head.data(), static_cast<int32_t>(head.size()), &consumed));
    ASSERT_NE(packet, nullptr);
    const CFLMessage& made = *packet;
    EXPECT_EQ(typeid(made), typeid(InstalledResponse));
}

TEST(CFLPacketDescriptors, ConcurrentInstallersAgree)
{
    const CFLOperationRow* row = FreeRow();
    ASSERT_NE(row, nullptr) << kOneProcessEach;
    const CFLPacketDescriptor table[] = {
        {row->id, row->name, CFLNewPacket<InstalledRequest>, CFLNewPacket<InstalledResponse>},
    };
    std::vector<int32_t> results(8, 99);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = CFLInstallDescriptors(table, 1); });
    for (std::thread& t : threads)
        t.join();
    for (int32_t result : results)
        EXPECT_EQ(result, CFL_INSTALL_OK);
    Factories f = FactoriesOf(row->name);
    EXPECT_EQ(f.request, CFLNewPacket<InstalledRequest>);
    EXPECT_EQ(f.response, CFLNewPacket<InstalledResponse>);
}

TEST(CFLPacketDescriptors, LookupsOutsideTheTable)
{
    int32_t count = 0;
    const CFLOperationRow* rows = CFLGetOperationTable(&count);
    for (int32_t index : {-1, count, INT32_MAX, INT32_MIN}) {
        CFLPacketFactory request = CFLNewPacket<InstalledRequest>;
        CFLPacketFactory response = CFLNewPacket<InstalledResponse>;
        EXPECT_EQ(CFLGetPacketFactories(index, &request, &response), -1) << index;
        EXPECT_EQ(request, nullptr);
        EXPECT_EQ(response, nullptr);
    }
    EXPECT_EQ(CFLGetPacketFactories(1, nullptr, nullptr), 0);
    EXPECT_EQ(CFLGetOperationIndex(&rows[0]), 0);
    EXPECT_EQ(CFLGetOperationIndex(&rows[count - 1]), count - 1);
    EXPECT_EQ(CFLGetOperationIndex(nullptr), -1);
    EXPECT_EQ(CFLGetOperationIndex(rows + count), -1);
    EXPECT_EQ(CFLGetOperationIndex(
                  reinterpret_cast<const CFLOperationRow*>(reinterpret_cast<const char*>(rows) + 4)),
              -1);
    CFLOperationRow copy = rows[5];
    EXPECT_EQ(CFLGetOperationIndex(&copy), -1);
}

}  // namespace
