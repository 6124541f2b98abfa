#include "gui/modules/dynenv/QDynamicEnvironmentCtrl.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <list>
#include <string>
#include <vector>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKPec.h"
#include "Src/IRWSDKPowerEnergy.h"
#include "Src/RWSDKDefine.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/listeners/QDeviceInfoListener.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/modules/dynenv/QDynEnvLinkCtrl.h"
#include "gui/modules/dynenv/DynEnvDataReportAlbum.h"
#include "gui/modules/dynenv/DynEnvDataReportSort.h"
#include "gui/modules/dynenv/DynEnvDataReportListView.h"
#include "gui/modules/dynenv/DynEnvListModel.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"
#include "gui/modules/dynenv/QCtrlOrderSendDlg.h"
#include "gui/modules/dynenv/QDynEnvGridView.h"
#include "gui/modules/dynenv/QDynEnvLinkCtrlClt.h"
#include "gui/modules/dynenv/QDynEnvThumbnailPage.h"
#include "gui/modules/dynenv/QListFilterSelectDlg.h"
#include "gui/modules/dynenv/QNumRadioButton.h"
#include "gui/modules/dynenv/QSensorStatePie.h"
#include "gui/modules/dynenv/QSortHeaderView.h"

namespace GXM {

QDynamicEnvironmentCtrl::QDynamicEnvironmentCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QDynamicEnvironmentCtrl"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#QDynamicEnvironmentCtrl{background:#1e1f22;}"
        "QRadioButton,QLabel{color:#e6e6e6;}"
        "QScrollArea,QWidget#DynEnvGridView,QGraphicsView#DynEnvThumbnailView{background:#1e1f22;"
        "border:none;}"));
    qRegisterMetaType<DynEnvDataReport>("GXM::DynEnvDataReport");
    auto* pLayout = new QVBoxLayout(this);
    m_pPies = new DynEnvStatePieCtrl(this);
    pLayout->addWidget(m_pPies);
    auto* pBar = new QHBoxLayout;
    m_pTypes = new QButtonGroup(this);
    for (int type = 0; type < kDynEnvTypeCount; ++type) {
        auto* pRadio = new QRadioButton(
            QCoreApplication::translate("QObject", DynEnvTypeTable()[type].shortNameKey), this);
        pRadio->setObjectName(QStringLiteral("DynEnvType%1").arg(type));
        pRadio->setChecked(type == DYN_TYPE_ALL);
        m_pTypes->addButton(pRadio, type);
        pBar->addWidget(pRadio);
    }
    pBar->addStretch(1);
    m_pStyles = new QButtonGroup(this);
    const char* const kStyles[] = {QT_TR_NOOP("Grid"), QT_TR_NOOP("List"), QT_TR_NOOP("Icons")};
    for (int nStyle = VIEW_GRID; nStyle <= VIEW_THUMBNAIL; ++nStyle) {
        auto* pRadio = new QRadioButton(tr(kStyles[nStyle]), this);
        pRadio->setObjectName(QStringLiteral("DynEnvStyle%1").arg(nStyle));
        pRadio->setChecked(nStyle == VIEW_LIST);
        if (nStyle == VIEW_LIST)
            pRadio->setToolTip(QCoreApplication::translate("QObject", "List Style"));
        else if (nStyle == VIEW_THUMBNAIL)
            pRadio->setToolTip(QCoreApplication::translate("QObject", "Icon Style"));
        m_pStyles->addButton(pRadio, nStyle);
        pBar->addWidget(pRadio);
    }
    pLayout->addLayout(pBar);
    m_pStack = new QStackedWidget(this);
    m_pGrid = new QDynEnvGridView(m_pStack);
    m_pStack->addWidget(m_pGrid);
    auto* pListPage = new QWidget(m_pStack);
    auto* pListLayout = new QVBoxLayout(pListPage);
    pListLayout->setContentsMargins(0, 0, 0, 0);
    m_pModel = new DynEnvListModel(this);
    m_pListPage = new DynEnvListView(pListPage);
    m_pTable = m_pListPage->Table();
    m_pListPage->SetModel(m_pModel);
    m_pHeader = m_pTable->SortHeader();
    m_pTable->setStyleSheet(
        QStringLiteral("QTableView{background:#2b2d31;alternate-background-color:#303338;color:#e6e6e6;"
                       "gridline-color:#3a3d42;selection-background-color:#3d8bfd;}"
                       "QHeaderView::section{background:#34373c;color:#e6e6e6;"
                       "border:1px solid #3a3d42;}"));
    pListLayout->addWidget(m_pListPage, 1);
    auto* pPager = new QHBoxLayout;
    m_pStateFilter = new QPushButton(tr("Status filter"), pListPage);
    m_pStateFilter->setObjectName(QStringLiteral("DynEnvStateFilter"));
    m_pPrev = new QPushButton(tr("Previous page"), pListPage);
    m_pPrev->setObjectName(QStringLiteral("DynEnvPrevPage"));
    m_pNext = new QPushButton(tr("Next page"), pListPage);
    m_pNext->setObjectName(QStringLiteral("DynEnvNextPage"));
    m_pPage = new QLabel(QStringLiteral("1 / 1"), pListPage);
    m_pPage->setObjectName(QStringLiteral("DynEnvPageLabel"));
    m_pPageSize = new QComboBox(pListPage);
    m_pPageSize->setObjectName(QStringLiteral("DynEnvPageSize"));
    m_pPageSize->setMinimumWidth(50);
    m_pPageSize->addItems(
        {QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200")});
    pPager->addWidget(m_pStateFilter);
    pPager->addStretch(1);
    pPager->addWidget(new QLabel(tr("count of each page"), pListPage));
    pPager->addWidget(m_pPageSize);
    m_pFirst = new QPushButton(tr("First page"), pListPage);
    m_pFirst->setObjectName(QStringLiteral("DynEnvFirstPage"));
    m_pLast = new QPushButton(tr("Last page"), pListPage);
    m_pLast->setObjectName(QStringLiteral("DynEnvLastPage"));
    pPager->addWidget(m_pFirst);
    pPager->addWidget(m_pPrev);
    m_pPageNums = new QButtonGroup(this);
    for (int i = 0; i < kPageButtons; ++i) {
        auto* pNum = new QNumRadioButton(pListPage);
        pNum->setObjectName(QStringLiteral("DynEnvPageNum%1").arg(i + 1));
        pNum->setMinimumWidth(40);
        pNum->setNum(i + 1);
        pNum->setChecked(i == 0);
        m_pPageNums->addButton(pNum, i);
        pPager->addWidget(pNum);
    }
    pPager->addWidget(m_pPage);
    pPager->addWidget(m_pNext);
    pPager->addWidget(m_pLast);
    pPager->addWidget(new QLabel(tr("GoThe"), pListPage));
    m_pGotoField = new QLineEdit(pListPage);
    m_pGotoField->setObjectName(QStringLiteral("DynEnvGotoField"));
    m_pGotoField->setFixedWidth(40);
    m_pGotoField->installEventFilter(this);
    pPager->addWidget(m_pGotoField);
    pPager->addWidget(new QLabel(tr("Page"), pListPage));
    auto* pGoto = new QPushButton(tr("GoDirect"), pListPage);
    pGoto->setObjectName(QStringLiteral("DynEnvGotoPage"));
    pPager->addWidget(pGoto);
    connect(pGoto, &QPushButton::clicked, this, &QDynamicEnvironmentCtrl::OnGotoPageClicked);
    pListLayout->addLayout(pPager);
    m_pStack->addWidget(pListPage);
    m_pThumbs = new QDynEnvThumbnailPage(m_pGrid, m_pStack);
    m_pStack->addWidget(m_pThumbs);
    auto* pBody = new QHBoxLayout;
    pBody->setSpacing(4);
    pBody->addWidget(m_pStack, 1);
    m_pTree = new QDeviceTreeWndOrg(this);
    m_pTree->setObjectName(QStringLiteral("m_pTreeWnd"));
    m_pTree->setFixedWidth(190);
    pBody->addWidget(m_pTree);
    pLayout->addLayout(pBody, 1);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemClicked, this,
            [this](TreeItem* pItem, QWidget*) { OnTreeItemClicked(pItem); });
    connect(m_pTree, &QDeviceTreeWnd::sgnTreeDataChanged, this, [this] {
        // Reports name their departments afresh from the changed organisation.
        if (m_pAlbum)
            m_pAlbum->ForgetOrgNames();
        LoadTreeNode(nullptr);
    });
    connect(m_pTree, &QDeviceTreeWnd::sgnTreeDevStatusChanged, this,
            &QDynamicEnvironmentCtrl::OnTreeDevStatusChanged);
    connect(m_pTypes, &QButtonGroup::idClicked, this, [this](int nType) {
        m_pGrid->SetTypeFilter(nType);
        m_pModel->SetTypeFilter(nType, DYN_FILTER_ANY);
    });
    connect(m_pPies, &DynEnvStatePieCtrl::sgnFilterShow, this, [this](int nType, int nFilter) {
        m_pModel->SetTypeFilter(nType, nFilter);
        m_pGrid->SetFilter(nType, nFilter);
        if (QAbstractButton* pButton = m_pTypes->button(nType))
            pButton->setChecked(true);
    });
    connect(m_pStyles, &QButtonGroup::idClicked, this,
            &QDynamicEnvironmentCtrl::ShowStyle);
    connect(m_pPrev, &QPushButton::clicked, m_pModel, &DynEnvListModel::PrePage);
    connect(m_pNext, &QPushButton::clicked, m_pModel, &DynEnvListModel::NextPage);
    connect(m_pFirst, &QPushButton::clicked, m_pModel, &DynEnvListModel::FirstPage);
    connect(m_pLast, &QPushButton::clicked, m_pModel, &DynEnvListModel::LastPage);
    connect(m_pModel, &DynEnvListModel::sgnViewModelReseted, this,
            [this](int nPage, int, int nPages, int) { OnViewModelReseted(nPage, nPages); });
    connect(m_pPageNums, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), m_pModel,
            [this](QAbstractButton* pButton) {
                if (auto* pNum = qobject_cast<QNumRadioButton*>(pButton))
                    m_pModel->GotoPage(pNum->num());
            });
    connect(m_pPageSize, QOverload<int>::of(&QComboBox::currentIndexChanged), m_pModel,
            [this](int) { m_pModel->SetPageSize(m_pPageSize->currentText().toInt()); });
    connect(m_pStateFilter, &QPushButton::clicked, this,
            [this] { OnListFilterClicked(DynEnvListModel::COL_STATUS); });
    OnViewModelReseted(1, 0);
    // Sorting goes to the store: time, newest first, until a header is clicked.
    m_pHeader->setSortIndicator(DynEnvListModel::COL_TIME, Qt::DescendingOrder);
    connect(m_pListPage, &DynEnvListView::sgnListViewFilterClicked, this,
            &QDynamicEnvironmentCtrl::OnListFilterClicked);
    // The page opens on the report list.
    ShowStyle(VIEW_LIST);
    // The skin's sheet, when it has one, over the built-in look.
    LoadModuleStyleSheet(this, QStringLiteral("QDynamicEnvironmentCtrl"), objectName());
}

