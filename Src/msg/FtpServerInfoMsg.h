#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

// The settings of one FTP server of the platform, for the FTP module.
class FtpServerInfoMsg : public RWSDKCBMessage {
public:
    FtpServerInfoMsg() : RWSDKCBMessage(RWSDK_CMD_FTP_SERVER_INFO, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    ~FtpServerInfoMsg() override { wbl::DStr::wipe(m_szPassword, sizeof m_szPassword); }
    int32_t m_nFtpKind = 0;
    char m_szUrls[1024] = {};  // "ftp://" URLs joined by "|"
    char m_szUserName[64] = {};
    char m_szPassword[64] = {};
};

}  // namespace RWSdk
