#include "gui/modules/tour/QTaskSetDlg.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <set>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "client/components/IPtzComponent.h"
#include "client/components/ITaskComponent.h"
#include "client/components/PtzRecords.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/common/smartwnd/QCustomSplitDlg.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QBasePlayWnd.h"
#include "gui/modules/tour/QTaskBatchPanels.h"
#include "gui/modules/tour/QTaskTableWidgets.h"
#include "gui/modules/tour/QThumbCtrl.h"

namespace GXM {

namespace {
const int kCounts[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64};
// Cell fills of a window with channels and of an empty one.
const QColor kBound(115, 139, 187);
const QColor kEmpty(92, 101, 118);
constexpr int ColChannel = QTaskSetDlg::ColName;
QString NodeTypeName(int nCameraType)
{
    switch (nCameraType) {
        case 1:
            return QTaskSetDlg::tr("ball camera");
        case 2:
            return QTaskSetDlg::tr("half ball camera");
        default:
            return QTaskSetDlg::tr("normal camera");
    }
}
// The tree of the task editor: encoders and the channels that open video.
constexpr int kTaskTreeFilter = 19;
// Every device kind that carries video: recorders, encoders, cameras, mobile
// and intelligent devices, and their cameras, domes and bay video.
constexpr TreeItemType kTaskTreeKinds =
    TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_CAMERA | TREE_TYPE_SPHERICAL |
    TREE_TYPE_SPHERE | TREE_TYPE_DVR | TREE_TYPE_IPC | TREE_TYPE_NVS | TREE_TYPE_SVR | TREE_TYPE_NVR |
    TREE_TYPE_K8 | TREE_TYPE_NVRPRO | TREE_TYPE_IVS_PC | TREE_TYPE_IVS_V | TREE_TYPE_ISD | TREE_TYPE_IVS_B |
    TREE_TYPE_IVS_FR | TREE_TYPE_CAPTURE | TREE_TYPE_BAY_VIDEO | TREE_TYPE_MDVR | TREE_TYPE_DEV406 |
    TREE_TYPE_DEV9 | TREE_TYPE_SMART_IPC | TREE_TYPE_SMART_NVR | TREE_TYPE_EVS;
// New bindings: the shortest stay on the main stream.
constexpr int kBindStay = 10;
}  // namespace

QTaskSetDlg::QTaskSetDlg(ITaskComponent* pTask, QWidget* pParent) : QWidget(pParent), m_pTask(pTask)
{
    setObjectName(QStringLiteral("QTaskSetDlg"));
    setWindowTitle(tr("QMonitorProjSetDlg"));
    auto* pLayout = new QVBoxLayout(this);
    // The task's name, window count and description, and the defaults of new channels.
    auto* pTop = new QGridLayout;
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("m_editTaskName"));
    m_pName->setMaxLength(kMaxName);
    m_pName->setFixedWidth(178);
    m_pCount = new QComboBox(this);
    m_pCount->setObjectName(QStringLiteral("m_cmbWindowNum"));
    m_pCount->setFixedWidth(130);
    for (int n : kCounts)
        m_pCount->addItem(QString::number(n), n);
    m_pCount->addItem(tr("Custom Layout"), -1);
    m_scheme.count = -1;
    m_pDesc = new QLineEdit(this);
    m_pDesc->setObjectName(QStringLiteral("m_editDescription"));
    m_pDesc->setMinimumSize(379, 20);
    m_pDefaultStream = new QComboBox(this);
    m_pDefaultStream->setObjectName(QStringLiteral("cmbStreamType"));
    m_pDefaultStream->setFixedWidth(120);
    for (int n = 1; n <= 3; ++n)
        m_pDefaultStream->addItem(QMultiSetStreamTypeDlg::StreamTypeName(n), n);
    m_pDefaultStay = new QLineEdit(this);
    m_pDefaultStay->setObjectName(QStringLiteral("lineEditSpinTimes"));
    m_pDefaultStay->setFixedWidth(100);
    pTop->addWidget(new QLabel(tr("task name"), this), 0, 0);
    pTop->addWidget(m_pName, 0, 1);
    pTop->addWidget(new QLabel(tr("wind num"), this), 0, 2);
    pTop->addWidget(m_pCount, 0, 3);
    pTop->addWidget(new QLabel(tr("stream type"), this), 0, 4);
    pTop->addWidget(m_pDefaultStream, 0, 5);
    pTop->addWidget(new QLabel(tr("task description"), this), 1, 0);
    pTop->addWidget(m_pDesc, 1, 1, 1, 3);
    pTop->addWidget(new QLabel(tr("spin times"), this), 1, 4);
    pTop->addWidget(m_pDefaultStay, 1, 5);
    pTop->setColumnStretch(6, 1);
    pLayout->addLayout(pTop);
    m_nDefaultStreamType = PageServicesOf(this).ReadInt(IntSetting::TourStreamType);
    m_nDefaultStayTime = PageServicesOf(this).ReadInt(IntSetting::TourStayTime);
    // Stored values the editor would refuse give way to the first choices.
    if (m_nDefaultStreamType < 1 || m_nDefaultStreamType > 3)
        m_nDefaultStreamType = 1;
    if (m_nDefaultStayTime < kMinStay || m_nDefaultStayTime > kMaxEditStay)
        m_nDefaultStayTime = kBindStay;
    m_pDefaultStream->setCurrentIndex(m_nDefaultStreamType - 1);
    m_pDefaultStay->setText(QString::number(m_nDefaultStayTime));

