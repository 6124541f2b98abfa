/*
 * Joins a search box, a row of buttons and the tree control into one widget, and passes most calls
 * straight on to the control. The kind given at construction decides which buttons appear and is
 * handed to the control when it is initialised. The control's signals come back through this
 * window, which adds itself to some of them so that a page can tell several trees apart. A search
 * either works on the organisation already on show or asks the worker for a new tree and waits;
 * both ways end in OnReCreateTree, which does the actual searching while m_bSearchPending is set.
 */
#include "gui/common/devicetree/QDeviceTreeWnd.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/devicetree/CPinyinSearch.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QTreeBtnWnd.h"
#include "gui/common/devicetree/QTreeSearch.h"
#include "gui/common/devicetree/TreeDragPayload.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/devicetree/TreeMsgs.h"

namespace GXM {

namespace {

// The context is fixed, so these texts are looked up under QDeviceTreeWnd whatever the class of
// the window at run time.
QString Text(const char* pszText)
{
    return QCoreApplication::translate("QDeviceTreeWnd", pszText);
}

// The names with an @ are not style sheet syntax: QSkinPalette::Fill replaces them in the
// constructor, so the text must pass through it before use. The first rule finds the body widget
// by its object name "widget", and renaming that widget would lose the panel background.
const char kWndSheet[] =
    "QWidget#widget { background: @panel; }"
    "QTreeView { background: @panel; border: none; }"
    "QTreeView::branch { background: transparent; }"
    "QTreeView::item { color: @text; background: transparent; height: 20px; }"
    "QTreeView::item:selected { background: @accent; color: @text-on-accent; }"
    // The item check boxes are drawn as everywhere else, the skin's box on the panel.
    "QTreeView::indicator { width: 14px; height: 14px; }"
    "QTreeView::indicator:unchecked { image: url(skin/theme/public/icons/checkbox.svg); }"
    "QTreeView::indicator:checked { image: url(skin/theme/public/icons/checkbox-checked.svg); }"
    "QTreeView::indicator:indeterminate { image: url(skin/theme/public/icons/checkbox-indeterminate.svg); }";

}  // namespace

// Builds the layout by hand: the search box and history button in one row, the favourite buttons
// below it, then the tree. The connections are made here once and last as long as the window. The
// tree stays empty until a page sets a transfer and initialises the control, or fills a temporary
// tree.
QDeviceTreeWnd::QDeviceTreeWnd(QWidget* pParent, int nKind) : QWidget(pParent), m_nWndType(nKind)
{
    setObjectName(QStringLiteral("QDeviceTreeWnd"));
    resize(223, 453);
    setWindowTitle(Text("QDeviceTreeWnd"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("verticalLayout"));
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pBody = new QWidget(this);
    pBody->setObjectName(QStringLiteral("widget"));
    pOuter->addWidget(pBody);
    auto* pColumn = new QVBoxLayout(pBody);
    pColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    pColumn->setSpacing(4);
    pColumn->setContentsMargins(2, 0, 9, 0);
    auto* pTop = new QWidget(pBody);
    pTop->setObjectName(QStringLiteral("widget_2"));
    pTop->setMinimumHeight(30);
    auto* pTopRow = new QHBoxLayout(pTop);
    pTopRow->setObjectName(QStringLiteral("horizontalLayout"));
    pTopRow->setSpacing(0);
    pTopRow->setContentsMargins(0, 0, 0, 0);
    m_pTreeSearch = new QTreeSearch(pTop);
    m_pTreeSearch->setObjectName(QStringLiteral("m_pTreeSearch"));
    m_pTreeSearch->setMinimumHeight(30);
    m_pTreeSearch->setMaximumHeight(32);
    m_pBtnWnd = new QHistoryBtnWnd(pTop);
    m_pBtnWnd->setFixedSize(25, 20);
    pTopRow->addWidget(m_pTreeSearch);
    pTopRow->addWidget(m_pBtnWnd);
    m_pFavBtnWnd = new QFavouriteBtnWnd(pBody);
    m_pFavBtnWnd->setFixedHeight(30);
    m_pTreeCtrl = new QDeviceTreeCtrl(pBody);
    m_pTreeCtrl->setObjectName(QStringLiteral("m_pTreeCtrl"));
    pColumn->addWidget(pTop);
    pColumn->addWidget(m_pFavBtnWnd);
    pColumn->addWidget(m_pTreeCtrl);
    // Both button rows start hidden; the kind brings back at most one of them further down, and an
    // organisation tree shows neither.
    m_pFavBtnWnd->hide();
    m_pBtnWnd->hide();

    m_pTreeCtrl->SetOwnerWnd(this);
    m_pTreeCtrl->show();

    connect(m_pTreeCtrl, &QDeviceTreeCtrl::sgnItemDbClicked, this, &QDeviceTreeWnd::OnItemDbClicked);
    connect(m_pTreeCtrl, &QDeviceTreeCtrl::sgnItemClicked, this, &QDeviceTreeWnd::OnItemClicked);
    connect(m_pTreeCtrl, &QDeviceTreeCtrl::sgnItemRClicked, this, &QDeviceTreeWnd::OnItemRClicked);
    connect(m_pTreeCtrl, &QDeviceTreeCtrl::sgnItemCheck, this, &QDeviceTreeWnd::OnItemCheck);
    connect(m_pTreeCtrl, &QDeviceTreeCtrl::sgnTreeDataChanged, this, &QDeviceTreeWnd::sgnTreeDataChanged);
    connect(m_pTreeCtrl, &QDeviceTreeCtrl::sgnTreeDevStatusChanged, this,
            &QDeviceTreeWnd::sgnTreeDevStatusChanged);
    connect(m_pTreeCtrl, &QDeviceTreeCtrl::sgnWndRClicked, this, &QDeviceTreeWnd::sgnTreeWndRClicked);
    connect(m_pTreeCtrl, &QDeviceTreeCtrl::sgnReCreateTree, this, &QDeviceTreeWnd::OnReCreateTree);
    // The search box listens to this window's signal, not to the control's, so it hears of a new
    // tree after OnReCreateTree has dealt with a waiting search. The lambda drops the window
    // argument, which the box has no use for.
    connect(this, &QDeviceTreeWnd::sgnReCreateTree, m_pTreeSearch,
            [this](bool bComplete, QWidget*) { m_pTreeSearch->OnTreeReCreate(bComplete); });
    connect(m_pTreeSearch, &QTreeSearch::sgnSearchBtnClicked, this, &QDeviceTreeWnd::OnSearchBtnClicked);

    if (m_nWndType == kFavouriteTree) {
        m_pFavBtnWnd->show();
        connect(m_pFavBtnWnd, &QFavouriteBtnWnd::sgnFavBtnClick, this, &QDeviceTreeWnd::OnBtnClicked);
    } else if (m_nWndType == kHistoryTree) {
        m_pBtnWnd->show();
        connect(m_pBtnWnd, &QHistoryBtnWnd::sgnBtnClearClicked, this, &QDeviceTreeWnd::OnClearHisClicked);
    }

    // The window takes its final name here, before the module's style sheet is loaded, because
    // that call is given objectName(). The name set at the top no longer applies from this point.
    setObjectName(QStringLiteral("QTreeWnd"));
    setStyleSheet(QSkinPalette::Fill(QString::fromLatin1(kWndSheet)));
    LoadModuleStyleSheet(this, QStringLiteral("QTreeWnd"), objectName());
}

// The child widgets were created with parents below this window, so Qt deletes them with it.
QDeviceTreeWnd::~QDeviceTreeWnd() = default;

// With a null transfer the control keeps its present setting for empty departments; otherwise the
// transfer's setting replaces it.
void QDeviceTreeWnd::SetTreeMsgTransfer(CTreeMsgTransfer* pTransfer)
{
    m_pTreeCtrl->SetTreeMsgTransfer(pTransfer);
    if (pTransfer != nullptr)
        m_pTreeCtrl->SetShowEmptyDep(pTransfer->IsShowDepWithoutDev());
}

// The caller does not choose the tree type: the kind fixed at construction is slipped in among the
// arguments.
int QDeviceTreeWnd::InitDeviceTreeCtrl(const TreeItemType& typeFilter, bool bCheckable, bool bShowCount,
                                       int nInitOption, int nCheckMode, bool bHonourSecondDoc,
                                       const std::string& strFilter, int nSecondOption)
{
    return m_pTreeCtrl->InitDeviceTreeCtrl(typeFilter, bCheckable, bShowCount, m_nWndType, nInitOption,
                                           nCheckMode, bHonourSecondDoc, strFilter, nSecondOption);
}

int QDeviceTreeWnd::UnInitDeviceTreeCtrl()
{
    return m_pTreeCtrl->UnInitDeviceTreeCtrl();
}
void QDeviceTreeWnd::ClearTree()
{
    m_pTreeCtrl->ClearTree();
}
void QDeviceTreeWnd::RequestTree()
{
    m_pTreeCtrl->RequestTree();
}
QList<TreeItem*> QDeviceTreeWnd::GetCheckedItems() const
{
    return m_pTreeCtrl->GetCheckedItems();
}
QList<TreeItem*> QDeviceTreeWnd::GetDynChannelItems(TreeItem* pBelow) const
{
    return m_pTreeCtrl->GetDynChannelItems(pBelow);
}
bool QDeviceTreeWnd::IsFavouriteModified() const
{
    return m_pTreeCtrl->IsFavouriteModified();
}
int QDeviceTreeWnd::ReloadFavourite()
{
    return m_pTreeCtrl->ReloadFavourite();
}
int QDeviceTreeWnd::ExportFavourite(const std::string& strPath)
{
    return m_pTreeCtrl->ExportFavourite(strPath);
}
int QDeviceTreeWnd::ExportFavouriteToExcel(const std::string& strPath)
{
    return m_pTreeCtrl->ExportFavouriteToExcel(strPath);
}
int QDeviceTreeWnd::AddToFavourite(const FavouriteEntry& entry)
{
    return m_pTreeCtrl->AddToFavourite(entry);
}
int QDeviceTreeWnd::AddToHistory(const HistoryEntry& entry)
{
    return m_pTreeCtrl->AddToHistory(entry);
}
int QDeviceTreeWnd::UpdateHistory(const QList<const TreeItem*>& items)
{
    return m_pTreeCtrl->UpdateHistory(items);
}
void QDeviceTreeWnd::SetSortOrder(int nOrder)
{
    m_pTreeCtrl->SetSortOrder(nOrder);
}
int QDeviceTreeWnd::ImportFavourite(const std::string& strPath)
{
    return m_pTreeCtrl->ImportFavourite(strPath);
}
int QDeviceTreeWnd::SetShowIp(int nMode)
{
    return m_pTreeCtrl->SetShowIp(nMode);
}
bool QDeviceTreeWnd::IsShowIp() const
{
    return m_pTreeCtrl->IsShowIp();
}
TreeItem* QDeviceTreeWnd::FindItemById(const std::string& strId) const
{
    return m_pTreeCtrl->FindItemById(strId);
}
bool QDeviceTreeWnd::SetItemCheckById(const std::string& strId, bool bChecked)
{
    return m_pTreeCtrl->SetItemCheckById(strId, bChecked);
}
// Null is accepted and answers false.
bool QDeviceTreeWnd::IsFlattenedChannel(const TreeItem* pItem) const
{
    return pItem != nullptr && m_pTreeCtrl->IsFlattenedChannel(pItem);
}
void QDeviceTreeWnd::SetItemChecked(TreeItem* pItem, bool bChecked, bool bSpread)
{
    m_pTreeCtrl->SetItemCheck(pItem, bChecked, bSpread);
}
void QDeviceTreeWnd::LocateItem(const std::string& strId)
{
    m_pTreeCtrl->SelectItemById(strId);
}
TreeItem* QDeviceTreeWnd::GetCurrentItem() const
{
    return m_pTreeCtrl->GetCurrentItem();
}
TreeItem* QDeviceTreeWnd::GetRootItem() const
{
    return m_pTreeCtrl->GetRootItem();
}
// Null is ignored, so this cannot be used to clear the current item.
void QDeviceTreeWnd::SetCurrentItem(TreeItem* pItem)
{
    if (pItem != nullptr)
        m_pTreeCtrl->SetCurrentItem(pItem, 0);
}
void QDeviceTreeWnd::EditItem(TreeItem* pItem)
{
    m_pTreeCtrl->EditItem(pItem, 0);
}
void QDeviceTreeWnd::SetFilterMode(int nModuleType)
{
    m_pTreeCtrl->SetModuleType(nModuleType);
}
void QDeviceTreeWnd::SetTreeCtrlFilter(ITreeCtrlFilter* pFilter)
{
    m_pTreeCtrl->SetTreeCtrlFilter(pFilter);
}
bool QDeviceTreeWnd::IsDeviceLevel() const
{
    return m_pTreeCtrl->IsDeviceLevel();
}
void QDeviceTreeWnd::ClearSearchText()
{
    m_pTreeSearch->ClearSearch();
}

// Applies to the organisation tree alone; favourites and history are left as they are. Without a
// transfer the new level is stored, and it takes effect with a later request.
void QDeviceTreeWnd::RefreshTree(bool bDeviceLevel)
{
    // A tree built from the second document has no device level to show.
    if (m_pTreeCtrl->GetTreeType() != kOrgTree || (bDeviceLevel && m_pTreeCtrl->IsSecondDoc()))
        return;
    // The level is set first so that it is in place when the tree is requested.
    m_pTreeCtrl->SetDeviceLevel(bDeviceLevel);
    if (m_pTreeCtrl->GetTreeMsgTransfer() != nullptr)
        m_pTreeCtrl->RequestTree();
}

// The two directions differ in cost: showing empty departments asks the worker for the tree again,
// while hiding them works on the tree as it stands. Without a transfer, showing changes just the
// setting.
void QDeviceTreeWnd::ShowEmptyDepartment(bool bShow)
{
    if (m_pTreeCtrl->GetTreeType() != kOrgTree)
        return;
    m_pTreeCtrl->SetShowEmptyDep(bShow);
    if (bShow) {
        if (m_pTreeCtrl->GetTreeMsgTransfer() != nullptr)
            m_pTreeCtrl->RequestTree();
    } else {
        m_pTreeCtrl->CheckDepWithoutDev();
    }
}

bool QDeviceTreeWnd::IsDeviceTypeShown(int nDevType) const
{
    return m_pTreeCtrl->IsDeviceKindShown(TreeItem::DeviceTypeToSet(nDevType));
}

// Without a transfer there is nobody to ask, and the answer is false.
bool QDeviceTreeWnd::HasEncoderUnit(const std::string& strDeviceId) const
{
    CTreeMsgTransfer* pTransfer = m_pTreeCtrl->GetTreeMsgTransfer();
    return pTransfer != nullptr && pTransfer->HasEncoderUnit(strDeviceId.c_str());
}

bool QDeviceTreeWnd::IsSecondDoc() const
{
    return m_pTreeCtrl->IsSecondDoc();
}
// This reports whether the control honours a second document, which is a different question from
// IsSecondDoc above.
bool QDeviceTreeWnd::IsOptionFlagSet() const
{
    return m_pTreeCtrl->IsHonourSecondDoc();
}
int QDeviceTreeWnd::GetSortOrder() const
{
    return m_pTreeCtrl->GetSortOrder();
}
void QDeviceTreeWnd::SetHistoryRootText(const QString& strText)
{
    m_pTreeCtrl->SetHistoryRootText(strText);
}
void QDeviceTreeWnd::SetHistoryMax(int nMax)
{
    m_pTreeCtrl->SetHistoryMax(nMax);
}

// The payload carries a window and an item as plain numbers. If it cannot be parsed, the drop is
// ignored.
void QDeviceTreeWnd::OnAcceptDropPayload(const QByteArray& payload)
{
    quintptr nWnd = 0;
    quintptr nItem = 0;
    if (TreeDragPayload::Parse(payload, nWnd, nItem))
        OnAcceptDropEvent(nWnd, nItem);
}

// Accepts a drop only when the window number is this window's own address, so an item dragged from
// another tree is ignored here. The item number is not used as a pointer until the control has
// matched it to an item it still holds, since the tree may have been rebuilt during the drag.
void QDeviceTreeWnd::OnAcceptDropEvent(quintptr nWnd, quintptr nItem)
{
    if (nWnd == 0 || nItem == 0 || nWnd != reinterpret_cast<quintptr>(this))
        return;
    TreeItem* pItem = m_pTreeCtrl->LiveItemAt(nItem);
    if (!pItem)
        return;
    emit sgnItemDrag(pItem, 0, 0, this);
}

// Answers 1 to go ahead, 2 when the user declined and 0 when the item vanished during the
// question. An item without children is not asked about. The item must be live on entry, because
// its children are counted first.
int QDeviceTreeWnd::ConfirmDelete(TreeItem* pItem)
{
    if (pItem->childCount() == 0)
        return 1;
    // The question runs an event loop in which the tree may be rebuilt, and a
    // new item may then sit at the old one's address: only the same item counts.
    const TreeItemRef ref = m_pTreeCtrl->RefOf(pItem);
    if (!PageServicesOf(this).Confirm(this, Text("Node has child, delete or not")))
        return 2;
    return m_pTreeCtrl->Resolve(ref) ? 1 : 0;
}

// Passes on the answers of ConfirmDelete: 2 means the user declined, and 0 that there was nothing
// to delete, be it a null item or one that went away during the question. 1 means the item was
// removed.
int QDeviceTreeWnd::DeleteItem(TreeItem* pItem)
{
    if (pItem == nullptr)
        return 0;
    const int nAnswer = ConfirmDelete(pItem);
    return nAnswer == 1 ? RemoveFavouriteItem(pItem) : nAnswer;
}

int QDeviceTreeWnd::AddFavouriteFolder()
{
    FavouriteEntry entry;
    entry.type = TREE_TYPE_DIRECTORY;
    // This name is translated in the QObject context, unlike the other texts of this window, so
    // its translation has to be kept there.
    entry.strName = QCoreApplication::translate("QObject", "New Directory").toStdString();
    entry.strId = "0";
    return m_pTreeCtrl->AddToFavourite(entry);
}

// Removes without asking; callers that want the question go through ConfirmDelete first. An item
// the control no longer holds gives 0.
int QDeviceTreeWnd::RemoveFavouriteItem(TreeItem* pItem)
{
    // The control's removal tells the model itself.
    if (pItem == nullptr || !m_pTreeCtrl->IsLiveItem(pItem))
        return 0;
    m_pTreeCtrl->DeleteFavouriteItem(pItem);
    return 1;
}

int QDeviceTreeWnd::SaveFavourite()
{
    return m_pTreeCtrl->SaveFavourite();
}

int QDeviceTreeWnd::ClearHistory()
{
    m_pTreeCtrl->ClearHistory();
    return 0;
}

// Handles the favourite buttons. Adding a channel is left to the page, which gets the chosen item
// by signal; the other buttons are carried out here.
void QDeviceTreeWnd::OnBtnClicked(int nButton)
{
    switch (nButton) {
        case QFavouriteBtnWnd::kAddChannel: {
            TreeItem* pItem = m_pTreeCtrl->GetCurrentItem();
            // A favourite that is not a directory cannot take a channel, and neither can an empty
            // selection. An item without the favourite type passes, directory or not.
            if (pItem == nullptr || (TreeItem::Has(pItem->GetType(), TREE_TYPE_FAVOURITE) &&
                                     !TreeItem::Has(pItem->GetType(), TREE_TYPE_DIRECTORY))) {
                PageServicesOf(this).Tell(this, Text("Please select a directory"));
                return;
            }
            emit sgnBtnClicked(QFavouriteBtnWnd::kAddChannel, pItem, this);
            return;
        }
        case QFavouriteBtnWnd::kAddFolder:
            AddFavouriteFolder();
            return;
        case QFavouriteBtnWnd::kDelete: {
            TreeItem* pItem = m_pTreeCtrl->GetCurrentItem();
            // The root cannot be deleted. Any answer but 1, so a refusal or an item that is gone,
            // leaves the tree alone.
            if (pItem == nullptr || pItem == m_pTreeCtrl->GetRootItem() || ConfirmDelete(pItem) != 1)
                return;
            RemoveFavouriteItem(pItem);
            return;
        }
        case QFavouriteBtnWnd::kReload:
            // The question comes only when there are unsaved changes. With none, the button
            // neither asks nor reloads.
            if (m_pTreeCtrl->IsFavouriteModified() &&
                PageServicesOf(this).Confirm(this, Text("New change, do you want to quit save!")))
                m_pTreeCtrl->ReloadFavourite();
            return;
        case QFavouriteBtnWnd::kSave:
            if (m_pTreeCtrl->IsFavouriteModified())
                SaveFavourite();
            return;
        default:
            return;
    }
}

// An empty text ends a search: the tree is requested again and no search is left waiting for it.
// Any other text is stored for OnReCreateTree, which runs at once for a search in place, or when
// the control reports the requested tree.
void QDeviceTreeWnd::OnSearchBtnClicked(const QString& strText)
{
    // A search can replace the favourites on show, so unsaved changes are asked about first.
    // Declining empties the search box and leaves the tree and its changes as they were.
    if (m_pTreeCtrl->IsFavouriteModified() && !strText.isEmpty() &&
        !PageServicesOf(this).Confirm(
            this, Text("Some contents have not been saved. These contents may become lost after the "
                       "search operation. Are you sure to search now?"))) {
        m_pTreeSearch->SetSearchText(QString());
        return;
    }
    // A whole organisation on show is searched where it stands: it is what
    // a new copy from the worker would be, kept current by the notices. So
    // is a search result whose control kept what the search took out: put
    // back, it is the whole organisation again.
    if (!strText.isEmpty() && IsSearchResultWithRest())
        m_pTreeCtrl->PutBackSearchRest();
    const bool bInPlace = !strText.isEmpty() && IsWholeOrganisationShown();
    // Keeping must be switched on before the search starts, since TakeOutItems otherwise removes
    // the items for good. KeepSearchRest declines for a tree with check boxes; such a tree is
    // still searched in place, but the next search has to request it.
    if (bInPlace)
        m_pTreeCtrl->KeepSearchRest();
    else
        m_pTreeCtrl->RequestTree();
    if (!strText.isEmpty()) {
        // Set after the test above, which does not allow a search in place while another is
        // waiting.
        m_strSearchText = strText;
        m_bSearchPending = true;
        // The control learns the search text before the build only for an organisation tree that
        // comes from the worker.
        if (!bInPlace && m_pTreeCtrl->GetTreeType() == kOrgTree)
            m_pTreeCtrl->SetSearchBuild(strText);
    }
    m_pTreeSearch->SetSearchText(strText);
    m_pTreeCtrl->SetFavouriteModified(false);
    // No tree will arrive from the worker in this case, so the step that a new tree would trigger
    // is called directly and the change of data is announced by hand.
    if (bInPlace) {
        OnReCreateTree(true);
        emit sgnTreeDataChanged();
    }
}

bool QDeviceTreeWnd::IsWholeOrganisationShown() const
{
    // Not a search result, nothing from the worker still to apply, and in
    // the server's order, as a rebuilt tree would be.
    return m_pTreeCtrl->GetTreeType() == kOrgTree && m_pTreeCtrl->GetRootItem() != nullptr &&
           !m_pTreeCtrl->IsShowSearchResult() && !m_bSearchPending && m_pTreeCtrl->GetSortOrder() == 0 &&
           m_pTreeCtrl->PendingCount() == 0;
}

// The same conditions as for the whole organisation, except that a search result must be on show
// and its removed items still kept. A sort drops the kept items, so a sorted result does not
// qualify.
bool QDeviceTreeWnd::IsSearchResultWithRest() const
{
    return m_pTreeCtrl->GetTreeType() == kOrgTree && m_pTreeCtrl->IsShowSearchResult() &&
           m_pTreeCtrl->HasSearchRest() && !m_bSearchPending && m_pTreeCtrl->GetSortOrder() == 0 &&
           m_pTreeCtrl->PendingCount() == 0;
}

// The control reports each rebuild here. With a search waiting and bReCreate true, the tree is
// narrowed to the matches; otherwise the report is passed on and an organisation tree stops
// counting as a search result. A report with false leaves a waiting search waiting.
void QDeviceTreeWnd::OnReCreateTree(bool bReCreate)
{
    const bool bOrganisation = m_pTreeCtrl->GetTreeType() == kOrgTree;
    if (bReCreate && m_bSearchPending) {
        CPinyinSearch::SearchTree(*m_pTreeCtrl, m_strSearchText, m_pTreeCtrl->GetRootItem());
        // Must follow the search directly. While items were being set aside the id map was set
        // aside with them, and this maps and counts the items that are left; until then, looking
        // up an id would miss them.
        m_pTreeCtrl->EndTakeOut();
        m_pTreeCtrl->expandAll();
        if (bOrganisation)
            m_pTreeCtrl->SetShowSearchResult(true);
        // Cleared before the signal, so that a slot which starts another search does not find this
        // one still waiting. The signal carries false, which tells listeners that the tree holds a
        // search result, not a complete rebuild.
        m_bSearchPending = false;
        emit sgnReCreateTree(false, this);
        return;
    }
    if (bOrganisation)
        m_pTreeCtrl->SetShowSearchResult(false);
    emit sgnReCreateTree(bReCreate, this);
}

// These three differ in nothing but the kind they pass on, which selects the buttons and the
// control's tree type.
QDeviceTreeWndOrg::QDeviceTreeWndOrg(QWidget* pParent) : QDeviceTreeWnd(pParent, kOrgTree) {}
QDeviceTreeWndFav::QDeviceTreeWndFav(QWidget* pParent) : QDeviceTreeWnd(pParent, kFavouriteTree) {}
QDeviceTreeWndHistory::QDeviceTreeWndHistory(QWidget* pParent) : QDeviceTreeWnd(pParent, kHistoryTree) {}

}  // namespace GXM
