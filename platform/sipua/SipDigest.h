#pragma once

#include <string>

#include "sipua/SipOsip.h"

namespace sipua {

// The Authorization (or Proxy-Authorization) value that answers a digest
// challenge (MD5, with qop "auth" when the challenge offers it).
class SipDigest {
public:
    // Empty when the challenge is not a digest one the stack can answer.
    static std::string Answer(osip_www_authenticate_t* challenge, const std::string& method,
                              const std::string& uri, const std::string& user, const std::string& password,
                              const std::string& cnonce);
    // A quoted-string without its quotes.
    static std::string Unquote(const char* text);
};

}  // namespace sipua
