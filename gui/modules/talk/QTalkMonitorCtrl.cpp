#include "gui/modules/talk/QTalkMonitorCtrl.h"
#include "gui/common/QCommonCtrl/QZRLabel.h"
#include "gui/common/QSideSplitter.h"

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QListenerKeys.h"
#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDevTreeWndActions.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

#include <algorithm>
#include <functional>

#include "Src/IRWSDKEntity.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/OrgDevices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/QTalkAudioSettings.h"
#include "gui/common/devicetree/TreeDragPayload.h"
#include "gui/common/listeners/QTalkStreamListener.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/modules/talk/QTMRClickAction.h"
#include "gui/modules/talk/QTalkMonitorBar.h"
#include "gui/modules/talk/QTalkMonitorCtrlBtnMgr.h"
#include "gui/modules/talk/QTalkMonitorRightPartWnd.h"
#include "gui/modules/talk/TalkUnits.h"
#include "wbl/doc/pugi.h"
#include "wbl/log/DPrintLog.h"

#include <QButtonGroup>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSettings>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>

namespace GXM {

namespace {

constexpr int kRightView = 1;
// The tree filter of the talk module.
constexpr int kTalkTreeFilter = 6;

const char kTreeOnPanelSheet[] =
    "QTreeView { background: @panel; border: none; }"
    "QTreeView::item { color: @text; }"
    "QTreeView::item:hover { background: @hover; }"
    "QTreeView::item:selected { background: rgba(61, 139, 253, 90); color: @text; }";

}  // namespace

QTalkMonitorCtrl::QTalkMonitorCtrl(QWidget* pParent)
    : QWidget(pParent), m_nKey(NextListenerKey()), m_pWorker(new CTreeMsgTransfer)
{
    setObjectName(QStringLiteral("QTalkMonitorCtrl"));
    setWindowTitle(tr("QTalkMonitorCtrl"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget#QTalkMonitorCtrl{background:#1e1f22;}"
                       "QTreeWidget{background:#2b2d31;color:#e6e6e6;border:1px solid #3a3d42;}"
                       "QRadioButton{color:#e6e6e6;}"
                       "QLabel#m_labelResult{color:#e6e6e6;}QLabel#m_pBCListBtn{color:#e6e6e6;}"));
    // The pages on the left, the side switch over the trees in a column on the right, the audio bar below.
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout_10"));
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    auto* pTop = new QWidget(this);
    pTop->setObjectName(QStringLiteral("widget_4"));
    auto* pTopLayout = new QHBoxLayout(pTop);
    pTopLayout->setContentsMargins(0, 0, 0, 0);
    pTopLayout->setSpacing(0);
    auto* pColumn = new QWidget(pTop);
    pColumn->setObjectName(QStringLiteral("widget_3"));
    auto* pLeft = new QVBoxLayout(pColumn);
    pLeft->setContentsMargins(2, 0, 0, 3);
    pLeft->setSpacing(4);
    // The talk/broadcast switch, and the organisation/favourites one under it.
    m_pRightBarWnd = new QTalkMonitorRightPartWnd(pColumn);
    m_pRightBarWnd->setObjectName(QStringLiteral("m_pRightBarWnd"));
    pLeft->addWidget(m_pRightBarWnd);
    auto* pTreeTop = new QWidget(pColumn);
    pTreeTop->setObjectName(QStringLiteral("wgtTreeTop"));
    pTreeTop->setAttribute(Qt::WA_StyledBackground);
    auto* pTreeLayout = new QVBoxLayout(pTreeTop);
    // Inside the panel's frame and its rounded corners.
    pTreeLayout->setContentsMargins(2, 2, 2, 2);
    m_pListStack = new QStackedWidget(pTreeTop);
    m_pListStack->setObjectName(QStringLiteral("stkTreeWnds"));
    pTreeLayout->addWidget(m_pListStack);
    m_pTalkTreeWnd = new QDeviceTreeWndOrg(m_pListStack);
    m_pTalkTreeWnd->setObjectName(QStringLiteral("m_pTalkTreeWnd"));
    m_pListStack->addWidget(m_pTalkTreeWnd);
    m_pTalkTreeMenu = new QMenu(m_pTalkTreeWnd);
    m_pTalkTreeMenu->setObjectName(QStringLiteral("TalkTreeMenu"));
    connect(m_pTalkTreeWnd, &QDeviceTreeWnd::sgnItemRClicked, this,
            &QTalkMonitorCtrl::OnTalkTreeItemRClicked);
    // The broadcast side's tree has check boxes.
    m_pBCTreeWnd = new QDeviceTreeWndOrg(m_pListStack);
    m_pBCTreeWnd->setObjectName(QStringLiteral("m_pBCTreeWnd"));
    m_pListStack->addWidget(m_pBCTreeWnd);
    connect(m_pBCTreeWnd, &QDeviceTreeWnd::sgnItemCheck, this, &QTalkMonitorCtrl::OnBCTreeItemCheckChanged);
    // Beside the talk menu, each of the two trees has the standard tree menu;
    // the talk tree's gets the right clicks the talk menu does not take.
    m_pTalkTreeActions.reset(new DeviceTree::QDevTreeWndActions(m_pTalkTreeWnd));
    m_pTalkTreeRClickAction = new DeviceTree::QDevTreeRClickAction(this);
    m_pTalkTreeRClickAction->SetActionContext(m_pTalkTreeActions.get(), nullptr, nullptr);
    m_pBCTreeActions.reset(new DeviceTree::QDevTreeWndActions(m_pBCTreeWnd));
    m_pBCTreeRClickAction = new DeviceTree::QDevTreeRClickAction(this);
    m_pBCTreeRClickAction->SetActionContext(m_pBCTreeActions.get(), nullptr, nullptr);
    connect(m_pBCTreeWnd, &QDeviceTreeWnd::sgnItemRClicked, this, [this](TreeItem* pItem, QWidget*) {
        if (pItem && !pItem->IsTypeNone() && m_bEnabled)
            m_pBCTreeRClickAction->OnDevTreeItemRc(pItem, m_pBCTreeActions.get());
    });
    m_pFavTreeWnd = new QDeviceTreeWndFav(m_pListStack);
    m_pFavTreeWnd->setObjectName(QStringLiteral("m_pFavTreeWnd"));
    m_pListStack->addWidget(m_pFavTreeWnd);
    for (QDeviceTreeWnd* pTree :
         {static_cast<QDeviceTreeWnd*>(m_pTalkTreeWnd), static_cast<QDeviceTreeWnd*>(m_pBCTreeWnd),
          static_cast<QDeviceTreeWnd*>(m_pFavTreeWnd)}) {
        // The trees sit on the page's dark framed panel, not on the grey of their own sheet.
        pTree->setStyleSheet(pTree->styleSheet() +
                             QSkinPalette::Fill(QString::fromLatin1(kTreeOnPanelSheet)));
        connect(pTree, &QDeviceTreeWnd::sgnItemDrag, this, &QTalkMonitorCtrl::OnTreeItemDrag);
    }
    connect(m_pTalkTreeWnd, &QDeviceTreeWnd::sgnItemDbClicked, this, &QTalkMonitorCtrl::OnTalkItemDBClick);
    connect(m_pBCTreeWnd, &QDeviceTreeWnd::sgnItemDbClicked, this, &QTalkMonitorCtrl::OnBroadItemDBClick);
    // A double-click on a favourite opens its video as it does in the talk and broadcast trees
    // beside it (an operator expects the same gesture to act alike); the favourites have no
    // window of their own, so it plays in the window of the side shown.
    connect(m_pFavTreeWnd, &QDeviceTreeWnd::sgnItemDbClicked, this,
            [this](TreeItem* pItem, QWidget* pSource) {
                if (m_nPageMode == 1)
                    OnTalkItemDBClick(pItem, pSource);
                else
                    OnBroadItemDBClick(pItem, pSource);
            });
    connect(m_pFavTreeWnd, &QDeviceTreeWnd::sgnItemRClicked, this, &QTalkMonitorCtrl::OnFavTreeItemRClicked);
    pLeft->addWidget(pTreeTop, 1);

    m_pPageStack = new QStackedWidget(pTop);
    m_pPageStack->setObjectName(QStringLiteral("stkSoundtaskBroadcast"));
    auto* pTalkPage = new QWidget(m_pPageStack);
    pTalkPage->setObjectName(QStringLiteral("pgSoundtask"));
    auto* pRight = new QVBoxLayout(pTalkPage);
    pRight->setContentsMargins(0, 0, 0, 0);
    pRight->setSpacing(0);
    // The talking device's video plays over the talk's one-line state.
    m_pTalkVideoHost = new QWidget(pTalkPage);
    m_pTalkVideoHost->setObjectName(QStringLiteral("TalkVideoHost"));
    new QVBoxLayout(m_pTalkVideoHost);
    m_pTalkVideoHost->layout()->setContentsMargins(0, 0, 0, 0);
    m_pState = new QZRLabel(pTalkPage);
    m_pState->setObjectName(QStringLiteral("m_labelResult"));
    m_pState->setTextFormat(Qt::PlainText);
    m_pState->setAlignment(Qt::AlignCenter);
    m_pState->setFixedHeight(20);
    pRight->addWidget(m_pTalkVideoHost, 1);
    pRight->addWidget(m_pState);
    m_pPageStack->addWidget(pTalkPage);
    m_pPageStack->addWidget(BuildBroadcastPage());
    // The lists as wide as the operator drags them, their designed width the least.
    pTopLayout->addWidget(MakeSideSplitter(pTop, m_pPageStack, pColumn, Qt::RightEdge, 190), 1);
    pLayout->addWidget(pTop, 1);
    m_pBar = new QTalkMonitorBar(this);
    m_pBar->setObjectName(QStringLiteral("m_pBar"));
    m_pBar->setFixedHeight(80);
    pLayout->addWidget(m_pBar);
    // The video windows' cell menus and button bars; the windows come with the components.
    m_pTalkBtnMgr = new QTalkMonitorCtrlBtnMgr(this);
    m_pTalkBtnMgr->hide();
    m_pTalkBtnMgr->CreateBtns();
    m_pTalkRClickAction = new QTMRClickAction(this);
    m_pBCBtnMgr = new QTalkMonitorCtrlBtnMgr(this);
    m_pBCBtnMgr->hide();
    m_pBCBtnMgr->CreateBtns();
    m_pBCRClickAction = new QTMRClickAction(this);
    connect(m_pRightBarWnd, &QTalkMonitorRightPartWnd::sgnTalkBtnBtnClick, this,
            &QTalkMonitorCtrl::OnBnClickedTalk);
    connect(m_pRightBarWnd, &QTalkMonitorRightPartWnd::sgnBroadcastBtnClick, this,
            &QTalkMonitorCtrl::OnBnClickedBroadcast);
    connect(m_pRightBarWnd, &QTalkMonitorRightPartWnd::sgnOrgBtnClick, this,
            &QTalkMonitorCtrl::OnBtnClickedOrg);
    connect(m_pRightBarWnd, &QTalkMonitorRightPartWnd::sgnFavBtnClick, this,
            &QTalkMonitorCtrl::OnBtnClickedFav);
    connect(this, &QTalkMonitorCtrl::sgnShowNotifyDlg, this, &QTalkMonitorCtrl::OnShowNotifyDlg);
    connect(this, &QTalkMonitorCtrl::sgnOpenVideoByDevId, this, &QTalkMonitorCtrl::OnOpenVideoByDevId);
    connect(this, &QTalkMonitorCtrl::sgnCloseVideoWnd, this, &QTalkMonitorCtrl::OnCloseVideoWnd);
    connect(this, &QTalkMonitorCtrl::sgnChangeBCBtnState, this, &QTalkMonitorCtrl::OnChangeBCBtnState);
    connect(this, &QTalkMonitorCtrl::sgnHandleTalkException, this, &QTalkMonitorCtrl::OnHandleTalkException);
    connect(this, &QTalkMonitorCtrl::sgnShowResult, this, &QTalkMonitorCtrl::showResult);
    connect(m_pBCTreeWnd, &QDeviceTreeWnd::sgnReCreateTree, this, &QTalkMonitorCtrl::OnReCreateTreeCallback);
    // The bar's big buttons start and stop the talk and the broadcast.
    connect(m_pBar, &QTalkMonitorBar::sgnBnClickedCheckStartTalk, this,
            &QTalkMonitorCtrl::OnBnClickedCheckStartTalk);
    connect(m_pBar, &QTalkMonitorBar::sgnBnClickedCheckStartBroadcast, this,
            &QTalkMonitorCtrl::OnBnClickedCheckStartBroadcast);
    // The skin's sheet, when the program folder has it, takes the place of the plain one above.
    LoadModuleStyleSheet(this, QStringLiteral("QTalkMonitorCtrl"), objectName());
    m_strSkin = styleSheet();
    showResult(FreeText());
    LoadConfig(QAppPaths::ConfigFile(QStringLiteral("Config.xml")));
    // The page opens on its broadcast half.
    OnBnClickedBroadcast();
}

void QTalkMonitorCtrl::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    // Set again once the page sits in the shell: the panes made since had
    // lost the rules that reach into them.
    if (!m_bSkinApplied) {
        m_bSkinApplied = true;
        setStyleSheet(QString());
        setStyleSheet(m_strSkin);
    }
}

