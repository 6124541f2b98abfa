#include "gui/modules/anpr/QANPRMonitorCtrl.h"

#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "client/components/CANPRMonitor.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/CDBHandler.h"
#include "client/media/CFileSave.h"
#include "client/media/CPicAccessOperation.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/modules/anpr/QPicPlayWnd.h"
#include "gui/modules/anpr/QPicViewWnd.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const int kMaxDepth = 32;
// The tree's module filter and kinds for bays.
const int kAnprTreeFilter = 16;
const int kTreeSecondOption = 32767;

QTableWidgetItem* TextItem(const QString& strText)
{
    auto* pItem = new QTableWidgetItem(strText);
    pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return pItem;
}

}  // namespace

QAnprCarList::QAnprCarList(QWidget* pParent) : QWidget(pParent), m_cars(kRows)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTable = new QTableWidget(kRows, kColumns, this);
    m_pTable->setObjectName(QStringLiteral("carTable"));
    m_pTable->setHorizontalHeaderLabels({tr("No."), tr("Time"), tr("Bay"), tr("Plate"), tr("Plate Color"),
                                         tr("Car Color"), tr("Speed"), tr("Speed Limit"), tr("Pictures"),
                                         tr("Offence"), tr("Brand")});
    m_pTable->verticalHeader()->hide();
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < kRows; ++r)
        m_pTable->setItem(r, 0, TextItem(QString::number(r + 1)));
    pLayout->addWidget(m_pTable);
}

QString QAnprCarList::PlateColorName(int nColor)
{
    switch (nColor) {
        case 1:
            return tr("Blue");
        case 2:
            return tr("Yellow");
        case 3:
            return tr("White");
        case 4:
            return tr("Black");
        default:
            return tr("None");
    }
}

QString QAnprCarList::CarColorName(int nColor)
{
    static const char* const kNames[] = {QT_TR_NOOP("White"), QT_TR_NOOP("Black"), QT_TR_NOOP("Red"),
                                         QT_TR_NOOP("Blue"),  QT_TR_NOOP("Grey"),  QT_TR_NOOP("Yellow"),
                                         QT_TR_NOOP("Green"), QT_TR_NOOP("Brown"), QT_TR_NOOP("Silver")};
    if (nColor < 1 || nColor > int(sizeof kNames / sizeof *kNames))
        return tr("None");
    return tr(kNames[nColor - 1]);
}