QDynamicEnvironmentCtrl::~QDynamicEnvironmentCtrl()
{
    UnInit();
    // The tree goes while the worker it names is alive.
    delete m_pTree;
    m_pTree = nullptr;
}

int QDynamicEnvironmentCtrl::Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo)
{
    if (!pEntity || !pDeviceInfo || m_pAlbum)
        return -1;
    m_pAlbum.reset(new DynEnvDataReportAlbum(pEntity, pDeviceInfo));
    m_pAlbum->Store()->AddPieListener(m_pGrid);
    m_pAlbum->Store()->AddPieListener(m_pPies);
    m_pModel->SetPageSize(50);
    m_pModel->SetDataSource(m_pAlbum->Store());
    // A release let the table go; it follows the model again.
    m_pListPage->SetModel(m_pModel);
    m_pModel->ResetModel();
    m_pDeviceInfo = pDeviceInfo;
    m_pPowerEnergy =
        dynamic_cast<RWSdk::IRWSDKPowerEnergy*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_POWERENERGY));
    // Switch-state answers reach the grid on the SDK's thread.
    if (m_pPowerEnergy)
        m_pPowerEnergy->AddCallbackInfo(&QDynEnvGridView::SdkCallback, m_pGrid);
    m_pCtrlDlg = new QCtrlOrderSendDlg(this, pDeviceInfo);
    m_pLinkVideo = new QDynEnvLinkCtrl(this);
    m_pLinkVideo->hide();
    connect(m_pLinkVideo, &QLinkVideoPopup::SgnCloseRealPlay, m_pLinkVideo, &QWidget::hide);
    m_pLinkCtrl = new QDynEnvLinkCtrlClt(this);
    m_pLinkCtrl->SetSdk(pEntity, pDeviceInfo);
    m_pLinkVideo->AddUserWidget(m_pLinkCtrl);
    // The organisation's notices reach the linked cameras on the GUI thread.
    m_pInfoListener = new QDeviceInfoListener(this);
    connect(
        m_pInfoListener, &QDeviceInfoListener::SgnDevStatusChange, this,
        [this](QString strId, int nNodeType, int nStatus) {
            OnStatusChange(strId.toUtf8().constData(), nNodeType, nStatus);
        },
        Qt::QueuedConnection);
    connect(
        m_pInfoListener, &QDeviceInfoListener::SgnDeviceChange, this,
        [this](int nKind, QString, QString strDevId) { OnDeviceChange(strDevId.toUtf8().constData(), nKind); },
        Qt::QueuedConnection);
    connect(m_pInfoListener, &QDeviceInfoListener::SgnGrantChange, this, &QDynamicEnvironmentCtrl::OnGrantChange,
            Qt::QueuedConnection);
    pDeviceInfo->AddListener(m_pInfoListener);
    const TreeItemType kinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_DYNDEV |
                               TREE_TYPE_DYN_CHANNEL;
    if (m_pGivenWorker) {
        // The shell's worker already holds the organisation.
        m_pTree->SetTreeMsgTransfer(m_pGivenWorker);
        m_pTree->SetFilterMode(1);
        m_pTree->RefreshTree(false);
        m_bTreeInit = m_pTree->InitDeviceTreeCtrl(kinds, false, false, 0, 0, false, "", 0x7fff) == 0;
    } else {
        // The tree of units and sensors, on a worker of the page's own.
        m_pWorker.reset(new CTreeMsgTransfer);
        if (m_pWorker->SetRWSDKEntity(pEntity) == 0) {
            m_pTree->SetTreeMsgTransfer(m_pWorker.get());
            m_pTree->SetFilterMode(1);
            m_bTreeInit = m_pTree->InitDeviceTreeCtrl(kinds, false, false, 0, 0, false, "", 0x7fff) == 0;
            // The log-in loaded the organisation before this worker listened: it is asked again.
            if (auto* pGeneral =
                    dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL)))
                pGeneral->GetGroup("001", 0, -1);
        }
    }
    connect(m_pGrid, &QDynEnvGridView::sgnDoActivedOption, this, &QDynamicEnvironmentCtrl::OnDoActivedOption);
    // The list's icons act as the tiles' buttons do.
    connect(m_pListPage, &DynEnvListView::sgnDoActivedOption, this,
            [this](int nAction, const QString& strChannelId, const QString&, int) {
                OnDoActivedOption(strChannelId, nAction);
            });
    // The page starts on every report: the centre of the pie of all sensors.
    m_pPies->SelectAllSensors();
    return 0;
}