void QTalkMonitorCtrl::OnBnClickedTalk()
{
    m_pRightBarWnd->TalkBtn()->setChecked(true);
    m_nPageMode = 1;
    m_pPageStack->setCurrentIndex(0);
    m_pBar->ShowTalkBtn();
    UpdateTreePage();
    UpdateTalkState();
    // The talk's one cell needs no close-all.
    m_pTalkRClickAction->SetCloseAll(false);
}

void QTalkMonitorCtrl::OnBnClickedBroadcast()
{
    m_pRightBarWnd->BroadcastBtn()->setChecked(true);
    m_nPageMode = 0;
    m_pPageStack->setCurrentIndex(1);
    m_pBar->ShowBroadcastBtn();
    UpdateBCBtnState();
    UpdateTreePage();
    m_pTalkRClickAction->SetCloseAll(true);
}

void QTalkMonitorCtrl::OnBtnClickedOrg()
{
    m_pRightBarWnd->OrgBtn()->setChecked(true);
    m_nTreePage = 0;
    UpdateTreePage();
}

void QTalkMonitorCtrl::OnBtnClickedFav()
{
    m_pRightBarWnd->FavBtn()->setChecked(true);
    m_nTreePage = 1;
    UpdateTreePage();
}

QTalkMonitorMenu* QTalkMonitorCtrl::TalkVideoMenu() const
{
    return m_pTalkRClickAction->Menu();
}

