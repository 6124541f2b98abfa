/*
 * Moves PCM samples between memory and RIFF WAVE files. The reader walks the chunks until it
 * reaches "data", then hands out whole frames while m_nLeft counts down the bytes still to come.
 * The writer puts down a header with a data size of zero, appends samples, and rewrites the header
 * in Close once m_nBytes is final. In both classes a null m_pFile means closed, and Open first
 * closes whatever was open before.
 */
#include "audio/WavFile.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace zaudio {

namespace {

uint32_t ReadLe32(const uint8_t* p)
{
    // Each byte is widened before its shift; left as an int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t ReadLe16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

void PutLe32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = uint8_t(v >> (8 * i));
    }
}

void PutLe16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

// RIFF sizes are 32-bit; a longer recording keeps the largest value they hold.
uint32_t ClampRiff(uint64_t v)
{
    return v > 0xFFFFFFF0u ? 0xFFFFFFF0u : uint32_t(v);
}

// Fills exactly 44 bytes. The RIFF size leaves out its own 8-byte prefix, hence 44 - 8 = 36 on top
// of the samples. At 44100 Hz, 16-bit stereo, a frame is 4 bytes and the byte rate 176400.
void BuildHeader(uint8_t* h, const AudioFormat& f, uint64_t dataBytes)
{
    std::memcpy(h, "RIFF", 4);
    PutLe32(h + 4, ClampRiff(dataBytes + 36));
    std::memcpy(h + 8, "WAVEfmt ", 8);
    PutLe32(h + 16, 16);
    PutLe16(h + 20, 1);
    PutLe16(h + 22, uint16_t(f.nChannels));
    PutLe32(h + 24, uint32_t(f.nSampleRate));
    PutLe32(h + 28, uint32_t(f.nSampleRate * f.BytesPerFrame()));
    PutLe16(h + 32, uint16_t(f.BytesPerFrame()));
    PutLe16(h + 34, uint16_t(f.nBitsPerSample));
    std::memcpy(h + 36, "data", 4);
    PutLe32(h + 40, ClampRiff(dataBytes));
}

}  // namespace

bool AudioFormat::IsValid() const
{
    return nSampleRate >= 1000 && nSampleRate <= 192000 && nChannels >= 1 && nChannels <= 8 &&
           (nBitsPerSample == 8 || nBitsPerSample == 16);
}

CWavReader::~CWavReader()
{
    Close();
}

int CWavReader::Open(const std::string& path)
{
    Close();
    m_pFile = std::fopen(path.c_str(), "rb");
    if (m_pFile == nullptr) {
        return -1;
    }
    uint8_t riff[12];
    if (std::fread(riff, 1, 12, m_pFile) != 12 || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        Close();
        return -2;
    }
    bool haveFormat = false;
    for (;;) {
        uint8_t chunk[8];
        if (std::fread(chunk, 1, 8, m_pFile) != 8) {
            Close();
            return -2;
        }
        uint32_t size = ReadLe32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below end at byte 16, so a shorter chunk cannot hold them; the upper
            // bound keeps a corrupt size from causing a huge allocation.
            if (size < 16 || size > 4096) {
                Close();
                return -2;
            }
            std::vector<uint8_t> fmt(size);
            if (std::fread(fmt.data(), 1, size, m_pFile) != size) {
                Close();
                return -2;
            }
            uint16_t tag = ReadLe16(fmt.data());
            m_format.nChannels = ReadLe16(fmt.data() + 2);
            m_format.nSampleRate = int(ReadLe32(fmt.data() + 4));
            m_format.nBitsPerSample = ReadLe16(fmt.data() + 14);
            // WAVE_FORMAT_EXTENSIBLE carries PCM too; its sub-format is not checked further.
            if ((tag != 1 && tag != 0xFFFE) || !m_format.IsValid()) {
                Close();
                return -2;
            }
            haveFormat = true;
            // Chunks are padded to an even length, and the size does not count the pad byte.
            if (size & 1) {
                std::fseek(m_pFile, 1, SEEK_CUR);
            }
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                Close();
                return -2;
            }
            // A partial frame at the end is dropped: with 4-byte frames, a size of 1002 leaves
            // 1000. The file now stands at the first sample, where Read goes on.
            m_nLeft = size - size % uint32_t(m_format.BytesPerFrame());
            return 0;
        } else if (std::fseek(m_pFile, long(size) + (size & 1), SEEK_CUR) != 0) {
            Close();
            return -2;
        }
    }
}

int CWavReader::Read(uint8_t* data, int bytes)
{
    if (m_pFile == nullptr || bytes <= 0) {
        return 0;
    }
    uint32_t want = uint32_t(bytes) - uint32_t(bytes) % uint32_t(m_format.BytesPerFrame());
    if (want > m_nLeft) {
        want = m_nLeft;
    }
    size_t got = std::fread(data, 1, want, m_pFile);
    got -= got % size_t(m_format.BytesPerFrame());
    // A short read means the file ends before its declared size. The whole frames that arrived are
    // still returned, and the next call reports the end.
    m_nLeft = got < want ? 0 : m_nLeft - uint32_t(got);
    return int(got);
}

void CWavReader::Close()
{
    if (m_pFile != nullptr) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
    m_nLeft = 0;
}

CWavWriter::~CWavWriter()
{
    Close();
}

int CWavWriter::Open(const std::string& path, const AudioFormat& format)
{
    Close();
    if (!format.IsValid()) {
        return -1;
    }
    m_strPath = path;
    m_format = format;
    m_nBytes = 0;
    m_bFailed = false;
    m_pFile = std::fopen((path + ".part").c_str(), "wb");
    if (m_pFile == nullptr) {
        return -1;
    }
    uint8_t header[44];
    BuildHeader(header, m_format, 0);
    // A failed header write does not fail Open; the flag makes Close discard the part file and
    // return -1.
    if (std::fwrite(header, 1, sizeof header, m_pFile) != sizeof header) {
        m_bFailed = true;
    }
    return 0;
}

int CWavWriter::Write(const uint8_t* data, int bytes)
{
    if (m_pFile == nullptr || bytes < 0) {
        return -1;
    }
    if (std::fwrite(data, 1, size_t(bytes), m_pFile) != size_t(bytes)) {
        m_bFailed = true;
        return -1;
    }
    m_nBytes += uint64_t(bytes);
    return bytes;
}

int CWavWriter::Close()
{
    if (m_pFile == nullptr) {
        return 0;
    }
    uint8_t header[44];
    BuildHeader(header, m_format, m_nBytes);
    if (std::fseek(m_pFile, 0, SEEK_SET) != 0 ||
        std::fwrite(header, 1, sizeof header, m_pFile) != sizeof header) {
        m_bFailed = true;
    }
    // Buffered bytes may reach the disk only here, so this result counts too, and the rename has
    // to wait for it.
    if (std::fclose(m_pFile) != 0) {
        m_bFailed = true;
    }
    m_pFile = nullptr;
    std::string part = m_strPath + ".part";
    if (m_bFailed || std::rename(part.c_str(), m_strPath.c_str()) != 0) {
        std::remove(part.c_str());
        return -1;
    }
    return 0;
}

}  // namespace zaudio
