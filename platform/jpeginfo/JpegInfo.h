#pragma once

// The reader of the information a stored alarm picture carries inside its
// JPEG bytes. Nothing says how that information is laid out, so this reader
// finds none: every picture shows without a rule overlay.

enum { JPEGINFO_NO_RULE_INFO = 0 };

// Reads the rule information of the length bytes of picture into info
// (infoSize bytes, zero-filled by the caller). The number of bytes written
// when above 0; JPEGINFO_NO_RULE_INFO (info untouched) otherwise. fileSize
// names the size of the whole stored file and is not read afterwards.
int jpeginfo_read(const char* picture, int length, char* info, int infoSize, int* fileSize);
