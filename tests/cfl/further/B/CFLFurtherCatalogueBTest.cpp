// Every row of the second table of later operations makes its classes,
// through the factories and through the receive factory.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLFurtherCatalogue.h"

namespace {

using namespace furthertest;

TEST(CFLFurtherCatalogueBTest, EveryRowMakesItsClasses)
{
    size_t count = 0;
    const CFLPacketDescriptor* table = CFLFurtherCatalogueB(&count);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(CFLInstallDescriptors(table, count), 0);
    std::set<uint32_t> seen;
    for (size_t i = 0; i < count; ++i) {
        const CFLPacketDescriptor& d = table[i];
        SCOPED_TRACE(d.name);
        EXPECT_TRUE(seen.insert(d.operation).second) << "listed twice";
        const CFLOperationRow* row = CFLFindOperationById(d.operation);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->name, d.name);
        ASSERT_NE(d.request, nullptr);
        ASSERT_NE(d.response, nullptr);
        PacketPtr request(d.request());
        PacketPtr response(d.response());
        ASSERT_NE(request, nullptr);
        ASSERT_NE(response, nullptr);
        request->AddRef();
        response->AddRef();
        EXPECT_EQ(request->m_nOperation, d.operation);
        EXPECT_EQ(response->m_nOperation, d.operation);
        EXPECT_EQ(request->GetDirection(), 1);
        EXPECT_EQ(response->GetDirection(), 2);

        // The receive factory makes the same classes from the wire name.
        // (Bodies that must hold a document do not decode empty.)
        PacketPtr received = Receive(RequestWire(d.name, ""));
        if (received) {
            const auto& receivedRead = *received;
            const auto& sent = *request;
            EXPECT_EQ(typeid(receivedRead), typeid(sent));
        }
        CFLPacketFactory installedRequest = nullptr;
        CFLPacketFactory installedResponse = nullptr;
        ASSERT_EQ(CFLGetPacketFactories(CFLGetOperationIndex(row), &installedRequest, &installedResponse), 0);
        EXPECT_EQ(installedRequest, d.request);
        EXPECT_EQ(installedResponse, d.response);
        CFLMessageResponse* reply = CFLMessage::CreateResponseFor(request.get(), 200, "OK");
        ASSERT_NE(reply, nullptr);
        PacketPtr replyHolder(reply);
        reply->AddRef();
        const auto& replyMade = *reply;
        const auto& expected = *response;
        EXPECT_EQ(typeid(replyMade), typeid(expected));

        // A fresh packet encodes (bodies framed only go out as their head).
        Address(*request);
        EXPECT_EQ(request->Encode(), 0);
        EXPECT_EQ(response->Encode(), 0);
    }
}

TEST(CFLFurtherCatalogueBTest, TsharkReadsEveryFreshMessage)
{
    if (!HaveTshark())
        GTEST_SKIP() << "tshark is not installed";
    size_t count = 0;
    const CFLPacketDescriptor* table = CFLFurtherCatalogueB(&count);
    std::vector<PacketPtr> held;
    std::vector<Exchange> messages;
    for (size_t i = 0; i < count; ++i) {
        PacketPtr request(table[i].request());
        PacketPtr response(table[i].response());
        request->AddRef();
        response->AddRef();
        Address(*request);
        response->m_nSequence = kSequence;
        // Requests without a URL are known to the peer by their CFL_Asynch
        // line only; an HTTP dissector rightly finds no URL in them.
        if (request->Encode() == 0 && request->Http().m_szRequestURI[0] != '\0')
            messages.push_back({request.get(), ""});
        if (response->Encode() == 0 && response->Http().m_nOutputLength > 0)
            messages.push_back({response.get(), ""});
        held.push_back(std::move(request));
        held.push_back(std::move(response));
    }
    ASSERT_GT(messages.size(), 200u);
    std::vector<std::string> lengths;
    EXPECT_EQ(DissectAsHttp(messages, &lengths), std::vector<std::string>{});
    EXPECT_EQ(lengths.size(), messages.size());
}

}  // namespace
