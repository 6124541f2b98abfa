#pragma once

#include <map>
#include <memory>

#include "client/components/TVWallCfg.h"
#include "wbl/doc/pugi.h"

namespace GXM {

// The TV walls of the configuration document: top-level "tvwall" elements,
// no common root. Walks hand out copies the caller owns.
class TVWallCfgParser {
public:
    enum { ERR_MEMORY = -1, ERR_DEPTH = -1, ERR_PARAM = -101, ERR_LIBRARY = -102 };
    // Screens nest no deeper than this in a document we accept.
    enum { MAX_DEPTH = 8 };

    int fromStream(const char* text);
    int loadFromFile(const char* path);
    void Clear();
    std::unique_ptr<TVWallCfg> FirstWall();
    std::unique_ptr<TVWallCfg> NextWall();
    std::unique_ptr<TVWallCfg> FindWall(int id) const;
    int AddWall(int id, const TVWallCfg* wall);
    int toStream(char* buffer, int capacity, int* length);
    int saveToFile(const char* path);
    const char* LastError() const { return m_szError; }
    size_t WallCount() const { return m_walls.size(); }

private:
    int Fail(int code, const char* text);
    int Read(pugi::xml_document& doc);
    void Build(pugi::xml_document& doc) const;

    char m_szError[1024] = {};
    std::map<int, std::unique_ptr<TVWallCfg>> m_walls;
    std::map<int, std::unique_ptr<TVWallCfg>>::iterator m_cursor = m_walls.end();
};

}  // namespace GXM
