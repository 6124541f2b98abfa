#pragma once

#include <string>

#include "Module/CMSTextHelpers.h"

namespace RWSdk {

// The hosts and ports of a media URL list ("url|url|..."), up to four, and
// whether the first names an IPv6 host.
struct ServerAddrs {
    static constexpr int kMaxUrls = 4;
    std::string hosts[kMaxUrls];
    int ports[kMaxUrls] = {};
    bool ipv6 = false;

    static ServerAddrs Parse(const std::string& list)
    {
        ServerAddrs out;
        size_t from = 0;
        for (int i = 0; i < kMaxUrls; ++i) {
            size_t bar = list.find('|', from);
            std::string url = list.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
            char host[47] = {};
            int port = 0;
            int kind = ParseUrl(url.c_str(), host, &port);
            if (i == 0)
                out.ipv6 = kind != 0;
            if (kind >= 0) {
                out.hosts[i] = host;
                out.ports[i] = port;
            }
            if (bar == std::string::npos)
                break;
            from = bar + 1;
        }
        return out;
    }
};

}  // namespace RWSdk
