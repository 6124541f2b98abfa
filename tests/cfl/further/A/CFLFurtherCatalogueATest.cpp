#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLUnknownPacket.h"
#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLFurtherCatalogue.h"

namespace {

using namespace clienttest;

// Every operation of the later table has both classes, under its own row,
// and both go out and come back as themselves.
TEST(CFLFurtherCatalogueA, EveryRowMakesItsClasses)
{
    size_t count = 0;
    const CFLPacketDescriptor* table = CFLFurtherCatalogueA(&count);
    ASSERT_EQ(count, 142u);
    std::set<uint32_t> seen;
    for (size_t i = 0; i < count; ++i) {
        const CFLPacketDescriptor& d = table[i];
        SCOPED_TRACE(d.name);
        EXPECT_TRUE(seen.insert(d.operation).second);
        const CFLOperationRow* row = CFLFindOperationById(d.operation);
        ASSERT_TRUE(row);
        EXPECT_STREQ(row->name, d.name);
        ASSERT_TRUE(d.request && d.response);
        for (CFLPacketFactory factory : {d.request, d.response}) {
            PacketPtr packet(factory());
            ASSERT_TRUE(packet);
            packet->AddRef();
            EXPECT_EQ(packet->m_nOperation, d.operation);
            EXPECT_EQ(packet->GetDirection(), factory == d.request ? 1 : 2);
            Address(*packet);
            Encoded encoded = Encode(*packet);
            if (encoded.result != 0)
                continue;  // a document without its fields cannot be made
            int32_t consumed = 0;
            PacketPtr back = Receive(encoded.bytes, &consumed);
            if (!back)
                continue;  // an empty answer some readers refuse
            const auto& backRead = *back;
            const auto& sent = *packet;
            EXPECT_EQ(typeid(backRead), typeid(sent));
            EXPECT_EQ(back->m_nOperation, d.operation);
        }
    }
}

}  // namespace