    // The window grid over the chosen window's channels, the tree and the preview at the right.
    auto* pMiddle = new QHBoxLayout;
    auto* pLeft = new QVBoxLayout;
    m_pGrid = new QSmartWnd(this);
    m_pGrid->setObjectName(QStringLiteral("m_bTaskCtrlWnd"));
    m_pGrid->SetTaskMode(false);
    // A double click picks the window as a click does; no cell fills the grid.
    m_pGrid->SetDBClickMode(0);
    m_pGrid->setMinimumHeight(200);
    pLeft->addWidget(m_pGrid, 1);
    auto* pBar = new QWidget(this);
    pBar->setObjectName(QStringLiteral("m_bTaskCtrlHideWidget"));
    pBar->setFixedHeight(26);
    auto* pBarLayout = new QHBoxLayout(pBar);
    pBarLayout->setContentsMargins(4, 0, 4, 0);
    pBarLayout->addWidget(new QLabel(tr("Window detail"), pBar));
    pBarLayout->addStretch(1);
    pBarLayout->addWidget(new QLabel(tr("drag video to window"), pBar));
    pLeft->addWidget(pBar);
    auto* pTable = new QTabelViewAcceptVideoDrop(this);
    pTable->setObjectName(QStringLiteral("m_listWndInfo"));
    pTable->setColumnCount(ColCount);
    m_pTable = pTable;
    auto* pHeader = new QButtonHeader(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(pHeader);
    m_pTable->setHorizontalHeaderLabels({tr("channel name"), tr("channel id"), tr("stop time(s)"),
                                         tr("Pre Point"), tr("Stream Type"), tr("node type"), tr("operation"),
                                         tr("window num")});
    static const int kWidths[] = {130, 0, 130, 120, 130, 130};
    for (int c = 0; c < ColOperate; ++c)
        m_pTable->setColumnWidth(c, kWidths[c]);
    m_pTable->setColumnWidth(ColOperate, 90);
    m_pTable->setColumnHidden(ColId, true);
    // The table lists one window, the grid's chosen one.
    m_pTable->setColumnHidden(ColWindow, true);
    pHeader->setMinimumSectionSize(50);
    pHeader->setHighlightSections(false);
    pHeader->setStretchLastSection(true);
    m_pTable->setTextElideMode(Qt::ElideRight);
    m_pTable->setFixedHeight(200);
    for (int nSection : {int(ColStay), int(ColStream), int(ColOperate)})
        pHeader->SetSectionChecked(nSection, false);
    connect(pHeader, &QButtonHeader::checkAllRows, this, &QTaskSetDlg::OnSelectAllSchemeRows);
    pLeft->addWidget(m_pTable);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_pTable, &QTableWidget::doubleClicked, this, &QTaskSetDlg::OnTableItemEdit);
    m_pTable->verticalHeader()->hide();
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Selected rows carry their buttons; a clicked row's channel is shown in the tree.
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &QTaskSetDlg::OnTableSelectionChanged);
    connect(m_pTable, &QTableWidget::clicked, this, [this](const QModelIndex& index) {
        const QString strId = ChannelIdAt(index.row());
        if (!strId.isEmpty())
            m_pTree->LocateItem(strId.toStdString());
        if (index.row() != m_nEditRow || index.column() != m_nEditCol)
            CommitEdit();
    });
    pMiddle->addLayout(pLeft, 1);
    auto* pRight = new QVBoxLayout;
    m_pTree = new QDeviceTreeWndOrg(this);
    m_pTree->setObjectName(QStringLiteral("m_TreeWnd"));
    m_pTree->setFixedWidth(190);
    pRight->addWidget(m_pTree, 1);
    auto* pPreviewLabel = new QLabel(tr("video preview"), this);
    pPreviewLabel->setObjectName(QStringLiteral("m_videoPreview"));
    pRight->addWidget(pPreviewLabel);
    m_pPreviewHolder = new QWidget(this);
    m_pPreviewHolder->setFixedSize(190, 150);
    auto* pPreviewLayout = new QVBoxLayout(m_pPreviewHolder);
    pPreviewLayout->setContentsMargins(0, 0, 0, 0);
    pRight->addWidget(m_pPreviewHolder);
    pMiddle->addLayout(pRight);
    pLayout->addLayout(pMiddle, 1);
    connect(pTable, &QTabelViewAcceptVideoDrop::sgnTabelViewActive, this, &QTaskSetDlg::OnTableDrop);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemDrag, this, &QTaskSetDlg::OnItemDrag);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemRClicked, this, &QTaskSetDlg::OnPopRCTreeMenu);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemDbClicked, this, &QTaskSetDlg::OnDbClickAddItem);
    // A drop on the grid reaches the tree, which reports it back as a drag of its item.
    connect(m_pGrid, &QSmartWnd::sgnAcceptDropEvent, this, [this](void* pWnd, void* pItem) {
        m_nDropRow = -1;
        m_pTree->OnAcceptDropEvent(reinterpret_cast<quintptr>(pWnd), reinterpret_cast<quintptr>(pItem));
        m_nDropRow = -2;
    });
    connect(m_pGrid, &QSmartWnd::sgnClick, this, [this](int nCell, int, int) { ShowWindow(nCell + 1); });
    connect(m_pGrid, &QSmartWnd::sgnRClick, this, &QTaskSetDlg::OnGridRClick);
    m_pGridMenu = new QTaskSetMenu(this);
    connect(m_pGridMenu, &QMenu::triggered, this, [this](QAction* pAction) {
        if (pAction->data().toInt() == 1)
            DeleteAllRows();
    });
    m_pTreeMenu = new QMenu(this);
    m_pOpenMenu = m_pTreeMenu->addMenu(tr("Open Video"));
    m_pActOpen = m_pOpenMenu->menuAction();
    QAction* pMain = m_pOpenMenu->addAction(tr("open video by main stream"));
    m_pActSub = m_pOpenMenu->addAction(tr("open video by sub stream"));
    m_pActThird = m_pOpenMenu->addAction(tr("open video by three stream"));
    m_pActClose = m_pTreeMenu->addAction(tr("Close Video"));
    connect(pMain, &QAction::triggered, this, &QTaskSetDlg::OnTaskMenuOpenVideo);
    connect(m_pActSub, &QAction::triggered, this, &QTaskSetDlg::OnTaskMenuOpenVideoBySub);
    connect(m_pActThird, &QAction::triggered, this, &QTaskSetDlg::OnTaskMenuOpenVideoByThree);
    connect(m_pActClose, &QAction::triggered, this, &QTaskSetDlg::OnTaskMenuCloseVideo);
    m_pStayPanel = new QMultiDealWith(this);
    m_pDeletePanel = new QMultiDelete(this);
    m_pStreamPanel = new QMultiSetStreamTypeDlg(this);
    m_pMove = new QMoveItemToOtherWnd(this);
    m_pStayPanel->hide();
    m_pDeletePanel->hide();
    m_pStreamPanel->hide();
    // The batch panels set every channel of the shown window.
    connect(m_pStreamPanel, &QMultiSetStreamTypeDlg::SetSteamTypeFinished, this, [this] {
        const int nStream = m_pStreamPanel->GetStreamType();
        bool bRefused = false;
        for (int nRow : RowsOf(m_nShowWnd)) {
            const int nCount = StreamCountOf(ChannelIdAt(nRow));
            if ((nStream == 2 && nCount == 1) || (nStream == 3 && nCount != 3)) {
                bRefused = true;
                continue;
            }
            QTableWidgetItem* pItem = m_pTable->item(nRow, ColStream);
            pItem->setText(QMultiSetStreamTypeDlg::StreamTypeName(nStream));
            pItem->setData(Qt::UserRole, nStream);
            m_bChanged = true;
        }
        m_pStreamPanel->hide();
        if (bRefused && nStream > 1) {
            PageServicesOf(this).Notify(nStream == 2 ? tr("Some devices have not set sub stream!")
                                                     : tr("Some devices have not set sub stream 2!"));
        }
    });
    connect(m_pStayPanel, &QMultiDealWith::SetFinished, this, [this] {
        for (int nRow : RowsOf(m_nShowWnd))
            m_pTable->item(nRow, ColStay)->setText(QString::number(m_pStayPanel->GetStayTimeText().toInt()));
        m_bChanged = true;
        m_pStayPanel->hide();
    });
    connect(m_pDeletePanel, &QMultiDelete::SetDeleteAllFinished, this, [this] {
        DeleteAllRows();
        m_pDeletePanel->hide();
    });
    // A right press on a row moves it (and the rows selected with it) once the press has selected it.
    connect(pTable, &QTabelViewAcceptVideoDrop::sgnMoveItemToOtherWnd, this, [this](int nRow) {
        if (nRow >= 0 && m_nWndCount > 1 && ChannelCount(m_nShowWnd) > 0)
            QTimer::singleShot(0, this, &QTaskSetDlg::AskMove);
    });
    connect(m_pMove, &QMoveItemToOtherWnd::sgnSendChangeWnd, this, &QTaskSetDlg::MoveSelected);
    connect(m_pCount, QOverload<int>::of(&QComboBox::activated), this, &QTaskSetDlg::OnWindowCountChosen);
    connect(m_pDefaultStream, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QTaskSetDlg::OnDefaultStreamChosen);
    connect(m_pDefaultStay, &QLineEdit::editingFinished, this, &QTaskSetDlg::OnDefaultStayFinished,
            Qt::QueuedConnection);
    m_pError = new QLabel(this);
    m_pError->setTextFormat(Qt::PlainText);
    m_pError->setObjectName(QStringLiteral("TaskError"));
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pError, 1);
    m_btnOK = new QPushButton(tr("Save"), this);
    m_btnOK->setObjectName(QStringLiteral("m_btnOK"));
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    for (QPushButton* pButton : {m_btnOK, m_btnCancel}) {
        pButton->setFixedSize(75, 24);
        pButtons->addWidget(pButton);
        connect(pButton, &QPushButton::clicked, this, &QTaskSetDlg::OnBtnClicked);
    }
    pLayout->addLayout(pButtons);
    LoadModuleStyleSheet(this, QStringLiteral("QTaskCtrl"), objectName());
    resize(927, 646);
    ResetForNewTask();
}

QTaskSetDlg::~QTaskSetDlg()
{
    // The preview lets go of its streams, and the tree of its worker, before the worker goes.
    if (m_pRealMonitorWnd)
        m_pRealMonitorWnd->UnInit();
    if (m_pTreeWorker) {
        m_pTree->UnInitDeviceTreeCtrl();
        m_pTreeWorker->UnInit();
    }
}

int QTaskSetDlg::InitTree(RWSdk::IRWSDKEntity* pEntity)
{
    if (!pEntity || m_pTreeWorker)
        return -1;
    auto pWorker = std::make_unique<CTreeMsgTransfer>();
    if (pWorker->SetRWSDKEntity(pEntity) != 0)
        return -1;
    m_pTree->SetTreeMsgTransfer(pWorker.get());
    m_pTree->SetFilterMode(kTaskTreeFilter);
    m_pTreeWorker = std::move(pWorker);
    if (m_pTree->InitDeviceTreeCtrl(kTaskTreeKinds, false, false, 1, 0, true, "", 0x7FFF) != 0)
        return -1;
    m_pTree->RequestTree();
    // The log-in sent the organisation before this tree listened: it is asked again.
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    return pGeneral && pGeneral->GetGroup("001", 0, -1) > 0 ? 0 : -1;
}

int QTaskSetDlg::SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender)
{
    if (!pStream || !pRender || m_pRealMonitorWnd || !m_previewMaker)
        return -1;
    ILivePreviewGrid* pGrid = m_previewMaker(m_pPreviewHolder);
    if (!pGrid)
        return -1;
    QBasePlayWnd* pWnd = pGrid->GridWnd();
    pWnd->setObjectName(QStringLiteral("m_pRealMonitorWnd"));
    if (pGrid->SetRealStreamComponent(pStream, pRender) != 0) {
        delete pWnd;
        return -1;
    }
    if (m_pDevInfo)
        pGrid->SetDeviceInfoComponent(m_pDevInfo);
    pGrid->InitWndCount(1);
    pWnd->SetSplitNum(1);
    pWnd->SelectWnd(0);
    pGrid->SetStreamFlag(m_bPreviewOption);
    connect(pWnd, QOverload<int, int, int>::of(&QBasePlayWnd::sgnWndClick), this, &QTaskSetDlg::OnWndClick);
    m_pRealMonitorWnd = pGrid;
    m_pPreviewHolder->layout()->addWidget(pWnd);
    pWnd->show();
    m_pPreviewHolder->show();
    return 0;
}

