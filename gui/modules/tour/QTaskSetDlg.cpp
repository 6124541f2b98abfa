#include "gui/modules/tour/QTaskSetDlg.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFormLayout>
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
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/modules/tour/QTaskBatchPanels.h"
#include "gui/modules/tour/QTaskTableWidgets.h"
#include "gui/modules/tour/QThumbCtrl.h"

namespace GXM {

namespace {
const int kCounts[] = {1, 4, 6, 8, 9, 10, 13, 16, 20, 25, 36, 64};
constexpr int ColChannel = QTaskSetDlg::ColName;
using Col = QTaskSetDlg::Column;
constexpr Col ColWindow = QTaskSetDlg::ColWindow, ColStay = QTaskSetDlg::ColStay,
              ColPreset = QTaskSetDlg::ColPreset, ColStream = QTaskSetDlg::ColStream,
              ColNode = QTaskSetDlg::ColNode, ColOperate = QTaskSetDlg::ColOperate,
              ColCount = QTaskSetDlg::ColCount, ColId = QTaskSetDlg::ColId;
// The longest stay the in-place editor takes: twelve hours.
constexpr int kMaxEditStay = 43200;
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
// New bindings: the shortest stay on the main stream.
constexpr int kBindStay = 10;
constexpr int kBindStream = 1;
}  // namespace

QTaskSetDlg::QTaskSetDlg(ITaskComponent* pTask, QWidget* pParent) : QDialog(pParent), m_pTask(pTask)
{
    setWindowTitle(tr("Task"));
    auto* pLayout = new QVBoxLayout(this);
    auto* pForm = new QFormLayout;
    m_pName = new QLineEdit(this);
    m_pName->setMaxLength(kMaxName);
    m_pCount = new QComboBox(this);
    for (int n : kCounts)
        m_pCount->addItem(QString::number(n), n);
    m_pCount->setCurrentIndex(1);
    pForm->addRow(tr("Name"), m_pName);
    pForm->addRow(tr("Windows"), m_pCount);
    pLayout->addLayout(pForm);
    auto* pTable = new QTabelViewAcceptVideoDrop(this);
    pTable->setColumnCount(ColCount);
    m_pTable = pTable;
    m_pTable->setHorizontalHeaderLabels({tr("channel name"), tr("channel id"), tr("stop time(s)"),
                                         tr("Pre Point"), tr("Stream Type"), tr("node type"), tr("operation"),
                                         tr("window num")});
    static const int kWidths[] = {130, 0, 130, 120, 130, 130};
    for (int c = 0; c < ColOperate; ++c)
        m_pTable->setColumnWidth(c, kWidths[c]);
    m_pTable->setColumnWidth(ColOperate, 90);
    m_pTable->setColumnHidden(ColId, true);
    // One table lists every window, so its number is shown, last.
    m_pTable->horizontalHeader()->setStretchLastSection(true);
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
    // The organisation's tree, the table and the preview side by side.
    auto* pMiddle = new QHBoxLayout;
    m_pTree = new QDeviceTreeWndOrg(this);
    m_pTree->setObjectName(QStringLiteral("m_TreeWnd"));
    m_pTree->setFixedWidth(200);
    pMiddle->addWidget(m_pTree);
    pMiddle->addWidget(m_pTable, 1);
    m_pPreviewHolder = new QWidget(this);
    auto* pPreviewLayout = new QVBoxLayout(m_pPreviewHolder);
    pPreviewLayout->setContentsMargins(0, 0, 0, 0);
    m_pPreviewHolder->hide();
    pMiddle->addWidget(m_pPreviewHolder, 0, Qt::AlignTop);
    pLayout->addLayout(pMiddle, 1);
    connect(pTable, &QTabelViewAcceptVideoDrop::sgnTabelViewActive, this, &QTaskSetDlg::OnTableDrop);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemDrag, this, &QTaskSetDlg::OnItemDrag);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemRClicked, this, &QTaskSetDlg::OnPopRCTreeMenu);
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
    m_pBatchBar = new QWidget(this);
    auto* pRows = new QHBoxLayout(m_pBatchBar);
    pRows->setContentsMargins(0, 0, 0, 0);
    auto* pStay = new QPushButton(tr("Stay time of selected"), m_pBatchBar);
    pStay->setObjectName(QStringLiteral("BtnBatchStay"));
    auto* pMove = new QPushButton(tr("Move selected to window"), m_pBatchBar);
    pMove->setObjectName(QStringLiteral("BtnBatchMove"));
    auto* pStream = new QPushButton(tr("Stream type of selected"), m_pBatchBar);
    pStream->setObjectName(QStringLiteral("BtnBatchStream"));
    auto* pDeleteAll = new QPushButton(tr("Delete selected"), m_pBatchBar);
    pDeleteAll->setObjectName(QStringLiteral("BtnBatchDelete"));
    auto* pRemove = new QPushButton(tr("Remove channel"), m_pBatchBar);
    pRows->addWidget(pStay);
    pRows->addWidget(pMove);
    pRows->addWidget(pStream);
    pRows->addWidget(pDeleteAll);
    pRows->addStretch(1);
    pRows->addWidget(pRemove);
    pLayout->addWidget(m_pBatchBar);
    m_pStayPanel = new QMultiDealWith(this);
    m_pDeletePanel = new QMultiDelete(this);
    m_pStreamPanel = new QMultiSetStreamTypeDlg(this);
    m_pMove = new QMoveItemToOtherWnd(this);
    connect(pStay, &QPushButton::clicked, this, &QTaskSetDlg::AskStayTime);
    connect(pMove, &QPushButton::clicked, this, &QTaskSetDlg::AskMove);
    connect(pDeleteAll, &QPushButton::clicked, this, &QTaskSetDlg::AskDelete);
    connect(pStream, &QPushButton::clicked, this, &QTaskSetDlg::AskStreamType);
    connect(m_pStreamPanel, &QMultiSetStreamTypeDlg::SetSteamTypeFinished, this, [this] {
        const int nStream = m_pStreamPanel->GetStreamType();
        for (int nRow : SelectedRows()) {
            QTableWidgetItem* pItem = m_pTable->item(nRow, ColStream);
            pItem->setText(QMultiSetStreamTypeDlg::StreamTypeName(nStream));
            pItem->setData(Qt::UserRole, nStream);
        }
        m_pStreamPanel->hide();
    });
    connect(m_pStayPanel, &QMultiDealWith::SetFinished, this, [this] {
        for (int nRow : SelectedRows())
            m_pTable->item(nRow, ColStay)->setText(QString::number(m_pStayPanel->GetStayTimeText().toInt()));
        m_pStayPanel->hide();
    });
    connect(m_pDeletePanel, &QMultiDelete::SetDeleteAllFinished, this, [this] {
        const std::vector<int> rows = SelectedRows();
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            m_pTable->removeRow(*it);
        m_pDeletePanel->hide();
    });
    // A right press on a row moves it (and the rows selected with it) once the press has selected it.
    connect(pTable, &QTabelViewAcceptVideoDrop::sgnMoveItemToOtherWnd, this, [this](int nRow) {
        if (nRow >= 0)
            QTimer::singleShot(0, this, &QTaskSetDlg::AskMove);
    });
    connect(m_pMove, &QMoveItemToOtherWnd::sgnSendChangeWnd, this, &QTaskSetDlg::MoveSelected);
    m_pError = new QLabel(this);
    m_pError->setTextFormat(Qt::PlainText);
    m_pError->setObjectName(QStringLiteral("TaskError"));
    pLayout->addWidget(m_pError);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    pLayout->addWidget(pButtons);
    connect(pRemove, &QPushButton::clicked, this, [this] {
        if (m_pTable->currentRow() >= 0)
            m_pTable->removeRow(m_pTable->currentRow());
    });
    connect(pButtons, &QDialogButtonBox::accepted, this, [this] {
        if (Save() == 0)
            accept();
    });
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(1000, 520);
}

