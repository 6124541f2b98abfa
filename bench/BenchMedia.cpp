/*
 * Makes the benchmarks' media files by running ffmpeg as a child process. The camera functions
 * only build argument lists; MakeMediaOnce passes such lists to RunFfmpeg step by step, and
 * RunFfmpeg starts each through Spawn and waits under a time limit. Output grows under a temporary
 * name and gets its final one by a rename after success, so a later call can take a file that is
 * not empty as finished.
 */
#include "bench/BenchMedia.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

extern char** environ;

namespace kva_bench {

namespace {

// One ffmpeg run with its output to nowhere; true when it exited with 0 within limitS seconds.
bool RunFfmpeg(const std::vector<std::string>& args, int limitS)
{
    std::vector<std::string> command = {"ffmpeg", "-nostdin", "-v", "error", "-y"};
    command.insert(command.end(), args.begin(), args.end());
    const pid_t pid = Spawn(command);
    if (pid < 0)
        return false;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    // Uses the locals by reference, so it has to be joined before they go. The predicate also
    // covers a child that ends before this thread starts waiting.
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!done.wait_for(lock, std::chrono::seconds(limitS), [&] { return finished; }))
            kill(pid, SIGKILL);  // not yet reaped: still ours
    });
    int status = 0;
    // A child killed by the watchdog did not exit by itself, so WIFEXITED is false and the timeout
    // counts as failure.
    const bool ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        finished = true;
    }
    done.notify_one();
    watchdog.join();
    return ok;
}

}  // namespace

pid_t Spawn(const std::vector<std::string>& command, int outFd)
{
    std::vector<char*> argv;
    // The pointers lead into command's own strings, which must stay unchanged until the spawn
    // returns. command needs at least the program's name.
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // Returns an error number rather than setting errno, so only 0 means started. The caller has
    // to reap the child.
    const int r = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return r == 0 ? pid : -1;
}

std::vector<std::string> Camera1080pH264(int nSeconds)
{
    return {"-f",         "lavfi",
            "-i",         "testsrc2=size=1920x1080:rate=25:duration=" + std::to_string(nSeconds),
            "-c:v",       "libx264",
            "-preset",    "veryfast",
            "-profile:v", "main",
            "-bf",        "0",
            "-g",         "50",
            "-b:v",       "4M",
            "-maxrate",   "4M",
            "-bufsize",   "4M",
            "-pix_fmt",   "yuv420p"};
}

std::vector<std::string> Camera4KH265(int nSeconds)
{
    return {
        "-f",
        "lavfi",
        "-i",
        "testsrc2=size=3840x2160:rate=25:duration=" + std::to_string(nSeconds),
        "-c:v",
        "libx265",
        "-preset",
        "ultrafast",
        "-pix_fmt",
        "yuv420p",
        "-b:v",
        "40M",
        "-x265-params",
        "keyint=50:min-keyint=50:scenecut=0:bframes=0:vbv-maxrate=40000:vbv-bufsize=40000:log-level=none"};
}

std::string MakeMediaOnce(const std::string& path, const std::vector<std::vector<std::string>>& steps,
                          int limitS)
{
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && st.st_size > 0)
        return path;
    const std::string::size_type slash = path.rfind('/');
    // For "media/a.ts" this makes "media", one level only; "/a.ts" needs no folder. A failed mkdir
    // is ignored, as the folder usually exists.
    if (slash != std::string::npos && slash > 0)
        mkdir(path.substr(0, slash).c_str(), 0755);
    const std::string tmp = path + ".part";
    bool made = !steps.empty();
    for (size_t i = 0; made && i < steps.size(); ++i) {
        std::vector<std::string> args = steps[i];
        // With two steps, only the second gets the temporary path.
        if (i + 1 == steps.size())
            args.push_back(tmp);
        made = RunFfmpeg(args, limitS);
    }
    if (!made || std::rename(tmp.c_str(), path.c_str()) != 0)
        return "";
    return path;
}

}  // namespace kva_bench
