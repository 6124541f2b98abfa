#pragma once

#include <string>

namespace RWSdk {

// The addresses media transit builds gateway URLs from, kept by the CMS
// module from the log-in: the central server's host, and the host and port
// of the first media gateway of the server list.
class IMediaGatewayAddrs {
public:
    virtual std::string GetCmsServerHost() = 0;
    virtual std::string GetGatewayHost() = 0;
    virtual int GetGatewayPort() = 0;

protected:
    ~IMediaGatewayAddrs() = default;
};

}  // namespace RWSdk
