#pragma once

#include <cstdint>

namespace GXM {

// The state of one local recording.
struct Record_Status_t {
    int nSessionId = 0;
    int nPlayId = 0;
    int nSeconds = 0;
    int64_t nBytes = 0;  // 64-bit: recordings may pass 2 GiB
    int nKey = -1;
};

// Why a recording stopped accepting data: 0 time limit, 1 write failed, 2 no file, 3 data dropped.
struct Record_Result_t {
    int nSessionId = 0;
    int nPlayId = 0;
    int nKey = -1;
    int nCode = 0;
};

// Told of record results and statuses; called with the session manager's lock held, so it only posts.
class IRecordAccessListen {
public:
    virtual ~IRecordAccessListen() = default;
    virtual void OnRecordResult(int sessionId, const Record_Result_t& result) = 0;
    virtual void OnRecordStatus(int sessionId, const Record_Status_t& status) = 0;
};

}  // namespace GXM
