#pragma once

// A tree's texts, one item a line, indented two spaces a level.
#include <string>

#include "gui/common/devicetree/TreeItem.h"

namespace devicetree_test {

inline std::string TreeText(GXM::TreeItem* pItem, int nDepth = 0)
{
    if (!pItem)
        return "";
    std::string strOut = std::string(nDepth * 2, ' ') + pItem->text(0).toStdString() + "\n";
    for (GXM::TreeItem* pChild : pItem->children())
        strOut += TreeText(pChild, nDepth + 1);
    return strOut;
}

}  // namespace devicetree_test
