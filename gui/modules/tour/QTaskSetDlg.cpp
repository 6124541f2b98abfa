// The task editor page: its form, the task's name, count and layout, the
// defaults of new channels, loading and saving.
#include "gui/modules/tour/QTaskSetDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "client/components/ITaskComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/common/smartwnd/QCustomSplitDlg.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/QBasePlayWnd.h"
#include "gui/modules/tour/QTaskBatchPanels.h"
#include "gui/modules/tour/QTaskTableWidgets.h"
#include "gui/modules/tour/TaskTableModel.h"

namespace GXM {

namespace {
// The plain counts the combo offers. 49 is not among them, so a plain layout of 49 windows gets an
// entry of its own in ShowCountInCombo.
const int kCounts[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64};
// Cell fills of a window with channels and of an empty one.
const QColor kBound(115, 139, 187);
const QColor kEmpty(92, 101, 118);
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
}  // namespace

QTaskSetDlg::QTaskSetDlg(ITaskComponent* pTask, QWidget* pParent) : QWidget(pParent), m_pTask(pTask)
{
    setObjectName(QStringLiteral("QTaskSetDlg"));
    setWindowTitle(tr("QMonitorProjSetDlg"));
    // Has to come before BuildForm, which fills the default stream and stay time controls from the
    // draft.
    m_draft.SetDefaults(PageServicesOf(this).ReadInt(IntSetting::TourStreamType),
                        PageServicesOf(this).ReadInt(IntSetting::TourStayTime));
    BuildForm();
    BuildTable();
    BuildMenus();
    LoadModuleStyleSheet(this, QStringLiteral("QTaskCtrl"), objectName());
    resize(927, 646);
    // Comes last because it writes to the name field, the combo, the grid and the table model,
    // which must all exist by then.
    ResetForNewTask();
}

// Child widgets are deleted by the QWidget base destructor, and that runs after members such as
// m_draft and m_pTreeWorker are gone. Whatever still uses those members is therefore let go by
// hand here.
QTaskSetDlg::~QTaskSetDlg()
{
    // The table and its model read the draft: they go before it does.
    delete m_pTable;
    delete m_pModel;
    // The preview lets go of its streams, and the tree of its worker, before the worker goes.
    if (m_pRealMonitorWnd)
        m_pRealMonitorWnd->UnInit();
    // Release sets m_pTreeTransfer to null, so a page released earlier does not uninitialise its
    // tree a second time.
    if (m_pTreeTransfer) {
        m_pTree->UnInitDeviceTreeCtrl();
        if (m_pTreeWorker)
            m_pTreeWorker->UnInit();
    }
}

void QTaskSetDlg::BuildForm()
{
    auto* pLayout = new QVBoxLayout(this);
    // The task's name, window count and description, and the defaults of new channels.
    auto* pTop = new QGridLayout;
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("m_editTaskName"));
    m_pName->setFixedWidth(178);
    m_pCount = new QComboBox(this);
    m_pCount->setObjectName(QStringLiteral("m_cmbWindowNum"));
    m_pCount->setMinimumWidth(110);
    for (int n : kCounts)
        m_pCount->addItem(QString::number(n), n);
    // The data -1 marks the custom entry: choosing it opens the layout dialog, and
    // ShowCountInCombo looks it up for a custom draft.
    m_pCount->addItem(tr("Custom Layout"), -1);
    m_pDesc = new QLineEdit(this);
    m_pDesc->setObjectName(QStringLiteral("m_editDescription"));
    m_pDesc->setMinimumSize(379, 20);
    m_pDefaultStream = new QComboBox(this);
    m_pDefaultStream->setObjectName(QStringLiteral("cmbStreamType"));
    m_pDefaultStream->setMinimumWidth(100);
    for (int n = 1; n <= 3; ++n)
        m_pDefaultStream->addItem(TaskTableModel::StreamName(n), n);
    m_pDefaultStay = new QLineEdit(this);
    m_pDefaultStay->setObjectName(QStringLiteral("lineEditSpinTimes"));
    m_pDefaultStay->setFixedWidth(100);
    // Object name, text and grid cell of each label. Labels take the even columns and their fields
    // the odd ones: the label at row 0, column 2 belongs to the window-count combo at row 0,
    // column 3.
    const struct {
        const char* name;
        QString text;
        int row, col;
    } labels[] = {{"m_pTaskName", tr("task name"), 0, 0},
                  {"m_pWndNum", tr("wind num"), 0, 2},
                  {"label_3", tr("stream type"), 0, 4},
                  {"m_pDescrip", tr("task description"), 1, 0},
                  {"label_4", tr("spin times"), 1, 4}};
    for (const auto& l : labels) {
        auto* pLabel = new QLabel(l.text, this);
        pLabel->setObjectName(QLatin1String(l.name));
        pTop->addWidget(pLabel, l.row, l.col);
    }
    pTop->addWidget(m_pName, 0, 1);
    pTop->addWidget(m_pCount, 0, 3);
    pTop->addWidget(m_pDefaultStream, 0, 5);
    pTop->addWidget(m_pDesc, 1, 1, 1, 3);
    pTop->addWidget(m_pDefaultStay, 1, 5);
    pTop->setColumnStretch(6, 1);
    pLayout->addLayout(pTop);
    // The items hold the types 1 to 3 in order, so type 2 sits at index 1. The signals are
    // connected further down, so filling the controls here does not write the settings back.
    m_pDefaultStream->setCurrentIndex(m_draft.DefaultStream() - 1);
    m_pDefaultStay->setText(QString::number(m_draft.DefaultStay()));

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
    auto* pDetail = new QLabel(tr("Window detail"), pBar);
    pDetail->setObjectName(QStringLiteral("label"));
    auto* pDrag = new QLabel(tr("drag video to window"), pBar);
    pDrag->setObjectName(QStringLiteral("label_2"));
    pBarLayout->addWidget(pDetail);
    pBarLayout->addStretch(1);
    pBarLayout->addWidget(pDrag);
    pLeft->addWidget(pBar);
    m_pTable = new QTabelViewAcceptVideoDrop(this);
    m_pTable->setObjectName(QStringLiteral("m_listWndInfo"));
    pLeft->addWidget(m_pTable);
    pMiddle->addLayout(pLeft, 1);
    auto* pRight = new QVBoxLayout;
    m_pTree = new QDeviceTreeWndOrg(this);
    m_pTree->setObjectName(QStringLiteral("m_TreeWnd"));
    m_pTree->setFixedWidth(190);
    pRight->addWidget(m_pTree, 1);
    auto* pPreviewLabel = new QLabel(tr("video preview"), this);
    pPreviewLabel->setObjectName(QStringLiteral("m_videoPreview"));
    pRight->addWidget(pPreviewLabel);
    // Stays empty until SetVideoComponents hands it to the preview maker as parent and puts the
    // finished grid into its layout.
    m_pPreviewHolder = new QWidget(this);
    m_pPreviewHolder->setFixedSize(190, 150);
    auto* pPreviewLayout = new QVBoxLayout(m_pPreviewHolder);
    pPreviewLayout->setContentsMargins(0, 0, 0, 0);
    pRight->addWidget(m_pPreviewHolder);
    pMiddle->addLayout(pRight);
    pLayout->addLayout(pMiddle, 1);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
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

