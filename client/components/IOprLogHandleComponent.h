#pragma once

#include <cstdint>

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

namespace OprLogResult {
// A required argument, object or listener is missing.
constexpr int kMissing = -7001;
// An operation type the table does not list.
constexpr int kUnknownType = -7004;
// A null SDK message or callback value.
constexpr int kBadCallback = -7005;
// The server refused an upload.
constexpr int kUploadRefused = -7006;
// The component is not initialised or not enabled.
constexpr int kDisabled = -7700;
}  // namespace OprLogResult

// Told of the server's answer to an upload: 0 success or OprLogResult::kUploadRefused.
class IOprLogListener {
public:
    virtual ~IOprLogListener() = default;
    virtual int OnUploadOprLogResult(int sequence, int result, int callbackValue) = 0;
};

// Uploads operator actions to the central server as log records.
class IOprLogHandleComponent {
public:
    virtual ~IOprLogHandleComponent() = default;
    virtual int Init(RWSdk::IRWSDKEntity* entity) = 0;
    virtual void SetEnable(int enable) = 0;
    // A value of -1 hears the answers of every recorded upload.
    virtual int AddListener(IOprLogListener* listener, int callbackValue) = 0;
    virtual int DeleteListener(IOprLogListener* listener) = 0;
    virtual int DeleteAllListener() = 0;
    // The upload's sequence number, or of OprLogResult: kDisabled, kMissing (null text) or kUnknownType.
    virtual int UploadOprLog(int type, int64_t time, const char* cameraId, const char* description,
                             int callbackValue) = 0;
    virtual int GetOprTypeCount(int* count) = 0;
    virtual int GetOprTypeInfo(int* types, int capacity) = 0;
    virtual int LockOprType() = 0;
    virtual int UnlockOprType() = 0;
    virtual int DetachComponent() = 0;
};

}  // namespace GXM