void QAnprCarList::AddCar(const QCarPassPtr& car, const QString& strBayName)
{
    if (!car)
        return;
    const int r = m_nNext;
    m_nNext = (m_nNext + 1) % kRows;
    m_cars[r] = car;
    ++m_nSerial;
    const QString strTime =
        QDateTime::fromSecsSinceEpoch(car->nCaptureTime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString texts[kColumns] = {QString::number(m_nSerial),
                                     strTime,
                                     strBayName,
                                     car->strPlate,
                                     PlateColorName(car->nPlateColor),
                                     CarColorName(car->nCarColor),
                                     QString::number(car->nSpeed),
                                     QString::number(car->nSpeedLimit),
                                     QString::number(car->pictures.size()),
                                     car->nViolations ? QString::number(car->nViolations) : tr("None"),
                                     car->nBrand ? QString::number(car->nBrand) : tr("None")};
    for (int c = 0; c < kColumns; ++c)
        m_pTable->setItem(r, c, TextItem(texts[c]));
    m_pTable->selectRow(r);
}

QCarPassPtr QAnprCarList::CarAt(int nRow) const
{
    return nRow >= 0 && nRow < m_cars.size() ? m_cars[nRow] : QCarPassPtr();
}

QANPRMonitorCtrl::QANPRMonitorCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QANPRMonitorCtrl"));
    auto* pTop = new QHBoxLayout(this);
    pTop->setContentsMargins(4, 4, 4, 4);
    auto* pSplitter = new QSplitter(Qt::Horizontal, this);
    pTop->addWidget(pSplitter);

    auto* pLeft = new QSplitter(Qt::Vertical, pSplitter);
    auto* pGridPane = new QWidget(pLeft);
    m_pGridPane = pGridPane;
    auto* pGridLayout = new QVBoxLayout(pGridPane);
    pGridLayout->setContentsMargins(0, 0, 0, 0);
    auto* pBar = new QHBoxLayout;
    pBar->addWidget(new QLabel(tr("Windows:"), pGridPane));
    m_pSplit = new QComboBox(pGridPane);
    m_pSplit->setObjectName(QStringLiteral("splitCombo"));
    for (int n : {1, 4, 9, 16, 25, 36})
        m_pSplit->addItem(QString::number(n), n);
    m_pSplit->setCurrentIndex(1);
    pBar->addWidget(m_pSplit);
    m_pPause = new QPushButton(tr("Pause"), pGridPane);
    m_pPause->setObjectName(QStringLiteral("pauseButton"));
    pBar->addWidget(m_pPause);
    auto* pCloseAll = new QPushButton(tr("Close All"), pGridPane);
    pCloseAll->setObjectName(QStringLiteral("closeAllButton"));
    pBar->addWidget(pCloseAll);
    pBar->addStretch(1);
    pGridLayout->addLayout(pBar);
    m_pGrid = new QPicPlayWnd(pGridPane);
    m_pGrid->SetModule(this);
    m_pGrid->installEventFilter(this);
    pGridLayout->addWidget(m_pGrid, 1);
    m_pList = new QAnprCarList(pLeft);
    pLeft->setStretchFactor(0, 3);
    pLeft->setStretchFactor(1, 1);

    m_pTree = new QDeviceTreeWndOrg(pSplitter);
    m_pTree->setObjectName(QStringLiteral("widgetTree"));
    m_pTree->setFixedWidth(184);
    pSplitter->setStretchFactor(0, 4);
    pSplitter->setStretchFactor(1, 1);

    connect(m_pSplit, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { m_pGrid->SetSplit(m_pSplit->currentData().toInt()); });
    connect(m_pPause, &QPushButton::clicked, this, [this] {
        m_bPaused = !m_bPaused;
        m_pGrid->SetPause(m_bPaused);
        m_pPause->setText(m_bPaused ? tr("Resume") : tr("Pause"));
    });
    connect(pCloseAll, &QPushButton::clicked, m_pGrid, &QPicPlayWnd::CloseAllBays);
    m_pMenuCmd = new QANPRDevTreeMenuCmd(this, m_pGrid, this);
    m_pMenu = new QANPRDevTreeMenu(this, m_pMenuCmd);
    connect(m_pTree, &QDeviceTreeWnd::sgnReCreateTree, this, [this](bool, QWidget*) {
        if (m_bOpenWhenBuilt && !BayIds().isEmpty()) {
            m_bOpenWhenBuilt = false;
            OpenAllBays(BayIds());
        }
    });
    connect(m_pGrid, &QPicPlayWnd::sgnCarShown, m_pList, &QAnprCarList::AddCar);
    // A click on a window showing a bay finds that bay in the tree.
    connect(m_pGrid, &QPicPlayWnd::sgnWndClicked, this, [this](int nIndex) {
        QBayPicWnd* pWnd = m_pGrid->Window(nIndex);
        if (pWnd && pWnd->GetState() != QBayPicWnd::Free && !pWnd->ChannelId().isEmpty())
            m_pTree->LocateItem(pWnd->ChannelId().toStdString());
    });
    connect(m_pGrid, &QPicPlayWnd::sgnOpenANPRUserNotifyDlg, this,
            &QANPRMonitorCtrl::sgnOpenANPRUserNotifyDlg);
    connect(m_pList->Table(), &QTableWidget::cellDoubleClicked, this,
            [this](int nRow, int) { ShowCar(nRow); });
}

QPicViewWnd* QANPRMonitorCtrl::ShowCar(int nRow)
{
    // A row not filled yet has no car to show.
    QCarPassPtr car = m_pList->CarAt(nRow);
    if (!car)
        return nullptr;
    QTableWidgetItem* pBay = m_pList->Table()->item(nRow, 2);
    auto* pView = new QPicViewWnd(car, pBay ? pBay->text() : QString(), this);
    pView->setAttribute(Qt::WA_DeleteOnClose);
    pView->show();
    return pView;
}

