#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Alarm records of the SDK as the alarm server sends them in query answers:
// fixed images, little-endian, every field at its own byte offset. Read and
// Write go through those offsets, never through the compiler's layout; every
// text field read from an image gets a zero in its last byte, so a peer's
// unterminated text can never run past its field.
namespace RWSdk {

struct AlarmInfo {
    static constexpr size_t kSize = 4776;

    int32_t m_nType = 0;          // 0
    int32_t m_nState = 1;         // 4: 1 occurred, 2 disappeared
    char m_szText8[64] = {};      // 8
    int32_t m_nValue72 = 0;       // 72
    int32_t m_nValue76 = 0;       // 76
    uint32_t m_nTime = 0;         // 80: seconds since 1970
    int32_t m_nValue84 = 0;       // 84
    uint8_t m_byValue88 = 0;      // 88, then 3 bytes of padding
    int32_t m_nValue92 = 0;       // 92
    char m_szMessage[4096] = {};  // 96
    char m_szText4192[256] = {};  // 4192
    int32_t m_nValue4448 = 1;     // 4448
    int32_t m_nLevel = 16;        // 4452: level n is the bit 2^n
    char m_szChannelId[64] = {};  // 4456
    char m_szText4520[256] = {};  // 4520

    // image holds kSize bytes.
    void Read(const uint8_t* image);
    void Write(uint8_t* image) const;
};

struct AlarmInfoEx {
    static constexpr size_t kSize = 4544;

    uint8_t m_abyBlock0[16] = {};     // 0
    char m_szText16[64] = {};         // 16
    char m_szText80[64] = {};         // 80
    int32_t m_nType = 0;              // 144
    uint32_t m_nTime = 0;             // 148
    char m_szMessage[4096] = {};      // 152
    int32_t m_nValue4248 = 0;         // 4248
    int32_t m_nValue4252 = 0;         // 4252
    int32_t m_nValue4256 = 0;         // 4256
    char m_szText4260[64] = {};       // 4260
    int32_t m_nState = 0;             // 4324
    int32_t m_nValue4328 = 0;         // 4328
    char m_szText4332[64] = {};       // 4332
    char m_szChannelId[64] = {};      // 4396
    int32_t m_nLevel = 0;             // 4460
    char m_szText4464[64] = {};       // 4464
    uint8_t m_abyBlock4528[16] = {};  // 4528

    void Read(const uint8_t* image);
    void Write(uint8_t* image) const;
};

// The record of "cuQueryAlarmEx" answers: an AlarmInfo image followed by two
// picture path texts and 14 zero bytes.
struct AlarmPicInfo : AlarmInfo {
    static constexpr size_t kSize = 5096;

    char m_szText4776[256] = {};  // 4776
    char m_szText5032[50] = {};   // 5032, then 14 zero bytes

    void Read(const uint8_t* image);
    void Write(uint8_t* image) const;

    // A fresh record over which the first min(length, kSize) bytes of a
    // received record are laid, the rest keeping its defaults.
    static AlarmPicInfo FromRecord(const void* bytes, size_t length);
};

// Types 201 to 299 are answered with AlarmInfoEx records, all others with
// AlarmInfo records.
bool IsAlarmInfoExType(uint32_t type);

// The records of a "cuQueryAlarm" answer body: as many whole records as the
// length holds (a remainder is ignored, no bytes give no records). Returns
// the number of records appended to list, or -1 when body is null while
// length is not 0.
int32_t ReadAlarmInfoList(const void* body, size_t length, std::vector<AlarmInfo>& list);
int32_t ReadAlarmInfoExList(const void* body, size_t length, std::vector<AlarmInfoEx>& list);

// The body a server answers with: the images one after the other.
std::vector<uint8_t> WriteAlarmInfoList(const std::vector<AlarmInfo>& list);
std::vector<uint8_t> WriteAlarmInfoExList(const std::vector<AlarmInfoEx>& list);

}  // namespace RWSdk
