#pragma once

#include <string>
#include <vector>

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

namespace DownUploadPicResult {
// A required argument, object or facade is missing.
constexpr int kMissing = -7001;
// The playback facade cannot be obtained.
constexpr int kNoFacade = -7003;
// The listener named is not registered.
constexpr int kNotFound = -7004;
// The listener is registered already.
constexpr int kAlreadyListening = -7007;
}  // namespace DownUploadPicResult

// Told when a record-tag picture download finished (result, storage URL).
class IDownUploadPicListener {
public:
    virtual ~IDownUploadPicListener() = default;
    virtual int OnDownLoadPicNotify(int nResult, const char* szUrl) = 0;
};

// One picture operation of a batch: the storage URL and the local path.
struct PicOperateEntry {
    int nValue = 0;
    std::string strUrl;
    std::string strPath;
};

// Moves record-tag pictures between the client and the platform's picture
// storage through the playback facade (the SDK's FTP module does the
// transfer). Operations are the FTP module's: 1 upload, 2 download.
//
//   Init(entity) / DetachComponent()
//   OperatorSinglePicture(operation, url, path) -> request sequence
//   OperateMultiPicture(operation, entries)     -> 0, one request each
//   AddListener / DelListener
class IDownUploadPicComponent {
public:
    virtual ~IDownUploadPicComponent() = default;
    virtual int Init(RWSdk::IRWSDKEntity* entity) = 0;
    virtual int DetachComponent() = 0;
    virtual int OperatorSinglePicture(int operation, const char* url, const char* path) = 0;
    virtual int OperateMultiPicture(int operation, const std::vector<PicOperateEntry>* entries) = 0;
    virtual int AddListener(IDownUploadPicListener* listener) = 0;
    virtual int DelListener(IDownUploadPicListener* listener) = 0;
};

}  // namespace GXM
