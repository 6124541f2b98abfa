#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Free functions that take apart the texts the platform servers send: media
// URLs and their lists, RTSP Transport values, dotted four-field numbers,
// channel ids, and the clock offset. Stateless and re-entrant.
namespace RWSdk {

// rtsp://host:port/path: 0 IPv4 form, 1 IPv6 form (a "::" or more than two
// ':' after "//"); -1 no "//" (or no ':' in IPv6 form); -2 no ':' or a host
// above 46 characters; -3 no "/" after the port or a port text above 10
// characters (the host is written already). host holds at least 47 bytes.
int ParseUrl(const char* url, char* host, int* port);
// host:port without scheme or path; 0, -1 or -2.
int ParseHostPort(const char* text, char* host, int* port);
// The "|"-separated fields into four outputs of 1024 bytes (cut at 1023);
// outputs no field reaches stay as they were; a fifth field is dropped. 0.
int SplitFields(const char* text, char* first, char* second, char* third, char* fourth);
// Text before the first "|" and the rest (each output 1024 bytes). 0.
int SplitTwoFields(const char* text, char* first, char* second);
// "server_port=a-b" of a Transport value: 0, -1 (no key), -2 (no "=").
int ParseServerPort(const char* transport, int* rtpPort, int* rtcpPort);
// The same, then the optional "ssrc" and (after an ssrc) "source" values.
int ParseServerPortSsrc(const char* transport, int* rtpPort, int* rtcpPort, std::string* ssrc,
                        std::string* source);
// "destination=x;port=a-b" of a multicast Transport value: 0, -1, -2.
int ParseMulticastTransport(const char* transport, int* firstPort, int* secondPort, std::string* destination);
// Difference mask of two dotted four-field texts (8, 4, 2, 1 for the
// fields that differ), or -1.
int CompareVersion(const char* a, const char* b);
// The device id of a "code$type$unit$channel" id: 0, or -1 (the whole id).
int ChnlIdToDevId(const std::string& channelId, std::string& deviceId);
// The digit after the last "$" (0 for a non-digit), or -1 without "$".
int GetLastFieldDigit(const std::string& id);
// 0 for 0, then 1 to 9 by the ranges 1-20, -100, -200, -300, -500, -800,
// -1200, -1600 and above.
int LevelOfValue(uint64_t value);
// "nameO12": the name and the index; -1 without "O".
int ParseIndexedName(const char* text, std::string* name, int* index);
int MakeIndexedName(char* out, size_t size, const char* name, int index);
bool IsServerType(const char* text);
// The number of the fourth "$" field; false with fewer fields.
bool GetFourthField(const char* text, int* number);
// The device part of a channel id (64 bytes): the fourth field's number,
// -1 without the separator (the whole id is the output), -2 for a null id or
// a device part of 64 characters or more.
int SplitChannelId(const char* channelId, char* deviceId, char separator);
// Creates each missing folder named by the text before a "/" after the first
// character (at most 255 characters read); what follows the last "/" is not
// created. 0 at once for a path that exists; -1 at the first folder that
// cannot be made.
int MakeDirPath(const char* path);
// strtok_r that keeps empty fields: a delimiter next in line gives an empty
// token and is stepped over; null at the end. A text that is one delimiter
// alone goes to strtok_r as it is.
char* TokenizeKeepEmpty(char* text, const char* delimiters, char** context);
// The text from the local code page to UTF-8 (direction 0) or back (1) into
// out, cut to its size; out is cleared first. -1 for a null text, another
// direction or a text the target cannot hold.
int ConvertCodePage(char* out, size_t size, const char* text, int direction);
// zlib's uncompress; its result.
int Uncompress(unsigned char* dest, unsigned long* destLength, const unsigned char* source,
               unsigned long sourceLength);
// The platform's clock is now + offsetSeconds: kept as the SDK clock offset
// (the system clock is never set). 1 when kept; -1 when the year would lie
// outside 1970-2035 (nothing changes).
int SetLocalClock(int64_t offsetSeconds);

}  // namespace RWSdk
