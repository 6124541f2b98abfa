#pragma once
// FLV tags into frame records: H.264 as Annex B access units with the parameter sets in front of key
// frames, AAC behind an ADTS header, other audio as the tag carries it. Frames are assembled in the
// parser's own buffers; the caller's bytes are never changed.

#include <memory>
#include <vector>

#include "streamparser/CH264ESParser.h"
#include "streamparser/ISPInterfaces.h"
#include "streamparser/SPFormat.h"

struct SPAacConfig {
    int objectType = 0;
    int frequencyIndex = 0;
    int channels = 0;
    bool valid = false;
};

class CFlvStream : public IStreamAnalzyer {
public:
    CFlvStream();
    int Parse(CLogicData* data, IFrameCallBack* sink) override;
    int GetStreamType() const override { return SP_STREAM_FLV; }

    const std::vector<uint8_t>& Sps() const { return m_sps; }
    const std::vector<uint8_t>& Pps() const { return m_pps; }
    SPAacConfig& AacConfig() { return m_aac; }

    static int AacSampleRate(int frequencyIndex);
    static void WriteAdts(const SPAacConfig& config, int frameLength, uint8_t* out);
    static void ReadAacConfig(const uint8_t* asc, SPAacConfig* config);

private:
    enum TagResult { kNeedMore, kNotATag, kTag };
    TagResult ReadTag(CLogicData* data, int pos, SP_FrameInfo* record, bool* emit);
    void ReadVideo(const uint8_t* d, int size, SP_FrameInfo* record, bool* emit);
    void ReadAudio(const uint8_t* d, int size, SP_FrameInfo* record, bool* emit);
    const uint8_t* Keep(const std::vector<uint8_t>& bytes);

    int m_nVideoCounter = 0;
    int m_nAudioCounter = 0;
    SP_FrameInfo m_reference;
    std::vector<uint8_t> m_sps;
    std::vector<uint8_t> m_pps;
    SPAacConfig m_aac;
    std::vector<uint8_t> m_assembly;
    CH264ESParser m_h264;
    std::vector<std::unique_ptr<uint8_t[]>> m_pool;
};

extern const SPFormat g_FLVFormat;
