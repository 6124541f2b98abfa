/*
 * Maps the flat functions onto analyzer objects kept in the CHandleMgr singleton. A create
 * function builds an analyzer, registers it and returns its handle, or 0 on failure. Later calls
 * look the handle up as a stream or a file analyzer, answer SP_ERR_INVALID_HANDLE when nothing is
 * found, and otherwise forward their arguments and the analyzer's result. SP_Close hands the
 * object back to the table.
 */
#include "streamparser/SPInterface.h"

#include <new>

#include "streamparser/CFileAnalyzer.h"
#include "streamparser/CHandleMgr.h"
#include "streamparser/CStreamAnalyzer.h"
#include "streamparser/CWyvAdapter.h"

namespace {

// The type is set before Create runs, and the analyzer is registered only once Create has
// succeeded, so no handle to a half-built object is given out. Until AddObject succeeds this
// function owns the analyzer and deletes it on failure.
int CreateStream(int streamType, int bufferSize)
{
    auto* analyzer = new (std::nothrow) CStreamAnalyzer();
    if (analyzer == nullptr) {
        return 0;
    }
    analyzer->SetStreamType(streamType);
    if (analyzer->Create(bufferSize) != SP_OK) {
        delete analyzer;
        return 0;
    }
    int handle = CHandleMgr::Instance().AddObject(analyzer, SP_KIND_STREAM);
    if (handle < 0) {
        delete analyzer;
        return 0;
    }
    return handle;
}

// Unlike CreateStream, this registers the analyzer first and opens it afterwards, so the handle
// already exists when Open receives the callback.
int CreateFile(const char* fileName, SP_IndexCallback callback, void* user, bool ranged, int64_t start,
               int64_t length)
{
    auto* analyzer = new (std::nothrow) CFileAnalyzer();
    if (analyzer == nullptr) {
        return 0;
    }
    // A negative start or length is not an error: the range is simply left unset, as for
    // SP_CreateFileParser.
    if (ranged && start >= 0 && length >= 0) {
        analyzer->SetRange(start, length);
    }
    CHandleMgr& table = CHandleMgr::Instance();
    int handle = table.AddObject(analyzer, SP_KIND_FILE);
    if (handle < 0) {
        delete analyzer;
        return 0;
    }
    if (analyzer->Open(fileName, callback, user) != SP_OK) {
        // The table owns the analyzer by now, so it must go through Release; a direct delete would
        // leave the table with a dangling entry.
        table.Release(handle);
        return 0;
    }
    return handle;
}

// Pairs the pointer with its handle in a CHandleRef that tests false when the lookup found
// nothing. Callers keep it in a local, so it outlives the call made through it.
CHandleRef<CStreamAnalyzer> Stream(int handle)
{
    return CHandleRef<CStreamAnalyzer>(handle, CHandleMgr::Instance().GetStreamAnalyzer(handle));
}

CHandleRef<CFileAnalyzer> File(int handle)
{
    return CHandleRef<CFileAnalyzer>(handle, CHandleMgr::Instance().GetFileAnalyzer(handle));
}

}  // namespace

// Passes stream type 0, where the Ex variant lets the caller name a type.
int SP_CreateStreamParser(int bufferSize)
{
    return CreateStream(0, bufferSize);
}

int SP_CreateStreamParserEx(int streamType, int bufferSize)
{
    return CreateStream(streamType, bufferSize);
}

int SP_ParseData(int handle, const uint8_t* data, int length)
{
    auto analyzer = Stream(handle);
    if (!analyzer) {
        return SP_ERR_INVALID_HANDLE;
    }
    return analyzer->ParseData(data, length);
}

int SP_GetOneFrame(int handle, SP_FrameInfo* record)
{
    auto analyzer = Stream(handle);
    if (!analyzer) {
        return SP_ERR_INVALID_HANDLE;
    }
    return analyzer->GetOneFrame(record);
}

int SP_GetRemainData(int handle, uint8_t** data, int* length)
{
    auto analyzer = Stream(handle);
    if (!analyzer) {
        return SP_ERR_INVALID_HANDLE;
    }
    return analyzer->GetRemainData(data, length);
}