QTalkMonitorMenu* QTalkMonitorCtrl::BroadcastVideoMenu() const
{
    return m_pBCRClickAction->Menu();
}

void QTalkMonitorCtrl::OnShowNotifyDlg(QString strText)
{
    if (!strText.isEmpty())
        PageServicesOf(this).Notify(strText);
}

void QTalkMonitorCtrl::UpdateTreePage()
{
    if (m_nTreePage == 1)
        m_pListStack->setCurrentWidget(m_pFavTreeWnd);
    else if (m_nPageMode == 1)
        m_pListStack->setCurrentWidget(m_pTalkTreeWnd);
    else
        m_pListStack->setCurrentWidget(m_pBCTreeWnd);
}

QRealPlayWnd* QTalkMonitorCtrl::CreateVideoWnd(QWidget* pHost, int nCells)
{
    // The live grid belongs to the live view, which a page may not build on, and the preview grid the
    // shell can hand over has no split, selection, drops, cell bars or menus: the popup live window's
    // cells are the common layer's grid that has them. Its opens are not logged, as that window's are not.
    auto* pWnd = new QRealPlayWnd(0, m_pStream, m_pRender, m_pInfo, pHost);
    // A pane of the page, sized by it, without the steering panel.
    pWnd->setWindowFlags(Qt::Widget);
    pWnd->setMinimumSize(0, 0);
    pWnd->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    pWnd->PtzPanel()->hide();
    pWnd->SetShownCells(nCells);
    pHost->layout()->addWidget(pWnd);
    // The pane stays: its bar's close button closes the selected cell's video, and
    // a right click on a cell opens the window's menu.
    pWnd->SetCloseSelectedOnly(true);
    const bool bTalk = pHost == m_pTalkVideoHost;
    (bTalk ? m_pTalkBtnMgr : m_pBCBtnMgr)->Attach(pWnd);
    (bTalk ? m_pTalkRClickAction : m_pBCRClickAction)->SetWnd(pWnd);
    // A device dragged from the side's tree plays in the cell it is dropped on;
    // a click in a cell shows its channel in the tree.
    pWnd->setAcceptDrops(true);
    pWnd->installEventFilter(this);
    for (int i = 0; i < QRealPlayWnd::kCells; ++i)
        if (QWidget* pCell = pWnd->Cell(i))
            pCell->installEventFilter(this);
    pWnd->show();
    return pWnd;
}

