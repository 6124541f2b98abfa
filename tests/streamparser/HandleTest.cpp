#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "streamparser/SPInterface.h"

TEST(SPHandleTest, InvalidHandlesAreRefused)
{
    for (int handle : {0, 1024, -5, 2000}) {
        EXPECT_EQ(SP_Close(handle), 1) << handle;
        EXPECT_EQ(SP_GetLastError(handle), 1) << handle;
        EXPECT_EQ(SP_ParseData(handle, nullptr, 0), 1) << handle;
    }
    int h = SP_CreateStreamParser(1048576);
    ASSERT_GT(h, 0);
    EXPECT_EQ(SP_Close(h), 0);
    EXPECT_EQ(SP_Close(h), 1);
}

TEST(SPHandleTest, StreamHandleRefusedByFileFunctions)
{
    int h = SP_CreateStreamParser(1048576);
    ASSERT_GT(h, 0);
    int percent = -1;
    int count = -1;
    EXPECT_EQ(SP_GetProcess(h, &percent), 1);
    EXPECT_EQ(SP_GetFrameCount(h, -1, &count), 1);
    EXPECT_EQ(percent, -1);
    SP_FrameInfo record;
    EXPECT_EQ(SP_GetOneFrame(h, &record), 14);
    EXPECT_EQ(SP_GetOneFrame(h, nullptr), 6);
    EXPECT_EQ(SP_Close(h), 0);
}

TEST(SPHandleTest, FullTableRefusesThenReusesLowestFree)
{
    std::vector<int> handles;
    for (;;) {
        int h = SP_CreateStreamParser(1024);
        if (h == 0) {
            break;
        }
        handles.push_back(h);
        ASSERT_LE(handles.size(), 1023u);
    }
    // Other suites' handles may be open in this process; the table holds 1023 in all.
    EXPECT_GE(handles.size(), 1000u);
    EXPECT_EQ(SP_CreateStreamParser(1024), 0);
    int freed = handles[10];
    EXPECT_EQ(SP_Close(freed), 0);
    int again = SP_CreateStreamParser(1024);
    EXPECT_EQ(again, freed);
    handles[10] = again;
    for (int h : handles) {
        EXPECT_EQ(SP_Close(h), 0);
    }
}

TEST(SPHandleTest, ErrorTexts)
{
    struct Case {
        int code;
        const char* text;
    } cases[] = {{0, "Success!"},        {13, "System is out of memory!"},
                 {14, "list is empty"},  {17, "IVS parse type is not supported!"},
                 {18, "Unknown error!"}, {-1, "Unknown error!"}};
    for (const Case& c : cases) {
        const char* text = nullptr;
        EXPECT_EQ(SP_GetErrorText(c.code, &text), 0);
        EXPECT_STREQ(text, c.text) << c.code;
    }
    EXPECT_EQ(SP_GetErrorText(0, nullptr), 6);
}

TEST(SPHandleTest, RemainDataNeedsBothPointers)
{
    int h = SP_CreateStreamParser(1048576);
    uint8_t* data = nullptr;
    int length = -1;
    EXPECT_EQ(SP_GetRemainData(h, nullptr, &length), 6);
    EXPECT_EQ(SP_GetLastError(h), 6);
    const uint8_t noise[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(SP_ParseData(h, noise, 8), 15);
    // Bytes that tell no format yet are all kept: a signature may begin in them.
    EXPECT_EQ(SP_GetRemainData(h, &data, &length), 0);
    ASSERT_EQ(length, 8);
    EXPECT_EQ(std::memcmp(data, noise, 8), 0);
    EXPECT_EQ(SP_Close(h), 0);
}

TEST(SPHandleTest, CloseWhileAnotherThreadParses)
{
    int h = SP_CreateStreamParserEx(8, 1048576);
    ASSERT_GT(h, 0);
    std::vector<uint8_t> noise(1 << 20, 0x5A);
    std::atomic<bool> started{false};
    std::atomic<int> result{-100};
    std::thread parser([&] {
        started = true;
        int rc = 0;
        // Parse until the handle goes away; every call either works or is refused as invalid.
        for (int k = 0; k < 200 && rc != 1; ++k) {
            rc = SP_ParseData(h, noise.data(), static_cast<int>(noise.size()));
        }
        result = rc;
    });
    while (!started) {
        std::this_thread::yield();
    }
    EXPECT_EQ(SP_Close(h), 0);
    parser.join();
    EXPECT_TRUE(result == 0 || result == 1) << result;
    EXPECT_EQ(SP_Close(h), 1);
}
