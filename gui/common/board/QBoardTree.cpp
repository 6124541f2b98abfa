/*
 * Turns clicks in an organisation tree into lists of device ids. Init stores the device
 * information and hands on a given worker, InitTree loads the tree, and m_bInit pairs each
 * successful load with one unload. A click runs through CollectIds and leaves as
 * SgnItemClickedChanged.
 */
#include "gui/common/board/QBoardTree.h"

#include <QResizeEvent>

#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"

namespace GXM {

QBoardTree::QBoardTree(int nFilterMode, TreeItemType kinds, ItemTest isShown, ItemTest isCollected,
                       QWidget* pParent)
    : QWidget(pParent),
      m_nFilterMode(nFilterMode),
      m_kinds(kinds),
      m_isShown(isShown),
      m_isCollected(isCollected)
{
    // A queued connection can carry the signal's list only once its type is registered.
    qRegisterMetaType<QVector<std::string>>("QVector<std::string>");
    m_pTree = new QDeviceTreeWndOrg(this);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemClicked, this, &QBoardTree::OnTreeItemClicked);
    // The slot is pure virtual here; the call reaches the module's override when the signal fires.
    connect(m_pTree, &QDeviceTreeWnd::sgnItemRClicked, this, &QBoardTree::OnTreeItemRClicked);
}

QBoardTree::~QBoardTree()
{
    UnInitTree();
}

int QBoardTree::Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity,
                     CTreeMsgTransfer* pWorker)
{
    if (!pDeviceInfo || !pEntity)
        return -1;
    m_pDeviceInfo = pDeviceInfo;
    if (pWorker)
        m_pTree->SetTreeMsgTransfer(pWorker);
    return 0;
}

int QBoardTree::InitTree()
{
    m_pTree->SetFilterMode(m_nFilterMode);
    UnInitTree();
    m_bInit = m_pTree->InitDeviceTreeCtrl(m_kinds, false, false, 0, 0, true, "", 0x7fff) == 0;
    return 0;
}

// Does nothing unless the last load returned 0, so repeated calls and the destructor are harmless.
void QBoardTree::UnInitTree()
{
    if (m_bInit)
        m_pTree->UnInitDeviceTreeCtrl();
    m_bInit = false;
}

void QBoardTree::ClearTree()
{
    m_pTree->ClearTree();
}

// Appends to deviceIds without clearing it; a department adds only what lies below it, never its
// own id.
void QBoardTree::CollectIds(const TreeItem* pItem, ItemTest isCollected, QVector<std::string>& deviceIds)
{
    if (!pItem)
        return;
    if (pItem->IsDepartment() || pItem->IsDepartmentB()) {
        for (int i = 0; i < pItem->childCount(); ++i)
            CollectIds(pItem->child(i), isCollected, deviceIds);
        return;
    }
    if (isCollected(*pItem))
        deviceIds.push_back(pItem->GetId());
}

void QBoardTree::OnTreeItemClicked(TreeItem* pItem, QWidget*)
{
    if (!pItem || pItem->IsChannel())
        return;
    const bool bDep = pItem->IsDepartment();
    if (!bDep && !pItem->IsDepartmentB() && !m_isShown(*pItem))
        return;
    // An item that is only IsDepartmentB and fails m_isShown still sends its devices, but with an
    // empty node id.
    const QString strNode = bDep || m_isShown(*pItem) ? QString::fromStdString(pItem->GetId()) : QString();
    QVector<std::string> deviceIds;
    CollectIds(pItem, m_isCollected, deviceIds);
    emit SgnItemClickedChanged(deviceIds, strNode);
}

void QBoardTree::resizeEvent(QResizeEvent* pEvent)
{
    m_pTree->setGeometry(rect());
    QWidget::resizeEvent(pEvent);
}

}  // namespace GXM
