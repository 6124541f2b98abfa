/*
 * Checks that WriteWholeFile replaces a file's content, gives it mode 0600 when the last argument
 * is true, adds no visible entry to the directory and returns -1 for a missing directory or an
 * empty path.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "client/components/WholeFile.h"

using GXM::WriteWholeFile;

namespace {
// Skips names that begin with a dot, which drops "." and ".."; a directory that cannot be opened
// counts as 0.
int Entries(const std::string& dir)
{
    int n = 0;
    DIR* d = opendir(dir.c_str());
    while (dirent* e = d ? readdir(d) : nullptr)
        n += e->d_name[0] == '.' ? 0 : 1;
    if (d)
        closedir(d);
    return n;
}
}  // namespace

TEST(WholeFile, ReplacesTheFileWholeAndGuardsCredentials)
{
    char dir[] = "/tmp/wholefileXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    std::string path = std::string(dir) + "/task.xml";
    ASSERT_EQ(0, WriteWholeFile(path, "old", false));
    // Overwrites a file first written without the flag.
    ASSERT_EQ(0, WriteWholeFile(path, "new text", true));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ("new text", text.str());
    struct stat st {};
    ASSERT_EQ(0, stat(path.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777u);
    EXPECT_EQ(1, Entries(dir)) << "no temporary file left behind";
    EXPECT_EQ(-1, WriteWholeFile(std::string(dir) + "/missing/x", "a", false));
    EXPECT_EQ(-1, WriteWholeFile("", "a", false));
    remove(path.c_str());
    rmdir(dir);
}