int QDynamicEnvironmentCtrl::Init(RWSdk::IRWSDKEntity* pEntity, IRealStreamComponent* pStream,
                                  IRenderComponent* pRender, IDeviceInfoComponent* pDeviceInfo, IPtzComponent* pPtz,
                                  IRecordAccessComponent* pRecord, IClientInitComponent* pClientInit,
                                  ITalkStreamComponent* pTalk, IIvsDrawComponent* pIvsDraw, QSnapPic* pSnap,
                                  IOprLogHandleComponent* pOprLog)
{
    if (!pEntity || !pStream || !pRender || !pDeviceInfo || !pOprLog)
        return -1;
    if (Init(pEntity, pDeviceInfo) != 0)
        return -1;
    // The window plays without what it was not given.
    SetVideoComponents(pStream, pRender);
    if (pPtz)
        m_pLinkVideo->SetPtzComponent(pPtz, pOprLog);
    if (pTalk)
        m_pLinkVideo->SetTalkComponent(pTalk, pEntity);
    if (pRecord)
        m_pLinkVideo->SetRecordAccessComponent(pRecord);
    if (pSnap)
        m_pLinkVideo->SetSnapPicture(pSnap);
    (void)pClientInit;  // the pies take it from SetClientInitComponent
    (void)pIvsDraw;     // the linked videos draw no overlays
    return 0;
}