    connect(m_pGrid, &QSmartWnd::sgnClick, this, &QTaskSetDlg::OnClick);
    connect(m_pGrid, &QSmartWnd::sgnRClick, this, &QTaskSetDlg::OnRClick);
    // The activated signal comes from the operator's choice alone, so ShowCountInCombo can move
    // the index without setting off another layout change. It also comes when the current entry is
    // picked again, which lets the custom dialog be reopened.
    connect(m_pCount, QOverload<int>::of(&QComboBox::activated), this,
            &QTaskSetDlg::OnCurrentIndexChangedAlarmType);
    connect(m_pDefaultStream, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QTaskSetDlg::OneCmbStreamTypChanged);
    // Queued, so that the slot runs once the line edit has finished its own key or focus handling:
    // the slot moves the focus itself and may show a notice.
    connect(m_pDefaultStay, &QLineEdit::editingFinished, this, &QTaskSetDlg::OnLineEditSpinTimesFinished,
            Qt::QueuedConnection);
    // The draft follows every change of the text, SetTaskName's included. Code that fills the
    // field from the draft blocks this signal first.
    connect(m_pName, &QLineEdit::textChanged, this,
            [this](const QString& strText) { m_draft.SetName(strText); });
    connect(m_pDesc, &QLineEdit::textChanged, this,
            [this](const QString& strText) { m_draft.SetDescription(strText); });
}

