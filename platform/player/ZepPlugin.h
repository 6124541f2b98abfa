#pragma once

#include <string>

// A plug-in of the player library (a shared library with plain C exports),
// loaded by file name from the program's library folder: the "lib" folder
// beside the program. Never searched for on the library path.
class CZepPlugin {
public:
    CZepPlugin() = default;
    ~CZepPlugin();
    CZepPlugin(const CZepPlugin&) = delete;
    CZepPlugin& operator=(const CZepPlugin&) = delete;

    // fileName: a bare file name such as "libhbadapter.so". 0; -1 with Error() set.
    int Load(const std::string& fileName);
    // The same from another folder (an absolute path).
    int LoadFrom(const std::string& folder, const std::string& fileName);
    void Unload();
    bool IsLoaded() const { return m_pHandle != nullptr; }
    // An export by name, null when the plug-in lacks it (Error() then says which).
    void* Symbol(const char* name);
    const std::string& Error() const { return m_strError; }
    const std::string& Path() const { return m_strPath; }

    // The folder the program's plug-ins live in.
    static std::string LibraryFolder();

private:
    void* m_pHandle = nullptr;
    std::string m_strPath;
    std::string m_strError;
};
