#pragma once

#include <vector>

#include "cfl/CXmlDocument.h"

// Lists in the Params document of a large body: a list element holding zero
// or more item elements, the fields of an item its children.

// Writes items under the current node; fill writes the fields of one item
// into the entered item element.
template <class Item, class Fill>
void CFLWriteParamsList(CXmlDocument& document, const char* list, const char* item,
                        const std::vector<Item>& items, Fill fill)
{
    document.AddNode(list);
    for (const Item& one : items) {
        document.AddNode(item);
        fill(one);
        document.LeaveNode();
    }
    document.LeaveNode();
}

// Calls read once per item element of list, with that item entered. A list
// without items reads as no records; a missing list throws like any missing
// element of the document.
template <class Read>
void CFLReadParamsList(CXmlDocument& document, const char* list, const char* item, Read read)
{
    document.EnterNode(list);
    if (document.HasNode(item)) {
        document.EnterNode(item);
        do {
            read();
        } while (document.NextNode(item));
        document.LeaveNode();
    }
    document.LeaveNode();
}