void QTaskSetDlg::SetDeviceInfo(IDeviceInfoComponent* pDevInfo)
{
    m_pDevInfo = pDevInfo;
    if (m_pRealMonitorWnd && pDevInfo)
        m_pRealMonitorWnd->SetDeviceInfoComponent(pDevInfo);
}

int QTaskSetDlg::SetPreviewOption(bool bOption)
{
    m_bPreviewOption = bOption;
    return m_pRealMonitorWnd ? 0 : -1;
}

bool QTaskSetDlg::PreviewCell(int n, Grid::WndInfo& info) const
{
    return m_pRealMonitorWnd && m_pRealMonitorWnd->GridWnd()->GetWndInfo(n, &info) == 0;
}

void QTaskSetDlg::OnWndClick(int nCell, int, int)
{
    Grid::WndInfo info;
    if (m_pTree && PreviewCell(nCell, info) && info.nVideoState != Grid::OpenVideo_None &&
        !info.strChannelId.isEmpty())
        m_pTree->LocateItem(info.strChannelId.toStdString());
}

void QTaskSetDlg::OnTableSelectionChanged()
{
    std::set<int> selected;
    for (int nRow : SelectedRows())
        selected.insert(nRow);
    for (int nRow = 0; nRow < m_pTable->rowCount(); ++nRow) {
        const bool bHas = m_pTable->cellWidget(nRow, ColOperate) != nullptr;
        const bool bWants = selected.count(nRow) > 0;
        if (bHas && !bWants) {
            // Hidden now: the view deletes it only once the event loop comes round.
            m_pTable->cellWidget(nRow, ColOperate)->hide();
            m_pTable->removeCellWidget(nRow, ColOperate);
        } else if (bWants && !bHas)
            m_pTable->setCellWidget(nRow, ColOperate, MakeRowButtons(nRow));
    }
}

QWidget* QTaskSetDlg::MakeRowButtons(int nRow)
{
    auto* pCell = new QTaskTableOperateWidget(m_pTable, nRow);
    const struct {
        const char* name;
        const char* icon;
        QString tip;
    } buttons[] = {{"openVideoBtn", "play", tr("OpenVideo")},
                   {"upBtn", "up", tr("Up")},
                   {"downBtn", "down", tr("Down")},
                   {"deleteBtn", "delete", tr("Delete")}};
    QPushButton* pMade[4] = {};
    for (int i = 0; i < 4; ++i) {
        auto* pButton = new QPushButton(pCell);
        pButton->setObjectName(QLatin1String(buttons[i].name));
        pButton->setFixedSize(16, 16);
        pButton->setToolTip(buttons[i].tip);
        ApplyTourIcon(pButton, buttons[i].icon, 14);
        pCell->AddButton(pButton);
        pMade[i] = pButton;
    }
    pCell->LayoutButtons();
    // Rows move and go under the buttons: each click asks which row holds its cell now.
    QPointer<QWidget> cell(pCell);
    const auto rowOf = [this, cell] {
        for (int n = 0; cell && n < m_pTable->rowCount(); ++n)
            if (m_pTable->cellWidget(n, ColOperate) == cell)
                return n;
        return -1;
    };
    connect(pMade[0], &QPushButton::clicked, this, [this, rowOf] { OnBnClickedOpenVideo(rowOf()); });
    // Queued: the cell goes with the row it moves or removes.
    // The selected rows move or go together, as the row's own buttons are on every selected row.
    connect(
        pMade[1], &QPushButton::clicked, this, [this] { MoveSelectedRows(-1); }, Qt::QueuedConnection);
    connect(
        pMade[2], &QPushButton::clicked, this, [this] { MoveSelectedRows(1); }, Qt::QueuedConnection);
    connect(
        pMade[3], &QPushButton::clicked, this,
        [this, rowOf] {
            std::vector<int> rows = SelectedRows();
            const int nAt = rowOf();
            if (rows.empty() && nAt >= 0)
                rows.push_back(nAt);
            CommitEdit();
            for (auto it = rows.rbegin(); it != rows.rend(); ++it)
                m_pTable->removeRow(*it);
            m_bChanged = m_bChanged || !rows.empty();
            UpdateWndTitle(m_nShowWnd);
            OnTableSelectionChanged();
        },
        Qt::QueuedConnection);
    return pCell;
}

void QTaskSetDlg::OnBnClickedOpenVideo(int nRow)
{
    const QString strId = ChannelIdAt(nRow);
    if (!strId.isEmpty() && m_pRealMonitorWnd)
        OpenPreview(strId, 1);
}

bool QTaskSetDlg::MoveRow(int nRow, int nStep)
{
    // A channel moves among the rows of its own window, whose order is the spin's.
    if (nRow < 0 || nRow >= m_pTable->rowCount())
        return false;
    const QString strWindow = m_pTable->item(nRow, ColWindow)->text();
    int nOther = nRow + nStep;
    while (nOther >= 0 && nOther < m_pTable->rowCount() &&
           m_pTable->item(nOther, ColWindow)->text() != strWindow)
        nOther += nStep;
    if (nOther < 0 || nOther >= m_pTable->rowCount())
        return false;
    CommitEdit();
    SwapRows(nRow, nOther);
    m_pTable->clearSelection();
    m_pTable->selectRow(nOther);
    OnTableSelectionChanged();
    return true;
}

void QTaskSetDlg::OnPopRCTreeMenu(TreeItem* pItem, QWidget* pWnd)
{
    if (!pItem || !pWnd || !m_pTree || !pItem->IsInTypeSetC())
        return;
    if (pItem->GetStatus() == 0) {
        m_pActOpen->setEnabled(false);
        m_pActClose->setEnabled(false);
    } else {
        m_strMenuChannel = QString::fromStdString(pItem->GetId());
        Grid::WndInfo info;
        const bool bShown = PreviewCell(0, info) && info.nVideoState != Grid::OpenVideo_None &&
                            info.strChannelId == m_strMenuChannel;
        m_pActOpen->setEnabled(!bShown);
        m_pActClose->setEnabled(bShown);
    }
    m_pActSub->setEnabled(!m_bPreviewOption);
    m_pActThird->setEnabled(!m_bPreviewOption);
    m_pTreeMenu->popup(QCursor::pos());
}

void QTaskSetDlg::OnTaskMenuOpenVideo()
{
    OpenPreview(m_strMenuChannel, 1);
}

void QTaskSetDlg::OnTaskMenuOpenVideoBySub()
{
    OpenPreview(m_strMenuChannel, 2);
}

void QTaskSetDlg::OnTaskMenuOpenVideoByThree()
{
    OpenPreview(m_strMenuChannel, 3);
}

void QTaskSetDlg::OnTaskMenuCloseVideo()
{
    ClosePreview();
}

bool QTaskSetDlg::DeviceTypeOf(const QString& strChannel, int& nType) const
{
    DeviceInfo device;
    if (!m_pDevInfo || m_pDevInfo->GetDeviceInfoByChnlId(strChannel.toUtf8().constData(), device) != 0)
        return false;
    nType = std::atoi(device.m_strManufacturer.c_str());
    if (nType <= 0)
        nType = 1;
    return true;
}

void QTaskSetDlg::OpenPreview(const QString& strChannel, int nStream)
{
    if (!m_pRealMonitorWnd || !m_pDevInfo || strChannel.isEmpty())
        return;
    const QByteArray id = strChannel.toUtf8();
    int nDevType = 1;
    if (!DeviceTypeOf(strChannel, nDevType))
        return;
    Grid::WndInfo cell;
    PreviewCell(0, cell);
    bool bOtherStream = false;
    if (nStream > 1) {
        EncChannelInfo channel;
        if (m_pDevInfo->GetChannelInfo(id.constData(), channel) != 0)
            return;
        const int nCount = m_pDevInfo->GetUnitStreamType(channel.m_strDevId.c_str(), 1, channel.m_nUnitIndex);
        if (nCount < 0)
            return;
        if (nCount < (nStream == 2 ? 2 : 3)) {
            PageServicesOf(this).Tell(this, nStream == 2 ? QObject::tr("This device has no AssisStream!")
                                                         : QObject::tr("This device has no ThirdStream!"));
            return;
        }
        bOtherStream = cell.nStreamType != nStream;
    }
    // The channel already playing stays, unless another stream is asked of it.
    if (strChannel == m_strPreviewChannel && m_pRealMonitorWnd->IsFocusedCellPlaying() && !bOtherStream)
        return;
    m_pRealMonitorWnd->SetStreamFlag(m_bPreviewOption);
    m_pRealMonitorWnd->OpenVideo(strChannel, nStream, nDevType, -1, true);
    m_strPreviewChannel = strChannel;
}

void QTaskSetDlg::ClosePreview()
{
    if (m_pRealMonitorWnd)
        m_pRealMonitorWnd->CloseVideoByWnd(0);
}

