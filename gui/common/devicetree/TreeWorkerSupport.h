#pragma once

// What the worker's source files share: the log module, the parser's lock
// held for a scope, and whole-file reads and writes.
#include <cstddef>
#include <string>

#include "DGP/DGroupParser.h"

namespace GXM {

constexpr char kTreeWorkerLog[] = "TreeMsgTransfer";

// Holds the parser's lock for a scope; a missing parser holds nothing.
class ParserLock {
public:
    explicit ParserLock(DGP::DGroupParser* pParser) : m_pParser(pParser)
    {
        if (m_pParser)
            m_pParser->Lock();
    }
    ~ParserLock()
    {
        if (m_pParser)
            m_pParser->Unlock();
    }
    ParserLock(const ParserLock&) = delete;
    ParserLock& operator=(const ParserLock&) = delete;

private:
    DGP::DGroupParser* m_pParser;
};

// False when the file cannot be read or holds more than nMax bytes (bTooLarge).
bool ReadSmallFile(const std::string& strPath, size_t nMax, std::string& strText, bool& bTooLarge);

}  // namespace GXM
