#pragma once

#include <cstddef>
#include <cstdint>

// Bounded helpers on zero-terminated 8-bit text, used by the message parsers.
// A capacity counts the terminating zero; with a capacity of at least 1 the
// destination is always terminated and nothing is written past it.

// Removes leading and trailing blanks, tabs, CR, LF, FF and BS in place.
char* AX_StrTrim(char* text);
// Copies up to the first `delimiter` or "\r\n", whichever comes first.
int32_t AX_StrCopyUntil(char delimiter, size_t capacity, const char* source, char* destination);
// Copies the n-th field (from 1), fields separated by `delimiter`; with fewer
// than n-1 delimiters, the first field.
int32_t AX_StrCopyField(char delimiter, const char* source, int32_t n, char* destination, size_t capacity);
// Copies what follows the first `character`; leaves the destination as it was
// when the character does not occur.
int32_t AX_StrCopyAfter(char character, const char* source, char* destination, size_t capacity);
// Every character counts as a digit: (code - '0') * 10^(n-1-i). No sign, no
// blanks, no check; wraps like 32-bit arithmetic.
int32_t AX_StrToInt(const char* text);
// AX_StrToInt of the first length characters, for a text that holds no zero
// byte there.
int32_t AX_StrToIntN(const char* text, size_t length);
// A status code: one to nine decimal digits, the first not 0 (RTSP and SIP
// use three, the platform's own answers longer ones); -1 for anything else.
int32_t AX_StrToStatusCode(const char* text);
// Appends; returns the characters appended.
int32_t AX_StrCat(char* destination, size_t capacity, const char* source);
// Copies at most `count` characters; returns the characters copied.
int32_t AX_StrCopyN(char* destination, size_t capacity, const char* source, size_t count);
int32_t AX_StrCopy(char* destination, size_t capacity, const char* source);

// The first "\r\n\r\n" (the end of a message head) within the first length
// bytes, or null. Reads nothing past them.
const char* AX_FindBlankLine(const char* text, size_t length);
// The first "\r\n" whose CR lies within the first length bytes, or null.
// The byte after them is read too (at worst a terminating zero).
const char* AX_FindLineEnd(const char* text, size_t length);