void QTaskSetDlg::OnTableDrop(void* pWnd, void* pItem, int nRow)
{
    // The tree checks that the item is its own and still alive, then reports it.
    m_nDropRow = nRow;
    m_pTree->OnAcceptDropEvent(reinterpret_cast<quintptr>(pWnd), reinterpret_cast<quintptr>(pItem));
    m_nDropRow = -2;
}

void QTaskSetDlg::OnItemDrag(TreeItem* pItem, int, int, QWidget* pWnd)
{
    // Only drops on the grid or the table, reported by this editor's own tree.
    if (pWnd != m_pTree || m_nDropRow == -2 || !pItem)
        return;
    int nWindow = m_nShowWnd;
    if (m_nDropRow == -1 && m_pGrid->GetFocusWnd() >= 0)
        nWindow = m_pGrid->GetFocusWnd() + 1;
    ShowWindow(nWindow);
    if (!AddTreeItem(pItem, nWindow))
        PageServicesOf(this).Tell(this,
                                  tr("the window bind channel num is over %1 limit!").arg(kMaxPerWindow));
    m_pTable->setCurrentIndex(m_pTable->model()->index(m_pTable->rowCount(), 0));
}

void QTaskSetDlg::OnDbClickAddItem(TreeItem* pItem, QWidget*)
{
    if (!pItem)
        return;
    if (m_pGrid->GetFocusWnd() < 0)
        m_pGrid->SetFocusWnd(0);
    const int nWindow = m_pGrid->GetFocusWnd() + 1;
    ShowWindow(nWindow);
    if (!AddTreeItem(pItem, nWindow))
        PageServicesOf(this).Tell(this,
                                  tr("the window bind channel num is over %1 limit!").arg(kMaxPerWindow));
    m_pTable->setCurrentIndex(m_pTable->model()->index(m_pTable->rowCount(), 0));
}

bool QTaskSetDlg::AddTreeItem(TreeItem* pItem, int nWindow)
{
    if (!pItem || nWindow < 1 || nWindow > m_nWndCount)
        return false;
    // A device or a group: its children in tree order, until the window is full.
    if (!pItem->IsInTypeSetC()) {
        bool bAdded = true;
        for (int i = 0; i < pItem->childCount() && bAdded; ++i)
            bAdded = AddTreeItem(pItem->child(i), nWindow);
        return bAdded;
    }
    if (ChannelCount(nWindow) >= kMaxPerWindow)
        return false;
    const QString strId = QString::fromStdString(pItem->GetId());
    // A default stream the channel's unit lacks falls back to the main stream.
    int nStream = m_nDefaultStreamType;
    const int nCount = StreamCountOf(strId);
    if ((nStream == 2 && nCount == 1) || (nStream == 3 && nCount != 3))
        nStream = 1;
    if (m_pPtz)
        m_pPtz->QueryAllPrePoint(strId.toUtf8().constData());
    AddChannel(nWindow - 1, strId, m_nDefaultStayTime, nStream);
    m_pError->clear();
    return true;
}

int QTaskSetDlg::LoadTask(int nTaskId)
{
    ResetForNewTask();
    if (nTaskId < 0)
        return 0;
    if (!m_pTask)
        return -1;
    TaskInfo task;
    if (int r = m_pTask->LoadTaskToInfoListEx(nTaskId, &task)) {
        // A task that does not load is edited as a new one.
        m_pError->setText(tr("The task could not be read (error %1).").arg(r));
        return r;
    }
    m_nTaskId = nTaskId;
    RemoveMissingChannels(m_pDevInfo, task.windows);
    m_strOldName = QString::fromStdString(m_pTask->GetTaskName(nTaskId));
    m_strOldDesc = QString::fromStdString(m_pTask->GetTaskDesc(nTaskId));
    m_pName->setText(m_strOldName);
    m_pDesc->setText(m_strOldDesc);
    int nWindows = 0;
    for (const TaskWndChannels& w : task.windows)
        nWindows = std::max(nWindows, w.index + 1);
    m_nOldWndCount = std::max<int>(nWindows, static_cast<int>(task.windows.size()));
    SetWndCount(std::max(nWindows, 1));
    if (task.scheme.count >= 1 && task.scheme.count <= 64 && task.scheme.IsValid()) {
        // A custom layout: its windows as the layout places them.
        m_scheme = task.scheme;
        m_nWndCount = task.scheme.count;
        m_nOldWndCount = task.scheme.count;
        for (int nRow = m_pTable->rowCount() - 1; nRow >= 0; --nRow)
            if (WindowOfRow(nRow) > m_nWndCount)
                m_pTable->removeRow(nRow);
        m_pCount->setCurrentIndex(m_pCount->findData(-1));
        LayoutGrid();
    }
    for (const TaskWndChannels& w : task.windows)
        if (w.index < m_nWndCount)
            for (const TaskChannel& c : w.channels)
                AddChannel(w.index, QString::fromStdString(c.id), c.timeSpan, c.subStream, c.presetPos);
    ShowWindow(1);
    m_bChanged = false;
    return 0;
}

int QTaskSetDlg::ResetForNewTask()
{
    CommitEdit();
    m_nTaskId = -1;
    m_pTable->setRowCount(0);
    m_pName->clear();
    m_pDesc->clear();
    m_pError->clear();
    m_strOldName.clear();
    m_strOldDesc.clear();
    m_nOldWndCount = 0;
    m_nWndCount = 0;
    SetWndCount(1);
    m_bChanged = false;
    return 0;
}

QString QTaskSetDlg::DescriptionText() const
{
    // Stored on one line.
    QString strDesc = m_pDesc->text();
    strDesc.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return strDesc;
}

void QTaskSetDlg::SetDescription(const QString& strDesc)
{
    m_pDesc->setText(strDesc);
}

int QTaskSetDlg::ChannelCount(int nWindow) const
{
    return static_cast<int>(RowsOf(nWindow).size());
}

int QTaskSetDlg::WindowOfRow(int nRow) const
{
    QTableWidgetItem* pItem = m_pTable->item(nRow, ColWindow);
    return pItem ? pItem->text().toInt() : 0;
}

std::vector<int> QTaskSetDlg::RowsOf(int nWindow) const
{
    std::vector<int> rows;
    for (int nRow = 0; nRow < m_pTable->rowCount(); ++nRow)
        if (WindowOfRow(nRow) == nWindow)
            rows.push_back(nRow);
    return rows;
}

void QTaskSetDlg::ShowRowsOf(int nWindow)
{
    for (int nRow = 0; nRow < m_pTable->rowCount(); ++nRow)
        m_pTable->setRowHidden(nRow, WindowOfRow(nRow) != nWindow);
}

void QTaskSetDlg::ShowWindow(int nWindow)
{
    if (nWindow < 1 || nWindow > m_nWndCount)
        return;
    if (nWindow != m_nShowWnd) {
        CommitEdit();
        m_pTable->clearSelection();
    }
    m_nShowWnd = nWindow;
    m_pGrid->SetFocusWnd(nWindow - 1);
    ShowRowsOf(nWindow);
    UpdateWndTitle(nWindow);
}

void QTaskSetDlg::UpdateWndTitle(int nWindow)
{
    if (nWindow < 1 || nWindow > m_nWndCount)
        return;
    const int nCount = ChannelCount(nWindow);
    m_pGrid->SetWndTitle(nWindow - 1,
                         nCount == 0 ? tr("No video binded") : tr("%1 video binded").arg(nCount));
    m_pGrid->SetWndBgColor(nWindow - 1, nCount == 0 ? kEmpty : kBound);
}

void QTaskSetDlg::LayoutGrid()
{
    if (m_scheme.count >= 1) {
        m_pGrid->SetCustomSplit(m_scheme);
        m_pGrid->SetCustomSplitFlag(true);
        m_pGrid->ForceSplitNum(m_nWndCount, true);
    } else {
        m_pGrid->SetCustomSplitFlag(false);
        m_pGrid->SetForceSplitFlag(true);
        if (m_pGrid->SetSplitNum(m_nWndCount, true) != 0)
            m_pGrid->ForceSplitNum(m_nWndCount, true);
        m_pGrid->SetForceSplitFlag(false);
    }
    for (int n = 1; n <= m_nWndCount; ++n)
        UpdateWndTitle(n);
}

void QTaskSetDlg::DeleteAllRows()
{
    CommitEdit();
    const std::vector<int> rows = RowsOf(m_nShowWnd);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_pTable->removeRow(*it);
    m_bChanged = m_bChanged || !rows.empty();
    UpdateWndTitle(m_nShowWnd);
}

void QTaskSetDlg::OnGridRClick(int nCell, int, int)
{
    ShowWindow(nCell + 1);
    m_pGridMenu->BuildMenu();
    m_pGridMenu->popup(QCursor::pos());
}

QMenu* QTaskSetDlg::GridMenu() const
{
    return m_pGridMenu;
}

