#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLCountDataBody.h"

// The count-and-data body of the TV-wall and status operations:
// "count=<stated length>&data=<payload text>" built into a buffer of the
// packet's own and sent after the head. The payload is written as text (up
// to its first zero byte within the count), so a sender may state its text
// length plus one. Reading follows the shared count-data base: the payload
// is taken by the stated count when that many bytes follow "data=", else to
// the end; GetCount never exceeds the bytes actually held.
class CFLPayloadBody : public CFLCountDataBody {
public:
    // The body with leading pairs (each "key=value&", already checked by
    // the caller) in front of "count". -1 (the old body kept) when the count
    // is not 0 but no data is held, else 0.
    int32_t BuildBody(const std::string& leading = std::string());
    const char* GetBody() const { return GetEncodedBody(); }
    int32_t GetBodyLen() const { return GetEncodedLength(); }

    // The two-pair reading of a received body of length bytes: only the
    // first "&" separates, the data may hold "&" and "=". -1 (nothing
    // changed) for a null text or a negative length, else 0.
    int32_t ParseBody(int32_t length, const char* text) { return CFLCountDataBody::ParseBody(text, length); }

    // The all-pairs reading: every "&" ends a pair, so a payload holding "&"
    // ends there, and the count becomes the length of the data read. The
    // body held is left as it was. -1 for a null text or a negative length.
    int32_t ParseAllPairs(const char* text, int32_t length);

    // The two-pair reading over pieces pieces, the last to the end; extra
    // gets the pairs whose key is neither "count" nor "data".
    template <class Extra>
    int32_t ParsePieces(const char* text, int32_t length, int pieces, Extra&& extra);
};

template <class Extra>
int32_t CFLPayloadBody::ParsePieces(const char* text, int32_t length, int pieces, Extra&& extra)
{
    if (!text || length < 0)
        return -1;
    size_t n = strnlen(text, static_cast<size_t>(length));
    m_encoded.assign(text, text + static_cast<size_t>(length));
    m_encoded.push_back('\0');
    m_nEncodedLength = length + 1;
    bool countSeen = false;
    uint32_t stated = m_nLength;
    const char* data = nullptr;
    size_t dataLength = 0;
    CFLForEachLeadingPair(text, n, pieces,
                          [&](const char* key, size_t keyLength, const char* value, size_t size) {
                              if (CFLKeyIs(key, keyLength, "count")) {
                                  stated = CFLPairNumber(value, size, kNumberLimit);
                                  countSeen = true;
                              } else if (CFLKeyIs(key, keyLength, "data")) {
                                  data = value;
                                  dataLength = (countSeen && stated <= size) ? stated : size;
                              } else {
                                  extra(key, keyLength, value, size);
                              }
                          });
    if (data)
        Keep(data, dataLength, stated);
    else
        Keep("", 0, stated);
    return 0;
}
