#pragma once

#include <cstddef>
#include <string>

#include "client/data/ToolKit/XMLDirectory.h"
#include "client/data/ToolKit/XMLFavorite.h"
#include "client/data/ToolKit/XMLNodeList.h"

class TiXmlElement;

namespace RWSdkToolKit {

// The user's favourites: root "history", every node an element "favorite".
// Results: 0, -101 bad argument, -102 file or text failure, -201 no root,
// -202 missing attribute; the text of the last failure is kept. Used by one
// thread at a time.
class XMLFavoriteDoc {
public:
    XMLFavoriteDoc() = default;
    XMLFavoriteDoc(const XMLFavoriteDoc&) = delete;
    XMLFavoriteDoc& operator=(const XMLFavoriteDoc&) = delete;

    void Clear() { m_nodes.Clear(); }
    XMLHistoryBase* First() { return m_nodes.First(); }
    XMLHistoryBase* Next() { return m_nodes.Next(); }
    XMLDirectory* AddDirectory(const char* name, int xmltype, const char* id)
    {
        return m_nodes.AddDirectory(name, xmltype, id, nullptr, false);
    }
    XMLDirectory* AddDirectoryFront(const char* name, int xmltype, const char* id)
    {
        return m_nodes.AddDirectory(name, xmltype, id, nullptr, true);
    }
    XMLFavorite* AddFavorite(const char* name, int xmltype, const char* channelId, int favtype, int chlnum)
    {
        return m_nodes.AddFavorite(name, xmltype, channelId, favtype, chlnum, nullptr);
    }

    // Written whole through a temporary file.
    int SaveFile(const char* path);
    // -102 when the text does not fit the buffer (the buffer then holds an
    // empty text and the length is 0), so a cut document is never sent.
    int SaveToText(char* buffer, size_t capacity, size_t& length);
    // The same without a size limit.
    int SaveToString(std::string& text);
    int LoadFile(const char* path);
    int LoadFromText(const char* text);
    const char* GetErrorText() const { return m_szError; }

private:
    std::string Print() const;
    int Read(const TiXmlElement* root);
    int ReadChildren(const TiXmlElement* parent, XMLNodeList& list, XMLDirectory* owner, int depth);
    void SetError(const char* text);

    XMLNodeList m_nodes;
    char m_szError[1024] = {};
};

}  // namespace RWSdkToolKit