QStringList QTalkMonitorCtrl::ItemChannels(const TreeItem* pItem) const
{
    QStringList out;
    if (!pItem || !m_pInfo)
        return out;
    if (pItem->IsChannel()) {
        out << QString::fromStdString(pItem->GetId());
        return out;
    }
    if (pItem->IsDevice()) {
        int nStatus = 0;
        EncChannelInfo channel;
        if (m_pInfo->GetDeviceState(pItem->GetId().c_str(), nStatus) == 0 && nStatus != 0 && nStatus != 2 &&
            m_pInfo->GetChannelInfoByUnit(pItem->GetId().c_str(), kUnitEncoder, 0, 0, channel) == 0 &&
            !channel.m_strId.empty())
            out << QString::fromStdString(channel.m_strId);
        return out;
    }
    for (int i = 0; i < pItem->childCount(); ++i)
        for (const QString& strChannel : ItemChannels(pItem->child(i)))
            if (!out.contains(strChannel))
                out << strChannel;
    return out;
}

void QTalkMonitorCtrl::OnTalkItemDBClick(TreeItem* pItem, QWidget* pSource)
{
    if (!pItem || !m_bEnabled || !m_pSoundTalkMonitor ||
        (pSource != m_pTalkTreeWnd && pSource != m_pFavTreeWnd))
        return;
    OpenItemVideo(m_pSoundTalkMonitor, ItemChannels(pItem));
}

void QTalkMonitorCtrl::OnBroadItemDBClick(TreeItem* pItem, QWidget* pSource)
{
    if (!pItem || !m_bEnabled || !m_pBroadCastMonitor ||
        (pSource != m_pBCTreeWnd && pSource != m_pFavTreeWnd))
        return;
    OpenItemVideo(m_pBroadCastMonitor, ItemChannels(pItem));
}