int QDynamicEnvironmentCtrl::SetTreeMsgTransfer(CTreeMsgTransfer* pTransfer)
{
    m_pGivenWorker = pTransfer;
    return 0;
}

void QDynamicEnvironmentCtrl::UnInit()
{
    if (!m_pAlbum)
        return;
    // The list forgets the store and the worker stops first, so no report reaches a view that is going.
    m_pModel->DetachSource();
    m_pListPage->DetachModel();
    if (m_pInfoListener && m_pDeviceInfo)
        m_pDeviceInfo->RemoveListener(m_pInfoListener);
    m_pAlbum->UnInit();
    m_pAlbum->Store()->RemovePieListener(m_pGrid);
    m_pAlbum->Store()->RemovePieListener(m_pPies);
    m_pAlbum.reset();
    if (m_pPowerEnergy)
        m_pPowerEnergy->DelCallbackInfo(&QDynEnvGridView::SdkCallback, m_pGrid);
    if (m_pCtrlDlg)
        m_pCtrlDlg->ClearDeviceInfo();
    if (m_pLinkCtrl)
        m_pLinkCtrl->ClearSdk();
    if (m_pLinkVideo) {
        m_pLinkVideo->CloseAll();
        m_pLinkVideo->hide();
    }
    if (m_bTreeInit)
        m_pTree->UnInitDeviceTreeCtrl();
    m_bTreeInit = false;
    if (m_pWorker)
        m_pWorker->UnInit();
    m_pPowerEnergy = nullptr;
    m_pDeviceInfo = nullptr;
}

