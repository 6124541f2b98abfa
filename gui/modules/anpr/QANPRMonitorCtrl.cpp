#include "gui/modules/anpr/QANPRMonitorCtrl.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "client/components/CANPRMonitor.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/CDBHandler.h"
#include "client/media/CFileSave.h"
#include "client/media/CPicAccessOperation.h"
#include "gui/modules/anpr/QPicPlayWnd.h"
#include "gui/modules/anpr/QPicViewWnd.h"

namespace GXM {

namespace {

const int kBayIdRole = Qt::UserRole + 1;
const int kMaxDepth = 32;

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

    m_pTree = new QTreeWidget(pSplitter);
    m_pTree->setObjectName(QStringLiteral("bayTree"));
    m_pTree->setHeaderLabel(tr("Bays"));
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
    connect(m_pTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* pItem) {
        const QString strId = pItem ? pItem->data(0, kBayIdRole).toString() : QString();
        if (!strId.isEmpty())
            m_pGrid->OpenBay(strId);
    });
    m_pMenuCmd = new QANPRDevTreeMenuCmd(this, m_pGrid, this);
    m_pMenu = new QANPRDevTreeMenu(this, m_pMenuCmd);
    m_pTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pTree, &QTreeWidget::customContextMenuRequested, this, &QANPRMonitorCtrl::OnTreeMenu);
    connect(m_pGrid, &QPicPlayWnd::sgnCarShown, m_pList, &QAnprCarList::AddCar);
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
                           IANPRMonitorComponent* pMonitor)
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
    return 0;
}

int QANPRMonitorCtrl::Release()
{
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

void QANPRMonitorCtrl::AddDepartment(QTreeWidgetItem* pParent, const std::string& strCode, int nDepth)
{
    if (nDepth > kMaxDepth)
        return;
    const int nDeps = m_pInfo->GetDepMemberCount(strCode.c_str(), 0);
    for (int i = 0; i < nDeps; ++i) {
        DepInfo child;
        if (m_pInfo->GetChildDepInfo(strCode.c_str(), i, child) != 0)
            continue;
        auto* pItem = new QTreeWidgetItem(pParent, {QString::fromStdString(child.m_strName)});
        AddDepartment(pItem, child.m_strCoding, nDepth + 1);
        if (pItem->childCount() == 0)
            delete pItem;  // departments without bays stay out
    }
    const int nDevices = m_pInfo->GetDepMemberCount(strCode.c_str(), 1);
    for (int i = 0; i < nDevices; ++i) {
        std::string strDevice;
        if (m_pInfo->GetDepMemberCode(strCode.c_str(), i, 0, strDevice) != 0)
            continue;
        const int nBays = m_pInfo->GetBayChannelCount(strDevice.c_str(), 1);
        for (int b = 0; b < nBays; ++b) {
            EncChannelInfo bay;
            if (m_pInfo->GetBayChannelInfoByOrder(strDevice.c_str(), 1, b, bay) != 0)
                continue;
            auto* pItem = new QTreeWidgetItem(pParent, {QString::fromStdString(bay.m_strName)});
            pItem->setData(0, kBayIdRole, QString::fromStdString(bay.m_strId));
        }
    }
}

void QANPRMonitorCtrl::LoadBays(bool bOpen)
{
    m_pTree->clear();
    if (!m_pInfo)
        return;
    DepInfo root;
    if (m_pInfo->GetRootDepInfo(root) != 0)
        return;
    auto* pRoot = new QTreeWidgetItem(m_pTree, {QString::fromStdString(root.m_strName)});
    AddDepartment(pRoot, root.m_strCoding, 0);
    m_pTree->expandAll();
    if (!bOpen)
        return;
    for (const QString& strId : BayIds())
        if (m_pGrid->OpenBay(strId) == QPicPlayWnd::NoFreeWindow)
            break;
}

QStringList QANPRMonitorCtrl::BaysBelow(QTreeWidgetItem* pItem)
{
    QStringList ids;
    if (!pItem)
        return ids;
    const QString strId = pItem->data(0, kBayIdRole).toString();
    if (!strId.isEmpty())
        ids << strId;
    for (int i = 0; i < pItem->childCount(); ++i)
        ids << BaysBelow(pItem->child(i));
    return ids;
}

QANPRDevTreeMenu::ItemSet QANPRMonitorCtrl::TreeMenuItems(QTreeWidgetItem* pItem) const
{
    QANPRDevTreeMenu::ItemSet items;
    if (!pItem)
        return items;
    const QString strId = pItem->data(0, kBayIdRole).toString();
    // The rule tool is not installed here and the tree lists no device level, so
    // their items are not offered.
    items.nFlags = QANPRDevTreeMenu::kOpenAllBays | QANPRDevTreeMenu::kCloseAllBays;
    items.bOnline = !BaysBelow(pItem).isEmpty();
    if (!strId.isEmpty()) {
        items.nFlags |= QANPRDevTreeMenu::kCloseBay;
        items.bBayShown = m_pGrid->FindBay(strId) != nullptr;
        int nState = 0;
        std::string strDevice;
        items.bOnline = m_pInfo && m_pInfo->GetDevIdByChnlId(strId.toStdString(), strDevice) == 0 &&
                        m_pInfo->GetDeviceState(strDevice.c_str(), nState) == 0 && nState == 1;
    }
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

void QANPRMonitorCtrl::OnTreeMenu(const QPoint& pos)
{
    QTreeWidgetItem* pItem = m_pTree->itemAt(pos);
    if (!pItem)
        return;
    m_pMenuCmd->SetBayId(pItem->data(0, kBayIdRole).toString().toStdString());
    m_pMenu->BuildMenu(TreeMenuItems(pItem));
    m_pMenuCmd->SetTreeItems(BaysBelow(pItem));
    m_pMenu->ExecMenuCommand(m_pMenu->exec(m_pTree->viewport()->mapToGlobal(pos)));
}

QStringList QANPRMonitorCtrl::BayIds() const
{
    QStringList ids;
    QList<QTreeWidgetItem*> stack;
    for (int i = m_pTree->topLevelItemCount() - 1; i >= 0; --i)
        stack.push_back(m_pTree->topLevelItem(i));
    while (!stack.isEmpty()) {
        QTreeWidgetItem* pItem = stack.takeLast();
        const QString strId = pItem->data(0, kBayIdRole).toString();
        if (!strId.isEmpty())
            ids.push_back(strId);
        for (int i = pItem->childCount() - 1; i >= 0; --i)
            stack.push_back(pItem->child(i));
    }
    return ids;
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
    return 0;
}

int QANPRMonitorCtrl::Enable()
{
    ReopenBays();
    return 0;
}

int QANPRMonitorCtrl::OnGrantChange()
{
    Disable();
    LoadBays(false);
    ReopenBays();
    return 0;
}

int QANPRMonitorCtrl::OnDeviceChange(const char*, int)
{
    LoadBays(false);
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