void QTalkMonitorCtrl::OnTreeItemDrag(TreeItem* pItem, int, int, QWidget* pSource)
{
    QRealPlayWnd* pWnd = m_pDropWnd;
    const int nCell = m_nDropCell;
    m_pDropWnd = nullptr;
    m_nDropCell = -1;
    // Only a drop this module took, from the tree of the window's side.
    if (!pItem || !pWnd || !m_bEnabled ||
        pSource != (pWnd == m_pSoundTalkMonitor ? static_cast<QWidget*>(m_pTalkTreeWnd)
                                                : static_cast<QWidget*>(m_pBCTreeWnd)))
        return;
    const QStringList channels = ItemChannels(pItem);
    if (channels.isEmpty())
        return;
    if (pWnd == m_pSoundTalkMonitor || nCell < 0) {
        OpenItemVideo(pWnd, channels);
        return;
    }
    // The first channel goes where it was dropped, the others to the free cells after it.
    OpenWndCell(pWnd, nCell, channels.first());
    OpenItemVideo(pWnd, channels.mid(1));
}

bool QTalkMonitorCtrl::OnVideoDrop(QRealPlayWnd* pWnd, QDropEvent* pEvent)
{
    quintptr nTree = 0;
    quintptr nItem = 0;
    // A tree's payload counts only from a drag begun in this program.
    if (!pEvent->source() || !TreeDragPayload::FromMime(pEvent->mimeData(), nTree, nItem))
        return false;
    pEvent->acceptProposedAction();
    QDeviceTreeWndOrg* pTree = pWnd == m_pSoundTalkMonitor ? m_pTalkTreeWnd : m_pBCTreeWnd;
    m_pDropWnd = pWnd;
    m_nDropCell = -1;
    for (int i = 0; i < pWnd->ShownCells(); ++i) {
        QWidget* pCell = pWnd->Cell(i);
        if (pCell && pCell->isVisible() &&
            QRect(pCell->mapTo(pWnd, QPoint(0, 0)), pCell->size()).contains(pEvent->pos())) {
            m_nDropCell = i;
            break;
        }
    }
    // The tree checks that the item is its own and still there, then names it (OnTreeItemDrag).
    pTree->OnAcceptDropEvent(nTree, nItem);
    m_pDropWnd = nullptr;
    m_nDropCell = -1;
    return true;
}

void QTalkMonitorCtrl::LocateCellChannel(QRealPlayWnd* pWnd, int nCell)
{
    const QString strChannel = pWnd->CellChannel(nCell);
    if (strChannel.isEmpty())
        return;
    QDeviceTreeWndOrg* pTree = pWnd == m_pSoundTalkMonitor ? m_pTalkTreeWnd : m_pBCTreeWnd;
    pTree->LocateItem(strChannel.toStdString());
}

bool QTalkMonitorCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    for (QRealPlayWnd* pWnd : {m_pSoundTalkMonitor, m_pBroadCastMonitor}) {
        if (!pWnd)
            continue;
        if (pWatched == pWnd) {
            if (pEvent->type() == QEvent::DragEnter || pEvent->type() == QEvent::DragMove) {
                auto* pDrag = static_cast<QDragMoveEvent*>(pEvent);
                if (pDrag->mimeData() &&
                    pDrag->mimeData()->hasFormat(QLatin1String(TreeDragPayload::kMimeFormat)))
                    pDrag->acceptProposedAction();
                return false;
            }
            if (pEvent->type() == QEvent::Drop)
                return OnVideoDrop(pWnd, static_cast<QDropEvent*>(pEvent));
            return false;
        }
        if (pEvent->type() != QEvent::MouseButtonPress ||
            static_cast<QMouseEvent*>(pEvent)->button() != Qt::LeftButton)
            continue;
        for (int i = 0; i < pWnd->ShownCells(); ++i)
            if (pWatched == pWnd->Cell(i)) {
                LocateCellChannel(pWnd, i);
                return false;
            }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void QTalkMonitorCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    showResult(m_strState);
}

void QTalkMonitorCtrl::SetAutoAdjust(bool bOn)
{
    m_bAutoAdjustTalk = bOn;
    if (m_pTalk != nullptr)
        m_pTalk->SetAutoAdjust(bOn ? 1 : 0);
}

void QTalkMonitorCtrl::SetAutoAdapt(bool bOn)
{
    m_bAutoAdapt = bOn;
    ApplyVideoStream();
}

void QTalkMonitorCtrl::SetStreamType(int nType)
{
    m_nStreamType = nType >= 1 && nType <= 3 ? nType : 1;
    ApplyVideoStream();
}

int QTalkMonitorCtrl::SetWndFlag(bool bMultiCast)
{
    if (!m_pSoundTalkMonitor || !m_pBroadCastMonitor)
        return -1;
    m_bMultiCast = bMultiCast;
    if (m_pStream)
        m_pStream->EnableMultiCast(bMultiCast);
    return 0;
}

