#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "client/data/FileStore.h"

using GXM::FileStore;

TEST(FileStore, NamePartsStayInsideTheirFolder)
{
    struct Row {
        std::string in;
        std::string out;
    } rows[] = {
        {"admin", "admin"},
        {"../../etc", ".._.._etc"},
        {"a/b\\c", "a_b_c"},
        {".", "_"},
        {"..", "__"},
        {std::string("x\0y", 3), "x_y"},
        {"tab\there\n", "tab_here_"},
        {"用户", "用户"},
        {"10.0.0.1:9000", "10.0.0.1:9000"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.out, FileStore::SanitizeNamePart(r.in)) << r.in;
}

TEST(FileStore, WholeWritesReplaceTheFileAndKeepTheMode)
{
    std::string path = testing::TempDir() + "/store-" + std::to_string(getpid());
    ASSERT_EQ(0, FileStore::WriteWhole(path, "first", 0600));
    ASSERT_EQ(0, FileStore::WriteWhole(path, "second", 0600));
    std::string text;
    ASSERT_TRUE(FileStore::ReadWhole(path, text));
    EXPECT_EQ("second", text);
    struct stat st;
    ASSERT_EQ(0, stat(path.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);
    EXPECT_EQ(-1, FileStore::WriteWhole("/nonexistent-dir/x", "x"));
    EXPECT_FALSE(FileStore::ReadWhole("/nonexistent-dir/x", text));
    EXPECT_EQ("second", text) << "a failed read leaves the output";
    unlink(path.c_str());
}

TEST(FileStore, AWriterKilledAtRandomLeavesTheOldOrTheNewContent)
{
    std::string path = testing::TempDir() + "/store-kill-" + std::to_string(getpid());
    const std::string a(3 << 20, 'a'), b(2 << 20, 'b');
    ASSERT_EQ(0, FileStore::WriteWhole(path, a));
    std::mt19937 random(99);
    for (int round = 0; round < 10; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i)
                FileStore::WriteWhole(path, i % 2 ? a : b);
        }
        usleep(500 + random() % 30000);  // a random point of the child's writing
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::string text;
        ASSERT_TRUE(FileStore::ReadWhole(path, text));
        EXPECT_TRUE(text == a || text == b) << "round " << round << " size " << text.size();
    }
    std::string cleanup = "rm -f '" + path + "'*";
    EXPECT_EQ(0, system(cleanup.c_str()));
}

TEST(FileStore, DataFolderIsCreated)
{
    std::string dir = testing::TempDir() + "/data-" + std::to_string(getpid()) + "/deep";
    setenv("KVA_DATA_DIR", dir.c_str(), 1);
    EXPECT_EQ(dir + "/", FileStore::DataFolder());
    struct stat st;
    EXPECT_EQ(0, stat(dir.c_str(), &st));
    unsetenv("KVA_DATA_DIR");
    std::string cleanup = "rm -rf '" + testing::TempDir() + "/data-" + std::to_string(getpid()) + "'";
    EXPECT_EQ(0, system(cleanup.c_str()));
}
