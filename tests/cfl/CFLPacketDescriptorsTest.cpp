// Installing packet classes into the rows of the operation table.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUnknownPacket.h"

namespace {

// Classes of no catalogue, installed into rows no catalogue binds.
class InstalledRequest : public CFLUnknownPacketRequest {};
class InstalledResponse : public CFLUnknownPacketResponse {};
// A second class, so that offering a different factory to a filled slot can be told from offering
// the same one again.
class OtherRequest : public CFLUnknownPacketRequest {};

// What one query of a row gave. A null factory means that the slot is empty.
struct Factories {
    int32_t result;
    CFLPacketFactory request;
    CFLPacketFactory response;
};

// Goes from name to row to index to factories. An unknown name gives a null row, that gives index
// -1, and that gives result -1, so the steps need no checks between them.
Factories FactoriesOf(const char* name)
{
    Factories f{0, nullptr, nullptr};
    f.result =
        CFLGetPacketFactories(CFLGetOperationIndex(CFLFindOperationByName(name)), &f.request, &f.response);
    return f;
}

// Rows that no catalogue binds. Every row has its classes once the
// catalogues are in, so this suite installs none of them; each test takes
// its own rows, in the order the tests run.
const char kOneProcessEach[] = "no free row left: this suite must run without the catalogues";

// Gives the next row with both slots empty, or null when none is left. Row 0 is passed over, as it
// has the framework's own classes.
const CFLOperationRow* FreeRow()
{
    // Kept across calls and tests, so a row is handed out once even if its test leaves the slots
    // empty.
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

// One bad descriptor must not stop the others. The good ones stand first and last, so the last
// shows that installing went on after five refusals.
TEST(CFLPacketDescriptors, RefusedDescriptorsLeaveTheirRowsAndTheRestInstall)
{
    const CFLOperationRow* first = FreeRow();
    const CFLOperationRow* second = FreeRow();
    const CFLOperationRow* third = FreeRow();
    ASSERT_TRUE(first && second && third) << kOneProcessEach;
    std::string otherCase = second->name;
    otherCase[0] = static_cast<char>(
        isupper(static_cast<unsigned char>(otherCase[0])) ? tolower(otherCase[0]) : toupper(otherCase[0]));
    // Makes sure the flipped name belongs to no row, so that its descriptor tests letter case and
    // nothing else.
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
    // The result is the one the first refused entry earns, a name that does not fit its id,
    // although the table also holds an entry for row 0, which is refused as an unknown operation
    // when installed by itself below.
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
    // Row 0 has the generic packet classes from the start, and the refused entry for it has not
    // replaced them.
    ASSERT_EQ(CFLGetPacketFactories(0, &request, &response), 0);
    EXPECT_EQ(request, CFLNewPacket<CFLUnknownPacketRequest>);
    EXPECT_EQ(response, CFLNewPacket<CFLUnknownPacketResponse>);

    // Starts with the right name but is one character longer, so a comparison of the beginning
    // alone would let it through.
    std::string suffixed = std::string(second->name) + "8";
    // Id and name are checked even when both factories are null. A slot counts as taken when it
    // holds a different factory: first has InstalledRequest and is offered OtherRequest. In the
    // last case the request slot of third is free and just the response clashes, yet neither may
    // be written.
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
    // A null table is an error when the count claims entries. With a count of 0 there is nothing
    // to read, and the call succeeds.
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
    // The first round fills the slots. The next two offer the same factories to filled slots,
    // which must count as success and not as CFL_INSTALL_SLOT_TAKEN.
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(CFLInstallDescriptors(table, 2), CFL_INSTALL_OK) << round;
    // A slot left empty takes a factory later; a filled one keeps its own.
    const CFLPacketDescriptor later = {record->id, record->name, CFLNewPacket<InstalledRequest>, nullptr};
    EXPECT_EQ(CFLInstallDescriptors(&later, 1), CFL_INSTALL_OK);
    Factories f = FactoriesOf(record->name);
    EXPECT_EQ(f.request, CFLNewPacket<InstalledRequest>);
    // The null response in the later descriptor asks for nothing, so the factory installed before
    // remains.
    EXPECT_EQ(f.response, CFLNewPacket<InstalledResponse>);

    // The receive factory makes the installed class.
    std::string head = std::string("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nCFL_Asynch:operation=") +
                       play->name + "&session=1\r\n\r\n";
    // The status line makes these bytes a response and the CFL_Asynch line names the operation, so
    // the row's response factory has to build the packet.
    int32_t consumed = 0;
    std::unique_ptr<CFLMessage> packet(
        CFLMessage::CreatePacket(head.data(), static_cast<int32_t>(head.size()), &consumed));
    ASSERT_NE(packet, nullptr);
    // typeid gives the dynamic type when applied to a reference to a polymorphic object. Applied
    // to the pointer, it would give the pointer's type.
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
    // The start value must differ from CFL_INSTALL_OK, or a result that was never written would
    // pass. Each thread writes its own element and the vector keeps its size, so no lock is
    // needed.
    std::vector<int32_t> results(8, 99);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = CFLInstallDescriptors(table, 1); });
    for (std::thread& t : threads)
        t.join();
    // Whichever thread comes first fills the slots. The others find the same factories there, so
    // all eight must report success.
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
    // -1 and count lie right beside the valid range 0 to count - 1. The two limits of int32_t
    // would expose index arithmetic that overflows.
    for (int32_t index : {-1, count, INT32_MAX, INT32_MIN}) {
        // Both pointers start out set, so that the test can see them cleared. Had they started as
        // null, a call that wrote nothing would pass too.
        CFLPacketFactory request = CFLNewPacket<InstalledRequest>;
        CFLPacketFactory response = CFLNewPacket<InstalledResponse>;
        EXPECT_EQ(CFLGetPacketFactories(index, &request, &response), -1) << index;
        EXPECT_EQ(request, nullptr);
        EXPECT_EQ(response, nullptr);
    }
    // Either output may be left out by passing null. The result still tells whether the index is
    // valid.
    EXPECT_EQ(CFLGetPacketFactories(1, nullptr, nullptr), 0);
    EXPECT_EQ(CFLGetOperationIndex(&rows[0]), 0);
    EXPECT_EQ(CFLGetOperationIndex(&rows[count - 1]), count - 1);
    EXPECT_EQ(CFLGetOperationIndex(nullptr), -1);
    EXPECT_EQ(CFLGetOperationIndex(rows + count), -1);
    // Four bytes into row 0 is inside the table but not at the start of a row. The address is only
    // compared, so nothing is read through it.
    EXPECT_EQ(CFLGetOperationIndex(
                  reinterpret_cast<const CFLOperationRow*>(reinterpret_cast<const char*>(rows) + 4)),
              -1);
    // An equal copy has no index, because the address decides and not the content.
    CFLOperationRow copy = rows[5];
    EXPECT_EQ(CFLGetOperationIndex(&copy), -1);
}

}  // namespace