// Feeds the tree from the transfer handed in or, without one, from a worker made here on the
// entity. A page whose tree already has a transfer refuses until Release has cleared it.
int QTaskSetDlg::InitTree(RWSdk::IRWSDKEntity* pEntity, CTreeMsgTransfer* pTransfer)
{
    if (m_pTreeTransfer || (!pEntity && !pTransfer))
        return -1;
    if (!pTransfer) {
        auto pWorker = std::make_unique<CTreeMsgTransfer>();
        if (pWorker->SetRWSDKEntity(pEntity) != 0)
            return -1;
        // The worker is kept only once it has accepted the entity, so a failure before this point
        // leaves the page unchanged and InitTree can be called again.
        m_pTreeWorker = std::move(pWorker);
        pTransfer = m_pTreeWorker.get();
    }
    m_pTree->SetTreeMsgTransfer(pTransfer);
    m_pTree->SetFilterMode(kTaskTreeFilter);
    // Stored before the tree is initialised: the tree already holds the transfer, so Release and
    // the destructor have to detach it even if the next call fails.
    m_pTreeTransfer = pTransfer;
    if (m_pTree->InitDeviceTreeCtrl(kTaskTreeKinds, false, false, 1, 0, true, "", 0x7FFF) != 0)
        return -1;
    m_pTree->RequestTree();
    // Beyond this check the page runs its own worker. That happens only when no transfer was
    // handed in, and then the first check has made sure that pEntity is not null.
    if (!m_pTreeWorker)
        return 0;
    // The log-in sent the organisation before this tree's own worker listened: it is asked again.
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    // A result of 0 or less from GetGroup counts as failure. The -1 then concerns the request
    // alone; the tree stays set up.
    return pGeneral && pGeneral->GetGroup("001", 0, -1) > 0 ? 0 : -1;
}

int QTaskSetDlg::SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender)
{
    // One preview per page: a second call is refused, as is a call before SetPreviewMaker has
    // supplied a maker.
    if (!pStream || !pRender || m_pRealMonitorWnd || !m_previewMaker)
        return -1;
    // The maker's grid brings its cells' bar with the close button alone, which closes the cell it
    // is on: the editor makes no bar of its own, since the live grid takes only its own bar and the
    // TV-wall editor's bar already carries that class name in this namespace.
    ILivePreviewGrid* pGrid = m_previewMaker(m_pPreviewHolder);
    if (!pGrid)
        return -1;
    QBasePlayWnd* pWnd = pGrid->GridWnd();
    pWnd->setObjectName(QStringLiteral("m_pRealMonitorWnd"));
    if (pGrid->SetRealStreamComponent(pStream, pRender) != 0) {
        // m_pRealMonitorWnd is still null here, so once the half-made grid is deleted a later call
        // can try again.
        delete pWnd;
        return -1;
    }
    // Passes on what was set before the preview existed. Device information that arrives later
    // reaches the grid through SetDeviceInfo.
    if (m_pDevInfo)
        pGrid->SetDeviceInfoComponent(m_pDevInfo);
    if (m_pOprLog)
        pGrid->SetOprLogComponent(m_pOprLog);
    pGrid->InitWndCount(1);
    pWnd->SetSplitNum(1);
    pWnd->SelectWnd(0);
    pGrid->SetStreamFlag(m_bPreviewOption);
    connect(pWnd, QOverload<int, int, int>::of(&QBasePlayWnd::sgnWndClick), this, &QTaskSetDlg::OnWndClick);
    // Assigned only after the components were accepted, so elsewhere a non-null pointer means a
    // preview that is ready to use.
    m_pRealMonitorWnd = pGrid;
    m_pPreviewHolder->layout()->addWidget(pWnd);
    pWnd->show();
    m_pPreviewHolder->show();
    return 0;
}

