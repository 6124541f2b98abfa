#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SPFileTestUtil.h"
#include "ZravWriter.h"
#include "streamparser/CWyvAdapter.h"
#include "streamparser/IFileManipulate.h"
#include "streamparser/SPInterface.h"

namespace {

ZravFrameSpec Frame(uint8_t type, uint32_t sequence, size_t payload)
{
    ZravFrameSpec s;
    s.type = type;
    s.sequence = sequence;
    s.items = {0x81, 0, 8, 25};
    s.payload.assign(payload, static_cast<uint8_t>(sequence));
    return s;
}

}  // namespace

TEST(SPFileAnalyzerTest, ZravFileIsIndexedFrameByFrame)
{
    TempFile file("zrav3");
    std::vector<std::vector<uint8_t>> frames = {MakeZravFrame(Frame(0xFD, 1, 100)),
                                                MakeZravFrame(Frame(0xFC, 2, 50)),
                                                MakeZravFrame(Frame(0xF0, 0, 20))};
    ZravFrameSpec bad = Frame(0xFC, 3, 10);
    bad.breakHeaderSum = true;
    frames.push_back(MakeZravFrame(bad));
    file.Write(frames);

    IndexWatcher watcher;
    int h = SP_CreateFileParser(file.Path().c_str(), IndexWatcher::Callback, &watcher);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(watcher.WaitDone());
    int percent = 0;
    EXPECT_EQ(SP_GetProcess(h, &percent), 0);
    EXPECT_EQ(percent, 100);
    // Three sound frames reached the callback, then the closing call.
    ASSERT_EQ(watcher.Entries().size(), 3u);
    EXPECT_EQ(watcher.Entries()[0].nFrameOffset, 0);
    EXPECT_EQ(watcher.Entries()[1].nFrameOffset, static_cast<int64_t>(frames[0].size()));
    EXPECT_EQ(watcher.Entries()[2].nFrameOffset, static_cast<int64_t>(frames[0].size() + frames[1].size()));
    EXPECT_EQ(watcher.Entries()[0].nPayloadOffset, 28);

    int count = -1;
    struct MaskCase {
        int mask;
        int count;
    } masks[] = {{-1, 3}, {0, 0}, {1, 1}, {2, 1}, {8, 1}, {3, 2}, {16, 0}};
    for (const MaskCase& m : masks) {
        EXPECT_EQ(SP_GetFrameCount(h, m.mask, &count), 0);
        EXPECT_EQ(count, m.count) << m.mask;
    }
    SP_IndexEntry entries[3];
    SP_FrameInfo records[3];
    EXPECT_EQ(SP_GetIndexList(h, -1, entries, records, 2, &count), 0);
    EXPECT_EQ(count, 2);
    SP_IndexEntry entry;
    SP_FrameInfo record;
    EXPECT_EQ(SP_GetIndexInfo(h, 3, &entry, &record), 7);
    EXPECT_EQ(SP_GetLastError(h), 7);
    ASSERT_EQ(SP_GetIndexInfo(h, 1, &entry, &record), 0);
    EXPECT_EQ(record.nSequence, 2);
    ASSERT_EQ(SP_ReadFrameData(h, &entry, &record), 0);
    EXPECT_EQ(std::vector<uint8_t>(record.pFrame, record.pFrame + record.nFrameLength), frames[1]);
    EXPECT_EQ(record.pPayload[0], 2);
    SP_IndexEntry missing = entry;
    missing.nFrameOffset = 1;
    EXPECT_EQ(SP_ReadFrameData(h, &missing, &record), -1);
    EXPECT_EQ(SP_ReadFrameData(h, nullptr, &record), 6);
    // A file handle is refused by the stream functions.
    EXPECT_EQ(SP_ParseData(h, nullptr, 0), 1);
    EXPECT_EQ(SP_Close(h), 0);
}

TEST(SPFileAnalyzerTest, RangeIndexesOnlyItsFrames)
{
    TempFile file("zravrange");
    std::vector<std::vector<uint8_t>> frames;
    int64_t offset = 0;
    std::vector<int64_t> offsets;
    for (uint32_t k = 0; k < 20; ++k) {
        frames.push_back(MakeZravFrame(Frame(0xFD, k + 1, 1000)));
        offsets.push_back(offset);
        offset += static_cast<int64_t>(frames.back().size());
    }
    file.Write(frames);
    IndexWatcher watcher;
    int h = SP_CreateFileParserEx(file.Path().c_str(), IndexWatcher::Callback, &watcher, offsets[5],
                                  offsets[8] - offsets[5]);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(watcher.WaitDone());
    ASSERT_EQ(watcher.Entries().size(), 3u);
    EXPECT_EQ(watcher.Entries()[0].nFrameOffset, offsets[5]);
    EXPECT_EQ(watcher.Entries()[2].nFrameOffset, offsets[7]);
    SP_Close(h);
}

