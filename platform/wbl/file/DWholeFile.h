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

    // The start-up sweep: besides Write's temporaries, those of the safe save
    // other writers use ("<file>.XXXXXX", six letters after the
    // file's name), which name no writer and are told stale by their age.
    struct SweepOptions {
        // Levels of subfolders swept below the folder; symbolic links are not followed.
        int nDepth = 4;
        // Extensions (no dot, lower case) of the files written through the safe save.
        std::vector<std::string> safeSaveExtensions;
        // A safe-save temporary changed more recently may still be written.
        int nMinAgeSeconds = 60;
        // Entries looked at, at most, so a huge folder cannot hold up the start.
        int nMaxEntries = 200000;
    };
    // Removes the stale temporaries in folder and its subfolders that belong
    // to this user; the number removed. Nothing else is touched.
    static int RemoveStaleTemporariesUnder(const std::string& folder, const SweepOptions& options);
    // name is a safe-save temporary of a file with one of extensions.
    static bool IsSafeSaveTemporaryName(const std::string& name, const std::vector<std::string>& extensions);
};

}  // namespace wbl
