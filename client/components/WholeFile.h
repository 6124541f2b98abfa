#pragma once

#include <string>

namespace GXM {

// Writes the file whole: into a temporary file beside it, then renamed over
// it. A file holding credentials gets mode 0600. 0, or -1 with the old file
// left as it was.
int WriteWholeFile(const std::string& path, const std::string& content, bool credentials);

}  // namespace GXM