int QDynamicEnvironmentCtrl::Release()
{
    UnInit();
    return 0;
}

int QDynamicEnvironmentCtrl::OnGrantChange()
{
    return m_pLinkVideo ? m_pLinkVideo->OnGrantChange() : 0;
}

int QDynamicEnvironmentCtrl::OnDeviceChange(const char* pszId, int nKind)
{
    return m_pLinkVideo && pszId ? m_pLinkVideo->OnVideoDevChange(pszId, nKind) : 0;
}

int QDynamicEnvironmentCtrl::OnStatusChange(const char* pszId, int nNodeType, int)
{
    // Node type 0 or 1: a device; its cameras' cells go off or on line.
    if (!m_pLinkVideo || !pszId || (nNodeType != 0 && nNodeType != 1))
        return 0;
    return m_pLinkVideo->OnDevStatusChange(pszId, 1);
}

int QDynamicEnvironmentCtrl::Disable()
{
    m_pListPage->DisableActions();
    if (m_pLinkVideo)
        m_pLinkVideo->CloseLinkVideo();
    return 0;
}

int QDynamicEnvironmentCtrl::Enable()
{
    m_pListPage->EnableActions();
    return m_pLinkVideo ? m_pLinkVideo->RefreshList() : 0;
}

QNumRadioButton* QDynamicEnvironmentCtrl::PageButton(int n) const
{
    return qobject_cast<QNumRadioButton*>(m_pPageNums->button(n));
}

