#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kva_bench {

// Starts a program with an argument list; its output goes to outFd (-1:
// nowhere). -1 when it did not start.
pid_t Spawn(const std::vector<std::string>& command, int outFd = -1);

// ffmpeg's input and encoder arguments for nSeconds of a camera's stream, the
// container's "-f" to follow. 1080p25 H.264: main profile, no B pictures, a
// key picture every 2 s, 4 Mbit/s.
std::vector<std::string> Camera1080pH264(int nSeconds);
// 4K25 H.265 at 40 Mbit/s, a key picture every 2 s, no B pictures (a camera's main stream).
std::vector<std::string> Camera4KH265(int nSeconds);

// The media file at path, made once by ffmpeg: a file there that is not empty
// is taken as it is. Else its folder is made and the steps run one after the
// other, each "ffmpeg -nostdin -v error -y" with its arguments and killed after
// limitS seconds; the last one's output is path + ".part", appended to its
// arguments, renamed to path once every step exited with 0. An earlier step
// writes a file of the caller's naming, which the caller removes. "" when the
// file could not be made.
std::string MakeMediaOnce(const std::string& path, const std::vector<std::vector<std::string>>& steps,
                          int limitS);

}  // namespace kva_bench
