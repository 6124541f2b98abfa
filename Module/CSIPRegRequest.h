#pragma once

#include "Module/CSIPRequest.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

// A REGISTER request: digest credentials for one we send (empty: none), and
// what a received one carried.
class CSIPRegRequest : public CSIPRequest {
public:
    explicit CSIPRegRequest(int capacity = 0) : CSIPRequest(capacity) { m_nMethod = SIP_METHOD_REGISTER; }
    ~CSIPRegRequest() override { wbl::DStr::wipe(m_szAuthPassword, sizeof m_szAuthPassword); }
    CSIPRegRequest(const CSIPRegRequest&) = default;
    CSIPPacket* Clone() const override { return new CSIPRegRequest(*this); }

    char m_szAuthorization[256] = {};
    char m_szContactHost[256] = {};
    char m_szAuthUser[64] = {};
    char m_szAuthPassword[64] = {};
    char m_szContactUri[256] = {};
    int m_nRegExpires = 0;
};

}  // namespace RWSdk
