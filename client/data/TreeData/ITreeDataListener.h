/*
 * Lets a listener follow changes in the manager's tree through one callback for each kind of
 * change. Only the status callback must be implemented; the others default to returning 0.
 */
#pragma once

#include <cstdint>

#include "client/data/TreeData/CTreeData.h"

namespace GXM {

// Told by the tree data manager, on its own thread, what changed in its tree.
class ITreeDataListener {
public:
    virtual ~ITreeDataListener() = default;
    virtual int OnNodeStatusChanged(TreeDataNode* node, uint8_t changed) = 0;
    virtual int OnNodeRemoving(TreeDataNode*) { return 0; }
    virtual int OnNodeInserted(TreeDataNode*, TreeDataNode*, TreeDataNode*) { return 0; }
    virtual int OnNodeChanged(TreeDataNode*) { return 0; }
    // SetDeviceSortMode calls this with (0, 0) directly, on the thread of its caller, after any
    // re-sort.
    virtual int OnTreeReset(int, int) { return 0; }
    virtual int OnReserved5() { return 0; }
    virtual int OnFavouriteReloaded() { return 0; }
    // Sent by SetSortType when the order is 3, just before the reset.
    virtual int OnOrgRefetch() { return 0; }
    virtual int OnNodeMoved(TreeDataNode*, TreeDataNode*, TreeDataNode*) { return 0; }
    virtual int OnSubtreeInserted(TreeDataNode*, TreeDataNode*, TreeDataNode*) { return 0; }
    virtual int OnFavouriteChanged() { return 0; }
};

}  // namespace GXM
