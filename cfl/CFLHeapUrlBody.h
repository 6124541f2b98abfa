#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLUrlForm.h"

// A URL-form body that a packet builds into a buffer of its own, one of whose
// pairs carries a block of data as text: the pair the reader takes to the
// end of the body (CFL_URL_RAW, the last one), or one whose byte count an
// earlier pair states (CFL_URL_SIZED after a CFL_URL_SIZE count). The sender
// sends the built body after the head; the receiver reads it with Parse.
//
// The packet's field table names the data pair as
//   CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<Packet>,
//                  CFLHeapUrlBody::ReadData<Packet>, CFL_URL_WHOLE | ...)
// and, where the body states the count, m_nDataLen as the CFL_URL_SIZE field.
class CFLHeapUrlBody {
public:
    // How Parse sets the data length.
    enum class Length : uint8_t {
        // As the body's count pair states it, never above the data held.
        Stated,
        // The length of the data held.
        Held,
    };

    CFLHeapUrlBody() = default;
    CFLHeapUrlBody(const CFLHeapUrlBody&) = delete;
    CFLHeapUrlBody& operator=(const CFLHeapUrlBody&) = delete;

    // Frees the data and sets its length to 0; when bytes are given and
    // length is not 0, keeps a copy of them followed by a zero byte.
    void SetData(uint32_t length, const void* bytes);
    // The data followed by a zero byte; null when none is held (a parsed body
    // without data reads as null, not as an empty text: every reader checks).
    const char* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    uint32_t GetDataLen() const { return m_nDataLen; }
    // The built body, followed by a zero byte; null before a build.
    const char* GetBody() const { return m_built.empty() ? nullptr : m_built.data(); }
    int32_t GetBodyLen() const { return m_nBuiltLength; }

    // The data pair: written as text (up to its first zero byte, nothing
    // without data), read as the value the reader hands over.
    template <class Packet>
    static int32_t WriteData(const void* packet, std::string& value)
    {
        return static_cast<const CFLHeapUrlBody*>(static_cast<const Packet*>(packet))->DataText(value);
    }
    template <class Packet>
    static void ReadData(void* packet, const char* value, size_t length)
    {
        static_cast<CFLHeapUrlBody*>(static_cast<Packet*>(packet))->KeepData(value, length);
    }

    // Bytes of data, as the count pair states them. The table reads and
    // writes it; SetData and Parse keep it no larger than the data held.
    uint32_t m_nDataLen = 0;

protected:
    ~CFLHeapUrlBody() = default;

    // Builds the body from the fields of packet. -1 (the old body kept) when
    // a length is set without data, the form refuses a value or the body is
    // longer than INT32_MAX bytes.
    int32_t Build(const CFLUrlForm& form, const void* packet);
    // Reads at most pieces pieces of text into packet (CFLUrlFormReadLeading),
    // the data first emptied. -1 for null text or a negative length, else 0.
    int32_t Parse(const CFLUrlForm& form, void* packet, const char* text, int32_t length, uint32_t pieces,
                  Length rule);

    // Makes the built body a copy of the length bytes of a parsed text with a
    // zero byte after them (its length then length + 1), cut in place as the
    // reader cuts at most pieces pieces: a zero byte over each "&" that ends
    // a piece and over the first "=" of each piece.
    void KeepCutCopy(const char* text, int32_t length, uint32_t pieces);
    // The same cut made in the given text itself (no copy kept).
    static void CutInPlace(char* text, int32_t length, uint32_t pieces);
    // Parse, then CutInPlace of the text: the caller's text is changed.
    int32_t ParseCuttingInPlace(const CFLUrlForm& form, void* packet, char* text, int32_t length,
                                uint32_t pieces, Length rule)
    {
        int32_t result = Parse(form, packet, text, length, pieces, rule);
        if (result == 0)
            CutInPlace(text, length, pieces);
        return result;
    }
    // Parse (rule Stated) from a data length of 0, then KeepCutCopy.
    int32_t ParseKeepingCutCopy(const CFLUrlForm& form, void* packet, const char* text, int32_t length,
                                uint32_t pieces)
    {
        if (text && length >= 0)
            m_nDataLen = 0;
        int32_t result = Parse(form, packet, text, length, pieces, Length::Stated);
        if (result == 0)
            KeepCutCopy(text, length, pieces);
        return result;
    }

private:
    int32_t DataText(std::string& value) const;
    void KeepData(const char* value, size_t length);

    std::vector<char> m_data;  // data and its zero, or empty for none
    std::vector<char> m_built;
    int32_t m_nBuiltLength = 0;
};