void QTaskSetDlg::SetDeviceInfo(IDeviceInfoComponent* pDevInfo)
{
    m_pDevInfo = pDevInfo;
    m_facts.SetDeviceInfo(pDevInfo);
    if (m_pRealMonitorWnd && pDevInfo)
        m_pRealMonitorWnd->SetDeviceInfoComponent(pDevInfo);
    // The channel facts now answer from another source, so the table and the window captions are
    // read again.
    Refresh();
}

void QTaskSetDlg::SetPtzComponent(IPtzComponent* pPtz)
{
    m_pPtz = pPtz;
    m_facts.SetPtz(pPtz);
}

// The option is kept even when the answer is -1 because there is no preview yet;
// SetVideoComponents hands it to the grid it creates.
int QTaskSetDlg::SetPreviewOption(bool bOption)
{
    m_bPreviewOption = bOption;
    return m_pRealMonitorWnd ? 0 : -1;
}

// Nothing is stored unless the task, PTZ, device information and operation log components are all
// given. The results of setting up the tree and the preview are not passed on, so 0 does not mean
// that either of them works.
int QTaskSetDlg::Init(ITaskComponent* pTask, IPtzComponent* pPtz, IRealStreamComponent* pStream,
                      IRenderComponent* pRender, RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDevInfo,
                      IOprLogHandleComponent* pOprLog, CTreeMsgTransfer* pTreeTransfer)
{
    if (!pTask || !pPtz || !pDevInfo || !pOprLog)
        return -1;
    m_pTask = pTask;
    // The log and the device information are stored before SetVideoComponents runs, because that
    // call passes both on to the new grid.
    m_pOprLog = pOprLog;
    SetPtzComponent(pPtz);
    SetDeviceInfo(pDevInfo);
    InitTree(pEntity, pTreeTransfer);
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
    if (m_pTreeTransfer) {
        m_pTree->UnInitDeviceTreeCtrl();
        if (m_pTreeWorker)
            m_pTreeWorker->UnInit();
        // The worker may go only after the tree has detached from it. Clearing the transfer
        // pointer as well allows a later InitTree.
        m_pTreeWorker.reset();
        m_pTreeTransfer = nullptr;
    }
    m_pTask = nullptr;
    SetPtzComponent(nullptr);
    // Cleared directly instead of through SetDeviceInfo, which would also refresh the table and
    // the captions.
    m_pDevInfo = nullptr;
    m_facts.SetDeviceInfo(nullptr);
}

// The form's hidden row ("Wnd Scheme", "Set Wnd Scheme", "Single Wnd") and the
// window scheme dialog behind it are not made: nothing in the editor shows the
// row, opens the dialog or reads the boxes, so channels always go to the window
// the operator targets. Without the row there are no such controls to switch here.
void QTaskSetDlg::SetCtrlEnabled(bool bEnabled)
{
    m_btnOK->setEnabled(bEnabled);
    m_btnCancel->setEnabled(bEnabled);
    // Enabling restores the buttons alone. The tree and the preview emptied below come back
    // through RestorePreview, which has to be called separately.
    if (bEnabled)
        return;
    m_pTree->ClearTree();
    // The cells keep what they played, to play it again once enabled.
    if (m_pRealMonitorWnd)
        m_pRealMonitorWnd->CloseAllVideo(1);
}

void QTaskSetDlg::RestorePreview()
{
    if (m_pTreeTransfer)
        m_pTree->RequestTree();
    if (m_pRealMonitorWnd)
        m_pRealMonitorWnd->ReOpenAllVideo(false);
}

int QTaskSetDlg::ResetForNewTask()
{
    // Closes an open cell editor while the draft still has the row it belongs to; after Reset that
    // row is gone.
    CommitEdit();
    m_nEditRow = m_nEditCol = -1;
    m_draft.Reset();
    {
        // The draft is already empty, so clearing the fields must not send their text back into
        // it.
        const QSignalBlocker blockName(m_pName);
        const QSignalBlocker blockDesc(m_pDesc);
        m_pName->clear();
        m_pDesc->clear();
    }
    ShowCountInCombo();
    LayoutGrid();
    return 0;
}