void QTaskSetDlg::OnWindowCountChosen(int nIndex)
{
    const int nCount = m_pCount->itemData(nIndex).toInt();
    if (nCount == -1) {
        // The dialog's choice arrives as its signal; cancelled, the combo shows the layout in use.
        if (!m_pCustomSplit) {
            m_pCustomSplit = new QCustomSplitDlg(&CWndSplitStore::Instance(), this, 64);
            connect(m_pCustomSplit, &QCustomSplitDlg::sgnOnCustomSplit, this,
                    &QTaskSetDlg::OnCustomSplitChanged);
        }
        m_pCustomSplit->exec();
        if (m_scheme.count < 1)
            m_pCount->setCurrentIndex(std::max(0, m_pCount->findData(m_nWndCount)));
        return;
    }
    if (nCount < 1 || (nCount == m_nWndCount && m_scheme.count < 1))
        return;
    // The channels of the windows that go are asked for before they are dropped.
    int nLost = 0;
    for (int n = nCount + 1; n <= m_nWndCount; ++n)
        nLost += ChannelCount(n);
    if (nLost > 0 &&
        !PageServicesOf(this).Confirm(this, tr("The channels of windows %1 to %2 will be removed. Continue?")
                                                .arg(nCount + 1)
                                                .arg(m_nWndCount))) {
        // The combo shows the layout in use again.
        m_pCount->setCurrentIndex(std::max(0, m_pCount->findData(m_scheme.count >= 1 ? -1 : m_nWndCount)));
        return;
    }
    SetWndCount(nCount);
    m_bChanged = true;
}

void QTaskSetDlg::OnCustomSplitChanged(int nId)
{
    if (nId < 100 || nId >= 100 + CWndSplitStore::kLayouts)
        return;
    const TaskWndScheme layout = CWndSplitStore::Instance().m_custom[nId - 100];
    const int nCount = layout.CountWindows();
    if (!layout.IsValid() || nCount < 1 || nCount > 64)
        return;
    int nLost = 0;
    for (int n = nCount + 1; n <= m_nWndCount; ++n)
        nLost += ChannelCount(n);
    if (nLost > 0 &&
        !PageServicesOf(this).Confirm(this, tr("The channels of windows %1 to %2 will be removed. Continue?")
                                                .arg(nCount + 1)
                                                .arg(m_nWndCount))) {
        if (m_scheme.count < 1)
            m_pCount->setCurrentIndex(std::max(0, m_pCount->findData(m_nWndCount)));
        return;
    }
    CommitEdit();
    for (int nRow = m_pTable->rowCount() - 1; nRow >= 0; --nRow)
        if (WindowOfRow(nRow) > nCount)
            m_pTable->removeRow(nRow);
    m_scheme = layout;
    m_scheme.count = nCount;
    m_nWndCount = nCount;
    m_pCount->setCurrentIndex(m_pCount->findData(-1));
    LayoutGrid();
    m_nShowWnd = -1;
    ShowWindow(1);
    m_bChanged = true;
}

void QTaskSetDlg::OnDefaultStreamChosen(int nIndex)
{
    if (nIndex < 0)
        return;
    m_nDefaultStreamType = m_pDefaultStream->itemData(nIndex).toInt();
    PageServicesOf(this).WriteInt(IntSetting::TourStreamType, m_nDefaultStreamType);
}

void QTaskSetDlg::OnDefaultStayFinished()
{
    {
        const QSignalBlocker block(m_pDefaultStay);
        m_pDefaultStay->clearFocus();
    }
    const QString strText = m_pDefaultStay->text().trimmed();
    bool bNumber = !strText.isEmpty();
    for (QChar c : strText)
        bNumber = bNumber && c.isDigit() && c.unicode() < 128;
    const int nStay = strText.toInt();
    QString strError;
    if (!bNumber)
        strError = tr("Be true that the stay time is Digital");
    else if (nStay < kMinStay || nStay > kMaxEditStay)
        strError = tr("Be true that the stay time is not in 10s-12h");
    if (!strError.isEmpty()) {
        PageServicesOf(this).Tell(this, strError);
        m_pDefaultStay->setFocus();
        m_pDefaultStay->selectAll();
        return;
    }
    m_nDefaultStayTime = nStay;
    m_pDefaultStay->setText(QString::number(nStay));
    PageServicesOf(this).WriteInt(IntSetting::TourStayTime, m_nDefaultStayTime);
}

void QTaskSetDlg::OnBtnClicked()
{
    if (sender() == m_btnOK) {
        if (Save() != 0)
            return;
        if (Error() == tr("save success!")) {
            // Shown on the page the module goes back to.
            PageServicesOf(this).Notify(tr("save success!"));
        }
    } else if (sender() == m_btnCancel) {
        if (m_bChanged &&
            !PageServicesOf(this).Confirm(this, tr("The task has changed. Leave without saving?")))
            return;
        ResetForNewTask();
    } else {
        return;
    }
    ClosePreview();
    emit sgnChangeShowWnd();
}

int QTaskSetDlg::Init(ITaskComponent* pTask, IPtzComponent* pPtz, IRealStreamComponent* pStream,
                      IRenderComponent* pRender, RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDevInfo)
{
    if (!pTask || !pDevInfo)
        return -1;
    m_pTask = pTask;
    m_pPtz = pPtz;
    m_pDevInfo = pDevInfo;
    InitTree(pEntity);
    SetVideoComponents(pStream, pRender);
    return 0;
}

void QTaskSetDlg::ClearTreeSearch()
{
    m_pTree->ClearSearchText();
}

void QTaskSetDlg::Release()
{
    if (m_pRealMonitorWnd)
        m_pRealMonitorWnd->UnInit();
    if (m_pTreeWorker) {
        m_pTree->UnInitDeviceTreeCtrl();
        m_pTreeWorker->UnInit();
        m_pTreeWorker.reset();
    }
    m_pTask = nullptr;
    m_pPtz = nullptr;
    m_pDevInfo = nullptr;
}

void QTaskSetDlg::SetCtrlEnabled(bool bEnabled)
{
    m_btnOK->setEnabled(bEnabled);
    m_btnCancel->setEnabled(bEnabled);
    if (bEnabled)
        return;
    m_pTree->ClearTree();
    // The cells keep what they played, to play it again once enabled.
    if (m_pRealMonitorWnd)
        m_pRealMonitorWnd->CloseAllVideo(1);
}

void QTaskSetDlg::RestorePreview()
{
    if (m_pTreeWorker)
        m_pTree->RequestTree();
    if (m_pRealMonitorWnd)
        m_pRealMonitorWnd->ReOpenAllVideo(false);
}

void QTaskSetDlg::hideEvent(QHideEvent* pEvent)
{
    m_pStayPanel->hide();
    m_pDeletePanel->hide();
    m_pStreamPanel->hide();
    QWidget::hideEvent(pEvent);
}

void QTaskSetDlg::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    if (m_pStayPanel->isVisible())
        PlacePanel(m_pStayPanel, ColStay);
    if (m_pStreamPanel->isVisible())
        PlacePanel(m_pStreamPanel, ColStream);
    if (m_pDeletePanel->isVisible())
        PlacePanel(m_pDeletePanel, ColOperate);
}

void QTaskSetDlg::SwapRows(int nRow, int nOther)
{
    for (int c = 0; c < ColCount; ++c) {
        if (c == ColOperate)
            continue;
        QTableWidgetItem* pMine = m_pTable->takeItem(nRow, c);
        QTableWidgetItem* pTheirs = m_pTable->takeItem(nOther, c);
        m_pTable->setItem(nRow, c, pTheirs);
        m_pTable->setItem(nOther, c, pMine);
    }
    m_bChanged = true;
}

bool QTaskSetDlg::MoveSelectedRows(int nStep)
{
    const std::vector<int> window = RowsOf(m_nShowWnd);
    std::vector<int> places;
    for (int nRow : SelectedRows()) {
        auto it = std::find(window.begin(), window.end(), nRow);
        if (it != window.end())
            places.push_back(static_cast<int>(it - window.begin()));
    }
    if (places.empty())
        return false;
    QString strError;
    for (size_t i = 1; i < places.size(); ++i)
        if (places[i] != places[i - 1] + 1)
            strError = tr("the selection is not continuum!");
    if (strError.isEmpty() && nStep < 0 && places.front() == 0)
        strError = tr("the selection has on the top of list!");
    if (strError.isEmpty() && nStep > 0 && places.back() == static_cast<int>(window.size()) - 1)
        strError = tr("the selection has on the bottom of list!");
    if (!strError.isEmpty()) {
        PageServicesOf(this).Tell(this, strError);
        return false;
    }
    CommitEdit();
    if (nStep < 0)
        for (int nPlace : places)
            SwapRows(window[nPlace], window[nPlace - 1]);
    else
        for (auto it = places.rbegin(); it != places.rend(); ++it)
            SwapRows(window[*it], window[*it + 1]);
    m_pTable->clearSelection();
    QItemSelection selection;
    for (int nPlace : places) {
        const int nRow = window[nPlace + nStep];
        selection.select(m_pTable->model()->index(nRow, 0), m_pTable->model()->index(nRow, ColCount - 1));
    }
    m_pTable->selectionModel()->select(selection, QItemSelectionModel::Select);
    OnTableSelectionChanged();
    return true;
}