int SP_Flush(int handle)
{
    auto analyzer = Stream(handle);
    if (!analyzer) {
        return SP_ERR_INVALID_HANDLE;
    }
    return analyzer->Flush();
}

int SP_Reset(int handle)
{
    auto analyzer = Stream(handle);
    if (!analyzer) {
        return SP_ERR_INVALID_HANDLE;
    }
    return analyzer->Reset();
}

int SP_CreateFileParser(const char* fileName, SP_IndexCallback callback, void* user)
{
    // The -1 values are placeholders; `ranged` being false already keeps them from being used.
    return CreateFile(fileName, callback, user, false, -1, -1);
}

int SP_CreateFileParserEx(const char* fileName, SP_IndexCallback callback, void* user, int64_t start,
                          int64_t length)
{
    return CreateFile(fileName, callback, user, true, start, length);
}

int SP_GetProcess(int handle, int* percent)
{
    auto analyzer = File(handle);
    if (!analyzer) {
        return SP_ERR_INVALID_HANDLE;
    }
    return analyzer->GetProgress(percent);
}

int SP_GetIndexInfo(int handle, int position, SP_IndexEntry* entry, SP_FrameInfo* record)
{
    auto analyzer = File(handle);
    if (!analyzer) {
        return SP_ERR_INVALID_HANDLE;
    }
    return analyzer->GetIndexInfo(position, entry, record);
}

int SP_GetFrameCount(int handle, int typeMask, int* count)
{
    auto analyzer = File(handle);
    if (!analyzer) {
        return SP_ERR_INVALID_HANDLE;
    }
    return analyzer->GetFrameCount(typeMask, count);
}

int SP_GetIndexList(int handle, int typeMask, SP_IndexEntry* entries, SP_FrameInfo* records, int maxCount,
                    int* count)
{
    auto analyzer = File(handle);
    if (!analyzer) {
        return SP_ERR_INVALID_HANDLE;
    }
    return analyzer->GetIndexList(typeMask, entries, records, maxCount, count);
}

int SP_ReadFrameData(int handle, const SP_IndexEntry* entry, SP_FrameInfo* record)
{
    auto analyzer = File(handle);
    if (!analyzer) {
        return SP_ERR_INVALID_HANDLE;
    }
    return analyzer->ReadFrameData(entry, record);
}

// Goes straight to the table without asking for a kind, so one function closes both stream and
// file handles.
int SP_Close(int handle)
{
    return CHandleMgr::Instance().Release(handle) ? SP_OK : SP_ERR_INVALID_HANDLE;
}

// The return value is the code the table reports for the handle, not the status of this call.
int SP_GetLastError(int handle)
{
    return CHandleMgr::Instance().GetLastError(handle);
}

int SP_GetErrorText(int code, const char** text)
{
    // The error code is the index, so the order must follow the SP_ERR values: entry 1 is the
    // invalid handle. A new code needs its text at the same position. The strings are static and
    // must not be freed by the caller.
    static const char* const kTexts[] = {"Success!",
                                         "Invalid handle!",
                                         "File type no supported!",
                                         "Stream type no supported!",
                                         "Create thread failed!",
                                         "Close thread failed!",
                                         "Null parameters",
                                         "Index out of range",
                                         "File size is 0",
                                         "File bad formatted!",
                                         "File read error!",
                                         "File open error!",
                                         "Buffer inside dll is overflow!",
                                         "System is out of memory!",
                                         "list is empty",
                                         "IVS version is wrong!",
                                         "IVS object count out of range!",
                                         "IVS parse type is not supported!"};
    if (text == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    // The cast turns a negative code into a huge index, -1 into 4294967295, so one comparison
    // catches both ends; codes 0 to 17 have a text.
    unsigned index = static_cast<unsigned>(code);
    *text = index < sizeof(kTexts) / sizeof(kTexts[0]) ? kTexts[index] : "Unknown error!";
    return SP_OK;
}

// Only the storage service adapter is cleaned up here. The handle table is not touched, so open
// handles still need SP_Close.
int SP_Cleanup()
{
    CWyvAdapter::Instance().Cleanup();
    return SP_OK;
}
