#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace wbl {

// Files written whole. A writer puts the content into a temporary file in the
// same folder, flushes it to disk and renames it over the file, so a crash
// mid-write leaves the old content or the new, never a cut one. A temporary
// that a killed process left behind (it may hold credentials) is removed the
// first time a process reads or writes a file of that folder.
class DWholeFile {
public:
    // 0, or -1 with the old file untouched and no temporary left. mode: the
    // permission bits of the new file.
    static int Write(const std::string& path, const std::string& bytes, mode_t mode = 0644);
    static int Write(const std::string& path, const void* data, size_t length, mode_t mode);
    // false (bytes unchanged) when the file cannot be read.
    static bool Read(const std::string& path, std::string& bytes);
    // Removes the temporaries in folder whose writing process no longer runs;
    // the number removed.
    static int RemoveStaleTemporaries(const std::string& folder);
    // The name (without folder) is one Write gives its temporaries.
    static bool IsTemporaryName(const std::string& name);

    // The start-up sweep over the program's own folders: Write's temporaries
    // only, told by the exact name Write gives them, so no file of the
    // user's ever matches ("Config.xml.backup" is the user's, whatever its age).
    struct SweepOptions {
        // Levels of subfolders swept below the folder; symbolic links are not followed.
        int nDepth = 4;
        // Entries looked at, at most, so a huge folder cannot hold up the start.
        int nMaxEntries = 200000;
    };
    // Removes the stale temporaries of Write in folder and its subfolders that
    // belong to this user; the number removed. Nothing else is touched.
    static int RemoveStaleTemporariesUnder(const std::string& folder, const SweepOptions& options);
};

}  // namespace wbl