void QTalkMonitorCtrl::ApplyVideoStream()
{
    for (QRealPlayWnd* pWnd : {m_pSoundTalkMonitor, m_pBroadCastMonitor})
        if (pWnd && pWnd->StreamType() != VideoStream())
            ReopenVideos(pWnd);
}

void QTalkMonitorCtrl::ReopenVideos(QRealPlayWnd* pWnd, bool bCheckRight)
{
    // Kept in their cells: the empty ones stay empty.
    QStringList cells;
    for (int i = 0; i < pWnd->ShownCells(); ++i)
        cells << pWnd->CellChannel(i);
    pWnd->OpenVideo({}, VideoStream());
    for (int i = 0; i < cells.size(); ++i) {
        if (cells[i].isEmpty())
            continue;
        // A camera the user may no longer view stays closed, and its cell says why.
        if (bCheckRight && m_pInfo &&
            !m_pInfo->IsRight(cells[i].toUtf8().constData(), kRightView, kUnitVideo)) {
            pWnd->ClearWnd(i, tr("No device right"));
            continue;
        }
        OpenWndCell(pWnd, i, cells[i]);
    }
}

int QTalkMonitorCtrl::OpenWndCell(QRealPlayWnd* pWnd, int nCell, const QString& strChannel)
{
    const int nResult = pWnd->OpenCell(nCell, strChannel);
    // What the cell was opened with, to tell a changed channel later.
    CellRecord record;
    EncChannelInfo channel;
    if (m_pInfo && m_pInfo->GetChannelInfo(strChannel.toUtf8().constData(), channel) == 0) {
        record.strName = channel.m_strName;
        record.nType = channel.m_nChannelType;
    }
    m_cellRecords[{pWnd, nCell}] = record;
    return nResult;
}

int QTalkMonitorCtrl::LoadConfig(const QString& strPath)
{
    if (strPath.isEmpty())
        return -1;
    wbl::pugi::xml_document document;
    if (!document.load_file(QFile::encodeName(strPath).constData()))
        return -1;
    bool bAdapt = false;
    bool bType = false;
    for (wbl::pugi::xml_node node = document.child("BaseSettingInfo").first_child();
         node && !(bAdapt && bType); node = node.next_sibling()) {
        if (std::strcmp(node.name(), "AutoAdapt") == 0) {
            m_bAutoAdapt = node.text().as_int() != 0;
            bAdapt = true;
        } else if (std::strcmp(node.name(), "StreamType") == 0) {
            m_nStreamType = node.text().as_int();
            m_nStreamType = m_nStreamType >= 1 && m_nStreamType <= 3 ? m_nStreamType : 1;
            bType = true;
        }
    }
    ApplyVideoStream();
    return 0;
}

void QTalkMonitorCtrl::OpenItemVideo(QRealPlayWnd* pWnd, const QStringList& channels)
{
    if (!pWnd || channels.isEmpty())
        return;
    if (pWnd == m_pSoundTalkMonitor) {
        OpenWndCell(pWnd, 0, channels.first());
        return;
    }
    // The free cells take the channels in order; a full window replaces the selected cell's.
    for (const QString& strChannel : channels) {
        if (pWnd->HasChannel(strChannel))
            continue;
        int nCell = pWnd->FreeCell();
        if (nCell < 0) {
            if (channels.size() > 1)
                break;
            nCell = pWnd->SelectedCell();
        }
        OpenWndCell(pWnd, nCell, strChannel);
    }
}

QTalkMonitorCtrl::~QTalkMonitorCtrl()
{
    Release();
}

int QTalkMonitorCtrl::Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo,
                           ITalkStreamComponent* pTalk, IRenderComponent* pRender,
                           IRealStreamComponent* pStream)
{
    if (!pEntity || !pInfo || !pTalk || !pRender || !pStream || m_pSoundTalkMonitor)
        return -1;
    m_pEntity = pEntity;
    m_pInfo = pInfo;
    m_pTalkTreeRClickAction->SetDeviceInfo(pInfo);
    m_pBCTreeRClickAction->SetDeviceInfo(pInfo);
    m_pTalk = pTalk;
    m_pRender = pRender;
    m_pStream = pStream;
    m_pSoundTalkMonitor = CreateVideoWnd(m_pTalkVideoHost, 1);
    m_pSoundTalkMonitor->setObjectName(QStringLiteral("m_pSoundTalkMonitor"));
    m_pBroadCastMonitor = CreateVideoWnd(m_pBCVideoHost, QRealPlayWnd::kCells);
    m_pBroadCastMonitor->setObjectName(QStringLiteral("m_pBroadCastMonitor"));
    ApplyVideoStream();
    m_pStream->EnableMultiCast(m_bMultiCast);
    if (auto* pFacade = dynamic_cast<RWSdk::IRWSDKTalk*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_TALK)))
        pFacade->GetSendAudioFunc(&m_fnSend, &m_pSendCell);
    m_pListener = new QTalkStreamListener(this);
    connect(m_pListener, &QTalkStreamListener::sgnStartTalkResult, this, &QTalkMonitorCtrl::OnStartTalkResult,
            Qt::QueuedConnection);
    connect(m_pListener, &QTalkStreamListener::sgnStopTalkResult, this, &QTalkMonitorCtrl::OnStopTalkResult,
            Qt::QueuedConnection);
    connect(
        m_pListener, &QTalkStreamListener::sgnTalkStreamTimeOut, this,
        [this](int nSession, QString strDevice, long) { OnTalkEnded(nSession, strDevice, true); },
        Qt::QueuedConnection);
    connect(
        m_pListener, &QTalkStreamListener::sgnTalkStreamException, this,
        [this](int, long nSession, QString strDevice, long) { OnTalkEnded(int(nSession), strDevice, false); },
        Qt::QueuedConnection);
    // Every report: the stop results and exceptions carry no caller key.
    m_pTalk->AddListen(m_pListener, -1);
    // Devices that go off line, change or lose the talk right: the shell tells the page
    // (OnStatusChange, OnDeviceChange, OnGrantChange).
    LoadTalkAudio();
    ReloadDevices();
    InitTalkTree();
    return 0;
}

