#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "support/Process.h"
#include "wbl/file/DInstanceLock.h"

using wbl::DInstanceLock;

namespace {

const uid_t kOtherUser = 65534;

// $XDG_RUNTIME_DIR set (or unset, for null) for one scope.
class RuntimeDir {
public:
    explicit RuntimeDir(const char* value)
    {
        const char* old = getenv("XDG_RUNTIME_DIR");
        m_bHad = old != nullptr;
        if (old)
            m_old = old;
        if (value)
            setenv("XDG_RUNTIME_DIR", value, 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    ~RuntimeDir()
    {
        if (m_bHad)
            setenv("XDG_RUNTIME_DIR", m_old.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }

private:
    bool m_bHad = false;
    std::string m_old;
};

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Runs body as another user in a child; its exit code, or -1.
int AsOtherUser(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0)
            _exit(99);
        _exit(body());
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(DInstanceLock, OneHolderAtATimeAndTheKeyIsFreeOnceItsHolderIsGone)
{
    kva_test::TempDir dir;
    ASSERT_EQ(0, chmod(dir.Path().c_str(), 0700));
    DInstanceLock first;
    ASSERT_EQ(DInstanceLock::kTaken, first.Take(dir.Path(), "client-1.lock"));
    EXPECT_EQ(DInstanceLock::kTaken, first.Take(dir.Path(), "client-1.lock")) << "held already";
    EXPECT_EQ(0600u, ModeOf(dir.File("client-1.lock")));
    DInstanceLock second;
    EXPECT_EQ(DInstanceLock::kHeldByAnother, second.Take(dir.Path(), "client-1.lock"));
    EXPECT_FALSE(second.IsHeld());
    DInstanceLock other;
    EXPECT_EQ(DInstanceLock::kTaken, other.Take(dir.Path(), "client-2.lock")) << "another key";
    first.Release();
    EXPECT_EQ(DInstanceLock::kTaken, second.Take(dir.Path(), "client-1.lock"));
    second.Release();

    // A holder killed without releasing leaves nothing that keeps the key.
    int ready[2];
    ASSERT_EQ(0, pipe(ready));
    const pid_t holder = fork();
    if (holder == 0) {
        DInstanceLock lock;
        const char taken = lock.Take(dir.Path(), "client-1.lock") == DInstanceLock::kTaken ? 'y' : 'n';
        if (write(ready[1], &taken, 1) != 1)
            _exit(1);
        for (;;)
            pause();
    }
    char taken = 0;
    ASSERT_EQ(1, read(ready[0], &taken, 1));
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ('y', taken);
    EXPECT_EQ(DInstanceLock::kHeldByAnother, second.Take(dir.Path(), "client-1.lock"));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(DInstanceLock::kTaken, second.Take(dir.Path(), "client-1.lock"));
}

TEST(DInstanceLock, RefusesNamesAndFoldersItCannotTrust)
{
    kva_test::TempDir dir;
    ASSERT_EQ(0, chmod(dir.Path().c_str(), 0700));
    ASSERT_EQ(0, mkdir(dir.File("open").c_str(), 0755));
    ASSERT_EQ(0, chmod(dir.File("open").c_str(), 0755));
    ASSERT_EQ(0, mkdir(dir.File("private").c_str(), 0700));
    ASSERT_EQ(0, symlink(dir.File("private").c_str(), dir.File("link").c_str()));
    ASSERT_EQ(0, mkdir(dir.File("private/taken").c_str(), 0700));
    ASSERT_EQ(0, symlink("/etc/passwd", dir.File("private/linked").c_str()));
    const struct {
        std::string folder;
        std::string name;
        const char* why;
    } rows[] = {
        {dir.File("private"), "", "no name"},
        {dir.File("private"), ".", "the folder itself"},
        {dir.File("private"), "..", "the folder above"},
        {dir.File("private"), "a/b", "a path"},
        {dir.File("private"), "taken", "a folder in the way"},
        {dir.File("private"), "linked", "a link in the way"},
        {dir.File("open"), "k.lock", "a folder others may enter"},
        {dir.File("link"), "k.lock", "a link to a folder"},
        {dir.File("missing"), "k.lock", "no folder"},
        {"", "k.lock", "no folder named"},
    };
    for (const auto& r : rows) {
        DInstanceLock lock;
        EXPECT_EQ(DInstanceLock::kFailed, lock.Take(r.folder, r.name)) << r.why;
        EXPECT_FALSE(lock.IsHeld()) << r.why;
    }
}

TEST(DInstanceLock, ThePrivateFolderIsTheRuntimeFolderWhenItIsOursAloneElseOurOwnFallback)
{
    kva_test::TempDir dir;
    ASSERT_EQ(0, chmod(dir.Path().c_str(), 0700));
    for (const char* sub : {"runtime", "shared"})
        ASSERT_EQ(0, mkdir(dir.File(sub).c_str(), 0700));
    ASSERT_EQ(0, chmod(dir.File("shared").c_str(), 01777));
    ASSERT_EQ(0, mkdir(dir.File("opened").c_str(), 0755));
    ASSERT_EQ(0, chmod(dir.File("opened").c_str(), 0755));
    ASSERT_EQ(0, symlink(dir.File("runtime").c_str(), dir.File("runtime-link").c_str()));
    const std::string fallback = dir.File("run");
    const struct {
        const char* runtime;  // null: unset
        std::string want;
    } rows[] = {
        {nullptr, fallback},
        {"", fallback},
        {"relative", fallback},
        {"/nonexistent-runtime-folder", fallback},
    };
    for (const auto& r : rows) {
        RuntimeDir env(r.runtime);
        EXPECT_EQ(r.want, DInstanceLock::PrivateFolder(fallback)) << (r.runtime ? r.runtime : "unset");
    }
    EXPECT_EQ(0700u, ModeOf(fallback)) << "made for us alone";
    for (const std::string& runtime : {dir.File("shared"), dir.File("runtime-link"), dir.File("opened")}) {
        RuntimeDir env(runtime.c_str());
        EXPECT_EQ(fallback, DInstanceLock::PrivateFolder(fallback)) << runtime;
    }
    {
        RuntimeDir env(dir.File("runtime").c_str());
        EXPECT_EQ(dir.File("runtime"), DInstanceLock::PrivateFolder(fallback));
    }
    RuntimeDir env(nullptr);
    // Our own fallback that others may enter is closed first.
    ASSERT_EQ(0, chmod(fallback.c_str(), 0755));
    EXPECT_EQ(fallback, DInstanceLock::PrivateFolder(fallback + "/"));
    EXPECT_EQ(0700u, ModeOf(fallback));
    EXPECT_EQ("", DInstanceLock::PrivateFolder(dir.File("runtime-link")));
    EXPECT_EQ("", DInstanceLock::PrivateFolder(dir.File("missing/run")));
    EXPECT_EQ("", DInstanceLock::PrivateFolder(""));
}

// A user other than the key's owner can neither take it before the owner nor
// hold it against the owner.
TEST(DInstanceLock, AnotherUserCannotTakeTheKey)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as a second user";
    kva_test::TempDir dir;
    ASSERT_EQ(0, chmod(dir.Path().c_str(), 0755));  // the other user may reach the folders inside
    const std::string shared = dir.File("shared");
    ASSERT_EQ(0, mkdir(shared.c_str(), 01777));
    ASSERT_EQ(0, chmod(shared.c_str(), 01777));
    const std::string fallback = dir.File("run");
    {
        RuntimeDir env(nullptr);
        ASSERT_EQ(fallback, DInstanceLock::PrivateFolder(fallback));
    }
    // The other user tries the owner's private folder and a runtime folder they share.
    EXPECT_EQ(0, AsOtherUser([&] {
                  DInstanceLock lock;
                  if (lock.Take(fallback, "client.lock") != DInstanceLock::kFailed)
                      return 1;
                  std::ofstream(shared + "/client.lock") << "";
                  if (chmod((shared + "/client.lock").c_str(), 0644) != 0)
                      return 2;
                  DInstanceLock held;
                  if (held.Take(shared, "client.lock") != DInstanceLock::kFailed)
                      return 3;  // not theirs alone either: 01777
                  return 0;
              }));
    RuntimeDir env(shared.c_str());
    const std::string folder = DInstanceLock::PrivateFolder(fallback);
    EXPECT_EQ(fallback, folder) << "a runtime folder others may write into is not used";
    DInstanceLock lock;
    EXPECT_EQ(DInstanceLock::kTaken, lock.Take(folder, "client.lock"));
    // A lock file another user planted where the owner looks is not the owner's.
    ASSERT_EQ(0, chmod(shared.c_str(), 0700));
    ASSERT_EQ(0, chown(shared.c_str(), 0, 0));
    ASSERT_EQ(0, chown((shared + "/client.lock").c_str(), kOtherUser, kOtherUser));
    DInstanceLock planted;
    EXPECT_EQ(DInstanceLock::kFailed, planted.Take(shared, "client.lock"));
}