void QTaskSetDlg::OnSelectAllSchemeRows(int nSection, bool)
{
    QWidget* pPanel = nSection == ColStay      ? static_cast<QWidget*>(m_pStayPanel)
                      : nSection == ColStream  ? static_cast<QWidget*>(m_pStreamPanel)
                      : nSection == ColOperate ? static_cast<QWidget*>(m_pDeletePanel)
                                               : nullptr;
    if (!pPanel)
        return;
    if (RowsOf(m_nShowWnd).empty()) {
        m_pError->setText(tr("Bind channels to the window first."));
        return;
    }
    m_pError->clear();
    if (pPanel == m_pStayPanel)
        m_pStayPanel->ResetStayTime();
    else if (pPanel == m_pStreamPanel)
        m_pStreamPanel->ResetStreamType();
    PlacePanel(pPanel, nSection);
    for (QWidget* pOther : {static_cast<QWidget*>(m_pStayPanel), static_cast<QWidget*>(m_pDeletePanel),
                            static_cast<QWidget*>(m_pStreamPanel)})
        if (pOther != pPanel)
            pOther->hide();
}

void QTaskSetDlg::PlacePanel(QWidget* pPanel, int nSection)
{
    // Under the header box of its section, over the table's top rows.
    const int nRight = m_pTable->columnViewportPosition(nSection) + m_pTable->columnWidth(nSection);
    const int nLeft = std::max(0, std::min(nRight - pPanel->width(), m_pTable->width() - pPanel->width()));
    const QPoint at = m_pTable->mapTo(this, QPoint(nLeft, m_pTable->horizontalHeader()->height()));
    pPanel->move(at);
    pPanel->show();
    pPanel->raise();
}

void QTaskSetDlg::AddChannel(int nWindow, const QString& strChannelId, int nStay, int nStream, int nPreset)
{
    // A stored type the editor does not offer opens the main stream.
    if (nStream < 1 || nStream > 3)
        nStream = 1;
    const int nRow = m_pTable->rowCount();
    m_pTable->insertRow(nRow);
    const auto centred = [](const QString& strText) {
        auto* pItem = new QTableWidgetItem(strText);
        pItem->setTextAlignment(Qt::AlignCenter);
        return pItem;
    };
    m_pTable->setItem(nRow, ColWindow, centred(QString::number(nWindow + 1)));
    // The channel by its device's and its own name; the id rides along for saving.
    QString strShown = strChannelId;
    std::string strChannel;
    std::string strDevice;
    const QByteArray id = strChannelId.toUtf8();
    if (m_pDevInfo && m_pDevInfo->GetChannelAndDeviceName(id.constData(), strChannel, strDevice) == 0)
        strShown = QString::fromStdString(strDevice) + QLatin1Char('-') + QString::fromStdString(strChannel);
    EncChannelInfo record;
    const bool bRecord = m_pDevInfo && m_pDevInfo->GetChannelInfo(id.constData(), record) == 0;
    auto* pChannel = centred(strShown);
    pChannel->setData(Qt::UserRole, strChannelId);
    m_pTable->setItem(nRow, ColChannel, pChannel);
    m_pTable->setItem(nRow, ColId, centred(strChannelId));
    m_pTable->setItem(nRow, ColStay, centred(QString::number(nStay)));
    // A preset the dome no longer has reads "null" (in the operator's words), and is stored as none.
    const bool bDome = bRecord && record.m_nCameraType == 1;
    int nShownPreset = 0;
    if (nPreset > 0 && bDome) {
        const std::vector<int> presets = PresetsOf(strChannelId);
        if (std::find(presets.begin(), presets.end(), nPreset) != presets.end())
            nShownPreset = nPreset;
    }
    m_pTable->setItem(nRow, ColPreset,
                      centred(nShownPreset > 0 ? QString::number(nShownPreset) : tr("null")));
    auto* pStream = centred(QMultiSetStreamTypeDlg::StreamTypeName(nStream));
    pStream->setData(Qt::UserRole, nStream);
    m_pTable->setItem(nRow, ColStream, pStream);
    m_pTable->setItem(nRow, ColNode, centred(NodeTypeName(bRecord ? record.m_nCameraType : 0)));
    m_pTable->setRowHeight(nRow, 20);
    m_pTable->setRowHidden(nRow, nWindow + 1 != m_nShowWnd);
    m_bChanged = true;
    UpdateWndTitle(nWindow + 1);
}

std::vector<int> QTaskSetDlg::PresetsOf(const QString& strChannel) const
{
    std::vector<int> numbers;
    std::vector<PtzPrePoint> points;
    const QByteArray id = strChannel.toUtf8();
    if (!m_pPtz || m_pPtz->GetPrePointList(id.constData(), points) != 0)
        return numbers;
    for (const PtzPrePoint& p : points)
        if (p.nNumber > 0 && std::find(numbers.begin(), numbers.end(), p.nNumber) == numbers.end())
            numbers.push_back(p.nNumber);
    return numbers;
}

int QTaskSetDlg::StreamCountOf(const QString& strChannel) const
{
    EncChannelInfo channel;
    const QByteArray id = strChannel.toUtf8();
    if (!m_pDevInfo || m_pDevInfo->GetChannelInfo(id.constData(), channel) != 0)
        return 0;
    return std::max(0, m_pDevInfo->GetUnitStreamType(channel.m_strDevId.c_str(), 1, channel.m_nUnitIndex));
}

QWidget* QTaskSetDlg::CellEditor() const
{
    if (m_nEditRow < 0 || m_nEditRow >= m_pTable->rowCount() || m_nEditCol == ColOperate)
        return nullptr;
    return m_pTable->cellWidget(m_nEditRow, m_nEditCol);
}

void QTaskSetDlg::OnTableItemEdit(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    CommitEdit();
    const int nRow = index.row();
    const int nCol = index.column();
    QTableWidgetItem* pCell = m_pTable->item(nRow, nCol);
    if (!pCell)
        return;
    if (nCol == ColStay) {
        auto* pEdit = new QLineEdit(pCell->text(), m_pTable);
        pEdit->setMaxLength(5);
        pEdit->setObjectName(QStringLiteral("StayEditor"));
        connect(pEdit, &QLineEdit::editingFinished, this, &QTaskSetDlg::EditFinished, Qt::QueuedConnection);
        m_pTable->setCellWidget(nRow, nCol, pEdit);
        pEdit->setFocus();
        pEdit->selectAll();
    } else if (nCol == ColPreset || nCol == ColStream) {
        auto* pBox = new QComboBox(m_pTable);
        pBox->setObjectName(nCol == ColPreset ? QStringLiteral("PresetEditor")
                                              : QStringLiteral("StreamEditor"));
        if (nCol == ColPreset) {
            pBox->addItem(tr("null"), 0);
            EncChannelInfo record;
            const QByteArray id = ChannelIdAt(nRow).toUtf8();
            if (m_pDevInfo && m_pDevInfo->GetChannelInfo(id.constData(), record) == 0 &&
                record.m_nCameraType == 1)
                for (int n : PresetsOf(ChannelIdAt(nRow)))
                    pBox->addItem(QString::number(n), n);
        } else {
            for (int n = 1; n <= 3; ++n)
                pBox->addItem(QMultiSetStreamTypeDlg::StreamTypeName(n), n);
        }
        pBox->setCurrentIndex(std::max(0, pBox->findText(pCell->text())));
        // Connected once filled: only the operator's choice commits.
        connect(pBox, QOverload<int>::of(&QComboBox::activated), this, &QTaskSetDlg::ComBoxIndexChanged,
                Qt::QueuedConnection);
        m_pTable->setCellWidget(nRow, nCol, pBox);
    }
    m_nEditRow = nRow;
    m_nEditCol = nCol;
}

bool QTaskSetDlg::CommitEdit()
{
    QWidget* pEditor = CellEditor();
    const int nRow = m_nEditRow;
    const int nCol = m_nEditCol;
    m_nEditRow = m_nEditCol = -1;
    if (!pEditor)
        return true;
    QTableWidgetItem* pCell = m_pTable->item(nRow, nCol);
    bool bTaken = true;
    if (auto* pEdit = qobject_cast<QLineEdit*>(pEditor)) {
        const QString strText =
            pEdit->text().trimmed().isEmpty() ? QStringLiteral("10") : pEdit->text().trimmed();
        bool bNumber = !strText.isEmpty();
        for (QChar c : strText)
            bNumber = bNumber && c.isDigit() && c.unicode() < 128;
        const int nStay = strText.toInt();
        // Hidden first, so the message's focus change cannot finish it twice.
        pEdit->hide();
        if (!bNumber) {
            PageServicesOf(this).Tell(this, tr("Be true that the stay time is Digital"));
            bTaken = false;
        } else if (nStay < kMinStay || nStay > kMaxEditStay) {
            PageServicesOf(this).Tell(this, tr("Be true that the stay time is not in 10s-12h"));
            bTaken = false;
        } else {
            pCell->setText(QString::number(nStay));
        }
    } else if (auto* pBox = qobject_cast<QComboBox*>(pEditor)) {
        if (nCol == ColStream && pBox->currentText() != pCell->text()) {
            const int nStream = pBox->currentData().toInt();
            const int nCount = StreamCountOf(ChannelIdAt(nRow));
            if (nStream == 2 && nCount == 1) {
                PageServicesOf(this).Tell(this, QObject::tr("This device has no AssisStream!"));
                bTaken = false;
            } else if (nStream == 3 && nCount != 3) {
                PageServicesOf(this).Tell(this, QObject::tr("This device has no ThirdStream!"));
                bTaken = false;
            } else {
                pCell->setText(pBox->currentText());
                pCell->setData(Qt::UserRole, nStream);
            }
        } else if (nCol == ColPreset) {
            pCell->setText(pBox->currentText());
        }
    }
    // Hidden now: the view deletes it only once the event loop comes round.
    pEditor->hide();
    m_pTable->removeCellWidget(nRow, nCol);
    return bTaken;
}

