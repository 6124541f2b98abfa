#pragma once

#include <map>
#include <string>

#include "cfl/MessageHelper.h"
#include "wbl/str/DStr.h"

// Builds and reads URL-form bodies: pairs "key=value" joined by "&", nothing
// escaped. Peers read every value up to the next "&", so a setter refuses a
// value holding "&", CR or LF (returns -1) and Output then fails too; no
// outside text can add pairs to a message.
class UrlHelper : public MessageHelper {
public:
    UrlHelper() = default;
    // Wipes the texts, which may hold a password.
    ~UrlHelper() override;
    // Splits text into pairs: a pair ends at "&" (or the end), its value
    // starts after its first "=". Nothing is trimmed or unescaped; a later pair
    // replaces an earlier one of the same key; pairs without "=" are skipped.
    int32_t Parse(const char* text) override;
    // Copies the pairs (without the "&" after the last one) into buffer.
    // Returns their length, or -1 when a setter refused a value or the text
    // does not fit into size - 1 characters (nothing is written then).
    int32_t Output(char* buffer, size_t size) override;
    int32_t GetInt(const char* name) override;
    int64_t GetInt64(const char* name) override;
    int32_t GetString(const char* name, char* buffer, size_t size) override;
    std::string GetStdString(const char* name) override;
    int32_t SetString(const char* name, const char* text) override;
    int32_t SetInt64(const char* name, int64_t value) override;
    int32_t SetUInt(const char* name, uint32_t value) override;
    int32_t SetInt(const char* name, int32_t value) override;
    // Appends a ready "key=value" pair.
    int32_t AppendRaw(const char* text) override;

    virtual uint32_t GetUInt(const char* name);
    virtual wbl::DStr GetDStr(const char* name);
    virtual int32_t SetText(const char* name, const char* text);

    uint64_t GetUInt64(const char* name);
    float GetFloat(const char* name);
    int32_t SetUInt64(const char* name, uint64_t value);
    int32_t SetFloat(const char* name, float value);
    int32_t SetStdString(const char* name, const std::string& text);
    int32_t SetDStr(const char* name, const wbl::DStr& text);
    // The pairs written so far, each followed by "&".
    wbl::DStr GetOutputDStr() const { return m_output; }
    // True once a setter has refused a value.
    bool Refused() const { return m_bRefused; }

private:
    const wbl::DStr* Find(const char* name) const;
    int32_t AppendPair(const char* name, const char* value, size_t length);

    wbl::DStr m_output;
    std::map<wbl::DStr, wbl::DStr> m_pairs;
    bool m_bRefused = false;
};

// True when text (length bytes) can travel as an unescaped URL-form or
// CFL_Asynch value: no "&", CR or LF.
bool CFLIsSafeUrlValue(const char* text, size_t length);
