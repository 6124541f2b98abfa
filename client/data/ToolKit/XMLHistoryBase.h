#pragma once

#include <cstddef>

#include "AX_API/AX_IAddRefAble.h"

namespace RWSdkToolKit {

class XMLDirectory;

// A node of the favourites document: a directory (xmltype other than 2) or a
// channel favourite (xmltype 2). Shared by reference count; every list that
// holds a node holds one reference.
class XMLHistoryBase : public AX_IAddRefAble {
public:
    enum { kNameSize = 256, kIdSize = 64 };

    XMLHistoryBase(const char* name, int xmltype, const char* id);

    // Texts are cut to their field, at a character boundary, and stay terminated.
    static void CopyText(char* field, size_t size, const char* text);

    char m_szName[kNameSize] = {};
    int m_nXmlType = 0;
    char m_szId[kIdSize] = {};
    XMLDirectory* m_pParent = nullptr;  // not owned
};

}  // namespace RWSdkToolKit
