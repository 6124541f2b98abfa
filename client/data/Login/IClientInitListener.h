#pragma once

namespace GXM {

enum {
    CHANGE_PSW_RESULT_OK = 20,
    CHANGE_PSW_RESULT_FAIL = 21,
};

// Told of the log-in's progress, of the CMS connection closing and of
// password changes. Called on whichever thread produced the notice; must
// not block. Results are ignored.
class IClientInitListener {
public:
    virtual ~IClientInitListener() = default;
    // result 0 progress or success, -1 failure.
    virtual int OnInitStatus(IClientInitListener* self, int percent, const char* text, int result) = 0;
    virtual int OnCmsDisconnect() { return 0; }
    virtual int OnCmsReconnect() { return 0; }
    // kind CHANGE_PSW_RESULT_OK or CHANGE_PSW_RESULT_FAIL with the server's code.
    virtual int OnChangePswResult(IClientInitListener*, int, int) { return 0; }
};

}  // namespace GXM
