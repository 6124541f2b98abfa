/*
 * Checks that a file is replaced as a whole or not at all, and that temporaries left by writers
 * that died are cleared away. The write tests compare both the content and the folder's listing,
 * since a leftover temporary shows only there. The clean-up tests build temporary names from real
 * process ids: a child already reaped, the running parent and this process. Files that merely
 * resemble temporaries have to survive.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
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
    // The length is given because the text holds a zero byte: 6 + 1 + 5 = 12. The second write
    // also changes the mode, so the result must not keep the 0644 of the file it replaces.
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
    // Null data is accepted when the size is zero; with a size of 3 it is refused in the next
    // test.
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
    // Sorting makes the comparison independent of the order in which the folder is listed.
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"folder", "store"}), names);
    // A failed read must leave the caller's string as it was.
    std::string text = "kept";
    EXPECT_FALSE(DWholeFile::Read(dir.File("missing"), text));
    EXPECT_FALSE(DWholeFile::Read(dir.File("folder"), text));
    EXPECT_EQ("kept", text);
    // Root may write into a folder whatever its mode, so this case would prove nothing there.
    if (geteuid() != 0) {
        ASSERT_EQ(0, chmod(dir.Path().c_str(), 0500));
        EXPECT_EQ(-1, DWholeFile::Write(path, "new")) << "a read-only folder";
        // The folder is made writable again before the test ends.
        ASSERT_EQ(0, chmod(dir.Path().c_str(), 0700));
        EXPECT_EQ("old", FileBytes(path));
    }
}

TEST(DWholeFile, AWriterKilledAtRandomLeavesTheOldOrTheNewFileAndTheNextRunRemovesItsTemporary)
{
    kva_test::TempDir dir;
    const std::string path = dir.File("cache.xml");
    // The two texts differ in both letter and size, so a file that is cut short or mixed equals
    // neither.
    const std::string a(3 << 20, 'a'), b(2 << 20, 'b');
    std::ofstream(path, std::ios::binary) << a;  // this process leaves the folder to the next run
    // The writer alternates between the two texts until it is killed. After each round the file is
    // examined as the kill left it.
    const int leftBehind = kva_test::KillWriterAtRandom(
        20, dir.Path(), 1, [&](int i) { DWholeFile::Write(path, i % 2 ? a : b); },
        [&](int round) {
            const std::string text = FileBytes(path);
            EXPECT_TRUE(text == a || text == b) << "round " << round << " size " << text.size();
            // The read happens in a new process, and the listing right after must hold cache.xml
            // alone, so that read has to clear the temporary as well.
            EXPECT_TRUE(kva_test::InNewProcess([&] {
                std::string bytes;
                return DWholeFile::Read(path, bytes) ? 0 : 1;
            }));
            EXPECT_EQ(std::vector<std::string>{"cache.xml"}, FolderNames(dir.Path())) << "round " << round;
        });
    // If no kill ever left a temporary, the listing checks above would have passed without testing
    // the clean-up.
    EXPECT_GT(leftBehind, 0) << "no kill fell inside a write; the sweep was not tried";
}

TEST(DWholeFile, OnlyTheTemporariesOfWritersThatNoLongerRunAreRemoved)
{
    kva_test::TempDir dir;
    pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    // Waiting reaps the child. Until then its id would still belong to a zombie process and look
    // alive.
    waitpid(gone, nullptr, 0);
    const std::string dead = ".cache.xml.tmp-" + std::to_string(gone) + "-Ab12Cd";
    const std::string live = ".cache.xml.tmp-" + std::to_string(getppid()) + "-Ab12Cd";
    const std::string own = ".cache.xml.tmp-" + std::to_string(getpid()) + "-Ab12Cd";
    // Each name breaks the pattern in one place: five letters at the end, an empty id, no leading
    // dot, no name before ".tmp", or a letter within the id.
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
    // The six other names stay, and so do the temporaries of the parent and of this process, which
    // both still run.
    EXPECT_EQ(others.size() + 2, FolderNames(dir.Path()).size());
    EXPECT_FALSE(std::ifstream(dir.File(dead)).good());
}

namespace {

// Sets the access and modification times back by the given seconds, without following a link.
void Age(const std::string& path, int seconds)
{
    const timespec when[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    utimensat(AT_FDCWD, path.c_str(), when, AT_SYMLINK_NOFOLLOW);
}

}  // namespace

TEST(DWholeFile, TheStartUpSweepRemovesOnlyStaleTemporariesOfItsWriterInTheFoldersBelow)
{
    kva_test::TempDir dir;
    kva_test::TempDir elsewhere;  // reached through a link only
    pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    const std::string live = std::to_string(getppid());
    const std::string own = std::to_string(getpid());
    // Parents come first, since mkdir creates one level at a time.
    for (const char* sub : {"a", "a/b", "a/b/c", "a/b/c/d"})
        ASSERT_EQ(0, mkdir(dir.File(sub).c_str(), 0700));
    struct Row {
        std::string name;
        int age;  // seconds since its last change
        bool removed;
    } rows[] = {
        {".pic.jpg.tmp-" + dead + "-Ab12Cd", 0, true},
        {"a/.pic.jpg.tmp-" + dead + "-Ab12Cd", 0, true},
        {"a/b/c/.pic.jpg.tmp-" + dead + "-Ab12Cd", 0, true},
        {"a/b/c/d/.pic.jpg.tmp-" + dead + "-Ab12Cd", 0, false},  // below the depth swept
        {".pic.jpg.tmp-" + live + "-Ab12Cd", 0, false},          // its writer runs
        {"a/.pic.jpg.tmp-" + live + "-Ab12Cd", 7200, true},      // no write takes hours: the pid was reused
        {".pic.jpg.tmp-" + own + "-Ab12Cd", 7200, false},        // this process writes it
        // The user's own files, however much they look like Qt's safe-save temporaries.
        {"Config.xml.backup", 3600, false},
        {"Localcfg.ini.before", 3600, false},
        {"a/favorite.xml.backup", 3600, false},
        {"a/b/plate.jpg.edited", 3600, false},
        {"a/downloads.json.qwerty", 3600, false},
        {"Config.xml", 3600, false},
        {".pic.jpg.tmp-" + dead + "-Ab12C", 3600, false},    // not Write's: five letters
        {".pic.jpg.tmp-" + dead + "x-Ab12Cd", 3600, false},  // nor a pid
        {"pic.jpg.tmp-" + dead + "-Ab12Cd", 3600, false},    // nor hidden
    };
    for (const Row& r : rows) {
        // The stream is a temporary that closes at the end of this statement. The time must be set
        // after that, because a later write would renew it.
        std::ofstream(dir.File(r.name)) << "bytes";
        Age(dir.File(r.name), r.age);
    }
    // A link is neither followed nor removed, whatever its name.
    const std::string theirs = ".Config.xml.tmp-" + dead + "-AbCxyx";
    std::ofstream(elsewhere.File(theirs)) << "theirs";
    ASSERT_EQ(0, symlink(elsewhere.Path().c_str(), dir.File("a/link").c_str()));
    // The name fits the pattern and carries a dead id, so being a link is the only thing that
    // keeps it.
    const std::string link = ".Config.xml.tmp-" + dead + "-AbCxyw";
    ASSERT_EQ(0, symlink(elsewhere.File(theirs).c_str(), dir.File(link).c_str()));
    // Another user's file in our folder is not ours to remove.
    std::string foreign;
    // Only root can give a file to another user here, so otherwise the path stays empty and the
    // check below is skipped.
    if (geteuid() == 0) {
        foreign = dir.File("a/.other.xml.tmp-" + dead + "-AbCdEf");
        std::ofstream(foreign) << "theirs";
        ASSERT_EQ(0, chown(foreign.c_str(), 65534, 65534));
        Age(foreign, 3600);
    }

    DWholeFile::SweepOptions options;
    // Three levels reach a/b/c but not a/b/c/d.
    options.nDepth = 3;
    int removed = 0;
    for (const Row& r : rows)
        removed += r.removed;
    // The expected count is the number of rows marked as removed, here 4, so neither the links nor
    // another user's file may be counted.
    EXPECT_EQ(removed, DWholeFile::RemoveStaleTemporariesUnder(dir.Path(), options));
    for (const Row& r : rows)
        EXPECT_EQ(!r.removed, std::ifstream(dir.File(r.name)).good()) << r.name;
    // Had the sweep gone through either link, this file would have been a match, with its dead id.
    EXPECT_EQ("theirs", FileBytes(elsewhere.File(theirs)));
    struct stat st {};
    // lstat looks at the link itself, while stat would report on its target.
    EXPECT_EQ(0, lstat(dir.File(link).c_str(), &st));
    if (!foreign.empty()) {
        EXPECT_TRUE(std::ifstream(foreign).good());
    }
    // A folder that does not exist and an empty path both count as nothing removed, not as an
    // error.
    EXPECT_EQ(0, DWholeFile::RemoveStaleTemporariesUnder(dir.File("missing"), options));
    EXPECT_EQ(0, DWholeFile::RemoveStaleTemporariesUnder("", options));
}