void QDynamicEnvironmentCtrl::OnViewModelReseted(int nPage, int nPageCount)
{
    nPage = qMax(nPage, 1);
    m_pPage->setText(QStringLiteral("%1 / %2").arg(nPage).arg(nPageCount > 0 ? nPageCount : 1));
    for (QPushButton* pStep : {m_pFirst, m_pPrev, m_pNext, m_pLast})
        pStep->setVisible(nPageCount > 1);
    // What the operator is typing stays.
    if (!m_pGotoField->hasFocus())
        m_pGotoField->setText(QString::number(nPage));
    // The block of ten numbers that holds the current page; page 1 shows even with no data.
    const int nFirst = (nPage - 1) / kPageButtons * kPageButtons + 1;
    for (int i = 0; i < kPageButtons; ++i) {
        QNumRadioButton* pNum = PageButton(i);
        const int n = nFirst + i;
        pNum->setNum(n);
        pNum->setVisible(n <= nPageCount || (nPageCount == 0 && n == 1));
        if (n == nPage)
            pNum->setChecked(true);
    }
}

void QDynamicEnvironmentCtrl::OnGotoPageClicked()
{
    const QString strText = m_pGotoField->text();
    if (IsDigitString(strText) != 0) {
        PageServicesOf(this).Tell(this,
                                  QCoreApplication::translate("QObject", "Be true the input is Digital"));
        m_pGotoField->setText(QString::number(qMax(m_pModel->CurrentPage(), 1)));
        return;
    }
    // An empty or overlong number reads as 0, which the model takes to page 1.
    m_pModel->GotoPage(strText.toInt());
}

bool QDynamicEnvironmentCtrl::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_pGotoField && pEvent->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
            m_pGotoField->clearFocus();
            OnGotoPageClicked();
        }
    }
    return QWidget::eventFilter(pObject, pEvent);
}

void QDynamicEnvironmentCtrl::OnListFilterClicked(int nColumn)
{
    if (!m_pFilterDlg) {
        const char* const kLimits[] = {"Upper limit alarm", "Lower limit alarm", "Upper upper limit alarm",
                                       "Lower lower limit alarm"};
        // The texts the list shows in its state column, so a choice matches them exactly.
        QStringList items{tr("All")};
        for (const char* pKey : kLimits)
            items << QCoreApplication::translate("GXM::DynEnvListModel", pKey);
        m_pFilterDlg = new QListFilterSelectDlg(this, items, nColumn);
        connect(m_pFilterDlg, &QListFilterSelectDlg::sgnFilterSelected, m_pModel,
                [this](const QString& strText, int) { m_pModel->SetStateFilter(strText); });
    }
    const QPoint at = QCursor::pos();
    m_pFilterDlg->move(at.x() - m_pFilterDlg->width() / 4 - 7, at.y() - m_pFilterDlg->height());
    m_pFilterDlg->show();
}

void QDynamicEnvironmentCtrl::AskSwitchState(const std::string& strChannelId, int nSensorCode) const
{
    // Only an online switch has a state to tell; the answer comes through the grid's callback.
    std::string strDevice;
    int nState = 0;
    if (!m_pPowerEnergy || !m_pDeviceInfo || !IsSwitchSensorCode(nSensorCode) ||
        m_pDeviceInfo->GetDevIdByChnlId(strChannelId, strDevice) != 0 ||
        m_pDeviceInfo->GetDeviceState(strDevice.c_str(), nState) != 0 || nState != 1)
        return;
    // Ids that do not fit the query's fields would name another channel.
    if (strDevice.size() > 63 || strChannelId.size() > 63)
        return;
    m_pPowerEnergy->GetChannelStatus(strDevice.c_str(), strChannelId.c_str(), 1);
}

bool QDynamicEnvironmentCtrl::ChannelOnline(const std::string& strChannelId, bool bKnown) const
{
    std::string strDevice;
    int nState = 0;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetDevIdByChnlId(strChannelId, strDevice) != 0 ||
        m_pDeviceInfo->GetDeviceState(strDevice.c_str(), nState) != 0)
        return bKnown;
    return nState == 1;
}

