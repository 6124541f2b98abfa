/*
 * Reads test media and asks ffprobe, through a shell command, what packets and video properties a
 * file has. The output is split into lines and then into comma-separated fields, which are picked
 * by position, so the order of the fields matters to the structs filled from them. When a command
 * prints nothing, the caller gets an empty list or zeros, not an error.
 */
#pragma once
// The ffmpeg-made media of the stream parser suites and what ffprobe says of them.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

inline std::string SPMediaPath(const std::string& name)
{
    return std::string(KVA_SP_MEDIA_DIR) + "/" + name;
}

inline std::vector<uint8_t> ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs a command and gives its standard output line by line.
inline std::vector<std::string> RunLines(const std::string& command)
{
    std::vector<std::string> lines;
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) {
        return lines;
    }
    char buffer[4096];
    std::string pending;
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), p)) > 0) {
        // All output is gathered before it is split, so a line that crosses the edge of the
        // 4096-byte buffer stays whole.
        pending.append(buffer, n);
    }
    pclose(p);
    std::istringstream all(pending);
    std::string line;
    while (std::getline(all, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

inline std::vector<std::string> SplitCsv(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) {
        fields.push_back(field);
    }
    // getline gives no field after a final comma, so it is added here: "1,2," makes three fields,
    // the last one empty.
    if (!line.empty() && line.back() == ',') {
        fields.push_back("");
    }
    return fields;
}

struct ProbePacket {
    std::string codecType;  // "video" or "audio"
    int64_t pts = 0;
    int64_t dts = 0;
    int64_t size = 0;
    int64_t pos = -1;
    bool key = false;
};

// Every packet ffprobe reads from the file, in file order.
inline std::vector<ProbePacket> ProbePackets(const std::string& path)
{
    std::vector<ProbePacket> packets;
    auto lines = RunLines(
        "ffprobe -v error -show_entries packet=codec_type,pts,dts,size,pos,flags -of csv=p=0 '" + path + "'");
    for (const auto& line : lines) {
        auto f = SplitCsv(line);
        if (f.size() < 6) {
            continue;
        }
        ProbePacket p;
        p.codecType = f[0];
        // INT64_MIN stands for a missing time, because zero and negative values can be real time
        // stamps. A missing position becomes -1 below.
        p.pts = f[1] == "N/A" || f[1].empty() ? INT64_MIN : std::stoll(f[1]);
        p.dts = f[2] == "N/A" || f[2].empty() ? INT64_MIN : std::stoll(f[2]);
        p.size = std::stoll(f[3]);
        p.pos = f[4] == "N/A" || f[4].empty() ? -1 : std::stoll(f[4]);
        p.key = f[5].find('K') != std::string::npos;
        packets.push_back(p);
    }
    return packets;
}

struct ProbeVideo {
    int width = 0;
    int height = 0;
    double fps = 0;
};

inline ProbeVideo ProbeVideoStream(const std::string& path)
{
    ProbeVideo v;
    auto lines = RunLines(
        "ffprobe -v error -select_streams v:0 -show_entries stream=width,height,r_frame_rate "
        "-of csv=p=0 '" +
        path + "'");
    if (!lines.empty()) {
        auto f = SplitCsv(lines[0]);
        if (f.size() >= 3) {
            v.width = std::stoi(f[0]);
            v.height = std::stoi(f[1]);
            // The rate comes as a fraction: "30000/1001" gives about 29.97. Without a slash the
            // whole text is the numerator and the denominator is 1, and "0/0" gives 0 instead of a
            // division by zero.
            size_t slash = f[2].find('/');
            double num = std::stod(f[2].substr(0, slash));
            double den = slash == std::string::npos ? 1 : std::stod(f[2].substr(slash + 1));
            v.fps = den != 0 ? num / den : 0;
        }
    }
    return v;
}
