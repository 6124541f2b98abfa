/*
 * Orders channel ids for sorted containers by cutting each at "$" and comparing the pieces.
 */
#include "client/components/AlarmLinkInfo.h"

#include <vector>

namespace GXM {

namespace {
// An empty id gives one empty piece, and a trailing "$" adds an empty last one.
std::vector<std::string> Pieces(const std::string& id)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = id.find('$', start);
        out.push_back(id.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return out;
        start = at + 1;
    }
}
}  // namespace

bool ChannelIdLess::operator()(const std::string& a, const std::string& b) const
{
    std::vector<std::string> pa = Pieces(a);
    std::vector<std::string> pb = Pieces(b);
    if (pa.size() != pb.size())
        return pa.size() < pb.size();
    for (size_t i = 0; i < pa.size(); ++i) {
        // Length goes before bytes, so of "a$2" and "a$10" the first sorts lower, since "2" is
        // shorter.
        if (pa[i].size() != pb[i].size())
            return pa[i].size() < pb[i].size();
        int c = pa[i].compare(pb[i]);
        if (c != 0)
            return c < 0;
    }
    return false;
}

}  // namespace GXM
