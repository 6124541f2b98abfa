#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kva_test {

// Full path of a program on PATH, or "" when it is not installed (a test then
// calls GTEST_SKIP).
std::string FindProgram(const std::string& name);

// A directory under $TMPDIR (or /tmp) removed with its files on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A child program started with an argument list (never a shell), its output
// and errors collected in files so that neither pipe can fill up.
class Process {
public:
    Process() = default;
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // argv[0] is looked up on PATH. False when it cannot be started.
    bool Start(const std::vector<std::string>& argv);
    // Exit code, or -1 when it was killed after `timeoutMs` or by a signal.
    int Wait(int timeoutMs);
    // True once the program has ended (it is reaped then), without waiting.
    bool Exited();
    const std::string& Output() const { return m_output; }
    // What the program has written to its output so far, while it runs.
    std::string OutputSoFar() const;
    const std::string& Errors() const { return m_errors; }
    // The port a server says it listens on, in a whole output line "listening PORT" (a
    // server given port 0 names the one it took); with `port` set, only that one counts.
    // 0 once the program has ended or after timeoutMs.
    int WaitForListening(int timeoutMs, int port = 0);
    // -1 before Start.
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    TempDir m_dir;
    std::string m_output;
    std::string m_errors;
};

// Runs a program to its end; returns its exit code (-1 on failure or timeout).
int RunProgram(const std::vector<std::string>& argv, std::string* output, std::string* errors = nullptr,
               int timeoutMs = 60000);

}  // namespace kva_test
