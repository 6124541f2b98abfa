/*
 * Declares C entry points for two kinds of handle. Stream handles take data through SP_ParseData
 * and give records through SP_GetOneFrame; file handles are created on a file name and queried for
 * their index and frames. SP_Close ends either kind.
 */
#pragma once
// The stream parser library's flat interface: plain integer handles, every function returns 0 or an
// error code (1 for an invalid handle) and never throws.

#include <cstdint>

#include "streamparser/SPTypes.h"

extern "C" {
// The four create functions return the new handle, and 0 means failure rather than success.
int SP_CreateStreamParser(int bufferSize);
int SP_CreateStreamParserEx(int streamType, int bufferSize);
int SP_ParseData(int handle, const uint8_t* data, int length);
int SP_GetOneFrame(int handle, SP_FrameInfo* record);
int SP_GetRemainData(int handle, uint8_t** data, int* length);
int SP_Flush(int handle);
int SP_Reset(int handle);
int SP_CreateFileParser(const char* fileName, SP_IndexCallback callback, void* user);
int SP_CreateFileParserEx(const char* fileName, SP_IndexCallback callback, void* user, int64_t start,
                          int64_t length);
int SP_GetProcess(int handle, int* percent);
int SP_GetIndexInfo(int handle, int position, SP_IndexEntry* entry, SP_FrameInfo* record);
int SP_GetFrameCount(int handle, int typeMask, int* count);
int SP_GetIndexList(int handle, int typeMask, SP_IndexEntry* entries, SP_FrameInfo* records, int maxCount,
                    int* count);
int SP_ReadFrameData(int handle, const SP_IndexEntry* entry, SP_FrameInfo* record);
int SP_Close(int handle);
// Returns the stored error code itself.
int SP_GetLastError(int handle);
// Gives a text for unknown codes too; only a null `text` is an error.
int SP_GetErrorText(int code, const char** text);
int SP_Cleanup();
}
