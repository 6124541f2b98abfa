#include "sipua/SipDigest.h"

#include <strings.h>
#include <cstring>

#include "wbl/md5/DMD5.h"

namespace sipua {

std::string SipDigest::Unquote(const char* text)
{
    if (!text)
        return {};
    std::string s = text;
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        s = s.substr(1, s.size() - 2);
    return s;
}

std::string SipDigest::Answer(osip_www_authenticate_t* challenge, const std::string& method,
                              const std::string& uri, const std::string& user, const std::string& password,
                              const std::string& cnonce)
{
    if (!challenge || !challenge->auth_type || strcasecmp(challenge->auth_type, "Digest") != 0 ||
        !challenge->nonce)
        return {};
    const std::string algorithm = Unquote(challenge->algorithm);
    if (!algorithm.empty() && strcasecmp(algorithm.c_str(), "MD5") != 0)
        return {};
    const std::string realm = Unquote(challenge->realm);
    const std::string nonce = Unquote(challenge->nonce);
    const std::string qops = Unquote(challenge->qop_options);
    bool qopAuth = false;
    for (size_t start = 0; start <= qops.size();) {
        size_t end = qops.find(',', start);
        if (end == std::string::npos)
            end = qops.size();
        std::string item = qops.substr(start, end - start);
        while (!item.empty() && item.front() == ' ')
            item.erase(0, 1);
        while (!item.empty() && item.back() == ' ')
            item.pop_back();
        if (item == "auth")
            qopAuth = true;
        start = end + 1;
    }
    const std::string ha1 = wbl::DMD5::HexDigest(user + ":" + realm + ":" + password);
    const std::string ha2 = wbl::DMD5::HexDigest(method + ":" + uri);
    const std::string nc = "00000001";
    const std::string response =
        qopAuth ? wbl::DMD5::HexDigest(ha1 + ":" + nonce + ":" + nc + ":" + cnonce + ":auth:" + ha2)
                : wbl::DMD5::HexDigest(ha1 + ":" + nonce + ":" + ha2);
    std::string value = "Digest username=\"" + user + "\", realm=\"" + realm + "\", nonce=\"" + nonce +
                        "\", uri=\"" + uri + "\", response=\"" + response + "\", algorithm=MD5";
    if (qopAuth)
        value += ", cnonce=\"" + cnonce + "\", nc=" + nc + ", qop=auth";
    if (challenge->opaque)
        value += ", opaque=\"" + Unquote(challenge->opaque) + "\"";
    return value;
}

}  // namespace sipua
