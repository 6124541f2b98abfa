#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rtsptest {

// Joins H.264 RTP payloads (single NAL units, STAP-A, FU-A) into an Annex-B
// byte stream, in the order given. A fragmented unit whose start was not
// seen is dropped.
class H264Depacketizer {
public:
    // Returns false for a payload it cannot read.
    bool Add(const uint8_t* payload, size_t length)
    {
        if (length < 1)
            return false;
        uint8_t type = payload[0] & 0x1f;
        if (type >= 1 && type <= 23) {
            Start();
            m_stream.append(reinterpret_cast<const char*>(payload), length);
            ++m_nUnits;
            return true;
        }
        if (type == 24) {  // STAP-A: 16-bit size, unit, ...
            size_t at = 1;
            while (at + 2 <= length) {
                size_t unit = (static_cast<size_t>(payload[at]) << 8) | payload[at + 1];
                at += 2;
                if (unit == 0 || at + unit > length)
                    return false;
                Start();
                m_stream.append(reinterpret_cast<const char*>(payload + at), unit);
                ++m_nUnits;
                at += unit;
            }
            return at == length;
        }
        if (type == 28) {  // FU-A: indicator, header (S, E, type), data
            if (length < 2)
                return false;
            bool first = payload[1] & 0x80;
            if (first) {
                Start();
                m_stream.push_back(static_cast<char>((payload[0] & 0xe0) | (payload[1] & 0x1f)));
                m_bInFragment = true;
                ++m_nUnits;
            }
            if (!m_bInFragment)
                return true;
            m_stream.append(reinterpret_cast<const char*>(payload + 2), length - 2);
            if (payload[1] & 0x40)
                m_bInFragment = false;
            return true;
        }
        return false;
    }

    const std::string& Stream() const { return m_stream; }
    size_t Units() const { return m_nUnits; }

private:
    void Start()
    {
        static const char kStartCode[4] = {0, 0, 0, 1};
        m_stream.append(kStartCode, 4);
        m_bInFragment = false;
    }

    std::string m_stream;
    size_t m_nUnits = 0;
    bool m_bInFragment = false;
};

}  // namespace rtsptest
