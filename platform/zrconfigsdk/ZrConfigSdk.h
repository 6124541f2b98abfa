#pragma once

// The device configuration library's parser of the rule data read from a
// stored alarm picture. Nothing says how that data is laid out, so the
// parser finds no record in it.

enum { ZRCONFIG_NO_RULE_INFO = 0 };

// Called once per record found: the event code, the record's bytes and
// length, two values of the library's own, and the caller's user pointer.
// Returns 0.
using ZRCONFIG_RULE_CALLBACK = int (*)(int eventCode, const char* record, int length, int reserved1,
                                       int reserved2, void* user);

// Parses length bytes of rule data, calling callback for every record. The
// number of records delivered; ZRCONFIG_NO_RULE_INFO (the callback never
// called) when there are none.
int ZRCONFIG_ParseRuleData(const char* data, int length, ZRCONFIG_RULE_CALLBACK callback, void* user);