QANPRMonitorCtrl::~QANPRMonitorCtrl()
{
    Release();
    ShowFullScreen(false);
    m_pGrid->SetPicAccess(nullptr);
}

bool QANPRMonitorCtrl::IsFullScreen() const
{
    return m_pGrid->IsFullScreen();
}

void QANPRMonitorCtrl::ShowFullScreen(bool bFullScreen)
{
    if (bFullScreen == m_pGrid->IsFullScreen())
        return;
    auto* pLayout = static_cast<QVBoxLayout*>(m_pGridPane->layout());
    if (bFullScreen) {
        pLayout->removeWidget(m_pGrid);
        m_pGrid->setParent(nullptr, Qt::Window);
        m_pGrid->showFullScreen();
        m_pGrid->activateWindow();
        m_pGrid->setFocus();
    } else {
        m_pGrid->setParent(m_pGridPane);
        pLayout->addWidget(m_pGrid, 1);
        m_pGrid->show();
    }
    m_pGrid->SetFullScreenFlag(bFullScreen);
}

bool QANPRMonitorCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Escape brings the full-screen grid back into the page.
    if (pWatched == m_pGrid && pEvent->type() == QEvent::KeyPress && m_pGrid->IsFullScreen() &&
        static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape) {
        ShowFullScreen(false);
        return true;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void QANPRMonitorCtrl::SetPicturePath(const QString& strPath)
{
    m_pGrid->SetPicturePath(strPath);
}

int QANPRMonitorCtrl::OpenPictureDatabase(const QString& strFolder)
{
    auto pDb = std::make_unique<CDBHandler>();
    const QByteArray folder = QFile::encodeName(strFolder);
    const int nResult = pDb->Open(strFolder.isEmpty() ? nullptr : folder.constData(), nullptr);
    if (nResult != 0)
        return nResult;
    auto pFiles = std::make_unique<CFileSave>();
    auto pAccess = std::make_unique<CPicAccessOperation>();
    pAccess->SetDBHandler(pDb.get());
    pAccess->SetFileSave(pFiles.get());
    m_pGrid->SetPicAccess(pAccess.get());
    m_pPicAccess = std::move(pAccess);
    m_pFileSave = std::move(pFiles);
    m_pPictureDb = std::move(pDb);
    return 0;
}

int QANPRMonitorCtrl::Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo,
                           IANPRMonitorComponent* pMonitor, CTreeMsgTransfer* pTreeWorker)
{
    if (!pInfo)
        return -1;
    if (!pMonitor) {
        if (!pEntity)
            return -1;
        m_pOwnMonitor.reset(new CANPRMonitorOperation);
        if (m_pOwnMonitor->Init(pEntity) != 0) {
            m_pOwnMonitor.reset();
            return -1;
        }
        pMonitor = m_pOwnMonitor.get();
    }
    m_pInfo = pInfo;
    m_pMonitor = pMonitor;
    m_pGrid->Init(pMonitor, pInfo, &m_listener);
    m_bListening = pMonitor->AddListener(&m_listener, -1) == 0;
    if (InitDeviceTree(pEntity, pTreeWorker) != 0) {
        WBL_LOG("ANPRMonitor", wbl::DPrintLog::LEVEL_ERROR, "Device Tree of ANPR created failed!");
        ShowMessageBoxEx(this, tr("Device Tree of ANPR created failed!"), 1);
    }
    return 0;
}