void QTalkMonitorCtrl::SetTalkAudio(int nAudioType, int nBits, int nRate)
{
    QTalkAudioSettings::Save(m_pTalk, nAudioType, nBits, nRate);
}

void QTalkMonitorCtrl::LoadTalkAudio()
{
    QTalkAudioSettings::Load(m_pTalk);
}

void QTalkMonitorCtrl::InitTalkTree()
{
    if (m_bTreeInit || !m_pEntity)
        return;
    const bool bOwn = m_pGivenWorker == nullptr;
    if (bOwn && m_pWorker->SetRWSDKEntity(m_pEntity) != 0)
        return;
    CTreeMsgTransfer* pWorker = bOwn ? m_pWorker.get() : m_pGivenWorker;
    m_pTalkTreeWnd->SetTreeMsgTransfer(pWorker);
    m_pTalkTreeWnd->SetFilterMode(kTalkTreeFilter);
    const TreeItemType kinds = TalkTreeKinds();
    m_bTreeInit = m_pTalkTreeWnd->InitDeviceTreeCtrl(kinds, false, false, 5, 0, false, "", 0x7fff) == 0;
    m_pBCTreeWnd->SetTreeMsgTransfer(pWorker);
    m_pBCTreeWnd->SetFilterMode(kTalkTreeFilter);
    // Check boxes that do not spread: a checked department's walk sets each node's check.
    m_bBCTreeInit = m_pBCTreeWnd->InitDeviceTreeCtrl(kinds, true, false, 5, 1, false, "", 0x7fff) == 0;
    // The favourites: their folders and channels.
    m_pFavTreeWnd->SetTreeMsgTransfer(pWorker);
    m_pFavTreeWnd->SetFilterMode(kTalkTreeFilter);
    m_bFavTreeInit = m_pFavTreeWnd->InitDeviceTreeCtrl(TreeItemType::Bit(2) | TreeItemType::Bit(3), false,
                                                       false, 1, 0, true, "", 0) == 0;
    pWorker->LoadFavourite();
    if (!bOwn)
        return;
    // The log-in loaded the organisation before the page's own worker listened: it is asked again.
    auto* pGeneral =
        dynamic_cast<RWSdk::IRWSDKGeneral*>(m_pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    if (pGeneral)
        pGeneral->GetGroup("001", 0, -1);
}

TreeItemType QTalkMonitorCtrl::TalkTreeKinds()
{
    // Departments, devices, cameras and the device kinds that can talk.
    TreeItemType kinds;
    for (int nBit :
         {0, 1, 2, 6, 7, 8, 14, 15, 16, 18, 19, 23, 24, 25, 26, 27, 28, 30, 38, 45, 46, 49, 50, 51})
        kinds = kinds | TreeItemType::Bit(nBit);
    return kinds;
}

std::string QTalkMonitorCtrl::TalkTarget(const TreeItem* pItem)
{
    if (!pItem)
        return {};
    if (pItem->IsDevice())
        return pItem->GetId();
    // Only a channel of a kind the talk trees show stands for its device.
    if (pItem->IsChannel() && pItem->GetType().Intersects(TalkTreeKinds()))
        return pItem->GetChnlDevId();
    return {};
}

void QTalkMonitorCtrl::OnTalkTreeItemRClicked(TreeItem* pItem, QWidget* pSource)
{
    if (!pItem || !pSource || !m_bEnabled)
        return;
    const std::string strTarget = TalkTarget(pItem);
    if (strTarget.empty()) {
        // One menu a click: the standard one, run modally, for what cannot talk.
        if (!pItem->IsTypeNone())
            m_pTalkTreeRClickAction->OnDevTreeItemRc(pItem, m_pTalkTreeActions.get());
        return;
    }
    int nState = 0;
    const bool bOnline = m_pInfo && m_pInfo->GetDeviceState(strTarget.c_str(), nState) == 0 && nState != 2;
    ShowTalkTreeMenu(bOnline && m_session.IsTalking() && strTarget == m_session.Device(), bOnline);
}

void QTalkMonitorCtrl::ShowTalkTreeMenu(bool bTalkingDevice, bool bOnline)
{
    m_pTalkTreeMenu->clear();
    QAction* pOpen = m_pTalkTreeMenu->addAction(QCoreApplication::translate("QObject", "Open SoundTalk"));
    pOpen->setObjectName(QStringLiteral("OpenSoundTalk"));
    connect(pOpen, &QAction::triggered, this, &QTalkMonitorCtrl::OnMenuStartTalk);
    QAction* pClose = m_pTalkTreeMenu->addAction(QCoreApplication::translate("QObject", "Close SoundTalk"));
    pClose->setObjectName(QStringLiteral("CloseSoundTalk"));
    connect(pClose, &QAction::triggered, this, &QTalkMonitorCtrl::OnMenuCloseTalk);
    pOpen->setEnabled(bOnline && !bTalkingDevice);
    pClose->setEnabled(bOnline && bTalkingDevice);
    m_pTalkTreeMenu->popup(QCursor::pos());
}

void QTalkMonitorCtrl::showResult(QString strText)
{
    // One line: what does not fit its width (now, or once the label is laid out) is cut, the whole
    // text in the tip.
    m_strState = strText;
    m_pState->SetTextElided(strText);
    m_pState->setToolTip(strText);
}

QString QTalkMonitorCtrl::StateText() const
{
    return m_strState;
}

int QTalkMonitorCtrl::Release()
{
    // Quietly: the module is going (the shell's exit call has drawn the page already).
    EndTalk(QString());
    StopBroadcast();
    // The windows' streams close while their components stand; their bars and menus stay with the module.
    for (QTalkMonitorCtrlBtnMgr* pBar : {m_pTalkBtnMgr, m_pBCBtnMgr}) {
        pBar->hide();
        pBar->setParent(this);
    }
    m_pTalkRClickAction->SetWnd(nullptr);
    m_pBCRClickAction->SetWnd(nullptr);
    delete m_pSoundTalkMonitor;
    m_pSoundTalkMonitor = nullptr;
    delete m_pBroadCastMonitor;
    m_pBroadCastMonitor = nullptr;
    m_cellRecords.clear();
    if (m_pTalk && m_pListener)
        m_pTalk->DeleteListen(m_pListener, -1);
    m_pTalk = nullptr;
    m_pRender = nullptr;
    m_pInfo = nullptr;
    if (m_bTreeInit) {
        m_pTalkTreeWnd->UnInitDeviceTreeCtrl();
        m_bTreeInit = false;
    }
    if (m_bBCTreeInit) {
        m_pBCTreeWnd->UnInitDeviceTreeCtrl();
        m_bBCTreeInit = false;
    }
    if (m_bFavTreeInit) {
        m_pFavTreeWnd->UnInitDeviceTreeCtrl();
        m_bFavTreeInit = false;
    }
    if (m_pEntity && !m_pGivenWorker)
        m_pWorker->UnInit();
    m_pEntity = nullptr;
    return 0;
}

int QTalkMonitorCtrl::Disable()
{
    if (!m_bEnabled)
        return 0;
    m_session.CancelRestart();
    StopTalk();
    StopBroadcast();
    m_listBroadcast.clear();
    FillBCTable();
    SyncBCTree();
    // The trees fill again when the platform sends the organisation.
    if (m_bTreeInit)
        m_pTalkTreeWnd->ClearTree();
    if (m_bBCTreeInit)
        m_pBCTreeWnd->ClearTree();
    if (m_bFavTreeInit)
        m_pFavTreeWnd->ClearTree();
    for (QRealPlayWnd* pWnd : {m_pSoundTalkMonitor, m_pBroadCastMonitor})
        if (pWnd)
            pWnd->CloseVideo();
    m_bEnabled = false;
    m_pTableBCInfo->setEnabled(false);
    m_pBar->SetBarEnabled(false);
    m_pRightBarWnd->SetBtnsEnabled(false);
    return 0;
}

int QTalkMonitorCtrl::Enable()
{
    if (m_bEnabled)
        return 0;
    m_bEnabled = true;
    m_pTableBCInfo->setEnabled(true);
    m_pBar->SetBarEnabled(true);
    m_pRightBarWnd->SetBtnsEnabled(true);
    showResult(FreeText());
    return 0;
}

}  // namespace GXM
