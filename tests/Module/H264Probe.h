#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "support/H264Depacketizer.h"
#include "support/Process.h"

namespace transittest {

// ffprobe's reading of H.264 RTP payloads joined in order:
// "codec,width,height,frames", or the reason it failed.
inline std::string ProbeH264(const std::vector<std::string>& payloads)
{
    rtsptest::H264Depacketizer depacketizer;
    for (const std::string& p : payloads)
        depacketizer.Add(reinterpret_cast<const uint8_t*>(p.data()), p.size());
    kva_test::TempDir dir;
    const std::string path = dir.File("stream.h264");
    std::ofstream(path, std::ios::binary) << depacketizer.Stream();
    std::string output;
    std::string errors;
    const int rc = kva_test::RunProgram(
        {"ffprobe", "-v", "error", "-f", "h264", "-count_frames", "-select_streams", "v:0", "-show_entries",
         "stream=codec_name,width,height,nb_read_frames", "-of", "csv=p=0", path},
        &output, &errors);
    if (rc != 0)
        return "ffprobe failed: " + errors;
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    return output;
}

}  // namespace transittest
