#include "client/media/PicAccessTypes.h"

#include <cstring>

namespace GXM {

std::string SanitizeFileName(const std::string& name, size_t maxBytes)
{
    std::string out;
    out.reserve(name.size());
    for (unsigned char c : name) {
        if (c < 0x20 || std::strchr("\\/:*?\"<>|", c) != nullptr) {
            out += '_';
        } else {
            out += char(c);
        }
    }
    // ".." would step out of the folder.
    for (size_t at = out.find(".."); at != std::string::npos; at = out.find("..", at)) {
        out.replace(at, 2, "__");
    }
    if (out.size() > maxBytes) {
        size_t cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        out.resize(cut);
    }
    return out;
}

}  // namespace GXM
