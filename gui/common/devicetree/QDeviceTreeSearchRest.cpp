// What a search in place takes out of the whole organisation, kept for the
// next search of the same tree.
#include "gui/common/devicetree/CTreeXmlDocument.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/TreeItem.h"

namespace GXM {

namespace {

bool CountsBelow(const TreeItem* pItem)
{
    return TreeItem::Has(pItem->GetType(), TREE_TYPE_DEPARTMENT) ||
           TreeItem::Has(pItem->GetType(), TREE_TYPE_ROOT);
}

}  // namespace

void QDeviceTreeCtrl::KeepSearchRest()
{
    DropSearchRest();
    m_bKeepRest = m_nTreeType == kOrgTree && !m_bCheckable;
}

void QDeviceTreeCtrl::DropSearchRest()
{
    m_bKeepRest = false;
    m_bWholeAside = false;
    m_wholeIdItems.clear();
    std::vector<KeptRun> runs;
    runs.swap(m_keptRuns);
    for (KeptRun& run : runs)
        qDeleteAll(run.items);
}

void QDeviceTreeCtrl::TakeOutItems(TreeItem* pParent, int nFirst, int nLast)
{
    if (!m_bKeepRest) {
        RemoveItems(pParent, nFirst, nLast);
        return;
    }
    if (!pParent || nFirst < 0 || nLast < nFirst || nLast >= pParent->childCount())
        return;
    // The id map of the whole tree goes aside as it is: a search takes out
    // most of a large tree, and EndTakeOut maps the few items left.
    if (!m_bWholeAside) {
        m_wholeIdItems.swap(m_mapIdItems);
        m_bWholeAside = true;
    }
    KeptRun run;
    run.pParent = pParent;
    run.nRow = nFirst;
    for (int nRow = nFirst; nRow <= nLast; ++nRow)
        run.items << pParent->child(nRow);
    BeginRemoveRows(pParent, nFirst, nLast);
    for (TreeItem* pItem : run.items)
        pParent->removeChild(pItem);
    EndRemoveRows();
    m_keptRuns.push_back(std::move(run));
}

QDeviceTreeCtrl::DepCount QDeviceTreeCtrl::Recount(TreeItem* pItem, bool bMap)
{
    // As the build counts: a department sums the devices and channels it
    // reaches through departments only.
    if (bMap)
        m_mapIdItems.emplace(pItem->GetId(), pItem);
    DepCount below;
    for (TreeItem* pChild : pItem->children()) {
        const DepCount child = Recount(pChild, bMap);
        below.total += child.total;
        below.online += child.online;
    }
    if (CountsBelow(pItem)) {
        m_mapDepCount[pItem] = below;
        Relabel(pItem);
        return below;
    }
    DepCount own;
    if (pItem->IsDevice() || pItem->IsChannel()) {
        own.total = 1;
        own.online = pItem->GetStatus() & 1;
    }
    return own;
}

void QDeviceTreeCtrl::RecountTree(bool bMap)
{
    if (bMap)
        m_mapIdItems.clear();
    m_mapDepCount.clear();
    if (TreeItem* pTop = GetRootItem())
        Recount(pTop, bMap);
    viewport()->update();
}

void QDeviceTreeCtrl::EndTakeOut()
{
    if (m_bKeepRest && m_bWholeAside)
        RecountTree(true);
}

bool QDeviceTreeCtrl::PutBackSearchRest()
{
    if (!m_bKeepRest)
        return false;
    std::vector<KeptRun> runs;
    runs.swap(m_keptRuns);
    // Each run lands at the row it left when put back in the opposite order.
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
        const KeptRun& run = *it;
        BeginInsertRows(run.pParent, run.nRow, run.nRow + run.items.size() - 1);
        for (int i = 0; i < run.items.size(); ++i)
            run.pParent->AdoptChild(run.nRow + i, run.items[i]);
        EndInsertRows();
    }
    // No item came or went meanwhile: the whole map is right as it was.
    if (m_bWholeAside) {
        m_mapIdItems.swap(m_wholeIdItems);
        m_wholeIdItems.clear();
        RecountTree(false);
    }
    m_bWholeAside = false;
    m_bKeepRest = false;
    SetShowSearchResult(false);
    return true;
}

void QDeviceTreeCtrl::UpdateKeptStatus(const wbl::pugi::xml_node& element)
{
    if (!m_bKeepRest || !m_bWholeAside)
        return;
    // Off screen, and after the items on show took theirs: the counts are
    // made again when the kept items are put back.
    const int nStatus = CTreeXmlDocument::Int(element, "status");
    for (auto range = m_wholeIdItems.equal_range(CTreeXmlDocument::Text(element, "id"));
         range.first != range.second; ++range.first) {
        TreeItem* pItem = range.first->second;
        pItem->SetStatus(nStatus);
        pItem->SetIcon(GetIcon(pItem->GetType(), nStatus));
    }
}

}  // namespace GXM