void QTaskSetDlg::EditFinished()
{
    if (qobject_cast<QLineEdit*>(CellEditor()) == sender())
        CommitEdit();
}

void QTaskSetDlg::ComBoxIndexChanged()
{
    if (qobject_cast<QComboBox*>(CellEditor()) == sender())
        CommitEdit();
}

void QTaskSetDlg::SetTaskName(const QString& strName)
{
    m_pName->setText(strName);
}

void QTaskSetDlg::SetWndCount(int nCount)
{
    // A count above the grid's is cut to it, and said; one the list lacks is shown as it is.
    if (nCount > 64) {
        nCount = 64;
        m_pError->setText(tr("The task has more windows than the editor shows; only the first 64 are kept."));
    }
    nCount = std::max(1, nCount);
    int nIndex = m_pCount->findData(nCount);
    if (nIndex < 0) {
        nIndex = m_pCount->findData(-1);
        m_pCount->insertItem(nIndex, QString::number(nCount), nCount);
    }
    m_pCount->setCurrentIndex(nIndex);
    const bool bWasCustom = m_scheme.count >= 1;
    m_scheme.Clear();
    m_scheme.count = -1;
    if (nCount == m_nWndCount && !bWasCustom)
        return;
    CommitEdit();
    // The channels of windows beyond the count leave at once.
    for (int nRow = m_pTable->rowCount() - 1; nRow >= 0; --nRow)
        if (WindowOfRow(nRow) > nCount)
            m_pTable->removeRow(nRow);
    m_nWndCount = nCount;
    LayoutGrid();
    m_nShowWnd = -1;
    ShowWindow(1);
}

namespace {
// The characters the task file cannot hold, and the slash of its paths.
const QRegularExpression& ForbiddenInTask()
{
    static const QRegularExpression kForbidden(QStringLiteral("[\\\\%\"&<>'/]"));
    return kForbidden;
}
}  // namespace

QString QTaskSetDlg::CheckName(const QString& strName)
{
    const QString name = strName.trimmed();
    if (name.contains(ForbiddenInTask()))
        return tr("Be true that the schemeName is not include \\%\"&<>'");
    if (name.size() > kMaxName)
        return tr("Task name is not longer than 20!");
    if (name.isEmpty())
        return tr("task cannot be null!");
    return QString();
}

bool QTaskSetDlg::BuildTask(TaskInfo& task, QString& strError) const
{
    // The checks in their order: characters, lengths, then an empty name.
    const QString strName = m_pName->text().trimmed();
    const QString strDesc = DescriptionText();
    if (strName.contains(ForbiddenInTask()))
        strError = tr("Be true that the schemeName is not include \\%\"&<>'");
    else if (strDesc.contains(ForbiddenInTask()))
        strError = tr("Be true that the schemedes is not include \\%\"&<>'");
    else if (strName.size() > kMaxName)
        strError = tr("Task name is not longer than 20!");
    else if (strDesc.size() > kMaxDesc)
        strError = tr("Task description is not longer than 80!");
    else if (strName.isEmpty())
        strError = tr("task cannot be null!");
    if (!strError.isEmpty())
        return false;
    // Another task of the same name cannot be told apart in the lists.
    if (m_pTask) {
        std::map<int, std::string> tasks;
        m_pTask->GetTaskList(&tasks);
        const std::string strName = m_pName->text().trimmed().toStdString();
        for (const auto& t : tasks)
            if (t.first != m_nTaskId && t.second == strName) {
                strError = tr("task cannot be renamed!");
                return false;
            }
    }
    task.id = m_nTaskId;
    task.scheme = m_scheme;
    task.name = m_pName->text().trimmed().toStdString();
    task.description = strDesc.toStdString();
    const int nWindows = m_nWndCount;
    std::map<int, TaskWndChannels> windows;
    for (int nRow = 0; nRow < m_pTable->rowCount(); ++nRow) {
        bool bWnd = false;
        bool bStay = false;
        const int nWindow = m_pTable->item(nRow, ColWindow)->text().toInt(&bWnd) - 1;
        const int nStay = m_pTable->item(nRow, ColStay)->text().toInt(&bStay);
        QTableWidgetItem* pChannel = m_pTable->item(nRow, ColChannel);
        const QString strChannel = pChannel->data(Qt::UserRole).isValid()
                                       ? pChannel->data(Qt::UserRole).toString().trimmed()
                                       : pChannel->text().trimmed();
        if (!bWnd || nWindow < 0 || nWindow >= nWindows) {
            strError = tr("Row %1: the window must be between 1 and %2.").arg(nRow + 1).arg(nWindows);
            return false;
        }
        if (!bStay || nStay < kMinStay || nStay > kMaxStay) {
            strError = tr("Row %1: the stay time must be between %2 and %3 seconds.")
                           .arg(nRow + 1)
                           .arg(kMinStay)
                           .arg(kMaxStay);
            return false;
        }
        if (strChannel.isEmpty()) {
            strError = tr("Row %1: choose a channel.").arg(nRow + 1);
            return false;
        }
        TaskWndChannels& w = windows[nWindow];
        w.index = nWindow;
        if (static_cast<int>(w.channels.size()) >= kMaxPerWindow) {
            strError = tr("Window %1 holds more than %2 channels.").arg(nWindow + 1).arg(kMaxPerWindow);
            return false;
        }
        TaskChannel c;
        c.id = strChannel.toStdString();
        c.name = pChannel->text().toStdString();
        c.timeSpan = nStay;
        c.subStream = m_pTable->item(nRow, ColStream)->data(Qt::UserRole).toInt();
        c.presetPos = m_pTable->item(nRow, ColPreset)->text().toInt();
        w.channels.push_back(c);
    }
    if (windows.empty()) {
        strError = tr("Add at least one channel.");
        return false;
    }
    // Windows are stored by their place: the empty ones before a used one keep it where it was bound.
    for (int nWindow = 0; nWindow < nWindows; ++nWindow) {
        TaskWndChannels& w = windows[nWindow];
        w.index = nWindow;
        task.windows.push_back(w);
    }
    return true;
}

int QTaskSetDlg::Save()
{
    // A value still in its editor counts; a refused one keeps the cell's own.
    CommitEdit();
    TaskInfo task;
    QString strError;
    if (!BuildTask(task, strError)) {
        m_pError->setText(strError);
        return -1;
    }
    if (!m_pTask) {
        m_pError->setText(tr("Tours are not available."));
        return -1;
    }
    const int nWindows = m_nWndCount;
    const QString strName = m_pName->text().trimmed();
    if (m_nTaskId >= 0 && !m_bChanged && strName == m_strOldName &&
        task.description == m_strOldDesc.toStdString() && nWindows == m_nOldWndCount) {
        // Nothing to store: the page is left as it is saved.
        m_pError->clear();
        return 0;
    }
    const int r =
        m_nTaskId < 0
            ? m_pTask->AddTaskEx(task.name.c_str(), nWindows, task.description.c_str(), &task)
            : m_pTask->ModifyTaskEx(m_nTaskId, task.name.c_str(), nWindows, task.description.c_str(), &task);
    if (r != 0) {
        m_pError->setText(tr("The task was not saved (error %1).").arg(r));
        return r;
    }
    m_pError->setText(tr("save success!"));
    m_strOldName = strName;
    m_strOldDesc = QString::fromStdString(task.description);
    m_nOldWndCount = nWindows;
    m_bChanged = false;
    return 0;
}

QString QTaskSetDlg::ChannelIdAt(int nRow) const
{
    QTableWidgetItem* pChannel = m_pTable->item(nRow, ColChannel);
    if (!pChannel)
        return QString();
    return pChannel->data(Qt::UserRole).isValid() ? pChannel->data(Qt::UserRole).toString()
                                                  : pChannel->text();
}

template <class Gone>
int QTaskSetDlg::RemoveRows(Gone gone)
{
    int nRemoved = 0;
    for (int nRow = m_pTable->rowCount() - 1; nRow >= 0; --nRow)
        if (gone(ChannelIdAt(nRow).toStdString())) {
            m_pTable->removeRow(nRow);
            ++nRemoved;
        }
    if (nRemoved > 0) {
        m_bChanged = true;
        for (int n = 1; n <= m_nWndCount; ++n)
            UpdateWndTitle(n);
    }
    return nRemoved;
}

