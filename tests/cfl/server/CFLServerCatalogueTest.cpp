// The server catalogue installs a class for every row it names, and the
// rows that still have no class fall back to the unknown packet.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUnknownPacket.h"
#include "cfl/client/ClientPacketTools.h"
#include "cfl/server/CFLServerCatalogue.h"

namespace {

TEST(ServerCatalogue, EveryDescriptorMakesItsClasses)
{
    size_t count = 0;
    const CFLPacketDescriptor* table = CFLServerCatalogue(&count);
    ASSERT_GT(count, 0u);
    ASSERT_NE(table, nullptr);
    std::set<uint32_t> seen;
    for (size_t i = 0; i < count; ++i) {
        const CFLPacketDescriptor& d = table[i];
        EXPECT_TRUE(seen.insert(d.operation).second) << d.name << " twice";
        const CFLOperationRow* row = CFLFindOperationById(d.operation);
        ASSERT_NE(row, nullptr) << d.name;
        EXPECT_STREQ(row->name, d.name);
        CFLPacketFactory request = nullptr;
        CFLPacketFactory response = nullptr;
        ASSERT_EQ(CFLGetPacketFactories(CFLGetOperationIndex(row), &request, &response), 0);
        EXPECT_EQ(request, d.request) << d.name;
        EXPECT_EQ(response, d.response) << d.name;
        ASSERT_NE(d.request, nullptr) << d.name;
        ASSERT_NE(d.response, nullptr) << d.name;
        std::unique_ptr<CFLMessage> made(d.request());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetDirection(), 1);
        EXPECT_EQ(made->m_nOperation, d.operation) << d.name;
        EXPECT_EQ(made->Http().m_nMethod, HTTP_METHOD_POST) << d.name;
        std::unique_ptr<CFLMessage> answer(d.response());
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->GetDirection(), 2);
        EXPECT_EQ(answer->m_nOperation, d.operation) << d.name;
        EXPECT_EQ(static_cast<HTTPResponse&>(answer->Http()).m_nStatusCode, 200) << d.name;
        // A default object encodes.
        EXPECT_EQ(made->Encode(), 0) << d.name;
        EXPECT_EQ(answer->Encode(), 0) << d.name;
    }
}

// Every class of the catalogue against messages that are short, oversized,
// malformed or cut: a negative result or the bytes consumed, never a read
// past the bytes given (the copies carry no zero byte after them).
TEST(ServerCatalogue, EveryClassSurvivesBadMessages)
{
    size_t count = 0;
    const CFLPacketDescriptor* table = CFLServerCatalogue(&count);
    for (size_t i = 0; i < count; ++i) {
        const CFLPacketDescriptor& d = table[i];
        const std::string bodies[] = {
            "",
            "&",
            "&=&=&",
            "=",
            "<body>",
            "<body><useless>",
            std::string(8192, '&'),
            std::string(8192, 'a'),
            "<?xml version=\"1.0\"?><body><a>&#x0;</a></body>",
            std::string("a=\0b&c=d", 8),
        };
        for (const std::string& body : bodies) {
            for (bool response : {false, true}) {
                std::string wire =
                    response ? clienttest::ResponseWire(d.name, body) : clienttest::RequestWire(d.name, body);
                for (size_t cut : {wire.size(), wire.size() - body.size() / 2, wire.size() - body.size()}) {
                    std::unique_ptr<char[]> bytes(new char[cut]);
                    memcpy(bytes.get(), wire.data(), cut);
                    std::unique_ptr<CFLMessage> packet(response ? d.response() : d.request());
                    ASSERT_NE(packet, nullptr);
                    int32_t result = packet->Decode(bytes.get(), static_cast<int32_t>(cut));
                    EXPECT_TRUE(result == -1 || result == -2 ||
                                (result > 0 && result <= static_cast<int32_t>(cut)))
                        << d.name << " " << result;
                    packet->Encode();
                }
            }
        }
        // A Content-Length above the body: strict classes refuse (-1), waiting
        // ones wait (-2) while it is below 8192 and take what came above it.
        for (bool response : {false, true}) {
            std::string wire = response ? clienttest::ResponseWire(d.name, "", "text/xml", 200, "OK", 20)
                                        : clienttest::RequestWire(d.name, "");
            if (!response)
                wire.replace(wire.find("Content-Length: 0"), 17, "Content-Length: 20");
            wire += std::string(10, 'x');
            std::unique_ptr<CFLMessage> packet(response ? d.response() : d.request());
            int32_t result = packet->Decode(wire.data(), static_cast<int32_t>(wire.size()));
            EXPECT_TRUE(result == -1 || result == -2) << d.name << " " << result;
        }
    }
}

// The operations of the table that have no class in any catalogue yet, by
// id. Rows leave this list as catalogues gain their classes; after merging
// other catalogues, run the test and update it from its message.
const std::set<uint32_t> kStillUnknown = {};

TEST(ServerCatalogue, RowsWithoutAClassFallBackToTheUnknownPacket)
{
    int32_t rows = 0;
    const CFLOperationRow* table = CFLGetOperationTable(&rows);
    std::string now;
    std::string changed;
    for (int32_t i = 1; i < rows; ++i) {
        CFLPacketFactory request = nullptr;
        CFLPacketFactory response = nullptr;
        ASSERT_EQ(CFLGetPacketFactories(i, &request, &response), 0);
        bool fallsBack = !request || !response;
        if (fallsBack)
            now += "    " + std::to_string(table[i].id) + ",  // " + table[i].name + "\n";
        if (fallsBack != (kStillUnknown.count(table[i].id) == 1))
            changed += std::string(" ") + table[i].name + (fallsBack ? " (falls back)" : " (has classes)");
    }
    EXPECT_TRUE(changed.empty()) << "rows that changed:" << changed << "\nrows that fall back now:\n" << now;
}

TEST(ServerCatalogue, UnknownRowsDecodeAsTheFallbackPacket)
{
    std::string body(40, 'b');
    std::string wire = clienttest::RequestWire("invalidOperation", body);
    int32_t consumed = 0;
    clienttest::PacketPtr packet = clienttest::Receive(wire, &consumed);
    auto* unknown = clienttest::As<CFLUnknownPacketRequest>(packet);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->m_nOperation, 0u);
    EXPECT_EQ(std::string(unknown->m_body, 40), body);
    std::string head = wire.substr(0, wire.size() - body.size());
    std::string shortWire = clienttest::RequestWire("invalidOperation", std::string(100, 'c'));
    EXPECT_EQ(clienttest::Receive(shortWire.substr(0, shortWire.size() - 60), &consumed), nullptr);
    EXPECT_EQ(consumed, -2);
    CFLMessageResponse* made = CFLMessage::CreateResponseFor(unknown, 404, "Not Found");
    ASSERT_NE(made, nullptr);
    made->AddRef();
    clienttest::PacketPtr answer(made);
    ASSERT_NE(clienttest::As<CFLUnknownPacketResponse>(answer), nullptr);
    ASSERT_EQ(made->Encode(), 0);
    EXPECT_EQ(clienttest::detail::OutputOf(*made),
              clienttest::ResponseWire("invalidOperation", "", nullptr, 404, "Not Found"));
}

}  // namespace