TEST(SPFileAnalyzerTest, UnknownMissingAndEmptyFiles)
{
    TempFile file("unknown");
    file.Write({std::vector<uint8_t>(5000, 0x33)});
    EXPECT_EQ(SP_CreateFileParser(file.Path().c_str(), nullptr, nullptr), 0);
    EXPECT_EQ(SP_CreateFileParser("/nonexistent/file.zav", nullptr, nullptr), 0);
    EXPECT_EQ(SP_CreateFileParser(nullptr, nullptr, nullptr), 0);
    // No storage adapter is installed here: the scheme's files do not open.
    EXPECT_EQ(SP_CreateFileParser("wyv://user:pw@host:1/a.zav", nullptr, nullptr), 0);
}

TEST(SPFileAnalyzerTest, CloseDuringIndexingReturns)
{
    TempFile file("zravbig");
    std::vector<std::vector<uint8_t>> frames;
    for (uint32_t k = 0; k < 4000; ++k) {
        frames.push_back(MakeZravFrame(Frame(0xFD, k + 1, 2000)));
    }
    file.Write(frames);
    int h = SP_CreateFileParser(file.Path().c_str(), nullptr, nullptr);
    ASSERT_GT(h, 0);
    EXPECT_EQ(SP_Close(h), 0);
}

TEST(SPFileAnalyzerTest, StorageUrls)
{
    struct Case {
        const char* name;
        bool parses;
        const char* user;
        const char* password;
        const char* host;
        int port;
        const char* path;
    } cases[] = {
        {"wyv://admin:secret@10.0.0.5:8000/rec/a.zav", true, "admin", "secret", "10.0.0.5", 8000,
         "rec/a.zav"},
        {"wyv://u:p@w@host:1/x", true, "u", "p@w", "host", 1, "x"},
        {"wyv://u:p@host/x", false, "", "", "", 0, ""},
        {"wyv://:p@host:1/x", false, "", "", "", 0, ""},
        {"wyv://u:p@host:1", false, "", "", "", 0, ""},
        {"/local/file.zav", false, "", "", "", 0, ""},
    };
    for (const Case& c : cases) {
        WyvUrl url;
        EXPECT_EQ(CWyvAdapter::ParseUrl(c.name, &url), c.parses) << c.name;
        EXPECT_EQ(url.user, c.user) << c.name;
        EXPECT_EQ(url.password, c.password) << c.name;
        EXPECT_EQ(url.host, c.host) << c.name;
        EXPECT_EQ(url.port, c.port) << c.name;
        EXPECT_EQ(url.path, c.path) << c.name;
    }
    // Only read mode reaches the adapter; any other mode gives the null file.
    auto file = SPMakeFile("wyv://u:p@h:1/x", 1);
    ASSERT_TRUE(file);
    EXPECT_STREQ(file->GetName(), "Null");
    EXPECT_EQ(file->GetSize(), 1);
}

TEST(SPFileAnalyzerTest, FrameThatCannotBeReadIsAnError)
{
    TempFile file("shrinking.zav");
    std::vector<std::vector<uint8_t>> frames = {MakeZravFrame(Frame(0xFD, 1, 500)),
                                                MakeZravFrame(Frame(0xFC, 2, 500))};
    file.Write(frames);
    IndexWatcher watcher;
    int h = SP_CreateFileParser(file.Path().c_str(), IndexWatcher::Callback, &watcher);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(watcher.WaitDone());
    SP_IndexEntry entry;
    SP_FrameInfo record;
    ASSERT_EQ(SP_GetIndexInfo(h, 1, &entry, &record), 0);
    // The indexing block is gone by now: the index hands out no pointer into it.
    EXPECT_EQ(record.pFrame, nullptr);
    EXPECT_EQ(record.pPayload, nullptr);
    // The file loses its second frame after indexing: the read is refused, not handed out.
    file.Write({frames[0]});
    EXPECT_EQ(SP_ReadFrameData(h, &entry, &record), 10);
    SP_Close(h);
}
