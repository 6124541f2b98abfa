// The registration of every catalogue, raced by several first callers while
// readers look the factories up.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/client/CFLClientCatalogue.h"
#include "cfl/registry/CFLCatalogues.h"

namespace {

TEST(CFLCatalogues, FirstCallersGetOneResultAndReadersSeeWholeFactories)
{
    size_t count = 0;
    const CFLPacketDescriptor* table = CFLClientCatalogue(&count);
    ASSERT_GT(count, 0u);
    const CFLOperationRow* row = CFLFindOperationById(table[0].operation);
    ASSERT_NE(row, nullptr);
    int32_t index = CFLGetOperationIndex(row);

    std::atomic<bool> go{false};
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::vector<int32_t> results(6, 99);
    std::vector<std::thread> threads;
    for (int reader = 0; reader < 2; ++reader) {
        threads.emplace_back([&] {
            while (!done.load()) {
                CFLPacketFactory request = nullptr;
                CFLPacketFactory response = nullptr;
                CFLGetPacketFactories(index, &request, &response);
                if ((request && request != table[0].request) || (response && response != table[0].response))
                    ++torn;
            }
        });
    }
    for (size_t i = 0; i < results.size(); ++i) {
        threads.emplace_back([&, i] {
            while (!go.load())
                std::this_thread::yield();
            results[i] = CFLRegisterCatalogues();
        });
    }
    go = true;
    for (size_t i = 2; i < threads.size(); ++i)
        threads[i].join();
    done = true;
    threads[0].join();
    threads[1].join();

    for (int32_t result : results)
        EXPECT_EQ(result, 0);
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(CFLRegisterCatalogues(), 0);
    for (size_t i = 0; i < count; ++i) {
        CFLPacketFactory request = nullptr;
        CFLPacketFactory response = nullptr;
        CFLGetPacketFactories(CFLGetOperationIndex(CFLFindOperationById(table[i].operation)), &request,
                              &response);
        EXPECT_EQ(request, table[i].request) << table[i].name;
        EXPECT_EQ(response, table[i].response) << table[i].name;
    }
}

}  // namespace
