#pragma once

#include "Src/IRWSDKFuncBase.h"

namespace RWSdk {

// Facade of function module 13: the servers of a platform domain, one
// server's status and load, and server restarts. serverType is a
// rwsdk_server_type_e code; the PCS module serves PCS and PTS.
class IRWSDKServerInfo : public IRWSDKFuncBase {
public:
    virtual int QueryServerList(const char* domainId, int level) = 0;
    virtual int QueryServerInfo(const char* domainId, const char* serverCode, int serverType) = 0;
    virtual int RestartServer(const char* domainId, const char* serverCode, int serverType) = 0;
};

}  // namespace RWSdk
