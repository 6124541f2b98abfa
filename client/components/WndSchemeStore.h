#pragma once

#include <map>
#include <string>
#include <vector>

namespace GXM {

// One step of a window scheme: that many windows for that many seconds.
struct WndSchemeStep {
    int wndnum = 0;
    int timespan = 0;
};

// Named window schemes, by task name; kept on the platform as "wndscheme.xml".
class WndSchemeStore {
public:
    enum { READ_OK = 0, READ_NO_SCHEME = 2, READ_MALFORMED = 3 };
    enum { WRITE_OK = 0, WRITE_TOO_SMALL = 3 };

    void SetScheme(const std::string& name, const std::vector<WndSchemeStep>& steps)
    {
        m_schemes[name] = steps;
    }
    // Appends the steps of that name to target; target unchanged without one.
    void CopyScheme(const std::string& name, std::vector<WndSchemeStep>& target) const;
    bool HasScheme(const std::string& name) const { return m_schemes.count(name) != 0; }
    const std::map<std::string, std::vector<WndSchemeStep>>& Schemes() const { return m_schemes; }
    void Clear() { m_schemes.clear(); }

    // Merges the schemes of text (up to its first NUL, at most length bytes).
    static int ReadFromBuffer(const char* text, WndSchemeStore& store, int length);
    // The text, cut at capacity - 1 and terminated; length gets the whole
    // text's length, so a caller that got WRITE_TOO_SMALL grows its buffer.
    static int WriteToBuffer(const WndSchemeStore& store, char* buffer, int capacity, int* length);

private:
    std::map<std::string, std::vector<WndSchemeStep>> m_schemes;
};

}  // namespace GXM
