#pragma once

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace kva_test {

// The names in a folder, "." and ".." left out.
inline std::vector<std::string> FolderNames(const std::string& dir)
{
    std::vector<std::string> names;
    DIR* d = opendir(dir.c_str());
    while (dirent* e = d ? readdir(d) : nullptr) {
        const std::string name = e->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    if (d)
        closedir(d);
    return names;
}

inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Kills a writer at random points: a child runs write(i) for i = 0, 1, ...
// until it is SIGKILLed; then check() runs in this process. Returns how many
// of the rounds found more than wanted names in folder afterwards (a
// temporary the kill left), so a test can tell its kills fell inside writes.
inline int KillWriterAtRandom(int rounds, const std::string& folder, size_t wanted,
                              const std::function<void(int)>& write, const std::function<void(int)>& check)
{
    std::mt19937 random(99);
    int leftBehind = 0;
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            for (int i = 0;; ++i)
                write(i);
        }
        if (child < 0)
            return -1;
        usleep(500 + random() % 30000);  // a random point of the child's writing
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        if (FolderNames(folder).size() > wanted)
            ++leftBehind;
        check(round);
    }
    return leftBehind;
}

// Runs body in a new process (a new run of the program) and waits for it;
// true when it ended with 0.
inline bool InNewProcess(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace kva_test
