#pragma once

#include <list>

#include "client/data/ToolKit/XMLHistoryBase.h"

namespace RWSdkToolKit {

class XMLDirectory;
class XMLFavorite;

// An ordered list of nodes, each holding one reference, with a cursor; the
// document's top level and every directory's children.
class XMLNodeList {
public:
    XMLNodeList() = default;
    ~XMLNodeList() { Clear(); }
    XMLNodeList(const XMLNodeList&) = delete;
    XMLNodeList& operator=(const XMLNodeList&) = delete;

    void Clear();
    XMLHistoryBase* First();
    XMLHistoryBase* Next();
    // Null for a null name.
    XMLDirectory* AddDirectory(const char* name, int xmltype, const char* id, XMLDirectory* parent,
                               bool front);
    XMLFavorite* AddFavorite(const char* name, int xmltype, const char* channelId, int favtype, int chlnum,
                             XMLDirectory* parent);
    const std::list<XMLHistoryBase*>& Nodes() const { return m_nodes; }

private:
    std::list<XMLHistoryBase*> m_nodes;
    std::list<XMLHistoryBase*>::iterator m_cursor = m_nodes.end();
};

}  // namespace RWSdkToolKit
