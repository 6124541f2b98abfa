/*
 * Starts child programs with their output sent to files in a temporary directory, and polls them
 * until they end or a time limit passes. Start launches one child; Wait, Exited or the destructor
 * reaps it and so ends the use of its pid. Wait is what fills Output and Errors, while OutputSoFar
 * and WaitForListening read the output file of a running child. RunProgram joins Start and Wait
 * for the simple case.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace kva_test {

namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string FindProgram(const std::string& name)
{
    const char* path = getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::istringstream in(dirs);
    std::string dir;
    while (std::getline(in, dir, ':')) {
        // An empty entry in PATH stands for the current directory.
        std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

TempDir::TempDir()
{
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/kva-test-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated copy. If
    // it fails the path stays empty, and Process::Start then refuses to run.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()))
        m_path = buffer.data();
}

TempDir::~TempDir()
{
    if (!m_path.empty()) {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
}

Process::~Process()
{
    if (m_pid > 0) {
        // The child is killed and reaped before m_dir is destroyed, so it no longer writes while
        // its files are being removed.
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

bool Process::Start(const std::vector<std::string>& argv)
{
    if (argv.empty() || m_pid > 0 || m_dir.Path().empty())
        return false;
    std::vector<char*> args;
    // The pointers borrow argv's strings, which only have to last until posix_spawnp returns.
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    std::string out = m_dir.File("stdout");
    std::string err = m_dir.File("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // O_TRUNC drops the output of an earlier run when the object is started again after Wait.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    m_pid = pid;
    return true;
}

bool Process::Exited()
{
    if (m_pid <= 0)
        return true;
    int status = 0;
    // waitpid returns 0 while the child still runs. Once it returns the pid, the child is reaped
    // and its exit code is gone: a later Wait returns -1 and does not load the output.
    if (waitpid(m_pid, &status, WNOHANG) != m_pid)
        return false;
    m_pid = -1;
    return true;
}

std::string Process::OutputSoFar() const
{
    return ReadFile(m_dir.File("stdout"));
}

int Process::WaitForListening(int timeoutMs, int port)
{
    for (int waited = 0;; waited += 10) {
        const std::string out = OutputSoFar();
        for (size_t at = out.find("listening "); at != std::string::npos;
             at = out.find("listening ", at + 1)) {
            // Accepts the text only at the start of a line that is already finished. Otherwise a
            // half-written "listening 80" could be taken for port 80 when 8080 is on its way.
            if ((at > 0 && out[at - 1] != '\n') || out.find('\n', at) == std::string::npos)
                continue;
            // 10 is the length of "listening " with its space.
            const int said = std::atoi(out.c_str() + at + 10);
            if (said > 0 && (port == 0 || said == port))
                return said;
        }
        if (Exited() || waited >= timeoutMs)
            return 0;
        usleep(10000);
    }
}

int Process::Wait(int timeoutMs)
{
    if (m_pid <= 0)
        return -1;
    int status = 0;
    pid_t done = 0;
    for (int waited = 0; (done = waitpid(m_pid, &status, WNOHANG)) == 0; waited += 10) {
        if (waited >= timeoutMs) {
            // SIGKILL cannot be caught, so the blocking waitpid that follows ends. Setting done to
            // -1 makes the result -1 whatever the status says.
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
            done = -1;
            break;
        }
        usleep(10000);
    }
    m_pid = -1;
    // Read after the child has ended, so the files hold all it wrote, also after a timeout.
    m_output = ReadFile(m_dir.File("stdout"));
    m_errors = ReadFile(m_dir.File("stderr"));
    if (done <= 0 || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int RunProgram(const std::vector<std::string>& argv, std::string* output, std::string* errors, int timeoutMs)
{
    Process process;
    // When the program cannot be started, the caller's strings are left as they were.
    if (!process.Start(argv))
        return -1;
    int rc = process.Wait(timeoutMs);
    if (output)
        *output = process.Output();
    if (errors)
        *errors = process.Errors();
    return rc;
}

}  // namespace kva_test
