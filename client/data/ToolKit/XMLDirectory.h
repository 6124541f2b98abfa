#pragma once

#include "client/data/ToolKit/XMLHistoryBase.h"
#include "client/data/ToolKit/XMLNodeList.h"

namespace RWSdkToolKit {

// A favourites folder; releasing it releases its children.
class XMLDirectory : public XMLHistoryBase {
public:
    XMLDirectory(const char* name, int xmltype, const char* id) : XMLHistoryBase(name, xmltype, id) {}

    XMLDirectory* AddDirectory(const char* name, int xmltype, const char* id)
    {
        return m_children.AddDirectory(name, xmltype, id, this, false);
    }
    XMLFavorite* AddFavorite(const char* name, int xmltype, const char* channelId, int favtype, int chlnum)
    {
        return m_children.AddFavorite(name, xmltype, channelId, favtype, chlnum, this);
    }
    XMLHistoryBase* First() { return m_children.First(); }
    XMLHistoryBase* Next() { return m_children.Next(); }
    const XMLNodeList& Children() const { return m_children; }
    XMLNodeList& Children() { return m_children; }

private:
    XMLNodeList m_children;
};

}  // namespace RWSdkToolKit