// Starts from an emptied page, which is all a negative id asks for. A task the component cannot
// read also ends with 0; -1 means there is no task component, and the page has been emptied by
// then too.
int QTaskSetDlg::LoadTask(int nTaskId)
{
    ResetForNewTask();
    if (nTaskId < 0)
        return 0;
    if (!m_pTask)
        return -1;
    TaskInfo task;
    // A task that cannot be read leaves the page as for a new one.
    if (m_pTask->LoadTaskToInfoListEx(nTaskId, &task) != 0)
        return 0;
    RemoveMissingChannels(m_pDevInfo, task.windows);
    const TaskLoad load = m_draft.Load(nTaskId, QString::fromStdString(m_pTask->GetTaskName(nTaskId)),
                                       QString::fromStdString(m_pTask->GetTaskDesc(nTaskId)), task);
    {
        const QSignalBlocker blockName(m_pName);
        const QSignalBlocker blockDesc(m_pDesc);
        m_pName->setText(m_draft.Name());
        m_pDesc->setText(m_draft.Description());
    }
    ShowCountInCombo();
    LayoutGrid();
    // Told last, when the page already shows the windows that were kept.
    if (load.bCut)
        PageServicesOf(this).Tell(
            this, tr("The task has more windows than the editor shows; only the first 64 are kept."));
    return 0;
}

void QTaskSetDlg::SetTaskName(const QString& strName)
{
    // Goes through the field, whose textChanged signal carries the name into the draft, so the two
    // cannot drift apart.
    m_pName->setText(strName);
}

void QTaskSetDlg::SetDescription(const QString& strDesc)
{
    m_pDesc->setText(strDesc);
}

void QTaskSetDlg::ShowCountInCombo()
{
    // With the usual entries the custom one is at index 11. A plain count of 49 is not found, so
    // "49" is inserted at 11 and the custom entry moves to 12, staying last. The next lookup finds
    // 49, so it is not inserted twice.
    int nIndex = m_pCount->findData(m_draft.IsCustom() ? -1 : m_draft.WindowCount());
    if (nIndex < 0) {
        // A stored count the list lacks is shown as it is.
        nIndex = m_pCount->findData(-1);
        m_pCount->insertItem(nIndex, QString::number(m_draft.WindowCount()), m_draft.WindowCount());
    }
    m_pCount->setCurrentIndex(nIndex);
}

void QTaskSetDlg::UpdateWndTitle(int nWindow)
{
    // The draft counts windows from 1 and the grid counts cells from 0, so window 3 is cell 2.
    // Windows outside the draft's count are ignored.
    if (nWindow < 1 || nWindow > m_draft.WindowCount())
        return;
    const int nCount = m_draft.ChannelCount(nWindow);
    // The count takes the place of "%d", as the translations write it.
    m_pGrid->SetWndTitle(nWindow - 1,
                         nCount == 0
                             ? tr("No video binded")
                             : tr("%d video binded").replace(QStringLiteral("%d"), QString::number(nCount)));
    m_pGrid->SetWndBgColor(nWindow - 1, nCount == 0 ? kEmpty : kBound);
}

// Rebuilds the grid from the draft. Callers commit the open cell editor before they change the
// draft, since its row may no longer exist afterwards.
void QTaskSetDlg::LayoutGrid()
{
    const int nCount = m_draft.WindowCount();
    if (m_draft.IsCustom()) {
        m_pGrid->SetCustomSplit(m_draft.Scheme());
        m_pGrid->SetCustomSplitFlag(true);
        m_pGrid->ForceSplitNum(nCount, true);
    } else {
        m_pGrid->SetCustomSplitFlag(false);
        m_pGrid->SetForceSplitFlag(true);
        // The regular split is tried first; a count the grid refuses is forced instead.
        if (m_pGrid->SetSplitNum(nCount, true) != 0)
            m_pGrid->ForceSplitNum(nCount, true);
        m_pGrid->SetForceSplitFlag(false);
    }
    for (int n = 1; n <= nCount; ++n)
        UpdateWndTitle(n);
    // No window has the number -1, so the next call cannot take window 1 for the one already shown
    // and loads its channels anew. Without this, the table would keep the old rows whenever window
    // 1 was on show.
    m_nShowWnd = -1;
    OnTabBtnClicked(1);
}

void QTaskSetDlg::Refresh()
{
    // Row numbers may stand for other channels after the reload, so the remembered cell is
    // dropped.
    m_nEditRow = m_nEditCol = -1;
    m_pModel->Reload();
    for (int n = 1; n <= m_draft.WindowCount(); ++n)
        UpdateWndTitle(n);
    OnTableSelectionChanged();
}

