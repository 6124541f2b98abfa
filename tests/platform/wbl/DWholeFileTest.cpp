#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/KillWriter.h"
#include "support/Process.h"
#include "wbl/file/DWholeFile.h"

using wbl::DWholeFile;

using kva_test::FileBytes;
using kva_test::FolderNames;

TEST(DWholeFile, ReplacesTheFileWholeWithItsModeAndNoTemporaryLeft)
{
    kva_test::TempDir dir;
    const std::string path = dir.File("store.xml");
    ASSERT_EQ(0, DWholeFile::Write(path, "first", 0644));
    ASSERT_EQ(0, DWholeFile::Write(path, std::string("second\0bytes", 12), 0600));
    std::string text = "kept";
    ASSERT_TRUE(DWholeFile::Read(path, text));
    EXPECT_EQ(std::string("second\0bytes", 12), text);
    struct stat st {};
    ASSERT_EQ(0, stat(path.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777u);
    EXPECT_EQ(std::vector<std::string>{"store.xml"}, FolderNames(dir.Path()));
    // A name at the file-system limit still gets a temporary.
    const std::string longName(255, 'n');
    EXPECT_EQ(0, DWholeFile::Write(dir.File(longName), "x"));
    EXPECT_EQ("x", FileBytes(dir.File(longName)));
    EXPECT_EQ(0, DWholeFile::Write(dir.File("empty"), nullptr, 0, 0644));
    EXPECT_EQ("", FileBytes(dir.File("empty")));
}

TEST(DWholeFile, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    kva_test::TempDir dir;
    const std::string path = dir.File("store");
    ASSERT_EQ(0, DWholeFile::Write(path, "old"));
    // The folder named by the path is a file; the target is a folder.
    ASSERT_EQ(0, mkdir(dir.File("folder").c_str(), 0700));
    struct Row {
        std::string path;
        const char* why;
    } rows[] = {
        {"", "no path"},
        {dir.File("missing/x"), "no folder"},
        {path + "/x", "a file as folder"},
        {dir.File("folder"), "a folder in the way"},
        {dir.Path() + "/", "no name"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(-1, DWholeFile::Write(r.path, "new")) << r.why;
    EXPECT_EQ(-1, DWholeFile::Write(path, nullptr, 3, 0644)) << "no data";
    EXPECT_EQ("old", FileBytes(path));
    std::vector<std::string> names = FolderNames(dir.Path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"folder", "store"}), names);
    std::string text = "kept";
    EXPECT_FALSE(DWholeFile::Read(dir.File("missing"), text));
    EXPECT_FALSE(DWholeFile::Read(dir.File("folder"), text));
    EXPECT_EQ("kept", text);
    if (geteuid() != 0) {
        ASSERT_EQ(0, chmod(dir.Path().c_str(), 0500));
        EXPECT_EQ(-1, DWholeFile::Write(path, "new")) << "a read-only folder";
        ASSERT_EQ(0, chmod(dir.Path().c_str(), 0700));
        EXPECT_EQ("old", FileBytes(path));
    }
}

TEST(DWholeFile, AWriterKilledAtRandomLeavesTheOldOrTheNewFileAndTheNextRunRemovesItsTemporary)
{
    kva_test::TempDir dir;
    const std::string path = dir.File("cache.xml");
    const std::string a(3 << 20, 'a'), b(2 << 20, 'b');
    std::ofstream(path, std::ios::binary) << a;  // this process leaves the folder to the next run
    const int leftBehind = kva_test::KillWriterAtRandom(
        20, dir.Path(), 1, [&](int i) { DWholeFile::Write(path, i % 2 ? a : b); },
        [&](int round) {
            const std::string text = FileBytes(path);
            EXPECT_TRUE(text == a || text == b) << "round " << round << " size " << text.size();
            EXPECT_TRUE(kva_test::InNewProcess([&] {
                std::string bytes;
                return DWholeFile::Read(path, bytes) ? 0 : 1;
            }));
            EXPECT_EQ(std::vector<std::string>{"cache.xml"}, FolderNames(dir.Path())) << "round " << round;
        });
    EXPECT_GT(leftBehind, 0) << "no kill fell inside a write; the sweep was not tried";
}

TEST(DWholeFile, OnlyTheTemporariesOfWritersThatNoLongerRunAreRemoved)
{
    kva_test::TempDir dir;
    pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string dead = ".cache.xml.tmp-" + std::to_string(gone) + "-Ab12Cd";
    const std::string live = ".cache.xml.tmp-" + std::to_string(getppid()) + "-Ab12Cd";
    const std::string own = ".cache.xml.tmp-" + std::to_string(getpid()) + "-Ab12Cd";
    const std::vector<std::string> others = {
        "cache.xml",      ".cache.xml.tmp-12-Ab12C", ".cache.xml.tmp--Ab12Cd", "cache.xml.tmp-12-Ab12Cd",
        ".tmp-12-Ab12Cd", ".x.tmp-1x-Ab12Cd"};
    for (const std::string& name : others)
        std::ofstream(dir.File(name)) << "keep";
    for (const std::string& name : {dead, live, own})
        std::ofstream(dir.File(name)) << "secret";
    EXPECT_TRUE(DWholeFile::IsTemporaryName(dead));
    for (const std::string& name : others)
        EXPECT_FALSE(DWholeFile::IsTemporaryName(name)) << name;
    EXPECT_EQ(1, DWholeFile::RemoveStaleTemporaries(dir.Path()));
    EXPECT_EQ(others.size() + 2, FolderNames(dir.Path()).size());
    EXPECT_FALSE(std::ifstream(dir.File(dead)).good());
}
