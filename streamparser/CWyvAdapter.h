#pragma once
// The outside storage adapter of "wyv://" files: loaded once from the program's folder, with one
// connection per process.

#include <cstdint>
#include <string>

struct WyvConnectionRecord {
    const char* host;
    int32_t port;
    const char* user;
    const char* password;
    uint8_t reserved[120];
};

struct WyvUrl {
    std::string host;
    int port = 0;
    std::string user;
    std::string password;
    std::string path;
};

struct WyvFunctions {
    int64_t (*create)(const WyvConnectionRecord*) = nullptr;
    void (*close)(int64_t) = nullptr;
    int64_t (*openFile)(int64_t, const char*, int) = nullptr;
    int (*read)(int64_t, void*, int) = nullptr;
    int (*seek)(int64_t, int64_t, int) = nullptr;
    int64_t (*tell)(int64_t) = nullptr;
    void (*closeFile)(int64_t) = nullptr;
    int (*isHandleValid)(int64_t) = nullptr;
    int (*isFileHandleValid)(int64_t) = nullptr;
};

class CWyvAdapter {
public:
    static constexpr const char* kLibraryName = "libWyvAdapter.so";

    static CWyvAdapter& Instance();
    // False when the name does not parse; the parts then stay empty.
    static bool ParseUrl(const std::string& name, WyvUrl* url);

    bool Connect(const WyvUrl& url);
    void Cleanup();
    const WyvFunctions* Functions() const { return m_bLoaded ? &m_functions : nullptr; }
    int64_t FileSystem() const { return m_nFileSystem; }
    // Where the adapter is looked for (tests point it elsewhere).
    void SetFolder(const std::string& folder) { m_strFolder = folder; }

private:
    CWyvAdapter() = default;
    bool Load();

    std::string m_strFolder;
    void* m_pLibrary = nullptr;
    bool m_bLoaded = false;
    bool m_bCreated = false;
    int64_t m_nFileSystem = 0;
    WyvFunctions m_functions;
};