void QTaskSetDlg::OnClick(int nCell, int, int)
{
    OnTabBtnClicked(nCell + 1, false);
}

void QTaskSetDlg::OnTabBtnClicked(int nWindow, bool bDragging)
{
    if (nWindow < 1 || nWindow > m_draft.WindowCount())
        return;
    // A switch commits the open editor before m_nShowWnd moves on, because the edit belongs to the
    // window shown until now. Picking the shown window again leaves the table and its editor
    // alone.
    if (nWindow != m_nShowWnd) {
        CommitEdit();
        m_nEditRow = m_nEditCol = -1;
        m_nShowWnd = nWindow;
        m_pModel->ShowWindow(nWindow);
        m_pTable->setColumnHidden(TaskTableModel::ColName, false);
        OnTableSelectionChanged();
    }
    m_pGrid->SetFocusWnd(nWindow - 1);
    if (!bDragging)
        UpdateWndTitle(nWindow);
}

void QTaskSetDlg::OnCurrentIndexChangedAlarmType(int nIndex)
{
    const int nCount = m_pCount->itemData(nIndex).toInt();
    if (nCount == -1) {
        // The dialog's choice arrives as its signal; cancelled, nothing changes (the combo
        // keeps its choice).
        if (!m_pCustomSplit) {
            // Made on first use and then kept, so its signal is connected only once.
            m_pCustomSplit = new QCustomSplitDlg(&CWndSplitStore::Instance(), this, 64);
            connect(m_pCustomSplit, &QCustomSplitDlg::sgnOnCustomSplit, this,
                    &QTaskSetDlg::OnCustomSplitChanged);
        }
        m_pCustomSplit->exec();
        return;
    }
    // Also catches an index without data, for which toInt gives 0.
    if (nCount < 1)
        return;
    SetWindowCount(nCount);
}

void QTaskSetDlg::SetWindowCount(int nCount)
{
    CommitEdit();
    // The channels of windows beyond the count leave at once.
    m_draft.SetWindowCount(nCount);
    // The combo and the grid take the count from the draft rather than from nCount, so they show
    // what the draft holds.
    ShowCountInCombo();
    LayoutGrid();
}

void QTaskSetDlg::OnCustomSplitChanged(int nId)
{
    // Id 100 stands for the first entry of the store, so id 103 reads m_custom[3]. Other ids are
    // dropped before the open editor is touched.
    if (nId < 100 || nId >= 100 + CWndSplitStore::kLayouts)
        return;
    CommitEdit();
    // A layout the draft refuses leaves the combo and the grid as they were.
    if (!m_draft.SetCustomLayout(CWndSplitStore::Instance().m_custom[nId - 100]))
        return;
    ShowCountInCombo();
    LayoutGrid();
}

void QTaskSetDlg::OneCmbStreamTypChanged(int nIndex)
{
    // Qt reports -1 when a combo has no current item.
    if (nIndex < 0)
        return;
    const int nStream = m_pDefaultStream->itemData(nIndex).toInt();
    m_draft.SetDefaultStream(nStream);
    if (nStream != -1)
        PageServicesOf(this).WriteInt(IntSetting::TourStreamType, m_draft.DefaultStream());
}

void QTaskSetDlg::OnLineEditSpinTimesFinished()
{
    {
        // Losing the focus makes a line edit emit editingFinished, which would queue this slot
        // again; the blocker prevents that.
        const QSignalBlocker block(m_pDefaultStay);
        m_pDefaultStay->clearFocus();
    }
    const StayFault fault = m_draft.SetDefaultStay(m_pDefaultStay->text());
    // A refused value stays in the field, selected for retyping, and the stored setting is not
    // overwritten.
    if (fault != StayFault::None) {
        PageServicesOf(this).Tell(this, StayText(fault));
        m_pDefaultStay->setFocus();
        m_pDefaultStay->selectAll();
        return;
    }
    m_pDefaultStay->setText(QString::number(m_draft.DefaultStay()));
    PageServicesOf(this).WriteInt(IntSetting::TourStayTime, m_draft.DefaultStay());
}