void QDynamicEnvironmentCtrl::LoadTreeNode(TreeItem* pItem)
{
    if (!m_pDeviceInfo)
        return;
    m_strTreeNode = pItem ? QString::fromStdString(pItem->GetId()) : QStringLiteral("001");
    std::vector<QDynEnvGridView::ChannelSeed> seeds;
    for (TreeItem* pChannel : m_pTree->GetDynChannelItems(pItem)) {
        QDynEnvGridView::ChannelSeed seed;
        seed.strId = QString::fromStdString(pChannel->GetId());
        seed.strName = QString::fromStdString(pChannel->GetName());
        seed.bOnline = ChannelOnline(pChannel->GetId(), true);
        // The sensor's kind is known before it reports, so switches show as switches.
        DynSensorInfo dyn;
        if (m_pDeviceInfo->GetDynChannelInfo(pChannel->GetId().c_str(), dyn) == 0)
            seed.nSensorCode = dyn.m_nSensorCode;
        seeds.push_back(seed);
    }
    m_pGrid->SetChannels(seeds, pItem == nullptr);
    for (const QDynEnvGridView::ChannelSeed& seed : seeds)
        AskSwitchState(seed.strId.toStdString(), seed.nSensorCode);
}

void QDynamicEnvironmentCtrl::OnTreeItemClicked(TreeItem* pItem)
{
    // Departments and sensors choose what the grid shows; a unit does not.
    if (!pItem || !(pItem->IsDepartment() || pItem->IsDepartmentB() ||
                    TreeItem::Has(pItem->GetType(), TREE_TYPE_DYN_CHANNEL)))
        return;
    if (QString::fromStdString(pItem->GetId()).compare(m_strTreeNode, Qt::CaseInsensitive) != 0)
        LoadTreeNode(pItem);
}

void QDynamicEnvironmentCtrl::OnTreeDevStatusChanged()
{
    for (const DynEnvDataReport& report : m_pGrid->Shown()) {
        const std::string strId = report.m_strChannelId.toStdString();
        const bool bWas = m_pGrid->IsOnline(report.m_strChannelId);
        const bool bOnline = ChannelOnline(strId, bWas);
        m_pGrid->SetChannelOnline(report.m_strChannelId, bOnline);
        // A switch back on line may have changed while it was away.
        if (bOnline && !bWas)
            AskSwitchState(strId, report.m_nSensorCode);
    }
}

void QDynamicEnvironmentCtrl::ShowStyle(int nStyle)
{
    if (nStyle < VIEW_GRID || nStyle > VIEW_THUMBNAIL)
        return;
    m_pStack->setCurrentIndex(nStyle);
    m_pTree->setVisible(nStyle != VIEW_LIST);
    if (QAbstractButton* pButton = m_pStyles->button(nStyle))
        pButton->setChecked(true);
}

int QDynamicEnvironmentCtrl::SetClientInitComponent(IClientInitComponent* pClientInit)
{
    return m_pPies->SetClientInitComponent(pClientInit);
}

bool QDynamicEnvironmentCtrl::ShownReport(const QString& strChannelId, DynEnvDataReport& report)
{
    if (m_pGrid->Latest(strChannelId, report))
        return true;
    // A sensor that has not reported yet: what the device data told of it.
    for (const DynEnvDataReport& shown : m_pGrid->Shown())
        if (shown.m_strChannelId == strChannelId) {
            report = shown;
            return true;
        }
    return false;
}

QString QDynamicEnvironmentCtrl::DeviceOf(const QString& strChannelId, const DynEnvDataReport& report) const
{
    std::string strDevice;
    if (m_pDeviceInfo && m_pDeviceInfo->GetDevIdByChnlId(strChannelId.toStdString(), strDevice) == 0)
        return QString::fromStdString(strDevice);
    return report.m_strDevId;
}

int QDynamicEnvironmentCtrl::SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender)
{
    return m_pLinkVideo ? m_pLinkVideo->SetVideoComponents(pStream, pRender, m_pDeviceInfo) : -1;
}

