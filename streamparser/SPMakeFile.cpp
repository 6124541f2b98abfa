/*
 * Picks the file class by name prefix and hands back an opened file, or a CNullFileManip in place
 * of an empty pointer, so callers can use the result without a null check.
 */
#include <cstring>
#include <new>

#include "streamparser/CNullFileManip.h"
#include "streamparser/CSPFile.h"
#include "streamparser/CWyvAdapter.h"
#include "streamparser/CWyvFile.h"

CSPSmartPtr SPMakeFile(const char* name, int mode)
{
    if (name == nullptr) {
        return std::make_shared<CNullFileManip>();
    }
    if (std::strncmp(name, "wyv://", 6) != 0) {
        auto file = std::make_shared<CSPFile>();
        if (file->Open(name, mode)) {
            return file;
        }
    } else if (mode == 0) {
        // Remote names are tried only in mode 0; the adapter must be connected before its file
        // system is given to the file.
        WyvUrl url;
        CWyvAdapter::ParseUrl(name, &url);
        CWyvAdapter& adapter = CWyvAdapter::Instance();
        if (adapter.Connect(url)) {
            auto file = std::make_shared<CWyvFile>(adapter.FileSystem());
            if (file->Open(name, 0)) {
                return file;
            }
        }
    }
    return std::make_shared<CNullFileManip>();
}
