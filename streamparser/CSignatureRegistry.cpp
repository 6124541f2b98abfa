/*
 * Slides a 32-bit window over the bytes, first byte highest, until it selects a format; that
 * format's factory then makes the parser. DetectStream and DetectBuffer share Test and differ in
 * where the bytes come from and which factory they call. CreateByKey skips the scan and looks the
 * key up directly. The format table is shared by every instance, while the two start-code counters
 * belong to one scan and are cleared as it begins.
 */
#include "streamparser/CSignatureRegistry.h"

#include <algorithm>
#include <map>

#include "streamparser/CLogicData.h"
#include "streamparser/SPFormatTable.h"

namespace {

constexpr uint32_t kVopStart = 0x000001B6;
constexpr uint32_t kOldStart = 0x000001F0;
constexpr uint32_t kAsfKey = 0xA1DCAB8C;
constexpr uint32_t kRawMpeg4Key = 257;
constexpr int kTsPacket = 188;
constexpr uint8_t kAsfFilePropertiesGuid[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                                0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};

struct Registry {
    std::map<uint32_t, const SPFormat*> keys;
    const SPFormat* lowByte = nullptr;
    const SPFormat* tsSync = nullptr;
};

const Registry& TheRegistry()
{
    // Filled once on first use; only read afterwards.
    static const Registry registry = [] {
        Registry r;
        for (const SPFormat* format : SPFormatTable()) {
            if (format->match == SP_MATCH_LOW_BYTE) {
                r.lowByte = format;
            } else if (format->match == SP_MATCH_TS_SYNC) {
                r.tsSync = format;
            } else {
                // emplace keeps the first format listed for a key, so table order decides between
                // duplicates; for the two special kinds above the last one listed wins.
                r.keys.emplace(format->key, format);
            }
        }
        return r;
    }();
    return registry;
}

}  // namespace

CSignatureRegistry::CSignatureRegistry(int mode, int option) : m_nMode(mode), m_nOption(option)
{
    // Builds the shared table now rather than in the middle of the first scan.
    TheRegistry();
}

const SPFormat* CSignatureRegistry::Find(uint32_t key)
{
    const auto& keys = TheRegistry().keys;
    auto it = keys.find(key);
    return it == keys.end() ? nullptr : it->second;
}

const SPFormat* CSignatureRegistry::Test(uint32_t window, int p, int length, const uint8_t* bytes,
                                         const CLogicData* data)
{
    // Reads from the plain buffer when there is one, otherwise from data, so a caller must pass
    // one of the two.
    auto byteAt = [&](int pos) { return bytes != nullptr ? bytes[pos] : data->GetByte(pos); };
    if (const SPFormat* format = Find(window)) {
        if (window == kVopStart) {
            // One such code isn't enough: the first only counts and the scan goes on, and the
            // second selects the format.
            return ++m_nVopCount == 2 ? format : nullptr;
        }
        if (window == kOldStart) {
            return ++m_nOldCount == 2 ? format : nullptr;
        }
        return format;
    }
    const Registry& registry = TheRegistry();
    if (registry.lowByte != nullptr && (window & 0xFFFFFF00u) == (registry.lowByte->key & 0xFFFFFF00u)) {
        return registry.lowByte;
    }
    if (registry.tsSync != nullptr && (window >> 24) == (registry.tsSync->key >> 24)) {
        // The byte at p must come back 188, 376 and 564 bytes later. The last of these also needs
        // a byte after it, so with p = 0 at least 566 bytes are required; with fewer the candidate
        // is refused and the scan moves on.
        for (int k = 1; k <= 3; ++k) {
            int at = p + k * kTsPacket;
            if (at >= length - 1 || byteAt(at) != (registry.tsSync->key >> 24)) {
                return nullptr;
            }
        }
        return registry.tsSync;
    }
    return nullptr;
}

bool CSignatureRegistry::DetectStream(CLogicData* data, IStreamAnalzyer** out)
{
    if (data == nullptr || out == nullptr) {
        return false;
    }
    *out = nullptr;
    m_nVopCount = 0;
    m_nOldCount = 0;
    int length = data->GetSize();
    // Until four bytes are in, the top byte is still 0xFF and can't pass for the 0x47 of a
    // transport packet, so that test never starts from a negative p.
    uint32_t window = 0xFFFFFFFFu;
    for (int i = 0; i < length; ++i) {
        window = (window << 8) | data->GetByte(i);
        if (const SPFormat* format = Test(window, i - 3, length, nullptr, data)) {
            *out = format->makeStream != nullptr ? format->makeStream(m_nOption) : nullptr;
            return true;
        }
    }
    return false;
}

bool CSignatureRegistry::DetectBuffer(const uint8_t* bytes, int length, IFileAnalzyer** out)
{
    if (bytes == nullptr || out == nullptr) {
        return false;
    }
    *out = nullptr;
    m_nVopCount = 0;
    m_nOldCount = 0;
    uint32_t window = 0xFFFFFFFFu;
    for (int i = 0; i < length; ++i) {
        // Bytes 00 00 01 B6 at offsets 10 to 13 make 0x000001B6 when i is 13, hence p = 10.
        window = (window << 8) | bytes[i];
        int p = i - 3;
        const SPFormat* format = nullptr;
        if (window == kAsfKey && p >= 0 && length - p >= 16 &&
            std::equal(bytes + p, bytes + p + 16, kAsfFilePropertiesGuid)) {
            format = Find(kAsfKey);
        }
        if (format == nullptr) {
            format = Test(window, p, length, bytes, nullptr);
        }
        if (format != nullptr) {
            *out = format->makeFile != nullptr ? format->makeFile(m_nOption) : nullptr;
            return true;
        }
    }
    return false;
}

bool CSignatureRegistry::CreateByKey(uint32_t key, IStreamAnalzyer** stream, IFileAnalzyer** file)
{
    const SPFormat* format = Find(key);
    // Key 257 falls back to the 0x000001B6 format only when the table has no entry of its own for
    // it.
    if (format == nullptr && key == kRawMpeg4Key) {
        format = Find(kVopStart);
    }
    if (format == nullptr) {
        return false;
    }
    // Only the pointer of the current mode is written; the other is left as the caller had it, as
    // both are when the key is unknown.
    if (m_nMode == SP_DETECT_STREAM) {
        if (stream != nullptr) {
            *stream = format->makeStream != nullptr ? format->makeStream(m_nOption) : nullptr;
        }
    } else if (file != nullptr) {
        *file = format->makeFile != nullptr ? format->makeFile(m_nOption) : nullptr;
    }
    return true;
}
