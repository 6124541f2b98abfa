#pragma once

#include <string>

namespace wbl {

// A key that one process of a user holds at a time: an exclusive lock on a
// file in a folder only that user can write into, so another local user can
// neither take it in advance nor hold it. The lock goes with the process: a
// crash leaves nothing to clear.
class DInstanceLock {
public:
    enum Result {
        kTaken,          // this object holds the key
        kHeldByAnother,  // another process of this user holds it
        kFailed,         // no private folder or lock file could be had
    };

    DInstanceLock() = default;
    ~DInstanceLock();
    DInstanceLock(const DInstanceLock&) = delete;
    DInstanceLock& operator=(const DInstanceLock&) = delete;

    // name: a plain file name (no '/', not "." or ".."). folder: private to
    // this user (see PrivateFolder). Taking it again while held is kTaken.
    Result Take(const std::string& folder, const std::string& name);
    void Release();
    bool IsHeld() const { return m_nFd >= 0; }

    // The user's runtime folder ($XDG_RUNTIME_DIR) when it is a folder of
    // this user that nobody else may enter; otherwise fallback, made with mode
    // 0700 when missing. Empty when neither is such a folder (fallback owned
    // by another, open to others and not ours to close, or a link).
    static std::string PrivateFolder(const std::string& fallback);
    // path is a folder (not a link) of this user without rights for others.
    static bool IsPrivateFolder(const std::string& path);

private:
    int m_nFd = -1;
};

}  // namespace wbl
