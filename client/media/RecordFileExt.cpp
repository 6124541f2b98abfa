/*
 * Maps record file types to extensions, and names or carried stream kinds to types, with type 1 as
 * the fallback for an unrecognised name or kind.
 */
#include "client/media/RecordFileExt.h"

#include <cstring>

namespace GXM {

namespace {

const char* ExtOfType(int type)
{
    switch (type) {
        case 1:
            return ".zav";
        case 2:
            return ".hav";
        case 3:
            return ".ts";
        case 4:
            return ".bav";
        default:
            return nullptr;
    }
}

}  // namespace

bool ChangeRecordFileExt(int type, const std::string& name, std::string& out)
{
    out = name;
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        return false;
    }
    const char* ext = ExtOfType(type);
    // An unknown type or an extension that already fits counts as no change and leaves out equal
    // to name: type 2 turns a.zav into a.hav, but returns false for a.hav.
    if (!ext || name.compare(dot, std::string::npos, ext) == 0) {
        return false;
    }
    out = name.substr(0, dot) + ext;
    return true;
}

int GetRecordFileType(const char* name)
{
    if (!name) {
        return 1;
    }
    const char* dot = std::strrchr(name, '.');
    if (!dot) {
        return 1;
    }
    if (std::strcmp(dot, ".hav") == 0) {
        return 2;
    }
    if (std::strcmp(dot, ".bav") == 0) {
        return 4;
    }
    return 1;
}

int RecordFileTypeOfKind(int kind)
{
    // Kinds and types are numbered differently: kind 1 is type 2, and kind 2 is type 4.
    switch (kind) {
        case 1:
            return 2;
        case 2:
            return 4;
        case 3:
            return 3;
        default:
            return 1;
    }
}

}  // namespace GXM