void QDynamicEnvironmentCtrl::OnDoActivedOption(const QString& strChannelId, int nOption)
{
    if (nOption == QDynEnvGridView::DYN_ACTION_PLAY) {
        if (!m_pLinkVideo || !m_pDeviceInfo || !m_pAlbum)
            return;
        // The worker's map of the sensors' links; the organisation's own answer when it has none.
        // A channel without links opens the window with no cells.
        QVector<std::string> cameras = m_pAlbum->GetLinkedResource(strChannelId);
        if (cameras.isEmpty()) {
            std::list<std::string> linked;
            m_pDeviceInfo->GetLinkResource(strChannelId.toUtf8().constData(), linked);
            for (const std::string& id : linked) {
                if (cameras.size() >= int(kLinkedCameras))
                    break;
                cameras.push_back(id);
            }
        }
        std::string strName;
        std::string strDevice;
        if (m_pDeviceInfo->GetChannelAndDeviceName(strChannelId.toUtf8().constData(), strName, strDevice) ==
            0)
            m_pLinkVideo->SetTitleText(QString::fromStdString(strName));
        DynEnvDataReport shown;
        const int nCode = ShownReport(strChannelId, shown) ? shown.m_nSensorCode : 69;
        m_pLinkCtrl->SetChannel(strChannelId, DeviceOf(strChannelId, shown), nCode);
        m_pLinkVideo->ShowLinkVideo(cameras);
        m_pLinkVideo->show();
        m_pLinkVideo->raise();
        return;
    }
    DynEnvDataReport report;
    if (nOption != QDynEnvGridView::DYN_ACTION_CONTROL || !m_pCtrlDlg || !ShownReport(strChannelId, report))
        return;
    // Ids that do not fit the command's fields would name another channel.
    const QByteArray device = DeviceOf(strChannelId, report).toUtf8();
    const QByteArray channel = strChannelId.toUtf8();
    if (device.isEmpty() || device.size() > 63 || channel.isEmpty() || channel.size() > 63)
        return;
    m_pCtrlDlg->SetChannelId(strChannelId);
    if (m_pCtrlDlg->exec() != QDialog::Accepted || !m_pPowerEnergy)
        return;
    const int nChoice = m_pCtrlDlg->GetSelectedOption();
    if (nChoice != QCtrlOrderSendDlg::OPTION_ON && nChoice != QCtrlOrderSendDlg::OPTION_OFF)
        return;
    // No answer is awaited: the new state shows when the platform reports it.
    m_pPowerEnergy->ControlChannel(device.constData(), channel.constData(),
                                   nChoice == QCtrlOrderSendDlg::OPTION_ON ? 1 : 0, 1);
}

void QDynamicEnvironmentCtrl::SetAutoAdapt(bool bOn)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetAutoAdapt(bOn);
}

void QDynamicEnvironmentCtrl::SetStreamType(int nType)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetStreamType(nType);
}

int QDynamicEnvironmentCtrl::SetMultiCast(bool bOn)
{
    return m_pLinkVideo ? m_pLinkVideo->SetMultiCast(bOn) : -1;
}

void QDynamicEnvironmentCtrl::SetConnectType(int nType)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetConnectType(nType);
}

void QDynamicEnvironmentCtrl::SetDelayTime(int nTime)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetDelayTime(nTime);
}

void QDynamicEnvironmentCtrl::SetPtzBtnShow(bool bShown)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetPtzButtonShown(bShown);
}

void QDynamicEnvironmentCtrl::SetPlayMode(int nMode)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetPlayMode(nMode);
}

void QDynamicEnvironmentCtrl::SetShowFPS(bool bOn)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetShowFps(bOn);
}

void QDynamicEnvironmentCtrl::SetShowErrorInfo(bool bOn)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetShowErrorInfo(bOn);
}

void QDynamicEnvironmentCtrl::SetRecordMaxTime(int nSeconds)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetRecordMaxTime(nSeconds);
}

void QDynamicEnvironmentCtrl::SetRecordPath(const QString& strPath)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetRecordPath(strPath);
}

}  // namespace GXM
