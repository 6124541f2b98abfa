#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// The program's registration as a network video decoder over the second
// CMS connection, and the matrix commands the CMS sends through it.

class RegisterToCmsMsg : public RWSDKCBMessage {
public:
    RegisterToCmsMsg() : RWSDKCBMessage(RWSDK_CMD_REGISTER_TO_CMS, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
    int32_t m_nRegisterId = 0;
    char m_szCmsIp[46] = {};
    int32_t m_nCmsPort = 0;
};

class SnvdCmsCloseMsg : public RWSDKCBMessage {
public:
    SnvdCmsCloseMsg() : RWSDKCBMessage(RWSDK_CMD_SNVD_CMS_CLOSE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

// The CMS's matrix control request; the second connection's parser fills
// the values after the command and the name.
class MatrixControlMsg : public RWSDKCBMessage {
public:
    MatrixControlMsg() : RWSDKCBMessage(RWSDK_CMD_MATRIX_CONTROL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nCommand = 0;
    char m_szName[32] = {};
    std::vector<int32_t> m_values;
    int32_t m_nCount = 0;
    std::vector<int32_t> m_items;  // count + 1 entries
    // What a "controlMatrix" or "getTVWallConfigInfo" of the CMS carried.
    int32_t m_nClientId = 0;
    char m_szMatrixId[32] = {};
    int32_t m_nType = 0;
    int32_t m_nTvIndex = 0;
    int32_t m_nSubTvIndex = 0;
    int32_t m_nSplitNum = 0;
    float m_fLeft = 0.0f;
    float m_fTop = 0.0f;
    float m_fWidth = 0.0f;
    float m_fHeight = 0.0f;
    int32_t m_nTvType = 0;
    std::string m_strTask;
    int32_t m_nTaskLength = 0;  // counting the NUL
};

class MatrixPlaybackControlMsg : public RWSDKCBMessage {
public:
    MatrixPlaybackControlMsg()
        : RWSDKCBMessage(RWSDK_CMD_MATRIX_PLAYBACK_CONTROL, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    void* m_pValue = nullptr;
    int32_t m_nValue = -1;
    float m_fSpeed = 0.0f;
    int32_t m_nPort = 0;
};

}  // namespace RWSdk