QTaskSetDlg::~QTaskSetDlg()
{
    // The preview lets go of its streams, and the tree of its worker, before the worker goes.
    ClosePreview();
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
    const TreeItemType kinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_IPC |
                               TREE_TYPE_DVR | TREE_TYPE_CAMERA | TREE_TYPE_SPHERICAL | TREE_TYPE_SPHERE;
    if (m_pTree->InitDeviceTreeCtrl(kinds, false, false, 0x7FFF, 0, false, "", 0) != 0)
        return -1;
    m_pTree->RequestTree();
    // The log-in sent the organisation before this tree listened: it is asked again.
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    return pGeneral && pGeneral->GetGroup("001", 0, -1) > 0 ? 0 : -1;
}

int QTaskSetDlg::SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender)
{
    if (!pStream || !pRender || m_pPreview)
        return -1;
    m_pPreview = new QRealPlayWnd(0, pStream, pRender, m_pDevInfo, m_pPreviewHolder);
    m_pPreview->setObjectName(QStringLiteral("m_pRealMonitorWnd"));
    // A pane of the editor; its own close button stops the preview.
    m_pPreview->setWindowFlags(Qt::Widget);
    m_pPreviewHolder->layout()->addWidget(m_pPreview);
    for (int n = 0; n < QRealPlayWnd::kCells; ++n)
        if (QWidget* pCell = m_pPreview->Cell(n))
            pCell->installEventFilter(this);
    connect(m_pPreview, &QRealPlayWnd::SgnCloseRealPlay, this, [this] {
        ClosePreview();
        m_pPreview->show();
    });
    m_pPreview->show();
    m_pPreviewHolder->show();
    return 0;
}