QString QTaskSetDlg::StayText(StayFault fault)
{
    return fault == StayFault::NotDigits ? tr("Be true that the stay time is Digital")
                                         : tr("Be true that the stay time is not in 10s-12h");
}

QString QTaskSetDlg::ProblemText(TaskProblem problem)
{
    // There is no default case, so a compiler that checks enum switches can point out a new
    // TaskProblem value without a text.
    switch (problem) {
        case TaskProblem::NameCharacters:
            return tr("Be true that the schemeName is not include \\%\"&<>'");
        case TaskProblem::DescriptionCharacters:
            return tr("Be true that the schemedes is not include \\%\"&<>'");
        case TaskProblem::NameTooLong:
            return tr("Task name is not longer than 20!");
        case TaskProblem::DescriptionTooLong:
            return tr("Task description is not longer than 80!");
        case TaskProblem::NameEmpty:
            return tr("task cannot be null!");
        case TaskProblem::NameTaken:
            return tr("task cannot be renamed!");
        case TaskProblem::None:
            break;
    }
    return QString();
}

// Works in a fixed order: check the name and description, commit the open cell, look for changes,
// store. A refusal by the check returns before the cell editor or the preview is touched.
TaskSave QTaskSetDlg::Save()
{
    std::map<int, std::string> tasks;
    if (m_pTask)
        m_pTask->GetTaskList(&tasks);
    const TaskProblem problem = m_draft.Check(tasks);
    if (problem != TaskProblem::None) {
        PageServicesOf(this).Tell(this, ProblemText(problem));
        return TaskSave::Refused;
    }
    // A value still in its editor counts; a refused one keeps the cell's own.
    CommitEdit();
    // Has to follow CommitEdit, or a value still in its editor would not count as a change. A page
    // without a task component ends here as well, as Unchanged.
    if (!m_pTask || !m_draft.HasChanges()) {
        ClosePreview();
        return TaskSave::Unchanged;
    }
    TaskInfo task = m_draft.Build();
    const int nWindows = m_draft.WindowCount();
    // A draft loaded from a task is stored under that task's id; any other is added as a new task.
    // Both calls answer 0 for success.
    const int r = m_draft.IsEditing()
                      ? m_pTask->ModifyTaskEx(m_draft.TaskId(), task.name.c_str(), nWindows,
                                              task.description.c_str(), &task)
                      : m_pTask->AddTaskEx(task.name.c_str(), nWindows, task.description.c_str(), &task);
    // The preview closes whether or not the component stored the task.
    ClosePreview();
    if (r != 0) {
        // Said with its code, and the edit stays open: closing would lose it unsaved.
        PageServicesOf(this).Tell(this, tr("The task was not saved (error %1).").arg(r));
        return TaskSave::Failed;
    }
    // Reached only after a successful store, so after a failure the draft still counts as changed
    // and Save can be tried again.
    m_draft.MarkSaved();
    PageServicesOf(this).Tell(this, tr("save success!"));
    return TaskSave::Saved;
}

void QTaskSetDlg::OnBtnClicked()
{
    // The button is told by sender(), so a direct call, which has no sender, does nothing.
    if (sender() == m_btnOK) {
        const TaskSave result = Save();
        // These two results keep the page open for correction. Saved and Unchanged both go on to
        // the signal that brings back the lists.
        if (result == TaskSave::Refused || result == TaskSave::Failed)
            return;
    } else if (sender() == m_btnCancel) {
        ResetForNewTask();
        ClosePreview();
    } else {
        return;
    }
    emit sgnChangeShowWnd();
}

void QTaskSetDlg::hideEvent(QHideEvent* pEvent)
{
    // Closes the batch panels with the page, so that none is still open when it is shown again.
    HidePanels();
    QWidget::hideEvent(pEvent);
}

void QTaskSetDlg::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    const std::pair<QWidget*, int> panels[] = {{m_pStayPanel, TaskTableModel::ColStay},
                                               {m_pStreamPanel, TaskTableModel::ColStream},
                                               {m_pDeletePanel, TaskTableModel::ColOperate}};
    // An open panel is placed by its table column, and the columns can move when the page changes
    // size. Hidden panels are left alone.
    for (const auto& panel : panels)
        if (panel.first->isVisible())
            PlacePanel(panel.first, panel.second);
}

}  // namespace GXM
