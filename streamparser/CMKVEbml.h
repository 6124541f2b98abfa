#pragma once
// EBML elements, the Matroska track list and the codec headers built from CodecPrivate.

#include <cstddef>
#include <cstdint>
#include <vector>

struct MKVTrackInfo {
    uint8_t number = 0;
    uint8_t kind = 0;  // 0 none, 1 video, 2 audio
    uint8_t codec = 0;
    uint32_t pixelHeight = 0;
    uint32_t pixelWidth = 0;
    double sampleRate = 0;
    uint32_t channels = 0;
    uint32_t bitsPerSample = 0;
    uint32_t codecPrivateLength = 0;
    uint64_t codecPrivateOffset = 0;  // from the first byte of the Tracks element
};

struct MKVSeekEntry {
    uint32_t seekId;
    uint32_t seekPosition;
};

struct SPAacConfigBits {
    int objectType = 0;
    int frequencyIndex = 0;
    int channels = 0;
};

// What is kept of the EBML header: its DocType (matroska, webm, ...), which
// decides nothing but is read like the other readers read it.
class CMKVEbmlHeader {
public:
    virtual ~CMKVEbmlHeader() = default;
    // Walks the header's body; a DocType longer than the field is cut.
    void ReadHeaderChildren(const uint8_t* body, uint64_t size);
    const char* DocType() const { return m_szDocType; }

private:
    char m_szDocType[10] = {};
};

// The track list of a Tracks element, in file order.
class CMKVTrackObject {
public:
    virtual ~CMKVTrackObject() = default;
    // Reads every TrackEntry of the Tracks element at the start of p: 0, 3
    // when it is not Tracks (nothing read), 13 when memory runs out.
    int ReadTrackEntries(const uint8_t* p, size_t n);
    const std::vector<MKVTrackInfo>& Tracks() const { return m_tracks; }

private:
    std::vector<MKVTrackInfo> m_tracks;
};

// The element ID at p with its length marker kept; 0 when it does not fit in n bytes or has no marker.
uint32_t MKVReadElementId(const uint8_t* p, size_t n, int* length);
// An unsigned variable-length number; its length, or 0 when it does not fit or has no marker.
int MKVReadVint(const uint8_t* p, size_t n, uint64_t* value);
int MKVReadSignedVint(const uint8_t* p, size_t n, int64_t* value);
// The codec code of a CodecID of `n` bytes.
int MKVCodecCode(const uint8_t* id, size_t n);
// The track entries of the Tracks element at the start of `p`; 3 when it is not Tracks.
int MKVReadTrackEntries(const uint8_t* p, size_t n, std::vector<MKVTrackInfo>* tracks);
// The entries of one SeekHead body.
void MKVReadSeekEntries(const uint8_t* body, size_t n, std::vector<MKVSeekEntry>* entries);
// 00 00 00 01 SPS 00 00 00 01 PPS from an AVCDecoderConfigurationRecord, shortened when it is short.
std::vector<uint8_t> MKVAvcHeader(const uint8_t* p, size_t n);
SPAacConfigBits MKVAacConfig(const uint8_t* p, size_t n);
void MKVWriteAdts(const SPAacConfigBits& config, int frameSize, uint8_t* out);
