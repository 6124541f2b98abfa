#pragma once
// ISO base media (MP4) files: the movie box's sample tables of one video and one audio track become
// frame records in file order; samples are handed out as elementary-stream access units (H.264 in
// start-code form with the parameter sets in front of key frames, MPEG-4 Visual key frames behind
// their configuration, AAC behind an ADTS header).

#include <atomic>
#include <map>
#include <vector>

#include "streamparser/CSFMutex.h"
#include "streamparser/IFileAnalzyer.h"
#include "streamparser/SPFormat.h"

// One track of the movie box: its media header and sample table.
struct CMP4Track {
    int kind = -1;  // 0 video, 1 audio
    int codec = 0;  // 1 mp4v, 2 avc1/avc2, 26 mp4a
    uint32_t timescale = 0;
    int width = 0;
    int height = 0;
    int channels = 0;
    int sampleBits = 0;
    int sampleRate = 0;
    std::vector<uint8_t> decoderConfig;
    std::vector<uint8_t> sps;
    std::vector<uint8_t> pps;
    std::vector<std::pair<uint32_t, uint32_t>> stts;
    std::vector<uint32_t> stss;
    bool hasStss = false;
    struct Stsc {
        uint32_t firstChunk;
        uint32_t samplesPerChunk;
    };
    std::vector<Stsc> stsc;
    uint32_t constantSize = 0;
    std::vector<uint32_t> sizes;
    std::vector<uint64_t> chunks;
};

class CMP4File : public IFileAnalzyer {
public:
    CMP4File();
    ~CMP4File() override;
    int Index(CSPSmartPtr* file, IIndexCallBack* sink) override;
    int IndexRange(CSPSmartPtr* /*file*/, IIndexCallBack* /*sink*/, int64_t /*start*/,
                   int64_t /*length*/) override
    {
        return SP_OK;
    }
    int GetProgress(int* percent) override;
    int ReadFrame(const SP_IndexEntry* entry, SP_FrameInfo* record) override;
    void Stop() override { m_bStop = true; }

private:
    struct Frame {
        SP_IndexEntry entry;
        SP_FrameInfo record;
        int32_t sampleSize;
    };
    int FindMovie(IFileManipulate* file, int64_t* moovAt, uint64_t* moovSize);
    // The position of the first top-level type at or after from; -1 for none.
    int64_t NextTopLevelType(IFileManipulate* file, int64_t from, int64_t fileSize);
    void AddTrackFrames(const CMP4Track& track, std::vector<Frame>* frames);
    int ReadSample(const SP_IndexEntry& entry, int sampleSize, SP_FrameInfo* record,
                   std::vector<uint8_t>* buffer);

    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_nDelivered{0};
    std::atomic<int> m_nFrameCount{0};
    bool m_bDeliverData = true;
    CSFMutex m_readerMutex;
    CSPSmartPtr m_reader;
    std::vector<uint8_t> m_indexBuffer;
    std::vector<uint8_t> m_readBuffer;
    CMP4Track m_video;
    CMP4Track m_audio;
    std::vector<Frame> m_frames;
};

extern const SPFormat g_MP4Format;
