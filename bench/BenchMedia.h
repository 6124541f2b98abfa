#pragma once

#include <string>
#include <vector>

namespace kva_bench {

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
