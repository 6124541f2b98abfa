#pragma once

#include <cstddef>

namespace GXM {

class AlarmSchemeData;

// Reads and writes alarm schemes; results are 0 or a small positive code.
class AlarmParser {
public:
    explicit AlarmParser(AlarmSchemeData* data) : m_pData(data) {}
    virtual ~AlarmParser() { m_pData = nullptr; }
    virtual int LoadFromFile(const char* path) = 0;
    virtual int SaveToFile(const char* path, int mask) = 0;
    virtual int LoadFromBuffer(char* text, size_t length, bool inPlace) = 0;
    virtual int SaveToBuffer(char* buffer, size_t size, size_t& length, int mask) = 0;

protected:
    AlarmSchemeData* m_pData;
};

}  // namespace GXM
