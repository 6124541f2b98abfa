#pragma once

#include <cstdint>
#include <string>

#include "wbl/doc/Json.h"

// JSON texts longer than this are sent compressed (zlib) and Base64-coded.
constexpr size_t CFL_JSON_PACK_THRESHOLD = 0x8000;

// Packs text in place when it is longer than CFL_JSON_PACK_THRESHOLD: sets
// type 1 and the two lengths the peer needs ("Content-Compress-TYPE",
// "Content-BeforeCompress-Length", "Content-BeforeBase64-Length"). A shorter
// text is left alone (0). -6 when compression fails.
int32_t CFLCompressJsonBody(std::string& text, int32_t& compressType, int32_t& beforeCompress,
                            int32_t& beforeBase64);

// Reads a received JSON body into value. Type below 1: plain JSON text.
// Type 1: Base64, then zlib, then JSON. Other types: nothing read, 0.
// Results: 0, -1 bad JSON, -3 zlib memory error or an announced size above
// the cap (HTTPCommon::MaxContentLength), -4 zlib buffer error (the text
// inflates to more than announced), -5 zlib data error.
int32_t CFLDecodeJsonBody(wbl::Json::Value& value, const std::string& text, int32_t compressType,
                          int32_t beforeCompress, int32_t beforeBase64);
int32_t CFLDecodeJsonBody(wbl::Json::Value& value, const char* text, size_t length, int32_t compressType,
                          int32_t beforeCompress, int32_t beforeBase64);
