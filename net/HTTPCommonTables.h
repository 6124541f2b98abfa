#pragma once

#include <cstddef>
#include <cstdint>

// Tables shared by the text message's parser and writer; not for other users.
namespace http_tables {

struct MethodEntry {
    const char* word;
    uint8_t wordLength;
    int32_t code;
    // Version type set when the word is parsed; 0 leaves it as it was.
    int32_t versionType;
    // Version written in the request line; nullptr writes no request line.
    const char* versionText;
    // Matched anywhere in the line rather than only at its start.
    bool anywhere;
    // Starts a request in CreateFromText.
    bool startsRequest;
};

// In the order the request line is tried against them.
extern const MethodEntry kMethods[];
extern const size_t kMethodCount;

// First entry whose word the (trimmed) request line matches, or nullptr.
const MethodEntry* FindMethodByLine(const char* line);
// Entry that writes the request line of a method code, or nullptr.
const MethodEntry* FindMethodByCode(int32_t code);
// True when the line starts with a word that makes a request object.
bool StartsRequest(const char* line);

// Text of a content-type code 1 to 7, or nullptr.
const char* ContentTypeText(int32_t code);
// Code of a content-type text of length bytes (exact, case-sensitive match), or -1.
int32_t ContentTypeCode(const char* text, size_t length);

}  // namespace http_tables
