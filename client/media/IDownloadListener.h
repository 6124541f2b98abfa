#pragma once

#include <cstdint>

namespace GXM {

// Results of the download component. Each call ends with the listener's own
// pointer; sizes are 64-bit.
class IDownloadListener {
public:
    virtual ~IDownloadListener() = default;
    virtual int OnDownloadResult(int result, int type, int downloadId, IDownloadListener* self) = 0;
    // percent, -1 when finished, -2 when the expected size is unknown.
    virtual int OnDownloadProgressResult(int percent, int64_t downloadedKB, int downloadId,
                                         IDownloadListener* self, int fileType) = 0;
    virtual int OnCancelDownload(int code, int64_t zero, int downloadId, IDownloadListener* self) = 0;
    virtual int OnReDownLoadResult(int oldId, int newId, IDownloadListener* self) = 0;
    virtual int OnFileDownloadFinish(int result, const char* fileName, int64_t bytes, int64_t begin,
                                     int64_t end, int downloadId, IDownloadListener* self, int fileType) = 0;
};

}  // namespace GXM