int QANPRMonitorCtrl::InitDeviceTree(RWSdk::IRWSDKEntity* pEntity, CTreeMsgTransfer* pTreeWorker)
{
    if (m_bTreeInited)
        return 0;
    const bool bOwn = !pTreeWorker;
    if (bOwn) {
        // Without the shell's worker the page feeds its own tree.
        if (!pEntity)
            return -1;
        m_pOwnWorker.reset(new CTreeMsgTransfer);
        if (m_pOwnWorker->SetRWSDKEntity(pEntity) != 0) {
            m_pOwnWorker.reset();
            return -1;
        }
        pTreeWorker = m_pOwnWorker.get();
    }
    m_pTree->SetTreeMsgTransfer(pTreeWorker);
    m_pTree->SetFilterMode(kAnprTreeFilter);
    const TreeItemType kinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_BAY |
                               TREE_TYPE_CAPTURE | TREE_TYPE_SPEED | TREE_TYPE_TRAFFIC_LIGHT |
                               TREE_TYPE_INCORPORATE | TREE_TYPE_BAY_VIDEO | TREE_TYPE_INTELLI;
    if (m_pTree->InitDeviceTreeCtrl(kinds, false, true, 8, 0, true, "", kTreeSecondOption) != 0)
        return -1;
    m_bTreeInited = true;
    connect(m_pTree, &QDeviceTreeWnd::sgnItemDbClicked, this, &QANPRMonitorCtrl::OnTreeDClicked,
            Qt::UniqueConnection);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemRClicked, this, &QANPRMonitorCtrl::OnTreeRClicked,
            Qt::UniqueConnection);
    // The log-in loaded the organisation before our own worker listened: it is asked again.
    if (bOwn && pEntity) {
        auto* pGeneral =
            dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        if (!pGeneral || pGeneral->GetGroup("001", 0, -1) <= 0)
            return -1;
    }
    return 0;
}

int QANPRMonitorCtrl::Release()
{
    // The tree lets go of its worker before the worker goes.
    if (m_bTreeInited)
        m_pTree->UnInitDeviceTreeCtrl();
    m_bTreeInited = false;
    if (m_pOwnWorker)
        m_pOwnWorker->UnInit();
    m_pOwnWorker.reset();
    if (m_pGrid)
        m_pGrid->Uninit();
    if (m_pMonitor && m_bListening)
        m_pMonitor->DelListener(&m_listener, -1);
    m_bListening = false;
    if (m_pOwnMonitor)
        m_pOwnMonitor->UnInit();
    m_pOwnMonitor.reset();
    m_pMonitor = nullptr;
    return 0;
}

bool QANPRMonitorCtrl::IsBay(const TreeItem* pItem)
{
    return pItem && (TreeItem::Has(pItem->GetType(), TREE_TYPE_BAY) ||
                     TreeItem::Has(pItem->GetType(), TREE_TYPE_BAY_VIDEO));
}

QStringList QANPRMonitorCtrl::BaysBelow(const TreeItem* pItem)
{
    QStringList ids;
    if (!pItem)
        return ids;
    // Depth first without recursion: a deep organisation cannot overflow the stack.
    std::vector<std::pair<const TreeItem*, int>> stack{{pItem, 0}};
    while (!stack.empty()) {
        const TreeItem* pCur = stack.back().first;
        const int nDepth = stack.back().second;
        stack.pop_back();
        if (IsBay(pCur)) {
            const QString strId = QString::fromStdString(pCur->GetId());
            if (pCur->GetStatus() > 0 && !strId.isEmpty() && !ids.contains(strId))
                ids << strId;
            continue;
        }
        if (nDepth >= kMaxDepth)
            continue;
        for (int i = pCur->childCount() - 1; i >= 0; --i)
            stack.emplace_back(pCur->child(i), nDepth + 1);
    }
    return ids;
}

QANPRDevTreeMenu::ItemSet QANPRMonitorCtrl::TreeMenuItems(TreeItem* pItem) const
{
    QANPRDevTreeMenu::ItemSet items;
    if (!pItem)
        return items;
    // The rule tool is not installed here, so its items are not offered.
    if (IsBay(pItem)) {
        const QString strId = QString::fromStdString(pItem->GetId());
        items.nFlags =
            QANPRDevTreeMenu::kCloseBay | QANPRDevTreeMenu::kOpenAllBays | QANPRDevTreeMenu::kCloseAllBays;
        items.bBayShown = m_pGrid->FindBay(strId) != nullptr;
        items.bOnline = (pItem->GetStatus() & 1) != 0;
        return items;
    }
    items.nFlags = QANPRDevTreeMenu::kOpenAllBays | QANPRDevTreeMenu::kCloseAllBays;
    items.bOnline = !BaysBelow(pItem).isEmpty();
    // The top of the organisation switches the device level; a second organisation keeps its devices.
    if (TreeItem::Has(pItem->GetType(), TREE_TYPE_ROOT) && !m_pTree->IsSecondDoc())
        items.nFlags |=
            m_pTree->IsDeviceLevel() ? QANPRDevTreeMenu::kHideDevice : QANPRDevTreeMenu::kShowDevice;
    return items;
}

