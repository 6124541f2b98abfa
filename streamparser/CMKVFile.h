#pragma once
// Matroska files: the EBML header, the Segment's track list and one record per frame of every
// Cluster (SimpleBlock and Block, all three lacings); frames are handed out ready to decode.

#include <atomic>
#include <map>
#include <vector>

#include "streamparser/CMKVEbml.h"
#include "streamparser/CMPEG4ESParser.h"
#include "streamparser/CSFMutex.h"
#include "streamparser/IFileAnalzyer.h"
#include "streamparser/SPFormat.h"

class CMKVFile : public IFileAnalzyer {
public:
    ~CMKVFile() override;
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
    struct BlockEntry {
        uint8_t track;
        uint32_t size;
        uint64_t offset;  // from the first byte of the Cluster body
    };
    struct FrameRef {
        int track;
        int size;
    };
    int64_t FindEbmlHeader(IFileManipulate* f);
    // Reads the header body of size bytes at body into m_ebmlHeader.
    void ReadEbmlHeader(IFileManipulate* f, int64_t body, uint64_t size);
    bool ReadHead(IFileManipulate* f, int64_t at, uint32_t* id, int* idLength, uint64_t* size,
                  int* sizeLength);
    int64_t ReadTracks(IFileManipulate* f, int64_t at);
    int64_t ReadCluster(IFileManipulate* f, int64_t at);
    void SplitBlock(const uint8_t* block, size_t n, uint64_t offset, std::vector<BlockEntry>* out);
    void MakeFrameRecord(const BlockEntry& e, int64_t position, const uint8_t* bytes);
    std::vector<uint8_t> CodecHeader(const MKVTrackInfo& track);
    const MKVTrackInfo* FindTrack(int number) const;
    // Length prefixes to start codes in place; the type of the frame's first slice or parameter set.
    static int ConvertH264(std::vector<uint8_t>* frame);

    IIndexCallBack* m_pSink = nullptr;
    std::atomic<int64_t> m_nFileSize{0};
    std::atomic<int> m_nProgress{0};
    std::atomic<bool> m_bStop{false};
    bool m_bTracksRead = false;
    int m_nVideoCount = 0;
    int m_nAudioCount = 0;
    int64_t m_nSegmentData = 0;
    int64_t m_nTracksAt = 0;
    std::vector<MKVSeekEntry> m_seeks;
    CMKVEbmlHeader m_ebmlHeader;
    CMKVTrackObject m_trackObject;
    std::map<int, std::vector<uint8_t>> m_codecPrivate;
    std::map<int64_t, FrameRef> m_frames;
    std::vector<uint8_t> m_output;
    std::vector<uint8_t> m_readOutput;
    CMPEG4ESParser m_mpeg4;
    CSFMutex m_mutex;
    CSPSmartPtr m_own;
};

extern const SPFormat g_MKVFormat;