bool QTaskSetDlg::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (m_pPreview && pEvent->type() == QEvent::MouseButtonPress)
        for (int n = 0; n < QRealPlayWnd::kCells; ++n)
            if (pObject == m_pPreview->Cell(n)) {
                const QPoint at = static_cast<QMouseEvent*>(pEvent)->pos();
                OnWndClick(n, at.x(), at.y());
            }
    return QDialog::eventFilter(pObject, pEvent);
}

void QTaskSetDlg::OnWndClick(int nCell, int, int)
{
    if (m_pPreview && m_pPreview->CellHasVideo(nCell))
        m_pTree->LocateItem(m_pPreview->CellChannel(nCell).toStdString());
}

void QTaskSetDlg::OnTableSelectionChanged()
{
    std::set<int> selected;
    for (int nRow : SelectedRows())
        selected.insert(nRow);
    for (int nRow = 0; nRow < m_pTable->rowCount(); ++nRow) {
        const bool bHas = m_pTable->cellWidget(nRow, ColOperate) != nullptr;
        const bool bWants = selected.count(nRow) > 0;
        if (bHas && !bWants)
            m_pTable->removeCellWidget(nRow, ColOperate);
        else if (bWants && !bHas)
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
    connect(
        pMade[1], &QPushButton::clicked, this, [this, rowOf] { MoveRow(rowOf(), -1); }, Qt::QueuedConnection);
    connect(
        pMade[2], &QPushButton::clicked, this, [this, rowOf] { MoveRow(rowOf(), 1); }, Qt::QueuedConnection);
    connect(
        pMade[3], &QPushButton::clicked, this,
        [this, rowOf] {
            const int nAt = rowOf();
            if (nAt >= 0)
                m_pTable->removeRow(nAt);
            OnTableSelectionChanged();
        },
        Qt::QueuedConnection);
    return pCell;
}

void QTaskSetDlg::OnBnClickedOpenVideo(int nRow)
{
    const QString strId = ChannelIdAt(nRow);
    if (!strId.isEmpty() && m_pPreview)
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
    for (int c = 0; c < ColCount; ++c) {
        if (c == ColOperate)
            continue;
        QTableWidgetItem* pMine = m_pTable->takeItem(nRow, c);
        QTableWidgetItem* pTheirs = m_pTable->takeItem(nOther, c);
        m_pTable->setItem(nRow, c, pTheirs);
        m_pTable->setItem(nOther, c, pMine);
    }
    m_pTable->clearSelection();
    m_pTable->selectRow(nOther);
    OnTableSelectionChanged();
    return true;
}

void QTaskSetDlg::OnPopRCTreeMenu(TreeItem* pItem, QWidget* pWnd)
{
    if (!pItem || !pWnd || !pItem->IsInTypeSetC())
        return;
    if (pItem->GetStatus() == 0) {
        m_pActOpen->setEnabled(false);
        m_pActClose->setEnabled(false);
    } else {
        m_strMenuChannel = QString::fromStdString(pItem->GetId());
        const bool bShown = m_pPreview && m_pPreview->HasChannel(m_strMenuChannel);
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

void QTaskSetDlg::OpenPreview(const QString& strChannel, int nStream)
{
    if (!m_pPreview || !m_pDevInfo || strChannel.isEmpty())
        return;
    const QByteArray id = strChannel.toUtf8();
    DeviceInfo device;
    if (m_pDevInfo->GetDeviceInfoByChnlId(id.constData(), device) != 0)
        return;
    if (nStream > 1) {
        EncChannelInfo channel;
        if (m_pDevInfo->GetChannelInfo(id.constData(), channel) != 0)
            return;
        const int nCount = m_pDevInfo->GetUnitStreamType(channel.m_strDevId.c_str(), 1, channel.m_nUnitIndex);
        if (nCount < 0)
            return;
        if (nCount < nStream) {
            ShowMessageBoxEx(this,
                             nStream == 2 ? QObject::tr("This device has no AssisStream!")
                                          : QObject::tr("This device has no ThirdStream!"),
                             1);
            return;
        }
    }
    // The channel already playing stays, unless another stream is asked of it.
    const bool bPlaying = m_pPreview->HasChannel(strChannel);
    if (bPlaying && strChannel == m_strPreviewChannel &&
        (nStream == 1 || m_pPreview->StreamType() == nStream))
        return;
    if (m_pPreview->OpenVideo({strChannel}, nStream) == 0)
        m_strPreviewChannel = strChannel;
}

void QTaskSetDlg::ClosePreview()
{
    if (m_pPreview)
        m_pPreview->CloseVideo();
    m_strPreviewChannel.clear();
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
    if (pWnd != m_pTree || m_nDropRow == -2 || !pItem)
        return;
    // On a row: that row's window; below the rows: the first window.
    int nWindow = 0;
    if (m_nDropRow >= 0 && m_pTable->item(m_nDropRow, ColWindow))
        nWindow = m_pTable->item(m_nDropRow, ColWindow)->text().toInt() - 1;
    nWindow = std::max(0, nWindow);
    if (!BindItem(pItem, nWindow))
        m_pError->setText(tr("A window holds at most %1 channels.").arg(kMaxPerWindow));
}

bool QTaskSetDlg::BindItem(TreeItem* pItem, int nWindow)
{
    std::vector<TreeItem*> items;
    if (pItem->IsChannel() && pItem->IsInTypeSetC())
        items.push_back(pItem);
    else if (pItem->IsDevice())
        for (int i = 0; i < pItem->childCount(); ++i)
            if (pItem->child(i)->IsChannel() && pItem->child(i)->IsInTypeSetC())
                items.push_back(pItem->child(i));
    int nThere = 0;
    for (int nRow = 0; nRow < m_pTable->rowCount(); ++nRow)
        if (m_pTable->item(nRow, ColWindow)->text().toInt() == nWindow + 1)
            ++nThere;
    for (TreeItem* pChannel : items) {
        if (nThere >= kMaxPerWindow)
            return false;
        AddChannel(nWindow, QString::fromStdString(pChannel->GetId()), kBindStay, kBindStream);
        ++nThere;
    }
    if (!items.empty()) {
        m_pTable->setCurrentCell(m_pTable->rowCount() - 1, ColChannel);
        m_pError->clear();
    }
    return true;
}

int QTaskSetDlg::LoadTask(int nTaskId)
{
    m_nTaskId = -1;
    m_pTable->setRowCount(0);
    m_pName->clear();
    if (nTaskId < 0 || !m_pTask)
        return 0;
    TaskInfo task;
    if (int r = m_pTask->LoadTaskToInfoListEx(nTaskId, &task)) {
        // A task that does not load is edited as a new one.
        m_pError->setText(tr("The task could not be read (error %1).").arg(r));
        return r;
    }
    m_nTaskId = nTaskId;
    RemoveMissingChannels(m_pDevInfo, task.windows);
    m_pName->setText(QString::fromStdString(task.name));
    int nWindows = 0;
    for (const TaskWndChannels& w : task.windows) {
        nWindows = std::max(nWindows, w.index + 1);
        for (const TaskChannel& c : w.channels)
            AddChannel(w.index, QString::fromStdString(c.id), c.timeSpan, c.subStream, c.presetPos);
    }
    SetWndCount(std::max(nWindows, 1));
    return 0;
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
    // A preset the dome no longer has reads "null", and is stored as none.
    const bool bDome = bRecord && record.m_nCameraType == 1;
    int nShownPreset = 0;
    if (nPreset > 0 && bDome) {
        const std::vector<int> presets = PresetsOf(strChannelId);
        if (std::find(presets.begin(), presets.end(), nPreset) != presets.end())
            nShownPreset = nPreset;
    }
    m_pTable->setItem(nRow, ColPreset,
                      centred(nShownPreset > 0 ? QString::number(nShownPreset) : QStringLiteral("null")));
    auto* pStream = centred(QMultiSetStreamTypeDlg::StreamTypeName(nStream));
    pStream->setData(Qt::UserRole, nStream);
    m_pTable->setItem(nRow, ColStream, pStream);
    m_pTable->setItem(nRow, ColNode, centred(NodeTypeName(bRecord ? record.m_nCameraType : 0)));
    m_pTable->setRowHeight(nRow, 20);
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
            pBox->addItem(QStringLiteral("null"), 0);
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
            ShowMessageBoxEx(this, tr("Be true that the stay time is Digital"), 1);
            bTaken = false;
        } else if (nStay < kMinStay || nStay > kMaxEditStay) {
            ShowMessageBoxEx(this, tr("Be true that the stay time is not in 10s-12h"), 1);
            bTaken = false;
        } else {
            pCell->setText(QString::number(nStay));
        }
    } else if (auto* pBox = qobject_cast<QComboBox*>(pEditor)) {
        if (nCol == ColStream && pBox->currentText() != pCell->text()) {
            const int nStream = pBox->currentData().toInt();
            const int nCount = StreamCountOf(ChannelIdAt(nRow));
            if (nStream == 2 && nCount == 1) {
                ShowMessageBoxEx(this, QObject::tr("This device has no AssisStream!"), 1);
                bTaken = false;
            } else if (nStream == 3 && nCount != 3) {
                ShowMessageBoxEx(this, QObject::tr("This device has no ThirdStream!"), 1);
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
    // A count the list lacks shows the next larger one, never fewer windows than the task has.
    for (int i = 0; i < m_pCount->count(); ++i)
        if (m_pCount->itemData(i).toInt() >= nCount) {
            m_pCount->setCurrentIndex(i);
            return;
        }
    m_pCount->setCurrentIndex(m_pCount->count() - 1);
    m_pError->setText(tr("The task has more windows than the editor shows; only the first 64 are kept."));
}

QString QTaskSetDlg::CheckName(const QString& strName)
{
    const QString name = strName.trimmed();
    if (name.isEmpty())
        return tr("Enter a task name.");
    if (name.size() > kMaxName)
        return tr("The name is longer than %1 characters.").arg(kMaxName);
    if (name.contains(QRegularExpression(QStringLiteral("[\\\\%\"&<>'/]"))))
        return tr("The name may not hold any of \\ % \" & < > ' /.");
    return QString();
}

bool QTaskSetDlg::BuildTask(TaskInfo& task, QString& strError) const
{
    strError = CheckName(m_pName->text());
    if (!strError.isEmpty())
        return false;
    task.id = m_nTaskId;
    task.name = m_pName->text().trimmed().toStdString();
    const int nWindows = m_pCount->currentData().toInt();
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
    const int nWindows = m_pCount->currentData().toInt();
    const int r = m_nTaskId < 0 ? m_pTask->AddTaskEx(task.name.c_str(), nWindows, "", &task)
                                : m_pTask->ModifyTaskEx(m_nTaskId, task.name.c_str(), nWindows, "", &task);
    if (r != 0) {
        m_pError->setText(tr("The task was not saved (error %1).").arg(r));
        return r;
    }
    m_pError->setText(tr("save success!"));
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
    return nRemoved;
}

int QTaskSetDlg::OnGrantChange()
{
    if (!m_pDevInfo)
        return -1;
    RemoveRows([this](const std::string& strId) { return !m_pDevInfo->IsExist(strId.c_str(), 0); });
    // The preview plays again only what the operator may still see.
    const QString strChannel = m_strPreviewChannel;
    const int nStream = m_pPreview ? m_pPreview->StreamType() : 1;
    ClosePreview();
    if (!strChannel.isEmpty() && m_pDevInfo->IsExist(strChannel.toUtf8().constData(), 0))
        OpenPreview(strChannel, nStream);
    return 0;
}

int QTaskSetDlg::OnDeviceChange(const char* pszDevId, int nKind)
{
    if (!pszDevId || !*pszDevId)
        return -1;
    if (nKind == 2 && PreviewOfDevice(pszDevId) && m_pDevInfo) {
        // A changed device: its channel may be gone, or its unit may have lost the stream played.
        const QString strChannel = m_strPreviewChannel;
        const QByteArray id = strChannel.toUtf8();
        EncChannelInfo channel;
        if (!m_pDevInfo->IsExist(id.constData(), 0) ||
            m_pDevInfo->GetChannelInfo(id.constData(), channel) != 0) {
            ClosePreview();
        } else if (m_pPreview->StreamType() > 1 &&
                   m_pDevInfo->GetUnitStreamType(channel.m_strDevId.c_str(), 1, channel.m_nUnitIndex) <
                       m_pPreview->StreamType()) {
            ClosePreview();
            OpenPreview(strChannel, 1);
        }
        return 0;
    }
    if (nKind != 1)
        return 0;
    // The device's own channels only: "DEV1" must not take the rows of "DEV10".
    const std::string strPrefix = std::string(pszDevId) + "$";
    RemoveRows([&](const std::string& strId) { return strId.compare(0, strPrefix.size(), strPrefix) == 0; });
    if (PreviewOfDevice(pszDevId))
        ClosePreview();
    return 0;
}

int QTaskSetDlg::OnGroupChange(int nKind, const QString& strCode)
{
    if ((nKind != 1 && nKind != 2) || strCode.startsWith(QLatin1String("001")))
        return 0;
    return OnGrantChange();
}

int QTaskSetDlg::OnStatusChange(const char* pszId, int nNodeType)
{
    if (!m_pDevInfo || !m_pPreview)
        return -1;
    if (nNodeType != 1 || !pszId || !*pszId)
        return 0;
    DeviceInfo device;
    if (m_pDevInfo->GetDeviceInfo(pszId, device) != 0)
        return 0;
    if (device.m_nStatus == 1) {
        const std::string strPrefix = std::string(pszId) + "$";
        if (!m_strOfflineChannel.isEmpty() &&
            m_strOfflineChannel.toStdString().compare(0, strPrefix.size(), strPrefix) == 0) {
            const QString strChannel = m_strOfflineChannel;
            m_strOfflineChannel.clear();
            m_pError->clear();
            OpenPreview(strChannel, m_nOfflineStream);
        }
    } else if (PreviewOfDevice(pszId)) {
        m_strOfflineChannel = m_strPreviewChannel;
        m_nOfflineStream = m_pPreview->StreamType();
        ClosePreview();
        m_pError->setText(tr("Device is offline"));
    }
    return 0;
}

bool QTaskSetDlg::PreviewOfDevice(const std::string& strDevId) const
{
    const std::string strPrefix = strDevId + "$";
    return m_pPreview && !m_strPreviewChannel.isEmpty() &&
           m_strPreviewChannel.toStdString().compare(0, strPrefix.size(), strPrefix) == 0;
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

void QTaskSetDlg::ShowPanel(QWidget* pPanel, QWidget* pUnder)
{
    // Over the row of buttons, at its left end, in front of the table.
    pPanel->move(pUnder->x(), std::max(0, pUnder->y() - pPanel->height()));
    pPanel->show();
    pPanel->raise();
}

void QTaskSetDlg::AskPanel(QWidget* pPanel)
{
    if (SelectedRows().empty()) {
        m_pError->setText(tr("Select the channels first."));
        return;
    }
    m_pError->clear();
    // One panel at a time over the button row.
    for (QWidget* pOther : {static_cast<QWidget*>(m_pStayPanel), static_cast<QWidget*>(m_pDeletePanel),
                            static_cast<QWidget*>(m_pStreamPanel)})
        if (pOther != pPanel)
            pOther->hide();
    ShowPanel(pPanel, m_pBatchBar);
}

void QTaskSetDlg::AskStayTime()
{
    AskPanel(m_pStayPanel);
}

void QTaskSetDlg::AskDelete()
{
    AskPanel(m_pDeletePanel);
}

void QTaskSetDlg::AskStreamType()
{
    AskPanel(m_pStreamPanel);
}

void QTaskSetDlg::AskMove()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        m_pError->setText(tr("Select the channels first."));
        return;
    }
    m_pError->clear();
    m_pMove->OnSetComboNum(m_pCount->currentData().toInt(),
                           m_pTable->item(rows.front(), ColWindow)->text().toInt());
    // Window-modal and without a nested loop: the editor goes on drawing meanwhile.
    m_pMove->open();
}

void QTaskSetDlg::MoveSelected(int nWindow)
{
    const std::vector<int> rows = SelectedRows();
    int nThere = 0;
    for (int nRow = 0; nRow < m_pTable->rowCount(); ++nRow)
        if (m_pTable->item(nRow, ColWindow)->text().toInt() == nWindow &&
            std::find(rows.begin(), rows.end(), nRow) == rows.end())
            ++nThere;
    if (nThere + static_cast<int>(rows.size()) > kMaxPerWindow) {
        m_pError->setText(tr("A window holds at most %1 channels.").arg(kMaxPerWindow));
        return;
    }
    for (int nRow : rows)
        m_pTable->item(nRow, ColWindow)->setText(QString::number(nWindow));
}

}  // namespace GXM