void QANPRMonitorCtrl::OpenAllBays(const QStringList& bayIds)
{
    for (const QString& strId : bayIds)
        if (!m_pGrid->FindBay(strId) && m_pGrid->OpenBay(strId) == QPicPlayWnd::NoFreeWindow)
            break;
}

void QANPRMonitorCtrl::CloseAllBaysOfItem(const QStringList& bayIds)
{
    for (const QString& strId : bayIds)
        m_pGrid->CloseBayById(strId);
}

void QANPRMonitorCtrl::ShowTreeDevices(bool bShow)
{
    m_pTree->RefreshTree(bShow);
    m_pTree->show();
}

void QANPRMonitorCtrl::OnTreeDClicked(TreeItem* pItem, QWidget* pTreeWnd)
{
    if (pItem && pTreeWnd == m_pTree)
        OpenAllBays(BaysBelow(pItem));
}

void QANPRMonitorCtrl::OnTreeRClicked(TreeItem* pItem, QWidget* pTreeWnd)
{
    if (!pItem || pTreeWnd != m_pTree)
        return;
    // The command keeps ids, not the item: the tree may be rebuilt while the menu is open.
    m_pMenuCmd->SetBayId(IsBay(pItem) ? pItem->GetId() : std::string());
    m_pMenuCmd->SetTreeItems(BaysBelow(pItem));
    m_pMenu->BuildMenu(TreeMenuItems(pItem));
    if (m_pMenu->isEmpty())
        return;
    m_pMenu->ExecMenuCommand(m_pMenu->exec(QCursor::pos()));
}

QStringList QANPRMonitorCtrl::BayIds() const
{
    return BaysBelow(m_pTree->GetRootItem());
}

void QANPRMonitorCtrl::OpenTreeBays()
{
    // The tree is built when the worker's document arrives; until then the wish is kept.
    const QStringList ids = BayIds();
    m_bOpenWhenBuilt = ids.isEmpty();
    OpenAllBays(ids);
}

void QANPRMonitorCtrl::ReopenBays()
{
    const QStringList ids = m_reopen;
    m_reopen.clear();
    for (const QString& strId : ids)
        m_pGrid->OpenBay(strId);
}

int QANPRMonitorCtrl::Disable()
{
    // The bays shown now come back when the platform does.
    for (int i = 0; i < m_pGrid->WindowCount(); ++i)
        if (QBayPicWnd* w = m_pGrid->Window(i))
            if (w->GetState() != QBayPicWnd::Free && !m_reopen.contains(w->ChannelId()))
                m_reopen.push_back(w->ChannelId());
    m_pGrid->CloseAllBays();
    m_pTree->ClearTree();
    return 0;
}

int QANPRMonitorCtrl::Enable()
{
    if (m_bTreeInited)
        m_pTree->RequestTree();
    ReopenBays();
    return 0;
}

int QANPRMonitorCtrl::OnGrantChange()
{
    Disable();
    if (m_bTreeInited)
        m_pTree->RequestTree();
    ReopenBays();
    return 0;
}

int QANPRMonitorCtrl::OnDeviceChange(const char*, int)
{
    // The tree follows the organisation through its worker's notices.
    return 0;
}

int QANPRMonitorCtrl::OnStatusChange(const char* pszId, int, int nStatus)
{
    if (!pszId)
        return 0;
    const QString strId = QString::fromUtf8(pszId);
    // A bay that went off line is reopened once it is back.
    for (int i = 0; i < m_pGrid->WindowCount(); ++i) {
        QBayPicWnd* w = m_pGrid->Window(i);
        if (!w || w->GetState() == QBayPicWnd::Free || !w->ChannelId().startsWith(strId))
            continue;
        if (nStatus == 1 && w->GetState() == QBayPicWnd::Failed) {
            const QString strBay = w->ChannelId();
            m_pGrid->CloseWnd(i);
            m_pGrid->OpenBay(strBay);
        }
    }
    return 0;
}

}  // namespace GXM
