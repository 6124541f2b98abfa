/*
 * Keeps the process-wide table of demuxers and picks one for a stream or file by asking each entry
 * to score the first bytes. A mutex guards the table for registration and lookup alike.
 */
#include "player/ZepSource.h"

#include <cstdio>
#include <mutex>

#include "ffmpeg/FFmpegLib.h"
#include "player/ZepZravSource.h"

namespace zep {

namespace {

std::mutex g_tableMutex;
// Built on first use, with the two built-in sources ahead of registered ones.
std::vector<const SourceDescriptor*>& Table()
{
    static std::vector<const SourceDescriptor*> table{&g_ffmpegSource, &g_zravSource};
    return table;
}

}  // namespace

Packet::~Packet()
{
    zff::FF().av_packet_free(&pPacket);
}

int RegisterSource(const SourceDescriptor* descriptor)
{
    // Probe and open come in pairs: a descriptor may leave out streams or files, but not half of
    // either.
    if (descriptor == nullptr || descriptor->szName == nullptr ||
        (descriptor->ProbeStream == nullptr) != (descriptor->OpenStream == nullptr) ||
        (descriptor->ProbeFile == nullptr) != (descriptor->OpenFile == nullptr)) {
        return -1;
    }
    std::lock_guard<std::mutex> lock(g_tableMutex);
    for (const SourceDescriptor* d : Table()) {
        if (d == descriptor) {
            return -1;
        }
    }
    Table().push_back(descriptor);
    return 0;
}

const SourceDescriptor* FindStreamSource(int providerType, const uint8_t* head, int size)
{
    std::lock_guard<std::mutex> lock(g_tableMutex);
    const SourceDescriptor* best = nullptr;
    int bestScore = 0;
    for (const SourceDescriptor* d : Table()) {
        int score = d->ProbeStream != nullptr ? d->ProbeStream(providerType, head, size) : 0;
        // Strictly greater: zero never wins and a tie goes to the earlier entry, so scores 1, 50,
        // 50 pick the second. Probes run under the lock and must not call back into the table.
        if (score > bestScore) {
            best = d;
            bestScore = score;
        }
    }
    return best;
}

const SourceDescriptor* FindFileSource(const char* path)
{
    if (path == nullptr) {
        return nullptr;
    }
    uint8_t head[4096];
    int size = 0;
    if (FILE* f = std::fopen(path, "rb")) {
        // A file shorter than the buffer, even an empty one, is still probed with the bytes it
        // has.
        size = int(std::fread(head, 1, sizeof head, f));
        std::fclose(f);
    } else {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(g_tableMutex);
    const SourceDescriptor* best = nullptr;
    int bestScore = 0;
    for (const SourceDescriptor* d : Table()) {
        int score = d->ProbeFile != nullptr ? d->ProbeFile(path, head, size) : 0;
        if (score > bestScore) {
            best = d;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace zep