int QTaskSetDlg::OnGrantChange()
{
    if (!m_pRealMonitorWnd || !m_pTree || !m_pDevInfo)
        return -1;
    m_pRealMonitorWnd->CloseAllVideo(1);
    if (!TreeChecksApply()) {
        // Nothing to check against: what played plays again, the task is left as it is.
        m_pRealMonitorWnd->ReOpenAllVideo(true);
        return 0;
    }
    // Only what the operator's tree still holds plays again; the task loses the rest.
    for (int n = 0; n < m_pRealMonitorWnd->MaxCells(); ++n) {
        Grid::WndInfo info;
        if (!PreviewCell(n, info))
            break;
        if (info.strChannelId.isEmpty() || info.nFailure != Grid::Failure_ClosedForReopen)
            continue;
        if (!IsChannelInTree(info.strChannelId.toStdString())) {
            // Nor is it kept for a later reopen.
            m_pRealMonitorWnd->CloseVideoByWnd(n);
            continue;
        }
        if (info.nByPreview != 0)
            m_pRealMonitorWnd->OpenPreviewVideo(info.strChannelId, info.nPreviewParam, info.nStreamType,
                                                info.nPlayerType, n, false);
        else
            m_pRealMonitorWnd->OpenVideo(info.strChannelId, info.nStreamType, info.nPlayerType, n, true);
    }
    RemoveRows([this](const std::string& strId) { return !IsChannelInTree(strId); });
    return 0;
}

bool QTaskSetDlg::TreeChecksApply() const
{
    DepInfo root;
    return m_pDevInfo && m_pTree && m_pTree->IsOptionFlagSet() && m_pDevInfo->GetRootDepInfo(root) == 0;
}

bool QTaskSetDlg::IsChannelInTree(const std::string& strChannelId) const
{
    DepInfo root;
    if (!m_pDevInfo || m_pDevInfo->GetRootDepInfo(root) != 0)
        return false;
    return m_pDevInfo->IsCodeInTree(root.m_strCoding.c_str(), strChannelId.c_str(), 0) &&
           m_pDevInfo->IsExist(strChannelId.c_str(), 0);
}

void QTaskSetDlg::DropChannelsOutOfTree()
{
    RemoveRows([this](const std::string& strId) { return !IsChannelInTree(strId); });
    Grid::WndInfo cell;
    // Also a cell still opening: the operator may no longer see the channel.
    if (PreviewCell(0, cell) && !cell.strChannelId.isEmpty() && cell.nVideoState != Grid::OpenVideo_None &&
        !IsChannelInTree(cell.strChannelId.toStdString()))
        ClosePreview();
}

int QTaskSetDlg::OnDeviceChange(const char* pszDevId, int nKind)
{
    if (!pszDevId || !*pszDevId || (nKind != 1 && nKind != 2))
        return -1;
    if (nKind == 1) {
        // Also without a preview. The device's own channels only: "DEV1" must not take the rows of "DEV10".
        const std::string strPrefix = std::string(pszDevId) + "$";
        RemoveRows(
            [&](const std::string& strId) { return strId.compare(0, strPrefix.size(), strPrefix) == 0; });
        if (!PreviewOfDevice(pszDevId))
            return -1;
        // Also a cell still opening: its device is gone.
        Grid::WndInfo cell;
        if (PreviewCell(0, cell) && cell.nVideoState != Grid::OpenVideo_None)
            ClosePreview();
        return 0;
    }
    if (!m_pDevInfo || !PreviewOfDevice(pszDevId))
        return -1;
    // A changed device: its channel may be gone, its unit may have lost the stream played, or, for a
    // cell opened under the option, the channel may have a new name or number.
    Grid::WndInfo cell;
    PreviewCell(0, cell);
    const QByteArray id = cell.strChannelId.toUtf8();
    if (!m_pDevInfo->IsExist(id.constData(), 0)) {
        ClosePreview();
        return 0;
    }
    EncChannelInfo channel;
    const bool bChannel = m_pDevInfo->GetChannelInfo(id.constData(), channel) == 0;
    const int nCount =
        bChannel ? m_pDevInfo->GetUnitStreamType(channel.m_strDevId.c_str(), 1, channel.m_nUnitIndex) : -1;
    bool bReopen = (cell.nStreamType == 2 && nCount < 2) || (cell.nStreamType == 3 && nCount < 3);
    ChannelInfo record;
    if (!bReopen && cell.byStreamFlag != 0 && m_pDevInfo->GetChannelBaseInfo(id.constData(), record) == 0)
        bReopen = QString::fromStdString(record.m_strName) != cell.strChannelText ||
                  record.m_nChannelIndex != cell.nChannelValue;
    if (bReopen) {
        ClosePreview();
        m_pRealMonitorWnd->OpenVideo(cell.strChannelId, 1, cell.nPlayerType, 0, true);
    }
    return 0;
}

int QTaskSetDlg::OnGroupChange(int nKind, const QString& strCode)
{
    if ((nKind != 1 && nKind != 2) || strCode.startsWith(QLatin1String("001")) || !TreeChecksApply())
        return 0;
    DropChannelsOutOfTree();
    return 0;
}

int QTaskSetDlg::OnStatusChange(const char* pszId, int nNodeType)
{
    if (!m_pDevInfo || !m_pRealMonitorWnd || nNodeType != 1 || !pszId || !*pszId)
        return 0;
    int nState = -1;
    if (m_pDevInfo->GetDeviceState(pszId, nState) != 0)
        return 0;
    if (nState == 1)
        m_pRealMonitorWnd->ReOpenVideoOfDevice(pszId);
    else if (nState == 0 || nState == 2)
        m_pRealMonitorWnd->CloseVideoOfDevice(pszId, 0);
    return 0;
}

bool QTaskSetDlg::PreviewOfDevice(const std::string& strDevId) const
{
    Grid::WndInfo cell;
    if (!PreviewCell(0, cell) || cell.strChannelId.isEmpty())
        return false;
    std::string strOwner;
    GetDevIdFromChnlId(cell.strChannelId.toStdString(), strOwner);
    return strOwner == strDevId;
}

QString QTaskSetDlg::Error() const
{
    return m_pError->text();
}

std::vector<int> QTaskSetDlg::SelectedRows() const
{
    // By their cells: the hidden id column is never selected, so no row counts as whole.
    std::set<int> rows;
    for (const QModelIndex& index : m_pTable->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    return std::vector<int>(rows.begin(), rows.end());
}

void QTaskSetDlg::AskStayTime()
{
    OnSelectAllSchemeRows(ColStay, true);
}

void QTaskSetDlg::AskDelete()
{
    OnSelectAllSchemeRows(ColOperate, true);
}

void QTaskSetDlg::AskStreamType()
{
    OnSelectAllSchemeRows(ColStream, true);
}

void QTaskSetDlg::AskMove()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        m_pError->setText(tr("Select the channels first."));
        return;
    }
    m_pError->clear();
    m_pMove->OnSetComboNum(m_nWndCount, m_nShowWnd);
    // Window-modal and without a nested loop: the editor goes on drawing meanwhile.
    m_pMove->open();
}

void QTaskSetDlg::MoveSelected(int nWindow)
{
    if (nWindow == m_nShowWnd || nWindow < 1 || nWindow > m_nWndCount)
        return;
    int nThere = ChannelCount(nWindow);
    if (nThere >= kMaxPerWindow) {
        PageServicesOf(this).Tell(
            this, tr("the window bind channel num is over %1 limit,move failed!").arg(kMaxPerWindow));
        return;
    }
    CommitEdit();
    // In their order until the target is full; the rest stay where they are.
    for (int nRow : SelectedRows()) {
        if (WindowOfRow(nRow) != m_nShowWnd)
            continue;
        if (nThere >= kMaxPerWindow) {
            PageServicesOf(this).Tell(this,
                                      tr("the window bind channel num is over %1 limit!").arg(kMaxPerWindow));
            break;
        }
        // Moved to the end of the target's order.
        const int nTo = m_pTable->rowCount();
        m_pTable->insertRow(nTo);
        for (int c = 0; c < ColCount; ++c)
            if (c != ColOperate)
                m_pTable->setItem(nTo, c, m_pTable->takeItem(nRow, c));
        m_pTable->setRowHeight(nTo, 20);
        m_pTable->item(nTo, ColWindow)->setText(QString::number(nWindow));
        m_pTable->setRowHidden(nTo, true);
        ++nThere;
        m_bChanged = true;
    }
    // The rows left empty by the move go.
    for (int nRow = m_pTable->rowCount() - 1; nRow >= 0; --nRow)
        if (!m_pTable->item(nRow, ColWindow))
            m_pTable->removeRow(nRow);
    m_pTable->clearSelection();
    UpdateWndTitle(nWindow);
    UpdateWndTitle(m_nShowWnd);
}

}  // namespace GXM
