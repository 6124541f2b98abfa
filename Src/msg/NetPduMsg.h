#pragma once

#include <cstdint>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Bytes that arrived on a server connection, for the connection's module.
class NetPduMsg : public RWSDKCBMessage {
public:
    NetPduMsg() : RWSDKCBMessage(RWSDK_CMD_NET_PDU, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}

    // Keeps a copy of length bytes with a NUL after them; a null source or a
    // length below 1 changes nothing.
    void SetData(const void* data, int length);
    // Lends the caller's bytes instead, for a message handled before the
    // caller returns; ClearView takes them back (no data then).
    void SetView(const char* data, int length);
    void ClearView();
    const char* GetData() const { return m_pView ? m_pView : m_data.empty() ? nullptr : m_data.data(); }
    int32_t GetLength() const { return m_nLength; }

    char m_szServerId[32] = {};  // empty for the single-connection modules

private:
    std::vector<char> m_data;
    const char* m_pView = nullptr;
    int32_t m_nLength = 0;
};

}  // namespace RWSdk
