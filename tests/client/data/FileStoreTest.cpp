/*
 * Checks how FileStore turns text into a file name part, and that it creates the data folder an
 * environment variable names.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "client/data/FileStore.h"

using GXM::FileStore;

TEST(FileStore, NamePartsStayInsideTheirFolder)
{
    // The NUL row gives its length of 3, since a plain literal would end at the x.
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

TEST(FileStore, DataFolderIsCreated)
{
    // The process id keeps parallel runs apart. Two folder levels are missing here, so both have
    // to be created.
    std::string dir = testing::TempDir() + "/data-" + std::to_string(getpid()) + "/deep";
    setenv("KVA_DATA_DIR", dir.c_str(), 1);
    EXPECT_EQ(dir + "/", FileStore::DataFolder());
    struct stat st;
    EXPECT_EQ(0, stat(dir.c_str(), &st));
    unsetenv("KVA_DATA_DIR");
    std::string cleanup = "rm -rf '" + testing::TempDir() + "/data-" + std::to_string(getpid()) + "'";
    EXPECT_EQ(0, system(cleanup.c_str()));
}
